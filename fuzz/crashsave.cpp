// The program scripts/crashsave kills while it saves full banks into one group file, over and over.
// Each bank is eight programs of 999 figures, banks A and B in turn; it checks that the file holds A
// or B whole.
//
//   vestrio_crashsave reference DIR       writes DIR/A.dat and DIR/B.dat, each saved into a new file
//   vestrio_crashsave save FILE [COUNT]   COUNT saves (none: until killed), A first; prints
//                                         "begin N" before and "end N" after save N
//   vestrio_crashsave check FILE DIR      prints A or B when FILE has the bytes of DIR/A.dat or
//                                         DIR/B.dat and reads back as that bank, else what it is
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>

#include "uGrid.h"
#include "uIni.h"
#include "uPanel.h"
#include "uProgFiles.h"
#include "uProgs.h"

namespace {

// Bank A (Which 0) or B (Which 1): every program full, each figure its own pattern and duration.
void FillBank(int Which) {
  ProgBank.OutType = Which == 0 ? ot32 : ot8p8;
  for (int I = 1; I <= ProgCount; ++I) {
    TProg& P = ProgBank.Progs[I];
    P.Loaded = true;
    P.ShortName = QStringLiteral("%1%2").arg(Which == 0 ? 'A' : 'B').arg(I);
    P.LongName = QStringLiteral("Banque %1, programme %2").arg(Which == 0 ? 'A' : 'B').arg(I);
    for (int J = 1; J <= FigureCount; ++J) {
      TFigure& F = P.Figures[J];
      F.Used = true;
      F.Duration = Which == 0 ? 20 + J % 97 : 1000 - J % 89;
      for (int K = 1; K <= OutCount; ++K) F.Outs[K] = (J * 7 + K * 3 + I + Which) % 5 < 2;
    }
  }
}

void Say(const char* Text, long N) {
  char Line[64];
  const int Len = std::snprintf(Line, sizeof Line, "%s %ld\n", Text, N);
  // Straight to the descriptor: a line printed is never lost in a buffer when the process is killed.
  if (::write(STDOUT_FILENO, Line, static_cast<size_t>(Len)) != Len) std::perror("write");
}

QByteArray ReadAll(const QString& Path, bool& Ok) {
  QFile F(Path);
  Ok = F.open(QIODevice::ReadOnly);
  return Ok ? F.readAll() : QByteArray();
}

bool SameBank(const TProgs& A, const TProgs& B) {
  if (A.OutType != B.OutType) return false;
  for (int I = 1; I <= ProgCount; ++I) {
    const TProg& X = A.Progs[I];
    const TProg& Y = B.Progs[I];
    if (X.Loaded != Y.Loaded || X.ShortName != Y.ShortName || X.LongName != Y.LongName) return false;
    for (int J = 1; J <= FigureCount; ++J)
      if (X.Figures[J].Used != Y.Figures[J].Used || X.Figures[J].Outs != Y.Figures[J].Outs ||
          X.Figures[J].Duration != Y.Figures[J].Duration)
        return false;
  }
  return true;
}

int Reference(const QString& Dir) {
  for (int Which = 0; Which < 2; ++Which) {
    const QString Path = QDir(Dir).filePath(Which == 0 ? QStringLiteral("A.dat") : QStringLiteral("B.dat"));
    QFile::remove(Path);
    Progs_ResetAll();
    FillBank(Which);
    Progs_SaveGroup(Path);
  }
  return 0;
}

int Save(const QString& Path, long Count) {
  for (long N = 1; Count <= 0 || N <= Count; ++N) {
    Progs_ResetAll();
    FillBank(static_cast<int>((N - 1) % 2));
    Say("begin", N);
    Progs_SaveGroup(Path);
    Say("end", N);
  }
  return 0;
}

int Check(const QString& Path, const QString& Dir) {
  bool Ok = false;
  const QByteArray Bytes = ReadAll(Path, Ok);
  if (!Ok) {
    std::puts("missing");
    return 1;
  }
  for (int Which = 0; Which < 2; ++Which) {
    const QByteArray Ref = ReadAll(QDir(Dir).filePath(Which == 0 ? QStringLiteral("A.dat") : QStringLiteral("B.dat")), Ok);
    if (!Ok || Bytes != Ref) continue;
    // Same bytes: it must also read back as that bank.
    Progs_ResetAll();
    FillBank(Which);
    const auto Expected = std::make_unique<TProgs>(ProgBank);
    Progs_ResetAll();
    Progs_LoadGroup(Path);
    if (!SameBank(*Expected, ProgBank)) {
      std::printf("%c-bytes-but-reads-differently\n", Which == 0 ? 'A' : 'B');
      return 1;
    }
    std::printf("%c\n", Which == 0 ? 'A' : 'B');
    return 0;
  }
  std::printf("torn (%lld bytes)\n", static_cast<long long>(Bytes.size()));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  Progs_ResetAll();
  Panel_Reset();
  Grid_Init();
  try {
    if (argc == 3 && std::strcmp(argv[1], "reference") == 0) return Reference(QString::fromLocal8Bit(argv[2]));
    if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "save") == 0)
      return Save(QString::fromLocal8Bit(argv[2]), argc == 4 ? std::atol(argv[3]) : 0);
    if (argc == 4 && std::strcmp(argv[1], "check") == 0)
      return Check(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
  } catch (const EWriteError& E) {
    std::fprintf(stderr, "%s\n", E.what());
    return 2;
  }
  std::fprintf(stderr, "usage: %s reference DIR | save FILE [COUNT] | check FILE DIR\n", argv[0]);
  return 2;
}
