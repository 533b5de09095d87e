// The real and the manual clock of the playback timer.
#include "uClock.h"

#include <QMetaObject>
#include <QObject>
#include <algorithm>

// ---- TThreadClock ----

TThreadClock::TThreadClock() = default;

TThreadClock::~TThreadClock() { Stop(); }

void TThreadClock::Arm(uint32_t Ms, std::function<void()> Due) {
  // The receiver is made on the thread that arms the clock, and ticks posted to it run there.
  if (!FReceiver) FReceiver = std::make_unique<QObject>();
  FDue = std::move(Due);
  {
    std::lock_guard<std::mutex> Lock(FMutex);
    FDeadline = TClock::now() + std::chrono::milliseconds(Ms);
    FDeadlineSet = true;
    // A new generation makes any tick already posted for an older arming be dropped in Deliver.
    ++FGeneration;
    // The thread starts on the first arming only; later armings just wake it with a new deadline.
    if (!FThread.joinable()) {
      FQuit = false;
      FThread = std::thread([this] { Run(); });
    }
  }
  FWake.notify_one();
}

void TThreadClock::Disarm() {
  {
    std::lock_guard<std::mutex> Lock(FMutex);
    FDeadlineSet = false;
    ++FGeneration;
  }
  FWake.notify_one();
}

void TThreadClock::Stop() {
  {
    std::lock_guard<std::mutex> Lock(FMutex);
    FQuit = true;
    FDeadlineSet = false;
    ++FGeneration;
  }
  FWake.notify_one();
  // The thread is joined before the receiver and handler are released, so Run never posts to a
  // freed receiver.
  if (FThread.joinable()) FThread.join();
  FReceiver.reset();
  FDue = nullptr;
}

// The clock's thread: waits for the deadline of the current arming, then hands the tick to the
// user-interface thread.
void TThreadClock::Run() {
  std::unique_lock<std::mutex> Lock(FMutex);
  while (!FQuit) {
    if (!FDeadlineSet) {
      FWake.wait(Lock);
      continue;
    }
    const uint64_t Generation = FGeneration;
    const TClock::time_point Deadline = FDeadline;
    // The wait ends early on quit or on a re-arming or disarming; otherwise it ends at the
    // deadline.
    FWake.wait_until(Lock, Deadline, [&] { return FQuit || FGeneration != Generation; });
    if (FQuit || FGeneration != Generation) continue;
    // Clearing the deadline gives exactly one tick per arming.
    FDeadlineSet = false;
    QMetaObject::invokeMethod(FReceiver.get(), [this, Generation] { Deliver(Generation); }, Qt::QueuedConnection);
  }
}

void TThreadClock::Deliver(uint64_t Generation) {
  {
    std::lock_guard<std::mutex> Lock(FMutex);
    // A Disarm between posting and delivery bumps the generation, so the tick is dropped.
    if (Generation != FGeneration) return;  // disarmed or re-armed since
  }
  if (FDue) FDue();
}

// ---- TManualClock ----

void TManualClock::Arm(uint32_t Ms, std::function<void()> Due) {
  FDeadline = FNow + Ms;
  FDue = std::move(Due);
  FArmed = true;
}

void TManualClock::Disarm() { FArmed = false; }

void TManualClock::Advance(uint64_t Ms) {
  const uint64_t Target = FNow + Ms;
  while (FArmed && FDeadline <= Target) {
    // Example: armed for 30 at 0, Advance(100) ticks at 30; a re-arm for 50 ticks at 80; a next
    // one, due at 130, waits and FNow ends at 100.
    FNow = std::max(FNow, FDeadline);
    FArmed = false;
    auto Due = FDue;  // the handler may arm again
    if (Due) Due();
  }
  FNow = std::max(FNow, Target);
}
