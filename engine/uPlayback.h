// The playback engine: steps through the selected program's figures and sends them to the outputs.
// It steps on the playback clock, by the navigator or by hand.
#pragma once

#include "uProgs.h"

void Prog_Start();
void Prog_Stop();
// Sends the figure at the position, then advances the position.
void Prog_StepNext();
// Moves the position back, then sends the figure at the new position.
void Prog_StepPrev();

// Handler of ON and OFF: starts when ON is down, stops otherwise.
void btnProgOnClick();
// The user pressed ON (true) or OFF (false).
void btnProgOnOffPress(bool On);
// The tick of the playback clock.
void VrTimer1Timer();
void tbSpeedFixedChange();
void rbSpeedProgClick();
void rbProgAutoClick();

enum class TNavButton { nbPlay, nbPause, nbStop, nbPrev, nbBack, nbStep, nbNext, nbOther };
void btnProgNavButtonClick(TNavButton Button);

void ActProgRunOnceExecute();
void ActProgResetOnStopExecute();

// Program selection, as a click on program button N does it.
void btnProg1Click(int N);
// A user's click on program button N. While playback runs in Auto mode with "wait for the end of the
// running program" checked, the choice is kept (only the latest) and carried out right after the running
// program has sent its last figure, or when playback stops; otherwise it is carried out at once.
void Prog_Choose(int N);
// The user checked or unchecked "wait for the end of the running program"; unchecking it carries out
// a pending choice at once.
void cbProgSelectChangeAtEndClick();

// The timer interval for the figure at position P of the selected program: its duration when the
// speed comes from the program, else the fixed interval (also when there is no figure at P).
uint32_t Prog_IntervalAt(int P);
