#include "uPanel.h"

#include "uAppUi.h"
#include "uRes.h"
#include "uSelector.h"

TFrontPanel Panel;

void Panel_Reset() {
  Panel = TFrontPanel{};
  for (int N = 1; N <= ProgCount; ++N) {
    THtmlButton& B = Panel.btnProg[N];
    B.Tag = N;
    B.Color = clSilver;
    B.HoverColor = clSilver;
    B.PressedColor = clLime;
  }
  // The blackout button's design state: tag 101 and "Sorties On"; the start-up clicks it once.
  Panel.btnBlackout.Tag = 101;
  Panel.btnBlackout.Color = clLime;
  Panel.btnBlackout.HoverColor = clLime;
  Panel.btnBlackout.PressedColor = clOrange;
  Panel.btnBlackout.Caption = rsBtnBlackoutCaption + rsOn + rsParagraphEnd;
  Panel.btnForceOuts.Caption = rsBtnForceOutsCaption;
  Panel.btnForceOuts.Color = clBlue;
  Panel.btnForceOuts.HoverColor = clBlue;
  Panel.btnForceOuts.PressedColor = clAqua;
  Panel.ActProgSetNameCaption = rsActProgSetName;
  Panel.lblProg = QStringLiteral("Programme séquenceur ");
  Panel.Caption = rsAppTitle;
}

void App_GuiRefresh() {
  Panel.DisplayProg = ProgBank.Index;
  Panel.tbSpeedFixedEnabled = !Panel.rbSpeedProg;
  for (int N = 1; N <= ProgCount; ++N)
    Panel.btnProg[N].HoverColor = ProgBank.Progs[N].Loaded ? clLime : clRed;
  // Lime and green while the outputs follow the LEDs; orange and maroon when playback is stopped or
  // a blackout holds the outputs off.
  const bool Following = ProgBank.Forced || (ProgBank.IsRunning && !ProgBank.Blackout);
  Panel.LedsOutLit = Following ? clLime : clOrange;
  Panel.LedsOutUnlit = Following ? clGreen : clMaroon;
  Panel.lblProg = rsFmtLblProg.arg(Fmt3(ProgBank.Index), Prog_LongLabel(ProgBank.Index));
  Panel.lblInitUSBDisabled = !Panel.UsbDetected;
  AppUi().Refresh();
}

void Panel_ToggleForcedLed(int Index) {
  if (!TLedRow::InRange(Index)) return;
  const bool LightIt = !Panel.ledsOutForced[Index];
  if (LightIt && !Panel.ledsOutForcedMultiSelect) Panel.ledsOutForced = TLedRow{};
  Panel.ledsOutForced[Index] = LightIt;
}

void Panel_SetForcedMultiSelect(bool Value) {
  if (Panel.ledsOutForcedMultiSelect && !Value) Panel.ledsOutForced = TLedRow{};
  Panel.ledsOutForcedMultiSelect = Value;
}
