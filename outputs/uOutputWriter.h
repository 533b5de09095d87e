// The writer interface every output is built on, and the frame the outputs really get.
// Parallel port, serial port, USB board and network senders are each one writer.
#pragma once

#include "uProgs.h"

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
//   InterfaceChanged()  the interface type or a port setting changed: a device that failed may be
//                       tried again at the next frame.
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
  // The bank's interface type or a port setting changed: a writer that stopped trying a failed
  // device may try it again at its next frame.
  virtual void InterfaceChanged() {}
};

// The frame that goes on the wire for Figure: every output off during a blackout, unless the
// forced outputs are being sent.
inline TFigure Outputs_FrameFor(const TFigure& Figure) {
  return ProgBank.Blackout && !ProgBank.Forced ? AllOffFigure : Figure;
}
