// Parallel-port output: data and control register writes, the 8, 8 + 8 and 32-output modes, the driver.
#include "uLPT.h"

#include <algorithm>

#include "uDebug.h"
#include "uOutputStatus.h"
#include "uPortIO.h"
#include "uRes.h"
#include "uUserPrefs.h"
#include "uUtils.h"

TLptPort Lpt1{888, 0};
TLptPort Lpt2{632, 0};
bool LptDriverLoaded = false;

namespace {

TWaitHook WaitHook;

void Wait(uint32_t Ms) { WaitOrHook(WaitHook, Ms); }

// A wait from the preferences; a negative value (hand-edited file) would otherwise read as a wait
// of some 49 days.
uint32_t PrefWait(int32_t Ms) { return static_cast<uint32_t>(std::max<int32_t>(Ms, 0)); }

uint16_t ControlAddress(const TLptPort& Port) { return static_cast<uint16_t>(Port.Address + 2); }

// Outputs 8g-7 to 8g of the figure, lowest first.
TLptByte Group(const TFigure& Figure, int G) {
  TLptByte Outs{};
  for (int K = 0; K < 8; ++K) Outs[static_cast<size_t>(K)] = Figure.Outs[8 * G - 7 + K];
  return Outs;
}

QString Level(const QString& Name, bool Value) { return Name + (Value ? QLatin1Char('1') : QLatin1Char('0')); }

// The data lines of Port1 (and Port2 with two ports), each write followed by the data wait when
// delays are switched on.
void WriteDataLines(const TFigure& Figure, bool TwoPorts, const TLptSettings& S) {
  TLptPort Port1 = S.Port1, Port2 = S.Port2;
  Lpt_WriteData(Port1, Group(Figure, 1));
  if (S.AddDelay) Wait(S.DataWait);
  if (!TwoPorts) return;
  Lpt_WriteData(Port2, Group(Figure, 2));
  if (S.AddDelay) Wait(S.DataWait);
}

// Groups 1 to Groups on Port1: each group's byte on the data lines, then a pulse on its own control
// line (Select, Init, Autofeed, Strobe) tells its latch to take it; between pulses every control line
// is at 0 (register 11).
void WriteLatched(const TFigure& Figure, int Groups, const TLptSettings& S) {
  TLptPort Port = S.Port1;
  const uint32_t DataWait = S.AddDelay ? S.DataWait : 1;
  const uint32_t CtrlWait = S.AddDelay ? S.CtrlWait : 1;
  for (int G = 1; G <= Groups; ++G) {
    Lpt_WriteData(Port, Group(Figure, G));
    Wait(DataWait);
    Lpt_WriteControl(Port, false, false, false, false);
    Lpt_WriteControl(Port, G == 4, G == 3, G == 2, G == 1);
    Wait(CtrlWait);
    Lpt_WriteControl(Port, false, false, false, false);
    Wait(CtrlWait);
  }
}

template <typename F>
void IgnoringErrors(F&& Operation) {
  try {
    Operation();
  } catch (...) {
    // The library's own result is not used: the driver load that follows reports the state.
  }
}

}  // namespace

bool Lpt_WriteData(TLptPort& Port, const TLptByte& Outs) {
  try {
    IPortIO& Io = PortIO();
    Io.WritePort(ControlAddress(Port), Port.Width, 0);
    if (!Io.Ready()) return true;
    uint8_t Data = 0;
    QString Bits;
    for (int K = 0; K < 8; ++K) {
      const bool On = Outs[static_cast<size_t>(K)];
      if (On) Data = static_cast<uint8_t>(Data | (1u << K));
      Bits += On ? QLatin1Char('1') : QLatin1Char('0');
    }
    Io.WritePort(Port.Address, Port.Width, Data);
    if (UserPrefs.DebugOn) Debug_Write(rsFmtLptWriteData.arg(Port.Address).arg(Data).arg(Bits));
    return true;
  } catch (...) {
    return false;
  }
}

bool Lpt_WriteControl(TLptPort& Port, bool Strobe, bool Autofeed, bool Init, bool Select) {
  try {
    const uint8_t Value = static_cast<uint8_t>((Strobe ? 0 : 1) + (Autofeed ? 0 : 2) + (Init ? 4 : 0) + (Select ? 0 : 8));
    IPortIO& Io = PortIO();
    if (!Io.Ready()) return true;
    Io.WritePort(ControlAddress(Port), Port.Width, Value);
    if (UserPrefs.DebugOn)
      Debug_Write(rsFmtLptWriteControl.arg(Port.Address)
                      .arg(Value)
                      .arg(Level(rsLptStrobe, Strobe), Level(rsLptAutofeed, Autofeed), Level(rsLptInitLine, Init),
                           Level(rsLptSelect, Select)));
    return true;
  } catch (...) {
    return false;
  }
}

TLptSettings Lpt_CurrentSettings() {
  TLptSettings S;
  S.Port1 = Lpt1;
  S.Port2 = Lpt2;
  S.AddDelay = UserPrefs.LptCtrlAddDelay;
  S.DataWait = PrefWait(UserPrefs.LptDataBlocDelay);
  S.CtrlWait = PrefWait(UserPrefs.LptCtrlDelay);
  return S;
}

void Lpt_WriteFigure(TFigure Figure) { Lpt_WriteFigure(Outputs_FrameFor(Figure), ProgBank.OutType); }

void Lpt_WriteFigure(TFigure Figure, TOutType Type) { Lpt_WriteFigure(Figure, Type, Lpt_CurrentSettings()); }

void Lpt_WriteFigure(const TFigure& Figure, TOutType Type, const TLptSettings& Settings) {
  switch (Type) {
    case ot16:
      WriteLatched(Figure, 2, Settings);
      break;
    case ot24:
      WriteLatched(Figure, 3, Settings);
      break;
    case ot32:
      WriteLatched(Figure, 4, Settings);
      break;
    case ot8p8:
      WriteDataLines(Figure, true, Settings);
      break;
    default:
      WriteDataLines(Figure, false, Settings);
      break;
  }
}

void TLptWriter::Write(const TFigure& Frame, TOutType Type) {
  Lpt_WriteFigure(Frame, Type, HasFixed ? Settings : Lpt_CurrentSettings());
}

void Lpt_Init() {
  Lpt1.Width = 0;
  Lpt2.Width = 0;
  if (UserPrefs.DebugOn) Debug_Write(rsLptInit);
  IPortIO& Io = PortIO();
  IgnoringErrors([&] { Io.StopDriver(); });
  IgnoringErrors([&] { Io.StartDriver(); });
  IgnoringErrors([&] { Io.EnableDirectAccess(); });
  if (!LptDriverLoaded) Lpt_DriverLoad();
  if (OutType_IsLpt(ProgBank.OutType)) {
    if (UserPrefs.DebugOn) Debug_Write(rsDebugBlackout);
    Lpt_WriteFigure(AllOffFigure);
  }
  Lpt_DriverUnload();
}

void Lpt_DriverLoad() {
  IPortIO& Io = PortIO();
  bool Started = true;
  try {
    Io.StartDriver();
  } catch (...) {
    Started = false;
  }
  // Loaded means that LPT1's own port is held, not merely some parallel port.
  const bool Lpt1Served = Io.Ready() && Io.Claimed(Lpt1.Address);
  LptDriverLoaded = Started && Lpt1Served;
  OutputStatus.LptClaimed = LptDriverLoaded;
  if (UserPrefs.DebugOn) {
    Debug_Write(rsLptDriverLoad);
    if (Io.Ready() && !Lpt1Served) Debug_Write(rsFmtLptPortUnavailable.arg(Lpt1.Address));
    Debug_Write(LptDriverLoaded ? rsLptDriverLoadOk : rsLptDriverLoadError);
  }
}

void Lpt_DriverUnload() {
  try {
    PortIO().StopDriver();
  } catch (...) {
    // Unloading never fails as far as the program is concerned.
  }
  LptDriverLoaded = false;
  OutputStatus.LptClaimed = false;
  if (UserPrefs.DebugOn) {
    Debug_Write(rsLptDriverUnload);
    Debug_Write(rsLptDriverUnloadOk);
  }
}

void Lpt_SetWaitHook(std::function<void(uint32_t)> Hook) { WaitHook = std::move(Hook); }

void Lpt_Reset() {
  Lpt1 = TLptPort{888, 0};
  Lpt2 = TLptPort{632, 0};
  LptDriverLoaded = false;
  OutputStatus.LptClaimed = false;
  OutputStatus.LptNotStarted = false;
  WaitHook = nullptr;
}
