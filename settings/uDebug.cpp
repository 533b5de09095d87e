// The debug log: creating, opening and writing the trace file, time stamps, separators.
#include "uDebug.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include "uPaths.h"
#include "uRes.h"
#include "uUtils.h"

bool DebugFileOpen = false;

namespace {

const QByteArray LineEnd = QByteArrayLiteral("\r\n");

// The one handle of the log, shared by all routines. Writes go through its buffer, so a line that
// is not flushed reaches the disk with the next flush or the close.
QFile& LogFile() {
  static QFile File;
  return File;
}

QByteArray EncodeLine(const QString& Text) { return Text.toUtf8() + LineEnd; }

QByteArray MessageLine(const QString& Msg) {
  return EncodeLine(Debug_TimeStamp(QDateTime::currentDateTime()) + QStringLiteral(" : ") + Msg);
}

// A time format without its time-zone part ("HH:mm:ss t" gives "HH:mm:ss"). Quoted literal text
// is kept as it stands.
QString TimeFormatWithoutZone(const QString& Format) {
  QString Out;
  bool Quoted = false;
  for (qsizetype I = 0; I < Format.size(); ++I) {
    const QChar C = Format.at(I);
    if (C == QLatin1Char('\'')) Quoted = !Quoted;
    if (!Quoted && C == QLatin1Char('t')) {
      // Drop the run of "t" and the blanks before it (or after it, at the start).
      while (I + 1 < Format.size() && Format.at(I + 1) == QLatin1Char('t')) ++I;
      while (!Out.isEmpty() && Out.back().isSpace()) Out.chop(1);
      if (Out.isEmpty())
        while (I + 1 < Format.size() && Format.at(I + 1).isSpace()) ++I;
      continue;
    }
    Out += C;
  }
  return Out;
}

// Creates the file with its two header lines. Errors stop the sequence; what was written stays.
void Debug_CreateFile() {
  QFile File(DebugFileName);
  if (!File.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return;
  if (File.write(EncodeLine(rsDebugHeader)) < 0) return;
  File.write(MessageLine(rsDebugCreated));
}

// Creates the file when missing, then opens it for appending. A failure leaves the log closed.
void Debug_Open() {
  if (!Utils_CanWriteFile(DebugFileName)) return;
  if (!QFileInfo::exists(DebugFileName)) Debug_CreateFile();
  QFile& File = LogFile();
  File.setFileName(DebugFileName);
  DebugFileOpen = File.open(QIODevice::WriteOnly | QIODevice::Append);
}

}  // namespace

QString Debug_TimeStamp(const QDateTime& When) { return Debug_TimeStamp(When, QLocale::system()); }

QString Debug_TimeStamp(const QDateTime& When, const QLocale& Locale) {
  const QString Date = Locale.toString(When.date(), Locale.dateFormat(QLocale::ShortFormat));
  if (When.time() == QTime(0, 0)) return Date;
  const QString Format = TimeFormatWithoutZone(Locale.timeFormat(QLocale::LongFormat));
  return Date + QLatin1Char(' ') + Locale.toString(When.time(), Format);
}

void Debug_Write(const QString& Msg) {
  if (!DebugFileOpen) Debug_Open();
  if (!DebugFileOpen) return;
  QFile& File = LogFile();
  File.write(MessageLine(Msg));
  File.flush();
}

void Debug_WriteSeparator() {
  if (!DebugFileOpen) return;
  LogFile().write(EncodeLine(rsDebugSeparator));
}

void Debug_Close() {
  LogFile().close();
  DebugFileOpen = false;
}
