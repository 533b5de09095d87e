// The output dispatch: the writers per interface type, and frames written one at a time, never interleaved.
#include "uOutputs.h"

#include <algorithm>
#include <map>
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

// The writer of each interface type, and every writer once, in the order of registration.
std::map<TOutType, std::shared_ptr<IOutputWriter>> WriterOf;
std::vector<std::shared_ptr<IOutputWriter>> Writers;
bool Registered = false;

// Keeps in Writers only the writers some type still uses.
void ForgetUnused() {
  std::erase_if(Writers, [](const std::shared_ptr<IOutputWriter>& W) {
    return std::none_of(WriterOf.begin(), WriterOf.end(), [&](const auto& Entry) { return Entry.second == W; });
  });
}

void RegisterBuiltIns() {
  Registered = true;
  WriterOf.clear();
  Writers.clear();
  Outputs_Register({ot8, ot16, ot24, ot32, ot8p8}, std::make_shared<TLptWriter>());
  Outputs_Register({ot32c}, std::make_shared<TComWriter>());
  Outputs_Register({ot32h}, std::make_shared<TUsbWriter>());
  Outputs_Register({ot32e}, Net_MakeSacnWriter());
  Outputs_Register({ot32o}, Net_MakeOlaWriter());
}

void EnsureRegistered() {
  if (!Registered) RegisterBuiltIns();
}

void WriteOne(const TFigure& Frame, TOutType Type) {
  if (IOutputWriter* W = Outputs_Writer(Type)) W->Write(Frame, Type);
}

// Every writer that does not serve the bank's interface type is released.
void ReleaseUnused() {
  IOutputWriter* InUse = Outputs_Writer(ProgBank.OutType);
  // A copy: a release waits, and an event handled meanwhile may change the registry.
  const std::vector<std::shared_ptr<IOutputWriter>> All = Writers;
  for (const auto& W : All)
    if (W.get() != InUse) W->Release();
}

// Writes what was handed over meanwhile, then releases the writers no longer in use; a release
// waits too, so frames handed over then are written after it.
void Drain() {
  for (;;) {
    while (!Pending.empty()) {
      const TPendingFrame Next = Pending.front();
      Pending.erase(Pending.begin());
      WriteOne(Next.Figure, Next.Type);
    }
    ReleaseUnused();
    if (Pending.empty()) return;
  }
}

}  // namespace

void Outputs_Register(std::initializer_list<TOutType> Types, std::shared_ptr<IOutputWriter> Writer) {
  EnsureRegistered();
  for (TOutType T : Types) {
    if (Writer)
      WriterOf[T] = Writer;
    else
      WriterOf.erase(T);
  }
  if (Writer && std::find(Writers.begin(), Writers.end(), Writer) == Writers.end()) Writers.push_back(Writer);
  ForgetUnused();
}

IOutputWriter* Outputs_Writer(TOutType Type) {
  EnsureRegistered();
  const auto It = WriterOf.find(Type);
  return It == WriterOf.end() ? nullptr : It->second.get();
}

void Outputs_Write(TFigure Figure) {
  ++FrameCount;
  // The blackout is decided here, once, for every writer.
  const TFigure Frame = Outputs_FrameFor(Figure);
  const TOutType Type = ProgBank.OutType;
  if (Writing) {
    // A frame is on its way out and its waits let this event in: keep only the latest for this
    // interface type and send it when the current one has ended, so register sequences never mix.
    for (TPendingFrame& P : Pending) {
      if (P.Type != Type) continue;
      P.Figure = Frame;
      return;
    }
    Pending.push_back({Frame, Type});
    return;
  }
  Writing = true;
  WriteOne(Frame, Type);
  Drain();
  Writing = false;
}

void Outputs_InterfaceChanged() {
  EnsureRegistered();
  for (const auto& W : std::vector<std::shared_ptr<IOutputWriter>>(Writers)) W->InterfaceChanged();
  // A frame being written ends with the same check.
  if (Writing) return;
  Writing = true;
  Drain();
  Writing = false;
}

void Outputs_Done() {
  EnsureRegistered();
  // The last registered first: the USB board is given back before the serial port closes.
  const std::vector<std::shared_ptr<IOutputWriter>> All = Writers;
  for (auto It = All.rbegin(); It != All.rend(); ++It) (*It)->Done();
}

uint64_t Outputs_FrameCount() { return FrameCount; }

void Outputs_Reset() {
  Writing = false;
  Pending.clear();
  RegisterBuiltIns();
}
