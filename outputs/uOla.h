// OLA output: each frame sent to an OLA universe through olad's streaming client.
// Olad missing or gone is shown and logged, playback goes on, and the link is tried again at most
// once a second.
#pragma once

#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>

#include "uSacn.h"

// The link to olad, behind an interface so tests drive its failures.
class IOlaLink {
 public:
  virtual ~IOlaLink() = default;
  // Connects to the local olad without starting it; false when it does not answer.
  virtual bool Connect() = 0;
  // False when olad is gone; the link is then closed.
  virtual bool Send(unsigned Universe, const TDmxSlots& Slots) = 0;
  virtual void Close() = 0;
};

// True when the program was built with libola.
bool Ola_Available();
// The link through ola::client::StreamingClient (null without libola).
std::unique_ptr<IOlaLink> Ola_MakeStreamingLink();

class TOlaSender {
 public:
  using TClock = std::function<int64_t()>;  // milliseconds, never going back
  // Null Link: the streaming client. Null Clock: a monotonic clock.
  explicit TOlaSender(std::unique_ptr<IOlaLink> Link = nullptr, TClock Clock = nullptr);
  ~TOlaSender();

  void SetUniverse(int Universe) { FUniverse = Universe; }
  int Universe() const { return FUniverse; }
  // Sends now when connected; otherwise keeps the frame, which goes out once olad answers again.
  void SendSlots(const TDmxSlots& Slots);
  void SendFigure(const TFigure& Figure, int FirstChannel, int OnValue);
  // While in use and not connected: one connection attempt unless one was made less than a
  // second ago; the kept frame is sent on success. Called by a one-second timer.
  void Retry();
  // Not in use any more: the link is closed and the retries stop.
  void Close();
  bool Connected() const { return FConnected; }
  bool InUse() const { return FInUse; }
  // Called whenever Connected changes.
  std::function<void(bool)> OnStatus;

 private:
  bool TryConnect();
  void SetConnected(bool Value);

  std::unique_ptr<IOlaLink> FLink;
  TClock FClock;
  QTimer FRetryTimer;
  int FUniverse = 1;
  TDmxSlots FSlots{};
  bool FHaveFrame = false;
  bool FInUse = false;
  bool FConnected = false;
  bool FTried = false;
  int64_t FLastTry = 0;
};

// The status text for the options dialog and the main window's mark.
QString Ola_StatusText(bool Connected);
