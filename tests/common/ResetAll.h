// One reset for every test: every global of the libraries the test links goes back to its start state.
// The hardware is behind fakes (recording port I/O, no serial device, a USB bus with nothing plugged
// in) and the playback timer is on its real clock. Fixtures call it in SetUp and TearDown and then set
// only what is their own. Which libraries are linked comes from the test build
// (VESTRIO_TEST_LINKS_<LIBRARY>, tests/CMakeLists.txt).
#pragma once

#include <memory>

#include "uDebug.h"
#include "uPaths.h"
#include "uRemotePrefs.h"
#include "uUserPrefs.h"
#include "uUtils.h"

#ifdef VESTRIO_TEST_LINKS_CORE
#include "uEditCmds.h"
#include "uGrid.h"
#include "uHistory.h"
#include "uPanel.h"
#include "uProgs.h"
#endif
#ifdef VESTRIO_TEST_LINKS_ENGINE
#include "uLifecycle.h"
#include "uFileCmds.h"
#include "uTimer.h"
#include "uVerbs.h"
#endif
#ifdef VESTRIO_TEST_LINKS_REMOTE
#include "uRemote.h"
#endif
#ifdef VESTRIO_TEST_LINKS_OUTPUTS_LPT
#include "uLPT.h"
#include "uPortIORecording.h"
#endif
#ifdef VESTRIO_TEST_LINKS_OUTPUTS_COM
#include "uCom.h"
#include "uComLine.h"
#endif
#ifdef VESTRIO_TEST_LINKS_OUTPUTS_USB
#include "uHidFake.h"
#include "uUsb.h"
#endif
#ifdef VESTRIO_TEST_LINKS_OUTPUTS_NET
#include "uSacnNet.h"
#endif
#ifdef VESTRIO_TEST_LINKS_OUTPUTS
#include "uOutputs.h"
#endif
#ifdef VESTRIO_TEST_LINKS_OUTPUTS_STATUS
#include "uOutputStatus.h"
#endif

inline void Test_ResetGlobals() {
#ifdef VESTRIO_TEST_LINKS_REMOTE
  // Stopped first: nothing remote acts while the rest is put back.
  Remote_ResetForTests();
#endif
  UserPrefs = TUserPrefs{};
  RemotePrefs = TRemotePrefs{};
  Utils_SetTickCountOffset(0);
#ifdef VESTRIO_TEST_LINKS_CORE
  Progs_ResetAll();
  Panel_Reset();
  Grid_Init();
  EditHistory_Set(nullptr);
#endif
#ifdef VESTRIO_TEST_LINKS_ENGINE
  VrTimer1.Reset();
  VrTimer1.SetClock(nullptr);
  fmProgSave = TProgSaveForm{};
  App_SystemClose = false;
  App_ExeFileName.clear();
  Verbs_Reset();
  App_SetRefreshListener(nullptr);
#endif
#ifdef VESTRIO_TEST_LINKS_OUTPUTS_LPT
  Lpt_Reset();
  Lpt_SetWaitHook({});
#endif
#ifdef VESTRIO_TEST_LINKS_OUTPUTS_NET
  // The network writers never reach the network.
  Net_ResetForTests();
  Net_OnOlaStatus = nullptr;
#endif
#ifdef VESTRIO_TEST_LINKS_OUTPUTS
  // The built-in writers, over the network writers just reset.
  Outputs_Reset();
#endif
#ifdef VESTRIO_TEST_LINKS_OUTPUTS_COM
  Com_Reset();
  Com_SetOpenWait(0);
  Com_SetLineFactory({});
  Com_SetDeviceResolver([](int) { return QString(); });
  Com_SetPresenceTest({});
  Com_SetConsoleListFile({});
  Com_SetSysRoot({});
#endif
#ifdef VESTRIO_TEST_LINKS_OUTPUTS_LPT
  PortIO_UseRecording(true);
#endif
#ifdef VESTRIO_TEST_LINKS_OUTPUTS_USB
  Usb_SetBackend(std::make_unique<TFakeHidBackend>());
#endif
#ifdef VESTRIO_TEST_LINKS_OUTPUTS_STATUS
  OutputStatus = TOutputStatus{};
#endif
  // The log closed, and the paths as before Paths_Init: nothing points into an earlier test's folder.
  Debug_Close();
  AppPath.clear();
  IniFileName.clear();
  ReadmeFileName.clear();
  DebugFileName.clear();
  DataPath.clear();
  DefaultGroupFileName.clear();
  ExampleGroupFileName.clear();
  PathsPortable = true;
}
