// The front panel's state and its reset; the program buttons, the selection and the window title.
#include "uPanel.h"

#include <QFileInfo>

#include "uRes.h"
#include "uSelector.h"

TFrontPanel Panel;

void Panel_Reset() {
  // Every field goes back to its default first, then the design values that differ are set.
  Panel = TFrontPanel{};
  for (int N = 1; N <= ProgCount; ++N) {
    THtmlButton& B = Panel.btnProg[N];
    // Each program button's tag is its program number.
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
  Panel.lblProg = rsLblProg;
  Panel.Caption = rsAppTitle;
}

void Panel_ToggleForcedLed(int Index) {
  if (!TLedRow::InRange(Index)) return;
  const bool LightIt = !Panel.ledsOutForced[Index];
  // Without multi-select, lighting LED 5 while LED 3 is lit leaves only 5 lit; putting out a lit
  // LED never touches the others.
  if (LightIt && !Panel.ledsOutForcedMultiSelect) Panel.ledsOutForced = TLedRow{};
  Panel.ledsOutForced[Index] = LightIt;
}

void Panel_SetForcedMultiSelect(bool Value) {
  // Clears only on the change from on to off; switching on, or off again, keeps the row.
  if (Panel.ledsOutForcedMultiSelect && !Value) Panel.ledsOutForced = TLedRow{};
  Panel.ledsOutForcedMultiSelect = Value;
}

void Prog_RefreshButton(int N) {
  if (!Prog_InRange(N)) return;
  const bool Loaded = ProgBank.Progs[N].Loaded;
  THtmlButton& B = Panel.btnProg[N];
  // Names are the user's text, not markup: "<", "&" and quotes in them are shown as typed.
  const QString Short = Prog_ShortLabel(N).toHtmlEscaped();
  const QString Long = Prog_LongLabel(N).toHtmlEscaped();
  // Caption and hint are assembled from resource pieces, with the loaded or not-loaded piece
  // chosen by Loaded.
  B.Caption = rsBtnProgCaption1 + (Loaded ? rsBtnProgCaption2Loaded : rsBtnProgCaption2NotLoaded) +
              rsBtnProgCaption3 + QString::number(N) + rsBtnProgCaption5 + rsBtnProgCaption6 + Short +
              rsBtnProgCaption8;
  B.Hint = rsBtnProgHint1 + Fmt3(N) + rsBtnProgHint3 + rsBtnProgHint4 +
           (Loaded ? rsBtnProgHintLoaded : rsBtnProgHintNotLoaded) + Long + rsBtnProgHintShortBegin + Short +
           rsBtnProgHintShortEnd + rsFontEnd;
  // Only the current program's button is coloured, lime when loaded and red when not; the others
  // are silver.
  if (N == ProgBank.Index)
    B.Color = Loaded ? clLime : clRed;
  else
    B.Color = clSilver;
}

void Progs_ResetButtonColors() {
  for (int N = 1; N <= ProgCount; ++N) Panel.btnProg[N].Color = clSilver;
}

void Prog_Select(int N) {
  if (!Prog_InRange(N)) return;
  ProgBank.Index = N;
  // Selecting a program also sets FigureIndexRun back to 1.
  ProgBank.FigureIndexRun = 1;
  Panel.ActProgSetNameCaption = rsFmtActProgSetName.arg(Fmt3(N));
}

void App_SetTitle(const QString& FileName) {
  // The full path is kept in the bank; the title shows only its file name.
  ProgBank.FileName = FileName;
  Panel.Caption = rsFmtAppTitle.arg(QFileInfo(FileName).fileName());
}
