// Writing program files: the exact text, updates of existing files, encodings and refused writes.
#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include "ProgFilesFixture.h"
#include "uIni.h"
#include "uRes.h"
#include "uSelector.h"
#include "uPanel.h"

namespace {

const QByteArray Zeros32(32, '0');

// The worked example: program 1 with two figures, programs 2 to 8 not loaded with empty names.
void FillExampleBank() {
  ProgBank.OutType = ot8;
  TProg& P = ProgBank.Progs[1];
  P.Loaded = true;
  P.ShortName = "Chenille";
  P.LongName = QString::fromUtf8("Chenillard à 4 voies");
  SetFigure(1, 1, "1", 250);
  SetFigure(1, 2, "01010000000000000000000000000001", 1000);
}

QByteArray ExampleGroupText() {
  QByteArray T =
      "[Lpt]\r\n"
      "LptInterfaceType=ot8\r\n"
      "[Prog_001]\r\n"
      "ShortName=Chenille\r\n"
      "LongName=Chenillard \xE0 4 voies\r\n"
      "Line_001=10000000000000000000000000000000,250\r\n"
      "Line_002=01010000000000000000000000000001,1000\r\n";
  for (int I = 2; I <= ProgCount; ++I) T += "[Prog_00" + QByteArray::number(I) + "]\r\nShortName=\r\nLongName=\r\n";
  return T;
}

void ExpectSameProgram(const TProg& A, const TProg& B) {
  EXPECT_EQ(A.Loaded, B.Loaded);
  EXPECT_EQ(A.ShortName, B.ShortName);
  EXPECT_EQ(A.LongName, B.LongName);
  for (int J = 1; J <= FigureCount; ++J) {
    EXPECT_EQ(A.Figures[J].Used, B.Figures[J].Used) << J;
    if (!A.Figures[J].Used) continue;
    EXPECT_EQ(OutsText(A.Figures[J].Outs), OutsText(B.Figures[J].Outs)) << J;
    EXPECT_EQ(A.Figures[J].Duration, B.Figures[J].Duration) << J;
  }
}

QByteArray Utf16LE(const QString& Text) {
  QStringEncoder Enc(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
  return Enc(Text);
}

}  // namespace

TEST_F(ProgFilesTest, WorkedExampleWrittenByteForByteAndReadBack) {
  FillExampleBank();
  for (int I = 1; I <= ProgCount; ++I) ProgBank.Progs[I].Modified = true;
  ProgBank.Modified = true;
  const TProgs Saved = ProgBank;
  const QString Path = PathOf("example.dat");

  Progs_SaveGroup(Path);

  EXPECT_EQ(ReadFile(Path), ExampleGroupText());
  for (int I = 1; I <= ProgCount; ++I) EXPECT_FALSE(ProgBank.Progs[I].Modified) << I;
  EXPECT_TRUE(ProgBank.Modified);  // the bank's own mark is not the writer's
  EXPECT_EQ(ProgBank.FileName, Path);

  Progs_ResetAll();
  Progs_LoadGroup(Path);
  EXPECT_EQ(ProgBank.OutType, ot8);
  for (int I = 1; I <= ProgCount; ++I) {
    SCOPED_TRACE(I);
    ExpectSameProgram(ProgBank.Progs[I], Saved.Progs[I]);
  }

  // The same program as a single-program file: "Lpt", then Prog_000 with the same keys.
  Progs_SaveSingle(PathOf("single.dat"), 1);
  QByteArray Single = ExampleGroupText();
  Single.truncate(Single.indexOf("[Prog_002]"));
  Single.replace("[Prog_001]", "[Prog_000]");
  EXPECT_EQ(ReadFile(PathOf("single.dat")), Single);
  EXPECT_EQ(ProgBank.Progs[1].FileName, PathOf("single.dat"));
  EXPECT_EQ(ProgBank.FileName, Path);
}

TEST_F(ProgFilesTest, SingleProgramSavedIntoGroupFileKeepsTheGroup) {
  const QByteArray Group =
      "[Lpt]\r\n"
      "LptInterfaceType=ot32\r\n"
      "[Prog_001]\r\n"
      "ShortName=A\r\n"
      "LongName=B\r\n"
      "Line_001=1,100\r\n"
      "[Notes]\r\n"
      "Author=moi\r\n";
  const QString Path = WriteFile("group.dat", Group);
  ProgBank.OutType = ot8p8;
  SetFigure(3, 1, "11", 40);
  ProgBank.Progs[3].Loaded = true;
  ProgBank.Progs[3].ShortName = "C";
  ProgBank.Progs[3].Modified = true;
  ProgBank.Progs[4].Modified = true;

  Progs_SaveSingle(Path, 3);
  QByteArray Expected = Group;
  Expected.replace("=ot32", "=ot8p8");
  Expected += "[Prog_000]\r\nShortName=C\r\nLongName=\r\nLine_001=11000000000000000000000000000000,40\r\n";
  EXPECT_EQ(ReadFile(Path), Expected);
  EXPECT_FALSE(ProgBank.Progs[3].Modified);
  EXPECT_TRUE(ProgBank.Progs[4].Modified);

  // A second single save replaces Prog_000 (it moves to the end, here where it already is).
  ProgBank.Progs[3].ShortName = "D";
  Progs_SaveSingle(Path, 3);
  Expected.replace("ShortName=C", "ShortName=D");
  EXPECT_EQ(ReadFile(Path), Expected);

  // A group save rewrites its sections at the end and keeps Prog_000 and the unknown section.
  Progs_SaveGroup(Path);
  const QByteArray After = ReadFile(Path);
  EXPECT_TRUE(After.startsWith("[Lpt]\r\nLptInterfaceType=ot8p8\r\n[Notes]\r\nAuthor=moi\r\n[Prog_000]\r\nShortName=D"));
  EXPECT_TRUE(After.contains("[Prog_001]\r\nShortName=\r\nLongName=\r\n[Prog_002]"));
  EXPECT_TRUE(After.endsWith("[Prog_008]\r\nShortName=\r\nLongName=\r\n"));
}

TEST_F(ProgFilesTest, Utf16FileReadAndUpdatedAsUtf16) {
  const QString Omega = QString::fromUtf8("Ωmega");
  const QString Text = QString::fromUtf8(
      "[Lpt]\r\nLptInterfaceType=ot32\r\n[Prog_001]\r\nShortName=Ωmega\r\nLongName=Été\r\nLine_001=1,100\r\n");
  const QString Path = WriteFile("wide.dat", Utf16LE(Text));

  Progs_LoadGroup(Path);
  EXPECT_EQ(ProgBank.OutType, ot32);
  EXPECT_EQ(ProgBank.Progs[1].ShortName, Omega);
  EXPECT_EQ(ProgBank.Progs[1].LongName, QString::fromUtf8("Été"));

  Progs_SaveSingle(Path, 1);
  const QByteArray Bytes = ReadFile(Path);
  ASSERT_TRUE(Bytes.startsWith("\xFF\xFE"));
  QStringDecoder Dec(QStringDecoder::Utf16LE);
  const QString Decoded = Dec(Bytes.mid(2));
  EXPECT_EQ(Decoded, Text + QString::fromUtf8("[Prog_000]\r\nShortName=Ωmega\r\nLongName=Été\r\n"
                                              "Line_001=10100000000000000000000000000000,100\r\n"));

  Progs_ResetAll();
  Progs_LoadSingle(Path, 2);
  EXPECT_EQ(ProgBank.Progs[2].ShortName, Omega);
}

TEST_F(ProgFilesTest, WritingStopsAtFirstUnusedFigureAndAt999) {
  for (int J = 1; J <= FigureCount; ++J) SetFigure(1, J, J % 2 ? "1" : "01", J);
  SetFigure(2, 1, "1", 0);
  SetFigure(2, 2, "1", -5);
  SetFigure(2, 3, "1", 300);
  SetFigure(2, 5, "1", 300);  // after the gap: not written
  const QString Path = PathOf("g.dat");
  Progs_SaveGroup(Path);

  TIniFile Doc(Path);
  const QStringList Keys1 = Doc.ReadSection("Prog_001");
  ASSERT_EQ(Keys1.size(), 2 + FigureCount);
  EXPECT_EQ(Keys1[2], "Line_001");
  EXPECT_EQ(Keys1.last(), "Line_999");
  EXPECT_EQ(Doc.ReadString("Prog_001", "Line_999", ""), "10000000000000000000000000000000,999");
  EXPECT_EQ(Doc.ReadSection("Prog_002"), QStringList({"ShortName", "LongName", "Line_001", "Line_002", "Line_003"}));
  // Every duration is written, 0 and negative ones included, so a program reads back as it was
  // saved (a line without a duration would read back as 500).
  EXPECT_EQ(Doc.ReadString("Prog_002", "Line_001", ""), "10000000000000000000000000000000,0");
  EXPECT_EQ(Doc.ReadString("Prog_002", "Line_002", ""), "10000000000000000000000000000000,-5");

  Progs_ResetAll();
  Progs_LoadGroup(Path);
  EXPECT_EQ(UsedFigures(1), FigureCount);
  EXPECT_EQ(ProgBank.Progs[1].Figures[998].Duration, 998);
  EXPECT_EQ(UsedFigures(2), 3);
  EXPECT_EQ(ProgBank.Progs[2].Figures[1].Duration, 0);
  EXPECT_EQ(ProgBank.Progs[2].Figures[2].Duration, -5);
  EXPECT_EQ(ProgBank.Progs[2].Figures[3].Duration, 300);
}

// A refused write leaves the file as it was and marks nothing saved: no Modified flag, file name or
// title changes, and the busy cursor is restored.
TEST_F(ProgFilesTest, RefusedWriteChangesNothing) {
  const QByteArray Original = "[Lpt]\r\nLptInterfaceType=ot32\r\n[Prog_001]\r\nLine_001=1\r\n";
  const QString ReadOnly = WriteFile("locked.dat", Original);
  // A read-only file is refused by its mode bits, whoever runs the program.
  QFile::setPermissions(ReadOnly, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
  const QString NoFolder = PathOf("missing/folder/g.dat");
  const QString Folder = PathOf("folder.dat");
  ASSERT_TRUE(QDir(Dir.path()).mkdir("folder.dat"));
  FillExampleBank();

  struct TCase {
    QString Path;
    bool Group;
  };
  const TCase Cases[] = {{ReadOnly, true}, {ReadOnly, false}, {NoFolder, true},
                         {NoFolder, false}, {Folder, true},    {Folder, false}};
  for (const TCase& C : Cases) {
    SCOPED_TRACE((C.Path + (C.Group ? " group" : " single")).toStdString());
    for (int I = 1; I <= ProgCount; ++I) ProgBank.Progs[I].Modified = true;
    ProgBank.FileName = "/shows/bank.dat";
    ProgBank.Progs[1].FileName = "/shows/one.dat";
    Panel.Caption = "Vestrio - [bank.dat]";
    try {
      if (C.Group)
        Progs_SaveGroup(C.Path);
      else
        Progs_SaveSingle(C.Path, 1);
      ADD_FAILURE() << "no error raised";
    } catch (const EWriteError& E) {
      EXPECT_EQ(E.Message(), rsErrWrite.arg(C.Path));
      EXPECT_EQ(E.Message(), QString::fromUtf8("Impossible d'écrire dans ") + C.Path);
    }
    for (int I = 1; I <= ProgCount; ++I) EXPECT_TRUE(ProgBank.Progs[I].Modified) << I;
    EXPECT_EQ(ProgBank.FileName, "/shows/bank.dat");
    EXPECT_EQ(ProgBank.Progs[1].FileName, "/shows/one.dat");
    EXPECT_EQ(Panel.Caption, "Vestrio - [bank.dat]");
    EXPECT_EQ(Ui.BusyDepth, 0);
  }
  EXPECT_EQ(ReadFile(ReadOnly), Original);
  EXPECT_FALSE(QFileInfo::exists(PathOf("missing")));
  EXPECT_TRUE(QDir(Folder).isEmpty());
  // No temporary file is left behind.
  EXPECT_EQ(QDir(Dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList({"folder.dat", "locked.dat"}));
}

// An existing file that cannot be read is refused, not replaced by a file without its content.
TEST_F(ProgFilesTest, UnreadableFileIsNotOverwritten) {
  const QByteArray Original = "[Notes]\r\nAuthor=moi\r\n";
  const QString Path = WriteFile("secret.dat", Original);
  QFile::setPermissions(Path, QFileDevice::WriteOwner);
  if (QFile(Path).open(QIODevice::ReadOnly)) GTEST_SKIP() << "privileged: every file is readable";
  ProgBank.Progs[1].Modified = true;
  EXPECT_THROW(Progs_SaveGroup(Path), EWriteError);
  EXPECT_THROW(Progs_SaveSingle(Path, 1), EWriteError);
  EXPECT_TRUE(ProgBank.Progs[1].Modified);
  QFile::setPermissions(Path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  EXPECT_EQ(ReadFile(Path), Original);
}
