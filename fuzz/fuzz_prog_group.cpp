// Fuzz target of the group-file reader: any file read without harm, then saved and read back.
// The bank is left in a sound state, and the bank read is saved into the same file and read back
// unchanged.
#include <QFile>
#include <memory>

#include "FuzzBank.h"
#include "FuzzFile.h"
#include "uProgFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  Fuzz_ResetBank();
  const QString Path = Fuzz_WriteFile(QStringLiteral("group.dat"), Data, Size);
  Progs_LoadGroup(Path);
  FUZZ_CHECK(!ProgBank.Loading);
  FUZZ_CHECK(ProgBank.FileName == Path);

  // The bank as read (a copy on the heap: eight programs of 999 figures are large).
  const auto Read = std::make_unique<TProgs>(ProgBank);
  for (int I = 1; I <= ProgCount; ++I) {
    const TProg& P = Read->Progs[I];
    // The used figures run from 1 without a gap, and only a program with figures is loaded.
    int Used = 0;
    while (Used < FigureCount && P.Figures[Used + 1].Used) ++Used;
    for (int J = Used + 1; J <= FigureCount; ++J) FUZZ_CHECK(!P.Figures[J].Used);
    FUZZ_CHECK(P.Loaded == (Used > 0));
  }

  Progs_SaveGroup(Path);
  Fuzz_ResetBank();
  Progs_LoadGroup(Path);
  FUZZ_CHECK(ProgBank.OutType == Read->OutType);
  for (int I = 1; I <= ProgCount; ++I) FUZZ_CHECK(Fuzz_SameProgram(Read->Progs[I], ProgBank.Progs[I], false));
  return 0;
}
