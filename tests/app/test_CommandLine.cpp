// The command line: a group file, --play N, --version and --help; wrong arguments are refused.
#include <gtest/gtest.h>

#include "QtPrinters.h"
#include "uCommandLine.h"

// Each row gives the arguments and the expected group file, play number, version and help flags.
// In error rows only a non-empty Error is checked, so the other columns there are never compared.
// For example, "--play 3" and "--play=8" are accepted, but "--play 9" is refused, as is a second
// group file.
TEST(CommandLineTest, ArgumentsTable) {
  struct TCase {
    QStringList Args;
    QString File;
    int Play;
    bool Version, Help, Error;
  };
  const TCase Cases[] = {
      {{}, "", 0, false, false, false},
      {{"show.dat"}, "show.dat", 0, false, false, false},
      {{"show.dat", "--play", "3"}, "show.dat", 3, false, false, false},
      {{"--play=8"}, "", 8, false, false, false},
      {{"--version"}, "", 0, true, false, false},
      {{"-h"}, "", 0, false, true, false},
      {{"--play", "9"}, "", 9, false, false, true},
      {{"--play", "x"}, "", 0, false, false, true},
      {{"--play"}, "", 0, false, false, true},
      {{"--frobnicate"}, "", 0, false, false, true},
      {{"a.dat", "b.dat"}, "a.dat", 0, false, false, true},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Args.join(' ').toStdString());
    const TCommandLine R = CommandLine_Parse(C.Args);
    // The parser's own message is streamed on failure, and SCOPED_TRACE names the arguments, so a
    // failing row can be found.
    EXPECT_EQ(!R.Error.isEmpty(), C.Error) << R.Error.toStdString();
    if (C.Error) continue;
    EXPECT_EQ(R.GroupFile, C.File);
    EXPECT_EQ(R.Play, C.Play);
    EXPECT_EQ(R.Version, C.Version);
    EXPECT_EQ(R.Help, C.Help);
  }
  // Version text begins with the program name and a space; the usage text names the play option
  // with its argument.
  EXPECT_TRUE(CommandLine_Version().startsWith("Vestrio "));
  EXPECT_TRUE(CommandLine_Usage().contains("--play N"));
}
