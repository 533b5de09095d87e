// Reading and writing the preferences file, and the window's own storage under "fmMain\".
// It holds the user's settings, the values owned by the outputs (port addresses, serial port
// number), the forcing pattern, the interface type, and the window's placement and recent files.
#pragma once

#include <QString>

// Reads every key (a missing file or key gives the defaults), then Prefs_Apply.
void Prefs_Load(const QString& FileName);
// Passes the values read on: interface type, forcing row multi-select, debug switch.
void Prefs_Apply();
// Writes every stored key, the window placement and the recent files in one atomic write. Raises
// EWriteError ("Impossible d'écrire dans …") when the file cannot be written.
void Prefs_Save(const QString& FileName);
// Adds a path to the recent-files list (kind 1 single program, 2 group) and stores the list.
void Prefs_AddRecentFile(const QString& Path, int Kind);
