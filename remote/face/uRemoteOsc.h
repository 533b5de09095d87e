// The OSC face: commands under /vestrio/..., feedback to subscribers under /vestrio/state/....
// A UDP socket bound to 127.0.0.1 (or every address, then only senders of the machine's own subnets),
// read on the user-interface thread; liblo reads and writes the messages. Bundles run in order, at
// once (time tags are not waited for). Commands wait while the window handles something of its own.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <deque>
#include <netinet/in.h>
#include <vector>

#include "uRemoteApi.h"
#include "uRemoteLimits.h"
#include "uRemoteStateText.h"

class QSocketNotifier;

class TRemoteOsc : public QObject {
 public:
  static constexpr int MaxSubscribers = 8;
  static constexpr int64_t SubscriptionMs = 60000;  // a subscriber silent this long is dropped
  static constexpr int OutputsIntervalMs = 50;       // the LED row at most 20 times a second
  static constexpr size_t MaxHeld = 64;
  static constexpr int64_t SnapshotGapMs = 1000;  // a repeated subscription gets the snapshot again after this

  explicit TRemoteOsc(IRemoteHost& Host);
  ~TRemoteOsc() override;
  bool Start(const TRemoteConfig& Config, QString& Error);
  // Sends what changed to the subscribers and runs the commands that waited.
  void StateChanged();

 private:
  struct TSubscriber {
    sockaddr_in To{};
    int64_t Seen = 0;
    int64_t SnapshotAt = 0;
  };
  struct THeld {
    TRemoteCall Call;
    sockaddr_in From{};
    QByteArray Path;
    QElapsedTimer Since;
  };
  struct TSubnet {
    uint32_t Address = 0;
    uint32_t Mask = 0;
  };

  IRemoteHost& FHost;
  TRemoteConfig FConfig;
  int FFd = -1;
  QSocketNotifier* FNotifier = nullptr;
  std::vector<TSubnet> FSubnets;
  std::vector<TSubscriber> FSubscribers;
  std::deque<THeld> FHeld;
  QTimer FRetry;        // runs the held commands once the window is free
  QTimer FOutputsTimer; // sends the LED row's changes that came too soon
  QElapsedTimer FOutputsSent;
  std::vector<TStateItem> FSent;  // the items the subscribers have
  TRateLimits FLimits;
  bool FInside = false;

  void Readable();
  void Packet(const char* Data, size_t Size, const sockaddr_in& From, int Depth);
  void Message(const char* Data, size_t Size, const sockaddr_in& From);
  bool Allowed(const sockaddr_in& From) const;
  void Reply(const sockaddr_in& To, const QString& Error);
  void Subscribe(const sockaddr_in& From, int Port, bool Add);
  void Seen(const sockaddr_in& From);
  void Expire();
  void RunHeld();
  void SendChanges(bool OutputsDue);
  void SendItem(const TStateItem& Item, const std::vector<sockaddr_in>& To);
  void SendSnapshot(const sockaddr_in& To);
};
