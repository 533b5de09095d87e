// The life of the application: process start and end, the start-up with the window, the close request.
// The process start comes before the window; the start-up is run by the main window's creation.
#pragma once

#include <QString>

// The executable's full path from which the file paths are derived (the running program's own
// path unless a test sets another).
extern QString App_ExeFileName;

// Before any window exists: the port-I/O layer decides whether it can write, and COM1 to COM16 are probed.
void App_ProcessStart();
// After the window has closed: the serial port object is released and the port-I/O driver stopped.
void App_ProcessEnd();

// The creation of the main window: App_Init, then the USB state cleared.
void FormCreate();
void App_Init();
void App_InitPaths();
void App_InitDebug();
void App_InitLpt();
void App_InitCom();

// Start-up initialisation of the bank: defaults, then "default.dat" beside the executable.
void Progs_Init();

// Set when the system asked the program to close (a signal): nobody can answer the save prompt, so
// the modified programs go to the recovery file instead, and errors are logged, not shown.
extern bool App_SystemClose;
// The recovery file, beside the preferences file.
QString App_RecoveryFileName();
// At start-up, once the window is up: when a recovery file is there, offers to reopen its programs.
// Accepted, the programs come back as they were (still marked modified, with their file names) and
// the file is removed; declined, it is kept as a backup beside it and no longer offered.
void App_OfferRecovery();

// The close request. Returns whether the window may close. The preferences are written first (a
// failure is reported and the close goes on), a running playback is stopped and the outputs switched
// off, the save prompt is offered when anything is modified, and the closing lines are logged.
bool FormCloseQuery();
