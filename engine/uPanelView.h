// The front panel's displays derived from the shared state.
// The state is the bank, the playback state and what the outputs record of themselves; the window's
// refresh runs the derivation before drawing.
#pragma once

// Sets every derived display of the front panel (program number, slider enabled, program buttons'
// hover colours, LED row and its colours, program label, status lamps and marks) from the state. It
// reads only the state, so it may run any number of times.
void Panel_Derive();
