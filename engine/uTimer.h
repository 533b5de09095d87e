// The playback clock. Each tick is handled on the user-interface thread, and the next wait starts
// only when the tick's handler has returned, so ticks never overlap and never pile up.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class QTimer;

class TVrTimer {
 public:
  TVrTimer();
  ~TVrTimer();

  bool Enabled() const { return FEnabled; }
  // Disabling suppresses ticks at once, also while a tick's handler is still running.
  void SetEnabled(bool Value);
  // The interval in milliseconds, an unsigned 32-bit count. An interval set inside the tick's
  // handler governs the next wait; one set between ticks takes effect from the next wait. An
  // interval of 0, or one too large for the clock (a negative duration seen as unsigned), delivers
  // no ticks until a usable interval is set.
  uint32_t Interval() const { return FInterval; }
  void SetInterval(uint32_t Value);

  std::function<void()> OnTimer;

  // Whether a wait is running now (tests).
  bool Waiting() const;
  // Runs one tick as the clock would (tests advance playback this way).
  void Fire();
  // Disabled, 500 ms, no handler: the state of a new window.
  void Reset();

 private:
  bool FEnabled = false;
  uint32_t FInterval = 500;
  bool FInTick = false;
  std::unique_ptr<QTimer> FTimer;

  static bool Usable(uint32_t Interval);
  void Arm();
  QTimer& Timer();
};

extern TVrTimer VrTimer1;
