// The playback timer: enabling, interval and ticks over an injectable clock.
#include "uTimer.h"

#include <climits>

// Runs the playback ticks. Arm asks the clock for one wait of FInterval, and the clock's callback
// calls Fire. Fire runs OnTimer with FInTick set, then calls Arm again, so a new wait begins only
// after the handler returns. FArmed records a pending wait, and Disarm cancels it. Clock() creates
// the thread clock the first time it is needed.
TVrTimer VrTimer1;

TVrTimer::TVrTimer() = default;

TVrTimer::~TVrTimer() { Reset(); }

// INT_MAX milliseconds is about 24.8 days. A value such as 4294967295, which is -1 seen as
// unsigned, is refused.
bool TVrTimer::Usable(uint32_t Interval) { return Interval != 0 && Interval <= static_cast<uint32_t>(INT_MAX); }

ITimerClock& TVrTimer::Clock() {
  if (!FClock) FClock = std::make_shared<TThreadClock>();
  return *FClock;
}

void TVrTimer::SetClock(std::shared_ptr<ITimerClock> Clock) {
  if (FClock) FClock->Stop();
  FClock = std::move(Clock);
  if (FArmed) Arm();
}

void TVrTimer::Arm() {
  if (!FEnabled || FInTick || !Usable(FInterval)) {
    Disarm();
    return;
  }
  FArmed = true;
  Clock().Arm(FInterval, [this] {
    FArmed = false;
    Fire();
  });
}

void TVrTimer::Disarm() {
  FArmed = false;
  if (FClock) FClock->Disarm();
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
  if (FClock) FClock->Stop();
  FEnabled = false;
  FInterval = 500;
  FInTick = false;
  FArmed = false;
  OnTimer = nullptr;
}
