// The user's preferences. The defaults below are those of a first run without a preferences file.
#pragma once

#include <QString>
#include <cstdint>

struct TUserPrefs {
  bool BlackOutStopRun = true;
  bool ForcedMultiselect = true;
  bool ComRTSAddDelay = false;
  int32_t ComRTSDelayBefore = 5;
  int32_t ComRTSDelayAfter = 10;
  bool LptDriverLoadOnAppStartup = false;
  QString LptInterfaceType = QStringLiteral("ot8");
  bool LptDataBlocAddDelay = false;
  bool LptCtrlAddDelay = false;
  int32_t LptDataBlocDelay = 2;
  int32_t LptCtrlDelay = 2;
  bool GuiGridCellColorByGroupe = true;
  bool DebugOn = false;
  bool DebugWriteInfosToDebugFile = false;
};

extern TUserPrefs UserPrefs;

// Hand-edited entries of the preferences file, read straight from IniFileName and never written
// by the program.
bool Prefs_ReadInitLpt();             // "System" / "InitLPT", default true
bool Prefs_ReadInitCom();             // "System" / "InitCom", default true
bool Prefs_ReadLptDirectIO();         // "Lpt" / "LptDirectIO", default false
QString Prefs_ReadComDevice(int N);   // "ComDevices" / "COM<N>", empty when not given
