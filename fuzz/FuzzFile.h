// Helpers shared by the fuzz targets: a scratch folder, and the check that stops the run.
// The folder serves the readers that take a path; the check stops when a reader's property does not
// hold.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// A folder of this process, in memory when /dev/shm exists (saves call fsync), removed at exit.
inline const QString& Fuzz_Dir() {
  static const QTemporaryDir Dir((QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm")
                                                                                        : QDir::tempPath()) +
                                 QStringLiteral("/vestrio-fuzz-XXXXXX"));
  if (!Dir.isValid()) {
    std::fprintf(stderr, "fuzz: no scratch folder\n");
    std::abort();
  }
  static const QString Path = Dir.path();
  return Path;
}

// Writes the input into file Name of the scratch folder and returns its path.
inline QString Fuzz_WriteFile(const QString& Name, const uint8_t* Data, size_t Size) {
  const QString Path = Fuzz_Dir() + QLatin1Char('/') + Name;
  QFile F(Path);
  if (!F.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      F.write(reinterpret_cast<const char*>(Data), static_cast<qint64>(Size)) != static_cast<qint64>(Size)) {
    std::fprintf(stderr, "fuzz: cannot write %s\n", qPrintable(Path));
    std::abort();
  }
  return Path;
}

// A property that must hold for every input: a failure is reported as a crash with the input.
#define FUZZ_CHECK(Cond)                                                              \
  do {                                                                                \
    if (!(Cond)) {                                                                    \
      std::fprintf(stderr, "fuzz: check failed: %s (%s:%d)\n", #Cond, __FILE__, __LINE__); \
      std::abort();                                                                   \
    }                                                                                 \
  } while (0)
