// Benchmarks of the network writers: sACN frames built and sent, and the idle keep-alive's CPU.
// Measured: one sACN frame built and sent (to 127.0.0.1, the loopback device), the packet build
// alone, one frame through the dispatch to the sACN writer, and the CPU that the keep-alive takes
// over 10 s of an idle event loop with the stream open and nothing played. Run it inside a namespace
// of its own to be sure nothing leaves: unshare --net sh -c 'ip link set lo up; bench_net'.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <ctime>

#include "uOutputs.h"
#include "uSacn.h"
#include "uSacnNet.h"

namespace {

double ProcessCpuMs() {
  timespec T{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &T);
  return T.tv_sec * 1e3 + T.tv_nsec / 1e6;
}

TNetSettings LoopbackSettings() {
  TNetSettings S;
  S.Universe = 1;
  S.Destination = QStringLiteral("127.0.0.1");
  Net_EnsureCid(S);
  return S;
}

TFigure Alternate(int I) {
  TFigure F;
  for (int K = 1; K <= OutCount; ++K) F.Outs[K] = (K + I) % 2 == 0;
  return F;
}

void BM_SacnPacketBuild(benchmark::State& State) {
  const TNetSettings S = LoopbackSettings();
  TDmxSlots Slots{};
  TSacnPacket P;
  uint8_t Seq = 0;
  for (auto _ : State) {
    Net_FigureSlots(Slots, Alternate(Seq), S.FirstChannel, S.OnValue);
    Sacn_BuildPacket(P, S, Slots, Seq++);
    benchmark::DoNotOptimize(P);
  }
}
BENCHMARK(BM_SacnPacketBuild);

// Build and send on the UDP socket: the work of a frame on the user-interface thread.
void BM_SacnFrameBuildAndSend(benchmark::State& State) {
  TSacnSender Sender;
  Sender.Configure(LoopbackSettings());
  int I = 0;
  for (auto _ : State) Sender.SendFigure(Alternate(I++));
  State.counters["refused"] = static_cast<double>(Sender.ErrorCount());
  Sender.Terminate();
}
BENCHMARK(BM_SacnFrameBuildAndSend)->MeasureProcessCPUTime()->UseRealTime()->Repetitions(5)->ReportAggregatesOnly();

// The same through the dispatch and the registered writer, as playback does it.
void BM_SacnFrameThroughDispatch(benchmark::State& State) {
  NetSettings = LoopbackSettings();
  ProgBank.OutType = ot32e;
  Outputs_Reset();
  int I = 0;
  for (auto _ : State) Outputs_Write(Alternate(I++));
  ProgBank.OutType = otNone;
  Outputs_InterfaceChanged();
}
BENCHMARK(BM_SacnFrameThroughDispatch)->Repetitions(5)->ReportAggregatesOnly();

// 10 s of an idle event loop with the sACN stream open (playback stopped): the keep-alive's CPU.
void BM_SacnIdleKeepAlive10s(benchmark::State& State) {
  for (auto _ : State) {
    TSacnSender Sender;
    Sender.Configure(LoopbackSettings());
    Sender.SendFigure(Alternate(0));
    const uint64_t SentBefore = Sender.SentCount();
    const double Cpu0 = ProcessCpuMs();
    QEventLoop Loop;
    QTimer::singleShot(10000, &Loop, &QEventLoop::quit);
    Loop.exec();
    const double Cpu = ProcessCpuMs() - Cpu0;
    State.counters["idle_cpu_ms"] = Cpu;
    State.counters["keepalive_packets"] = static_cast<double>(Sender.SentCount() - SentBefore);
    Sender.Terminate();
  }
}
BENCHMARK(BM_SacnIdleKeepAlive10s)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
