// Parallel-port output: 8 outputs on LPT1, 8 + 8 on LPT1 and LPT2, or 32 outputs on LPT1 through
// four external latches selected by the control lines.
#pragma once

#include <array>
#include <cstdint>

#include "uProgs.h"

struct TLptPort {
  uint16_t Address = 0;  // data register; the control register is at Address + 2
  uint8_t Width = 0;     // access width: 0 byte, 1 word, 2 double word
};

extern TLptPort Lpt1;  // 888 (0x378) by default
extern TLptPort Lpt2;  // 632 (0x278) by default
// The program's own record of having loaded the driver; it does not gate the writes.
extern bool LptDriverLoaded;

using TLptByte = std::array<bool, 8>;  // eight output states, lowest output first

bool Lpt_WriteData(TLptPort& Port, const TLptByte& Outs);
bool Lpt_WriteControl(TLptPort& Port, bool Strobe, bool Autofeed, bool Init, bool Select);
void Lpt_WriteFigure(TFigure Figure);
void Lpt_Init();
void Lpt_DriverLoad();
void Lpt_DriverUnload();

// Back to the process-start state (addresses 888 and 632, driver not loaded).
void Lpt_Reset();
