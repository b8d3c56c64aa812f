#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// 32-bit RGBA pixels, rows top to bottom, four bytes per pixel (R, G, B, A).
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// The largest picture the game takes, on either side: the screen is 1024 by
// 768, and a larger file would only cost memory and seconds of black screen.
inline constexpr int kMaxImageSide = 4096;

// Decodes a PNG at its own size. Every pixel that is exactly opaque black
// becomes fully transparent (the game's images use it as their background);
// nearly black pixels stay as they are. False (the reason logged) when the
// file cannot be read or is larger than kMaxImageSide on a side.
bool LoadPngImage(const std::string& path, RgbaImage& image);

// Writes 8-bit RGBA pixels as a PNG (tests and benchmarks make their images).
bool WritePngImage(const std::string& path, const RgbaImage& image);

}  // namespace platform
