// The real main window for the benchmarks: offscreen, on the recording parallel port, no serial device.
#pragma once

#include <QCoreApplication>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "frmMain.h"
#include "uCom.h"
#include "uComLine.h"
#include "uLPT.h"
#include "uLifecycle.h"
#include "uPortIORecording.h"
#include "uProgs.h"
#include "uTimer.h"

struct TBenchWindow {
  QTemporaryDir Dir;
  std::unique_ptr<TfmMain> Main;
  TPortIORecording* Port;

  // Start: run the application's start-up after building the window. The parallel port's waits are
  // skipped, so that a frame costs its work and not its latch delays.
  explicit TBenchWindow(bool Start) {
    Progs_ResetAll();
    VrTimer1.Reset();
    Lpt_Reset();
    Com_Reset();
    Com_SetDeviceResolver([](int) { return QString(); });
    Port = &PortIO_UseRecording(true);
    Lpt_SetWaitHook([](uint32_t) {});
    App_ExeFileName = Dir.filePath(QStringLiteral("vestrio"));
    Main = std::make_unique<TfmMain>();
    if (Start) Main->Start();
    Main->show();
  }
  ~TBenchWindow() {
    Main.reset();
    VrTimer1.Reset();
    Lpt_SetWaitHook({});
    Com_SetDeviceResolver({});
    PortIO_Set(nullptr);
  }

  // Program N loaded with Count used figures; Fill sets each figure's duration and outputs.
  static void LoadProgram(int N, int Count, const std::function<void(int J, TFigure& F)>& Fill) {
    TProg& P = ProgBank.Progs[N];
    P.Loaded = true;
    for (int J = 1; J <= Count; ++J) {
      TFigure& F = P.Figures[J];
      F.Used = true;
      Fill(J, F);
    }
  }
};
