// Serial-port output: each frame as five bytes (0x02 and four output bytes) framed by the RTS line.
// The line runs at 9600 baud, 8 data bits, no parity, 1 stop bit, no flow control.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "uArray.h"
#include "uOutputWriter.h"
#include "uProgs.h"

class TComPort;  // the serial-port object of a slot (see uComPort.h)

// Slot n describes COM n as detected at start: Present and Created are set together for a port the
// system lists. Slot 1 also holds the output port object, which exists whether COM1 was found or
// not and talks to the port the user chose (Com1Addr); IsOpen is that port's state.
struct TComPortSlot {
  bool Present = false;  // the system lists the port (it is never opened to find out)
  bool Created = false;  // detected with a port object
  bool IsOpen = false;   // the program has opened it
  std::unique_ptr<TComPort> Port;
};

constexpr int ComSlotCount = 16;
extern TArray1<TComPortSlot, ComSlotCount> ComPorts;

// The wait after each opening or closing of the output port.
constexpr uint32_t ComOpenWaitMs = 200;
// The longest wait for the queued bytes of a frame to leave the line before RTS falls.
constexpr uint32_t ComDrainTimeoutMs = 50;

// Lists COM1 to COM16 from the system, without opening any, and makes a port object for each present
// one; makes the output port object of slot 1 when it has none. Run once at process start.
void Com_DetectPorts();
// True when the system lists the device of COM N as a serial port (held by another program or not).
// Nothing is opened; the console counts as absent.
bool Com_PortExists(int N);
// Open or close a slot's port: slot 1 is the output port and serves whenever its object exists;
// another slot only when Created and Present.
bool Com_Open(int Slot);
bool Com_Close(int Slot);
// The worker of the two above: hourglass, the wait, the lamp's state (OutputStatus.ComOpen) and the log
// line (always written).
// True when the port is in the requested state afterwards.
bool Com_SetOpen(int Slot, bool Open);
// Points the slot's object at COM Number (1 when below 1); with Reopen the port is closed around the
// change and reopened when it was open. False when the slot has no usable object (see Com_Open).
// A new number for the output port ends a failure: the next frame tries it.
bool Com_SetNumber(int Slot, int Number, bool Reopen);
// The COM number of the slot's object (for slot 1 the port chosen for output); 0 without one.
int Com_GetNumber(int Slot);
// Sets RTS (stored and applied when the port opens); with Reopen, closes and reopens around it.
bool Com_SetRts(int Slot, bool Level, bool Reopen);
// Sends the frame on slot 1 (all off during a blackout without forcing) and logs it when DebugOn.
// With the serial interface the output port is opened first when it is closed, and then stays open
// (each opening raises DTR and RTS, which resets many boards), unless the port has failed: see
// Com_OutputFailed.
void Com_WriteFigure(TFigure Figure);
// The frame exactly as given, asked for with the interface type Type (the bank's type may have
// changed since): sent only for ot32c, logged in any case.
void Com_WriteFigure(TFigure Figure, TOutType Type);

// What the RTS framing of a frame needs besides the line.
struct TComSettings {
  bool RtsAddDelay = false;   // the two waits below, on top of the 1 ms ones
  uint32_t RtsBefore = 0;     // after RTS rises, before the bytes
  uint32_t RtsAfter = 0;      // after the bytes have left, before RTS falls
};
// The settings in force (the preferences).
TComSettings Com_CurrentSettings();
// Com_WriteFigure(Figure, Type) with the settings given.
void Com_WriteFigure(const TFigure& Figure, TOutType Type, const TComSettings& Settings);
// The frame with its RTS framing: RTS up, waits, the five bytes, RTS down once they have left. A
// write error ends it at once (see Com_OutputFailed).
void Com_SendFigure(const TFigure& Figure);
void Com_SendFigure(const TFigure& Figure, const TComSettings& Settings);

// The serial writer, on the output port (slot 1): the port opens at the first frame and stays open
// until the serial interface is no longer in use (Release) or the process ends (Done, Com_Done).
// The settings in force at each frame, or the ones it was built with.
class TComWriter final : public IOutputWriter {
 public:
  TComWriter() = default;
  explicit TComWriter(const TComSettings& Fixed) : Settings(Fixed), HasFixed(true) {}
  void Write(const TFigure& Frame, TOutType Type) override;
  void Release() override;
  void Done() override;
  void InterfaceChanged() override;

 private:
  TComSettings Settings;
  bool HasFixed = false;
};

// The output port could not be opened, or failed while open (a write refused, the device gone): it
// is closed, the red "COM" mark shows, one line is logged, and frames are dropped without trying the
// port again until Com_RetryOutput (playback switched on, a change of interface or port number).
bool Com_OutputFailed();
void Com_RetryOutput();
// Opens the output port when it is closed and has not failed; true when it is open afterwards.
bool Com_OpenOutput();
// Closes the output port when it is open (the interface in use is no longer the serial one).
void Com_CloseOutput();
// The red "COM" mark tells whether the serial output can reach a port: shown when the output port
// failed or the chosen port is not listed by the system. Records it (OutputStatus.ComUnreachable).
void Com_RefreshMark();
// Queues the bytes written as hexadecimal pairs in Text ("$0280000000"); dropped whole when the
// output buffer cannot take them all.
void Com_SendHex(int Slot, const QString& Text);
// Start-up: the red "COM" mark when the chosen port is missing; with the serial interface, all off
// (the port stays open).
void Com_Init();
// Process end: closes the output port and releases slot 1's object.
void Com_Done();

// Back to the process-start state: every slot empty, the standard open wait, waits through Delay.
void Com_Reset();
// Test hook: the wait after an opening or closing, in milliseconds.
void Com_SetOpenWait(uint32_t Ms);
// Tests: the fixed waits (after opening, and around RTS: 1 ms and the RTS delays) go to Wait instead of
// Delay, so a test records them without waiting; an empty hook puts Delay back. The wait for the bytes
// to leave the line is not a fixed wait and stays real.
void Com_SetWaitHook(std::function<void(uint32_t)> Wait);
// Test hook: whether a device is listed by the system is asked of Test; empty restores the system's
// answer (Com_DeviceListed).
using TComPresenceTest = std::function<bool(const QString& Device)>;
void Com_SetPresenceTest(TComPresenceTest Test);
