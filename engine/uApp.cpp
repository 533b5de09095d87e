#include "uApp.h"

#include <QCoreApplication>

#include "uAppUi.h"
#include "uCom.h"
#include "uDebug.h"
#include "uFileCmds.h"
#include "uFrame.h"
#include "uGrid.h"
#include "uIni.h"
#include "uLPT.h"
#include "uOutputs.h"
#include "uPanel.h"
#include "uPaths.h"
#include "uPlayback.h"
#include "uPortIO.h"
#include "uPrefs.h"
#include "uProgFiles.h"
#include "uRes.h"
#include "uSelector.h"
#include "uTimer.h"
#include "uUserPrefs.h"

QString App_ExeFileName;

namespace {

// The frame count right after the close request's all-off frame (0: none sent), so that the end
// of the process sends it only when it did not go out last.
uint64_t ClosingAllOffAt = 0;

}  // namespace

void App_ProcessStart() {
  PortIO_Init();
  Com_DetectPorts();
}

void App_ProcessEnd() {
  VrTimer1.Reset();
  // A program that quits leaves every output off, whatever the playback state, exactly once: the
  // close request sent it already when playback was running and nothing went out since.
  if (ClosingAllOffAt == 0 || ClosingAllOffAt != Outputs_FrameCount()) Outputs_Write(AllOffFigure);
  ClosingAllOffAt = 0;
  Com_Done();
  PortIO_Done();
}

void App_InitPaths() {
  Paths_Init(App_ExeFileName.isEmpty() ? QCoreApplication::applicationFilePath() : App_ExeFileName);
}

void App_InitDebug() {
  if (!UserPrefs.DebugOn) return;
  Debug_WriteSeparator();
  Debug_Write(rsDebugAppStart);
  Debug_WriteSeparator();
}

void App_InitLpt() {
  if (!Prefs_ReadInitLpt()) {
    Panel.lblInitLPTDisabled = true;
    return;
  }
  try {
    Lpt_Init();
  } catch (...) {
    // A failing parallel-port start-up must not stop the program; the lamp shows the driver state.
  }
  if (UserPrefs.LptDriverLoadOnAppStartup) Lpt_DriverLoad();
}

void App_InitCom() {
  if (!Prefs_ReadInitCom()) {
    Panel.lblInitCOMDisabled = true;
    return;
  }
  Com_Init();
}

void Usb_Reset() { Panel.UsbDetected = false; }

void Progs_Init() {
  AllOffFigure.Outs = TOuts{};
  for (int N = 1; N <= ProgCount; ++N) {
    TProg& P = ProgBank.Progs[N];
    P.Modified = false;
    P.FileName.clear();
    P.ShortName = rsFmtDefaultShortName.arg(Fmt3(N));
    P.LongName = rsFmtDefaultLongName.arg(Fmt3(N));
    ProgBank.OutType = ot8;
    Prog_RefreshButton(N);
    Panel.btnProg[N].Hint = rsBtnProgHint1 + Fmt3(N) + rsBtnProgHint3 + rsBtnProgHintNotLoadedText;
  }
  Progs_LoadGroup(AppPath + rsDefaultGroupFile);
}

void App_Init() {
  App_InitPaths();
  Prefs_Load(IniFileName);
  App_InitDebug();
  App_InitLpt();
  App_InitCom();
  Progs_Init();
  btnProg1Click(1);
  btnBlackoutClick();
  tbSpeedFixedChange();
}

void FormCreate() {
  VrTimer1.OnTimer = VrTimer1Timer;
  App_Init();
  Usb_Reset();
  App_GuiRefresh();
}

bool FormCloseQuery() {
  bool CanClose = true;
  try {
    Prefs_Save(IniFileName);
  } catch (const EWriteError& E) {
    // Shown, then the close goes on: a read-only preferences file must not trap the user.
    AppUi().ShowError(E.Message());
  }
  if (ProgBank.IsRunning) {
    Prog_Stop();
    Outputs_Write(AllOffFigure);
    ClosingAllOffAt = Outputs_FrameCount();
  }
  if (Progs_IsAnyModified()) {
    const TModalResult R = ProgSave_Offer();
    CanClose = R == TModalResult::mrOk || R == TModalResult::mrIgnore;
  }
  if (UserPrefs.DebugOn) {
    Debug_WriteSeparator();
    Debug_Write(rsDebugAppClose);
    Debug_WriteSeparator();
    Debug_Close();
  }
  return CanClose;
}
