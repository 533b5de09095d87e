// The texts that stand for a program's names.
#include "uSelector.h"


#include "uProgs.h"
#include "uRes.h"

QString Prog_ShortLabel(int N) {
  if (!Prog_InRange(N)) return QString();
  const TProg& P = ProgBank.Progs[N];
  if (!P.Loaded) return rsShortLabelNotLoaded;
  return P.ShortName.isEmpty() ? rsFmtShortLabel.arg(Fmt3(N)) : P.ShortName;
}

QString Prog_LongLabel(int N) {
  if (!Prog_InRange(N)) return QString();
  const TProg& P = ProgBank.Progs[N];
  if (!P.Loaded) return rsLongLabelNotLoaded;
  return P.LongName.isEmpty() ? rsFmtLongLabel.arg(Fmt3(N)) : P.LongName;
}

