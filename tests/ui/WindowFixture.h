// The fixture the window tests share: the real main window offscreen over the recording port I/O,
// the files beside a temporary executable, every global reset before and after each test.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "ModalHelpers.h"
#include "ResetAll.h"
#include "frmMain.h"
#include "uLifecycle.h"
#include "uLPT.h"
#include "uPortIORecording.h"

class WindowTest : public ::testing::Test {
 protected:
  QTemporaryDir Dir;
  TPortIORecording* Port = nullptr;
  std::unique_ptr<TfmMain> Main;

  // Everything but the window, which OpenWindow opens.
  void SetUp() override {
    Test_ResetGlobals();
    Port = &PortIO_UseRecording(true);
    Lpt_SetWaitHook([this](uint32_t Ms) { Port->Wait(Ms); });
    App_ExeFileName = Dir.filePath(QStringLiteral("vestrio"));
  }
  void TearDown() override {
    Modal_StopWaiting();
    Main.reset();
    Test_ResetGlobals();
  }

  // Makes, starts and shows the main window, active.
  void OpenWindow() {
    Main = std::make_unique<TfmMain>();
    Main->Start();
    Main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Main.get()));
    QApplication::setActiveWindow(Main.get());
  }
};
