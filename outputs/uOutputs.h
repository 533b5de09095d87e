// The single entry through which every frame reaches the hardware, and the outputs' writer interface.
// Every output (parallel port, serial port, USB board, and later ones) is built on that interface.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "uProgs.h"

// ---------------------------------------------------------------------------------------------
// Writers
//
// Each interface is a writer: a small object that puts a frame's bytes on its own wire, nothing
// else. Outputs_Write decides the frame once, above the writers (Outputs_FrameFor: all off during a
// blackout unless the forced outputs are being sent), keeps frames from interleaving, then hands
// the frame to the writer registered for the interface type it was asked for with.
//
//   Write(Frame, Type)  the frame exactly as given, in the mode of Type (ot8, ot8p8, ot32c...);
//                       the writer opens its device on first need and keeps it open. Its waits may
//                       process events; a frame handed over meanwhile waits for this one to end.
//   Release()           the bank's interface type is no longer one of this writer's: close the
//                       device (the serial port closes; a network sender sends its "stream
//                       terminated" and closes its socket). Called after every frame and every
//                       interface change while another type is in force, so it must do nothing
//                       when nothing is open.
//   Done()              process end: the last frame has been written; give everything back.
//
// A writer reads no globals for its settings: it takes them as arguments or an options struct
// (TLptWriter, TComWriter, TUsbWriter), so a test builds one over a fake device. A writer that
// needs a periodic keep-alive (a network sender) keeps its own timer, started by its first Write
// and stopped by Release and Done, and repeats its last frame from it.
//
// Adding an interface is one line in the registration of the built-in writers (uOutputs.cpp):
//   Outputs_Register({otNet}, std::make_shared<TNetWriter>());
class IOutputWriter {
 public:
  virtual ~IOutputWriter() = default;
  virtual void Write(const TFigure& Frame, TOutType Type) = 0;
  virtual void Release() {}
  virtual void Done() { Release(); }
};

// The writer for Types from now on (replacing the one registered before, if any). A null writer
// leaves those types without output.
void Outputs_Register(std::initializer_list<TOutType> Types, std::shared_ptr<IOutputWriter> Writer);
// The writer registered for Type, or null (otNone).
IOutputWriter* Outputs_Writer(TOutType Type);

// The frame that goes on the wire for Figure: every output off during a blackout, unless the
// forced outputs are being sent.
inline TFigure Outputs_FrameFor(const TFigure& Figure) {
  return ProgBank.Blackout && !ProgBank.Forced ? AllOffFigure : Figure;
}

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
