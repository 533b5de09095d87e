// The playback clock itself, on the wall clock (the only tests here that wait for real time).
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>
#include <vector>

#include "uTimer.h"
#include "uUtils.h"

class TimerTest : public ::testing::Test {
 protected:
  TVrTimer Clock;
  QElapsedTimer Wall;
  std::vector<qint64> Ticks;  // wall time at each tick, ms

  void SetUp() override { Wall.start(); }
  void TearDown() override { Clock.Reset(); }
  void Record() { Ticks.push_back(Wall.elapsed()); }
  // Processes events until Count ticks have come (a loaded machine may stall for a while), then a
  // little longer so that a tick too many would show.
  void WaitForTicks(size_t Count) {
    QElapsedTimer T;
    T.start();
    while (Ticks.size() < Count && T.elapsed() < 5000) Delay(5);
    Delay(60);
  }
};

TEST_F(TimerTest, EachWaitStartsWhenTheHandlerHasReturnedAndFollowsTheIntervalSetInIt) {
  std::vector<qint64> Ends;
  Clock.OnTimer = [&] {
    Record();
    Delay(15);  // a slow handler: the next wait starts after it
    Clock.SetInterval(Ticks.size() == 1 ? 40 : 10);
    Ends.push_back(Wall.elapsed());
    if (Ticks.size() == 3) Clock.SetEnabled(false);
  };
  Clock.SetInterval(20);
  Clock.SetEnabled(true);
  WaitForTicks(3);
  ASSERT_EQ(Ticks.size(), 3u);
  EXPECT_GE(Ticks[0], 20);
  EXPECT_GE(Ticks[1] - Ends[0], 40);  // the interval set inside the first tick
  EXPECT_GE(Ticks[2] - Ends[1], 10);
}

TEST_F(TimerTest, ZeroAndHugeIntervalsDeliverNoTicksUntilAUsableOneIsSet) {
  Clock.OnTimer = [&] { Record(); };
  Clock.SetInterval(0);
  Clock.SetEnabled(true);
  EXPECT_FALSE(Clock.Waiting());
  Delay(60);
  Clock.SetInterval(0xFFFFFFFFu);
  EXPECT_FALSE(Clock.Waiting());
  Delay(60);
  EXPECT_TRUE(Ticks.empty());
  Clock.SetInterval(10);
  EXPECT_TRUE(Clock.Waiting());
  WaitForTicks(2);
  EXPECT_GE(Ticks.size(), 2u);
}

TEST_F(TimerTest, DisablingSuppressesTicksAtOnceEvenDuringAHandlersWait) {
  Clock.OnTimer = [&] {
    Record();
    // An event handled during the handler's wait switches playback off.
    QTimer::singleShot(5, [&] { Clock.SetEnabled(false); });
    Delay(30);
  };
  Clock.SetInterval(10);
  Clock.SetEnabled(true);
  Delay(200);
  EXPECT_EQ(Ticks.size(), 1u);
  EXPECT_FALSE(Clock.Waiting());

  // A tick already due when playback is switched off is not delivered.
  Ticks.clear();
  Clock.OnTimer = [&] { Record(); };
  Clock.SetInterval(1);
  Clock.SetEnabled(true);
  Delay(5, false);  // the deadline passes while no event is processed
  Clock.SetEnabled(false);
  Delay(50);
  EXPECT_TRUE(Ticks.empty());
}
