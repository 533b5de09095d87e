// The front panel's displays derived from the state, and the one refresh that ends each event.
#include "EngineFixture.h"
#include "uFrame.h"
#include "uOutputStatus.h"
#include "uPanelView.h"

namespace {

class PanelViewTest : public EngineTest {};

TEST_F(PanelViewTest, LampsAndMarksShowWhatTheOutputsRecord) {
  struct TCase {
    const char* What;
    bool TOutputStatus::*Status;
    bool TFrontPanel::*Shown;
  };
  for (const TCase C : {TCase{"LPT lamp", &TOutputStatus::LptClaimed, &TFrontPanel::ledDriverLPT},
                        TCase{"LPT mark", &TOutputStatus::LptNotStarted, &TFrontPanel::lblInitLPTDisabled},
                        TCase{"COM lamp", &TOutputStatus::ComOpen, &TFrontPanel::ledDriverCOM},
                        TCase{"COM mark", &TOutputStatus::ComUnreachable, &TFrontPanel::lblInitCOMDisabled},
                        TCase{"USB board", &TOutputStatus::UsbDetected, &TFrontPanel::UsbDetected}}) {
    for (const bool On : {true, false}) {
      OutputStatus.*C.Status = On;
      Panel_Derive();
      EXPECT_EQ(Panel.*C.Shown, On) << C.What;
    }
  }
}

TEST_F(PanelViewTest, TheUsbMarkShowsUnlessABoardIsHeldAndNoScanRuns) {
  struct TCase {
    bool Detected, Scanning, Mark;
  };
  for (const TCase C : {TCase{false, false, true}, TCase{false, true, true}, TCase{true, true, true},
                        TCase{true, false, false}}) {
    OutputStatus.UsbDetected = C.Detected;
    OutputStatus.UsbScanning = C.Scanning;
    Panel_Derive();
    EXPECT_EQ(Panel.lblInitUSBDisabled, C.Mark) << C.Detected << C.Scanning;
  }
}

TEST_F(PanelViewTest, ProgramDisplaysFollowTheBank) {
  ProgBank.Progs[2].Loaded = true;
  ProgBank.Index = 6;
  Panel.rbSpeedProg = true;
  Panel_Derive();
  // The hover of every button by its state; the program's number and title.
  EXPECT_EQ(Panel.btnProg[2].HoverColor, clLime);
  EXPECT_EQ(Panel.btnProg[6].HoverColor, clRed);
  EXPECT_EQ(Panel.DisplayProg, 6);
  EXPECT_EQ(Panel.lblProg, "Programme séquenceur #006 - Programme non chargé");
  EXPECT_FALSE(Panel.tbSpeedFixedEnabled);
}

TEST_F(PanelViewTest, TheLedRowShowsTheFigureShownLitByWhetherTheOutputsFollowIt) {
  struct TCase {
    bool Running, Blackout, Forced;
    TColor Lit, Unlit;
  };
  ProgBank.FigureShown[3] = true;
  for (const TCase C : {TCase{false, false, false, clOrange, clMaroon}, TCase{true, false, false, clLime, clGreen},
                        TCase{true, true, false, clOrange, clMaroon}, TCase{false, true, true, clLime, clGreen},
                        TCase{false, false, true, clLime, clGreen}}) {
    ProgBank.IsRunning = C.Running;
    ProgBank.Blackout = C.Blackout;
    ProgBank.Forced = C.Forced;
    Panel_Derive();
    EXPECT_TRUE(Panel.LedsOut[3]);
    EXPECT_FALSE(Panel.LedsOut[4]);
    EXPECT_EQ(Panel.LedsOutLit, C.Lit) << C.Running << C.Blackout << C.Forced;
    EXPECT_EQ(Panel.LedsOutUnlit, C.Unlit) << C.Running << C.Blackout << C.Forced;
  }
}

// The force button shows its pattern as it went out; a change of the pattern while it is held is not
// sent, so the LED row does not show it either.
TEST_F(PanelViewTest, ForcingShowsThePatternSentUntilTheRelease) {
  StartWithThreeFigures();
  Panel.ledsOutForced = TLedRow{};
  Panel.ledsOutForced[7] = true;
  App_RunCommand(btnForceOutsMouseDown);
  EXPECT_TRUE(Panel.LedsOut[7]);
  App_RunCommand([] { Panel_ToggleForcedLed(9); });
  EXPECT_FALSE(Panel.LedsOut[9]);
  EXPECT_EQ(TakeFrames(), std::vector<QString>{Bits("0000001")});
  App_RunCommand(btnForceOutsMouseUp);
  EXPECT_EQ(TakeFrames(), std::vector<QString>{Bits("1")});
  EXPECT_TRUE(Panel.LedsOut[1]);
  EXPECT_FALSE(Panel.LedsOut[7]);
}

// Each user command, each tick and each event from below redraws once; the logic they run only
// changes the state.
TEST_F(PanelViewTest, EachEventEndsWithOneRefresh) {
  auto* Bus = new TFakeHidBackend;
  Usb_SetBackend(std::unique_ptr<IHidBackend>(Bus));
  StartWithThreeFigures();
  MakeProg(2, {{"01", 100}});
  THidDeviceInfo Board;
  Board.VendorID = UsbVendorID;
  Board.ProductID = UsbProductID;
  Board.ProductName = QStringLiteral("Kelvora USB Relay 32");
  struct TCase {
    const char* What;
    std::function<void()> Event;
    int Refreshes;
  };
  const std::vector<TCase> Cases{
      {"program button", [] { App_RunCommand([] { Prog_Choose(2); }); }, 1},
      {"ON", [] { App_RunCommand([] { btnProgOnOffPress(true); }); }, 1},
      {"tick", [] { VrTimer1.Fire(); }, 1},
      {"blackout", [] { App_RunCommand(btnBlackoutClick); }, 1},
      {"board plugged in", [Bus, Board] { Bus->Plug(Board); }, 1},
      {"OFF", [] { App_RunCommand([] { btnProgOnOffPress(false); }); }, 1},
      // A handler called by other logic, not by the event loop, leaves the redraw to its event.
      {"the logic alone", [] { btnProgNavButtonClick(TNavButton::nbStep); }, 0},
  };
  for (const TCase& C : Cases) {
    const int Before = Ui.Refreshes;
    C.Event();
    EXPECT_EQ(Ui.Refreshes - Before, C.Refreshes) << C.What;
  }
  // What the last refreshes showed: program 2, stopped, the board held.
  EXPECT_EQ(Panel.DisplayProg, 2);
  EXPECT_TRUE(Panel.UsbDetected);
  EXPECT_FALSE(Panel.lblInitUSBDisabled);
}

}  // namespace
