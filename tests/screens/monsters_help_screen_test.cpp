/*
 * Runs two help screens headlessly, one Update at a time, and checks what their pictures, groups,
 * states and sounds look like on exact ticks. A shared fixture owns the engine and the screen, and
 * turns picture indices into sprite records. A typical test first steps to a known state, then
 * counts ticks from there, so the tick on which that state is first seen is part of the numbers.
 * The screens keep their animation state between updates, so an extra Update before a count shifts
 * the expected values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/renderer.h"
#include "engine/safe_math.h"
#include "screens/monsters_help_screen.h"
#include "screens/timed_monsters_help_screen.h"
#include "tests/screens/help_screen_harness.h"
#include "tests/support/headless_engine.h"
#include "tests/support/temp_workdir.h"

namespace {

// One fixture body serves both screens; the type argument decides which screen is made. Each
// screen numbers its own pictures and groups, so a test has to use the constants of the matching
// namespace.
template <typename Help>
class HelpFixture : public ::testing::Test {
protected:
    // The members are initialised before this body runs, so the screen already exists when the
    // sounds are loaded.
    HelpFixture() { LoadGameSounds(engine.GetSoundManager()); }

    const SpriteRecord& Picture(int index) { return engine.GetRenderer().GetSprite(help->GetPicture(index)); }
    Point PicturePosition(int index) { return {Picture(index).x, Picture(index).y}; }
    bool Running(int group) { return help->GetGroup(group)->IsEffectRunning(); }
    // Updates until `done` holds; false when it did not within the limit, so
    // that a script that never gets there fails instead of hanging.
    template <typename Done>
    bool UpdateUntil(Done done, int limit = 5000) {
        // The condition is tested before each update: if it holds on entry, no tick is spent. It
        // is evaluated once more for the return value, so it should only read state.
        for (int tick = 0; tick < limit && !done(); ++tick) help->Update();
        return done();
    }

    // Declaration order matters: the working folder is made first, then the engine, then the
    // screen that uses both. Destruction runs the other way, so the screen goes while its engine
    // still exists.
    TempWorkdir workdir;
    HeadlessEngine engine;
    std::unique_ptr<Help> help = std::make_unique<Help>();
};

using MonstersHelpTest = HelpFixture<MonstersHelpScreen>;
using TimedMonstersHelpTest = HelpFixture<TimedMonstersHelpScreen>;

TEST_F(MonstersHelpTest, PagesRestInTheFourQuartersWithTheirTexts) {
    using namespace monsters_help;
    EXPECT_EQ(help->GetName(), "MonstersHelpScreen");
    EXPECT_NE(help->GetBackground(), 0);
    for (int tick = 0; tick < 400; ++tick) {
        help->Update();
    }
    EXPECT_EQ(help->GetPageState(), PageState::Done);
    // Pictures come in pairs, a page followed by its text. The pages rest at multiples of 512
    // across and 384 down.
    const Point rest[8] = {{0, 0}, {28, 44}, {512, 0}, {554, 19}, {0, 384}, {100, 474}, {512, 384}, {616, 500}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(PicturePosition(i), rest[i]) << "page picture " << i;
    }
    EXPECT_EQ(Picture(8).alpha, 255);  // the title has popped in
    EXPECT_TRUE(Running(kClick));
}

TEST_F(MonstersHelpTest, TheMiceFadeInPressedAndTheTurnPawnIsUprightAfterFourRounds) {
    using namespace monsters_help;
    int rounds = 0;
    // Latches once the state reaches CursorUp, so the opacity comparison is not resumed when later
    // rounds return to earlier states. The test relies on the declaration order of
    // TurnAndDragState.
    bool overlayHidden = false;
    for (int tick = 1; tick <= 4000 && rounds < 4; ++tick) {
        // Reading the state on both sides of the update catches a transition in the very tick it
        // happens, and counts it once.
        const TurnAndDragState before = help->GetTurnAndDragState();
        help->Update();
        const TurnAndDragState now = help->GetTurnAndDragState();
        overlayHidden = overlayHidden || now >= TurnAndDragState::CursorUp;
        if (!overlayHidden) {
            // A group's opacity applies to every layer: each mouse shows its button pressed.
            EXPECT_EQ(Picture(kTurnOverlay).alpha, Picture(12).alpha) << tick;
        }
        if (before == TurnAndDragState::ClickAndRelease && now != before) {
            EXPECT_EQ(help->GetGroup(kDragPawn)->GetPosition(), (Point{359, 192})) << "dragged 92 pixels right";
        }
        if (before == TurnAndDragState::ReleaseAndDown && now == TurnAndDragState::CursorsToPawns) {
            EXPECT_EQ(help->GetGroup(kDragPawn)->GetPosition(), (Point{267, 192})) << "and back";
            EXPECT_EQ(Picture(kDragOverlay).alpha, 0);
            ++rounds;
            // The turn is anticlockwise in these numbers, so the raw angle may be negative. Adding
            // 360 before fmod brings it into range: -90 becomes 270 after the first round, then
            // 180, 90 and 0.
            const float angle = std::fmod(help->GetGroup(kTurnPawn)->GetAngle() + 360.0f, 360.0f);
            EXPECT_NEAR(angle, rounds == 4 ? 0.0f : 360.0f - 90.0f * static_cast<float>(rounds), 0.01f) << rounds;
        }
    }
    EXPECT_EQ(rounds, 4);
}

TEST_F(MonstersHelpTest, TheTrayEmptiesFromTheRightAndCaptureTimeComesAsTheLastTileGoes) {
    using namespace monsters_help;
    // The tiles go out after the state first reads TrayRefills and come back after it reads
    // TrayEmpties, so the waits look reversed against the names but fit the behaviour.
    ASSERT_TRUE(UpdateUntil([&] { return help->GetTrayDemoState() == TrayDemoState::TrayRefills; }));
    int gone[kRowCount] = {};
    int captureShows = 0;
    for (int tick = 1; tick <= 200; ++tick) {
        help->Update();
        for (int k = 0; k < kRowCount; ++k) {
            // Zero means not seen yet, which is why ticks count from 1. Only the first tick below
            // full opacity is kept.
            if (gone[k] == 0 && Picture(27 + k).alpha < 255) {
                gone[k] = tick;
            }
        }
        if (captureShows == 0 && Picture(34).alpha > 0) {
            captureShows = tick;
        }
    }
    // Going right to left, the tiles start to fade at ticks 21, 41, 61 and so on, up to 21 + 6 x
    // 20 = 141 for the leftmost. The 200 ticks above leave room for that.
    for (int k = 0; k + 1 < kRowCount; ++k) {
        EXPECT_EQ(gone[k] - gone[k + 1], 20) << "row tile " << k;
    }
    EXPECT_EQ(gone[kRowCount - 1], 21);  // the rightmost after 20 ticks
    EXPECT_EQ(captureShows, gone[0]);    // as the leftmost goes

    // All seven come back together.
    ASSERT_TRUE(UpdateUntil([&] { return help->GetTrayDemoState() == TrayDemoState::TrayEmpties; }));
    int back[kRowCount] = {};
    for (int tick = 1; tick <= 80; ++tick) {
        help->Update();
        for (int k = 0; k < kRowCount; ++k) {
            if (back[k] == 0 && Picture(27 + k).alpha > 0) {
                back[k] = tick;
            }
        }
    }
    // The test for t > 0 is needed because seven tiles that did not return would all hold 0 and so
    // count as equal.
    EXPECT_TRUE(std::all_of(back, back + kRowCount, [&](int t) { return t == back[0] && t > 0; }));
}

TEST_F(TimedMonstersHelpTest, TheBarFadesInInTwentySixTicksAndOnlyThenTheStripesRun) {
    using namespace timed_monsters_help;
    EXPECT_EQ(help->GetName(), "MonstersHelpScreen");
    EXPECT_EQ(Picture(kBar).alpha, 0);
    ASSERT_TRUE(UpdateUntil([&] { return help->GetPageState() == PageState::BarFadingIn; }));
    // The first step comes in the tick the clock has faded in.
    EXPECT_EQ(Picture(kBar).alpha, 10);
    // Tick 1 was spent inside UpdateUntil. Opacity grows by 10 a tick: 250 at tick 25, then 260
    // capped to 255 at tick 26.
    for (int tick = 2; tick <= 26; ++tick) {
        help->Update();
        const int expected = std::min(10 * tick, 255);
        EXPECT_EQ(Picture(kBar).alpha, expected) << tick;
        EXPECT_EQ(Picture(kBall).alpha, expected) << tick;
        // The last tick is left out because the page becomes Done in it and the stripes may start
        // to change.
        if (tick < 26) {
            EXPECT_EQ(help->GetStripeIndex(), 0);
            EXPECT_EQ(Picture(kStripe0).alpha, expected);
        }
    }
    EXPECT_EQ(help->GetPageState(), PageState::Done);
    EXPECT_TRUE(Running(kTitle));
    for (int tick = 0; tick < 200; ++tick) {
        help->Update();
        int shown = 0;
        for (int s = 0; s < kStripeCount; ++s) {
            shown += Picture(kStripe0 + s).alpha == 255 ? 1 : 0;
        }
        EXPECT_EQ(shown, 1) << tick;
    }
}

TEST_F(TimedMonstersHelpTest, TheTileClimbsToTheTopInTwoHundredTwentyTwoTicksAndTheGameIsOver) {
    using namespace timed_monsters_help;
    ASSERT_TRUE(UpdateUntil([&] { return help->GetClockDemoState() == ClockDemoState::Climbing; }));
    // The climb's first pixel comes in the tick the clock starts.
    EXPECT_EQ(help->GetGroup(kRisingTile)->GetPosition(), (Point{633, 575}));
    // Starts at 1 for the tick already spent in UpdateUntil, which moved the tile from 576 to 575.
    // After 222 such pixels it stands at 354.
    int climbing = 1;
    float smallest = 1.0f;
    float largest = 1.0f;
    // Drops the sounds recorded so far, so the counts below cover only what is played from the
    // climb onwards.
    engine.GetAudio().ClearRecords();
    while (help->GetClockDemoState() == ClockDemoState::Climbing) {
        help->Update();
        ++climbing;
        const SpriteRecord& clock = Picture(kClockPicture);
        EXPECT_FLOAT_EQ(clock.scaleX, help->GetClockScale());
        // The corner moves against the growth so that the clock scales about its middle. At scale
        // 1.1 the offsets are about 6.15 and 6.85, both cut to 6, giving 597 and 180.
        EXPECT_EQ(clock.x, 603 - SafeTrunc((clock.scaleX - 1.0) * 61.5));
        EXPECT_EQ(clock.y, 186 - SafeTrunc((clock.scaleY - 1.0) * 68.5));
        smallest = std::min(smallest, clock.scaleX);
        largest = std::max(largest, clock.scaleX);
        ASSERT_LT(climbing, 300);
    }
    EXPECT_EQ(climbing, 223);  // 222 ticks of climbing, then the one that finds the top
    EXPECT_EQ(help->GetGroup(kRisingTile)->GetPosition(), (Point{633, 354}));
    // The direction flips on the first tick past either bound.
    EXPECT_GT(largest, 1.1f);
    EXPECT_LT(largest, 1.12f);
    EXPECT_LT(smallest, 0.9f);
    EXPECT_GT(smallest, 0.88f);

    EXPECT_EQ(help->GetClockDemoState(), ClockDemoState::Throbbing);
    help->Update();
    EXPECT_EQ(PlayCount(engine, "PreBom.wav"), 1);
    // The count is read before each update, so Bom.wav must still be silent after tick 17 and be
    // heard in tick 18.
    for (int zoomTick = 2; zoomTick <= 18; ++zoomTick) {
        EXPECT_EQ(PlayCount(engine, "Bom.wav"), 0) << zoomTick;
        help->Update();
    }
    EXPECT_EQ(PlayCount(engine, "Bom.wav"), 1);

    ASSERT_TRUE(UpdateUntil([&] { return help->GetClockDemoState() == ClockDemoState::TileBack; }));
    EXPECT_EQ(help->GetGroup(kRisingTile)->GetPosition(), (Point{633, 576}));
    EXPECT_TRUE(Running(kRisingTile));  // fading in again
    EXPECT_EQ(help->GetTileY(), 576);
}

}  // namespace
