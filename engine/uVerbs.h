// The user's verbs: one set for the window's controls, the remote control and any other face.
// Play program N, ON and OFF, blackout, forcing, steps, loop, speed. Each verb checks its arguments,
// refuses a value out of range with a French message and then changes nothing, and otherwise acts as
// the window's control does. The caller runs it as a user command (App_RunCommand), whose refresh shows
// the change.
#pragma once

#include <QString>

enum class TVerbStatus {
  vsOk,
  vsBadArgument,  // a value out of range: nothing changed
  vsRefused,      // not now (the output test drives the outputs): nothing changed
};

struct TVerbResult {
  TVerbStatus Status = TVerbStatus::vsOk;
  QString Message;  // French, empty when done
  bool Ok() const { return Status == TVerbStatus::vsOk; }
};

enum class TSwitch { swOff, swOn, swToggle };

// Who holds the force button down: the window's mouse or a remote face. Forcing lasts while anyone
// holds it or an output is forced on by Verb_ForceOutput.
enum class TForceHolder { fhWindow, fhRemote };

// Set while the output test mode drives the outputs: every verb is refused then (a remote face
// answers 409). Nothing else changes it.
extern bool OutputTestActive;

// Program N (1..8) chosen, as its button does (when playback runs with "wait for the end of the
// running program" checked, the choice waits for that end).
TVerbResult Verb_ProgramSelect(int N);
// Program N chosen, then ON pressed when it is not down.
TVerbResult Verb_ProgramPlay(int N);
// ON (true) or OFF (false) pressed.
TVerbResult Verb_Play(bool On);
TVerbResult Verb_Blackout(TSwitch Switch);

// The force button pressed (Down) or released by Holder: while held, the forcing pattern goes out and
// playback holds; at the end of forcing the grid row at the playback position goes out.
TVerbResult Verb_ForceButton(bool Down, TForceHolder Holder);
// Output K (1..32) forced on: lit in the forcing row (alone when the row is not multi-select) and
// forcing held while it is; off: put out in the row, and forcing ends when nothing else holds it.
// While forcing, every change of the row goes out at once.
TVerbResult Verb_ForceOutput(int K, bool On);
// Lets go of everything Holder holds: its press of the force button and, for a remote face, every
// output forced on through Verb_ForceOutput (put out in the row). Forcing ends when nothing holds it.
TVerbResult Verb_ForceRelease(TForceHolder Holder);
// Whether forcing is held by a remote face (its button or forced outputs).
bool Verb_ForceHeldByRemote();

// The navigator's forward and backward steps.
TVerbResult Verb_StepNext();
TVerbResult Verb_StepPrev();
// Figure K (1..the program's figure count) goes out at once and playback goes on after it.
TVerbResult Verb_StepGoto(int K);
// Loop on: the program plays again from its first figure; off: single pass ("Boucle unique").
TVerbResult Verb_Loop(bool On);
// The fixed speed's interval, Ms from 20 to 1470 (the slider's range); the fixed speed is chosen.
TVerbResult Verb_Interval(int Ms);
// Speed from the figures' durations (true) or the fixed speed (false).
TVerbResult Verb_SpeedFromProgram(bool FromProgram);

// Live control (tap tempo, speed factor) joins here, each verb checking its arguments the same way;
// the remote's address table (remote/face/uRemoteRoutes.cpp) then names it for OSC and HTTP.

// Forgets who holds the forcing (tests).
void Verbs_Reset();
