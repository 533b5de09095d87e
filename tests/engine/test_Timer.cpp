// The playback timer: its rules on a manual clock, and one run of the real thread clock.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <memory>
#include <vector>

#include "uClock.h"
#include "uTimer.h"
#include "uUtils.h"

class TimerTest : public ::testing::Test {
 protected:
  TVrTimer Clock;
  std::shared_ptr<TManualClock> Manual = std::make_shared<TManualClock>();
  std::vector<uint64_t> Ticks;  // clock time at each tick, ms

  void SetUp() override { Clock.SetClock(Manual); }
  void TearDown() override { Clock.Reset(); }
  void Record() { Ticks.push_back(Manual->Now()); }
};

TEST_F(TimerTest, EachWaitStartsWhenTheHandlerHasReturnedAndFollowsTheIntervalSetInIt) {
  std::vector<uint64_t> Ends;
  Clock.OnTimer = [&] {
    Record();
    Manual->Advance(15);  // a slow handler: the next wait starts after it
    Clock.SetInterval(Ticks.size() == 1 ? 40 : 10);
    Ends.push_back(Manual->Now());
    if (Ticks.size() == 3) Clock.SetEnabled(false);
  };
  Clock.SetInterval(20);
  Clock.SetEnabled(true);
  Manual->Advance(19);
  EXPECT_TRUE(Ticks.empty());
  Manual->Advance(1000);
  ASSERT_EQ(Ticks.size(), 3u);
  EXPECT_EQ(Ticks[0], 20u);
  EXPECT_EQ(Ticks[1] - Ends[0], 40u);  // the interval set inside the first tick
  EXPECT_EQ(Ticks[2] - Ends[1], 10u);
  EXPECT_FALSE(Clock.Waiting());
}

TEST_F(TimerTest, ZeroAndHugeIntervalsDeliverNoTicksUntilAUsableOneIsSet) {
  Clock.OnTimer = [&] { Record(); };
  Clock.SetInterval(0);
  Clock.SetEnabled(true);
  EXPECT_FALSE(Clock.Waiting());
  Manual->Advance(60);
  Clock.SetInterval(0xFFFFFFFFu);
  EXPECT_FALSE(Clock.Waiting());
  Manual->Advance(60);
  EXPECT_TRUE(Ticks.empty());
  Clock.SetInterval(10);
  EXPECT_TRUE(Clock.Waiting());
  Manual->Advance(20);
  EXPECT_EQ(Ticks.size(), 2u);
}

TEST_F(TimerTest, DisablingSuppressesTicksAtOnceEvenDuringAHandler) {
  Clock.OnTimer = [&] {
    Record();
    // An event handled inside the handler switches playback off.
    Clock.SetEnabled(false);
    Manual->Advance(30);
  };
  Clock.SetInterval(10);
  Clock.SetEnabled(true);
  Manual->Advance(200);
  EXPECT_EQ(Ticks.size(), 1u);
  EXPECT_FALSE(Clock.Waiting());
  EXPECT_FALSE(Manual->Armed());

  // Switched off between ticks: the pending deadline is forgotten.
  Ticks.clear();
  Clock.OnTimer = [&] { Record(); };
  Clock.SetEnabled(true);
  Manual->Advance(9);
  Clock.SetEnabled(false);
  Manual->Advance(50);
  EXPECT_TRUE(Ticks.empty());
}

TEST_F(TimerTest, AnIntervalSetBetweenTicksActsFromTheNextWait) {
  Clock.OnTimer = [&] { Record(); };
  Clock.SetInterval(100);
  Clock.SetEnabled(true);
  Manual->Advance(50);
  Clock.SetInterval(10);  // the running wait keeps its deadline
  Manual->Advance(50);
  Manual->Advance(10);
  EXPECT_EQ(Ticks, (std::vector<uint64_t>{100, 110}));
}

// The real clock: ticks come on this thread after their deadline, one at a time, and a tick
// already due when playback is switched off is not delivered.
TEST(TimerThreadClockTest, TicksArriveAfterTheDeadlineAndADueTickIsDroppedWhenDisabled) {
  TVrTimer Clock;
  QElapsedTimer Wall;
  std::vector<qint64> Ticks;
  Clock.OnTimer = [&] {
    Ticks.push_back(Wall.elapsed());
    if (Ticks.size() == 2) Clock.SetEnabled(false);
  };
  Wall.start();
  Clock.SetInterval(20);
  Clock.SetEnabled(true);
  QElapsedTimer T;
  T.start();
  while (Ticks.size() < 2 && T.elapsed() < 5000) Delay(5);
  ASSERT_EQ(Ticks.size(), 2u);
  EXPECT_GE(Ticks[0], 20);
  EXPECT_GE(Ticks[1] - Ticks[0], 20);
  EXPECT_FALSE(Clock.Waiting());

  Ticks.clear();
  Clock.OnTimer = [&] { Ticks.push_back(Wall.elapsed()); };
  Clock.SetInterval(1);
  Clock.SetEnabled(true);
  Delay(5, false);  // the deadline passes while no event is processed
  Clock.SetEnabled(false);
  Delay(50);
  EXPECT_TRUE(Ticks.empty());
  Clock.Reset();
}
