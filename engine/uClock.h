// The clocks behind the playback timer: the real one and a manual one that tests move by hand.
// The real one is a thread that waits for a deadline of the monotonic clock and posts the tick to
// the user-interface thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class QObject;

// Delivers one tick a given number of milliseconds after it is armed.
class ITimerClock {
 public:
  virtual ~ITimerClock() = default;
  // Calls Due once, on the user-interface thread, Ms milliseconds from now. Arming again replaces
  // the pending deadline.
  virtual void Arm(uint32_t Ms, std::function<void()> Due) = 0;
  // Forgets the pending deadline at once: a tick already on its way is not delivered.
  virtual void Disarm() = 0;
  // Disarms and releases what the clock holds (its thread).
  virtual void Stop() { Disarm(); }
};

// The real clock: std::chrono::steady_clock, waited for on a thread of its own.
class TThreadClock : public ITimerClock {
 public:
  TThreadClock();
  ~TThreadClock() override;
  void Arm(uint32_t Ms, std::function<void()> Due) override;
  void Disarm() override;
  void Stop() override;

 private:
  using TClock = std::chrono::steady_clock;
  std::mutex FMutex;  // shared with the clock's thread
  std::condition_variable FWake;
  TClock::time_point FDeadline;
  uint64_t FGeneration = 0;  // changes with every arming and disarming; a tick of an older one is dropped
  bool FDeadlineSet = false;
  bool FQuit = false;
  std::function<void()> FDue;
  std::thread FThread;
  std::unique_ptr<QObject> FReceiver;  // lives on the user-interface thread, receives the ticks

  void Run();
  void Deliver(uint64_t Generation);
};

// A clock that stands still until Advance moves it: the tick comes inside Advance, at its deadline.
class TManualClock : public ITimerClock {
 public:
  void Arm(uint32_t Ms, std::function<void()> Due) override;
  void Disarm() override;

  // Milliseconds since the clock was made.
  uint64_t Now() const { return FNow; }
  bool Armed() const { return FArmed; }
  // Moves the clock Ms milliseconds forward, delivering each tick that falls due on the way (a
  // handler that arms again is served within the same advance).
  void Advance(uint64_t Ms);

 private:
  uint64_t FNow = 0;
  uint64_t FDeadline = 0;
  bool FArmed = false;
  std::function<void()> FDue;
};
