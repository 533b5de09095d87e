#include "uOutputs.h"

#include <vector>

#include "uCom.h"
#include "uLPT.h"
#include "uSacnNet.h"
#include "uUsb.h"

namespace {

struct TPendingFrame {
  TFigure Figure;
  TOutType Type;
};

bool Writing = false;
std::vector<TPendingFrame> Pending;
uint64_t FrameCount = 0;

void WriteOne(const TFigure& Figure, TOutType Type) {
  switch (Type) {
    case otNone:
      break;
    case ot8:
    case ot16:
    case ot24:
    case ot32:
    case ot8p8:
      Lpt_WriteFigure(Figure, Type);
      break;
    case ot32c:
      Com_WriteFigure(Figure, Type);
      break;
    case ot32h:
      // Blackout forces every output off here too, unless the forced outputs are being sent.
      Usb_WriteFigure(ProgBank.Blackout && !ProgBank.Forced ? AllOffFigure : Figure);
      break;
    case ot32e:
    case ot32o:
      Net_WriteFigure(Type, ProgBank.Blackout && !ProgBank.Forced ? AllOffFigure : Figure);
      break;
  }
}

// Writes what was handed over meanwhile, then closes the serial port when the serial interface is
// no longer the one in use; the closing waits too, so frames handed over then are written after it.
void Drain() {
  for (;;) {
    while (!Pending.empty()) {
      const TPendingFrame Next = Pending.front();
      Pending.erase(Pending.begin());
      WriteOne(Next.Figure, Next.Type);
    }
    if (ProgBank.OutType != ot32c && ComPorts[1].IsOpen) Com_CloseOutput();
    Net_InterfaceChanged(ProgBank.OutType);
    if (Pending.empty()) return;
  }
}

}  // namespace

void Outputs_Write(TFigure Figure) {
  ++FrameCount;
  const TOutType Type = ProgBank.OutType;
  if (Writing) {
    // A frame is on its way out and its waits let this event in: keep only the latest for this
    // interface type and send it when the current one has ended, so register sequences never mix.
    for (TPendingFrame& P : Pending) {
      if (P.Type != Type) continue;
      P.Figure = Figure;
      return;
    }
    Pending.push_back({Figure, Type});
    return;
  }
  Writing = true;
  WriteOne(Figure, Type);
  Drain();
  Writing = false;
}

void Outputs_InterfaceChanged() {
  Com_RetryOutput();
  // A frame being written ends with the same check.
  if (Writing) return;
  Writing = true;
  Drain();
  Writing = false;
}

uint64_t Outputs_FrameCount() { return FrameCount; }

void Outputs_Reset() {
  Writing = false;
  Pending.clear();
}
