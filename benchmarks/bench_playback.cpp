// Benchmarks of the sequencer as the user runs it: program selection, a tick, the clock's regularity.
// Measured: selecting a full program in the real window, one playback tick, and the regularity of
// the playback clock against a bare sleep loop.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <algorithm>
#include <numeric>
#include <time.h>
#include <vector>

#include "BenchWindow.h"
#include "frmMain.h"
#include "uLifecycle.h"
#include "uCom.h"
#include "uComLine.h"
#include "uFileCmds.h"
#include "uEditCmds.h"
#include "uGrid.h"
#include "uGridView.h"
#include "uLPT.h"
#include "uPanel.h"
#include "uPlayback.h"
#include "uPortIORecording.h"
#include "uProgFiles.h"
#include "uProgs.h"
#include "uTimer.h"
#include "uUserInterface.h"

namespace {

// The real main window; programs 1 and 2 hold 999 figures.
struct TWindow : TBenchWindow {
  TWindow() : TBenchWindow(true) {
    for (int N = 1; N <= 2; ++N)
      LoadProgram(N, FigureCount, [N](int J, TFigure& F) {
        F.Duration = 100 + J % 50;
        for (int K = 1; K <= OutCount; ++K) F.Outs[K] = (J + K + N) % 3 == 0;
      });
    QCoreApplication::processEvents();
  }
  // The grid's next repaint: pending layout work, then the visible cells painted.
  void RepaintGrid() {
    QCoreApplication::processEvents();
    Main->GridProgView->viewport()->repaint();
  }
};

// Selecting a program of 999 figures: the grid refilled and the window repainted.
void BM_SelectFullProgram(benchmark::State& State) {
  TWindow W;
  int N = 1;
  for (auto _ : State) {
    N = 3 - N;
    btnProg1Click(N);
    W.Main->Refresh();
    W.RepaintGrid();
  }
  if (GridProg.FigureRows() != FigureCount) State.SkipWithError("program not shown whole");
}

// One playback tick in the real window: step, frame built and written (latched 32 outputs on the
// recording port), displays updated.
void BM_Tick(benchmark::State& State) {
  TWindow W;
  btnProg1Click(1);
  ProgBank.OutType = ot32;
  btnProgOnOffPress(true);
  for (auto _ : State) {
    App_OnEvent(VrTimer1Timer);  // the tick as the timer delivers it: step, then the window's refresh
    W.Port->Events.clear();
  }
  btnProgOnOffPress(false);
}

struct TStats {
  double Median, Mean, P99;
};
TStats Stats(std::vector<double> V) {
  std::sort(V.begin(), V.end());
  const double Mean = std::accumulate(V.begin(), V.end(), 0.0) / static_cast<double>(V.size());
  return {V[V.size() / 2], Mean, V[std::min(V.size() - 1, V.size() * 99 / 100)]};
}

double NowMs() {
  timespec T;
  clock_gettime(CLOCK_MONOTONIC, &T);
  return static_cast<double>(T.tv_sec) * 1e3 + static_cast<double>(T.tv_nsec) / 1e6;
}

// Playback at 20 ms in the real window for 200 ticks: each period against the interval plus the
// handling time of the tick before it, beside a bare clock_nanosleep loop of 20 ms in the same run.
// Errors in milliseconds.
void BM_PlaybackPeriod(benchmark::State& State) {
  constexpr int Ticks = 200;
  for (auto _ : State) {
    TWindow W;
    btnProg1Click(1);
    ProgBank.OutType = ot32;
    Panel.tbSpeedFixed = 1500;  // 20 ms
    tbSpeedFixedChange();
    std::vector<double> Starts, Ends;
    QEventLoop Loop;
    VrTimer1.OnTimer = [&] {
      Starts.push_back(NowMs());
      App_OnEvent(VrTimer1Timer);  // as the timer delivers it: step, then the window's refresh
      W.Port->Events.clear();
      Ends.push_back(NowMs());
      if (static_cast<int>(Starts.size()) > Ticks) Loop.quit();
    };
    btnProgOnOffPress(true);
    Loop.exec();
    btnProgOnOffPress(false);
    std::vector<double> Ours;
    for (size_t I = 1; I < Starts.size(); ++I) Ours.push_back(Starts[I] - Ends[I - 1] - 20.0);

    std::vector<double> Bare;
    timespec Next;
    clock_gettime(CLOCK_MONOTONIC, &Next);
    double Last = NowMs();
    for (int I = 0; I < Ticks; ++I) {
      timespec D{0, 20'000'000};
      clock_nanosleep(CLOCK_MONOTONIC, 0, &D, nullptr);
      const double Now = NowMs();
      Bare.push_back(Now - Last - 20.0);
      Last = Now;
    }
    const TStats O = Stats(Ours), B = Stats(Bare);
    State.counters["ours_median_ms"] = O.Median;
    State.counters["ours_mean_ms"] = O.Mean;
    State.counters["ours_p99_ms"] = O.P99;
    State.counters["bare_median_ms"] = B.Median;
    State.counters["bare_mean_ms"] = B.Mean;
    State.counters["bare_p99_ms"] = B.P99;
    State.counters["median_gap_ms"] = O.Median - B.Median;
  }
}

}  // namespace

// Opening a full group file from the recent files: 8 programs of 999 figures read, program 1
// selected, the grid repainted.
void BM_OpenGroupInWindow(benchmark::State& State) {
  TWindow W;
  const QString Path = W.Dir.filePath(QStringLiteral("full.dat"));
  for (int N = 3; N <= ProgCount; ++N) ProgBank.Progs[N] = ProgBank.Progs[1];
  Progs_SaveGroup(Path);
  for (auto _ : State) {
    JvMRUManager1Click(Path, 2);
    W.Main->Refresh();
    W.RepaintGrid();
  }
  if (GridProg.FigureRows() != FigureCount) State.SkipWithError("program 1 not shown whole");
}

// The grid data alone.
void BM_GridFromProgFull(benchmark::State& State) {
  TWindow W;
  for (auto _ : State) Grid_FromProg(1);
}

BENCHMARK(BM_OpenGroupInWindow)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_GridFromProgFull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectFullProgram)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Tick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlaybackPeriod)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
