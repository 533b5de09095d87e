// Paths of the files beside the executable.
#include <gtest/gtest.h>

#include <QDir>

#include "uPaths.h"

TEST(PathsTest, FilesBesideTheExecutable) {
  const QString Saved[] = {AppPath, IniFileName, ReadmeFileName, DebugFileName};
  struct TCase {
    QString Exe, AppPath, Ini;
  };
  const QString Cwd = QDir::currentPath();
  const TCase Cases[] = {
      {"/opt/vestrio/vestrio", "/opt/vestrio/", "/opt/vestrio/vestrio.ini"},  // no extension: appended
      {"/opt/vestrio/Vestrio.exe", "/opt/vestrio/", "/opt/vestrio/Vestrio.ini"},
      {"/opt/my.app/vestrio", "/opt/my.app/", "/opt/my.app/vestrio.ini"},  // a dot in the folder only
      {"/opt/v/seq.v2.bin", "/opt/v/", "/opt/v/seq.v2.ini"},               // the last extension goes
      {"/opt/v/.vestrio", "/opt/v/", "/opt/v/.vestrio.ini"},               // a hidden file has no extension
      {"/vestrio", "/", "/vestrio.ini"},
      {"bin/vestrio", Cwd + "/bin/", Cwd + "/bin/vestrio.ini"},
  };
  for (const TCase& C : Cases) {
    Paths_Init(C.Exe);
    EXPECT_EQ(AppPath, C.AppPath) << C.Exe.toStdString();
    EXPECT_EQ(IniFileName, C.Ini) << C.Exe.toStdString();
    EXPECT_EQ(ReadmeFileName, C.AppPath + "a_lire.txt");
    EXPECT_EQ(DebugFileName, C.AppPath + "DebugLog.txt");
  }
  AppPath = Saved[0];
  IniFileName = Saved[1];
  ReadmeFileName = Saved[2];
  DebugFileName = Saved[3];
}
