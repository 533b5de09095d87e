// The front panel as plain data: every setting and display of the main window that the logic uses.
// The window shows this state and forwards the user's events to the handlers. The displays that
// follow the shared state (marked "derived") are set only by Panel_Derive, which the window's
// refresh runs once at the end of each event (App_GuiRefresh); the logic changes the state.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "uArray.h"
#include "uColors.h"
#include "uProgs.h"

// A push button whose caption and hint are HTML.
struct THtmlButton {
  QString Caption;
  QString Hint;
  TColor Color = clSilver;
  TColor HoverColor = clSilver;  // derived for the program buttons
  TColor PressedColor = clLime;
  int Tag = 0;
};

using TLedRow = TArray1<bool, OutCount>;

// An entry of the recent-files list: a full path and its kind (1 single program, 2 group).
struct TRecentFile {
  QString Path;
  int Kind = 0;
};
constexpr int RecentFilesMax = 10;

// The main window's place on the screen, kept in the preferences file between runs.
struct TWindowPlacement {
  bool Valid = false;
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool Maximized = false;
};

struct TFrontPanel {
  // Playback switches.
  bool btnProgOn = false;            // ON down; OFF is down when false
  bool rbSpeedProg = false;          // speed from the figures; the fixed speed when false
  int tbSpeedFixed = 1320;           // slider 50..1500; fixed interval = 1520 - position
  bool tbSpeedFixedEnabled = true;  // derived
  bool rbProgAuto = true;            // Auto; Manu when false
  bool rbProgAllowChange = true;     // "Autoriser modifications"
  bool cbProgSelectChangeAtEnd = true;
  int PendingProg = 0;               // program chosen to follow the running one (0: none)
  bool ActProgRunOnce = false;       // checked state of "Boucle unique"
  bool ActProgResetOnStop = false;   // checked state of "Reset sur Stop"
  QString ActProgSetNameCaption;

  // Displays.
  int64_t DisplayTimer = 1;  // the timer interval, an unsigned 32-bit count
  int DisplayProg = 1;  // derived
  int displayLine = 1;
  bool ledRun = false;

  // LED rows: LedsOut[o] shows output o (derived: the figure last shown, ProgBank.FigureShown);
  // ledsOutForced[o] is output o of the forcing pattern.
  TLedRow LedsOut;
  TColor LedsOutLit = clOrange;   // derived
  TColor LedsOutUnlit = clMaroon; // derived
  TLedRow ledsOutForced;
  bool ledsOutForcedMultiSelect = true;

  // Status lamps and marks, derived from what the outputs record (OutputStatus).
  bool ledDriverLPT = false;
  bool ledDriverCOM = false;
  bool lblInitCOMDisabled = false;
  bool lblInitLPTDisabled = false;
  bool lblInitUSBDisabled = true;
  bool UsbDetected = false;

  // Buttons.
  TArray1<THtmlButton, ProgCount> btnProg;
  THtmlButton btnBlackout;
  THtmlButton btnForceOuts;

  QString lblProg;  // derived
  QString Caption;  // window title

  // The "Fichier" menu's recent files, newest first.
  std::vector<TRecentFile> RecentFiles;
  TWindowPlacement Placement;
};

extern TFrontPanel Panel;

// Puts the front panel back in its design state.
void Panel_Reset();

// Fixed interval of the slider position: 1520 - position.
inline int Panel_FixedInterval() { return 1520 - Panel.tbSpeedFixed; }

// Forcing row: toggles LED Index (1..32). Without multi-select, lighting one LED puts out the others.
void Panel_ToggleForcedLed(int Index);
// Multi-select of the forcing row; switching it from on to off puts out every LED.
void Panel_SetForcedMultiSelect(bool Value);

// Caption, hint and colour of program N's button.
void Prog_RefreshButton(int N);
// All eight program buttons silver.
void Progs_ResetButtonColors();
// Makes program N the current one at position 1 and recaptions the naming command.
void Prog_Select(int N);
// Records the group file and shows its name in the window title.
void App_SetTitle(const QString& FileName);
