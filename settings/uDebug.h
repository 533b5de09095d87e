// The debug log: a plain-text trace in DebugFileName.
// The callers test DebugOn; these routines write whatever they are given and never fail.
#pragma once

#include <QString>

// True exactly while the log file is open for appending.
extern bool DebugFileOpen;

// Opens the log when needed (a new file gets its two header lines), appends one time-stamped
// line and flushes it to disk.
void Debug_Write(const QString& Msg);
// Appends the separator line when the log is open; never opens it; not flushed on its own.
void Debug_WriteSeparator();
// Closes the log.
void Debug_Close();

// The time stamp of a log line for the given moment: locale short date, a blank, locale long
// time; the date alone at exactly midnight.
QString Debug_TimeStamp(const class QDateTime& When);
// The same in the formats of the given locale (the log uses the system locale). The time-zone part
// of the long time format is left out: the stamp shows local wall-clock time.
QString Debug_TimeStamp(const QDateTime& When, const class QLocale& Locale);
