// OLA output: the sender with its reconnection, and the link through libola's streaming client.
#include "uOla.h"

#include <QElapsedTimer>
#include <csignal>

#include "uDebug.h"
#include "uRes.h"
#include "uUserPrefs.h"

#ifdef VESTRIO_HAVE_OLA
#include <ola/DmxBuffer.h>
#include <ola/client/StreamingClient.h>
#endif

namespace {

// The shortest gap between two connection attempts and the retry timer's period. For example, with
// the last attempt at 5000 ms an attempt at 5999 ms is refused and one at 6000 ms goes ahead.
constexpr int64_t RetryMs = 1000;

#ifdef VESTRIO_HAVE_OLA
// The streaming link holds a client only while connected; without one, Send fails at once.
class TStreamingLink : public IOlaLink {
 public:
  bool Connect() override {
    // Any earlier client is dropped first, so every Connect starts from a fresh client.
    Close();
    // A write to olad's socket after it died must not end the program.
    struct sigaction Old {};
    // SIGPIPE is ignored only while it still has its default action, so a handler installed
    // elsewhere is kept.
    if (sigaction(SIGPIPE, nullptr, &Old) == 0 && Old.sa_handler == SIG_DFL) std::signal(SIGPIPE, SIG_IGN);
    ola::client::StreamingClient::Options Options;
    Options.auto_start = false;  // olad is the user's to run
    FClient = std::make_unique<ola::client::StreamingClient>(Options);
    if (FClient->Setup()) return true;
    FClient.reset();
    return false;
  }
  bool Send(unsigned Universe, const TDmxSlots& Slots) override {
    if (!FClient) return false;
    FBuffer.Set(Slots.data(), static_cast<unsigned>(Slots.size()));
    if (FClient->SendDmx(Universe, FBuffer)) return true;
    // A failed send closes the link, so the next Connect builds a new client.
    Close();
    return false;
  }
  void Close() override {
    if (!FClient) return;
    FClient->Stop();
    FClient.reset();
  }
  ~TStreamingLink() override { Close(); }

 private:
  std::unique_ptr<ola::client::StreamingClient> FClient;
  // One buffer reused for every frame, refilled by Set.
  ola::DmxBuffer FBuffer;
};
#endif

}  // namespace

bool Ola_Available() {
#ifdef VESTRIO_HAVE_OLA
  return true;
#else
  return false;
#endif
}

std::unique_ptr<IOlaLink> Ola_MakeStreamingLink() {
#ifdef VESTRIO_HAVE_OLA
  return std::make_unique<TStreamingLink>();
#else
  return nullptr;
#endif
}

QString Ola_StatusText(bool Connected) {
  if (!Ola_Available()) return rsOlaNotBuilt;
  return Connected ? rsOlaConnected : rsOlaDisconnected;
}

TOlaSender::TOlaSender(std::unique_ptr<IOlaLink> Link, TClock Clock)
    : FLink(Link ? std::move(Link) : Ola_MakeStreamingLink()), FClock(std::move(Clock)) {
  if (!FClock) {
    auto Started = std::make_shared<QElapsedTimer>();
    Started->start();
    FClock = [Started] { return Started->elapsed(); };
  }
  FRetryTimer.setInterval(static_cast<int>(RetryMs));
  FRetryTimer.setTimerType(Qt::CoarseTimer);
  // While running, the timer calls Retry once a second.
  QObject::connect(&FRetryTimer, &QTimer::timeout, [this] { Retry(); });
}

TOlaSender::~TOlaSender() { Close(); }

void TOlaSender::SetConnected(bool Value) {
  // OnStatus hears only real changes.
  if (Value == FConnected) return;
  FConnected = Value;
  if (OnStatus) OnStatus(Value);
}

bool TOlaSender::TryConnect() {
  if (!FLink) return false;
  const int64_t Now = FClock();
  // FTried lets the first attempt through whatever the clock reads.
  if (FTried && Now - FLastTry < RetryMs) return false;
  FTried = true;
  FLastTry = Now;
  if (FLink->Connect()) {
    if (UserPrefs.DebugOn) Debug_Write(rsFmtOlaConnected.arg(FUniverse));
    SetConnected(true);
    return true;
  }
  // Logged when the link is lost or first fails, not at every attempt.
  if (UserPrefs.DebugOn && (FConnected || FRetryTimer.isActive() == false)) Debug_Write(rsFmtOlaConnectFailed);
  SetConnected(false);
  return false;
}

void TOlaSender::SendSlots(const TDmxSlots& Slots) {
  // The frame is kept before any attempt, so Retry can send it once olad answers.
  FSlots = Slots;
  FHaveFrame = true;
  FInUse = true;
  // A refused or failed attempt leaves the frame kept and arms the retry timer.
  if (!FConnected && !TryConnect()) {
    if (!FRetryTimer.isActive()) FRetryTimer.start();
    return;
  }
  if (FLink->Send(static_cast<unsigned>(FUniverse), FSlots)) return;
  if (UserPrefs.DebugOn) Debug_Write(rsFmtOlaSendFailed.arg(FUniverse));
  SetConnected(false);
  if (!FRetryTimer.isActive()) FRetryTimer.start();
}

void TOlaSender::SendFigure(const TFigure& Figure, int FirstChannel, int OnValue) {
  TDmxSlots Slots;
  Net_FigureSlots(Slots, Figure, FirstChannel, OnValue);
  SendSlots(Slots);
}

void TOlaSender::Retry() {
  if (!FInUse || FConnected) {
    FRetryTimer.stop();
    return;
  }
  if (!TryConnect()) return;
  FRetryTimer.stop();
  // The kept frame goes through SendSlots, which re-arms the timer if this send fails.
  if (FHaveFrame) SendSlots(FSlots);
}

void TOlaSender::Close() {
  FRetryTimer.stop();
  // With FInUse cleared, a timer tick only stops the timer; with FHaveFrame cleared, a later
  // reconnection sends no old frame.
  FInUse = false;
  FHaveFrame = false;
  if (FLink) FLink->Close();
  SetConnected(false);
}
