// The playback engine: start and stop, the ticks, steps and navigator, speed, loop modes, program choice.
#include "uPlayback.h"

#include "uUserInterface.h"
#include "uCom.h"
#include "uDebug.h"
#include "uFrame.h"
#include "uEditCmds.h"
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

// Counts the stops, so that a start can tell whether a stop was handled during its own waits.
uint64_t StopCount = 0;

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
  const uint64_t Stops = StopCount;
  if (OutType_IsLpt(ProgBank.OutType) && !LptDriverLoaded) Lpt_DriverLoad();
  if (ProgBank.OutType == ot32c) {
    // Switching playback on tries a port that failed again.
    Com_RetryOutput();
    if (!ComPorts[1].IsOpen) Com_OpenOutput();
  }
  // The wait after opening the port processes events: a stop handled in it wins.
  if (StopCount != Stops) return;
  ProgBank.IsRunning = true;
  LogProg(rsDebugProgStart);
  SetIntervalFromSpeed();
  VrTimer1.SetEnabled(true);
}

void Prog_Stop() {
  ++StopCount;
  ProgBank.IsRunning = false;
  LogProg(rsDebugProgStop);
  VrTimer1.SetEnabled(false);
  Panel.ledRun = false;
  if (ProgBank.ResetOnStop) ProgBank.FigureIndexRun = 1;
  if (OutType_IsLpt(ProgBank.OutType) && !UserPrefs.LptDriverLoadOnAppStartup) Lpt_DriverUnload();
  // The serial port stays open while the serial interface is in use: blackout, forcing and the
  // closing frame must reach the board while stopped, and each opening may reset it.
  // Playback ended: a program choice that waited for the end is carried out now.
  ApplyPendingSelection();
}

void Prog_StepNext() {
  const int P = ProgBank.FigureIndexRun;
  Panel.displayLine = P;
  const TFigure Frame = Frame_FromGrid(P);
  // The position moves before the frame is handed over: the frame's waits process events, and a
  // step handled there must find the next position, not this one again.
  const bool AtEnd = GridProg.FigureRows() <= P;
  ProgBank.FigureIndexRun = AtEnd ? 1 : P + 1;
  Outputs_Write(Frame);
  if (!AtEnd) return;
  // End of the program.
  if (ProgBank.RunOnce) btnProgOnOffPress(false);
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
}

void tbSpeedFixedChange() {
  if (Panel.rbSpeedProg) return;
  VrTimer1.SetInterval(static_cast<uint32_t>(Panel_FixedInterval()));
  Panel.DisplayTimer = VrTimer1.Interval();
}

void rbSpeedProgClick() { UserInterface().RepaintGrid(); }

// Auto or Manu is read at each tick; the command's refresh shows the choice.
void rbProgAutoClick() {}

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
}

void Prog_Choose(int N) {
  if (!Prog_InRange(N)) return;
  if (ProgBank.IsRunning && Panel.rbProgAuto && Panel.cbProgSelectChangeAtEnd) {
    Panel.PendingProg = N;
    return;
  }
  btnProg1Click(N);
}

void cbProgSelectChangeAtEndClick() {
  if (!Panel.cbProgSelectChangeAtEnd) ApplyPendingSelection();
}
