// The whole sequencer without a window, on fakes and a manual clock, its files in a temporary folder.
// Shared records reset, a scripted user interface, the playback timer on a manual clock (tests move
// time by hand), the parallel port on the recording backend (waits recorded, not waited), no serial
// device unless a test maps one, and the files beside a temporary "executable".
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ResetAll.h"
#include "QtPrinters.h"
#include "ScriptedUi.h"
#include "TestBank.h"
#include "TestDir.h"
#include "uHidFake.h"
#include "uUsb.h"
#include "uLifecycle.h"
#include "uCom.h"
#include "uClock.h"
#include "uComLine.h"
#include "uDebug.h"
#include "uFileCmds.h"
#include "uEditCmds.h"
#include "uGrid.h"
#include "uLPT.h"
#include "uOutputs.h"
#include "uPanel.h"
#include "uPaths.h"
#include "uPlayback.h"
#include "uPortIORecording.h"
#include "uProgs.h"
#include "uSacnNet.h"
#include "uTimer.h"
#include "uUserPrefs.h"

class EngineTest : public ::testing::Test, protected TTestDir {
 protected:
  TScriptedUiScope Scope;
  TScriptedUi& Ui = Scope.Ui;
  TPortIORecording* Port = nullptr;
  std::shared_ptr<TManualClock> Clock = std::make_shared<TManualClock>();
  // Called at every parallel-port wait, as an event that the wait processes would be.
  std::function<void()> OnWait;

  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    Test_ResetGlobals();
    VrTimer1.SetClock(Clock);
    Port = &PortIO_UseRecording(true);
    Lpt_SetWaitHook([this](uint32_t Ms) {
      Port->Wait(Ms);
      if (OnWait) {
        auto Event = std::move(OnWait);  // runs once
        Event();
      }
    });
    App_ExeFileName = Dir.filePath(QStringLiteral("vestrio"));
    App_InitPaths();
  }

  void TearDown() override { Test_ResetGlobals(); }

  // The started sequencer on the latched 32-output parallel interface, program 1 selected with
  // three figures: output 1 for 100 ms, output 2 for 200 ms, output 3 for 300 ms.
  void StartWithThreeFigures() {
    FormCreate();
    ProgBank.OutType = ot32;
    MakeProg(1, {{"1", 100}, {"01", 200}, {"001", 300}});
    btnProg1Click(1);
    TakeFrames();
  }

  // The frames written to the parallel port in the latched 32-output mode since the last call, as
  // 32 characters "1"/"0", output 1 first. A frame is complete when group 4 has been latched.
  std::vector<QString> TakeFrames() {
    std::vector<QString> Frames;
    QString Frame(32, QLatin1Char('0'));
    int Data = 0;
    for (const TPortIOEvent& E : Port->Events) {
      if (E.Kind != TPortIOEvent::Write) continue;
      if (E.Address == 888) {
        Data = static_cast<int>(E.Value);
        continue;
      }
      int Group = 0;
      switch (E.Value) {
        case 3: Group = 1; break;
        case 15: Group = 2; break;
        case 9: Group = 3; break;
        case 10: Group = 4; break;
        default: continue;
      }
      for (int Bit = 0; Bit < 8; ++Bit) Frame[(Group - 1) * 8 + Bit] = (Data >> Bit) & 1 ? QLatin1Char('1') : QLatin1Char('0');
      if (Group == 4) Frames.push_back(Frame);
    }
    Port->Events.clear();
    return Frames;
  }

  static QString Bits(const char* Outs) {
    QString S = QString::fromLatin1(Outs);
    return S + QString(32 - S.size(), QLatin1Char('0'));
  }
  static QString AllOff() { return QString(32, QLatin1Char('0')); }
};
