#pragma once

#include <cstdint>

// Integer naming one renderer sprite. Handles count up from 2 and are never
// reused; 0 means that no sprite was made.
using SpriteHandle = int;

struct SourceRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool IsWhole() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
};

// The renderer's record of one sprite. Users write position, scale and alpha
// directly through Renderer::GetSprite.
struct SpriteRecord {
    int x = 0;
    int y = 0;
    float rotation = 0.0f;  // radians, single precision: tiles read their sides from it
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    std::uint8_t alpha = 255;
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;
    SourceRect source;
    unsigned imageWidth = 0;
    unsigned imageHeight = 0;
    int centreX = 0;  // rotation centre, relative to the image's top-left, in scaled pixels
    int centreY = 0;
    int textureIndex = 0;

    SpriteRecord() = default;
    SpriteRecord(int x, int y, float rotation, float scaleX, float scaleY, std::uint32_t argb, SourceRect source,
                 unsigned width, unsigned height, int textureIndex);

    void SetAngle(float degrees);
    float GetAngle() const;

    std::uint32_t GetColour() const;  // alpha << 24 | red << 16 | green << 8 | blue
    void SetColour(std::uint32_t argb);
};
