// Shared small functions: a wait, conditional choices, the "open" verb, number and text conversions.
// The wait keeps the window responsive; the conversions are between numbers, hexadecimal texts and
// bit strings. A bit string holds "1" and "0", most significant bit first; only "1" counts as a set
// bit.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

// The monotonic millisecond tick counter, as a 32-bit unsigned value that wraps.
uint32_t GetTickCount32();

// Test hook: shifts the tick counter by Offset (to exercise the wrap of the counter).
void Utils_SetTickCountOffset(uint32_t Offset);

// Waits until strictly more than Ms milliseconds of the tick counter have passed (Delay(0) waits
// for the counter to move). With ProcessEvents, pending events are processed at least once and the
// wait runs in an event loop, so the window stays responsive and no CPU is burnt.
void Delay(uint32_t Ms, bool ProcessEvents = true);
// A wait a test may take over: Hook(Ms) when a hook is set (it records the wait and returns at once),
// Delay(Ms) otherwise.
using TWaitHook = std::function<void(uint32_t)>;
void WaitOrHook(const TWaitHook& Hook, uint32_t Ms);

int32_t IfThenInt(bool Condition, int32_t IfTrue, int32_t IfFalse);
QString IfThenStr(bool Condition, const QString& IfTrue, const QString& IfFalse);

// Asks the desktop to open the file with its default handler; the result is ignored.
void ShellOpen(const QString& FileName);

// True when FileName may be written: its folder exists and is writable, and the file, when it
// exists, is writable. A folder or file whose mode gives its owner no write right counts as
// read-only even for a privileged user.
bool Utils_CanWriteFile(const QString& FileName);

// Pads Text with Fill on the side named by the first letter of Side ("L" or "R", any case) up to
// Width characters, or cuts it to its first Width characters. Any other side leaves a shorter text as is.
QString PadStr(const QString& Text, const QString& Side, QChar Fill, uint16_t Width);

QString ByteToBinStr(uint8_t Value, uint8_t Count);
uint16_t BinStrToWord(const QString& Bits);
uint8_t BinStrToByte(const QString& Bits);
uint16_t HexStrToWord(const QString& Hex);
uint8_t HexStrToByte(const QString& Hex);
QString ByteToHexStr(uint8_t Value);
