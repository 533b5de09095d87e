// Playback on a manual clock: ticks, speeds, loop modes, steps, pause, program changes, debug lines.
#include "EngineFixture.h"

// Every test starts on program 1 with three figures, and the clock only advances when a test fires
// it.
class PlaybackTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    StartWithThreeFigures();
  }
  static void Tick() { VrTimer1.Fire(); }
};

// Starting only arms the clock. Each tick sends the figure at FigureIndexRun, then points it at
// the following figure.
TEST_F(PlaybackTest, StartSendsNothingAndTheTicksStepThroughTheProgram) {
  btnProgOnOffPress(true);
  EXPECT_TRUE(ProgBank.IsRunning);
  EXPECT_TRUE(VrTimer1.Enabled());
  EXPECT_TRUE(TakeFrames().empty());
  Tick();
  EXPECT_EQ(TakeFrames(), std::vector<QString>{Bits("1")});
  EXPECT_EQ(Panel.displayLine, 1);
  EXPECT_TRUE(Panel.LedsOut[1]);
  EXPECT_EQ(ProgBank.FigureIndexRun, 2);
  EXPECT_TRUE(Panel.ledRun);
  Tick();
  Tick();
  Tick();
  // The fourth tick sends figure 1 again, so playback loops and the index is back at 2.
  EXPECT_EQ(TakeFrames(), (std::vector<QString>{Bits("01"), Bits("001"), Bits("1")}));
  EXPECT_EQ(ProgBank.FigureIndexRun, 2);
  EXPECT_EQ(Panel.LedsOutLit, clLime);
}

// In program speed the interval before each send is that figure's duration: 100 to wait for figure
// 1, then 200, 300 and 100 again once it wraps.
TEST_F(PlaybackTest, ProgramSpeedWaitsEachFigureBeforeSendingIt) {
  Panel.rbSpeedProg = true;
  btnProgOnOffPress(true);
  std::vector<uint32_t> Waits{VrTimer1.Interval()};
  for (int I = 0; I < 4; ++I) {
    Tick();
    Waits.push_back(VrTimer1.Interval());
  }
  EXPECT_EQ(Waits, (std::vector<uint32_t>{100, 200, 300, 100, 200}));
  EXPECT_EQ(Panel.DisplayTimer, 200);
}

TEST_F(PlaybackTest, FixedSpeedFollowsTheSliderOnlyInFixedMode) {
  btnProgOnOffPress(true);
  EXPECT_EQ(VrTimer1.Interval(), 200u);
  Panel.tbSpeedFixed = 1500;
  tbSpeedFixedChange();
  // In fixed mode a slider change reaches the running clock and the display at once.
  EXPECT_EQ(VrTimer1.Interval(), 20u);
  EXPECT_EQ(Panel.DisplayTimer, 20);
  Panel.rbSpeedProg = true;
  Panel.tbSpeedFixed = 50;
  tbSpeedFixedChange();
  // Once program speed is selected the slider no longer changes the interval.
  EXPECT_EQ(VrTimer1.Interval(), 20u);
  App_RunCommand(rbSpeedProgClick);
  EXPECT_FALSE(Panel.tbSpeedFixedEnabled);
  // Switching to program speed disables the slider and repaints the grid exactly once.
  EXPECT_EQ(Ui.GridRepaints, 1);
}

TEST_F(PlaybackTest, SinglePassStopsAfterTheLastFigureAndKeepsItsOutputs) {
  // In single pass, three ticks send the three figures and playback stops after the last.
  ActProgRunOnceExecute();
  btnProgOnOffPress(true);
  Tick();
  Tick();
  Tick();
  EXPECT_FALSE(ProgBank.IsRunning);
  EXPECT_FALSE(Panel.btnProgOn);
  EXPECT_FALSE(VrTimer1.Enabled());
  // The index returns to 1, but the last figure's outputs are kept.
  EXPECT_EQ(ProgBank.FigureIndexRun, 1);
  EXPECT_EQ(TakeFrames().back(), Bits("001"));
  EXPECT_TRUE(Panel.LedsOut[3]);
  EXPECT_EQ(Panel.LedsOutLit, clOrange);  // stopped: the LEDs no longer drive the outputs
}

TEST_F(PlaybackTest, StopThenStartContinuesOrRestartsWithResetOnStop) {
  btnProgOnOffPress(true);
  Tick();
  btnProgOnOffPress(false);
  EXPECT_FALSE(Panel.ledRun);
  btnProgOnOffPress(true);
  Tick();
  // A stop and restart continues from where it was, so the second tick sends figure 2.
  EXPECT_EQ(TakeFrames().back(), Bits("01"));
  ActProgResetOnStopExecute();
  btnProgOnOffPress(false);
  // With reset-on-stop, stopping puts the index back at 1, so the next tick sends figure 1.
  EXPECT_EQ(ProgBank.FigureIndexRun, 1);
  btnProgOnOffPress(true);
  Tick();
  EXPECT_EQ(TakeFrames().back(), Bits("1"));
}

TEST_F(PlaybackTest, StepsWrapAroundAndADirectionChangeResendsTheFigure) {
  // Each navigator click below sends exactly one frame, four in all, without starting playback.
  btnProgNavButtonClick(TNavButton::nbBack);  // from 1 back to N
  EXPECT_EQ(ProgBank.FigureIndexRun, 3);
  btnProgNavButtonClick(TNavButton::nbNext);  // sends 3 again, wraps to 1
  EXPECT_EQ(ProgBank.FigureIndexRun, 1);
  btnProgNavButtonClick(TNavButton::nbStep);
  // Turning back after a step resends figure 1 rather than the figure before it.
  btnProgNavButtonClick(TNavButton::nbPrev);
  EXPECT_EQ(TakeFrames(), (std::vector<QString>{Bits("001"), Bits("001"), Bits("1"), Bits("1")}));
  EXPECT_EQ(Panel.displayLine, 1);
  EXPECT_FALSE(ProgBank.IsRunning);  // the navigator steps without playback
}

TEST_F(PlaybackTest, ManualModeTicksWithoutStepping) {
  Panel.rbProgAuto = false;
  btnProgOnOffPress(true);
  // In manual mode the ticks send nothing, while the run LED stays on and the display keeps the
  // interval.
  Tick();
  Tick();
  Tick();
  EXPECT_TRUE(TakeFrames().empty());
  EXPECT_TRUE(Panel.ledRun);
  EXPECT_EQ(Panel.DisplayTimer, 200);
  btnProgNavButtonClick(TNavButton::nbStep);
  EXPECT_EQ(TakeFrames(), std::vector<QString>{Bits("1")});
}

TEST_F(PlaybackTest, PauseChangesNothingObservable) {
  btnProgOnOffPress(true);
  btnProgNavButtonClick(TNavButton::nbPause);
  EXPECT_TRUE(ProgBank.Paused);
  Tick();
  // The paused tick still sends its one frame.
  EXPECT_EQ(TakeFrames().size(), 1u);
  btnProgNavButtonClick(TNavButton::nbStop);
  EXPECT_FALSE(ProgBank.Paused);
  EXPECT_FALSE(ProgBank.IsRunning);
  btnProgNavButtonClick(TNavButton::nbPlay);
  EXPECT_TRUE(ProgBank.IsRunning);
  EXPECT_TRUE(Panel.btnProgOn);
}

TEST_F(PlaybackTest, ProgramChangeIsImmediateWhenNotWaitingForTheEnd) {
  MakeProg(3, {{"00000001", 50}});
  Panel.cbProgSelectChangeAtEnd = false;
  btnProgOnOffPress(true);
  Tick();
  // With change-at-end off, the choice takes effect at once, and the next tick sends program 3's
  // first figure.
  Prog_Choose(3);
  EXPECT_EQ(ProgBank.Index, 3);
  EXPECT_TRUE(ProgBank.IsRunning);
  Tick();
  EXPECT_EQ(TakeFrames().back(), Bits("00000001"));
}

TEST_F(PlaybackTest, ProgramChangeWaitsForTheEndOfTheRunningProgram) {
  MakeProg(3, {{"00000001", 50}});
  MakeProg(4, {{"000000001", 50}});
  btnProgOnOffPress(true);
  Tick();
  Prog_Choose(3);
  // Only one choice is pending at a time.
  Prog_Choose(4);  // a later click replaces the pending choice
  EXPECT_EQ(ProgBank.Index, 1);
  EXPECT_EQ(Panel.PendingProg, 4);
  Tick();
  EXPECT_EQ(ProgBank.Index, 1);
  // The switch happens only after program 1's last figure has gone out; the fourth tick then sends
  // program 4's only figure.
  Tick();  // the last figure of program 1 goes out, then program 4 is selected
  EXPECT_EQ(ProgBank.Index, 4);
  EXPECT_EQ(Panel.PendingProg, 0);
  Tick();
  EXPECT_EQ(TakeFrames(), (std::vector<QString>{Bits("1"), Bits("01"), Bits("001"), Bits("000000001")}));
}

TEST_F(PlaybackTest, PendingChoiceIsCarriedOutWhenPlaybackStopsOrTheBoxIsUnchecked) {
  MakeProg(3, {{"00000001", 50}});
  btnProgOnOffPress(true);
  Prog_Choose(3);
  // Stopping carries out the pending choice.
  btnProgOnOffPress(false);
  EXPECT_EQ(ProgBank.Index, 3);
  btnProgOnOffPress(true);
  Prog_Choose(1);
  EXPECT_EQ(ProgBank.Index, 3);
  Panel.cbProgSelectChangeAtEnd = false;
  // Unchecking the box carries out the pending choice (program 1) at once.
  cbProgSelectChangeAtEndClick();
  EXPECT_EQ(ProgBank.Index, 1);
  // Stopped, or in Manu mode, the click selects at once.
  btnProgOnOffPress(false);
  Prog_Choose(3);
  EXPECT_EQ(ProgBank.Index, 3);
}

TEST_F(PlaybackTest, EmptyProgramSendsAllOffAndFallsBackToTheFixedInterval) {
  Panel.rbProgAllowChange = false;  // so the empty program shows no figure row at all
  // Program 2 has no figures.
  btnProg1Click(2);
  ASSERT_EQ(GridProg.FigureRows(), 0);
  Panel.rbSpeedProg = true;
  ActProgRunOnceExecute();
  btnProgOnOffPress(true);
  Tick();
  // An empty program sends all off, and in single pass it stops after that one tick.
  EXPECT_EQ(TakeFrames(), std::vector<QString>{AllOff()});
  EXPECT_EQ(ProgBank.FigureIndexRun, 1);
  EXPECT_FALSE(ProgBank.IsRunning);
  Prog_StepPrev();
  // Stepping back from an empty program leaves the index at 0 and sends all off again.
  EXPECT_EQ(ProgBank.FigureIndexRun, 0);
  EXPECT_EQ(TakeFrames(), std::vector<QString>{AllOff()});
  // With no figure to give a duration, the interval falls back to the 200 ms fixed speed.
  EXPECT_EQ(Prog_IntervalAt(0), 200u);
}

TEST_F(PlaybackTest, ZeroAndNegativeDurationsHoldPlayback) {
  // Figure 1 has duration 0 and figure 2 has −1; with program speed neither arms the clock.
  MakeProg(1, {{"1", 0}, {"01", -1}});
  btnProg1Click(1);
  Panel.rbSpeedProg = true;
  btnProgOnOffPress(true);
  EXPECT_EQ(VrTimer1.Interval(), 0u);
  EXPECT_FALSE(VrTimer1.Waiting());
  Tick();
  // −1 converted to a 32-bit unsigned interval is 0xFFFFFFFF, and the display shows that same
  // value.
  EXPECT_EQ(VrTimer1.Interval(), 0xFFFFFFFFu);
  EXPECT_FALSE(VrTimer1.Waiting());
  EXPECT_EQ(Panel.DisplayTimer, 4294967295LL);
  // Back to the fixed speed, the slider sets a usable interval and the clock runs again.
  Panel.rbSpeedProg = false;
  tbSpeedFixedChange();
  EXPECT_TRUE(VrTimer1.Waiting());
}

TEST_F(PlaybackTest, EditsReachTheNextTick) {
  btnProgOnOffPress(true);
  // Output 32 of figure 1 is switched on during playback, and the next tick already sends it.
  GridProgClickCell(1, 32, true);
  Tick();
  EXPECT_EQ(TakeFrames().back(), QString("1").leftJustified(31, QLatin1Char('0')) + "1");
}

TEST_F(PlaybackTest, DebugLinesOfStartAndStop) {
  UserPrefs.DebugOn = true;
  btnProgOnOffPress(true);
  btnProgOnOffPress(false);
  Debug_Close();
  const QStringList Lines = QString::fromUtf8(ReadFile(DebugFileName)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  ASSERT_GE(Lines.size(), 7);
  EXPECT_EQ(Lines[0], "[Vestrio]");
  // The start line is looked up by its text rather than its position, and the stop line is
  // searched for from the start line onwards.
  const auto Start = std::find_if(Lines.begin(), Lines.end(), [](const QString& L) {
    return L.endsWith(" : Prog Start - Prog. 001 / Programme séquenceur 001");
  });
  ASSERT_NE(Start, Lines.end());
  // Rules of 47 dashes follow the start line and precede the stop line.
  EXPECT_EQ(*(Start + 1), QString(47, QLatin1Char('-')));
  const auto Stop = std::find_if(Start, Lines.end(), [](const QString& L) {
    return L.endsWith(" : Prog Stop - Prog. 001 / Programme séquenceur 001");
  });
  ASSERT_NE(Stop, Lines.end());
  EXPECT_EQ(*(Stop - 1), QString(47, QLatin1Char('-')));
}
