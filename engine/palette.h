#pragma once

#include <array>
#include <cstdint>

// The tint of each image digit (see palette_table.h); never changed.
extern const std::array<std::uint32_t, 8> g_Palette;

// Entry c is the digit that stands for colour value c (0 blank, 1 to 7 the
// play colours) in image names such as "Data/Images/CarreNord" + d + ".png";
// g_Palette[d] is its tint. Entry 0 always stays 0.
extern std::array<int, 8> g_ColourDigits;

// Sets g_ColourDigits to 0, 1, ..., 7 (at start-up).
void ResetColourDigits();

// Reshuffles entries 1 to 7 of g_ColourDigits, so that the images and tint of
// each play colour change from level to level.
void ShuffleColourDigits();

// g_Palette[index], with an index outside 0 to 7 clamped into it and logged.
std::uint32_t GetPaletteColour(int index);
