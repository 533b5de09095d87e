// Fuzz target of the single-program reader: any file read without harm, then saved and read back.
// Only one program is read into, and the program read is saved into the same file and read back
// unchanged.
#include <memory>

#include "FuzzBank.h"
#include "FuzzFile.h"
#include "uProgFiles.h"

namespace {
constexpr int Slot = 3;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  Fuzz_ResetBank();
  const QString Path = Fuzz_WriteFile(QStringLiteral("single.dat"), Data, Size);
  Progs_LoadSingle(Path, Slot);
  FUZZ_CHECK(!ProgBank.Loading);
  for (int I = 1; I <= ProgCount; ++I)
    if (I != Slot) FUZZ_CHECK(!ProgBank.Progs[I].Loaded && !ProgBank.Progs[I].Figures[1].Used);
  const TOutType OutType = ProgBank.OutType;

  const auto Read = std::make_unique<TProg>(ProgBank.Progs[Slot]);
  FUZZ_CHECK(Read->Loaded == Read->Figures[1].Used);
  FUZZ_CHECK(!Read->Loaded || Read->FileName == Path);

  Progs_SaveSingle(Path, Slot);
  Fuzz_ResetBank();
  ProgBank.OutType = OutType;
  Progs_LoadSingle(Path, Slot);
  FUZZ_CHECK(Fuzz_SameProgram(*Read, ProgBank.Progs[Slot], false));
  return 0;
}
