// The settings layer: INI load, read and save of a full group file; the CPU cost of a wait.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <ctime>

#include "uIni.h"
#include "uUtils.h"

namespace {

constexpr int Programs = 8;
constexpr int Lines = 999;

QString ProgSection(int I) { return QStringLiteral("Prog_%1").arg(I, 3, 10, QLatin1Char('0')); }
QString LineKey(int J) { return QStringLiteral("Line_%1").arg(J, 3, 10, QLatin1Char('0')); }

const QString FigureLine = QStringLiteral("10000000000000000000000000000000,250");

// Writes a full group file into Ini: the interface type and eight programs of 999 figures, each
// program section erased and rewritten as the program-file writer does.
void WriteGroup(TIniFile& Ini) {
  Ini.WriteString(QStringLiteral("Lpt"), QStringLiteral("LptInterfaceType"), QStringLiteral("ot32"));
  for (int I = 1; I <= Programs; ++I) {
    const QString Section = ProgSection(I);
    Ini.EraseSection(Section);
    Ini.WriteString(Section, QStringLiteral("ShortName"), QStringLiteral("Prog. %1").arg(I));
    Ini.WriteString(Section, QStringLiteral("LongName"), QStringLiteral("Programme séquenceur %1").arg(I));
    for (int J = 1; J <= Lines; ++J) Ini.WriteString(Section, LineKey(J), FigureLine);
  }
}

QByteArray GroupFileBytes() {
  TIniFile Ini;
  WriteGroup(Ini);
  return Ini.ToBytes();
}

// A temporary folder holding a full group file.
struct TGroupFile {
  QTemporaryDir Dir;
  QString Path;
  TGroupFile() : Path(Dir.filePath(QStringLiteral("group.dat"))) {
    QFile F(Path);
    if (F.open(QIODevice::WriteOnly)) F.write(GroupFileBytes());
  }
};

void BM_IniParseFromBytes(benchmark::State& State) {
  const QByteArray Bytes = GroupFileBytes();
  for (auto _ : State) {
    TIniFile Ini = TIniFile::FromBytes(Bytes);
    benchmark::DoNotOptimize(Ini);
  }
  State.SetBytesProcessed(State.iterations() * Bytes.size());
}
BENCHMARK(BM_IniParseFromBytes)->Unit(benchmark::kMillisecond);

void BM_IniLoadFromDisk(benchmark::State& State) {
  const TGroupFile File;
  for (auto _ : State) {
    TIniFile Ini(File.Path);
    benchmark::DoNotOptimize(Ini);
  }
}
BENCHMARK(BM_IniLoadFromDisk)->Unit(benchmark::kMillisecond);

// Every key of the file read one by one, key names formatted as the reader does.
void BM_IniReadAllKeys(benchmark::State& State) {
  const TIniFile Ini = TIniFile::FromBytes(GroupFileBytes());
  int64_t Keys = 0;
  for (auto _ : State) {
    benchmark::DoNotOptimize(Ini.ReadString(QStringLiteral("Lpt"), QStringLiteral("LptInterfaceType"), QString()));
    for (int I = 1; I <= Programs; ++I) {
      const QString Section = ProgSection(I);
      benchmark::DoNotOptimize(Ini.ReadString(Section, QStringLiteral("ShortName"), QString()));
      benchmark::DoNotOptimize(Ini.ReadString(Section, QStringLiteral("LongName"), QString()));
      for (int J = 1; J <= Lines; ++J) benchmark::DoNotOptimize(Ini.ReadString(Section, LineKey(J), QString()));
    }
    Keys += 1 + Programs * (Lines + 2);
  }
  State.counters["keys/s"] = benchmark::Counter(double(Keys), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_IniReadAllKeys)->Unit(benchmark::kMillisecond);

// Saving over an existing full group file: read it, erase and rewrite every program, write the
// file atomically.
void BM_IniSaveGroup(benchmark::State& State) {
  const TGroupFile File;
  for (auto _ : State) {
    TIniFile Ini(File.Path);
    WriteGroup(Ini);
    Ini.UpdateFile();
  }
}
BENCHMARK(BM_IniSaveGroup)->Unit(benchmark::kMillisecond);

double ProcessCpuMs() {
  timespec T{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &T);
  return T.tv_sec * 1e3 + T.tv_nsec / 1e6;
}

// A 100 ms wait processes events in an event loop: its process CPU time is a small fraction of
// its wall time.
void BM_Delay100(benchmark::State& State) {
  double Cpu = 0;
  double Wall = 0;
  for (auto _ : State) {
    QElapsedTimer W;
    const double C0 = ProcessCpuMs();
    W.start();
    Delay(100);
    Wall += W.nsecsElapsed() / 1e6;
    Cpu += ProcessCpuMs() - C0;
  }
  State.counters["process_cpu_ms"] = benchmark::Counter(Cpu, benchmark::Counter::kAvgIterations);
  State.counters["cpu_fraction"] = Wall > 0 ? Cpu / Wall : 0;
}
BENCHMARK(BM_Delay100)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
