/*
 * Passes digit, text and tint through one range check, so a colour such as 1000 falls back to
 * digit 0 in all three.
 */
#include "board/board_colours.h"

#include "engine/palette.h"

bool IsDrawableColour(int colour) {
    return colour >= 0 && colour < static_cast<int>(g_ColourDigits.size());
}

int ColourDigit(int colour) {
    return IsDrawableColour(colour) ? g_ColourDigits[colour] : 0;
}

std::string ColourDigitText(int colour) {
    return std::to_string(ColourDigit(colour));
}

std::uint32_t ColourTint(int colour) {
    return GetPaletteColour(ColourDigit(colour));
}
