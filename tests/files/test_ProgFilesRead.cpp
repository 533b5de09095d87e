// Reading program files: figure lines, gaps, names, missing parts, and what each reader sets.
#include <QDir>
#include <QFileInfo>

#include "ProgFilesFixture.h"
#include "uRes.h"

namespace {

// What OutsText gives for a figure with all 32 outputs off; it is expected for figures the reader
// cleared.
const QByteArray Zeros32(32, '0');

// One line-reading case, checked by GroupAndSingleReadTheSame; an empty Outs1 means all outputs
// off.
struct TReadCase {
  const char* Name;
  QByteArray Section;   // the lines of section Prog_001
  int Figures;          // figures read; 0 means the program is not loaded
  const char* Outs1;    // outputs of figure 1
  int32_t Duration1;    // duration of figure 1
  const char* ShortName;
  const char* LongName;
};

// In CommaAmongOutputs, "1,100" gives outputs 1,0,1,0,0 because the comma counts as an off output
// before it splits off the duration 100. Any character but 1 is off. A duration that is absent or
// not wholly a number gives 500, and $ or 0x marks hexadecimal. Quotes are removed and blanks
// trimmed, but blanks inside single quotes stay. A missing Line_003 ends the program at two
// figures. An empty Line_001, or names without lines, leaves the program unloaded and without its
// names.
const TReadCase ReadCases[] = {
    {"OneCharacter", "Line_001=1\r\n", 1, "1", 500, "", ""},
    {"CommaAmongOutputs", "Line_001=1,100\r\n", 1, "101", 100, "", ""},
    {"OtherCharactersOff", "Line_001=1X1*1 1\r\n", 1, "1010101", 500, "", ""},
    {"LongerThan32", "Line_001=" + QByteArray(40, '1') + "\r\n", 1, "11111111111111111111111111111111", 500, "", ""},
    {"DurationNotANumber", "Line_001=" + Zeros32 + ",abc\r\n", 1, "", 500, "", ""},
    {"DurationPartlyNumber", "Line_001=" + Zeros32 + ",12ab\r\n", 1, "", 500, "", ""},
    {"BlanksAfterComma", "Line_001=\"" + Zeros32 + ",   \"\r\n", 1, "", 500, "", ""},
    {"NothingAfterComma", "Line_001=" + Zeros32 + ",\r\n", 1, "", 500, "", ""},
    {"SecondCommaNotANumber", "Line_001=" + Zeros32 + ",10,20\r\n", 1, "", 500, "", ""},
    {"ZeroDuration", "Line_001=" + Zeros32 + ",0\r\n", 1, "", 0, "", ""},
    {"NegativeDuration", "Line_001=" + Zeros32 + ",-20\r\n", 1, "", -20, "", ""},
    {"DollarHex", "Line_001=" + Zeros32 + ",$1F\r\n", 1, "", 31, "", ""},
    {"ZeroXHex", "Line_001=" + Zeros32 + ",0x10\r\n", 1, "", 16, "", ""},
    {"BlanksAroundDuration", "Line_001=\"" + Zeros32 + ",  250  \"\r\n", 1, "", 250, "", ""},
    {"GapEndsProgram", "Line_001=1\r\nLine_002=01\r\nLine_004=001\r\n", 2, "1", 500, "", ""},
    {"LinesInAnyOrder", "Line_002=01\r\nLine_001=1\r\n", 2, "1", 500, "", ""},
    {"KeysAnyCase", "shortname=Intro\r\nLINE_001=1,7\r\n", 1, "1", 7, "Intro", ""},
    {"EmptyFirstLine", "ShortName=A\r\nLine_001=\r\nLine_002=1\r\n", 0, "", 0, "", ""},
    {"NamesWithoutLines", "ShortName=Intro\r\nLongName=Ouverture\r\n", 0, "", 0, "", ""},
    {"NamesTrimmedAndUnquoted", "ShortName=  Intro  \r\nLongName=\"Ouverture\"\r\nLine_001=1\r\n", 1, "1", 500,
     "Intro", "Ouverture"},
    {"NamesSingleQuoted", "ShortName='Intro'\r\nLongName=' Ouverture '\r\nLine_001=1\r\n", 1, "1", 500, "Intro",
     " Ouverture "},
};

class ReadCaseTest : public ProgFilesTest, public ::testing::WithParamInterface<TReadCase> {};

}  // namespace

// Each case is read as program 1 of a group file and as a single-program file.
TEST_P(ReadCaseTest, GroupAndSingleReadTheSame) {
  const TReadCase& C = GetParam();
  // The same lines go under Prog_001 in the group file and under Prog_000 in the single file, the
  // section each reader takes for this program.
  const QString Group = WriteFile("g.dat", "[Prog_001]\r\n" + C.Section);
  const QString Single = WriteFile("s.dat", "[Prog_000]\r\n" + C.Section);
  for (bool AsGroup : {true, false}) {
    SCOPED_TRACE(AsGroup ? "group" : "single");
    Progs_ResetAll();
    // Stale content of the target program, which the reader must clear first.
    ProgBank.Progs[1].ShortName = "Old";
    ProgBank.Progs[1].Modified = true;
    // Five stale figures, all outputs on with duration 1234, let the checks below tell a cleared
    // figure from a kept one.
    for (int J = 1; J <= 5; ++J) SetFigure(1, J, "11111111111111111111111111111111", 1234);
    if (AsGroup)
      Progs_LoadGroup(Group);
    else
      Progs_LoadSingle(Single, 1);

    const TProg& P = ProgBank.Progs[1];
    EXPECT_EQ(UsedFigures(1), C.Figures);
    EXPECT_EQ(P.Loaded, C.Figures > 0);
    // A program the file does not supply keeps its Modified flag.
    EXPECT_EQ(P.Modified, C.Figures == 0);
    EXPECT_EQ(P.ShortName, QString::fromUtf8(C.ShortName));
    EXPECT_EQ(P.LongName, QString::fromUtf8(C.LongName));
    if (C.Figures > 0) {
      EXPECT_EQ(OutsText(P.Figures[1].Outs), OutsText(OutsOf(C.Outs1)));
      EXPECT_EQ(P.Figures[1].Duration, C.Duration1);
    } else {
      // With nothing read, figure 1 must also lose its stale outputs.
      EXPECT_EQ(OutsText(P.Figures[1].Outs), Zeros32);
    }
    // Every figure after the last one read is unused and all off, for both readers.
    for (int J = C.Figures + 1; J <= 5; ++J) {
      EXPECT_FALSE(P.Figures[J].Used) << J;
      EXPECT_EQ(OutsText(P.Figures[J].Outs), Zeros32) << J;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(FigureLines, ReadCaseTest, ::testing::ValuesIn(ReadCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(ProgFilesTest, GroupWithoutSectionOrInterfaceTypeEmptiesOnlyThatProgram) {
  QByteArray Text;
  // Every program but 3 gets a section with a name and one figure, and there is no Lpt section.
  for (int I = 1; I <= ProgCount; ++I) {
    if (I == 3) continue;
    Text += "[Prog_00" + QByteArray::number(I) + "]\r\nShortName=P" + QByteArray::number(I) +
            "\r\nLine_001=1,10\r\n";
  }
  const QString Path = WriteFile("group.dat", Text);
  // Starting from ot32h makes the read's fallback to ot8 for a missing Lpt section visible.
  ProgBank.OutType = ot32h;
  for (int I = 1; I <= ProgCount; ++I) {
    ProgBank.Progs[I].Modified = true;
    ProgBank.Progs[I].FileName = "/old/single.dat";
    SetFigure(I, 1, "1", 10);
    SetFigure(I, 2, "1", 10);
  }
  // Program 3 is marked loaded so that its clearing by the read can be seen.
  ProgBank.Progs[3].Loaded = true;

  Progs_LoadGroup(Path);

  EXPECT_EQ(ProgBank.OutType, ot8);
  for (int I = 1; I <= ProgCount; ++I) {
    SCOPED_TRACE(I);
    const TProg& P = ProgBank.Progs[I];
    // Program 3, absent from the file, is emptied and unloaded yet keeps its Modified flag; the
    // others are loaded and no longer modified. No program's FileName changes; only the bank's own
    // FileName takes the path.
    EXPECT_EQ(P.Loaded, I != 3);
    EXPECT_EQ(P.Modified, I == 3);
    EXPECT_EQ(UsedFigures(I), I == 3 ? 0 : 1);
    EXPECT_EQ(P.ShortName, I == 3 ? QString() : QStringLiteral("P%1").arg(I));
    EXPECT_EQ(P.FileName, "/old/single.dat");
  }
  EXPECT_EQ(ProgBank.FileName, Path);
  EXPECT_FALSE(ProgBank.Loading);
  // A read changes the bank and nothing else: the window is the file command's part.
  EXPECT_EQ(Ui.Refreshes, 0);
  EXPECT_EQ(Ui.BusyCalls, 0);
  EXPECT_EQ(Panel.Caption, "Vestrio");
}

TEST_F(ProgFilesTest, InterfaceTypeReadFromGroupOnly) {
  // A single-program read ignores the Lpt section; only a group read takes the interface type,
  // with section and key names in any case.
  const QString Path = WriteFile("t.dat", "[LPT]\r\nlptinterfacetype=ot32c\r\n[Prog_000]\r\nLine_001=1\r\n");
  ProgBank.OutType = ot32h;
  Progs_LoadSingle(Path, 2);
  EXPECT_EQ(ProgBank.OutType, ot32h);
  Progs_LoadGroup(Path);
  EXPECT_EQ(ProgBank.OutType, ot32c);

  // On the same path, the value OT32 in capitals is not taken as ot32, and the type falls back to
  // ot8.
  WriteFile("t.dat", "[Lpt]\r\nLptInterfaceType=OT32\r\n");
  Progs_LoadGroup(Path);
  EXPECT_EQ(ProgBank.OutType, ot8);
}

TEST_F(ProgFilesTest, LinesBeyond999AreNotRead) {
  QByteArray Text = "[Prog_001]\r\n";
  // Line k holds duration k, for k from 1 to 1000, so a last figure that holds 999 shows that
  // Line_1000 was dropped.
  for (int J = 1; J <= 1000; ++J) Text += "Line_" + Fmt3(J).toLatin1() + "=1," + QByteArray::number(J) + "\r\n";
  Progs_LoadGroup(WriteFile("big.dat", Text));
  EXPECT_EQ(UsedFigures(1), FigureCount);
  EXPECT_EQ(ProgBank.Progs[1].Figures[FigureCount].Duration, 999);
}

TEST_F(ProgFilesTest, SingleFileSetsOnlyItsProgram) {
  const QString Path = WriteFile("one.dat", "[Prog_000]\r\nShortName=Intro\r\nLine_001=01,20\r\n");
  // Program 2 is loaded and modified and program 4 is modified, to show that a single read into
  // slot 4 touches only program 4.
  SetFigure(2, 1, "1", 5);
  ProgBank.Progs[2].Loaded = true;
  ProgBank.Progs[2].Modified = true;
  ProgBank.Progs[4].Modified = true;
  ProgBank.FileName = "/shows/bank.dat";
  Panel.Caption = "Vestrio - [bank.dat]";

  Progs_LoadSingle(Path, 4);

  const TProg& P = ProgBank.Progs[4];
  EXPECT_TRUE(P.Loaded);
  EXPECT_FALSE(P.Modified);
  EXPECT_EQ(P.FileName, Path);
  EXPECT_EQ(P.ShortName, "Intro");
  EXPECT_EQ(P.Figures[1].Duration, 20);
  // The other programs, the bank's file and the title stay.
  EXPECT_TRUE(ProgBank.Progs[2].Loaded);
  EXPECT_TRUE(ProgBank.Progs[2].Modified);
  EXPECT_EQ(UsedFigures(2), 1);
  EXPECT_EQ(ProgBank.FileName, "/shows/bank.dat");
  EXPECT_EQ(Panel.Caption, "Vestrio - [bank.dat]");
  EXPECT_FALSE(ProgBank.Loading);
  EXPECT_EQ(Ui.Refreshes, 0);
  EXPECT_EQ(Ui.BusyCalls, 0);
}

TEST_F(ProgFilesTest, GroupFileReadAsSingleAndSingleFileReadAsGroup) {
  const QString Group = WriteFile("group.dat", "[Lpt]\r\nLptInterfaceType=ot8p8\r\n[Prog_001]\r\nLine_001=1\r\n");
  const QString Single = WriteFile("single.dat", "[Lpt]\r\nLptInterfaceType=ot32\r\n[Prog_000]\r\nLine_001=1\r\n");

  SetFigure(5, 1, "1", 5);
  ProgBank.Progs[5].Loaded = true;
  ProgBank.Progs[5].FileName = "/old.dat";
  // A group file has no Prog_000, so the single read empties program 5 and leaves it unloaded,
  // with its FileName untouched.
  Progs_LoadSingle(Group, 5);
  EXPECT_FALSE(ProgBank.Progs[5].Loaded);
  EXPECT_EQ(UsedFigures(5), 0);
  EXPECT_EQ(ProgBank.Progs[5].FileName, "/old.dat");

  for (int I = 1; I <= ProgCount; ++I) {
    SetFigure(I, 1, "1", 5);
    ProgBank.Progs[I].Loaded = true;
  }
  // A single file has no Prog_001 to Prog_008, so the group read empties every program, yet it
  // still takes the Lpt type and sets the bank's FileName.
  Progs_LoadGroup(Single);
  for (int I = 1; I <= ProgCount; ++I) {
    EXPECT_FALSE(ProgBank.Progs[I].Loaded) << I;
    EXPECT_EQ(UsedFigures(I), 0) << I;
  }
  EXPECT_EQ(ProgBank.OutType, ot32);
  EXPECT_EQ(ProgBank.FileName, Single);
}

// A missing file, a folder and a file that cannot be opened change nothing.
TEST_F(ProgFilesTest, NothingToReadChangesNothing) {
  const QString Unreadable = WriteFile("locked.dat", "[Prog_000]\r\nLine_001=1\r\n[Prog_001]\r\nLine_001=1\r\n");
  // Clears every permission bit. A privileged run can still open the file, so it is tested only
  // when the open below fails.
  QFile::setPermissions(Unreadable, QFileDevice::Permissions());
  const bool CanLock = !QFile(Unreadable).open(QIODevice::ReadOnly);  // not when privileged
  ASSERT_TRUE(QDir(Dir.path()).mkdir("folder.dat"));
  QStringList Paths = {PathOf("missing.dat"), PathOf("folder.dat")};
  if (CanLock) Paths << Unreadable;

  SetFigure(1, 1, "1", 5);
  ProgBank.Progs[1].Loaded = true;
  ProgBank.Progs[1].Modified = true;
  ProgBank.OutType = ot32h;
  // Each path goes through both readers. Program 1's stale content, the ot32h type and the empty
  // bank FileName must survive, with no refresh and the busy depth back at 0.
  for (const QString& Path : Paths) {
    SCOPED_TRACE(Path.toStdString());
    Progs_LoadGroup(Path);
    Progs_LoadSingle(Path, 1);
    EXPECT_TRUE(ProgBank.Progs[1].Loaded);
    EXPECT_TRUE(ProgBank.Progs[1].Modified);
    EXPECT_EQ(UsedFigures(1), 1);
    EXPECT_EQ(ProgBank.OutType, ot32h);
    EXPECT_EQ(ProgBank.FileName, QString());
    EXPECT_EQ(Ui.Refreshes, 0);
    EXPECT_EQ(Ui.BusyDepth, 0);
  }
  QFile::setPermissions(Unreadable, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(ProgFilesTest, ProgramOutOfRangeIsIgnored) {
  const QString Path = WriteFile("one.dat", "[Prog_000]\r\nLine_001=1\r\n");
  // 0 and 9 lie outside the program numbers: the load does nothing and the save writes no file.
  for (int N : {0, 9}) {
    Progs_LoadSingle(Path, N);
    Progs_SaveSingle(PathOf("out.dat"), N);
  }
  EXPECT_FALSE(QFileInfo::exists(PathOf("out.dat")));
  EXPECT_EQ(Ui.Refreshes, 0);
}
