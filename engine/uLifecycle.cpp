// The life of the application: process start and end, start-up, the offer of recovered programs, the close.
#include "uLifecycle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "uUserInterface.h"
#include "uCom.h"
#include "uDebug.h"
#include "uFileCmds.h"
#include "uFrame.h"
#include "uEditCmds.h"
#include "uGrid.h"
#include "uIni.h"
#include "uLPT.h"
#include "uOutputStatus.h"
#include "uOutputs.h"
#include "uPanel.h"
#include "uPaths.h"
#include "uPlayback.h"
#include "uPortIO.h"
#include "uPrefsFile.h"
#include "uProgFiles.h"
#include "uRes.h"
#include "uSelector.h"
#include "uTimer.h"
#include "uUsb.h"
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
  Outputs_Done();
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
    OutputStatus.LptNotStarted = true;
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
    OutputStatus.ComUnreachable = true;
    return;
  }
  Com_Init();
}


// The interface type read from the preferences stays in force unless "default.dat" names one: a
// user's choice in the options is kept from one run to the next.
void Progs_Init() {
  AllOffFigure.Outs = TOuts{};
  for (int N = 1; N <= ProgCount; ++N) {
    TProg& P = ProgBank.Progs[N];
    P.Modified = false;
    P.FileName.clear();
    P.ShortName = rsFmtDefaultShortName.arg(Fmt3(N));
    P.LongName = rsFmtDefaultLongName.arg(Fmt3(N));
    Prog_RefreshButton(N);
    Panel.btnProg[N].Hint = rsBtnProgHint1 + Fmt3(N) + rsBtnProgHint3 + rsBtnProgHintNotLoadedText;
  }
  // The user's start-up show, or else the installation's example (read only: a save asks for a name).
  if (QFileInfo(DefaultGroupFileName).isFile() || ExampleGroupFileName.isEmpty()) {
    FileCmd_LoadGroup(DefaultGroupFileName);
  } else if (QFileInfo(ExampleGroupFileName).isFile()) {
    FileCmd_LoadGroup(ExampleGroupFileName);
    ProgBank.FileName.clear();
    Panel.Caption = rsAppTitle;
  }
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
  // Each tick is an event of its own: it ends with one refresh.
  VrTimer1.OnTimer = [] { App_OnEvent(VrTimer1Timer); };
  App_Init();
  Usb_Reset();
}

bool App_SystemClose = false;

QString App_RecoveryFileName() { return QFileInfo(IniFileName).absoluteDir().filePath(rsRecoveryFile); }

namespace {

// An error at a close requested by the system has nobody to read a message box: it is logged.
void ReportCloseError(const QString& Message) {
  if (!App_SystemClose) {
    UserInterface().ShowError(Message);
    return;
  }
  qWarning("%s", qUtf8Printable(Message));
  if (UserPrefs.DebugOn) Debug_Write(Message);
}

}  // namespace

void App_OfferRecovery() {
  const QString Name = App_RecoveryFileName();
  if (!QFileInfo(Name).isFile()) return;
  if (!UserInterface().AskYesNo(rsRecoveryQuestion.arg(Name))) {
    const QString Backup = Name + QStringLiteral(".old");
    QFile::remove(Backup);
    QFile::rename(Name, Backup);
    return;
  }
  if (!Progs_LoadRecovery(Name)) return;
  for (int N = 1; N <= ProgCount; ++N) Prog_RefreshButton(N);
  if (ProgBank.FileName.isEmpty())
    Panel.Caption = rsAppTitle;
  else
    App_SetTitle(ProgBank.FileName);
  btnProg1Click(Prog_InRange(ProgBank.Index) ? ProgBank.Index : 1);
  QFile::remove(Name);
}

bool FormCloseQuery() {
  bool CanClose = true;
  try {
    Prefs_Save(IniFileName);
  } catch (const EWriteError& E) {
    // Shown, then the close goes on: a read-only preferences file must not trap the user.
    ReportCloseError(E.Message());
  }
  if (ProgBank.IsRunning) {
    Prog_Stop();
    Outputs_Write(AllOffFigure);
    ClosingAllOffAt = Outputs_FrameCount();
  }
  if (Progs_IsAnyModified() && App_SystemClose) {
    // Nobody can answer the save prompt: the edits go to the recovery file, offered at the next start.
    try {
      Progs_SaveRecovery(App_RecoveryFileName());
    } catch (const EWriteError&) {
      ReportCloseError(rsRecoveryWriteFailed.arg(App_RecoveryFileName()));
    }
  } else if (Progs_IsAnyModified()) {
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
