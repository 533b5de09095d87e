// The command line: vestrio [FILE.dat] [--play N] [--version] [--help].
#pragma once

#include <QString>
#include <QStringList>

struct TCommandLine {
  QString GroupFile;   // opened after "default.dat", as "Ouvrir groupe de programmes..." does
  int Play = 0;        // program to select and play once the window is up (1..8), 0 for none
  bool Version = false;
  bool Help = false;
  QString Error;       // not empty: the arguments are wrong, the text says why
};

// Reads the arguments (without the program name). Needs no application object, so --version and
// --help work without a display.
TCommandLine CommandLine_Parse(const QStringList& Arguments);
// The texts printed for --help and --version.
QString CommandLine_Usage();
QString CommandLine_Version();
