// The program bank and its operations, and the interface types.
#include "uProgs.h"

#include <algorithm>


TProgs ProgBank;
TFigure AllOffFigure;

TOutType OutType_FromText(const QString& Text) {
  if (Text == QLatin1String("ot8")) return ot8;
  if (Text == QLatin1String("ot8p8")) return ot8p8;
  if (Text == QLatin1String("ot32")) return ot32;
  if (Text == QLatin1String("ot32c")) return ot32c;
  if (Text == QLatin1String("ot32h")) return ot32h;
  if (Text == QLatin1String("ot32e")) return ot32e;
  if (Text == QLatin1String("ot32o")) return ot32o;
  // Any text not matched above reads as ot8.
  return ot8;
}

QString OutType_ToText(TOutType Value) {
  switch (Value) {
    case ot32: return QStringLiteral("ot32");
    case ot8p8: return QStringLiteral("ot8p8");
    case ot32c: return QStringLiteral("ot32c");
    case ot32h: return QStringLiteral("ot32h");
    case ot32e: return QStringLiteral("ot32e");
    case ot32o: return QStringLiteral("ot32o");
    // A value without its own case is written as ot8.
    default: return QStringLiteral("ot8");
  }
}

// Depends on the enum's order: the values from ot8 through ot8p8 count as LPT types.
bool OutType_IsLpt(TOutType Value) { return Value >= ot8 && Value <= ot8p8; }

bool Progs_IsAnyModified() {
  // The bank's own mark counts as well as each program's.
  if (ProgBank.Modified) return true;
  for (int N = 1; N <= ProgCount; ++N)
    if (ProgBank.Progs[N].Modified) return true;
  return false;
}

void Progs_SetModified(bool Value) { ProgBank.Modified = Value; }

bool Prog_IsModified(int N) { return Prog_InRange(N) && ProgBank.Progs[N].Modified; }

void Prog_SetModified(int N, bool Value) {
  if (Prog_InRange(N)) ProgBank.Progs[N].Modified = Value;
}

void Prog_SetFileName(int N, const QString& Name) {
  if (Prog_InRange(N)) ProgBank.Progs[N].FileName = Name;
}

void Prog_Clear(int N) {
  if (!Prog_InRange(N)) return;
  TProg& P = ProgBank.Progs[N];
  // The names, and whether the user gave them, are forgotten along with the figures.
  P.Loaded = false;
  P.ShortName.clear();
  P.LongName.clear();
  P.ShortNameByUser = false;
  P.LongNameByUser = false;
  Prog_ClearFigures(N);
}

void Prog_ClearFigures(int N) {
  if (!Prog_InRange(N)) return;
  for (TFigure& F : ProgBank.Progs[N].Figures.Items) {
    F.Used = false;
    // Durations are left in place; only Used and Outs are reset.
    F.Outs = TOuts{};
  }
}

void Prog_New(int N) {
  Prog_Clear(N);
  // A new program also loses its file name and its Modified mark.
  Prog_SetFileName(N, QString());
  Prog_SetModified(N, false);
}

void Prog_UseFiguresUpTo(int N, int Last) {
  if (!Prog_InRange(N)) return;
  // Last is capped at FigureCount; the outputs and durations of the figures are not touched.
  Last = std::min(Last, FigureCount);
  for (int J = 1; J <= Last; ++J) ProgBank.Progs[N].Figures[J].Used = true;
}

void Progs_ResetAll() {
  // Every program and the shared all-off figure go back to their defaults.
  ProgBank = TProgs{};
  AllOffFigure = TFigure{};
}
