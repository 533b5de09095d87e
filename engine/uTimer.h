// The playback clock. It counts on a thread of its own and delivers each tick on the
// user-interface thread; the next wait starts only when the tick's handler has returned, so ticks
// never overlap and never pile up.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class QObject;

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
  // Disabled, 500 ms, no handler: the state of a new window. Stops the clock's thread.
  void Reset();

 private:
  using TClock = std::chrono::steady_clock;

  bool FEnabled = false;
  uint32_t FInterval = 500;
  bool FInTick = false;
  bool FArmed = false;
  // Shared with the clock's thread.
  std::mutex FMutex;
  std::condition_variable FWake;
  TClock::time_point FDeadline;
  uint64_t FGeneration = 0;  // changes with every arming and disarming; a tick of an older one is dropped
  bool FDeadlineSet = false;
  bool FQuit = false;
  std::thread FThread;
  std::unique_ptr<QObject> FReceiver;  // lives on the user-interface thread, receives the ticks

  static bool Usable(uint32_t Interval);
  void Arm();
  void Disarm();
  void Run();
  void Deliver(uint64_t Generation);
};

extern TVrTimer VrTimer1;
