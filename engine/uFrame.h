// Output frames built from the grid or the forcing row, the blackout switch and the force button.
#pragma once

#include "uProgs.h"

// The frame of grid row Row ("*" is on; a row the grid does not have is all off), recorded as the
// figure shown (ProgBank.FigureShown), which the LED row shows.
TFigure Frame_FromGrid(int Row);

// Inverts the blackout: colours, caption and hint of the button; switching it on sends every output off.
void btnBlackoutClick();
// The force button pressed: the forcing pattern goes out and playback holds.
void btnForceOutsMouseDown();
// The force button released: the grid row at the playback position goes out.
void btnForceOutsMouseUp();
// A press on the forcing LED row at X, of a row Width pixels wide: toggles the LED under the mouse.
void ledsOutForcedMouseDown(int X, int Width);
