// The program bank: eight programs of up to 999 figures, with the shared playback and output switches.
// One global record, ProgBank, touched only on the user-interface thread.
#pragma once

#include <QString>
#include <cstdint>

#include "uArray.h"

constexpr int ProgCount = 8;
constexpr int FigureCount = 999;
constexpr int OutCount = 32;

// The output interface in use, stored in one byte.
// ot32e: sACN (E1.31) on the network; ot32o: a universe of OLA (Open Lighting Architecture).
enum TOutType : uint8_t { otNone, ot8, ot16, ot24, ot32, ot8p8, ot32c, ot32h, ot32e, ot32o };

// "ot8", "ot8p8", "ot32", "ot32c", "ot32h", "ot32e", "ot32o" (exact case); any other text gives ot8.
TOutType OutType_FromText(const QString& Text);
// ot32, ot8p8, ot32c, ot32h, ot32e, ot32o give their names; every other value gives "ot8".
QString OutType_ToText(TOutType Value);
// ot8, ot16, ot24, ot32 and ot8p8 write to the parallel port.
bool OutType_IsLpt(TOutType Value);

using TOuts = TArray1<bool, OutCount>;

// One figure: the states of the 32 outputs (Outs[1] is output 1, true is on) and its duration in
// milliseconds. The same record is the output frame, of which only Outs is read.
struct TFigure {
  bool Used = false;
  TOuts Outs;
  int32_t Duration = 0;
};

struct TProg {
  bool Loaded = false;
  bool Modified = false;
  int32_t Index = 0;  // declared, never used
  QString LongName;
  QString ShortName;
  QString FileName;
  TArray1<TFigure, FigureCount> Figures;
  // The names dialog gave this name: the defaults of a program that starts being edited do not
  // replace it. Cleared with the names.
  bool ShortNameByUser = false;
  bool LongNameByUser = false;
  // The program's selector button is found by its number (btnProg1 .. btnProg8).
};

struct TProgs {
  TOutType OutType = otNone;
  bool Loading = false;
  bool IndexChanging = false;
  bool Modified = false;
  int32_t Index = 0;
  QString LongName;
  QString ShortName;
  QString FileName;
  bool IsRunning = false;
  bool Paused = false;
  int32_t FigureIndexRun = 0;
  // The outputs of the figure last put on display: the frame a playback step, the navigator or the
  // force button sent, or the grid row the cursor went to. The LED row shows it.
  TOuts FigureShown;
  TArray1<TProg, ProgCount> Progs;
  bool Blackout = false;
  bool Forced = false;
  bool RunOnce = false;
  bool ResetOnStop = false;
};

extern TProgs ProgBank;
// The frame with every output off.
extern TFigure AllOffFigure;

inline bool Prog_InRange(int N) { return N >= 1 && N <= ProgCount; }

// A number in three digits with leading zeros, as "%.3d" writes it (Prog_001, Line_042).
inline QString Fmt3(int N) {
  return N < 0 ? QStringLiteral("-") + QString::number(-static_cast<qint64>(N)).rightJustified(3, QLatin1Char('0'))
               : QString::number(N).rightJustified(3, QLatin1Char('0'));
}

bool Progs_IsAnyModified();
void Progs_SetModified(bool Value);
bool Prog_IsModified(int N);
void Prog_SetModified(int N, bool Value);
void Prog_SetFileName(int N, const QString& Name);
// Not loaded, names emptied (and no longer the user's), every figure unused and off; Modified,
// FileName and durations stay.
void Prog_Clear(int N);
// Every figure unused with all outputs off; durations stay.
void Prog_ClearFigures(int N);
// Clears program N and forgets its file (a new program has none, so saving it asks for a name), and
// clears its Modified flag. The new-program command empties the grid and refreshes the button.
void Prog_New(int N);

// Figures 1..Last of program N in use: a figure that becomes used makes every figure before it
// used too, so the used figures stay 1..n without a gap. Figures made used this way keep their
// outputs and durations.
void Prog_UseFiguresUpTo(int N, int Last);

// Returns the bank and the all-off frame to their process-start state (for tests and start-up).
void Progs_ResetAll();
