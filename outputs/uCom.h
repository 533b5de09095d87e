// Serial-port output: each frame leaves as five bytes (0x02 and four output bytes) framed by the
// RTS line, at 9600 baud, 8 data bits, no parity, 1 stop bit, no flow control.
#pragma once

#include <QString>
#include <memory>

#include "uArray.h"
#include "uProgs.h"

class TComPort;  // the serial-port object of a slot (see uComPort.h)

struct TComPortSlot {
  bool Present = false;  // the port answered the presence test at start
  bool Created = false;  // a port object exists
  bool IsOpen = false;   // the program has opened it
  std::unique_ptr<TComPort> Port;
};

constexpr int ComSlotCount = 16;
extern TArray1<TComPortSlot, ComSlotCount> ComPorts;

void Com_DetectPorts();
bool Com_PortExists(int N);
bool Com_Open(int Slot);
bool Com_Close(int Slot);
bool Com_SetOpen(int Slot, bool Open);
bool Com_SetNumber(int Slot, int Number, bool Reopen);
int Com_GetNumber(int Slot);
bool Com_SetRts(int Slot, bool Level, bool Reopen);
void Com_WriteFigure(TFigure Figure);
void Com_SendFigure(const TFigure& Figure);
void Com_SendHex(int Slot, const QString& Text);
void Com_Init();
void Com_Done();

// Back to the process-start state: every slot empty.
void Com_Reset();
