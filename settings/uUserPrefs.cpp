// The user's preferences and the hand-edited entries read straight from the preferences file.
#include "uUserPrefs.h"

#include "uIni.h"
#include "uPaths.h"
#include "uRes.h"

TUserPrefs UserPrefs;

bool Prefs_ReadInitLpt() {
  return TIniFile(IniFileName).ReadBool(rsSectionSystem, rsKeyInitLpt, true);
}

bool Prefs_ReadInitCom() {
  return TIniFile(IniFileName).ReadBool(rsSectionSystem, rsKeyInitCom, true);
}

bool Prefs_ReadLptDirectIO() {
  return TIniFile(IniFileName).ReadBool(rsSectionLpt, rsKeyLptDirectIO, false);
}

QString Prefs_ReadComDevice(int N) {
  return TIniFile(IniFileName).ReadString(rsSectionComDevices, QStringLiteral("COM%1").arg(N), QString());
}
