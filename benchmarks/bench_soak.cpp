// Soak run of playback: memory growth and timing drift over a long run in the real window.
// A program of 999 figures of 20 ms each is played in a loop (offscreen, recording parallel port)
// for a long time, then the growth of the resident memory and the drift of the step timing are
// reported. Not part of a normal benchmark run: it runs only when VESTRIO_SOAK_SECONDS gives its
// length (3600 for the one-hour run, launched by hand; a minute checks it); otherwise it only says
// how to run it.
//   VESTRIO_SOAK_SECONDS=3600 build/bench/benchmarks/bench_soak
//
// Counters: rss_warm_kb (after the warm-up: a tenth of the run, at most 60 s), rss_end_kb,
// rss_growth_kb (end minus warm), rss_max_growth_kb, rss_slope_kb_per_h (fitted over the samples
// after the warm-up); for the step timing, each period against the figure's 20 ms plus the handling
// time of the step before it (ms): err_first_ms and err_last_ms (means over the first and the last
// window after the warm-up, a tenth of the run, at most 60 s), drift_ms (last minus first),
// err_slope_ms_per_h, err_p99_ms, handling_first_ms, handling_last_ms; lag_ms: how far the last
// step is behind the steps' own schedule (sum of 20 ms plus handling per step), which any lost
// or added time accumulates into. Goals: rss_growth_kb within 1024, no drift.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <numeric>
#include <time.h>
#include <unistd.h>
#include <vector>

#include "BenchWindow.h"
#include "frmMain.h"
#include "uLifecycle.h"
#include "uCom.h"
#include "uComLine.h"
#include "uLPT.h"
#include "uPanel.h"
#include "uPlayback.h"
#include "uPortIORecording.h"
#include "uProgs.h"
#include "uTimer.h"
#include "uUserInterface.h"

namespace {

constexpr int FigureMs = 20;

double SoakSeconds() {
  const char* S = std::getenv("VESTRIO_SOAK_SECONDS");
  return S ? std::atof(S) : 0.0;
}

double NowMs() {
  timespec T;
  clock_gettime(CLOCK_MONOTONIC, &T);
  return static_cast<double>(T.tv_sec) * 1e3 + static_cast<double>(T.tv_nsec) / 1e6;
}

// Resident memory of this process in kB.
double RssKb() {
  std::ifstream F("/proc/self/statm");
  long Pages = 0, Resident = 0;
  F >> Pages >> Resident;
  return static_cast<double>(Resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0;
}

// Least-squares slope of Y over X.
double Slope(const std::vector<double>& X, const std::vector<double>& Y) {
  const double N = static_cast<double>(X.size());
  if (X.size() < 2) return 0;
  const double Mx = std::accumulate(X.begin(), X.end(), 0.0) / N;
  const double My = std::accumulate(Y.begin(), Y.end(), 0.0) / N;
  double Sxy = 0, Sxx = 0;
  for (size_t I = 0; I < X.size(); ++I) {
    Sxy += (X[I] - Mx) * (Y[I] - My);
    Sxx += (X[I] - Mx) * (X[I] - Mx);
  }
  return Sxx > 0 ? Sxy / Sxx : 0;
}

double Mean(const std::vector<double>& V, size_t From, size_t To) {
  if (To <= From) return 0;
  return std::accumulate(V.begin() + static_cast<std::ptrdiff_t>(From), V.begin() + static_cast<std::ptrdiff_t>(To), 0.0) /
         static_cast<double>(To - From);
}

// The real main window; program 1 holds 999 figures of 20 ms and plays at the program's speed, in a
// loop.
struct TSoakWindow : TBenchWindow {
  TSoakWindow() : TBenchWindow(false) {
    LoadProgram(1, FigureCount, [](int J, TFigure& F) {
      F.Duration = FigureMs;
      for (int K = 1; K <= OutCount; ++K) F.Outs[K] = (J + K) % 3 == 0;
    });
    QCoreApplication::processEvents();
  }
};

void BM_Soak(benchmark::State& State) {
  const double Seconds = SoakSeconds();
  if (Seconds <= 0) {
    for (auto _ : State) {
    }
    State.SetLabel("not run: VESTRIO_SOAK_SECONDS=3600 runs the one-hour soak");
    return;
  }
  for (auto _ : State) {
    TSoakWindow W;
    btnProg1Click(1);
    ProgBank.OutType = ot32;
    Panel.rbSpeedProg = true;
    rbSpeedProgClick();

    const double WarmMs = std::min(60.0, Seconds / 10) * 1e3;
    const double EndMs = Seconds * 1e3;
    // Every buffer is filled before the run, so that its pages are resident from the start and
    // storing the measures does not show as growth.
    const size_t MaxSteps = static_cast<size_t>(Seconds * 1e3 / FigureMs) + 16;
    const size_t MaxSamples = static_cast<size_t>(Seconds) + 16;
    std::vector<double> Starts(MaxSteps, 0.0), Ends(MaxSteps, 0.0), RssT(MaxSamples, 0.0), Rss(MaxSamples, 0.0);
    size_t Steps = 0, Samples = 0;
    double T0 = 0, NextSample = 0, RssEndKb = 0;
    QEventLoop Loop;
    VrTimer1.OnTimer = [&] {
      const double Now = NowMs();
      if (Steps == 0) T0 = Now;
      if (Steps == MaxSteps) {
        Loop.quit();
        return;
      }
      Starts[Steps] = Now;
      App_OnEvent(VrTimer1Timer);  // as the timer delivers it: step, then the window's refresh
      // The recording backend keeps every write: a soak of the program, not of the recorder.
      W.Port->Events.clear();
      Ends[Steps++] = NowMs();
      if (Now - T0 >= NextSample && Samples < MaxSamples) {
        RssT[Samples] = Now - T0;
        Rss[Samples++] = RssKb();
        NextSample += 1000;
      }
      if (Now - T0 >= EndMs) {
        RssEndKb = RssKb();
        Loop.quit();
      }
    };
    btnProgOnOffPress(true);
    Loop.exec();
    btnProgOnOffPress(false);
    Starts.resize(Steps);
    Ends.resize(Steps);
    RssT.resize(Samples);
    Rss.resize(Samples);

    // Per step: time of the step, its period error, its handling time.
    std::vector<double> T, Err, Handling;
    for (size_t I = 1; I < Starts.size(); ++I) {
      T.push_back(Starts[I] - T0);
      Err.push_back(Starts[I] - Ends[I - 1] - FigureMs);
      Handling.push_back(Ends[I] - Starts[I]);
    }
    const auto FirstAfter = [&](double Ms) { return static_cast<size_t>(std::lower_bound(T.begin(), T.end(), Ms) - T.begin()); };
    const size_t Warm = FirstAfter(WarmMs);
    const double WindowMs = std::min(60.0, Seconds / 10) * 1e3;
    const size_t FirstEnd = FirstAfter(WarmMs + WindowMs);
    const size_t LastBegin = FirstAfter(T.empty() ? 0 : T.back() - WindowMs);
    std::vector<double> TAfter(T.begin() + static_cast<std::ptrdiff_t>(Warm), T.end());
    std::vector<double> ErrAfter(Err.begin() + static_cast<std::ptrdiff_t>(Warm), Err.end());
    std::vector<double> Sorted = ErrAfter;
    std::sort(Sorted.begin(), Sorted.end());

    const size_t RssWarm = static_cast<size_t>(std::lower_bound(RssT.begin(), RssT.end(), WarmMs) - RssT.begin());
    std::vector<double> RssTAfter(RssT.begin() + static_cast<std::ptrdiff_t>(RssWarm), RssT.end());
    std::vector<double> RssAfter(Rss.begin() + static_cast<std::ptrdiff_t>(RssWarm), Rss.end());
    const double RssWarmKb = RssAfter.empty() ? 0 : RssAfter.front();

    // The schedule the steps set themselves: each one 20 ms after the end of the one before.
    double Lag = 0;
    for (double E : Err) Lag += E;

    State.counters["seconds"] = Seconds;
    State.counters["steps"] = static_cast<double>(Starts.size());
    State.counters["rss_warm_kb"] = RssWarmKb;
    State.counters["rss_end_kb"] = RssEndKb;
    State.counters["rss_growth_kb"] = RssEndKb - RssWarmKb;
    State.counters["rss_max_growth_kb"] =
        RssAfter.empty() ? 0 : *std::max_element(RssAfter.begin(), RssAfter.end()) - RssWarmKb;
    State.counters["rss_slope_kb_per_h"] = Slope(RssTAfter, RssAfter) * 3.6e6;
    State.counters["err_first_ms"] = Mean(Err, Warm, FirstEnd);
    State.counters["err_last_ms"] = Mean(Err, LastBegin, Err.size());
    State.counters["drift_ms"] = Mean(Err, LastBegin, Err.size()) - Mean(Err, Warm, FirstEnd);
    State.counters["err_slope_ms_per_h"] = Slope(TAfter, ErrAfter) * 3.6e6;
    State.counters["err_p99_ms"] = Sorted.empty() ? 0 : Sorted[std::min(Sorted.size() - 1, Sorted.size() * 99 / 100)];
    State.counters["handling_first_ms"] = Mean(Handling, Warm, FirstEnd);
    State.counters["handling_last_ms"] = Mean(Handling, LastBegin, Handling.size());
    State.counters["lag_ms"] = Lag;
  }
}

}  // namespace

BENCHMARK(BM_Soak)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
