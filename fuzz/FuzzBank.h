// Helpers of the program-file fuzz targets: the bank reset, and a program compared once saved.
// The bank goes back to its start state; a program is compared with what it must read back as.
#pragma once

#include <QString>

#include "uGrid.h"
#include "uPanel.h"
#include "uProgs.h"

inline void Fuzz_ResetBank() {
  Progs_ResetAll();
  Panel_Reset();
  Grid_Init();
}

// A name as a written file gives it back: a value loses its outer blanks and one pair of enclosing
// quotes when read, and the writer adds none.
inline QString Fuzz_NameAsReadBack(const QString& Name) {
  auto Blank = [](QChar C) { return C == QLatin1Char(' ') || C == QLatin1Char('\t'); };
  qsizetype B = 0, E = Name.size();
  while (B < E && Blank(Name[B])) ++B;
  while (E > B && Blank(Name[E - 1])) --E;
  QString V = Name.mid(B, E - B);
  if (V.size() >= 2 && V.front() == V.back() && (V.front() == QLatin1Char('"') || V.front() == QLatin1Char('\'')))
    V = V.mid(1, V.size() - 2);
  return V;
}

// The used figures, the loaded flag and the names of two programs are the same.
inline bool Fuzz_SameProgram(const TProg& A, const TProg& B, bool ExactNames) {
  if (A.Loaded != B.Loaded) return false;
  if (ExactNames ? (A.ShortName != B.ShortName || A.LongName != B.LongName)
                 : (Fuzz_NameAsReadBack(A.ShortName) != B.ShortName || Fuzz_NameAsReadBack(A.LongName) != B.LongName))
    return false;
  for (int J = 1; J <= FigureCount; ++J) {
    const TFigure& X = A.Figures[J];
    const TFigure& Y = B.Figures[J];
    if (X.Used != Y.Used) return false;
    if (!X.Used) break;
    if (X.Outs != Y.Outs || X.Duration != Y.Duration) return false;
  }
  return true;
}
