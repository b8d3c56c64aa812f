// The game's colours: the eight palette entries the code tints with and the
// nine spectrum steps of the level names.
#pragma once

#include <array>

namespace art {

struct Rgb {
    double r, g, b;  // 0..1
};

constexpr Rgb FromBytes(int r, int g, int b) {
    return {r / 255.0, g / 255.0, b / 255.0};
}

// Digit 0 is the blank (white) side; 1..7 the side colours: red, yellow,
// green, blue, magenta, cyan, dark green. The game's tints keep the pure
// values; the sides are drawn in these, chosen so that every two of them stay
// apart by lightness as well as hue, also to players who tell red from green
// poorly (yellow is golden and light, green mid, dark green deep, blue navy
// below a light magenta).
constexpr std::array<Rgb, 8> kPalette = {FromBytes(236, 238, 244), FromBytes(221, 44, 58), FromBytes(252, 220, 8),
                                         FromBytes(61, 209, 97),   FromBytes(4, 7, 156),   FromBytes(230, 5, 249),
                                         FromBytes(35, 212, 230),  FromBytes(17, 83, 1)};

// InfraRed, Red, Orange, Yellow, Green, Blue, Indigo, Violet, UltraViolet.
constexpr std::array<Rgb, 9> kSpectrum = {FromBytes(178, 24, 44),  FromBytes(238, 40, 36),  FromBytes(255, 138, 20),
                                          FromBytes(255, 222, 30), FromBytes(60, 200, 60),  FromBytes(40, 110, 240),
                                          FromBytes(84, 56, 200),  FromBytes(160, 70, 230), FromBytes(200, 90, 255)};

// Interface colours shared by every screen.
constexpr Rgb kInk = FromBytes(34, 22, 74);  // outlines and dark text, never pure black
constexpr Rgb kGold = FromBytes(255, 204, 64);
constexpr Rgb kCream = FromBytes(255, 248, 226);
constexpr Rgb kNight = FromBytes(22, 30, 86);
constexpr Rgb kSky = FromBytes(70, 150, 235);
constexpr Rgb kWhite = FromBytes(255, 255, 255);

constexpr Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
constexpr Rgb Lighter(Rgb c, double t) {
    return Mix(c, kWhite, t);
}
constexpr Rgb Darker(Rgb c, double t) {
    return Mix(c, FromBytes(10, 8, 24), t);
}

}  // namespace art
