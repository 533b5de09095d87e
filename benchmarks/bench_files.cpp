// Program files on disk: loading and saving a full group file (8 programs of 999 figures).
// The load includes the grid data refresh of program 1 (Grid_FromProg); the view is measured elsewhere.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "uEditCmds.h"
#include "uGrid.h"
#include "uPanel.h"
#include "uProgFiles.h"
#include "uProgs.h"

namespace {

void FillFullBank() {
  Progs_ResetAll();
  Panel_Reset();
  Grid_Init();
  ProgBank.OutType = ot32;
  for (int I = 1; I <= ProgCount; ++I) {
    TProg& P = ProgBank.Progs[I];
    P.Loaded = true;
    P.ShortName = QStringLiteral("Prog %1").arg(I);
    P.LongName = QStringLiteral("Programme de test numéro %1").arg(I);
    for (int J = 1; J <= FigureCount; ++J) {
      TFigure& F = P.Figures[J];
      F.Used = true;
      for (int K = 1; K <= OutCount; ++K) F.Outs[K] = (J + K * I) % 3 == 0;
      F.Duration = 50 + (J * 37 + I) % 2000;
    }
  }
}

void BM_LoadGroupFull(benchmark::State& State) {
  QTemporaryDir Dir;
  const QString Path = Dir.filePath(QStringLiteral("full.dat"));
  FillFullBank();
  Progs_SaveGroup(Path);
  for (auto _ : State) {
    Progs_LoadGroup(Path);
    Grid_FromProg(1);
    benchmark::DoNotOptimize(GridProg.RowCount());
  }
  if (GridProg.FigureRows() != FigureCount) State.SkipWithError("program 1 not fully loaded");
}

void BM_SaveGroupFull(benchmark::State& State) {
  QTemporaryDir Dir;
  const QString Path = Dir.filePath(QStringLiteral("full.dat"));
  FillFullBank();
  for (auto _ : State) {
    // Each save after the first updates the existing file: it is read, rewritten and replaced.
    Progs_SaveGroup(Path);
  }
}

}  // namespace

BENCHMARK(BM_LoadGroupFull)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_SaveGroupFull)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
