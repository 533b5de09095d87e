// Shared set-up of the parallel-port tests: recording port I/O, fresh state, a temporary debug log.
// The recording backend also records the writer's waits; the bank, panel and preferences are fresh.
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <initializer_list>
#include <vector>

#include "LogMessages.h"
#include "ResetAll.h"
#include "uDebug.h"
#include "uLPT.h"
#include "uPanel.h"
#include "uPaths.h"
#include "uPortIORecording.h"
#include "uProgs.h"
#include "uRes.h"
#include "uUserPrefs.h"

using TEvents = std::vector<TPortIOEvent>;

inline TPortIOEvent W(uint16_t Address, uint32_t Value) { return TPortIOEvent::MakeWrite(Address, Value); }
inline TPortIOEvent Wt(uint32_t Ms) { return TPortIOEvent::MakeWait(Ms); }
inline TPortIOEvent Op(TPortIOEvent::TKind Kind) { return TPortIOEvent::Make(Kind); }

// Concatenates sequences of events, outputs or log lines.
template <typename C>
C Cat(std::initializer_list<C> Parts) {
  C All;
  for (const C& Part : Parts)
    for (const auto& Item : Part) All.push_back(Item);
  return All;
}

inline void PrintTo(const TPortIOEvent& E, std::ostream* Os) {
  static const char* Names[] = {"Write", "Wait", "StartDriver", "StopDriver", "EnableDirectAccess"};
  *Os << Names[E.Kind];
  if (E.Kind == TPortIOEvent::Write) *Os << "(" << E.Address << ", w" << int(E.Width) << ", " << E.Value << ")";
  if (E.Kind == TPortIOEvent::Wait) *Os << "(" << E.Value << " ms)";
}

class LptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LogDir.isValid());
    Test_ResetGlobals();
    DebugFileName = LogDir.filePath(rsDebugFile);
    UserPrefs.DebugOn = true;
    Rec = &PortIO_UseRecording(true);
    Lpt_SetWaitHook([this](uint32_t Ms) { Rec->Wait(Ms); });
  }

  void TearDown() override { Test_ResetGlobals(); }

  QTemporaryDir LogDir;
  TPortIORecording* Rec = nullptr;
};
