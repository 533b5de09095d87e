// The single entry through which every frame reaches the hardware.
#pragma once

#include <cstdint>

#include "uProgs.h"

// Hands the frame to the writer of the bank's interface type: parallel port, serial port or USB.
// Frames never interleave on the wire: a frame handed over while another is still being written
// (the writers' waits process events) is kept, only the latest for each interface type, and written
// right after, to the interface type in force when it was handed over.
// After the frames, the serial port is closed when the serial interface is no longer in use.
void Outputs_Write(TFigure Figure);

// To call after the bank's interface type or the serial port number changed (options dialog, a
// group file read): closes the port of an interface no longer in use, so that the change takes
// effect at once, and lets a failed serial port be tried again at the next frame. While a frame is
// being written this happens right after it.
void Outputs_InterfaceChanged();

// The number of frames handed to Outputs_Write since process start.
uint64_t Outputs_FrameCount();

// Back to the process-start state (nothing being written, nothing pending).
void Outputs_Reset();
