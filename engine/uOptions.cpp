// The options dialog's logic: reading and storing its values, addresses, access test, USB text.
#include "uOptions.h"

#include <algorithm>

#include "uUserInterface.h"
#include "uCom.h"
#include "uComLine.h"
#include "uLPT.h"
#include "uOutputs.h"
#include "uPanel.h"
#include "uRes.h"
#include "uSacnNet.h"
#include "uUserPrefs.h"
#include "uUtils.h"

// Copies the preferences, the live serial number and parallel addresses, the bank's interface type
// and the network settings into one value set; the addresses become text through
// Options_AddressText.
TOptionsValues Options_Read() {
  const TUserPrefs& P = UserPrefs;
  TOptionsValues V;
  V.BlackOutStopRun = P.BlackOutStopRun;
  V.ForcedMultiselect = P.ForcedMultiselect;
  V.ComNum1 = Com_GetNumber(1);
  V.ComRTSAddDelay = P.ComRTSAddDelay;
  V.ComRTSDelayBefore = P.ComRTSDelayBefore;
  V.ComRTSDelayAfter = P.ComRTSDelayAfter;
  V.LptDriverLoadOnAppStartup = P.LptDriverLoadOnAppStartup;
  V.LptAddr1 = Options_AddressText(Lpt1.Address);
  V.LptAddr2 = Options_AddressText(Lpt2.Address);
  V.LptCtrlAddDelay = P.LptCtrlAddDelay;
  V.LptDataBlocDelay = P.LptDataBlocDelay;
  V.LptCtrlDelay = P.LptCtrlDelay;
  // Only the seven types the dialog has a choice for pass through; any other falls back to ot8, so
  // confirming the dialog unchanged turns such a type into ot8.
  switch (ProgBank.OutType) {
    case ot8:
    case ot8p8:
    case ot32:
    case ot32c:
    case ot32h:
    case ot32e:
    case ot32o:
      V.Interface = ProgBank.OutType;
      break;
    default:
      V.Interface = ot8;
      break;
  }
  V.GuiGridCellColorByGroupe = P.GuiGridCellColorByGroupe;
  V.DebugWriteInfosToDebugFile = P.DebugWriteInfosToDebugFile;
  V.Net = NetSettings;
  return V;
}

void Options_Store(const TOptionsValues& V) {
  TUserPrefs& P = UserPrefs;
  P.BlackOutStopRun = V.BlackOutStopRun;
  P.ForcedMultiselect = V.ForcedMultiselect;
  // The panel takes the new forcing mode at once, not at the next start.
  Panel_SetForcedMultiSelect(V.ForcedMultiselect);
  // The access test has normally set the number already; closing and reopening a port in use for
  // the same number would only interrupt its frames.
  if (ComPorts[1].Present && Com_GetNumber(1) != std::max(V.ComNum1, 1)) Com_SetNumber(1, V.ComNum1, true);
  P.ComRTSAddDelay = V.ComRTSAddDelay;
  P.ComRTSDelayBefore = V.ComRTSDelayBefore;
  P.ComRTSDelayAfter = V.ComRTSDelayAfter;
  P.LptDriverLoadOnAppStartup = V.LptDriverLoadOnAppStartup;
  Options_ParseLptAddress(V.LptAddr1, Lpt1.Address);
  Options_ParseLptAddress(V.LptAddr2, Lpt2.Address);
  P.LptDataBlocAddDelay = V.LptCtrlAddDelay;
  P.LptCtrlAddDelay = V.LptCtrlAddDelay;
  P.LptDataBlocDelay = V.LptDataBlocDelay;
  P.LptCtrlDelay = V.LptCtrlDelay;
  // The type is compared before and after so that the bank is marked modified only on a real
  // change; confirming with the same type leaves it unmodified.
  const TOutType Before = ProgBank.OutType;
  ProgBank.OutType = V.Interface;
  if (ProgBank.OutType != Before) Progs_SetModified(true);
  P.GuiGridCellColorByGroupe = V.GuiGridCellColorByGroupe;
  P.DebugWriteInfosToDebugFile = V.DebugWriteInfosToDebugFile;
  // Debug writing follows the checkbox at once, as Prefs_Apply does at load.
  P.DebugOn = V.DebugWriteInfosToDebugFile;
  // The CID is the program's own: the dialog does not change it.
  const QUuid Cid = NetSettings.Cid;
  NetSettings = Net_Clamped(V.Net);
  NetSettings.Cid = Cid;
  Net_EnsureCid(NetSettings);
  // The outputs and the network layer are told last, once every value they read is stored.
  Outputs_InterfaceChanged();
  Net_SettingsChanged();
}

QString Options_AddressText(uint16_t Address) {
  return QString::number(Address, 16).toUpper().rightJustified(3, QLatin1Char('0')) + QLatin1Char('h');
}

// Examples: "378h" goes to HexStrToWord without its "h"; "888d" and "888" both give 888; "70000"
// keeps its low 16 bits, 4464; "-1" gives 65535.
void Options_ParseLptAddress(const QString& Text, uint16_t& Address) {
  if (Text.isEmpty()) return;
  const QChar Last = Text.back().toUpper();
  if (Last == QLatin1Char('H')) {
    Address = HexStrToWord(Text.chopped(1));
    return;
  }
  const QString Decimal = Last == QLatin1Char('D') ? Text.chopped(1) : Text;
  bool Ok = false;
  const qlonglong Value = Decimal.toLongLong(&Ok, 10);
  if (Ok) Address = static_cast<uint16_t>(Value & 0xFFFF);
}

// Each slot that has a port object adds one item; when the list is longer than two characters its
// last two, the separator after the final item, are cut, otherwise the none text stands in.
QString Options_DetectedPortsText() {
  QString List;
  for (int N = 1; N <= ComSlotCount; ++N)
    if (ComPorts[N].Created) List += rsFmtOptComDetectedItem.arg(N);
  if (List.size() > 2)
    List.chop(2);
  else
    List = rsOptComNone;
  return rsOptComDetected + List;
}

QString Options_ComDeviceText(int Number) {
  // A number below 1 is shown and looked up as COM1. Three texts: no device, a device that
  // Com_UsableDevice does not accept (the console text), or the device itself.
  const int N = std::max(Number, 1);
  const QString Device = Com_DeviceName(N);
  if (Device.isEmpty()) return rsFmtOptComNoDevice.arg(N);
  if (Com_UsableDevice(N).isEmpty()) return rsFmtOptComConsole.arg(N).arg(Device);
  return rsFmtOptComDevice.arg(N).arg(Device);
}

bool Options_ComAccessTest(int Number) {
  if (!ComPorts[1].Present) return false;
  if (ComPorts[1].IsOpen) {
    // Playback uses the port: it is reopened on the new number and stays open.
    Com_SetNumber(1, Number, true);
    return ComPorts[1].IsOpen;
  }
  // Closed port: the number is changed, the port opened once and closed again, so the test leaves
  // it closed with the new number in force.
  Com_SetNumber(1, Number, true);
  const bool Ok = Com_Open(1);
  if (Ok) Com_Close(1);
  return Ok;
}


void lblInitUSBDisabledDblClick() { UserInterface().ShowMessage(OutType_ToText(ProgBank.OutType)); }
