// A close asked for by the system (SIGTERM, SIGINT, SIGHUP) saves modified programs for recovery.
// Nobody answers the save prompt, so the modified programs go to the recovery file, offered again at
// the next start.
#include <QCoreApplication>
#include <QFileInfo>
#include <QSignalSpy>
#include <csignal>

#include "EngineFixture.h"
#include "uIni.h"
#include "uSelector.h"
#include "uPanel.h"
#include "uSignals.h"

class SystemCloseTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    App_SystemClose = false;
    FormCreate();
  }
  void TearDown() override {
    App_SystemClose = false;
    EngineTest::TearDown();
  }
  // The program comes back after the process ended: a fresh bank and start-up.
  void Restart() {
    Progs_ResetAll();
    Panel_Reset();
    Grid_Init();
    App_SystemClose = false;
    FormCreate();
  }
};

TEST_F(SystemCloseTest, ModifiedProgramsGoToTheRecoveryFileAndComeBackAsTheyWere) {
  ProgBank.Progs[2].FileName = PathOf("two.dat");
  btnProg1Click(2);
  GridProgClickCell(1, 7, true);
  btnProg1Click(3);
  GridProgClickCell(2, 1, true);  // row 1 untouched: a figure all the same
  App_SystemClose = true;
  EXPECT_TRUE(FormCloseQuery());
  EXPECT_EQ(Ui.ProgSaveShown, 0);
  EXPECT_TRUE(Ui.Errors.isEmpty());
  ASSERT_TRUE(QFileInfo(App_RecoveryFileName()).isFile());
  EXPECT_EQ(QFileInfo(App_RecoveryFileName()).absolutePath(), QFileInfo(IniFileName).absolutePath());

  Restart();
  Ui.YesNoAnswers = {true};
  App_OfferRecovery();
  ASSERT_EQ(Ui.Questions.size(), 1);
  EXPECT_TRUE(Ui.Questions[0].contains(App_RecoveryFileName()));
  const TProg& P2 = ProgBank.Progs[2];
  const TProg& P3 = ProgBank.Progs[3];
  EXPECT_TRUE(P2.Loaded);
  EXPECT_TRUE(P2.Modified);  // still to be saved
  EXPECT_EQ(P2.FileName, PathOf("two.dat"));
  EXPECT_TRUE(P2.Figures[1].Outs[7]);
  EXPECT_TRUE(P3.Modified);
  EXPECT_TRUE(P3.Figures[2].Outs[1]);
  EXPECT_TRUE(P3.Figures[1].Used);
  EXPECT_FALSE(ProgBank.Progs[1].Modified);
  EXPECT_EQ(Panel.Caption, "Vestrio");  // no group file: Ctrl+S asks for one
  EXPECT_TRUE(ProgBank.FileName.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(App_RecoveryFileName()));
  EXPECT_TRUE(Panel.btnProg[2].Caption.contains("New Prog"));
}

TEST_F(SystemCloseTest, ADeclinedRecoveryIsKeptAsABackupAndNotOfferedAgain) {
  btnProg1Click(1);
  GridProgClickCell(1, 1, true);
  App_SystemClose = true;
  EXPECT_TRUE(FormCloseQuery());
  Restart();
  Ui.YesNoAnswers = {false};
  App_OfferRecovery();
  EXPECT_FALSE(ProgBank.Progs[1].Loaded);
  EXPECT_TRUE(QFileInfo(App_RecoveryFileName() + ".old").isFile());
  App_OfferRecovery();
  EXPECT_EQ(Ui.Questions.size(), 1);
}

TEST_F(SystemCloseTest, NothingModifiedWritesNoRecoveryAndAnUnwritablePreferencesFileIsOnlyLogged) {
  WriteFile(IniFileName, "[System]\r\n");
  ASSERT_TRUE(QFile::setPermissions(IniFileName, QFileDevice::ReadOwner));
  App_SystemClose = true;
  EXPECT_TRUE(FormCloseQuery());
  EXPECT_TRUE(Ui.Errors.isEmpty());  // no message box that nobody would answer
  EXPECT_FALSE(QFileInfo::exists(App_RecoveryFileName()));
  App_OfferRecovery();
  EXPECT_TRUE(Ui.Questions.isEmpty());
}

TEST_F(SystemCloseTest, TermIntAndHupArriveAsCloseRequests) {
  TCloseSignals Signals;
  QSignalSpy Spy(&Signals, &TCloseSignals::CloseRequested);
  for (int Signal : {SIGTERM, SIGINT, SIGHUP}) {
    // The handler has written to the notifier's socket when raise returns: the next turns of the
    // event loop deliver the request, with no wait on the clock.
    ASSERT_EQ(::raise(Signal), 0);
    for (int Turn = 0; Turn < 10 && Spy.isEmpty(); ++Turn) QCoreApplication::processEvents();
    ASSERT_EQ(Spy.size(), 1) << Signal;
    EXPECT_EQ(Spy.takeFirst().at(0).toInt(), Signal);
  }
}
