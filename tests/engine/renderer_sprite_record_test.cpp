#include <gtest/gtest.h>

#include <cmath>

#include "engine/sprite_record.h"

namespace {

TEST(SpriteRecordAngles, QuarterTurnsReadBackAtOrJustAboveTheWholeDegree) {
    // The tiles take the whole part of the angle read back to choose their
    // side order, so a quarter turn must never read back just below.
    for (float degrees : {0.0f, 90.0f, 180.0f, 270.0f, 360.0f, -90.0f}) {
        SCOPED_TRACE(degrees);
        SpriteRecord sprite;
        sprite.SetAngle(degrees);
        EXPECT_EQ(std::trunc(sprite.GetAngle()), degrees);
        EXPECT_NEAR(sprite.GetAngle(), degrees, 1e-4);
    }
}

TEST(SpriteRecordColour, BytesPackAsArgb) {
    SpriteRecord sprite;
    EXPECT_EQ(sprite.GetColour(), 0xFFFFFFFFu);
    sprite.SetColour(0x80FF4020u);
    EXPECT_EQ(sprite.alpha, 0x80);
    EXPECT_EQ(sprite.red, 0xFF);
    EXPECT_EQ(sprite.green, 0x40);
    EXPECT_EQ(sprite.blue, 0x20);
    EXPECT_EQ(sprite.GetColour(), 0x80FF4020u);
}

TEST(SpriteRecordConstructor, CentreIsHalfTheImageFromThePosition) {
    const SpriteRecord sprite(10, 20, 0.5f, 2.0f, 3.0f, 0x11223344u, SourceRect{1, 2, 3, 4}, 65, 31, 7);
    EXPECT_EQ(sprite.centreX, 10 + 32);
    EXPECT_EQ(sprite.centreY, 20 + 15);
    EXPECT_EQ(sprite.GetColour(), 0x11223344u);
    EXPECT_EQ(sprite.textureIndex, 7);
    EXPECT_EQ(sprite.source.right, 3);
}

}  // namespace
