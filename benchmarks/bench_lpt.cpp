// Benchmark of a full 32-output parallel frame through the recording backend and the real Delay.
// The frame is twenty register writes and twelve waits of more than 1 ms with LptCtrlAddDelay clear.
// Goals: median wall time under 30 ms, CPU time under 3 ms (the waits must not spin). The same frame
// handed to the dispatch (blackout decision, writer look-up) keeps the same goals.
#include <benchmark/benchmark.h>

#include "uLPT.h"
#include "uOutputs.h"
#include "uPortIORecording.h"
#include "uProgs.h"
#include "uUserPrefs.h"

static void BM_LptFrameOt32(benchmark::State& State) {
  Progs_ResetAll();
  Lpt_Reset();
  UserPrefs = TUserPrefs{};
  TPortIORecording& Rec = PortIO_UseRecording(true);
  ProgBank.OutType = ot32;
  TFigure Figure;
  for (int O = 1; O <= OutCount; O += 3) Figure.Outs[O] = true;

  for (auto _ : State) {
    Rec.Events.clear();
    Lpt_WriteFigure(Figure);
  }
  if (Rec.Events.size() != 20) State.SkipWithError("a frame is twenty register writes");
  PortIO_Set(nullptr);
}
BENCHMARK(BM_LptFrameOt32)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(7)->ReportAggregatesOnly(true);

static void BM_LptFrameOt32ThroughDispatch(benchmark::State& State) {
  Progs_ResetAll();
  Lpt_Reset();
  Outputs_Reset();
  UserPrefs = TUserPrefs{};
  TPortIORecording& Rec = PortIO_UseRecording(true);
  ProgBank.OutType = ot32;
  TFigure Figure;
  for (int O = 1; O <= OutCount; O += 3) Figure.Outs[O] = true;

  for (auto _ : State) {
    Rec.Events.clear();
    Outputs_Write(Figure);
  }
  if (Rec.Events.size() != 20) State.SkipWithError("a frame is twenty register writes");
  PortIO_Set(nullptr);
}
BENCHMARK(BM_LptFrameOt32ThroughDispatch)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
