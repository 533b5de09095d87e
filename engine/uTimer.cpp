#include "uTimer.h"

#include <QMetaObject>
#include <QObject>
#include <climits>

TVrTimer VrTimer1;

TVrTimer::TVrTimer() = default;

TVrTimer::~TVrTimer() { Reset(); }

bool TVrTimer::Usable(uint32_t Interval) { return Interval != 0 && Interval <= static_cast<uint32_t>(INT_MAX); }

void TVrTimer::Arm() {
  if (!FEnabled || FInTick || !Usable(FInterval)) {
    Disarm();
    return;
  }
  if (!FReceiver) FReceiver = std::make_unique<QObject>();
  {
    std::lock_guard<std::mutex> Lock(FMutex);
    FDeadline = TClock::now() + std::chrono::milliseconds(FInterval);
    FDeadlineSet = true;
    ++FGeneration;
    if (!FThread.joinable()) {
      FQuit = false;
      FThread = std::thread([this] { Run(); });
    }
  }
  FArmed = true;
  FWake.notify_one();
}

void TVrTimer::Disarm() {
  FArmed = false;
  {
    std::lock_guard<std::mutex> Lock(FMutex);
    FDeadlineSet = false;
    ++FGeneration;
  }
  FWake.notify_one();
}

// The clock's thread: waits for the deadline of the current arming, then hands the tick to the
// user-interface thread.
void TVrTimer::Run() {
  std::unique_lock<std::mutex> Lock(FMutex);
  while (!FQuit) {
    if (!FDeadlineSet) {
      FWake.wait(Lock);
      continue;
    }
    const uint64_t Generation = FGeneration;
    const TClock::time_point Deadline = FDeadline;
    FWake.wait_until(Lock, Deadline, [&] { return FQuit || FGeneration != Generation; });
    if (FQuit || FGeneration != Generation) continue;
    FDeadlineSet = false;
    QMetaObject::invokeMethod(FReceiver.get(), [this, Generation] { Deliver(Generation); }, Qt::QueuedConnection);
  }
}

void TVrTimer::Deliver(uint64_t Generation) {
  {
    std::lock_guard<std::mutex> Lock(FMutex);
    if (Generation != FGeneration) return;  // disarmed or re-armed since
  }
  FArmed = false;
  Fire();
}

void TVrTimer::SetEnabled(bool Value) {
  if (Value == FEnabled) return;
  FEnabled = Value;
  if (FEnabled)
    Arm();
  else
    Disarm();
}

void TVrTimer::SetInterval(uint32_t Value) {
  FInterval = Value;
  if (!FEnabled || FInTick) return;
  if (!Usable(Value))
    Disarm();
  else if (!FArmed)
    Arm();
}

void TVrTimer::Fire() {
  if (FInTick) return;
  FInTick = true;
  if (OnTimer) OnTimer();
  FInTick = false;
  Arm();
}

void TVrTimer::Reset() {
  {
    std::lock_guard<std::mutex> Lock(FMutex);
    FQuit = true;
    FDeadlineSet = false;
    ++FGeneration;
  }
  FWake.notify_one();
  if (FThread.joinable()) FThread.join();
  FReceiver.reset();
  FEnabled = false;
  FInterval = 500;
  FInTick = false;
  FArmed = false;
  OnTimer = nullptr;
}
