// Output frames: the blackout, the forcing, frames handed over during a frame's waits, no interface.
#include "EngineFixture.h"
#include "uFrame.h"

class FrameTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    StartWithThreeFigures();
    Panel.ledsOutForced = TLedRow{};
    Panel.ledsOutForced[5] = true;
    Panel.ledsOutForced[32] = true;
    TakeFrames();
  }
  const QString Forced = QString("00001").leftJustified(31, QLatin1Char('0')) + "1";
};

TEST_F(FrameTest, StartUpLeavesTheBlackoutOffAndSendsNothingForIt) {
  EXPECT_FALSE(ProgBank.Blackout);
  EXPECT_EQ(Panel.btnBlackout.Tag, 100);
  EXPECT_EQ(Panel.btnBlackout.Color, clLime);
  EXPECT_EQ(Panel.btnBlackout.Caption,
            "<P align=\"center\"><FONT color=\"#0000FF\" size=\"13\"><B>Blackout</B></FONT><br>Sorties On</P>");
  EXPECT_EQ(Panel.btnBlackout.Hint,
            "<b><FONT color=\"#FFFF00\">Désactivation générale des sorties</FONT></b><br><b><FONT color=\"#C0C0C0\">Etat "
            "actuel : </FONT></b><FONT color=\"#00FF00\">Sorties activées</FONT>");
}

TEST_F(FrameTest, BlackoutOnSendsAllOffEvenWhenStoppedAndOffSendsNothing) {
  btnBlackoutClick();
  EXPECT_TRUE(ProgBank.Blackout);
  EXPECT_EQ(Panel.btnBlackout.Color, clOrange);
  EXPECT_EQ(Panel.btnBlackout.HoverColor, clOrange);
  EXPECT_TRUE(Panel.btnBlackout.Caption.contains("Sorties Off"));
  EXPECT_TRUE(Panel.btnBlackout.Hint.endsWith("<FONT color=\"#FF0000\">Sorties désactivées</FONT>"));
  EXPECT_EQ(TakeFrames(), std::vector<QString>{AllOff()});
  btnBlackoutClick();
  EXPECT_FALSE(ProgBank.Blackout);
  EXPECT_TRUE(TakeFrames().empty());
}

TEST_F(FrameTest, BlackoutHoldsPlaybackOrLetsItRunOffTheOutputs) {
  btnProgOnOffPress(true);
  btnBlackoutClick();
  TakeFrames();
  VrTimer1.Fire();  // BlackOutStopRun: the position holds
  EXPECT_EQ(ProgBank.FigureIndexRun, 1);
  EXPECT_TRUE(TakeFrames().empty());
  EXPECT_EQ(Panel.LedsOutLit, clOrange);
  UserPrefs.BlackOutStopRun = false;  // the program runs on, the parallel port gets all off
  VrTimer1.Fire();
  EXPECT_EQ(ProgBank.FigureIndexRun, 2);
  EXPECT_TRUE(Panel.LedsOut[1]);
  EXPECT_EQ(TakeFrames(), std::vector<QString>{AllOff()});
}

TEST_F(FrameTest, ForcingSendsThePatternHoldsPlaybackAndReleaseSendsTheNextFigure) {
  btnProgOnOffPress(true);
  VrTimer1.Fire();
  TakeFrames();
  App_RunCommand(btnForceOutsMouseDown);  // as the window runs it: the LED row shows the pattern
  EXPECT_TRUE(ProgBank.Forced);
  EXPECT_EQ(TakeFrames(), std::vector<QString>{Forced});
  EXPECT_TRUE(Panel.LedsOut[5]);
  EXPECT_EQ(Panel.LedsOutLit, clLime);
  VrTimer1.Fire();
  EXPECT_TRUE(TakeFrames().empty());
  EXPECT_EQ(ProgBank.FigureIndexRun, 2);
  App_RunCommand(btnForceOutsMouseUp);
  EXPECT_FALSE(ProgBank.Forced);
  EXPECT_EQ(TakeFrames(), std::vector<QString>{Bits("01")});  // the figure that comes next
  EXPECT_TRUE(Panel.LedsOut[2]);                               // and the LED row shows it
  EXPECT_FALSE(Panel.LedsOut[5]);
  EXPECT_EQ(Panel.displayLine, 1);
  EXPECT_EQ(ProgBank.FigureIndexRun, 2);
}

TEST_F(FrameTest, ForcingPassesThroughABlackout) {
  btnBlackoutClick();
  TakeFrames();
  btnForceOutsMouseDown();
  EXPECT_EQ(TakeFrames(), std::vector<QString>{Forced});
  btnForceOutsMouseUp();
  EXPECT_EQ(TakeFrames(), std::vector<QString>{AllOff()});
}

TEST_F(FrameTest, ABlackoutClickDuringTheWaitsOfAFrameIsWrittenAfterIt) {
  // The click arrives in the first wait of figure 1's frame; the frames must not interleave.
  OnWait = [] { btnBlackoutClick(); };
  btnProgNavButtonClick(TNavButton::nbStep);
  EXPECT_EQ(TakeFrames(), (std::vector<QString>{Bits("1"), AllOff()}));
}

TEST_F(FrameTest, OnlyTheLatestFrameHandedOverMidFrameIsKept) {
  OnWait = [] {
    btnForceOutsMouseDown();
    btnForceOutsMouseUp();
    btnBlackoutClick();
  };
  btnProgNavButtonClick(TNavButton::nbStep);
  EXPECT_EQ(TakeFrames(), (std::vector<QString>{Bits("1"), AllOff()}));
}

TEST_F(FrameTest, ForcingRowTogglesTheLedUnderTheMouse) {
  Panel.ledsOutForced = TLedRow{};
  ledsOutForcedMouseDown(0, 608);
  ledsOutForcedMouseDown(607, 608);
  ledsOutForcedMouseDown(19 * 4 + 3, 608);
  EXPECT_TRUE(Panel.ledsOutForced[1]);
  EXPECT_TRUE(Panel.ledsOutForced[32]);
  EXPECT_TRUE(Panel.ledsOutForced[5]);
  EXPECT_TRUE(TakeFrames().empty());  // toggling sends nothing
  UserPrefs.ForcedMultiselect = false;
  Panel_SetForcedMultiSelect(false);
  ledsOutForcedMouseDown(19, 608);
  EXPECT_TRUE(Panel.ledsOutForced[2]);
  EXPECT_FALSE(Panel.ledsOutForced[1]);
}

TEST_F(FrameTest, NoInterfaceWritesNothingEvenForABlackout) {
  ProgBank.OutType = otNone;
  btnBlackoutClick();
  btnProgNavButtonClick(TNavButton::nbStep);
  EXPECT_TRUE(Port->Writes().empty());
}

// A navigator click handled during the waits of a step's frame: the frames never mix, each click
// moves the position once, and nothing is sent twice or lost.
TEST_F(FrameTest, AStepDuringTheWaitsOfAFrameMovesOnOnce) {
  struct Case {
    const char* Name;
    TNavButton Inner;
    std::vector<QString> Frames;
    int Position;
  };
  const Case Cases[] = {
      {"step", TNavButton::nbStep, {Bits("1"), Bits("01")}, 3},
      {"back", TNavButton::nbBack, {Bits("1"), Bits("1")}, 1},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    ProgBank.FigureIndexRun = 1;
    OnWait = [Inner = C.Inner] { btnProgNavButtonClick(Inner); };
    btnProgNavButtonClick(TNavButton::nbStep);
    EXPECT_EQ(TakeFrames(), C.Frames);
    EXPECT_EQ(ProgBank.FigureIndexRun, C.Position);
  }
}

TEST_F(FrameTest, AFrameHandedOverMidFrameGoesToTheInterfaceItWasAskedFor) {
  // The blackout is asked for on the latched interface; the interface then changes before the
  // frame on its way out has ended. The all-off frame still goes out latched.
  OnWait = [] {
    btnBlackoutClick();
    ProgBank.OutType = ot8;
  };
  btnProgNavButtonClick(TNavButton::nbStep);
  EXPECT_EQ(TakeFrames(), (std::vector<QString>{Bits("1"), AllOff()}));
  // A frame asked for now goes to the new interface: LPT1's data lines only, nothing latched.
  btnBlackoutClick();
  btnBlackoutClick();
  ASSERT_TRUE(ProgBank.Blackout);
  const std::vector<TPortIOEvent> Writes = Port->Writes();
  EXPECT_TRUE(TakeFrames().empty());
  ASSERT_FALSE(Writes.empty());
  EXPECT_EQ(Writes.back(), TPortIOEvent::MakeWrite(888, 0));
}
