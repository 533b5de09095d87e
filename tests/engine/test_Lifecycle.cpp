// Start-up and close of the whole sequencer: preferences, the start-up group file, the outputs left off.
#include "EngineFixture.h"
#include "uFrame.h"
#include "uIni.h"
#include "uPrefsFile.h"
#include "uOutputStatus.h"

using AppTest = EngineTest;

// No preferences file and no start-up show exist here, so every value checked below is a built-in
// default that FormCreate sets.
TEST_F(AppTest, StartUpWithoutAnyFile) {
  UserPrefs.BlackOutStopRun = false;  // process-start values are replaced by the preferences' defaults
  FormCreate();
  EXPECT_EQ(ProgBank.Index, 1);
  EXPECT_EQ(ProgBank.FigureIndexRun, 1);
  EXPECT_FALSE(ProgBank.IsRunning);
  EXPECT_FALSE(Panel.btnProgOn);
  // The displayed interval and the clock's interval agree at 200 ms before playback has ever
  // started.
  EXPECT_EQ(Panel.DisplayTimer, 200);
  EXPECT_EQ(VrTimer1.Interval(), 200u);
  EXPECT_FALSE(ProgBank.Blackout);
  EXPECT_EQ(ProgBank.OutType, ot8);
  EXPECT_TRUE(UserPrefs.BlackOutStopRun);
  // The default forcing pattern has output 1 alone on, the same pattern that is written as
  // ForcedOuts when the preferences are saved.
  for (int K = 1; K <= OutCount; ++K) EXPECT_EQ(Panel.ledsOutForced[K], K == 1) << K;
  for (int N = 1; N <= ProgCount; ++N) {
    EXPECT_FALSE(ProgBank.Progs[N].Loaded);
    // Fmt3 pads the number to three digits, so program 1 is named "Prog. 001", as in the debug
    // lines of a start.
    EXPECT_EQ(ProgBank.Progs[N].ShortName, QStringLiteral("Prog. %1").arg(Fmt3(N)));
    EXPECT_EQ(ProgBank.Progs[N].LongName, QStringLiteral("Programme séquenceur %1").arg(Fmt3(N)));
  }
  // Red marks a program that is not loaded; the hover colours follow the same rule.
  EXPECT_EQ(Panel.btnProg[1].Color, clRed);
  EXPECT_EQ(Panel.btnProg[2].Hint,
            "<b><FONT color=\"#FFFF00\">Programme séquenceur #002</FONT></b><br><FONT color=\"#FF0000\">Programme non "
            "chargé</FONT>");
  EXPECT_EQ(Panel.Caption, "Vestrio");
  // The three status flags are read straight after FormCreate, with no refresh in between.
  EXPECT_TRUE(OutputStatus.ComUnreachable);  // no COM1 here
  EXPECT_FALSE(OutputStatus.LptNotStarted);
  EXPECT_FALSE(OutputStatus.UsbDetected);
  // The parallel start-up switched the outputs off: control 0 then data 0 on LPT1.
  EXPECT_EQ(Port->Writes(), (std::vector<TPortIOEvent>{TPortIOEvent::MakeWrite(890, 0), TPortIOEvent::MakeWrite(888, 0)}));
}

TEST_F(AppTest, StartUpReadsThePreferencesAndDefaultGroupFile) {
  // "$3BC" is a hex address with a dollar prefix. The five-character ForcedOuts sets outputs 1 to
  // 5, and any output past the string is off.
  WriteFile(IniFileName,
            "[Lpt]\r\nLptInterfaceType=ot32\r\nLpt1Addr=$3BC\r\n[Forced]\r\nForcedOuts=10100\r\n"
            "[Misc]\r\nGuiGridCellColorByGroupe=0\r\n");
  // The start-up show names its own interface type and holds one program of one figure.
  WriteFile(AppPath + "default.dat",
            "[Lpt]\r\nLptInterfaceType=ot8p8\r\n[Prog_001]\r\nShortName=Chenille\r\nLongName=Chenillard\r\n"
            "Line_001=10000000000000000000000000000000,250\r\n");
  FormCreate();
  // The dollar-prefixed value is read as hex: $3BC becomes 0x3BC.
  EXPECT_EQ(Lpt1.Address, 0x3BC);
  EXPECT_FALSE(UserPrefs.GuiGridCellColorByGroupe);
  EXPECT_TRUE(Panel.ledsOutForced[1]);
  EXPECT_FALSE(Panel.ledsOutForced[2]);
  EXPECT_TRUE(Panel.ledsOutForced[3]);
  // Output 5 is past the last '1' of "10100", so it is off.
  EXPECT_FALSE(Panel.ledsOutForced[5]);
  // The preference's type chose the latched start-up frame; the default group file's type rules after.
  EXPECT_EQ(Port->Writes().size(), 20u);
  // The show's ot8p8 replaces the ot32 that the preferences gave.
  EXPECT_EQ(ProgBank.OutType, ot8p8);
  EXPECT_TRUE(ProgBank.Progs[1].Loaded);
  EXPECT_EQ(GridProg.FigureRows(), 1);
  // Once a start-up show is loaded, the caption carries its file name in brackets.
  EXPECT_EQ(Panel.Caption, "Vestrio - [default.dat]");
  EXPECT_EQ(Panel.btnProg[1].Color, clLime);
}

TEST_F(AppTest, ForcingPatternStartsEmptyWithoutMultiSelect) {
  // The pattern in the file is all ones, but with multiselect off FormCreate clears it.
  WriteFile(IniFileName, "[Forced]\r\nForcedMultiselect=0\r\nForcedOuts=11111111111111111111111111111111\r\n");
  FormCreate();
  for (int K = 1; K <= OutCount; ++K) EXPECT_FALSE(Panel.ledsOutForced[K]);
}

TEST_F(AppTest, InitLptOffLeavesTheParallelPortAlone) {
  // Both start-ups are switched off, so the LPT status shows "not started" and COM is unreachable
  // without an attempt.
  WriteFile(IniFileName, "[System]\r\nInitLPT=0\r\nInitCom=0\r\n");
  FormCreate();
  EXPECT_TRUE(OutputStatus.LptNotStarted);
  EXPECT_TRUE(OutputStatus.ComUnreachable);
  // Events, not just Writes, is empty: the parallel port is not touched at all.
  EXPECT_TRUE(Port->Events.empty());
  // The hand-edited keys stay in the file after the preferences are written.
  ASSERT_TRUE(FormCloseQuery());
  // The file is read back after the close has written the preferences into it.
  const TIniFile Ini(IniFileName);
  EXPECT_EQ(Ini.ReadString("System", "InitLPT", ""), "0");
  EXPECT_EQ(Ini.ReadString("System", "InitCom", ""), "0");
}

TEST_F(AppTest, DebugLogOfAStart) {
  // Only the debug switch is on, so the log holds the start-up lines alone.
  WriteFile(IniFileName, "[Debug]\r\nDebugWriteInfosToDebugFile=1\r\n");
  FormCreate();
  // The log is closed first, so the file holds everything written before it is read.
  Debug_Close();
  const QStringList Lines = QString::fromUtf8(ReadFile(DebugFileName)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  // Five lines are asserted before Lines is indexed up to [4], which keeps the indexing in range.
  ASSERT_GE(Lines.size(), 5);
  EXPECT_EQ(Lines[0], "[Vestrio]");
  EXPECT_TRUE(Lines[1].endsWith(" : Creation fichier traçage / debug"));
  EXPECT_TRUE(Lines[2].endsWith(" : Démarrage Application"));
  // A rule of 47 dashes separates the start banner from the system lines.
  EXPECT_EQ(Lines[3], QString(47, QLatin1Char('-')));
  EXPECT_TRUE(Lines[4].endsWith(" : Système - Initialisation port LPT"));
}

TEST_F(AppTest, ClosingWhilePlayingStopsAndSwitchesOffBeforeThePrompt) {
  FormCreate();
  ProgBank.OutType = ot32;
  btnProgOnOffPress(true);
  VrTimer1.Fire();
  // Without this edit nothing is modified, and the save prompt would be skipped.
  GridProgClickCell(1, 3, true);  // a modification, so the prompt is offered
  TakeFrames();
  std::vector<QString> FramesAtPrompt;
  // The callback runs while the prompt is shown. It checks that playback has already stopped and
  // takes the frames sent up to that moment.
  Ui.OnProgSave = [&] {
    EXPECT_FALSE(ProgBank.IsRunning);
    FramesAtPrompt = TakeFrames();
    // Cancelling the prompt cancels the close, so FormCloseQuery returns false.
    return TModalResult::mrCancel;
  };
  EXPECT_FALSE(FormCloseQuery());
  EXPECT_EQ(Ui.ProgSaveShown, 1);
  EXPECT_EQ(FramesAtPrompt, std::vector<QString>{AllOff()});
  // The clock is disabled even though the close was cancelled.
  EXPECT_FALSE(VrTimer1.Enabled());
}

TEST_F(AppTest, ClosingWithNothingModifiedAsksNothingAndSendsNothing) {
  FormCreate();
  // The start-up writes are cleared, so the check below counts only what the close sends.
  Port->Events.clear();
  EXPECT_TRUE(FormCloseQuery());
  EXPECT_EQ(Ui.ProgSaveShown, 0);
  EXPECT_TRUE(Port->Writes().empty());
  // The preferences file holds every key.
  const TIniFile Ini(IniFileName);
  EXPECT_EQ(Ini.ReadString("System", "SystemWriteTest", ""), "1");
  EXPECT_EQ(Ini.ReadString("Forced", "ForcedOuts", ""), "10000000000000000000000000000000");
  // The address is written in decimal, while the reader also accepts the $-prefixed hex form.
  EXPECT_EQ(Ini.ReadString("Lpt", "Lpt1Addr", ""), "888");
  EXPECT_EQ(Ini.ReadString("Lpt", "LptInterfaceType", ""), "ot8");
  // The COM1 keys are written even though COM1 was unreachable at start.
  EXPECT_EQ(Ini.ReadString("Com", "Com1Addr", ""), "1");  // written without COM1 at start too
  EXPECT_EQ(Ini.ReadString("Com", "ComRTSDelayAfter", ""), "10");
  EXPECT_EQ(Ini.ReadString("Debug", "DebugWriteInfosToDebugFile", ""), "0");
}

TEST_F(AppTest, AnUnwritablePreferencesFileIsReportedAndTheCloseGoesOn) {
  FormCreate();
  QDir(Dir.path()).mkdir("ro");
  // The program is made to run from "ro", and App_InitPaths recomputes IniFileName there.
  App_ExeFileName = Dir.filePath("ro/vestrio");
  App_InitPaths();
  // With only read and execute permission, writing the preferences file in the folder fails.
  QFile::setPermissions(Dir.filePath("ro"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  // The close still succeeds, and the failure is reported once through Ui.Errors.
  EXPECT_TRUE(FormCloseQuery());
  ASSERT_EQ(Ui.Errors.size(), 1);
  EXPECT_EQ(Ui.Errors[0], "Impossible d'écrire dans " + IniFileName);
  // Write permission is restored, since a folder without it cannot have its contents deleted
  // afterwards.
  QFile::setPermissions(Dir.filePath("ro"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(AppTest, PreferencesRoundTripThroughAClose) {
  FormCreate();
  UserPrefs.LptCtrlAddDelay = true;
  UserPrefs.ComRTSDelayBefore = 7;
  Lpt2.Address = 0x3BC;
  Panel_ToggleForcedLed(9);
  ProgBank.OutType = ot32c;
  Prefs_AddRecentFile("/shows/a.dat", 2);
  ASSERT_TRUE(FormCloseQuery());
  // Everything the preferences feed is reset to defaults before reloading, so each value checked
  // below can only have come from the file.
  UserPrefs = TUserPrefs{};
  Panel_Reset();
  Lpt_Reset();
  Prefs_Load(IniFileName);
  EXPECT_TRUE(UserPrefs.LptCtrlAddDelay);
  EXPECT_EQ(UserPrefs.ComRTSDelayBefore, 7);
  EXPECT_EQ(Lpt2.Address, 0x3BC);
  EXPECT_TRUE(Panel.ledsOutForced[9]);
  EXPECT_EQ(ProgBank.OutType, ot32c);
  ASSERT_EQ(Panel.RecentFiles.size(), 1u);
  EXPECT_EQ(Panel.RecentFiles[0].Path, "/shows/a.dat");
  EXPECT_EQ(Panel.RecentFiles[0].Kind, 2);
}

TEST_F(AppTest, PreferenceValuesThatAreNotNumbersGiveTheDefaults) {
  // Each value is malformed for its key: a word for a flag, 2 for a 0/1 switch, a "0x" prefix, an
  // address above 16 bits and letters for a number.
  WriteFile(IniFileName, "[BlackOut]\r\nBlackOutStopRun=true\r\n[Forced]\r\nForcedMultiselect=2\r\n"
                         "[Lpt]\r\nLpt1Addr=0x10\r\nLpt2Addr=70000\r\nLptCtrlDelay=abc\r\n");
  Prefs_Load(IniFileName);
  EXPECT_TRUE(UserPrefs.BlackOutStopRun);
  EXPECT_TRUE(UserPrefs.ForcedMultiselect);
  // "0x10" is taken as hex, giving 16.
  EXPECT_EQ(Lpt1.Address, 16);
  // 70000 is over 65535, and 70000 − 65536 = 4464, so the value wraps to 16 bits.
  EXPECT_EQ(Lpt2.Address, 4464);
  // "abc" is not a number, so the delay stays at its default of 2.
  EXPECT_EQ(UserPrefs.LptCtrlDelay, 2);
}

// An installed copy without a start-up show of the user's reads the installation's example show,
// which a save never overwrites (it asks for a name); the user's own show comes first when present.
TEST_F(AppTest, AnInstalledCopyReadsTheExampleShowWhenTheUserHasNone) {
  QDir().mkpath(PathOf("usr/bin"));
  QDir().mkpath(PathOf("usr/share/vestrio"));
  WriteFile("usr/share/vestrio/default.dat", "[Prog_001]\r\nShortName=Exemple\r\nLine_001=1,100\r\n");
  // The executable's folder is unwritable, and together with the XDG variables this sends the
  // preferences to config/vestrio rather than beside the program.
  ASSERT_TRUE(QFile::setPermissions(PathOf("usr/bin"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  qputenv("XDG_CONFIG_HOME", PathOf("config").toLocal8Bit());
  qputenv("XDG_STATE_HOME", PathOf("state").toLocal8Bit());
  qputenv("XDG_DATA_HOME", PathOf("data").toLocal8Bit());
  App_ExeFileName = PathOf("usr/bin/vestrio");
  FormCreate();
  EXPECT_EQ(ProgBank.Progs[1].ShortName, "Exemple");
  // The example show is loaded without a file name, so a later save cannot write over it.
  EXPECT_TRUE(ProgBank.FileName.isEmpty());
  EXPECT_EQ(Panel.Caption, "Vestrio");
  EXPECT_TRUE(FormCloseQuery());
  EXPECT_TRUE(QFile::exists(PathOf("config/vestrio/vestrio.ini")));  // the preferences went to the user's folder

  // The programs are reset before the second start, so the name checked next comes only from the
  // user's show.
  Progs_ResetAll();
  WriteFile("data/vestrio/default.dat", "[Prog_001]\r\nShortName=Mien\r\nLine_001=1,100\r\n");
  FormCreate();
  EXPECT_EQ(ProgBank.Progs[1].ShortName, "Mien");
  // The user's own show does keep its path as the file name.
  EXPECT_EQ(ProgBank.FileName, PathOf("data/vestrio/default.dat"));
  QFile::setPermissions(PathOf("usr/bin"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  // The permission and environment changes are undone, so later tests see neither.
  for (const char* V : {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME"}) qunsetenv(V);
}

// The interface chosen in the options is kept from one run to the next; "default.dat" still names its own.
TEST_F(AppTest, TheStoredInterfaceTypeStaysUnlessTheStartUpShowNamesOne) {
  WriteFile(IniFileName, "[Lpt]\r\nLptInterfaceType=ot32\r\n");
  // With no start-up show, the stored ot32 stays.
  FormCreate();
  EXPECT_EQ(ProgBank.OutType, ot32);
  Progs_ResetAll();
  WriteFile("default.dat", "[Lpt]\r\nLptInterfaceType=ot8p8\r\n");
  FormCreate();
  // A start-up show that names a type replaces the stored one.
  EXPECT_EQ(ProgBank.OutType, ot8p8);
}

// Quitting switches every output off exactly once, whatever the playback state; a close that is
// cancelled while stopped sends nothing.
TEST_F(AppTest, QuittingLeavesTheOutputsOffExactlyOnce) {
  // Each case counts all-off frames at two moments, the close request and the process end, so the
  // two together must total at most one.
  struct Case {
    const char* Name;
    bool Running;
    bool Cancel;
    size_t AtCloseRequest;  // all-off frames sent by the close request
    size_t AtProcessEnd;    // all-off frames sent when the process ends
  };
  const Case Cases[] = {
      {"running", true, false, 1, 0},
      {"stopped", false, false, 0, 1},
      {"stopped_cancelled", false, true, 0, 0},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    // The program set-up is redone for each case, so every case starts from figure 1.
    StartWithThreeFigures();
    if (C.Running) btnProgOnOffPress(true);
    // The tick steps only in the running case. The step that follows then sends a figure in every
    // case, so the outputs are not off before the close.
    VrTimer1.Fire();
    btnProgNavButtonClick(TNavButton::nbStep);
    if (C.Cancel) GridProgClickCell(1, 3, true);  // a modification, so the prompt is offered
    Ui.OnProgSave = [] { return TModalResult::mrCancel; };
    // The frames from set-up and the step are dropped, so only the close's frames are counted.
    TakeFrames();
    EXPECT_EQ(FormCloseQuery(), !C.Cancel);
    EXPECT_EQ(TakeFrames(), std::vector<QString>(C.AtCloseRequest, AllOff()));
    if (C.Cancel) continue;
    App_ProcessEnd();
    EXPECT_EQ(TakeFrames(), std::vector<QString>(C.AtProcessEnd, AllOff()));
    // Port is re-pointed through PortIO_UseRecording(true) before the next case.
    Port = &PortIO_UseRecording(true);
  }
}
