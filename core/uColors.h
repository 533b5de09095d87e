// Colours as RGB values 0xRRGGBB.
#pragma once

#include <cstdint>

using TColor = uint32_t;

// Grid cell colours come from these constants: clLime marks an output that is on, and clGray the
// rest.
constexpr TColor clBlack = 0x000000;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clGreen = 0x008000;
constexpr TColor clRed = 0xFF0000;
constexpr TColor clMaroon = 0x800000;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clGray = 0x808080;
constexpr TColor clBlue = 0x0000FF;
constexpr TColor clAqua = 0x00FFFF;
constexpr TColor clYellow = 0xFFFF00;
// Red 0xFF, green 0x80, blue 0x40.
constexpr TColor clOrange = 0xFF8040;
