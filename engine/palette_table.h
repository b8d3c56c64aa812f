#pragma once

#include <array>
#include <cstdint>

// The tints of the eight image digits, as alpha, red, green, blue bytes (the
// byte order of a sprite's colour): white, red, yellow, green, blue, magenta,
// cyan, dark green.
inline constexpr std::array<std::uint32_t, 8> kPaletteColours = {
    0xFFFFFFFFu,  // white
    0xFFFF3426u,  // red
    0xFFFFFA26u,  // yellow
    0xFF26FF34u,  // green
    0xFF3023E6u,  // blue
    0xFFFF26DFu,  // magenta
    0xFF27F1FFu,  // cyan
    0xFF289300u,  // dark green
};
