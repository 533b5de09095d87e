// Paths of the files that live beside the executable.
#pragma once

#include <QString>

extern QString AppPath;         // folder of the executable, ending with "/"
extern QString IniFileName;     // the preferences file
extern QString ReadmeFileName;  // AppPath + "a_lire.txt"
extern QString DebugFileName;   // AppPath + "DebugLog.txt"

// Sets the four paths from the executable's full path. The preferences file is the executable's
// path with its extension replaced by ".ini"; an executable without extension gets ".ini" appended.
void Paths_Init(const QString& ExeFileName);
