// The file commands: opening and saving groups and single programs, the save prompt, recent files, errors.
#include "EngineFixture.h"
#include "uIni.h"
#include "uPrefsFile.h"
#include "uProgFiles.h"

class FileCmdsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    FormCreate();
  }
  // Program N edited in the grid as a user would: selected, one output toggled.
  static void Edit(int N) {
    btnProg1Click(N);
    GridProgClickCell(1, N, true);
  }
  QString SavedGroup(const QString& Name) {
    Ui.SaveAnswers.push_back(PathOf(Name));
    App_RunCommand(ActFileSaveAllAsExecute);
    return PathOf(Name);
  }
};

TEST_F(FileCmdsTest, OpeningAGroupPromptsOnlyWhenSomethingIsModified) {
  const QString File = SavedGroup("show.dat");
  Ui.OpenAnswers.push_back(File);
  ActFileOpenAllExecute();
  EXPECT_EQ(Ui.ProgSaveShown, 0);
  EXPECT_EQ(Ui.OpenFilters, QStringList{"Fichier groupe programmes (*.dat)|*.dat"});

  Progs_SetModified(true);  // the bank-level mark alone is enough
  Ui.OpenAnswers.push_back(File);
  ActFileOpenAllExecute();
  EXPECT_EQ(Ui.ProgSaveShown, 1);  // cancelled: nothing else happened
  EXPECT_EQ(Ui.OpenFilters.size(), 1);
  EXPECT_TRUE(ProgBank.Modified);
}

TEST_F(FileCmdsTest, OpeningASingleProgramPromptsOnlyForTheCurrentProgram) {
  Edit(2);
  btnProg1Click(1);
  ActFileOpenExecute();  // program 2 is modified, program 1 is current: no prompt
  EXPECT_EQ(Ui.ProgSaveShown, 0);
  EXPECT_EQ(Ui.OpenFilters, QStringList{"Fichier programme unique (*.dat)|*.dat"});
  JvMRUManager1Click(PathOf("x.dat"), 1);  // a recent file prompts when any program is modified
  EXPECT_EQ(Ui.ProgSaveShown, 1);
}

TEST_F(FileCmdsTest, ContinueWithoutSavingWritesNothingAndGoesOn) {
  Edit(1);
  const QString File = PathOf("other.dat");
  WriteFile(File, "[Lpt]\r\nLptInterfaceType=ot32\r\n[Prog_002]\r\nLine_001=1,40\r\n");
  Ui.OnProgSave = [] { return TModalResult::mrIgnore; };
  Ui.OpenAnswers.push_back(File);
  ActFileOpenAllExecute();
  EXPECT_EQ(QDir(Dir.path()).entryList({"*.dat"}), QStringList{"other.dat"});
  EXPECT_FALSE(ProgBank.Progs[1].Loaded);
  EXPECT_TRUE(ProgBank.Progs[2].Loaded);
  EXPECT_EQ(ProgBank.OutType, ot32);
  EXPECT_EQ(ProgBank.Index, 1);
  EXPECT_EQ(Panel.Caption, "Vestrio - [other.dat]");
}

TEST_F(FileCmdsTest, SavePromptGroupChoiceAsksForANameWhenThereIsNoGroupFile) {
  Edit(3);
  Ui.SaveAnswers.push_back(PathOf("all.dat"));
  Ui.OnProgSave = [] {
    EXPECT_TRUE(fmProgSave.shPrg[3]);
    EXPECT_FALSE(fmProgSave.shPrg[1]);
    EXPECT_TRUE(fmProgSave.edFileNameProgAll.isEmpty());
    ProgSave_btnSaveClick();
    return TModalResult::mrOk;
  };
  ActProgNewExecute();
  EXPECT_EQ(Ui.SaveFilters, QStringList{"Fichier groupe sequenceur (*.dat)|*.dat"});
  EXPECT_TRUE(TIniFile(PathOf("all.dat")).ValueExists("Prog_003", "Line_001"));
  EXPECT_FALSE(ProgBank.Progs[3].Loaded);  // then the new program emptied it
  EXPECT_FALSE(ProgBank.Progs[3].Modified);
}

TEST_F(FileCmdsTest, SavePromptOneFilePerProgramSharingANameMakesAGroupFile) {
  Edit(1);
  Edit(2);
  Edit(3);
  Ui.OnProgSave = [this] {
    EXPECT_EQ(fmProgSave.edFileNameProg[4], AppPath + "Prog_004.dat");
    fmProgSave.rbSaveAll = false;
    fmProgSave.edFileNameProg[1] = PathOf("same.dat");
    fmProgSave.edFileNameProg[2] = PathOf("same.dat");
    fmProgSave.edFileNameProg[3] = PathOf("three.dat");
    EXPECT_TRUE(ProgSave_btnSaveClick());
    return TModalResult::mrOk;
  };
  EXPECT_TRUE(FormCloseQuery());
  // Both programs are in the shared file, each in the section of its own number; nothing is lost.
  const TIniFile Ini(PathOf("same.dat"));
  EXPECT_EQ(Ini.ReadString("Prog_001", "Line_001", ""), "10000000000000000000000000000000,0");
  EXPECT_EQ(Ini.ReadString("Prog_002", "Line_001", ""), "01000000000000000000000000000000,0");
  EXPECT_FALSE(Ini.SectionExists("Prog_000"));
  // A name used by one program alone is a single-program file as before.
  EXPECT_EQ(TIniFile(PathOf("three.dat")).ReadString("Prog_000", "Line_001", ""), "00100000000000000000000000000000,0");
  EXPECT_EQ(ProgBank.Progs[3].FileName, PathOf("three.dat"));
  for (int I = 1; I <= 3; ++I) EXPECT_FALSE(ProgBank.Progs[I].Modified) << I;
  EXPECT_TRUE(Panel.RecentFiles.empty());  // the prompt adds nothing to the recent files
}

// "Sauver" whose file dialog is cancelled saved nothing: it does not report OK, the marks stay.
TEST_F(FileCmdsTest, SavePromptReportsASaveThatDidNotHappen) {
  Edit(1);
  Edit(2);
  fmProgSave.rbSaveAll = true;
  ProgSave_GetFileNames();
  EXPECT_FALSE(ProgSave_btnSaveClick());  // no group file yet and the name dialog is cancelled
  EXPECT_TRUE(ProgBank.Progs[1].Modified);

  fmProgSave.rbSaveAll = false;
  fmProgSave.edFileNameProg[1] = PathOf("one.dat");
  fmProgSave.edFileNameProg[2].clear();  // asked for, and cancelled
  EXPECT_FALSE(ProgSave_btnSaveClick());
  ProgSave_RefreshMarks();
  EXPECT_FALSE(fmProgSave.shPrg[1]);
  EXPECT_TRUE(fmProgSave.shPrg[2]);
  EXPECT_EQ(Ui.OpenFilters, QStringList{"Fichier programme unique (*.dat)|*.dat"});
}

TEST_F(FileCmdsTest, GridAsSavedEveryNumberedRowIsAFigure) {
  btnProg1Click(1);
  GridProgClickCell(2, 3, true);  // row 1 left untouched
  GridProgClickCell(3, 4, true);
  const TIniFile Ini(SavedGroup("rows.dat"));
  EXPECT_EQ(Ini.ReadString("Prog_001", "Line_001", ""), "00000000000000000000000000000000,0");
  EXPECT_EQ(Ini.ReadString("Prog_001", "Line_002", "").left(32), "00100000000000000000000000000000");
  EXPECT_EQ(Ini.ReadString("Prog_001", "Line_003", "").left(32), "00010000000000000000000000000000");
}

TEST_F(FileCmdsTest, ANewProgramHasNoFileSoSavingAsksForOne) {
  const QString File = PathOf("one.dat");
  WriteFile(File, "[Prog_000]\r\nShortName=One\r\nLine_001=1,40\r\n");
  Ui.OpenAnswers.push_back(File);
  ActFileOpenExecute();
  ASSERT_TRUE(ProgBank.Progs[1].Loaded);
  ActProgNewExecute();
  App_RunCommand(ActFileSaveExecute);  // cancelled name dialog
  EXPECT_EQ(Ui.SaveFilters, QStringList{"Fichier simple sequenceur (*.dat)|*.dat"});
  EXPECT_TRUE(TIniFile(File).ValueExists("Prog_000", "Line_001"));  // the old file is untouched
}

TEST_F(FileCmdsTest, CancellingThePromptKeepsTheWindowOpen) {
  Edit(1);
  EXPECT_FALSE(FormCloseQuery());
  EXPECT_TRUE(ProgBank.Progs[1].Modified);
}

TEST_F(FileCmdsTest, SaveGroupNeverOverwritesTheDefaultFile) {
  WriteFile(AppPath + "default.dat", "[Lpt]\r\nLptInterfaceType=ot8\r\n[Prog_001]\r\nLine_001=1,100\r\n");
  Progs_Init();
  btnProg1Click(1);
  const QByteArray Before = ReadFile(AppPath + "default.dat");
  Edit(1);
  ActFileSaveAllExecute();  // asks for a new name; cancelled
  EXPECT_EQ(Ui.SaveFilters.size(), 1);
  EXPECT_EQ(ReadFile(AppPath + "default.dat"), Before);
  Ui.SaveAnswers.push_back(AppPath + "default.dat");  // "save as" may overwrite it
  ActFileSaveAllAsExecute();
  EXPECT_NE(ReadFile(AppPath + "default.dat"), Before);
}

TEST_F(FileCmdsTest, SaveCurrentProgramGoesToItsOwnFileWhenItExists) {
  Edit(1);
  Ui.SaveAnswers.push_back(PathOf("one.dat"));
  ActFileSaveExecute();  // no file yet: "save as"
  EXPECT_EQ(Ui.SaveFilters, QStringList{"Fichier simple sequenceur (*.dat)|*.dat"});
  EXPECT_EQ(ProgBank.Progs[1].FileName, PathOf("one.dat"));
  GridProgClickCell(1, 9, true);
  ActFileSaveExecute();  // now straight into it
  EXPECT_EQ(Ui.SaveFilters.size(), 1);
  EXPECT_TRUE(TIniFile(PathOf("one.dat")).ReadString("Prog_000", "Line_001", "").startsWith("100000001"));
  EXPECT_FALSE(ProgBank.Progs[1].Modified);
}

TEST_F(FileCmdsTest, RecentFilesKeepTheirOrderNoDuplicatesAndTen) {
  for (int I = 1; I <= 11; ++I) Prefs_AddRecentFile(PathOf(QStringLiteral("f%1.dat").arg(I)), I % 2 + 1);
  Prefs_AddRecentFile(PathOf("F5.DAT"), 1);  // already there, whatever the case: nothing moves
  ASSERT_EQ(Panel.RecentFiles.size(), 10u);
  EXPECT_EQ(Panel.RecentFiles.front().Path, PathOf("f11.dat"));
  EXPECT_EQ(Panel.RecentFiles.back().Path, PathOf("f2.dat"));
  EXPECT_EQ(Panel.RecentFiles[6].Path, PathOf("f5.dat"));
  EXPECT_EQ(Panel.RecentFiles[6].Kind, 2);
  EXPECT_EQ(JvMRUManager1GetItemData(PathOf("f5.dat")), "f5.dat");
  // Kept between runs.
  Panel.RecentFiles.clear();
  Prefs_Load(IniFileName);
  ASSERT_EQ(Panel.RecentFiles.size(), 10u);
  EXPECT_EQ(Panel.RecentFiles.front().Path, PathOf("f11.dat"));
}

TEST_F(FileCmdsTest, OpeningAMissingGroupStillSelectsAndRecordsIt) {
  Progs_SetModified(false);
  Ui.OpenAnswers.push_back(PathOf("nothing.dat"));
  ActFileOpenAllExecute();
  EXPECT_EQ(Panel.Caption, "Vestrio - [nothing.dat]");
  EXPECT_EQ(ProgBank.Index, 1);
  ASSERT_EQ(Panel.RecentFiles.size(), 1u);
  EXPECT_EQ(Panel.RecentFiles[0].Kind, 2);
}

TEST_F(FileCmdsTest, AReadOnlyTargetShowsTheErrorAndChangesNothing) {
  const QString File = SavedGroup("locked.dat");
  Edit(1);
  QFile::setPermissions(File, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
  const QByteArray Before = ReadFile(File);
  App_RunCommand(ActFileSaveAllExecute);
  EXPECT_EQ(Ui.Errors, QStringList{"Impossible d'écrire dans " + File});
  EXPECT_EQ(ReadFile(File), Before);
  EXPECT_TRUE(ProgBank.Progs[1].Modified);
  // Inside the prompt the error leaves the prompt to the user.
  Ui.OnProgSave = [] {
    EXPECT_THROW(ProgSave_btnSaveClick(), EWriteError);
    return TModalResult::mrCancel;
  };
  EXPECT_FALSE(FormCloseQuery());
  QFile::setPermissions(File, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(FileCmdsTest, OpeningASingleProgramShowsItInTheGrid) {
  WriteFile(PathOf("p.dat"), "[Lpt]\r\nLptInterfaceType=ot32\r\n[Prog_000]\r\nShortName=Vague\r\nLine_001=1,10\r\nLine_002=01,20\r\n");
  btnProg1Click(4);
  Ui.OpenAnswers.push_back(PathOf("p.dat"));
  ActFileOpenExecute();
  EXPECT_EQ(GridProg.FigureRows(), 2);
  EXPECT_EQ(ProgBank.Progs[4].ShortName, "Vague");
  EXPECT_EQ(ProgBank.OutType, ot8);  // a single program never changes the interface
  EXPECT_EQ(Panel.RecentFiles.at(0).Kind, 1);
  // A recent-files click of kind 1 reads it into the current program again.
  GridProgClickCell(1, 1, true);
  Ui.OnProgSave = [] { return TModalResult::mrIgnore; };
  JvMRUManager1Click(PathOf("p.dat"), 1);
  EXPECT_EQ(GridProg.Cells(1, 1), "*");
  EXPECT_FALSE(ProgBank.Progs[4].Modified);
}

// What the window shows of a read or a write: the busy cursor around it, the program buttons, the
// title (the group file's name), and one refresh at the end of the command that read, taken when the bank
// is no longer loading; the read itself only changes the state.
class TLoadWatchUi : public TScriptedUi {
 public:
  bool LoadingSeenAtRefresh = false;
  void Refresh() override {
    TScriptedUi::Refresh();
    LoadingSeenAtRefresh = LoadingSeenAtRefresh || ProgBank.Loading;
  }
};

TEST_F(FileCmdsTest, ReadsAndWritesShowTheirResultInTheWindow) {
  TLoadWatchUi Watch;
  UserInterface_Set(&Watch);
  QByteArray Text;
  for (int I = 1; I <= ProgCount; ++I)
    if (I != 3) Text += "[Prog_00" + QByteArray::number(I) + "]\r\nShortName=P" + QByteArray::number(I) + "\r\nLine_001=1,10\r\n";
  const QString Group = WriteFile("group.dat", Text);
  const QString Single = WriteFile("one.dat", "[Prog_000]\r\nShortName=Intro\r\nLine_001=01,20\r\n");

  App_RunCommand([&] { EXPECT_TRUE(FileCmd_LoadGroup(Group)); });
  for (int I = 1; I <= ProgCount; ++I)
    EXPECT_TRUE(Panel.btnProg[I].Caption.endsWith(I == 3 ? QStringLiteral("<br>-</P>") : QStringLiteral("<br>P%1</P>").arg(I))) << I;
  EXPECT_EQ(ProgBank.FileName, Group);
  EXPECT_EQ(Panel.Caption, "Vestrio - [group.dat]");
  EXPECT_EQ(Watch.Refreshes, 1);
  EXPECT_EQ(Watch.BusyCalls, 1);
  EXPECT_EQ(Watch.BusyDepth, 0);

  // A single program: its button; the bank's file and the title stay.
  App_RunCommand([&] { EXPECT_TRUE(FileCmd_LoadSingle(Single, 4)); });
  EXPECT_TRUE(Panel.btnProg[4].Caption.endsWith("<br>Intro</P>"));
  EXPECT_EQ(ProgBank.FileName, Group);
  EXPECT_EQ(Panel.Caption, "Vestrio - [group.dat]");
  EXPECT_EQ(Watch.Refreshes, 2);
  EXPECT_EQ(Watch.BusyCalls, 2);
  EXPECT_FALSE(Watch.LoadingSeenAtRefresh);

  // Nothing to read: nothing shown (the reads alone never redraw).
  EXPECT_FALSE(FileCmd_LoadGroup(PathOf("missing.dat")));
  EXPECT_FALSE(FileCmd_LoadSingle(PathOf("missing.dat"), 1));
  EXPECT_EQ(Watch.Refreshes, 2);
  EXPECT_EQ(Watch.BusyDepth, 0);
  EXPECT_EQ(Panel.Caption, "Vestrio - [group.dat]");

  // A single file read as a group names the window.
  EXPECT_TRUE(FileCmd_LoadGroup(Single));
  EXPECT_EQ(Panel.Caption, "Vestrio - [one.dat]");

  // A group written: the title follows; a single program written: it stays.
  FileCmd_SaveGroup(PathOf("example.dat"));
  EXPECT_EQ(ProgBank.FileName, PathOf("example.dat"));
  EXPECT_EQ(Panel.Caption, "Vestrio - [example.dat]");
  FileCmd_SaveSingle(PathOf("single.dat"), 1);
  EXPECT_EQ(Panel.Caption, "Vestrio - [example.dat]");
  EXPECT_EQ(Watch.BusyCalls, 7);
  EXPECT_EQ(Watch.BusyDepth, 0);

  // A refused write leaves the title.
  ASSERT_TRUE(QDir(Dir.path()).mkdir("folder.dat"));
  EXPECT_THROW(FileCmd_SaveGroup(PathOf("folder.dat")), EWriteError);
  EXPECT_EQ(Panel.Caption, "Vestrio - [example.dat]");
  EXPECT_EQ(Watch.BusyDepth, 0);
  UserInterface_Set(&Ui);
}

TEST_F(FileCmdsTest, NewProgramEmptiesGridClearsModifiedAndForgetsItsFile) {
  MakeProg(1, {{"1", 100}, {"01", 200}});
  btnProg1Click(1);
  ProgBank.Progs[1].Modified = true;
  ProgBank.Progs[1].FileName = "/show/a.dat";
  Ui.OnProgSave = [] { return TModalResult::mrIgnore; };
  ActProgNewExecute();
  EXPECT_EQ(GridProg.RowCount(), 2);
  EXPECT_FALSE(ProgBank.Progs[1].Loaded);
  EXPECT_FALSE(ProgBank.Progs[1].Modified);
  EXPECT_TRUE(ProgBank.Progs[1].FileName.isEmpty());  // a save asks for a name, never overwrites the old file
  EXPECT_EQ(Panel.btnProg[1].Color, clRed);  // selected and not loaded
}
