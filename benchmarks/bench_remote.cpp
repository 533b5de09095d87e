// Benchmarks of the remote control, in the real window over the recording port, on 127.0.0.1 inside a
// network namespace of the process's own (entered before main, root needed; otherwise each skips).
// Measured: an OSC packet and an HTTP request in -> the frame handed to the writer (median; goal under
// 2 ms); a blackout clicked in the window -> its event read from the live stream (median; the page's
// goal is 200 ms); the CPU of 1000 status requests a second (goal under 20 % of one core); the CPU
// over 10 s with the remote on and nobody talking to it (goal: nothing measurable).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <lo/lo.h>
#include <thread>
#include <time.h>
#include <vector>

#include "BenchWindow.h"
#include "LoopbackNamespace.h"
#include "uFrame.h"
#include "uModuleLoader.h"
#include "uOutputs.h"
#include "uPlayback.h"
#include "uRemote.h"
#include "uRemotePrefs.h"
#include "uVerbs.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const QByteArray Token = "0123456789abcdef0123456789abcdef";
constexpr uint16_t OscPort = 9770;
constexpr uint16_t HttpPort = 9771;

double CpuMs(clockid_t Clock) {
  timespec T{};
  clock_gettime(Clock, &T);
  return T.tv_sec * 1e3 + T.tv_nsec / 1e6;
}

sockaddr_in Loopback(uint16_t Port) {
  sockaddr_in A{};
  A.sin_family = AF_INET;
  A.sin_port = htons(Port);
  A.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return A;
}

// The window with a program of 8 figures, and the remote control on (limits raised for the load).
struct TRemoteWindow : TBenchWindow {
  bool Ready = false;
  TRemoteWindow() : TBenchWindow(true) {
    if (!LoopbackNamespace_Ready()) return;
    LoadProgram(1, 8, [](int J, TFigure& F) {
      F.Duration = 100;
      F.Outs[J] = true;
    });
    Module_SetSearchPath({QStringLiteral(VESTRIO_REMOTE_MODULE_DIR)});
    Remote_SetConfigHook([](TRemoteConfig& C) {
      C.CommandsPerSecond = 1000000;
      C.RequestsPerSecond = 1000000;
    });
    RemotePrefs.Enabled = true;
    RemotePrefs.Token = QString::fromLatin1(Token);
    Main->RunCommand([] {
      btnProg1Click(1);
      Remote_Apply();
    });
    QCoreApplication::processEvents();
    Ready = Remote_Running();
  }
  ~TRemoteWindow() {
    Remote_ResetForTests();
    RemotePrefs = TRemotePrefs{};
    Module_SetSearchPath({});
  }
  bool Check(benchmark::State& State) {
    if (!LoopbackNamespace_Ready()) State.SkipWithError(LoopbackNamespace_Why());
    else if (!Ready) State.SkipWithError(qPrintable(Remote_Banner()));
    return Ready;
  }
};

// Processes events until the frame count moves past Frames.
void WaitForFrame(uint64_t Frames) {
  while (Outputs_FrameCount() == Frames) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

void ReportMedian(benchmark::State& State, std::vector<double>& Ms) {
  if (Ms.empty()) return;
  std::sort(Ms.begin(), Ms.end());
  State.counters["median_ms"] = Ms[Ms.size() / 2];
  State.counters["p90_ms"] = Ms[Ms.size() * 9 / 10];
}

// One OSC message in -> the frame handed to the writer.
void BM_OscPacketToFrame(benchmark::State& State) {
  TRemoteWindow W;
  if (!W.Check(State)) return;
  const int Fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  const sockaddr_in To = Loopback(OscPort);
  lo_message M = lo_message_new();
  size_t Size = 0;
  void* Packet = lo_message_serialise(M, "/vestrio/step/next", nullptr, &Size);
  std::vector<double> Ms;
  for (auto _ : State) {
    const uint64_t Frames = Outputs_FrameCount();
    QElapsedTimer T;
    T.start();
    sendto(Fd, Packet, Size, 0, reinterpret_cast<const sockaddr*>(&To), sizeof To);
    WaitForFrame(Frames);
    Ms.push_back(static_cast<double>(T.nsecsElapsed()) / 1e6);
    State.SetIterationTime(Ms.back() / 1e3);
  }
  ReportMedian(State, Ms);
  std::free(Packet);
  lo_message_free(M);
  close(Fd);
}
BENCHMARK(BM_OscPacketToFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

// One HTTP command in (a kept-alive connection) -> the frame handed to the writer.
void BM_HttpRequestToFrame(benchmark::State& State) {
  TRemoteWindow W;
  if (!W.Check(State)) return;
  const int Fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_in To = Loopback(HttpPort);
  // The kernel completes the connection; the server takes it at its next turn of the event loop.
  if (::connect(Fd, reinterpret_cast<const sockaddr*>(&To), sizeof To) != 0) {
    State.SkipWithError("no connection");
    return;
  }
  const QByteArray Request = "POST /api/v1/step/next HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + Token +
                             "\r\nContent-Length: 0\r\n\r\n";
  std::vector<double> Ms;
  char Buf[4096];
  for (auto _ : State) {
    const uint64_t Frames = Outputs_FrameCount();
    QElapsedTimer T;
    T.start();
    send(Fd, Request.constData(), static_cast<size_t>(Request.size()), MSG_NOSIGNAL);
    WaitForFrame(Frames);
    Ms.push_back(static_cast<double>(T.nsecsElapsed()) / 1e6);
    State.SetIterationTime(Ms.back() / 1e3);
    // The answer, read before the next request.
    QByteArray Answer;
    while (!Answer.contains("}")) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
      const ssize_t N = recv(Fd, Buf, sizeof Buf, MSG_DONTWAIT);
      if (N > 0) Answer.append(Buf, N);
    }
  }
  ReportMedian(State, Ms);
  close(Fd);
}
BENCHMARK(BM_HttpRequestToFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

// A blackout clicked in the window -> its state event read on a live stream.
void BM_WindowBlackoutToStream(benchmark::State& State) {
  TRemoteWindow W;
  if (!W.Check(State)) return;
  const int Fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  const sockaddr_in To = Loopback(HttpPort);
  ::connect(Fd, reinterpret_cast<const sockaddr*>(&To), sizeof To);
  const QByteArray Request = "GET /api/v1/events HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  QByteArray Got;
  char Buf[8192];
  const auto Pump = [&] {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    const ssize_t N = recv(Fd, Buf, sizeof Buf, 0);
    if (N > 0) Got.append(Buf, N);
  };
  while (send(Fd, Request.constData(), static_cast<size_t>(Request.size()), MSG_NOSIGNAL) < 0) Pump();
  while (!Got.contains("\"blackout\"")) Pump();
  std::vector<double> Ms;
  bool On = ProgBank.Blackout;
  for (auto _ : State) {
    // A change after a quiet moment, as a click is (the stream carries at most 20 changes a second,
    // so a change right after another waits up to 50 ms).
    State.PauseTiming();
    QEventLoop Quiet;
    QTimer::singleShot(60, &Quiet, &QEventLoop::quit);
    Quiet.exec();
    Pump();
    State.ResumeTiming();
    Got.clear();
    On = !On;
    const QByteArray Want = On ? "\"blackout\":true" : "\"blackout\":false";
    QElapsedTimer T;
    T.start();
    W.Main->RunCommand([] { Verb_Blackout(TSwitch::swToggle); });
    while (!Got.contains(Want)) Pump();
    Ms.push_back(static_cast<double>(T.nsecsElapsed()) / 1e6);
    State.SetIterationTime(Ms.back() / 1e3);
  }
  ReportMedian(State, Ms);
  close(Fd);
}
BENCHMARK(BM_WindowBlackoutToStream)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

// 1000 status requests a second for 3 s from another thread (one kept-alive connection): the CPU of
// the user-interface thread, which serves them, as a share of one core.
void BM_StatusRequestsCpu(benchmark::State& State) {
  TRemoteWindow W;
  if (!W.Check(State)) return;
  const QByteArray Request = "GET /api/v1/status HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  for (auto _ : State) {
    std::atomic<bool> Done{false};
    std::atomic<int> Answered{0};
    std::thread Client([&] {
      const int Fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
      const sockaddr_in To = Loopback(HttpPort);
      if (::connect(Fd, reinterpret_cast<const sockaddr*>(&To), sizeof To) == 0) {
        char Buf[8192];
        const auto Start = std::chrono::steady_clock::now();
        for (int I = 0; I < 3000; ++I) {
          std::this_thread::sleep_until(Start + std::chrono::microseconds(1000 * I));
          send(Fd, Request.constData(), static_cast<size_t>(Request.size()), MSG_NOSIGNAL);
          QByteArray Answer;
          while (!Answer.endsWith("}")) {
            const ssize_t N = recv(Fd, Buf, sizeof Buf, 0);
            if (N <= 0) break;
            Answer.append(Buf, N);
          }
          ++Answered;
        }
      }
      close(Fd);
      Done = true;
    });
    const double Cpu0 = CpuMs(CLOCK_THREAD_CPUTIME_ID);
    QElapsedTimer Wall;
    Wall.start();
    QEventLoop Loop;
    QTimer Poll;
    QObject::connect(&Poll, &QTimer::timeout, &Loop, [&] {
      if (Done) Loop.quit();
    });
    Poll.start(100);
    Loop.exec();
    const double CpuUsed = CpuMs(CLOCK_THREAD_CPUTIME_ID) - Cpu0;
    const double WallMs = static_cast<double>(Wall.nsecsElapsed()) / 1e6;
    Client.join();
    State.counters["answered"] = Answered.load();
    State.counters["requests_per_s"] = Answered.load() * 1000.0 / WallMs;
    State.counters["ui_thread_cpu_percent"] = 100.0 * CpuUsed / WallMs;
  }
}
BENCHMARK(BM_StatusRequestsCpu)->Iterations(1)->Unit(benchmark::kMillisecond);

// The process's CPU over 10 s of the event loop, playback stopped: with the remote on and nobody
// talking to it, and (the baseline) the same window with the remote off.
void BM_IdleCpu(benchmark::State& State) {
  const bool RemoteOn = State.range(0) != 0;
  std::unique_ptr<TRemoteWindow> RemoteWindow;
  std::unique_ptr<TBenchWindow> Bare;
  if (RemoteOn) {
    RemoteWindow = std::make_unique<TRemoteWindow>();
    if (!RemoteWindow->Check(State)) return;
  } else {
    Bare = std::make_unique<TBenchWindow>(true);
  }
  // The window's first showing settles before the measure.
  QEventLoop Settle;
  QTimer::singleShot(500, &Settle, &QEventLoop::quit);
  Settle.exec();
  for (auto _ : State) {
    QElapsedTimer Wall;
    Wall.start();
    const double Cpu0 = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
    QEventLoop Loop;
    QTimer::singleShot(10000, &Loop, &QEventLoop::quit);
    Loop.exec();
    State.counters["cpu_ms_over_10s"] = CpuMs(CLOCK_PROCESS_CPUTIME_ID) - Cpu0;
  }
}
BENCHMARK(BM_IdleCpu)->ArgName("remote_on")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
