// Shared fixture of the program-file tests: a temporary folder, a recording UI, builders.
// The user interface records the busy cursor and the refreshes; the helpers build figures and files.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>

#include "ResetAll.h"
#include "ScriptedUi.h"
#include "TestBank.h"
#include "TestDir.h"
#include "uEditCmds.h"
#include "uGrid.h"
#include "uPanel.h"
#include "uProgFiles.h"
#include "uProgs.h"

// Also notes whether the bank was still loading when the window was refreshed.
class TRecordingUi : public TScriptedUi {
 public:
  bool LoadingSeenAtRefresh = false;

  void Refresh() override {
    TScriptedUi::Refresh();
    LoadingSeenAtRefresh = LoadingSeenAtRefresh || ProgBank.Loading;
  }
};

// The number of figures in use, counted from 1 up to the first one not in use.
inline int UsedFigures(int IProg) {
  int N = 0;
  while (N < FigureCount && ProgBank.Progs[IProg].Figures[N + 1].Used) ++N;
  return N;
}

class ProgFilesTest : public ::testing::Test, protected TTestDir {
 protected:
  TRecordingUi Ui;

  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    Test_ResetGlobals();
    UserInterface_Set(&Ui);
  }
  void TearDown() override {
    UserInterface_Set(nullptr);
    Test_ResetGlobals();
  }

};
