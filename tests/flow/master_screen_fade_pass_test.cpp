// The fade passes of the menu pages: when a pass counts as complete.

#include <cstdint>
#include <string>

#include "engine/widgets/fade_pass.h"
#include "engine/widgets/menu_picture.h"
#include "tests/support/master_screen_test_bed.h"

namespace {

using FadePassTest = MenuTestBed;

// Ticks of a pass over one plain sprite until it is complete.
int TicksToComplete(SpriteHandle sprite, int amount, int cap) {
    for (int tick = 1; tick <= 100; ++tick) {
        FadePass pass;
        pass.StepSprite(sprite, amount, cap);
        if (pass.IsComplete()) {
            return tick;
        }
    }
    return -1;
}

TEST_F(FadePassTest, APassEndsOnTheTickAfterTheLastStepThatLandedWithinBounds) {
    const struct {
        int start;
        int amount;
        int cap;
        int ticks;
        int end;
    } cases[] = {
        {255, -50, 255, 6, 0},  // 205 .. 5, then clamped at 0
        {250, -50, 255, 6, 0},  // 200 .. 0 lands on the bound itself, then one clamped tick
        {0, -25, 255, 1, 0},    // nothing to do
        {0, 50, 255, 6, 255},   // 50 .. 250, then clamped at 255
        {255, 10, 255, 1, 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " by " + std::to_string(c.amount));
        const SpriteHandle sprite = g_Renderer->CreatePicture("Data/Images/ButtonOK.png");
        Sprite(sprite).alpha = static_cast<std::uint8_t>(c.start);
        EXPECT_EQ(TicksToComplete(sprite, c.amount, c.cap), c.ticks);
        EXPECT_EQ(AlphaOf(sprite), c.end);
        g_Renderer->DeleteSprite(sprite);
    }
}

TEST_F(FadePassTest, AGroupThatIsNotShownIsNotFadedOutButCanBeFadedIn) {
    MenuPicture hidden;
    hidden.Create("Data/Images/ButtonOK.png", {0, 0});  // opacity 100, sprite alpha 0
    FadePass out;
    out.StepGroup(hidden, -10);
    EXPECT_TRUE(out.IsComplete());
    EXPECT_EQ(hidden.GetOpacity(), 100);

    hidden.SetOpacity(0);
    FadePass in;
    in.StepGroup(hidden, 10);
    EXPECT_FALSE(in.IsComplete());
    EXPECT_EQ(hidden.GetOpacity(), 10);
    EXPECT_EQ(hidden.GetSpriteAlpha(), 25);
}

}  // namespace
