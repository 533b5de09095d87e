// Reading, applying and writing the preferences file, the window's placement and its recent files.
#include "uPrefsFile.h"

#include <algorithm>

#include "uCom.h"
#include "uDebug.h"
#include "uIni.h"
#include "uLPT.h"
#include "uPanel.h"
#include "uPaths.h"
#include "uRemotePrefs.h"
#include "uRes.h"
#include "uSacnNet.h"
#include "uUserPrefs.h"

namespace {

// Keys of the recent-files section, numbered from 1: ItemN holds the path, KindN its kind (Item1,
// Kind1 and so on).
QString ItemKey(int I) { return QStringLiteral("Item%1").arg(I); }
QString KindKey(int I) { return QStringLiteral("Kind%1").arg(I); }

// Reads up to RecentFilesMax entries; an empty or missing ItemN is skipped, so gaps in the
// numbering leave no empty entry and the list closes up.
void LoadStorage(const TIniFile& Ini) {
  Panel.RecentFiles.clear();
  for (int I = 1; I <= RecentFilesMax; ++I) {
    const QString Path = Ini.ReadString(rsSectionRecentFiles, ItemKey(I), QString());
    if (Path.isEmpty()) continue;
    Panel.RecentFiles.push_back({Path, Ini.ReadInteger(rsSectionRecentFiles, KindKey(I), 0)});
  }
  TWindowPlacement& W = Panel.Placement;
  // The placement counts as valid only when a Width key exists and both width and height are
  // positive; otherwise WritePlacement writes nothing for it.
  W.Valid = Ini.ValueExists(rsSectionPlacement, QStringLiteral("Width"));
  W.Left = Ini.ReadInteger(rsSectionPlacement, QStringLiteral("Left"), 0);
  W.Top = Ini.ReadInteger(rsSectionPlacement, QStringLiteral("Top"), 0);
  W.Width = Ini.ReadInteger(rsSectionPlacement, QStringLiteral("Width"), 0);
  W.Height = Ini.ReadInteger(rsSectionPlacement, QStringLiteral("Height"), 0);
  W.Maximized = Ini.ReadBool(rsSectionPlacement, QStringLiteral("Maximized"), false);
  W.Valid = W.Valid && W.Width > 0 && W.Height > 0;
}

void WriteRecentFiles(TIniFile& Ini) {
  // The section is erased first so that a list shorter than the stored one leaves no older ItemN
  // or KindN behind; the list is renumbered from 1.
  Ini.EraseSection(rsSectionRecentFiles);
  int I = 0;
  for (const TRecentFile& F : Panel.RecentFiles) {
    ++I;
    Ini.WriteString(rsSectionRecentFiles, ItemKey(I), F.Path);
    Ini.WriteInteger(rsSectionRecentFiles, KindKey(I), F.Kind);
  }
}

void WritePlacement(TIniFile& Ini) {
  const TWindowPlacement& W = Panel.Placement;
  if (!W.Valid) return;
  Ini.WriteInteger(rsSectionPlacement, QStringLiteral("Left"), W.Left);
  Ini.WriteInteger(rsSectionPlacement, QStringLiteral("Top"), W.Top);
  Ini.WriteInteger(rsSectionPlacement, QStringLiteral("Width"), W.Width);
  Ini.WriteInteger(rsSectionPlacement, QStringLiteral("Height"), W.Height);
  Ini.WriteBool(rsSectionPlacement, QStringLiteral("Maximized"), W.Maximized);
}

// The network interfaces' settings; a missing or unreadable CID gets a new one, kept at the next save.
void LoadNetwork(const TIniFile& Ini) {
  TNetSettings& N = NetSettings;
  // A default-constructed settings value gives the fallback for every missing key.
  const TNetSettings D;
  N.Universe = Ini.ReadInteger(rsSectionNetwork, rsKeyNetUniverse, D.Universe);
  N.Destination = Ini.ReadString(rsSectionNetwork, rsKeyNetDestination, D.Destination);
  N.FirstChannel = Ini.ReadInteger(rsSectionNetwork, rsKeyNetFirstChannel, D.FirstChannel);
  N.OnValue = Ini.ReadInteger(rsSectionNetwork, rsKeyNetOnValue, D.OnValue);
  N.Priority = Ini.ReadInteger(rsSectionNetwork, rsKeyNetPriority, D.Priority);
  N.SourceName = Ini.ReadString(rsSectionNetwork, rsKeyNetSourceName, D.SourceName);
  N.OlaUniverse = Ini.ReadInteger(rsSectionNetwork, rsKeyOlaUniverse, D.OlaUniverse);
  // Clamping happens before the CID is read, so an out-of-range value from the file is corrected;
  // a CID text QUuid cannot parse gives a null CID, which Net_EnsureCid replaces.
  N = Net_Clamped(N);
  N.Cid = QUuid(Ini.ReadString(rsSectionNetwork, rsKeyNetCid, QString()));
  Net_EnsureCid(N);
}

void WriteNetwork(TIniFile& Ini) {
  const TNetSettings& N = NetSettings;
  Ini.WriteInteger(rsSectionNetwork, rsKeyNetUniverse, N.Universe);
  Ini.WriteString(rsSectionNetwork, rsKeyNetDestination, N.Destination);
  Ini.WriteInteger(rsSectionNetwork, rsKeyNetFirstChannel, N.FirstChannel);
  Ini.WriteInteger(rsSectionNetwork, rsKeyNetOnValue, N.OnValue);
  Ini.WriteInteger(rsSectionNetwork, rsKeyNetPriority, N.Priority);
  Ini.WriteString(rsSectionNetwork, rsKeyNetSourceName, N.SourceName);
  // A null CID is written as an empty value, which LoadNetwork reads back as null.
  Ini.WriteString(rsSectionNetwork, rsKeyNetCid, N.Cid.isNull() ? QString() : N.Cid.toString(QUuid::WithoutBraces));
  Ini.WriteInteger(rsSectionNetwork, rsKeyOlaUniverse, N.OlaUniverse);
}

}  // namespace

void Prefs_Load(const QString& FileName) {
  const TIniFile Ini(FileName);
  TUserPrefs& P = UserPrefs;
  P.BlackOutStopRun = Ini.ReadBool(rsSectionBlackOut, rsKeyBlackOutStopRun, true);
  P.ForcedMultiselect = Ini.ReadBool(rsSectionForced, rsKeyForcedMultiselect, true);
  // Character K of the forced-outputs text sets forcing LED K: "1" on, anything else or past the
  // end off; "1010" lights LEDs 1 and 3 and leaves the rest off.
  const QString Forced = Ini.ReadString(rsSectionForced, rsKeyForcedOuts, rsDefaultForcedOuts);
  for (int K = 1; K <= OutCount; ++K) Panel.ledsOutForced[K] = K <= Forced.size() && Forced[K - 1] == QLatin1Char('1');
  P.LptDriverLoadOnAppStartup = Ini.ReadBool(rsSectionLpt, rsKeyLptDriverLoadOnAppStartup, false);
  P.LptInterfaceType = Ini.ReadString(rsSectionLpt, rsKeyLptInterfaceType, QStringLiteral("ot8"));
  // The defaults 888 and 632 are 378h and 278h.
  Lpt1.Address = static_cast<uint16_t>(Ini.ReadInteger(rsSectionLpt, rsKeyLpt1Addr, 888));
  Lpt2.Address = static_cast<uint16_t>(Ini.ReadInteger(rsSectionLpt, rsKeyLpt2Addr, 632));
  Com_SetNumber(1, Ini.ReadInteger(rsSectionCom, rsKeyCom1Addr, 1), false);
  P.ComRTSAddDelay = Ini.ReadBool(rsSectionCom, rsKeyComRTSAddDelay, false);
  P.ComRTSDelayBefore = Ini.ReadInteger(rsSectionCom, rsKeyComRTSDelayBefore, 5);
  P.ComRTSDelayAfter = Ini.ReadInteger(rsSectionCom, rsKeyComRTSDelayAfter, 10);
  P.LptCtrlAddDelay = Ini.ReadBool(rsSectionLpt, rsKeyLptCtrlAddDelay, false);
  P.LptDataBlocDelay = Ini.ReadInteger(rsSectionLpt, rsKeyLptDataBlocDelay, 2);
  P.LptCtrlDelay = Ini.ReadInteger(rsSectionLpt, rsKeyLptCtrlDelay, 2);
  P.GuiGridCellColorByGroupe = Ini.ReadBool(rsSectionMisc, rsKeyGuiGridCellColorByGroupe, true);
  // The debug switch itself is set by Prefs_Apply at the end, which is why the remote-preference
  // problems below are logged on the stored preference, not on DebugOn.
  P.DebugWriteInfosToDebugFile = Ini.ReadBool(rsSectionDebug, rsKeyDebugWriteInfosToDebugFile, false);
  LoadStorage(Ini);
  LoadNetwork(Ini);
  QStringList RemoteProblems;
  RemotePrefs_Read(Ini, RemoteProblems);
  if (P.DebugWriteInfosToDebugFile)
    for (const QString& Line : RemoteProblems) Debug_Write(Line);
  Prefs_Apply();
}

void Prefs_Apply() {
  // The interface type text read from the preferences sets the bank's type.
  ProgBank.OutType = OutType_FromText(UserPrefs.LptInterfaceType);
  Panel_SetForcedMultiSelect(UserPrefs.ForcedMultiselect);
  UserPrefs.DebugOn = UserPrefs.DebugWriteInfosToDebugFile;
}

void Prefs_Save(const QString& FileName) {
  TIniFile Ini(FileName);
  const TUserPrefs& P = UserPrefs;
  Ini.WriteBool(rsSectionSystem, rsKeySystemWriteTest, true);
  Ini.WriteBool(rsSectionBlackOut, rsKeyBlackOutStopRun, P.BlackOutStopRun);
  Ini.WriteBool(rsSectionForced, rsKeyForcedMultiselect, P.ForcedMultiselect);
  QString Forced;
  for (int K = 1; K <= OutCount; ++K) Forced += Panel.ledsOutForced[K] ? QLatin1Char('1') : QLatin1Char('0');
  Ini.WriteString(rsSectionForced, rsKeyForcedOuts, Forced);
  Ini.WriteBool(rsSectionLpt, rsKeyLptDriverLoadOnAppStartup, P.LptDriverLoadOnAppStartup);
  // The type written is the bank's current one, not the text read at load, so a change made in the
  // options dialog is kept to the next run.
  Ini.WriteString(rsSectionLpt, rsKeyLptInterfaceType, OutType_ToText(ProgBank.OutType));
  Ini.WriteInteger(rsSectionLpt, rsKeyLpt1Addr, Lpt1.Address);
  Ini.WriteInteger(rsSectionLpt, rsKeyLpt2Addr, Lpt2.Address);
  // A slot number below 1 is saved as 1.
  Ini.WriteInteger(rsSectionCom, rsKeyCom1Addr, std::max(Com_GetNumber(1), 1));
  Ini.WriteBool(rsSectionCom, rsKeyComRTSAddDelay, P.ComRTSAddDelay);
  Ini.WriteInteger(rsSectionCom, rsKeyComRTSDelayBefore, P.ComRTSDelayBefore);
  Ini.WriteInteger(rsSectionCom, rsKeyComRTSDelayAfter, P.ComRTSDelayAfter);
  Ini.WriteBool(rsSectionLpt, rsKeyLptCtrlAddDelay, P.LptCtrlAddDelay);
  Ini.WriteInteger(rsSectionLpt, rsKeyLptDataBlocDelay, P.LptDataBlocDelay);
  Ini.WriteInteger(rsSectionLpt, rsKeyLptCtrlDelay, P.LptCtrlDelay);
  Ini.WriteBool(rsSectionMisc, rsKeyGuiGridCellColorByGroupe, P.GuiGridCellColorByGroupe);
  Ini.WriteBool(rsSectionDebug, rsKeyDebugWriteInfosToDebugFile, P.DebugWriteInfosToDebugFile);
  WritePlacement(Ini);
  WriteRecentFiles(Ini);
  WriteNetwork(Ini);
  RemotePrefs_Write(Ini);
  // The file is written here; FormCloseQuery catches EWriteError from this save and reports it
  // without stopping the close.
  Ini.UpdateFile();
}

// A path already present, compared without case, returns at once: the list is neither reordered
// nor rewritten. A new path goes to the front and the oldest beyond RecentFilesMax is dropped.
void Prefs_AddRecentFile(const QString& Path, int Kind) {
  auto& List = Panel.RecentFiles;
  for (const TRecentFile& F : List)
    if (F.Path.compare(Path, Qt::CaseInsensitive) == 0) return;
  List.insert(List.begin(), TRecentFile{Path, Kind});
  if (List.size() > RecentFilesMax) List.resize(RecentFilesMax);
  // The list goes to the file at once; a file that cannot be written is reported at the next close.
  try {
    // Only the recent-files section is written here, with the same erase and renumbering as at
    // close.
    TIniFile Ini(IniFileName);
    WriteRecentFiles(Ini);
    Ini.UpdateFile();
  } catch (const EWriteError&) {
  }
}
