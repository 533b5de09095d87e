// The user's verbs: arguments checked, then the same handlers as the window's controls.
#include "uVerbs.h"

#include "uFrame.h"
#include "uGrid.h"
#include "uPanel.h"
#include "uPlayback.h"
#include "uProgs.h"
#include "uRes.h"
#include "uUserInterface.h"

bool OutputTestActive = false;

namespace {

constexpr int IntervalMin = 1520 - 1500;  // the slider's range, 50..1500
constexpr int IntervalMax = 1520 - 50;

// Who holds the forcing: the force button (the window's mouse, a remote face) and the outputs a
// remote face forced on one by one.
struct TForceHolds {
  bool WindowButton = false;
  bool RemoteButton = false;
  TOuts RemoteOuts;
};
TForceHolds Holds;

bool AnyOn(const TOuts& Outs) {
  for (const bool On : Outs.Items)
    if (On) return true;
  return false;
}

bool ForceHeld() { return Holds.WindowButton || Holds.RemoteButton || AnyOn(Holds.RemoteOuts); }

// Forcing follows its holds: it starts when held, ends when nothing holds it, and a changed row goes
// out at once while it lasts.
void FollowHolds(bool RowChanged) {
  if (ForceHeld()) {
    if (!ProgBank.Forced || RowChanged) btnForceOutsMouseDown();
  } else if (ProgBank.Forced) {
    btnForceOutsMouseUp();
  }
}

// Puts output K out in the forcing row; true when it was lit.
bool PutOut(int K) {
  if (!Panel.ledsOutForced[K]) return false;
  Panel_ToggleForcedLed(K);
  return true;
}

TVerbResult Done() { return {}; }
TVerbResult Bad(const QString& Message) { return {TVerbStatus::vsBadArgument, Message}; }

// Every verb starts here: nothing moves while the output test drives the outputs.
bool Refused(TVerbResult& Result) {
  if (!OutputTestActive) return false;
  Result = {TVerbStatus::vsRefused, rsVerbOutputTest};
  return true;
}

}  // namespace

TVerbResult Verb_ProgramSelect(int N) {
  TVerbResult R;
  if (Refused(R)) return R;
  if (!Prog_InRange(N)) return Bad(rsFmtVerbProgramRange.arg(N));
  Prog_Choose(N);
  return Done();
}

TVerbResult Verb_ProgramPlay(int N) {
  TVerbResult R;
  if (Refused(R)) return R;
  if (!Prog_InRange(N)) return Bad(rsFmtVerbProgramRange.arg(N));
  Prog_Choose(N);
  if (!Panel.btnProgOn) btnProgOnOffPress(true);
  return Done();
}

TVerbResult Verb_Play(bool On) {
  TVerbResult R;
  if (Refused(R)) return R;
  btnProgOnOffPress(On);
  return Done();
}

TVerbResult Verb_Blackout(TSwitch Switch) {
  TVerbResult R;
  if (Refused(R)) return R;
  const bool Want = Switch == TSwitch::swToggle ? !ProgBank.Blackout : Switch == TSwitch::swOn;
  if (Want != ProgBank.Blackout) btnBlackoutClick();
  return Done();
}

TVerbResult Verb_ForceButton(bool Down, TForceHolder Holder) {
  TVerbResult R;
  if (Refused(R)) return R;
  (Holder == TForceHolder::fhWindow ? Holds.WindowButton : Holds.RemoteButton) = Down;
  FollowHolds(false);
  return Done();
}

TVerbResult Verb_ForceOutput(int K, bool On) {
  TVerbResult R;
  if (Refused(R)) return R;
  if (!TOuts::InRange(K)) return Bad(rsFmtVerbOutputRange.arg(K));
  bool Changed = false;
  if (On) {
    if (!Panel.ledsOutForced[K]) {
      Panel_ToggleForcedLed(K);
      Changed = true;
    }
    Holds.RemoteOuts[K] = true;
    // Without multi-select, lighting K put the others out: they are no longer forced on.
    for (int O = 1; O <= OutCount; ++O) Holds.RemoteOuts[O] = Holds.RemoteOuts[O] && Panel.ledsOutForced[O];
  } else {
    Changed = PutOut(K);
    Holds.RemoteOuts[K] = false;
  }
  FollowHolds(Changed);
  return Done();
}

TVerbResult Verb_ForceRelease(TForceHolder Holder) {
  TVerbResult R;
  if (Refused(R)) return R;
  bool Changed = false;
  if (Holder == TForceHolder::fhWindow) {
    Holds.WindowButton = false;
  } else {
    Holds.RemoteButton = false;
    for (int O = 1; O <= OutCount; ++O)
      if (Holds.RemoteOuts[O]) Changed = PutOut(O) || Changed;
    Holds.RemoteOuts = TOuts{};
  }
  FollowHolds(Changed);
  return Done();
}

bool Verb_ForceHeldByRemote() { return ProgBank.Forced && (Holds.RemoteButton || AnyOn(Holds.RemoteOuts)); }

TVerbResult Verb_StepNext() {
  TVerbResult R;
  if (Refused(R)) return R;
  btnProgNavButtonClick(TNavButton::nbNext);
  return Done();
}

TVerbResult Verb_StepPrev() {
  TVerbResult R;
  if (Refused(R)) return R;
  btnProgNavButtonClick(TNavButton::nbPrev);
  return Done();
}

TVerbResult Verb_StepGoto(int K) {
  TVerbResult R;
  if (Refused(R)) return R;
  const int Count = GridProg.FigureRows();
  if (Count <= 0) return Bad(rsFmtVerbNoFigure.arg(K).arg(ProgBank.Index));
  if (K < 1 || K > Count) return Bad(rsFmtVerbFigureRange.arg(K).arg(Count));
  ProgBank.FigureIndexRun = K;
  Prog_StepNext();
  return Done();
}

TVerbResult Verb_Loop(bool On) {
  TVerbResult R;
  if (Refused(R)) return R;
  if (ProgBank.RunOnce == On) ActProgRunOnceExecute();
  return Done();
}

TVerbResult Verb_Interval(int Ms) {
  TVerbResult R;
  if (Refused(R)) return R;
  if (Ms < IntervalMin || Ms > IntervalMax) return Bad(rsFmtVerbIntervalRange.arg(Ms).arg(IntervalMin).arg(IntervalMax));
  if (Panel.rbSpeedProg) {
    Panel.rbSpeedProg = false;
    rbSpeedProgClick();
  }
  Panel.tbSpeedFixed = 1520 - Ms;
  tbSpeedFixedChange();
  return Done();
}

TVerbResult Verb_SpeedFromProgram(bool FromProgram) {
  TVerbResult R;
  if (Refused(R)) return R;
  Panel.rbSpeedProg = FromProgram;
  rbSpeedProgClick();
  return Done();
}

void Verbs_Reset() {
  Holds = TForceHolds{};
  OutputTestActive = false;
}
