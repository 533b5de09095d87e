#include "uOutputs.h"

#include <optional>

#include "uCom.h"
#include "uLPT.h"

namespace {

bool Writing = false;
std::optional<TFigure> Pending;

void WriteOne(const TFigure& Figure) {
  switch (ProgBank.OutType) {
    case otNone:
      break;
    case ot8:
    case ot16:
    case ot24:
    case ot32:
    case ot8p8:
      Lpt_WriteFigure(Figure);
      break;
    case ot32c:
      Com_WriteFigure(Figure);
      break;
    case ot32h:
      // The USB board is not driven by this build: nothing is detected, so nothing is written.
      break;
  }
}

}  // namespace

void Outputs_Write(TFigure Figure) {
  if (Writing) {
    // A frame is on its way out and its waits let this event in: keep only the latest and send it
    // when the current one has ended, so register sequences never mix.
    Pending = Figure;
    return;
  }
  Writing = true;
  WriteOne(Figure);
  while (Pending) {
    const TFigure Next = *Pending;
    Pending.reset();
    WriteOne(Next);
  }
  Writing = false;
}

void Outputs_InterfaceChanged() {}
