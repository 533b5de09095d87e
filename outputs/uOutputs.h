// The single entry through which every frame reaches the hardware: the writers' registry and dispatch.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "uOutputWriter.h"
#include "uProgs.h"

// ---------------------------------------------------------------------------------------------
// Registry

// The writer for Types from now on (replacing the one registered before, if any). A null writer
// leaves those types without output.
void Outputs_Register(std::initializer_list<TOutType> Types, std::shared_ptr<IOutputWriter> Writer);
// The writer registered for Type, or null (otNone).
IOutputWriter* Outputs_Writer(TOutType Type);

// ---------------------------------------------------------------------------------------------
// Dispatch

// Hands the frame (Outputs_FrameFor) to the writer of the bank's interface type.
// Frames never interleave on the wire: a frame handed over while another is still being written
// (the writers' waits process events) is kept, only the latest for each interface type, and written
// right after, to the interface type in force when it was handed over.
// After the frames, every writer whose interface is no longer in use is released (the serial port
// is closed when the serial interface is no longer in use).
void Outputs_Write(TFigure Figure);

// To call after the bank's interface type or the serial port number changed (options dialog, a
// group file read): releases the writers of interfaces no longer in use, so that the change takes
// effect at once, and lets a failed serial port be tried again at the next frame. While a frame is
// being written this happens right after it.
void Outputs_InterfaceChanged();

// Process end, after the last frame: every writer's Done, once.
void Outputs_Done();

// The number of frames handed to Outputs_Write since process start.
uint64_t Outputs_FrameCount();

// Back to the process-start state (nothing being written, nothing pending, the built-in writers
// registered).
void Outputs_Reset();
