// The options dialog's logic, apart from its widgets: its values, addresses, access test, USB text.
// That is the values its controls show and their storing back, the parallel-port address texts, the
// serial access test, and the USB status text.
#pragma once

#include <QString>
#include <cstdint>

#include "uProgs.h"
#include "uSacn.h"

// Every value the options dialog edits, as its controls hold it.
struct TOptionsValues {
  bool BlackOutStopRun = true;
  bool ForcedMultiselect = true;
  int ComNum1 = 1;
  bool ComRTSAddDelay = false;
  int ComRTSDelayBefore = 5;
  int ComRTSDelayAfter = 10;
  bool LptDriverLoadOnAppStartup = false;
  QString LptAddr1 = QStringLiteral("378h");
  QString LptAddr2 = QStringLiteral("278h");
  bool LptCtrlAddDelay = false;
  int LptDataBlocDelay = 2;
  int LptCtrlDelay = 2;
  // The checked interface choice: ot8, ot8p8, ot32, ot32c, ot32h, ot32e or ot32o.
  TOutType Interface = ot8;
  bool GuiGridCellColorByGroupe = true;
  bool DebugWriteInfosToDebugFile = false;
  // The "Réseau" tab (the CID is shown, never changed).
  TNetSettings Net;
};

// The current values (the order of the dialog's filling, without the widget work). A type that has
// no choice of its own (otNone, ot16, ot24) shows the first choice, ot8.
TOptionsValues Options_Read();
// Stores every value back, as the OK button does: preferences, forcing multi-select, serial port
// number, addresses, interface type (the bank is marked modified when it changes, as the type is
// saved in the program files), debug switch; then the outputs follow the new interface at once.
void Options_Store(const TOptionsValues& Values);

// An address as shown: upper-case hexadecimal, at least three digits, then "h" (888 -> "378h").
QString Options_AddressText(uint16_t Address);
// Reads an address field: a final "d" or "D" for decimal, "h" or "H" for hexadecimal (read by
// HexStrToWord), otherwise decimal; the low 16 bits are kept. An empty text or an unreadable
// decimal number leaves Address unchanged.
void Options_ParseLptAddress(const QString& Text, uint16_t& Address);

// "Ports Com détectés : " followed by the slots that have a port object ("COM1, COM3"), or "Aucun".
QString Options_DetectedPortsText();
// The Linux device that COM Number opens, for the user to see what will be used.
QString Options_ComDeviceText(int Number);
// The serial access test: points slot 1 at COM Number and checks that the port opens. The port is
// left in the state it had: closed when it was closed, open (on the new number) when playback was
// using it. False when slot 1 has no port or the port does not open.
bool Options_ComAccessTest(int Number);


// Double-click on the red "USB" mark: shows the bank's interface type as text.
void lblInitUSBDisabledDblClick();
