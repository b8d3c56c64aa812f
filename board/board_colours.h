#pragma once

#include <cstdint>
#include <string>

// The image digit and the tint of a colour value (0 blank, 1..7 a play
// colour), through the level's shuffled colour digits. A value outside 0..7
// (black 1000 above all) has no images of its own: it is drawn as blank
// rather than read past the colour tables.
int ColourDigit(int colour);
std::string ColourDigitText(int colour);
std::uint32_t ColourTint(int colour);
bool IsDrawableColour(int colour);
