#include "uPlayback.h"

#include "uAppUi.h"
#include "uCom.h"
#include "uDebug.h"
#include "uFrame.h"
#include "uGrid.h"
#include "uLPT.h"
#include "uOutputs.h"
#include "uPanel.h"
#include "uRes.h"
#include "uSelector.h"
#include "uTimer.h"
#include "uUserPrefs.h"

namespace {

void LogProg(const QString& What) {
  if (!UserPrefs.DebugOn) return;
  QString Names;
  if (Prog_InRange(ProgBank.Index)) {
    const TProg& P = ProgBank.Progs[ProgBank.Index];
    Names = P.ShortName + QStringLiteral(" / ") + P.LongName;
  } else {
    Names = QStringLiteral(" / ");
  }
  Debug_WriteSeparator();
  Debug_Write(What + Names);
  Debug_WriteSeparator();
}

void SetIntervalFromSpeed() {
  VrTimer1.SetInterval(Prog_IntervalAt(ProgBank.FigureIndexRun));
  Panel.DisplayTimer = VrTimer1.Interval();
}

// Carries out the program choice that waited for the end of the running program.
void ApplyPendingSelection() {
  const int N = Panel.PendingProg;
  if (N == 0) return;
  Panel.PendingProg = 0;
  btnProg1Click(N);
}

}  // namespace

uint32_t Prog_IntervalAt(int P) {
  if (Panel.rbSpeedProg && Prog_InRange(ProgBank.Index) && P >= 1 && P <= FigureCount)
    return static_cast<uint32_t>(ProgBank.Progs[ProgBank.Index].Figures[P].Duration);
  return static_cast<uint32_t>(Panel_FixedInterval());
}

void Prog_Start() {
  if (OutType_IsLpt(ProgBank.OutType) && !LptDriverLoaded) Lpt_DriverLoad();
  if (ProgBank.OutType == ot32c && !ComPorts[1].IsOpen) Com_Open(1);
  ProgBank.IsRunning = true;
  LogProg(rsDebugProgStart);
  SetIntervalFromSpeed();
  VrTimer1.SetEnabled(true);
  App_GuiRefresh();
}

void Prog_Stop() {
  ProgBank.IsRunning = false;
  LogProg(rsDebugProgStop);
  VrTimer1.SetEnabled(false);
  Panel.ledRun = false;
  App_GuiRefresh();
  if (ProgBank.ResetOnStop) ProgBank.FigureIndexRun = 1;
  if (OutType_IsLpt(ProgBank.OutType) && !UserPrefs.LptDriverLoadOnAppStartup) Lpt_DriverUnload();
  if (ProgBank.OutType == ot32c && ComPorts[1].IsOpen) Com_Close(1);
  // Playback ended: a program choice that waited for the end is carried out now.
  ApplyPendingSelection();
}

void Prog_StepNext() {
  const int P = ProgBank.FigureIndexRun;
  Panel.displayLine = P;
  Outputs_Write(Frame_FromGrid(P));
  if (GridProg.FigureRows() > P) {
    ProgBank.FigureIndexRun = P + 1;
    return;
  }
  // End of the program.
  if (ProgBank.RunOnce) btnProgOnOffPress(false);
  ProgBank.FigureIndexRun = 1;
  ApplyPendingSelection();
}

void Prog_StepPrev() {
  if (ProgBank.FigureIndexRun > 1)
    --ProgBank.FigureIndexRun;
  else
    ProgBank.FigureIndexRun = GridProg.FigureRows();
  const int P = ProgBank.FigureIndexRun;
  Panel.displayLine = P;
  Outputs_Write(Frame_FromGrid(P));
}

void btnProgOnClick() {
  if (Panel.btnProgOn)
    Prog_Start();
  else
    Prog_Stop();
}

void btnProgOnOffPress(bool On) {
  Panel.btnProgOn = On;
  btnProgOnClick();
}

void VrTimer1Timer() {
  Panel.ledRun = !Panel.ledRun;
  if ((!ProgBank.Blackout || !UserPrefs.BlackOutStopRun) && Panel.rbProgAuto && !ProgBank.Forced) Prog_StepNext();
  SetIntervalFromSpeed();
  App_GuiRefresh();
}

void tbSpeedFixedChange() {
  if (Panel.rbSpeedProg) return;
  VrTimer1.SetInterval(static_cast<uint32_t>(Panel_FixedInterval()));
  Panel.DisplayTimer = VrTimer1.Interval();
}

void rbSpeedProgClick() {
  App_GuiRefresh();
  AppUi().RepaintGrid();
}

void rbProgAutoClick() { App_GuiRefresh(); }

void btnProgNavButtonClick(TNavButton Button) {
  switch (Button) {
    case TNavButton::nbPlay:
      btnProgOnOffPress(true);
      ProgBank.Paused = false;
      break;
    case TNavButton::nbPause:
      ProgBank.Paused = true;
      break;
    case TNavButton::nbStop:
      btnProgOnOffPress(false);
      ProgBank.Paused = false;
      break;
    case TNavButton::nbPrev:
    case TNavButton::nbBack:
      Prog_StepPrev();
      break;
    case TNavButton::nbStep:
    case TNavButton::nbNext:
      Prog_StepNext();
      break;
    case TNavButton::nbOther:
      break;
  }
}

void ActProgRunOnceExecute() {
  Panel.ActProgRunOnce = !Panel.ActProgRunOnce;
  ProgBank.RunOnce = Panel.ActProgRunOnce;
}

void ActProgResetOnStopExecute() {
  Panel.ActProgResetOnStop = !Panel.ActProgResetOnStop;
  ProgBank.ResetOnStop = Panel.ActProgResetOnStop;
}

void btnProg1Click(int N) {
  if (!Prog_InRange(N)) return;
  Panel.PendingProg = 0;
  ProgBank.IndexChanging = true;
  Progs_ResetButtonColors();
  Prog_Select(N);
  Grid_FromProg(N);
  Prog_RefreshButton(N);
  ProgBank.IndexChanging = false;
  App_GuiRefresh();
}

void ProgButtonUserClick(int N) {
  if (!Prog_InRange(N)) return;
  if (ProgBank.IsRunning && Panel.rbProgAuto && Panel.cbProgSelectChangeAtEnd) {
    Panel.PendingProg = N;
    App_GuiRefresh();
    return;
  }
  btnProg1Click(N);
}

void cbProgSelectChangeAtEndClick() {
  if (!Panel.cbProgSelectChangeAtEnd) ApplyPendingSelection();
}
