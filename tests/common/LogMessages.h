// The debug log as the tests read it back: its messages in order, without the header lines, the
// time stamps and the line that tells the file was created.
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

#include "uPaths.h"
#include "uRes.h"

inline QStringList LogMessages() {
  QFile File(DebugFileName);
  if (!File.open(QIODevice::ReadOnly)) return {};
  QStringList Messages;
  const QString Separator = QStringLiteral(" : ");
  for (const QString& Line : QString::fromUtf8(File.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
    const qsizetype At = Line.indexOf(Separator);
    if (At >= 0) Messages << Line.mid(At + Separator.size());
  }
  if (!Messages.isEmpty() && Messages.first() == rsDebugCreated) Messages.removeFirst();
  return Messages;
}
