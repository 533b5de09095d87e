// The command line's reading: a group file, --play N, --version and --help, and the texts they print.
#include "uCommandLine.h"

#include "uRes.h"

// Walks the arguments once and stops at the first error, returning C with Error set and the fields
// read so far; --help and --version only set flags.
TCommandLine CommandLine_Parse(const QStringList& Arguments) {
  TCommandLine C;
  for (qsizetype I = 0; I < Arguments.size(); ++I) {
    const QString& A = Arguments[I];
    if (A == QLatin1String("--help") || A == QLatin1String("-h")) {
      C.Help = true;
    } else if (A == QLatin1String("--version") || A == QLatin1String("-v")) {
      C.Version = true;
    } else if (A == QLatin1String("--play") || A.startsWith(QLatin1String("--play="))) {
      QString Value;
      if (A.startsWith(QLatin1String("--play=")))
        Value = A.mid(7);
      else if (I + 1 < Arguments.size())
        Value = Arguments[++I];
      // A --play given last has no value: Value stays empty, toInt fails, and the error below is
      // built from an empty value.
      bool Ok = false;
      C.Play = Value.toInt(&Ok);
      if (!Ok || C.Play < 1 || C.Play > 8) {
        C.Error = rsCmdBadPlay.arg(Value);
        return C;
      }
    } else if (A.startsWith(QLatin1Char('-')) && A.size() > 1) {
      C.Error = rsCmdUnknownOption.arg(A);
      return C;
    } else if (C.GroupFile.isEmpty()) {
      C.GroupFile = A;
    } else {
      C.Error = rsCmdTooManyFiles;
      return C;
    }
  }
  return C;
}

QString CommandLine_Usage() { return rsCmdUsage; }

QString CommandLine_Version() { return rsCmdVersion.arg(QStringLiteral(VESTRIO_VERSION)); }
