#include "engine/sprite_record.h"

SpriteRecord::SpriteRecord(int x, int y, float rotation, float scaleX, float scaleY, std::uint32_t argb,
                           SourceRect source, unsigned width, unsigned height, int textureIndex)
    : x(x),
      y(y),
      rotation(rotation),
      scaleX(scaleX),
      scaleY(scaleY),
      source(source),
      imageWidth(width),
      imageHeight(height),
      // Unsigned halves: an odd width of 65 turns about 32.
      centreX(static_cast<int>(static_cast<unsigned>(x) + width / 2u)),
      centreY(static_cast<int>(static_cast<unsigned>(y) + height / 2u)),
      textureIndex(textureIndex) {
    SetColour(argb);
}

void SpriteRecord::SetAngle(float degrees) {
    // Both factors in single precision, the product rounded to float: the tiles
    // read their side order from the whole part of the angle read back, and
    // this rounding keeps 90, 180, 270 just above the whole number.
    const float toRadians = 1.0f / 180.0f;
    const float pi = 3.14159265f;
    rotation = static_cast<float>(static_cast<double>(degrees) * toRadians * pi);
}

float SpriteRecord::GetAngle() const {
    return static_cast<float>(static_cast<double>(rotation) * 57.29577951);
}

std::uint32_t SpriteRecord::GetColour() const {
    return static_cast<std::uint32_t>(alpha) << 24 | static_cast<std::uint32_t>(red) << 16 |
           static_cast<std::uint32_t>(green) << 8 | static_cast<std::uint32_t>(blue);
}

void SpriteRecord::SetColour(std::uint32_t argb) {
    alpha = static_cast<std::uint8_t>(argb >> 24);
    red = static_cast<std::uint8_t>(argb >> 16);
    green = static_cast<std::uint8_t>(argb >> 8);
    blue = static_cast<std::uint8_t>(argb);
}
