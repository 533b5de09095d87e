// Paths of the program's files: beside a portable copy, in the user's folders for an installed one.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "QtPrinters.h"
#include "ResetAll.h"
#include "uPaths.h"

class PathsTest : public ::testing::Test {
 protected:
  QTemporaryDir Dir;
  void SetUp() override { Test_ResetGlobals(); }
  void TearDown() override {
    Test_ResetGlobals();
    for (const char* V : {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME"}) qunsetenv(V);
  }
  QString Folder(const QString& Name) {
    const QString P = Dir.filePath(Name);
    QDir().mkpath(P);
    return P;
  }
};

TEST_F(PathsTest, APortableCopyKeepsEverythingBesideTheExecutable) {
  struct TCase {
    QString Folder, Exe, Ini;
  };
  const TCase Cases[] = {
      {"opt/vestrio", "vestrio", "vestrio.ini"},  // no extension: appended
      {"opt/vestrio", "Vestrio.exe", "Vestrio.ini"},
      {"opt/my.app", "vestrio", "vestrio.ini"},  // a dot in the folder only
      {"opt/v", "seq.v2.bin", "seq.v2.ini"},     // the last extension goes
      {"opt/v", ".vestrio", ".vestrio.ini"},     // a hidden file has no extension
  };
  for (const TCase& C : Cases) {
    const QString F = Folder(C.Folder) + "/";
    Paths_Init(F + C.Exe);
    EXPECT_TRUE(PathsPortable);
    EXPECT_EQ(AppPath, F) << C.Exe.toStdString();
    EXPECT_EQ(IniFileName, F + C.Ini) << C.Exe.toStdString();
    EXPECT_EQ(ReadmeFileName, F + "a_lire.txt");
    EXPECT_EQ(DebugFileName, F + "DebugLog.txt");
    EXPECT_EQ(DataPath, F);
    EXPECT_EQ(DefaultGroupFileName, F + "default.dat");
    EXPECT_TRUE(ExampleGroupFileName.isEmpty());
  }
  // A relative executable path is taken from the current folder.
  const QString Cwd = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(Folder("rel")));
  QDir().mkpath("bin");
  Paths_Init("bin/vestrio");
  EXPECT_EQ(IniFileName, QDir::currentPath() + "/bin/vestrio.ini");
  QDir::setCurrent(Cwd);
}

// Installed under a prefix whose bin folder the user cannot write: the XDG folders, created when
// missing, and the installation's share/vestrio for the read-me and the example show.
TEST_F(PathsTest, AnInstalledCopyUsesTheUsersFolders) {
  const QString Bin = Folder("usr/bin");
  Folder("usr/share/vestrio");
  QFile(Dir.filePath("usr/share/vestrio/a_lire.txt")).open(QIODevice::WriteOnly);
  ASSERT_TRUE(QFile::setPermissions(Bin, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  qputenv("XDG_CONFIG_HOME", Dir.filePath("config").toLocal8Bit());
  qputenv("XDG_STATE_HOME", Dir.filePath("state").toLocal8Bit());
  qputenv("XDG_DATA_HOME", Dir.filePath("data").toLocal8Bit());
  Paths_Init(Bin + "/vestrio");
  EXPECT_FALSE(PathsPortable);
  EXPECT_EQ(AppPath, Bin + "/");
  EXPECT_EQ(IniFileName, Dir.filePath("config/vestrio/vestrio.ini"));
  EXPECT_EQ(DebugFileName, Dir.filePath("state/vestrio/DebugLog.txt"));
  EXPECT_EQ(DataPath, Dir.filePath("data/vestrio/"));
  EXPECT_EQ(DefaultGroupFileName, Dir.filePath("data/vestrio/default.dat"));
  EXPECT_EQ(ExampleGroupFileName, Dir.filePath("usr/share/vestrio/default.dat"));
  EXPECT_EQ(ReadmeFileName, Dir.filePath("usr/share/vestrio/a_lire.txt"));
  for (const char* F : {"config/vestrio", "state/vestrio", "data/vestrio"}) EXPECT_TRUE(QDir(Dir.filePath(F)).exists()) << F;
  QFile::setPermissions(Bin, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
