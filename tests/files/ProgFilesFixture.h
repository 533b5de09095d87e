// Shared fixture of the program-file tests: a temporary folder, a user interface that records the
// busy cursor and the refreshes, and helpers to build figures and files.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>

#include "ScriptedUi.h"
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

// Output states from text: character k is output k, "1" on; missing characters are off.
inline TOuts OutsOf(const char* Text) {
  TOuts Outs;
  const QByteArray T(Text);
  for (int K = 1; K <= std::min<int>(T.size(), OutCount); ++K) Outs[K] = T[K - 1] == '1';
  return Outs;
}

inline QByteArray OutsText(const TOuts& Outs) {
  QByteArray T;
  for (int K = 1; K <= OutCount; ++K) T += Outs[K] ? '1' : '0';
  return T;
}

inline void SetFigure(int IProg, int J, const char* Outs, int32_t Duration) {
  TFigure& F = ProgBank.Progs[IProg].Figures[J];
  F.Used = true;
  F.Outs = OutsOf(Outs);
  F.Duration = Duration;
}

// The number of figures in use, counted from 1 up to the first one not in use.
inline int UsedFigures(int IProg) {
  int N = 0;
  while (N < FigureCount && ProgBank.Progs[IProg].Figures[N + 1].Used) ++N;
  return N;
}

class ProgFilesTest : public ::testing::Test {
 protected:
  QTemporaryDir Dir;
  TRecordingUi Ui;

  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    Progs_ResetAll();
    Panel_Reset();
    Grid_Init();
    AppUi_Set(&Ui);
  }
  void TearDown() override {
    AppUi_Set(nullptr);
    Progs_ResetAll();
    Panel_Reset();
    Grid_Init();
  }

  QString PathOf(const QString& Name) const { return Dir.filePath(Name); }

  QString WriteFile(const QString& Name, const QByteArray& Bytes) const {
    const QString Path = PathOf(Name);
    QFile F(Path);
    EXPECT_TRUE(F.open(QIODevice::WriteOnly | QIODevice::Truncate));
    F.write(Bytes);
    return Path;
  }

  static QByteArray ReadFile(const QString& Path) {
    QFile F(Path);
    if (!F.open(QIODevice::ReadOnly)) return QByteArray();
    return F.readAll();
  }
};
