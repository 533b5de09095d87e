// Benchmark of one serial frame with the default settings, from RTS up to RTS down.
// The frame goes through a pseudo-terminal mapped as COM1 whose other end a reader thread drains.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <atomic>
#include <thread>

#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include "uCom.h"
#include "uComLine.h"
#include "uPaths.h"
#include "uProgs.h"
#include "uUserPrefs.h"

static void BM_ComFrame(benchmark::State& State) {
  int Master = -1, Slave = -1;
  char Name[256] = {};
  if (::openpty(&Master, &Slave, Name, nullptr, nullptr) != 0) {
    State.SkipWithError("no pseudo-terminal");
    return;
  }
  std::atomic<bool> Stop{false};
  std::atomic<int64_t> Received{0};
  std::thread Reader([&] {
    char Buf[256];
    while (!Stop.load()) {
      pollfd P{Master, POLLIN, 0};
      if (::poll(&P, 1, 20) <= 0) continue;
      const ssize_t N = ::read(Master, Buf, sizeof Buf);
      if (N > 0) Received += N;
    }
  });

  QTemporaryDir Dir;
  DebugFileName = Dir.filePath(QStringLiteral("DebugLog.txt"));
  UserPrefs = TUserPrefs{};
  ProgBank.OutType = ot32c;
  const QString Device = QString::fromLocal8Bit(Name);
  Com_Reset();
  Com_SetOpenWait(0);
  Com_SetDeviceResolver([Device](int N) { return N == 1 ? Device : QString(); });
  Com_DetectPorts();
  if (!Com_Open(1)) {
    State.SkipWithError("COM1 did not open");
  } else {
    TFigure Figure;
    Figure.Outs[1] = Figure.Outs[32] = true;
    for (auto _ : State) Com_SendFigure(Figure);
    Com_Close(1);
  }
  Com_Reset();
  Com_SetDeviceResolver({});

  // Let the reader collect the last bytes, then check that every frame arrived whole.
  for (int I = 0; I < 50 && Received.load() < 5 * State.iterations(); ++I) ::usleep(1000);
  Stop = true;
  Reader.join();
  if (Received.load() != 5 * static_cast<int64_t>(State.iterations())) State.SkipWithError("bytes lost");
  State.counters["bytes"] = static_cast<double>(Received.load());
  ::close(Slave);
  ::close(Master);
}
BENCHMARK(BM_ComFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// Frames handed over after the device went away (the other end of the pseudo-terminal closed):
// the first one finds the failure and closes the port, the others return at once without touching
// the port.
static void BM_ComFrameAfterTheDeviceVanished(benchmark::State& State) {
  int Master = -1, Slave = -1;
  char Name[256] = {};
  if (::openpty(&Master, &Slave, Name, nullptr, nullptr) != 0) {
    State.SkipWithError("no pseudo-terminal");
    return;
  }
  QTemporaryDir Dir;
  DebugFileName = Dir.filePath(QStringLiteral("DebugLog.txt"));
  UserPrefs = TUserPrefs{};
  ProgBank.OutType = ot32c;
  const QString Device = QString::fromLocal8Bit(Name);
  Com_Reset();
  Com_SetOpenWait(0);
  Com_SetDeviceResolver([Device](int N) { return N == 1 ? Device : QString(); });
  Com_DetectPorts();
  if (!Com_Open(1)) {
    State.SkipWithError("COM1 did not open");
  } else {
    ::close(Master);
    Master = -1;
    TFigure Figure;
    Figure.Outs[1] = true;
    Com_WriteFigure(Figure);
    if (!Com_OutputFailed()) State.SkipWithError("the failure went unnoticed");
    for (auto _ : State) Com_WriteFigure(Figure);
  }
  Com_Reset();
  Com_SetDeviceResolver({});
  ::close(Slave);
  if (Master >= 0) ::close(Master);
}
BENCHMARK(BM_ComFrameAfterTheDeviceVanished)->Unit(benchmark::kMicrosecond);
