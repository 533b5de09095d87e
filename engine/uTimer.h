// The playback timer: its switch, its interval, and ticks from an injectable clock on the UI thread.
// Its clock (by default the real one, a thread of its own; tests put a manual one) delivers each
// tick on the user-interface thread; the next wait starts only when the tick's handler has returned,
// so ticks never overlap and never pile up.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "uClock.h"

class TVrTimer {
 public:
  TVrTimer();
  ~TVrTimer();
  TVrTimer(const TVrTimer&) = delete;
  TVrTimer& operator=(const TVrTimer&) = delete;

  bool Enabled() const { return FEnabled; }
  // Disabling suppresses ticks at once, also one already on its way and one whose handler is
  // still running (the clock is not re-armed after it).
  void SetEnabled(bool Value);
  // The interval in milliseconds, an unsigned 32-bit count. An interval set inside the tick's
  // handler governs the next wait; one set between ticks takes effect from the next wait. An
  // interval of 0, or one of more than 24 days (a negative duration seen as unsigned), delivers no
  // ticks until a usable interval is set.
  uint32_t Interval() const { return FInterval; }
  void SetInterval(uint32_t Value);

  std::function<void()> OnTimer;

  // Whether a wait is running now (tests).
  bool Waiting() const { return FArmed; }
  // Runs one tick as the clock would (tests advance playback this way).
  void Fire();
  // Disabled, 500 ms, no handler: the state of a new window. Stops the clock's thread; the clock
  // itself stays.
  void Reset();
  // The clock that counts the waits; null puts back the real one.
  void SetClock(std::shared_ptr<ITimerClock> Clock);

 private:
  bool FEnabled = false;
  uint32_t FInterval = 500;
  bool FInTick = false;
  bool FArmed = false;
  std::shared_ptr<ITimerClock> FClock;

  static bool Usable(uint32_t Interval);
  ITimerClock& Clock();
  void Arm();
  void Disarm();
};

extern TVrTimer VrTimer1;
