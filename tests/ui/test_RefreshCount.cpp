// How often the main window redraws: once at the end of each user command and once per playback tick.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include "ResetAll.h"
#include "frmMain.h"
#include "uApp.h"
#include "uCom.h"
#include "uComLine.h"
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
      {"a click on a program button", [this] { Click("btnProg2"); }},
      {"a click on ON", [this] { Click("btnProgOn"); }},
      {"a playback tick", [] { VrTimer1.Fire(); }},
      {"a second tick", [] { VrTimer1.Fire(); }},
      {"a click on the blackout button", [this] { Click("btnBlackout"); }},
      {"a click on OFF", [this] { Click("btnProgOff"); }},
  };
  for (const TCase& C : Cases) EXPECT_EQ(RefreshesOf(C.Event), 1) << C.What;
  ASSERT_TRUE(VrTimer1.OnTimer);
}

}  // namespace
