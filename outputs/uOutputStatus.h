// What the outputs record of their own state, for the front panel's lamps and marks.
// The parallel port's driver loaded or not started, the serial port open or unreachable, the USB board held.
#pragma once

struct TOutputStatus {
  // The parallel port's driver is loaded: LPT1's own port is held (lamp ledDriverLPT).
  bool LptClaimed = false;
  // The parallel port was not started ("InitLPT" off in the preferences file) (mark lblInitLPTDisabled).
  bool LptNotStarted = false;
  // The serial output port is open (lamp ledDriverCOM).
  bool ComOpen = false;
  // The serial output cannot reach a port: it failed, the chosen port is not listed by the system, or
  // the serial port was not started ("InitCom" off) (mark lblInitCOMDisabled).
  bool ComUnreachable = false;
  // The USB board is held: frames reach it.
  bool UsbDetected = false;
  // A rescan of the USB devices runs: the status reads "not detected" meanwhile (mark lblInitUSBDisabled).
  bool UsbScanning = false;
};

extern TOutputStatus OutputStatus;
