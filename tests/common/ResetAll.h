// One reset for every test: every global of the layers the test links back to its start state.
// The hardware is behind fakes (recording port I/O, no serial device, a USB bus with nothing plugged
// in) and the playback timer is on its real clock.
#pragma once

#include <memory>

#include "uUserPrefs.h"

#if __has_include("uProgs.h")
#include "uEditCmds.h"
#include "uGrid.h"
#include "uHistory.h"
#include "uPanel.h"
#include "uProgs.h"
#endif
#if __has_include("uOutputs.h")
#include "uCom.h"
#include "uComLine.h"
#include "uHidFake.h"
#include "uLPT.h"
#include "uOutputs.h"
#include "uPortIORecording.h"
#include "uSacnNet.h"
#include "uUsb.h"
#endif
#if __has_include("uTimer.h")
#include "uApp.h"
#include "uDebug.h"
#include "uFileCmds.h"
#include "uTimer.h"
#endif

inline void Test_ResetGlobals() {
  UserPrefs = TUserPrefs{};
#if __has_include("uProgs.h")
  Progs_ResetAll();
  Panel_Reset();
  Grid_Init();
  EditHistory_Set(nullptr);
#endif
#if __has_include("uTimer.h")
  VrTimer1.Reset();
  VrTimer1.SetClock(nullptr);
  fmProgSave = TProgSaveForm{};
  App_SystemClose = false;
  App_ExeFileName.clear();
  Debug_Close();
#endif
#if __has_include("uOutputs.h")
  Lpt_Reset();
  Lpt_SetWaitHook({});
  // The network writers never reach the network; then the built-in writers over them.
  Net_ResetForTests();
  Outputs_Reset();
  Com_Reset();
  Com_SetOpenWait(0);
  Com_SetLineFactory({});
  Com_SetDeviceResolver([](int) { return QString(); });
  PortIO_UseRecording(true);
  Usb_SetBackend(std::make_unique<TFakeHidBackend>());
#endif
}
