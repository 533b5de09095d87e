// Fuzz target of the duration cell reader: any text read or refused without harm, and read back.
// An accepted duration reads back from its own decimal text.
#include <QString>

#include "FuzzFile.h"
#include "uGrid.h"
#include "uIni.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  const QString Text = QString::fromUtf8(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));
  int32_t Value = 0;
  if (Grid_ReadDuration(Text, Value)) {
    int32_t Again = 0;
    FUZZ_CHECK(Grid_ReadDuration(QString::number(Value), Again));
    FUZZ_CHECK(Again == Value);
  }
  // The integer reader of the files, on the same text.
  if (Ini_TryStrToInt(Text, Value)) {
    int32_t Again = 0;
    FUZZ_CHECK(Ini_TryStrToInt(QString::number(Value), Again));
    FUZZ_CHECK(Again == Value);
  }
  return 0;
}
