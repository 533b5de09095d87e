// The HTTP face: the JSON interface under /api/v1/, the live state as Server-Sent Events, the phone page.
// libmicrohttpd in external mode: its epoll descriptor is watched on the user-interface thread, so every
// request is handled there, and nothing runs while nothing happens. A command (POST) is answered once
// it has run through the window's command path, in the order the commands came.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <deque>
#include <vector>

#include "uRemoteApi.h"
#include "uRemoteLimits.h"

class QSocketNotifier;
struct MHD_Connection;
struct MHD_Daemon;
struct MHD_Response;

class TRemoteHttp : public QObject {
 public:
  static constexpr size_t BodyLimit = 4096;
  static constexpr int MaxStreams = 16;
  static constexpr int PushIntervalMs = 50;     // the live state at most 20 times a second
  static constexpr int KeepAliveMs = 25000;     // a comment to each stream, so a vanished page is noticed
  static constexpr size_t StreamBacklog = 65536;  // a page that reads no more is let go past this

  explicit TRemoteHttp(IRemoteHost& Host);
  ~TRemoteHttp() override;
  bool Start(const TRemoteConfig& Config, QString& Error);
  // Pushes the state to the open streams and runs the commands that waited.
  void StateChanged();

  // The libmicrohttpd callbacks (public for their C entry points).
  struct TRequest;
  struct TStream;
  int Access(MHD_Connection* Connection, const char* Url, const char* Method, const char* UploadData,
             size_t* UploadSize, void** Context);
  void Completed(void* Context);
  static long Read(void* Stream, uint64_t Pos, char* Buffer, size_t Max);
  static void StreamGone(void* Stream);

 private:
  IRemoteHost& FHost;
  TRemoteConfig FConfig;
  MHD_Daemon* FDaemon = nullptr;
  QSocketNotifier* FNotifier = nullptr;
  QTimer FTimeout;    // libmicrohttpd's own timeouts, only while it has connections
  QTimer FWake;       // a run after a connection was resumed
  QTimer FRetry;      // the commands that wait for the window
  QTimer FPush;       // a state change that came too soon after the last push
  QTimer FKeepAlive;  // only while streams are open
  QElapsedTimer FPushed;
  QByteArray FPushedJson;
  std::deque<TRequest*> FWaiting;
  std::vector<TStream*> FStreams;
  TRateLimits FLimits;
  QByteArray FPage, FScript, FStyle;
  bool FInMhd = false;
  bool FInRetry = false;

  void RunMhd();
  void RunWaiting();
  void Push(const QByteArray& Event);
  void PushState();
  int Handle(MHD_Connection* Connection, TRequest& R);
  bool Authorized(MHD_Connection* Connection) const;
  bool HostAllowed(MHD_Connection* Connection) const;
  int OpenStream(MHD_Connection* Connection);
};
