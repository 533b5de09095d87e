// The derivation of the front panel's displays from the shared state.
#include "uPanelView.h"

#include "uColors.h"
#include "uOutputStatus.h"
#include "uPanel.h"
#include "uProgs.h"
#include "uRes.h"
#include "uSelector.h"

void Panel_Derive() {
  TFrontPanel& P = Panel;
  P.DisplayProg = ProgBank.Index;
  P.tbSpeedFixedEnabled = !P.rbSpeedProg;
  for (int N = 1; N <= ProgCount; ++N) P.btnProg[N].HoverColor = ProgBank.Progs[N].Loaded ? clLime : clRed;
  P.lblProg = rsFmtLblProg.arg(Fmt3(ProgBank.Index), Prog_LongLabel(ProgBank.Index));

  // The LED row shows the figure last shown (the forcing pattern as it went out while forcing). Lime
  // and green while the outputs follow the LEDs; orange and maroon when playback is stopped or a
  // blackout holds the outputs off.
  P.LedsOut = ProgBank.FigureShown;
  const bool Following = ProgBank.Forced || (ProgBank.IsRunning && !ProgBank.Blackout);
  P.LedsOutLit = Following ? clLime : clOrange;
  P.LedsOutUnlit = Following ? clGreen : clMaroon;

  const TOutputStatus& S = OutputStatus;
  P.ledDriverLPT = S.LptClaimed;
  P.lblInitLPTDisabled = S.LptNotStarted;
  P.ledDriverCOM = S.ComOpen;
  P.lblInitCOMDisabled = S.ComUnreachable;
  P.UsbDetected = S.UsbDetected;
  P.lblInitUSBDisabled = !S.UsbDetected || S.UsbScanning;
}
