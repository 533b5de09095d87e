// The single entry through which every frame reaches the hardware.
#pragma once

#include "uProgs.h"

// Hands the frame to the writer of the bank's interface type: parallel port, serial port or USB.
// Frames never interleave on the wire: a frame handed over while another is still being written
// (the writers' waits process events) is kept, only the latest, and written right after.
void Outputs_Write(TFigure Figure);

// Called after the bank's OutType or the serial port number changed: closes the port of an
// interface no longer in use.
void Outputs_InterfaceChanged();
