// Benchmark of opening the options dialog, as the Options command does before the user sees it.
// Measured: creation, Options_Get (with the serial access test, no port here) and the first showing.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "frmOptions.h"
#include "uCom.h"
#include "uComLine.h"
#include "uPanel.h"
#include "uProgs.h"
#include "uUserPrefs.h"

namespace {

void BM_OptionsOpen(benchmark::State& State) {
  Progs_ResetAll();
  Panel_Reset();
  UserPrefs = TUserPrefs{};
  Com_Reset();
  Com_SetDeviceResolver([](int) { return QString(); });
  for (auto _ : State) {
    TfmOptions Dialog;
    Dialog.Options_Get();
    Dialog.show();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(Dialog.isVisible());
  }
  Com_SetDeviceResolver({});
}

}  // namespace

BENCHMARK(BM_OptionsOpen)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
