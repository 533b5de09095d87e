// A temporary folder for a test, with whole-file helpers.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class TTestDir {
 public:
  QTemporaryDir Dir;

  // A name inside the folder; an absolute path stays as it is.
  QString PathOf(const QString& Name) const { return QDir::isAbsolutePath(Name) ? Name : Dir.filePath(Name); }

  // Writes the whole file and returns its path.
  QString WriteFile(const QString& Name, const QByteArray& Bytes) const {
    const QString Path = PathOf(Name);
    QFile F(Path);
    EXPECT_TRUE(F.open(QIODevice::WriteOnly | QIODevice::Truncate)) << qPrintable(Path);
    F.write(Bytes);
    return Path;
  }

  // The whole file, empty when it cannot be read.
  static QByteArray ReadFile(const QString& Path) {
    QFile F(Path);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
  }
};
