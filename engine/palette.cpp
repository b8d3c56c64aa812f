/*
 * Keeps the fixed tints and the changing assignment of image digits to colour values. Shuffling
 * moves only the assignment, so each digit keeps its tint.
 */
#include "engine/palette.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/palette_table.h"
#include "engine/random.h"
#include "platform/debug_log.h"

const std::array<std::uint32_t, 8> g_Palette = kPaletteColours;

std::array<int, 8> g_ColourDigits = {0, 1, 2, 3, 4, 5, 6, 7};

void ResetColourDigits() {
    for (std::size_t i = 0; i < g_ColourDigits.size(); ++i) {
        g_ColourDigits[i] = static_cast<int>(i);
    }
}

void ShuffleColourDigits() {
    // Seven play colours: RandomInt(7) + 1 covers entries 1 to 7. Swapping keeps every digit
    // present exactly once, and drawing i equal to j merely changes nothing.
    const int playColours = static_cast<int>(g_ColourDigits.size()) - 1;
    for (int swap = 0; swap < 100; ++swap) {
        // i is drawn before j; entry 0 (blank) is never touched.
        const int i = RandomInt(playColours) + 1;
        const int j = RandomInt(playColours) + 1;
        std::swap(g_ColourDigits[static_cast<std::size_t>(i)], g_ColourDigits[static_cast<std::size_t>(j)]);
    }
}

std::uint32_t GetPaletteColour(int index) {
    const int last = static_cast<int>(g_Palette.size()) - 1;
    if (index < 0 || index > last) {
        platform::WriteDebugLine("Palette index " + std::to_string(index) + " out of range, clamped");
        // For example, -1 becomes 0 and 9 becomes 7.
        index = std::clamp(index, 0, last);
    }
    return g_Palette[static_cast<std::size_t>(index)];
}
