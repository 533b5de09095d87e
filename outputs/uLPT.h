// Parallel-port output: 8 outputs on LPT1, 8 + 8 on LPT1 and LPT2, or 32 through external latches.
// The 32 outputs go out on LPT1 through four latches selected by the control lines. Every register
// goes through the port-I/O layer (uPortIO.h); nothing is written while it is not ready.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "uOutputWriter.h"
#include "uProgs.h"

struct TLptPort {
  uint16_t Address = 0;  // data register; the control register is at Address + 2
  uint8_t Width = 0;     // access width: 0 byte, 1 word, 2 double word
};

extern TLptPort Lpt1;  // 888 (0x378) by default
extern TLptPort Lpt2;  // 632 (0x278) by default
// The program's own record of having loaded the driver; OutputStatus.LptClaimed follows it (the lamp) and it
// does not gate the writes.
extern bool LptDriverLoaded;

using TLptByte = std::array<bool, 8>;  // eight output states, lowest output first (bit 0)

// Writes 0 to the control register, then the data byte; logs the byte when DebugOn is set.
// Returns false when the write failed (the error is caught here).
bool Lpt_WriteData(TLptPort& Port, const TLptByte& Outs);
// Sets the four control lines to the levels given (the register inverts Strobe, Autofeed and
// Select); logs the value when DebugOn is set. Returns false when the write failed.
bool Lpt_WriteControl(TLptPort& Port, bool Strobe, bool Autofeed, bool Init, bool Select);
// What a parallel-port frame needs: the ports and the waits between register writes.
struct TLptSettings {
  TLptPort Port1;
  TLptPort Port2;
  bool AddDelay = false;     // waits from the preferences; otherwise 1 ms in the latched modes
  uint32_t DataWait = 0;     // after each data byte, with AddDelay
  uint32_t CtrlWait = 0;     // after each control pulse edge, with AddDelay
};
// The settings in force: Lpt1, Lpt2 and the preferences.
TLptSettings Lpt_CurrentSettings();

// Writes the figure in the mode of ProgBank.OutType: latched for ot16, ot24 and ot32, two ports for
// ot8p8, the data lines of LPT1 otherwise. During a blackout without forcing, every output goes off.
void Lpt_WriteFigure(TFigure Figure);
// The frame exactly as given, in the mode of Type (the interface type the frame was asked for
// with), with the settings in force.
void Lpt_WriteFigure(TFigure Figure, TOutType Type);
// The same with the settings given.
void Lpt_WriteFigure(const TFigure& Figure, TOutType Type, const TLptSettings& Settings);

// The parallel-port writer: the settings in force at each frame, or the ones it was built with.
class TLptWriter final : public IOutputWriter {
 public:
  TLptWriter() = default;
  explicit TLptWriter(const TLptSettings& Fixed) : Settings(Fixed), HasFixed(true) {}
  void Write(const TFigure& Frame, TOutType Type) override;

 private:
  TLptSettings Settings;
  bool HasFixed = false;
};
// Start-up: restarts the driver, switches the outputs off when the interface is a parallel one,
// and leaves the driver unloaded.
void Lpt_Init();
void Lpt_DriverLoad();
void Lpt_DriverUnload();

// The wait between register writes, in milliseconds; by default Delay, which processes events.
// An empty function puts the default back.
void Lpt_SetWaitHook(std::function<void(uint32_t)> Wait);

// Back to the process-start state (addresses 888 and 632, byte access, driver not loaded, waits
// through Delay).
void Lpt_Reset();
