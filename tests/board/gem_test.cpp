/*
 * Steps a gem tick by tick and reads the alpha of its glow and sparkle sprites from the renderer,
 * with fades setting the group opacity that limits both. The last test runs without a renderer.
 */
#include "board/gem.h"

#include "engine/effects/fade_in.h"
#include "engine/renderer.h"
#include "engine/sprite_group.h"
#include "tests/board/board_fixture.h"

using GemTest = BoardTest;

namespace {

// Brings the gem's group to `percent` on its next update, as a fade would.
void FadeGemTo(Gem& gem, int percent) {
    gem.SetEffect(std::make_unique<FadeIn>(0, 1, percent, percent));
}

}  // namespace

TEST_F(GemTest, GlowPulsesWithAPeriodOf51Ticks) {
    Gem gem(3, 0, 0);
    std::vector<int> glow;
    for (int tick = 0; tick < 102; ++tick) {
        gem.Update();
        glow.push_back(g_Renderer->GetSprite(gem.GetGlowSprite()).alpha);
    }
    // The glow climbs by 10 a tick to 250, is capped at 255, then falls by 10 to 15 and ends on 0
    // instead of 5, giving 51 values.
    EXPECT_EQ(glow[0], 10);
    EXPECT_EQ(glow[24], 250);
    EXPECT_EQ(glow[25], 255);
    EXPECT_EQ(glow[26], 245);
    EXPECT_EQ(glow[49], 15);
    EXPECT_EQ(glow[50], 0);
    for (int i = 0; i < 51; ++i) EXPECT_EQ(glow[i], glow[i + 51]);
}

TEST_F(GemTest, GlowIsCappedByTheGroupOpacity) {
    Gem gem(3, 0, 0);
    FadeGemTo(gem, 50);
    int highest = 0;
    for (int tick = 0; tick < 40; ++tick) {
        gem.Update();
        highest = std::max<int>(highest, g_Renderer->GetSprite(gem.GetGlowSprite()).alpha);
    }
    // Half of 255, rounded down; 40 ticks include the peak at index 25.
    EXPECT_EQ(highest, 127);
}

TEST_F(GemTest, NoSparkleWhileAlmostInvisible) {
    Gem gem(2, 0, 0);
    // Run until a sparkle is half way through.
    for (int tick = 0; tick < 2000 && gem.GetSparkleFrame() < 8; ++tick) gem.Update();
    ASSERT_NE(gem.GetCurrentSparkle(), 0);
    const int sparkle = gem.GetCurrentSparkle();
    const int frame = gem.GetSparkleFrame();
    FadeGemTo(gem, 5);
    for (int tick = 0; tick < 5; ++tick) gem.Update();
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(g_Renderer->GetSprite(gem.GetSparkleSprite(k)).alpha, 0);
    // The sparkle is paused, not restarted: after the fade it goes on with the next frame, and
    // from frame 8 its alpha becomes 16 * 9 = 144.
    EXPECT_EQ(gem.GetSparkleFrame(), frame);
    FadeGemTo(gem, 100);
    gem.Update();
    EXPECT_EQ(gem.GetCurrentSparkle(), sparkle);
    EXPECT_EQ(gem.GetSparkleFrame(), frame + 1);
    EXPECT_EQ(g_Renderer->GetSprite(gem.GetSparkleSprite(sparkle)).alpha, 16 * (frame + 1));
}

TEST(GemWithoutRenderer, HasOnlyItsFields) {
    ASSERT_EQ(g_Renderer, nullptr);
    Gem gem(5, 10, 20);
    gem.Update();
    EXPECT_EQ(gem.GetColour(), 5);
    // The centre stays at the origin despite the position given.
    EXPECT_EQ(gem.GetCentre(), (Point{}));
    EXPECT_FALSE(gem.SetEffect(nullptr));
}
