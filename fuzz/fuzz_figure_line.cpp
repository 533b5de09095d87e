// Fuzz target of the figure-line reader: any line read without harm, and written back unchanged.
// The figure read is written and read back unchanged.
#include <QString>

#include "FuzzFile.h"
#include "uProgFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  const QString Line = QString::fromUtf8(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));
  TFigure Figure;
  Figure_FromLine(Line, Figure);
  FUZZ_CHECK(Figure.Used);
  TFigure Again;
  Figure_FromLine(Figure_ToLine(Figure), Again);
  FUZZ_CHECK(Again.Used);
  FUZZ_CHECK(Again.Outs == Figure.Outs);
  FUZZ_CHECK(Again.Duration == Figure.Duration);
  return 0;
}
