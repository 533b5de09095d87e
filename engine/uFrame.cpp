// Output frames from the grid, and the blackout, force button and forcing row handlers.
#include "uFrame.h"

#include <algorithm>

#include "uDebug.h"
#include "uEditCmds.h"
#include "uGrid.h"
#include "uOutputs.h"
#include "uPanel.h"
#include "uRes.h"
#include "uUserPrefs.h"

TFigure Frame_FromGrid(int Row) {
  TFigure Frame;
  for (int O = 1; O <= OutCount; ++O) Frame.Outs[O] = GridProg.CellOn(O, Row);
  ProgBank.FigureShown = Frame.Outs;
  return Frame;
}

void btnBlackoutClick() {
  // The tag alternates between 100 and 101; the blackout is on at 101.
  THtmlButton& B = Panel.btnBlackout;
  B.Tag = B.Tag == 101 ? 100 : 101;
  ProgBank.Blackout = B.Tag == 101;
  const bool On = ProgBank.Blackout;
  B.Color = On ? clOrange : clLime;
  B.HoverColor = B.Color;
  B.PressedColor = clOrange;
  B.Caption = rsBtnBlackoutCaption + (On ? rsOff : rsOn) + rsParagraphEnd;
  B.Hint = rsBtnBlackoutHint + (On ? rsBtnBlackoutHintOff : rsBtnBlackoutHintOn);
  if (On) {
    if (UserPrefs.DebugOn) Debug_Write(rsDebugBlackout);
    Outputs_Write(AllOffFigure);
  }
}

void btnForceOutsMouseDown() {
  ProgBank.Forced = true;
  TFigure Frame;
  Frame.Outs = Panel.ledsOutForced;
  // The pattern as it went out is the figure shown until the release.
  ProgBank.FigureShown = Frame.Outs;
  Outputs_Write(Frame);
}

void btnForceOutsMouseUp() {
  ProgBank.Forced = false;
  Outputs_Write(Frame_FromGrid(ProgBank.FigureIndexRun));
}

void ledsOutForcedMouseDown(int X, int Width) {
  if (Width <= 0) return;
  const int Index = std::clamp(X * OutCount / Width, 0, OutCount - 1);
  Panel_ToggleForcedLed(Index + 1);
}
