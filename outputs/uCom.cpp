#include "uCom.h"

#include <algorithm>

#include "uAppUi.h"
#include "uComPort.h"
#include "uDebug.h"
#include "uPanel.h"
#include "uRes.h"
#include "uUserPrefs.h"
#include "uUtils.h"

TArray1<TComPortSlot, ComSlotCount> ComPorts;

namespace {

uint32_t OpenWait = ComOpenWaitMs;

// The object of a slot in range, or null. Looked up afresh after every wait: the waits process
// events, and an event may replace or release the object.
TComPort* PortOf(int Slot) {
  if (!decltype(ComPorts)::InRange(Slot)) return nullptr;
  return ComPorts[Slot].Port.get();
}

bool IsPresent(int Slot) { return decltype(ComPorts)::InRange(Slot) && ComPorts[Slot].Present && PortOf(Slot); }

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

// Waits, processing events, until the queued bytes of slot 1 have left the line, for at most
// ComDrainTimeoutMs so that a stuck line cannot hold the program.
void WaitDrained() {
  const uint32_t Start = GetTickCount32();
  for (;;) {
    TComPort* Port = PortOf(1);
    if (!Port || Port->Drained() || GetTickCount32() - Start > ComDrainTimeoutMs) return;
    Delay(1);
  }
}

bool IsBlankOrControl(char C) { return static_cast<unsigned char>(C) <= 0x20; }

}  // namespace

void Com_SetOpenWait(uint32_t Ms) { OpenWait = Ms; }

void Com_Reset() {
  for (int N = 1; N <= ComSlotCount; ++N) {
    if (TComPort* Port = PortOf(N)) Port->Close();
    ComPorts[N] = TComPortSlot{};
  }
  OpenWait = ComOpenWaitMs;
}

bool Com_PortExists(int N) {
  if (N < 1) return false;
  const QString Device = Com_UsableDevice(N);
  if (Device.isEmpty()) return false;
  const std::unique_ptr<IComLine> Line = Com_NewLine();
  switch (Line->Open(Device)) {
    case TComOpenResult::Opened:
      Line->Close();
      return true;
    case TComOpenResult::Busy:
      return true;
    case TComOpenResult::Failed:
      break;
  }
  return false;
}

void Com_DetectPorts() {
  for (int N = 1; N <= ComSlotCount; ++N) {
    TComPortSlot& Slot = ComPorts[N];
    try {
      if (!Com_PortExists(N)) {
        Slot.Present = false;
        continue;
      }
      if (Slot.Created) continue;
      Slot.Present = true;
      Slot.Port = std::make_unique<TComPort>(N);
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
    Delay(OpenWait);
  }
  Panel.ledDriverCOM = S.IsOpen;
  AppUi().Refresh();
  // Written whatever DebugOn says.
  Debug_Write(S.IsOpen ? rsComOpened : rsComClosed);
  return S.IsOpen == Open;
}

bool Com_Open(int Slot) {
  if (!IsPresent(Slot) || !ComPorts[Slot].Created) return false;
  return Com_SetOpen(Slot, true);
}

bool Com_Close(int Slot) {
  if (!IsPresent(Slot) || !ComPorts[Slot].Created) return false;
  return Com_SetOpen(Slot, false);
}

bool Com_SetNumber(int Slot, int Number, bool Reopen) {
  if (!IsPresent(Slot)) return false;
  const bool WasOpen = ComPorts[Slot].IsOpen;
  if (Reopen) Com_Close(Slot);
  TComPort* Port = PortOf(Slot);
  if (!Port) return false;
  Port->SetComNumber(std::max(Number, 1));
  if (Reopen && WasOpen) Com_Open(Slot);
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

void Com_SendFigure(const TFigure& Figure) {
  QString Hex = QStringLiteral("$02");
  for (int First = 1; First <= OutCount; First += 8) Hex += ByteToHexStr(BinStrToByte(OutBits(Figure.Outs, First, 8)));

  Com_SetRts(1, true, false);
  Delay(1);
  if (UserPrefs.ComRTSAddDelay) Delay(WaitMs(UserPrefs.ComRTSDelayBefore));
  Com_SendHex(1, Hex);
  // The board validates the frame with RTS: keep it up until the last byte has left the line.
  WaitDrained();
  Delay(1);
  if (UserPrefs.ComRTSAddDelay) Delay(WaitMs(UserPrefs.ComRTSDelayAfter));
  Com_SetRts(1, false, false);
}

void Com_WriteFigure(TFigure Figure) {
  if (!ComPorts[1].Created) return;
  // Blackout forces every output off unless the forced outputs are being sent.
  const TFigure Frame = ProgBank.Blackout && !ProgBank.Forced ? AllOffFigure : Figure;
  int Number = Com_GetNumber(1);
  if (ProgBank.OutType == ot32c) Com_SendFigure(Frame);
  if (UserPrefs.DebugOn) {
    // The number after the send, unless an event handled during its waits released the port.
    if (TComPort* Port = PortOf(1)) Number = Port->ComNumber();
    Debug_Write(rsFmtComWriteData.arg(Number).arg(OutBits(Frame.Outs, 1, OutCount)));
  }
}

void Com_Init() {
  if (!ComPorts[1].Created) {
    Panel.lblInitCOMDisabled = true;
    return;
  }
  if (ProgBank.OutType != ot32c) return;
  Com_Open(1);
  if (UserPrefs.DebugOn) Debug_Write(rsDebugBlackout);
  Com_WriteFigure(AllOffFigure);
  Com_Close(1);
}

void Com_Done() {
  TComPortSlot& S = ComPorts[1];
  if (!S.Port) return;
  S.Port->Close();
  S.Port.reset();
  S.Created = false;
  S.IsOpen = false;
}
