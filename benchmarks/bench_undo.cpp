// Benchmarks of the editing history: undo of a 999-figure paste, and a long history's memory.
// The undo brings the bank and grid data back through the grid view's model; the memory is that of a
// 1000-command history.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QUndoStack>
#include <memory>

#include "uUserInterface.h"
#include "uEditCmds.h"
#include "uGrid.h"
#include "uGridEdit.h"
#include "uGridView.h"
#include "uPanel.h"
#include "uPattern.h"
#include "uProgs.h"
#include "uUndo.h"

namespace {

// Program 1 shown in a grid view, with the editing commands.
struct TEditBench {
  // The grid view owns the editing commands; no window around it is needed.
  std::unique_ptr<TGridView> View = std::make_unique<TGridView>();
  TEditCommands* Commands = new TEditCommands(View.get(), View.get(), [](const std::function<void()>& H) { H(); });

  TEditBench() {
    Progs_ResetAll();
    Panel_Reset();
    View->resize(680, 400);
    ProgBank.Progs[1].Loaded = true;
    ProgBank.Index = 1;
    Grid_FromProg(1);
  }
  QUndoStack* Stack() { return Commands->History()->Current(); }
};

std::vector<int> AllOuts() {
  std::vector<int> V;
  for (int K = 1; K <= OutCount; ++K) V.push_back(K);
  return V;
}

size_t HeapInUse() { return mallinfo2().uordblks; }

void BM_UndoPaste999(benchmark::State& State) {
  TEditBench B;
  const std::vector<TFigure> Figures = Pattern_Make({TPatternKind::FillEmpty, AllOuts(), FigureCount, 100});
  Grid_PutFigures(Figures, 1, false, QStringLiteral("coller"));
  for (auto _ : State) {
    B.Commands->History()->Undo();
    State.PauseTiming();
    if (GridProg.FigureRows() != 1) State.SkipWithError("undo did not empty the program");
    B.Commands->History()->Redo();
    if (GridProg.FigureRows() != FigureCount) State.SkipWithError("redo did not give the figures back");
    State.ResumeTiming();
  }
}
BENCHMARK(BM_UndoPaste999)->Unit(benchmark::kMillisecond);

// The same paste redone: 999 figures back into the bank and the grid.
void BM_RedoPaste999(benchmark::State& State) {
  TEditBench B;
  Grid_PutFigures(Pattern_Make({TPatternKind::FillEmpty, AllOuts(), FigureCount, 100}), 1, false, QStringLiteral("coller"));
  for (auto _ : State) {
    State.PauseTiming();
    B.Commands->History()->Undo();
    State.ResumeTiming();
    B.Commands->History()->Redo();
  }
  if (GridProg.FigureRows() != FigureCount) State.SkipWithError("redo did not give the figures back");
}
BENCHMARK(BM_RedoPaste999)->Unit(benchmark::kMillisecond);

// 999 figures pasted over 999 others: undo puts the 999 earlier ones back.
void BM_UndoPasteOver999(benchmark::State& State) {
  TEditBench B;
  Grid_PutFigures(Pattern_Make({TPatternKind::Chase, AllOuts(), FigureCount, 100}), 1, false, QStringLiteral("motif"));
  Grid_PutFigures(Pattern_Make({TPatternKind::FillEmpty, AllOuts(), FigureCount, 50}), 1, true, QStringLiteral("coller"));
  for (auto _ : State) {
    B.Commands->History()->Undo();
    State.PauseTiming();
    if (ProgBank.Progs[1].Figures[999].Duration != 100) State.SkipWithError("undo did not give the figures back");
    B.Commands->History()->Redo();
    State.ResumeTiming();
  }
}
BENCHMARK(BM_UndoPasteOver999)->Unit(benchmark::kMillisecond);

// 1000 edits of a 999-figure program: output clicks, typed durations, inserted and deleted rows.
void BM_HistoryMemory1000Edits(benchmark::State& State) {
  for (auto _ : State) {
    State.PauseTiming();
    TEditBench B;
    Grid_PutFigures(Pattern_Make({TPatternKind::Chase, AllOuts(), FigureCount - 10, 100}), 1, false, QStringLiteral("x"));
    B.Stack()->clear();
    const size_t Before = HeapInUse();
    State.ResumeTiming();
    for (int I = 0; I < 1000; ++I) {
      const int Row = 1 + (I * 37) % 900;
      switch (I % 4) {
        case 0: GridProgClickCell(Row, 1 + I % 32, true); break;
        case 1: GridProgEditingDone(Row, QString::number(I)); break;
        case 2:
          GridProg.SetCurrent(1, Row);
          ActGridFigureInsertExecute();
          break;
        case 3:
          GridProg.SetCurrent(1, Row);
          ActGridFigureDelExecute();
          break;
      }
    }
    State.PauseTiming();
    State.counters["commands"] = B.Stack()->count();
    State.counters["MB"] = static_cast<double>(HeapInUse() - Before) / 1e6;
    State.ResumeTiming();
  }
}
BENCHMARK(BM_HistoryMemory1000Edits)->Unit(benchmark::kMillisecond)->Iterations(1);

// 1000 pastes of 32 figures: the larger commands a user makes.
void BM_HistoryMemory1000Pastes(benchmark::State& State) {
  for (auto _ : State) {
    State.PauseTiming();
    TEditBench B;
    const std::vector<TFigure> Blocks[2] = {Pattern_Make({TPatternKind::Chase, AllOuts(), 32, 100}),
                                            Pattern_Make({TPatternKind::ChaseBack, AllOuts(), 32, 100})};
    Grid_PutFigures(Blocks[1], 1, false, QStringLiteral("x"));
    B.Stack()->clear();
    const size_t Before = HeapInUse();
    State.ResumeTiming();
    for (int I = 0; I < 1000; ++I) Grid_PutFigures(Blocks[I % 2], 1, true, QStringLiteral("coller par-dessus"));
    State.PauseTiming();
    State.counters["commands"] = B.Stack()->count();
    State.counters["MB"] = static_cast<double>(HeapInUse() - Before) / 1e6;
    State.ResumeTiming();
  }
}
BENCHMARK(BM_HistoryMemory1000Pastes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
