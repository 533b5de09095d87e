// Paths of the program's files.
// A portable copy (its folder writable) keeps everything beside the executable. An installed copy
// (its folder read-only, e.g. /usr/bin) keeps the preferences in the user's configuration folder,
// the debug log in the user's state folder and the shows in the user's data folder, and reads its
// read-me and example show from the installation's share/vestrio.
#pragma once

#include <QString>

extern QString AppPath;         // folder of the executable, ending with "/"
extern QString IniFileName;     // the preferences file
extern QString ReadmeFileName;  // "a_lire.txt"
extern QString DebugFileName;   // "DebugLog.txt"
// Folder of the user's shows, ending with "/": AppPath for a portable copy, otherwise
// $XDG_DATA_HOME/vestrio/ (~/.local/share/vestrio/). The file dialogs start there.
extern QString DataPath;
// The group file read at start-up (DataPath + "default.dat"); "Sauver groupe" never writes over it.
extern QString DefaultGroupFileName;
// Read at start-up when DefaultGroupFileName does not exist: the installation's example show
// (share/vestrio/default.dat); empty for a portable copy.
extern QString ExampleGroupFileName;
// True when everything lives beside the executable.
extern bool PathsPortable;

// Sets the paths from the executable's full path. The portable preferences file is the executable's
// path with its extension replaced by ".ini" (an executable without extension gets ".ini" appended);
// the installed one is $XDG_CONFIG_HOME/vestrio/vestrio.ini. The user's folders are created when
// missing.
void Paths_Init(const QString& ExeFileName);
