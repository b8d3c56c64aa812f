#include "tests/support/drifting_scene.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>

#include "platform/png_image.h"
#include "tests/support/draw_command_at.h"

using platform::DrawCommand;

namespace {

using Pixel = std::array<std::uint8_t, 4>;  // red, green, blue, alpha

// A width by height picture, each pixel as `pixel` gives it.
std::string WritePicture(const std::string& name, int width, int height,
                         const std::function<Pixel(int x, int y)>& pixel) {
    platform::RgbaImage image;
    image.width = width;
    image.height = height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Pixel p = pixel(x, y);
            image.pixels.insert(image.pixels.end(), p.begin(), p.end());
        }
    }
    EXPECT_TRUE(platform::WritePngImage(name, image));
    return name;
}

// A picture whose alpha runs from clear through half to solid in bands,
// tinted by position so that a pixel off shows.
std::string WriteBandedPng(const std::string& name, int width, int height) {
    return WritePicture(name, width, height, [](int x, int y) -> Pixel {
        const int band = (x / 70 + y / 90) % 3;
        const std::uint8_t alpha = band == 0 ? 0 : band == 1 ? static_cast<std::uint8_t>(60 + (x * 7 + y) % 190) : 255;
        return {static_cast<std::uint8_t>(x * 5), static_cast<std::uint8_t>(y * 3), static_cast<std::uint8_t>(x + y),
                alpha};
    });
}

// A banded picture clear all round a box inside it.
std::string WriteMarginedPng(const std::string& name, int width, int height) {
    return WritePicture(name, width, height, [width, height](int x, int y) -> Pixel {
        const bool inside = x >= width / 4 && x < width - 7 && y >= 5 && y < height * 2 / 3;
        return {static_cast<std::uint8_t>(x * 9), static_cast<std::uint8_t>(y * 5), 90,
                static_cast<std::uint8_t>(inside ? 40 + (x + y) % 200 : 0)};
    });
}

// An opaque picture, tinted by position.
std::string WriteSolidPng(const std::string& name, int size) {
    return WritePicture(name, size, size, [](int x, int y) -> Pixel {
        return {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(200 - y), static_cast<std::uint8_t>(x * y),
                255};
    });
}

}  // namespace

std::vector<std::string> WriteDriftingSceneImages() {
    return {WriteBandedPng("back.png", 1024, 768), WriteBandedPng("panel.png", 400, 300),
            WriteBandedPng("sprite.png", 64, 64),  WriteBandedPng("small.png", 20, 30),
            WriteSolidPng("solid.png", 72),        WriteMarginedPng("margined.png", 90, 60)};
}

std::vector<DrawCommand> DriftingSceneFrame(int frame) {
    std::vector<DrawCommand> draws;
    draws.push_back(DrawAt(0, 0, 0));
    // Sprites that drift by whole and by part pixels, some turning,
    // growing or fading, one going under the panel and out again.
    for (int i = 0; i < 12; ++i) {
        DrawCommand sprite = DrawAt(2, static_cast<float>((i * 83 + frame * (i % 4)) % 960),
                                    static_cast<float>((i * 59 + frame * 2) % 700) + (i % 3 == 0 ? 0.5f : 0.0f));
        if (i % 4 == 1) sprite.rotation = 0.03f * static_cast<float>(frame + i);
        if (i % 5 == 2) sprite.scaleX = sprite.scaleY = 1.0f + 0.01f * static_cast<float>(frame % 40);
        if (i % 6 == 3) sprite.argb = static_cast<std::uint32_t>(0x40 + (frame * 9) % 0xBF) << 24 | 0xFFFFFF;
        draws.push_back(sprite);
    }
    // A panel that stands still for a while, then moves, over the
    // sprites drawn before it and under those after.
    draws.insert(draws.begin() + 6, DrawAt(1, frame < 60 ? 300.0f : 300.0f + static_cast<float>(frame - 60), 200));
    // Opaque squares over the drifting sprites, one standing still, one
    // moving: what they cover is not drawn again under them.
    draws.push_back(DrawAt(4, 250, 100));
    draws.push_back(DrawAt(4, static_cast<float>(100 + frame * 3), 420));
    // Sprites with clear margins, one drifting by whole pixels, one
    // still, one turning: a plain one goes as its part that is not clear.
    draws.push_back(DrawAt(5, static_cast<float>(700 - frame * 2), 300));
    draws.push_back(DrawAt(5, 40, 650));
    DrawCommand turning = DrawAt(5, 820, 120);
    turning.rotation = 0.02f * static_cast<float>(frame);
    draws.push_back(turning);
    // Small sprites that come and go, and two that change places in the
    // order every ten frames.
    if (frame % 7 < 4) draws.push_back(DrawAt(3, 500, 100));
    DrawCommand first = DrawAt(3, 600, 600);
    DrawCommand second = DrawAt(2, 610, 610);
    second.argb = 0x80FFFFFF;
    if (frame / 10 % 2 == 0) {
        draws.push_back(first);
        draws.push_back(second);
    } else {
        draws.push_back(second);
        draws.push_back(first);
    }
    return draws;
}
