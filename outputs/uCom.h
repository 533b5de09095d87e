// Serial-port output: each frame leaves as five bytes (0x02 and four output bytes) framed by the
// RTS line, at 9600 baud, 8 data bits, no parity, 1 stop bit, no flow control.
#pragma once

#include <QString>
#include <cstdint>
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

// The wait after each opening or closing of the output port.
constexpr uint32_t ComOpenWaitMs = 200;
// The longest wait for the queued bytes of a frame to leave the line before RTS falls.
constexpr uint32_t ComDrainTimeoutMs = 50;

// Probes COM1 to COM16 and makes a port object for each present one. Run once at process start.
void Com_DetectPorts();
// True when the device of COM N opens, or exists but is held, locked or access is denied.
// The console is never probed: it counts as absent.
bool Com_PortExists(int N);
// Open or close a slot's port; false unless the slot is Created and Present.
bool Com_Open(int Slot);
bool Com_Close(int Slot);
// The worker of the two above: hourglass, the wait, the lamp and the log line (always written).
// True when the port is in the requested state afterwards.
bool Com_SetOpen(int Slot, bool Open);
// Points the slot's object at COM Number (1 when below 1); with Reopen the port is closed around the
// change and reopened when it was open. False when the slot is not Present.
bool Com_SetNumber(int Slot, int Number, bool Reopen);
// The COM number of the slot's object; 0 when the slot is not Present.
int Com_GetNumber(int Slot);
// Sets RTS (stored and applied when the port opens); with Reopen, closes and reopens around it.
bool Com_SetRts(int Slot, bool Level, bool Reopen);
// Sends the frame on slot 1 (all off during a blackout without forcing) and logs it when DebugOn.
void Com_WriteFigure(TFigure Figure);
// The frame with its RTS framing: RTS up, waits, the five bytes, RTS down once they have left.
void Com_SendFigure(const TFigure& Figure);
// Queues the bytes written as hexadecimal pairs in Text ("$0280000000"); dropped whole when the
// output buffer cannot take them all.
void Com_SendHex(int Slot, const QString& Text);
// Start-up: the red "COM" mark without slot 1's object; with the serial interface, all off.
void Com_Init();
// Process end: releases slot 1's object.
void Com_Done();

// Back to the process-start state: every slot empty, the standard open wait.
void Com_Reset();
// Test hook: the wait after an opening or closing, in milliseconds.
void Com_SetOpenWait(uint32_t Ms);
