// The whole sequencer without a window: shared records reset, a scripted user interface, the
// parallel port on the recording backend (waits recorded, not waited), no serial device unless a test
// maps one, and the files beside a temporary "executable".
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "QtPrinters.h"
#include "ScriptedUi.h"
#include "uApp.h"
#include "uCom.h"
#include "uComLine.h"
#include "uDebug.h"
#include "uFileCmds.h"
#include "uGrid.h"
#include "uLPT.h"
#include "uPanel.h"
#include "uPaths.h"
#include "uPlayback.h"
#include "uPortIORecording.h"
#include "uProgs.h"
#include "uTimer.h"
#include "uUserPrefs.h"

class EngineTest : public ::testing::Test {
 protected:
  TScriptedUiScope Scope;
  TScriptedUi& Ui = Scope.Ui;
  QTemporaryDir Dir;
  TPortIORecording* Port = nullptr;
  // Called at every parallel-port wait, as an event that the wait processes would be.
  std::function<void()> OnWait;

  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    Progs_ResetAll();
    Panel_Reset();
    UserPrefs = TUserPrefs{};
    Grid_Init();
    fmProgSave = TProgSaveForm{};
    VrTimer1.Reset();
    Lpt_Reset();
    Com_Reset();
    Com_SetOpenWait(0);
    Com_SetDeviceResolver([](int) { return QString(); });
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

  void TearDown() override {
    VrTimer1.Reset();
    Debug_Close();
    Lpt_SetWaitHook({});
    Com_Reset();
    Com_SetDeviceResolver({});
    Com_SetLineFactory({});
    PortIO_Set(nullptr);
    App_ExeFileName.clear();
  }

  static void WriteFile(const QString& Path, const QByteArray& Bytes) {
    QFile F(Path);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write(Bytes);
  }
  static QByteArray ReadFile(const QString& Path) {
    QFile F(Path);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
  }

  // Program N of the bank with the given figures ("1"/"0" per output, output 1 first) and durations.
  static void MakeProg(int N, std::initializer_list<std::pair<const char*, int>> Figures) {
    TProg& P = ProgBank.Progs[N];
    P.Loaded = true;
    int J = 0;
    for (const auto& [Outs, Duration] : Figures) {
      TFigure& F = P.Figures[++J];
      F.Used = true;
      F.Duration = Duration;
      const QString Bits = QString::fromLatin1(Outs);
      for (int K = 1; K <= OutCount; ++K) F.Outs[K] = K <= Bits.size() && Bits[K - 1] == QLatin1Char('1');
    }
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
