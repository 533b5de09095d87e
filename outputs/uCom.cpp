// Serial-port output: the port slots, the RTS-framed frame, its debug lines, and the output port's failures.
#include "uCom.h"

#include <algorithm>

#include "uUserInterface.h"
#include "uComPort.h"
#include "uDebug.h"
#include "uOutputStatus.h"
#include "uRes.h"
#include "uUserPrefs.h"
#include "uUtils.h"

TArray1<TComPortSlot, ComSlotCount> ComPorts;

namespace {

uint32_t OpenWait = ComOpenWaitMs;
// The output port failed to open or while open; frames are dropped until Com_RetryOutput.
bool OutputFailed = false;
TComPresenceTest PresenceTest;

// The object of a slot in range, or null. Looked up afresh after every wait: the waits process
// events, and an event may replace or release the object.
TComPort* PortOf(int Slot) {
  if (!decltype(ComPorts)::InRange(Slot)) return nullptr;
  return ComPorts[Slot].Port.get();
}

// Slot 1, the output port, serves whenever its object exists; the others only when detected.
bool IsPresent(int Slot) {
  if (!PortOf(Slot)) return false;
  return Slot == 1 || (ComPorts[Slot].Present && ComPorts[Slot].Created);
}

void NoticeLineFailure();

void MakeOutputPort() {
  if (ComPorts[1].Port) return;
  ComPorts[1].Port = std::make_unique<TComPort>(1);
  // A device that goes away while nothing is written is an event of its own: shown at once.
  ComPorts[1].Port->SetOnFailed([] { App_OnEvent(NoticeLineFailure); });
}

// "1" for an output that is on, "0" otherwise, for Count outputs from First.
QString OutBits(const TOuts& Outs, int First, int Count) {
  QString Bits;
  Bits.reserve(Count);
  for (int O = First; O < First + Count; ++O) Bits += Outs[O] ? QLatin1Char('1') : QLatin1Char('0');
  return Bits;
}

// A preference wait in milliseconds; a negative value (hand-edited file) waits nothing rather than
// about 49 days.
uint32_t WaitMs(int32_t Ms) { return static_cast<uint32_t>(std::max<int32_t>(Ms, 0)); }

// The output port's line failed: closed at once, without the wait of a normal closing, shown by
// the lamp and the red mark, and logged once (whatever DebugOn says, like every opening and closing).
void OutputLineFailed() {
  TComPortSlot& S = ComPorts[1];
  if (S.Port) S.Port->Close();
  S.IsOpen = false;
  OutputFailed = true;
  OutputStatus.ComOpen = false;
  OutputStatus.ComUnreachable = true;
  Debug_Write(rsComWriteFailed);
}

// True when the output port's line has failed since it was last opened.
bool LineFailed() {
  const TComPort* Port = PortOf(1);
  return Port && Port->Failed();
}

// Takes a failure of the open output port into account, once.
void NoticeLineFailure() {
  if (ComPorts[1].IsOpen && LineFailed()) OutputLineFailed();
}

TWaitHook WaitHook;

// A fixed wait of the serial output (after opening, around RTS): Delay, or the test's hook.
void Wait(uint32_t Ms) { WaitOrHook(WaitHook, Ms); }

// Waits, processing events, until the queued bytes of slot 1 have left the line, for at most
// ComDrainTimeoutMs so that a stuck line cannot hold the program; a failed line ends it at once.
void WaitDrained() {
  const uint32_t Start = GetTickCount32();
  for (;;) {
    TComPort* Port = PortOf(1);
    if (!Port || Port->Failed() || Port->Drained() || GetTickCount32() - Start > ComDrainTimeoutMs) return;
    Delay(1);
  }
}

bool IsBlankOrControl(char C) { return static_cast<unsigned char>(C) <= 0x20; }

}  // namespace

void Com_SetOpenWait(uint32_t Ms) { OpenWait = Ms; }

void Com_SetWaitHook(std::function<void(uint32_t)> Hook) { WaitHook = std::move(Hook); }

void Com_SetPresenceTest(TComPresenceTest Test) { PresenceTest = std::move(Test); }

void Com_Reset() {
  for (int N = 1; N <= ComSlotCount; ++N) {
    if (TComPort* Port = PortOf(N)) Port->Close();
    ComPorts[N] = TComPortSlot{};
  }
  OpenWait = ComOpenWaitMs;
  WaitHook = nullptr;
  OutputFailed = false;
  OutputStatus.ComOpen = false;
  OutputStatus.ComUnreachable = false;
}

bool Com_PortExists(int N) {
  if (N < 1) return false;
  const QString Device = Com_UsableDevice(N);
  if (Device.isEmpty()) return false;
  return PresenceTest ? PresenceTest(Device) : Com_DeviceListed(Device);
}

void Com_DetectPorts() {
  MakeOutputPort();
  for (int N = 1; N <= ComSlotCount; ++N) {
    TComPortSlot& Slot = ComPorts[N];
    try {
      if (!Com_PortExists(N)) {
        Slot.Present = false;
        Slot.Created = false;
        continue;
      }
      if (Slot.Created) continue;
      Slot.Present = true;
      // Slot 1's object is the output port, made above.
      if (N != 1) Slot.Port = std::make_unique<TComPort>(N);
      Slot.Created = true;
    } catch (...) {
      Slot.Present = false;
      return;
    }
  }
}

bool Com_SetOpen(int Slot, bool Open) {
  if (!PortOf(Slot)) return false;
  TComPortSlot& S = ComPorts[Slot];
  {
    TBusyCursor Busy;
    if (!Open) {
      S.Port->Close();
      S.IsOpen = false;
    } else if (S.Port->Open()) {
      S.IsOpen = true;
    }
    Wait(OpenWait);
  }
  OutputStatus.ComOpen = S.IsOpen;
  if (Slot == 1) Com_RefreshMark();
  // Written whatever DebugOn says.
  Debug_Write(S.IsOpen ? rsComOpened : rsComClosed);
  return S.IsOpen == Open;
}

bool Com_Open(int Slot) {
  if (!IsPresent(Slot)) return false;
  return Com_SetOpen(Slot, true);
}

bool Com_Close(int Slot) {
  if (!IsPresent(Slot)) return false;
  return Com_SetOpen(Slot, false);
}

bool Com_SetNumber(int Slot, int Number, bool Reopen) {
  if (Slot == 1) MakeOutputPort();
  if (!IsPresent(Slot)) return false;
  const bool WasOpen = ComPorts[Slot].IsOpen;
  if (Reopen) Com_Close(Slot);
  TComPort* Port = PortOf(Slot);
  if (!Port) return false;
  const int NewNumber = std::max(Number, 1);
  const bool Changed = Port->ComNumber() != NewNumber;
  Port->SetComNumber(NewNumber);
  if (Reopen && WasOpen) Com_Open(Slot);
  if (Slot == 1 && Changed) Com_RetryOutput();
  return true;
}

int Com_GetNumber(int Slot) { return IsPresent(Slot) ? PortOf(Slot)->ComNumber() : 0; }

bool Com_SetRts(int Slot, bool Level, bool Reopen) {
  if (!IsPresent(Slot)) return false;
  if (Reopen) Com_Close(Slot);
  TComPort* Port = PortOf(Slot);
  if (!Port) return false;
  // A line without modem control refuses the level; the frame still goes out.
  Port->SetRts(Level);
  if (Reopen) Com_Open(Slot);
  return true;
}

void Com_SendHex(int Slot, const QString& Text) {
  QByteArray Chars = Text.toLatin1().left(255);
  if (!IsPresent(Slot) || Chars.isEmpty()) return;
  qsizetype Begin = 0, End = Chars.size();
  while (Begin < End && IsBlankOrControl(Chars.at(Begin))) ++Begin;
  while (End > Begin && IsBlankOrControl(Chars.at(End - 1))) --End;
  Chars = Chars.mid(Begin, End - Begin);
  if (Chars.startsWith('$')) Chars.remove(0, 1);
  Chars.removeIf([](char C) { return C == ' '; });

  QByteArray Bytes;
  Bytes.reserve((Chars.size() + 1) / 2);
  for (qsizetype I = 0; I < Chars.size(); I += 2)
    Bytes.append(static_cast<char>(HexStrToByte(QString::fromLatin1(Chars.mid(I, 2)))));
  if (Bytes.isEmpty()) return;

  TComPort* Port = PortOf(Slot);
  // All or nothing; a closed port refuses the block and nothing is reported.
  if (Bytes.size() <= Port->OutBuffFree()) Port->PutBlock(Bytes);
}

TComSettings Com_CurrentSettings() {
  TComSettings S;
  S.RtsAddDelay = UserPrefs.ComRTSAddDelay;
  S.RtsBefore = WaitMs(UserPrefs.ComRTSDelayBefore);
  S.RtsAfter = WaitMs(UserPrefs.ComRTSDelayAfter);
  return S;
}

void Com_SendFigure(const TFigure& Figure) { Com_SendFigure(Figure, Com_CurrentSettings()); }

void Com_SendFigure(const TFigure& Figure, const TComSettings& Settings) {
  QString Hex = QStringLiteral("$02");
  for (int First = 1; First <= OutCount; First += 8) Hex += ByteToHexStr(BinStrToByte(OutBits(Figure.Outs, First, 8)));

  Com_SetRts(1, true, false);
  Wait(1);
  if (Settings.RtsAddDelay) Wait(Settings.RtsBefore);
  Com_SendHex(1, Hex);
  NoticeLineFailure();
  if (LineFailed()) return;
  // The board validates the frame with RTS: keep it up until the last byte has left the line.
  WaitDrained();
  NoticeLineFailure();
  if (LineFailed()) return;
  Wait(1);
  if (Settings.RtsAddDelay) Wait(Settings.RtsAfter);
  Com_SetRts(1, false, false);
}

void Com_WriteFigure(TFigure Figure) { Com_WriteFigure(Outputs_FrameFor(Figure), ProgBank.OutType); }

void Com_WriteFigure(TFigure Figure, TOutType Type) { Com_WriteFigure(Figure, Type, Com_CurrentSettings()); }

void Com_WriteFigure(const TFigure& Figure, TOutType Type, const TComSettings& Settings) {
  if (!PortOf(1)) return;
  int Number = Com_GetNumber(1);
  if (Type == ot32c && Com_OpenOutput()) Com_SendFigure(Figure, Settings);
  if (UserPrefs.DebugOn) {
    // The number after the send, unless an event handled during its waits released the port.
    if (TComPort* Port = PortOf(1)) Number = Port->ComNumber();
    Debug_Write(rsFmtComWriteData.arg(Number).arg(OutBits(Figure.Outs, 1, OutCount)));
  }
}

void TComWriter::Write(const TFigure& Frame, TOutType Type) {
  Com_WriteFigure(Frame, Type, HasFixed ? Settings : Com_CurrentSettings());
}

void TComWriter::Release() { Com_CloseOutput(); }

void TComWriter::Done() { Com_Done(); }

void TComWriter::InterfaceChanged() { Com_RetryOutput(); }

bool Com_OutputFailed() { return OutputFailed; }

void Com_RetryOutput() {
  OutputFailed = false;
  Com_RefreshMark();
}

bool Com_OpenOutput() {
  if (!PortOf(1)) return false;
  NoticeLineFailure();
  if (ComPorts[1].IsOpen) return true;
  if (OutputFailed) return false;
  Com_Open(1);
  // A port that does not open is not tried again at every frame (each try waits): only when asked.
  if (!ComPorts[1].IsOpen) OutputFailed = true;
  Com_RefreshMark();
  return ComPorts[1].IsOpen;
}

void Com_CloseOutput() {
  if (ComPorts[1].IsOpen) Com_Close(1);
}

void Com_RefreshMark() {
  const TComPort* Port = PortOf(1);
  const bool Reaches = Port && !OutputFailed && (ComPorts[1].IsOpen || Com_PortExists(Port->ComNumber()));
  OutputStatus.ComUnreachable = !Reaches;
}

void Com_Init() {
  Com_RefreshMark();
  if (!PortOf(1) || ProgBank.OutType != ot32c) return;
  Com_OpenOutput();
  if (UserPrefs.DebugOn) Debug_Write(rsDebugBlackout);
  Com_WriteFigure(AllOffFigure);
}

void Com_Done() {
  TComPortSlot& S = ComPorts[1];
  if (!S.Port) return;
  const bool WasOpen = S.IsOpen;
  S.Port->Close();
  S.Port.reset();
  S.Created = false;
  S.IsOpen = false;
  // Written whatever DebugOn says, as every closing of the port.
  if (WasOpen) Debug_Write(rsComClosed);
}
