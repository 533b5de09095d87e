// Puts the shared records back in their process-start state around each test.
#pragma once

#include <gtest/gtest.h>

#include "ResetAll.h"
#include "QtPrinters.h"
#include "ScriptedUi.h"
#include "TestBank.h"
#include "uEditCmds.h"
#include "uGrid.h"
#include "uPanel.h"
#include "uProgs.h"
#include "uUserPrefs.h"

class CoreTest : public ::testing::Test {
 protected:
  TScriptedUiScope Scope;
  TScriptedUi& Ui = Scope.Ui;

  void SetUp() override { Test_ResetGlobals(); }
  void TearDown() override { Test_ResetGlobals(); }

  // Selects program N as the window's selection does it, without the engine.
  static void Show(int N) {
    ProgBank.Index = N;
    Grid_FromProg(N);
  }

  static QString RowText(int Row) {
    QString S;
    for (int K = 1; K <= OutCount; ++K) S += GridProg.CellOn(K, Row) ? QLatin1Char('1') : QLatin1Char('0');
    return S;
  }
};
