// Program files (.dat): INI text holding the interface type and programs.
// A group file keeps the whole bank in sections Prog_001 .. Prog_008; a single-program file keeps
// one program in Prog_000. Both carry the interface type in "Lpt" / "LptInterfaceType", and each
// writer rewrites only the sections it owns, so the two kinds can share one file.
//
// Reading and writing change the bank and nothing else: what the window shows of it (buttons, title,
// busy cursor) is the file commands' part.
//
// The readers never fail: a missing or unreadable file changes nothing, and missing keys take their
// defaults. The whole file is parsed before the bank is touched, so a read is never applied halfway.
// The writers build the whole document in memory (keeping the sections of an existing file and its
// encoding) and write it at once; a refused write raises EWriteError and then changes neither the
// file nor any flag or file name.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "uProgs.h"

// Replaces the interface type and all eight programs with the content of a group file, then
// records the file as the bank's. False when there was nothing to read.
bool Progs_LoadGroup(const QString& FileName);
// Replaces program IProg (1..8) with the program of a single-program file. False when there was
// nothing to read.
bool Progs_LoadSingle(const QString& FileName, int IProg);
// Writes the interface type and all eight programs into a group file and records it as the bank's.
// Throws EWriteError.
void Progs_SaveGroup(const QString& FileName);
// Writes the interface type and program IProg (1..8) into a single-program file. Throws EWriteError.
void Progs_SaveSingle(const QString& FileName, int IProg);

// Writes the interface type and the programs listed (each in its own section, Prog_001 .. Prog_008)
// into one file, keeping its other sections, and marks them saved. Throws EWriteError.
void Progs_SaveSelection(const QString& FileName, const std::vector<int>& IProgs);

// The recovery file: the whole bank in a group file of its own, with what the group file cannot
// hold (which programs were modified, the file names) in section "Recovery". Flags are not touched.
// Throws EWriteError.
void Progs_SaveRecovery(const QString& FileName);
// Reads a recovery file back: programs, interface type, Modified marks and file names as they were.
// The window title is not set. False (nothing changed) when the file is missing or not a recovery file.
bool Progs_LoadRecovery(const QString& FileName);

// A figure line: 32 characters "1"/"0", output 1 first, then ",<duration>" (always, so that 0 and
// negative durations read back as they were).
QString Figure_ToLine(const TFigure& Figure);
// Reads a figure line into Figure: marks it used, sets an output on for each of the first 32
// characters that is "1" (the others keep their state), and takes the signed integer after the
// first comma as the duration, 500 when there is none or it is not a number.
void Figure_FromLine(const QString& Line, TFigure& Figure);

constexpr int32_t DefaultFigureDuration = 500;
