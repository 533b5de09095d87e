// How often the main window redraws: once at the end of each user command and once per playback tick.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include "ResetAll.h"
#include "frmMain.h"
#include "uLifecycle.h"
#include "uCom.h"
#include "uComLine.h"
#include "uGridView.h"
#include "uLPT.h"
#include "uPanel.h"
#include "uPortIORecording.h"
#include "uTimer.h"

namespace {

// The real window, counting its redraws.
class TCountingMain : public TfmMain {
 public:
  int Refreshes = 0;
  void Refresh() override {
    ++Refreshes;
    TfmMain::Refresh();
  }
};

class RefreshCountTest : public ::testing::Test {
 protected:
  QTemporaryDir Dir;
  std::unique_ptr<TCountingMain> Main;

  void SetUp() override {
    Test_ResetGlobals();
    TPortIORecording& Port = PortIO_UseRecording(true);
    Lpt_SetWaitHook([&Port](uint32_t Ms) { Port.Wait(Ms); });
    App_ExeFileName = Dir.filePath(QStringLiteral("vestrio"));
    Main = std::make_unique<TCountingMain>();
    Main->Start();
    Main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Main.get()));
  }
  void TearDown() override {
    Main.reset();
    VrTimer1.Reset();
    Lpt_SetWaitHook({});
    Com_SetDeviceResolver({});
    PortIO_Set(nullptr);
    App_ExeFileName.clear();
  }

  // The redraws that Event causes.
  int RefreshesOf(const std::function<void()>& Event) {
    const int Before = Main->Refreshes;
    Event();
    return Main->Refreshes - Before;
  }
  // A press or a release of the mouse on the grid cell of data row Row, column Col (1..33).
  void PressCell(int Row, int Col, bool Press) {
    auto* G = Main->findChild<TGridView*>(QStringLiteral("GridProg"));
    ASSERT_NE(G, nullptr);
    const QPoint At = G->visualRect(G->model()->index(Row - 1, Col - 1)).center();
    if (Press)
      QTest::mousePress(G->viewport(), Qt::LeftButton, {}, At);
    else
      QTest::mouseRelease(G->viewport(), Qt::LeftButton, {}, At);
  }
  void Click(const char* Name) {
    auto* B = Main->findChild<QAbstractButton*>(QString::fromLatin1(Name));
    ASSERT_NE(B, nullptr) << Name;
    QTest::mouseClick(B, Qt::LeftButton);
  }
};

TEST_F(RefreshCountTest, EachUserCommandAndEachTickRedrawsTheWindowOnce) {
  struct TCase {
    const char* What;
    std::function<void()> Event;
  };
  const std::vector<TCase> Cases{
      // A click on a cell is two events: the press moves the cursor, the release toggles the cell
      // (the first toggle loads the program and changes its button).
      {"a press on a grid cell", [this] { PressCell(1, 3, true); }},
      {"its release", [this] { PressCell(1, 3, false); }},
      {"a click on a program button", [this] { Click("btnProg2"); }},
      {"a click on ON", [this] { Click("btnProgOn"); }},
      {"a playback tick", [] { VrTimer1.Fire(); }},
      {"a second tick", [] { VrTimer1.Fire(); }},
      {"a click on the blackout button", [this] { Click("btnBlackout"); }},
      {"a click on OFF", [this] { Click("btnProgOff"); }},
  };
  for (const TCase& C : Cases) EXPECT_EQ(RefreshesOf(C.Event), 1) << C.What;
  // The single refreshes showed it all: the program the first toggle loaded, the stop.
  EXPECT_TRUE(ProgBank.Progs[1].Figures[1].Outs[3]);
  EXPECT_TRUE(Main->findChild<QAbstractButton*>(QStringLiteral("btnProg1"))->toolTip().contains("New Prog"));
  EXPECT_TRUE(Main->findChild<QAbstractButton*>(QStringLiteral("btnProgOff"))->isChecked());
}

}  // namespace
