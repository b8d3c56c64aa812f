/*
 * Checks how a screen names itself, hands over its command word, centres its board and owns its
 * sprites. The first tests need no renderer and build a small concrete screen directly; the
 * background tests use a test bed that supplies a renderer, image files and sprite records to read
 * back. The last test runs without the bed and expects the global renderer to be null, so a bed
 * must not leave its renderer behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/renderer.h"
#include "engine/screen.h"
#include "tests/engine/effect_test_bed.h"
#include "tests/support/still_screen.h"

namespace {

// The using-declaration makes SetLoadingSprite callable from a test, and an empty path skips
// SetBackground, so screens built without a path ask for no background.
class PlainScreen : public StillScreen {
public:
    PlainScreen(const std::string& name, bool timed, const std::string& background = {}) : StillScreen(name, timed) {
        if (!background.empty()) {
            SetBackground(background);
        }
    }
    using Screen::SetLoadingSprite;
};

TEST(ScreenTest, TimedScreensArePrefixedAndHooksHaveTheirDefaults) {
    PlainScreen timed("PuzzleScreen", true);
    PlainScreen plain("PuzzleScreen", false);
    EXPECT_EQ(timed.GetName(), "TimedPuzzleScreen");
    EXPECT_TRUE(timed.IsTimed());
    EXPECT_EQ(plain.GetName(), "PuzzleScreen");
    EXPECT_TRUE(plain.IsClosed());
    EXPECT_EQ(plain.GetScore(), 0);
    EXPECT_EQ(plain.GetBoard(), nullptr);
    EXPECT_EQ(plain.GetBoardCentreX(), 512);
}

TEST(ScreenTest, ACommandWordIsTakenExactlyOnce) {
    PlainScreen screen("MasterScreen", false);
    EXPECT_EQ(screen.TakeCommand(), "");
    screen.SetCommand("PlayPuzzle");
    screen.SetCommand("Menu");  // a new word replaces one not yet taken
    EXPECT_EQ(screen.TakeCommand(), "Menu");
    EXPECT_EQ(screen.TakeCommand(), "");
}

TEST(ScreenTest, AWinOrLossStaysPendingUntilItsOwnerTakesIt) {
    for (const std::string result : {"GameWon", "GameLost"}) {
        SCOPED_TRACE(result);
        PlainScreen screen("PuzzleScreen", false);
        screen.SetCommand(result);
        screen.SetCommand("Menu");  // an Escape in the tick after the win
        EXPECT_EQ(screen.GetPendingCommand(), result);
        EXPECT_EQ(screen.TakeCommand(), result);
        // Taking the result lifts the hold, so a later word gets through again.
        screen.SetCommand("Menu");
        EXPECT_EQ(screen.TakeCommand(), "Menu");
    }
}

// The sum is halved and rounded down: 100 + 613 = 713 gives 356, and -7 + 2 = -5 gives -3, where
// plain integer division would give -2.
TEST(ScreenTest, BoardCentreHalvesTowardsMinusInfinity) {
    EXPECT_EQ(Screen::CentreBetween(100, 613), 356);
    EXPECT_EQ(Screen::CentreBetween(-7, 2), -3);
    EXPECT_EQ(Screen::CentreBetween(0, 1023), 511);
}

class ScreenBackgroundTest : public ::testing::Test {
protected:
    EffectTestBed bed;
};

TEST_F(ScreenBackgroundTest, TheBackgroundIsStretchedOverTheWholeScreen) {
    struct Case {
        int width, height;
        float scaleX, scaleY;
    };
    // Each scale is screen size over image size on a 1024 by 768 screen: 1024 / 800 and 768 / 600
    // are both 1.28, while 512 by 256 gives 2 and 3, so the axes stretch independently.
    for (const Case& c : {Case{800, 600, 1.28f, 1.28f}, Case{1024, 768, 1.0f, 1.0f}, Case{512, 256, 2.0f, 3.0f}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        PlainScreen screen("MasterScreen", false, bed.ImagePath(c.width, c.height));
        ASSERT_NE(screen.GetBackground(), 0);
        const SpriteRecord& record = bed.Record(screen.GetBackground());
        EXPECT_EQ(record.scaleX, c.scaleX);
        EXPECT_EQ(record.scaleY, c.scaleY);
        EXPECT_EQ(record.x, 0);
        EXPECT_EQ(record.y, 0);
        EXPECT_EQ(screen.GetBackgroundScaleX(), c.scaleX);
    }
}

TEST_F(ScreenBackgroundTest, AnUnreadableBackgroundLeavesTheScalesAlone) {
    PlainScreen screen("MasterScreen", false, "Data/Images/NoSuchBackground.png");
    EXPECT_EQ(screen.GetBackground(), 0);
    EXPECT_EQ(screen.GetBackgroundScaleX(), 1.0f);
    EXPECT_EQ(screen.GetBackgroundScaleY(), 1.0f);
    // Handle 0 marks the failed background; stretching it anyway would show up in record 0.
    EXPECT_EQ(bed.Record(0).scaleX, 1.0f);
}

TEST_F(ScreenBackgroundTest, DeletingAScreenRemovesItsBackgroundAndLoadingSprites) {
    Renderer& renderer = bed.GetRenderer();
    auto screen = std::make_unique<PlainScreen>("MasterScreen", false, bed.ImagePath(800, 600));
    // The screen is not told of this sprite, so it must outlive the screen; a delete that cleared
    // too much would lose it.
    const SpriteHandle later = bed.MakeSprite(10, 10);
    const SpriteHandle loading = bed.MakeSprite(20, 20);
    screen->SetLoadingSprite(loading);
    const std::vector<SpriteHandle> order = renderer.GetDrawOrder();
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order.front(), screen->GetBackground());  // drawn behind the rest
    screen.reset();
    EXPECT_EQ(renderer.GetDrawOrder(), std::vector<SpriteHandle>{later});
}

TEST(ScreenWithoutRenderer, MakesAndDeletesNoSprites) {
    ASSERT_EQ(g_Renderer, nullptr);
    PlainScreen screen("MasterScreen", false, "Data/Images/Anything.png");
    EXPECT_EQ(screen.GetBackground(), 0);
    EXPECT_EQ(screen.GetBackgroundScaleX(), 1.0f);
}

}  // namespace
