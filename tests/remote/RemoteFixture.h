// The remote control's tests: the real main window offscreen over the recording port, the real module
// loaded from the build folder, a manual clock for the auto-release and the limits, in a network
// namespace that holds only loopback.
#pragma once

#include <gtest/gtest.h>

#include "LoopbackNamespace.h"
#include "RemoteClients.h"
#include "WindowFixture.h"
#include "uClock.h"
#include "uGrid.h"
#include "uModuleLoader.h"
#include "uOutputs.h"
#include "uPlayback.h"
#include "uPanel.h"
#include "uProgs.h"
#include "uRemote.h"
#include "uRemotePrefs.h"
#include "uTimer.h"
#include "uVerbs.h"

inline const QByteArray TestToken = "0123456789abcdef0123456789abcdef";
inline const QByteArray Bearer = "Authorization: Bearer " + TestToken;

// Everything a command may change, to tell that a refused one changed nothing.
struct TSnapshot {
  TRemoteState State;
  uint64_t Frames = 0;
  int FigureIndexRun = 0;
  int Slider = 0;
  bool SpeedProg = false;
  bool operator==(const TSnapshot&) const = default;
};
inline TSnapshot Snapshot() {
  return {Remote_ReadState(), Outputs_FrameCount(), ProgBank.FigureIndexRun, Panel.tbSpeedFixed, Panel.rbSpeedProg};
}

class RemoteTest : public WindowTest {
 protected:
  // The remote's clock (auto-release, limits) and the playback's, each moved by hand.
  std::shared_ptr<TManualClock> Clock = std::make_shared<TManualClock>();
  std::shared_ptr<TManualClock> PlayClock = std::make_shared<TManualClock>();
  uint16_t OscPort = 9770;
  uint16_t HttpPort = 9771;

  void SetUp() override {
    WindowTest::SetUp();
    Module_SetSearchPath({QStringLiteral(VESTRIO_REMOTE_MODULE_DIR)});
    Remote_SetClock(Clock, [this] { return static_cast<int64_t>(Clock->Now()); });
    VrTimer1.SetClock(PlayClock);
    Prefs.Enabled = true;
    Prefs.Token = QString::fromLatin1(TestToken);
  }
  void TearDown() override {
    Remote_ResetForTests();
    WindowTest::TearDown();
  }

  // The remote's preferences, put in place once the window's start-up has read the (empty) file.
  TRemotePrefs Prefs;
  void Open() {
    OpenWindow();
    RemotePrefs = Prefs;
  }

  // The window with three programs of known figures, program 1 selected, and the remote control on.
  void Start() {
    Open();
    for (int N = 1; N <= 3; ++N) {
      TProg& P = ProgBank.Progs[N];
      P.Loaded = true;
      P.ShortName = QStringLiteral("P%1").arg(N);
      for (int F = 1; F <= 4; ++F) {
        P.Figures[F].Used = true;
        P.Figures[F].Duration = 100;
        P.Figures[F].Outs[N + F] = true;  // program N, figure F: output N + F alone
      }
    }
    Main->RunCommand([] {
      btnProg1Click(1);
      Remote_Apply();
    });
    ASSERT_TRUE(Remote_Running()) << qPrintable(Remote_Banner());
  }

  THttpReply Post(const QByteArray& Path, const QList<QByteArray>& Headers = {Bearer}) {
    return Http(HttpPort, "POST", "/api/v1/" + Path, Headers);
  }
  THttpReply Get(const QByteArray& Path, const QList<QByteArray>& Headers = {}) {
    return Http(HttpPort, "GET", Path, Headers);
  }
};
