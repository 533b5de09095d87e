// The debug log: file contents, lazy opening, separators, reopening and the failure path.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSet>
#include <QTemporaryDir>

#include "ResetAll.h"
#include "uDebug.h"
#include "uPaths.h"
#include "uRes.h"

namespace {

class DebugLogTest : public ::testing::Test {
 protected:
  QTemporaryDir Dir;
  QDateTime Before;

  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    Test_ResetGlobals();
    DebugFileName = Dir.filePath(rsDebugFile);
    Before = QDateTime::currentDateTime();
  }
  void TearDown() override { Test_ResetGlobals(); }

  static QByteArray ReadFile(const QString& Path) {
    QFile F(Path);
    if (!F.open(QIODevice::ReadOnly)) return QByteArray();
    return F.readAll();
  }

  // The log's lines, each checked for its CR LF end.
  QStringList Lines() const {
    const QString Text = QString::fromUtf8(ReadFile(DebugFileName));
    EXPECT_TRUE(Text.endsWith("\r\n"));
    QStringList L = Text.split("\r\n");
    L.removeLast();
    for (const QString& Line : L) EXPECT_FALSE(Line.contains('\n') || Line.contains('\r')) << Line.toStdString();
    return L;
  }

  // True when Line is a message line for Msg stamped at a moment of this test.
  bool IsMessageLine(const QString& Line, const QString& Msg) const {
    const QString Suffix = QStringLiteral(" : ") + Msg;
    if (!Line.endsWith(Suffix)) return false;
    const QString Stamp = Line.chopped(Suffix.size());
    const QDateTime Now = QDateTime::currentDateTime();
    for (QDateTime T = Before.addMSecs(-Before.time().msec()); T <= Now; T = T.addSecs(1))
      if (Debug_TimeStamp(T) == Stamp) return true;
    return false;
  }
};

}  // namespace

// A new log gets its two header lines from the first message; a separator requested before that
// writes nothing and creates nothing.
TEST_F(DebugLogTest, NewFileStartsWithItsHeader) {
  Debug_WriteSeparator();
  EXPECT_FALSE(DebugFileOpen);
  EXPECT_FALSE(QFile::exists(DebugFileName));

  Debug_Write(rsDebugAppStart);
  EXPECT_TRUE(DebugFileOpen);
  Debug_WriteSeparator();
  Debug_Write(rsLptInit);
  Debug_Close();
  EXPECT_FALSE(DebugFileOpen);

  const QStringList L = Lines();
  ASSERT_EQ(L.size(), 5);
  EXPECT_EQ(L[0], "[Vestrio]");
  EXPECT_TRUE(IsMessageLine(L[1], QString::fromUtf8("Creation fichier traçage / debug"))) << L[1].toStdString();
  EXPECT_TRUE(IsMessageLine(L[2], QString::fromUtf8("Démarrage Application"))) << L[2].toStdString();
  EXPECT_EQ(L[3], "-----------------------------------------------");
  EXPECT_TRUE(IsMessageLine(L[4], rsLptInit)) << L[4].toStdString();
}

// An existing log gets no header; a separator reaches the disk with the next message; after a
// close the next message reopens the file and appends.
TEST_F(DebugLogTest, ExistingFileIsAppendedAndReopened) {
  {
    QFile F(DebugFileName);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write("earlier line\r\n");
  }
  Debug_Write(rsDebugAppClose);
  Debug_WriteSeparator();
  EXPECT_EQ(Lines().size(), 2) << "the separator is not flushed on its own";
  Debug_Write(QStringLiteral("A"));
  EXPECT_EQ(Lines().size(), 4) << "each message line is flushed";
  Debug_Close();

  Debug_Write(QStringLiteral("B"));
  EXPECT_TRUE(DebugFileOpen);
  Debug_WriteSeparator();
  Debug_Close();

  const QStringList L = Lines();
  ASSERT_EQ(L.size(), 6);
  EXPECT_EQ(L[0], "earlier line");
  EXPECT_TRUE(IsMessageLine(L[1], rsDebugAppClose)) << L[1].toStdString();
  EXPECT_EQ(L[2], rsDebugSeparator);
  EXPECT_TRUE(IsMessageLine(L[3], "A"));
  EXPECT_TRUE(IsMessageLine(L[4], "B"));
  EXPECT_EQ(L[5], rsDebugSeparator);
}

// When the log cannot be opened, nothing is written, nothing is created and nothing is raised;
// the next message tries again.
TEST_F(DebugLogTest, UnwritableFolderOrFileWritesNothing) {
  const QString Locked = Dir.filePath("locked");
  const QString ReadOnlyFolder = Dir.filePath("ro");
  ASSERT_TRUE(QDir().mkdir(Locked) && QDir().mkdir(ReadOnlyFolder));
  {
    QFile F(ReadOnlyFolder + "/" + rsDebugFile);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write("old\r\n");
  }
  const auto Rx = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
  const auto Rwx = Rx | QFileDevice::WriteOwner;
  ASSERT_TRUE(QFile::setPermissions(ReadOnlyFolder + "/" + rsDebugFile, QFileDevice::ReadOwner));
  ASSERT_TRUE(QFile::setPermissions(Locked, Rx));

  for (const QString& Folder : {Dir.filePath("missing"), Locked, ReadOnlyFolder}) {
    SCOPED_TRACE(Folder.toStdString());
    DebugFileName = Folder + "/" + rsDebugFile;
    Debug_WriteSeparator();
    Debug_Write(rsDebugAppStart);
    Debug_WriteSeparator();
    EXPECT_FALSE(DebugFileOpen);
    Debug_Close();
  }
  EXPECT_FALSE(QFile::exists(Dir.filePath("missing")));
  EXPECT_TRUE(QDir(Locked).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
  EXPECT_EQ(ReadFile(ReadOnlyFolder + "/" + rsDebugFile), "old\r\n");

  // The folder becomes writable: the next message creates the log.
  ASSERT_TRUE(QFile::setPermissions(Locked, Rwx));
  DebugFileName = Locked + "/" + rsDebugFile;
  Debug_Write(rsDebugAppStart);
  EXPECT_TRUE(DebugFileOpen);
  Debug_Close();
  const QStringList L = Lines();
  ASSERT_EQ(L.size(), 3);
  EXPECT_EQ(L[0], rsDebugHeader);
  EXPECT_TRUE(IsMessageLine(L[2], rsDebugAppStart));
}

// Short date, a blank and the long time without its time-zone part; the date alone at midnight.
TEST(DebugTimeStampTest, LocaleFormats) {
  const QDate Date(2024, 3, 5);
  struct TCase {
    const char* Locale;
    QTime Time;
    const char* Expected;
  };
  const TCase Cases[] = {
      {"fr_FR", QTime(14, 3, 7), "05/03/2024 14:03:07"},
      {"fr_FR", QTime(0, 0), "05/03/2024"},
      {"fr_FR", QTime(0, 0, 1), "05/03/2024 00:00:01"},
      {"fr_FR", QTime(0, 0, 0, 1), "05/03/2024 00:00:00"},
      {"de_DE", QTime(23, 59, 59), "05.03.24 23:59:59"},
      {"en_US", QTime(14, 3, 7), "3/5/24 2:03:07 PM"},
  };
  for (const TCase& C : Cases) {
    const QDateTime When(Date, C.Time);
    EXPECT_EQ(Debug_TimeStamp(When, QLocale(QString::fromLatin1(C.Locale))), QString::fromUtf8(C.Expected))
        << C.Locale << " " << C.Time.toString().toStdString();
  }
  const QDateTime Noon(Date, QTime(12, 0));
  const QString Stamp = Debug_TimeStamp(Noon);
  EXPECT_TRUE(Stamp.startsWith(QLocale::system().toString(Date, QLocale::ShortFormat) + " ")) << Stamp.toStdString();
  EXPECT_FALSE(Stamp.contains(Noon.timeZoneAbbreviation())) << Stamp.toStdString();
}
