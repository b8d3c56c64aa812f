/*
 * Runs the two animated help screens tick by tick on a headless engine and checks what they show
 * at each moment: where the pictures lie, which effects run and which state each demo is in. A
 * test calls Update, then reads states and groups from the screen and picture records from the
 * renderer, so every check belongs to the tick just run. The demo and page states are compared
 * with < and > as well as ==, so the tests depend on the order of the enum values. Loops over many
 * ticks watch for a change of state and check the pictures at that point.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/renderer.h"
#include "screens/puzzle_help_screen.h"
#include "screens/timed_puzzle_help_screen.h"
#include "tests/screens/help_screen_harness.h"
#include "tests/support/headless_engine.h"
#include "tests/support/temp_workdir.h"

using namespace puzzle_help;

namespace {

class PuzzleHelpTest : public ::testing::Test {
protected:
    // Members are built before this body runs, in the order they are declared, so the help screen
    // already exists when the sounds are loaded. They are destroyed in reverse, which deletes the
    // screen while its engine is still there.
    PuzzleHelpTest() { LoadGameSounds(engine.GetSoundManager()); }

    const SpriteRecord& Picture(int index) { return engine.GetRenderer().GetSprite(help->GetPicture(index)); }
    Point PicturePosition(int index) { return {Picture(index).x, Picture(index).y}; }
    bool Running(int group) { return help->GetGroup(group)->IsEffectRunning(); }

    TempWorkdir workdir;
    HeadlessEngine engine;
    std::unique_ptr<PuzzleHelpScreen> help = std::make_unique<PuzzleHelpScreen>();
};

TEST_F(PuzzleHelpTest, PagesSlideIntoTheFourQuartersFortyTicksApart) {
    EXPECT_EQ(help->GetBackground(), 0);  // the game shows through until the pages cover it
    // The screen is 1024 x 768 and each page fills a 512 x 384 quarter. The pages start just
    // outside it: above, to the right, to the left and below.
    const Point start[4] = {{0, -384}, {1024, 0}, {-512, 384}, {512, 768}};
    int departure[4] = {0, 0, 0, 0};
    for (int tick = 1; tick <= 400; ++tick) {
        help->Update();
        for (int page = 0; page < 4; ++page) {
            // Even picture numbers are the pages, each followed by the picture lying on it. Ticks
            // count from 1, so a departure of 0 can stand for a page that has not moved yet.
            if (departure[page] == 0 && PicturePosition(2 * page) != start[page]) {
                departure[page] = tick;
            }
        }
    }
    EXPECT_EQ(help->GetPageState(), PageState::Done);
    EXPECT_EQ(departure[1] - departure[0], 40);
    EXPECT_EQ(departure[2] - departure[1], 40);
    EXPECT_EQ(departure[3] - departure[2], 40);
    const Point rest[8] = {{0, 0}, {147, 97}, {512, 0}, {591, 43}, {0, 384}, {47, 456}, {512, 384}, {616, 500}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(PicturePosition(i), rest[i]) << "page picture " << i;
    }
}

TEST_F(PuzzleHelpTest, EachGridWaitsForItsPageAndTheTitleForTheLastPage) {
    bool turnMoved = false;
    bool winMoved = false;
    for (int tick = 1; tick <= 600; ++tick) {
        help->Update();
        // Only the first step past Reset counts, because the demo returns to Reset in later
        // rounds, long after the page has landed.
        if (!turnMoved && help->GetTurnDemoState() > TurnDemoState::Reset) {
            turnMoved = true;
            EXPECT_FALSE(Running(kPage2)) << tick;
        }
        if (!winMoved && help->GetWinDemoState() > WinDemoState::Reset) {
            winMoved = true;
            EXPECT_FALSE(Running(kPage3)) << tick;
        }
        // The fourth page leaves 120 ticks after the first (3 x 40). Until then its effect need
        // not be running, yet the title must already be hidden, so the tick is tested as well.
        if (Running(kPage4) || tick < 120) {
            EXPECT_EQ(Picture(47).alpha, 0) << "title at tick " << tick;
            EXPECT_FALSE(Running(kTitle)) << tick;
            EXPECT_FALSE(Running(kContinue)) << tick;
        }
    }
    EXPECT_TRUE(turnMoved && winMoved);
    EXPECT_EQ(Picture(47).alpha, 255);
    EXPECT_TRUE(Running(kContinue));  // blinking for ever
}

TEST_F(PuzzleHelpTest, TheClickShowsExactlyWhileThePawnTurnsAQuarterFurtherEachRound) {
    float lastAngle = help->GetGroup(kPawn)->GetAngle();
    int rounds = 0;
    for (int tick = 1; tick <= 2000; ++tick) {
        // Read before the update, so that the tick in which CursorBack ends can be told from the
        // ticks after it.
        const ClickDemoState before = help->GetClickDemoState();
        help->Update();
        const bool turning = help->GetClickDemoState() == ClickDemoState::CursorBack;
        EXPECT_EQ(Picture(kClickPicture).alpha, turning ? 255 : 0) << tick;
        if (turning) {
            EXPECT_TRUE(Running(kPawn)) << tick;
        }
        if (before == ClickDemoState::CursorBack && help->GetClickDemoState() != ClickDemoState::CursorBack) {
            const float angle = help->GetGroup(kPawn)->GetAngle();
            // The angle falls by 90 a round. Adding 360 before fmod covers the wrap: from 0 to 270
            // gives 0 - 270 + 360 = 90, and from 90 to 0 gives 450, which is 90 again.
            EXPECT_NEAR(std::fmod(lastAngle - angle + 360.0f, 360.0f), 90.0f, 0.01f) << tick;
            lastAngle = angle;
            ++rounds;
        }
    }
    EXPECT_GE(rounds, 4);
}

TEST_F(PuzzleHelpTest, TheTurnGridStarShowsFromTheCaptureUntilTheNextRound) {
    int captures = 0;
    for (int tick = 1; tick <= 3000; ++tick) {
        help->Update();
        const TurnDemoState state = help->GetTurnDemoState();
        // Reset comes both before the first capture and after it. captures stays at 1 once the
        // first SlideIn has been seen, so it serves as a flag that tells a Reset without the star
        // from one that still shows it.
        const bool afterCapture = state == TurnDemoState::SlideIn || state == TurnDemoState::FadeAway ||
                                  (state == TurnDemoState::Reset && captures > 0);
        EXPECT_EQ(Picture(22).alpha, afterCapture ? 255 : 0) << tick;
        if (state == TurnDemoState::SlideIn && captures == 0) {
            ++captures;
        }
        if (state == TurnDemoState::CursorAppears) {
            // The new round has set the middle tile back: upright at 90 degrees, full size, in the middle.
            EXPECT_EQ(help->GetGroup(TurnTile(0))->GetPosition(), (Point{674, 211}));
            EXPECT_EQ(help->GetGroup(TurnTile(5))->GetPosition(), (Point{854, 211}));
        }
    }
    EXPECT_EQ(captures, 1);
}

TEST_F(PuzzleHelpTest, TheWinGridLightsItsLastStarAndPopsTheWinPictureIn) {
    bool sawWin = false;
    for (int tick = 1; tick <= 3000 && !sawWin; ++tick) {
        const WinDemoState before = help->GetWinDemoState();
        help->Update();
        if (help->GetWinDemoState() == WinDemoState::TurnMiddle) {
            EXPECT_EQ(Picture(34).alpha, 0);  // the middle cell has no star yet
            for (int s = 1; s < 9; ++s) {
                EXPECT_EQ(Picture(34 + s).alpha, 255) << "star " << s;
            }
        }
        // This change of state marks the end of one full round; the loop stops here, so the final
        // picture is checked once.
        if (before == WinDemoState::FadeAway && help->GetWinDemoState() == WinDemoState::Reset) {
            sawWin = true;
            EXPECT_EQ(Picture(34).alpha, 255);
            EXPECT_EQ(help->GetGroup(WinTile(2))->GetPosition(), (Point{157, 573}));
            EXPECT_EQ(help->GetGroup(WinTile(5))->GetPosition(), (Point{221, 573}));
            EXPECT_EQ(PicturePosition(44), (Point{300, 540}));
            EXPECT_EQ(Picture(44).alpha, 255);
        }
    }
    EXPECT_TRUE(sawWin);
}

class TimedPuzzleHelpTest : public ::testing::Test {
protected:
    TimedPuzzleHelpTest() { LoadGameSounds(engine.GetSoundManager()); }

    Point Hand() { return help->GetGroup(timed_puzzle_help::kHand)->GetPosition(); }

    TempWorkdir workdir;
    HeadlessEngine engine;
    std::unique_ptr<TimedPuzzleHelpScreen> help = std::make_unique<TimedPuzzleHelpScreen>();
};

TEST_F(TimedPuzzleHelpTest, TheHandWalksTheBorderToTheStopwatchAndTheGameIsOver) {
    using timed_puzzle_help::ClockDemoState;
    using timed_puzzle_help::kPath;
    EXPECT_NE(help->GetBackground(), 0);
    int tick = 0;
    while (help->GetClockDemoState() != ClockDemoState::Walking) {
        help->Update();
        // Without this limit a demo that stays out of Walking would keep the loop running for
        // ever.
        ASSERT_LT(++tick, 500);
    }
    // The walk's first step comes in the tick the clock has faded in from.
    EXPECT_EQ(help->GetTickCounter(), 1u);
    EXPECT_EQ(Hand(), (Point{606, 532}));
    // Drops the sounds of the fade-in, so the counts below cover the walk and what follows it.
    engine.GetAudio().ClearRecords();
    for (unsigned counter = 2; counter < 320; ++counter) {
        help->Update();
        ASSERT_EQ(help->GetTickCounter(), counter);
        // One leg of the path takes 40 ticks, so at each multiple of 40 the hand is exactly on a
        // point, drawn 20 pixels up and left of it.
        if (counter % 40 == 0) {
            EXPECT_EQ(Hand(), (Point{kPath[counter / 40].x - 20, kPath[counter / 40].y - 20})) << counter;
        }
        if (counter == 20) {
            EXPECT_EQ(Hand(), (Point{637, 532}));
        }
        // Tick 280 ends the seventh leg, so this is the first tick of the eighth, which runs up
        // and to the left. Truncation makes an offset of -1.6 count as -1, not -2.
        if (counter == 281) {
            EXPECT_EQ(Hand(), (Point{668, 275}));  // both offsets truncated toward zero
        }
    }
    EXPECT_EQ(PlayCount(engine, "PreBom.wav"), 0);
    help->Update();  // the 320th tick of the walk
    EXPECT_EQ(help->GetTickCounter(), 0u);
    EXPECT_EQ(help->GetClockDemoState(), ClockDemoState::Throbbing);
    EXPECT_EQ(Hand(), (Point{604, 231}));
    EXPECT_TRUE(help->GetGroup(timed_puzzle_help::kGameOver)->IsEffectRunning());
    EXPECT_EQ(PlayCount(engine, "Bom.wav"), 0);
    help->Update();
    EXPECT_EQ(PlayCount(engine, "PreBom.wav"), 1);  // on the zoom's first tick
    // The count is read before each update, so the last check sees the state after tick 17, and
    // the update that follows it is the 18th.
    for (int zoomTick = 2; zoomTick <= 18; ++zoomTick) {
        EXPECT_EQ(PlayCount(engine, "Bom.wav"), 0) << zoomTick;
        help->Update();
    }
    EXPECT_EQ(PlayCount(engine, "Bom.wav"), 1);  // on its 18th

    // The hand comes back to the start of the path and walks again.
    for (tick = 0; help->GetClockDemoState() != ClockDemoState::HandBack; ++tick) {
        help->Update();
        ASSERT_LT(tick, 200);
    }
    EXPECT_EQ(Hand(), (Point{605, 532}));
    EXPECT_EQ(help->GetTickCounter(), 0u);
}

TEST_F(TimedPuzzleHelpTest, ThePagesComeInFromBothSidesAndTheTitlePopsInAfterTheSecond) {
    using timed_puzzle_help::PageState;
    for (int tick = 1; tick <= 300; ++tick) {
        help->Update();
        if (help->GetPageState() < PageState::TitlePops) {
            EXPECT_EQ(engine.GetRenderer().GetSprite(help->GetPicture(4)).alpha, 0) << tick;
        }
    }
    EXPECT_EQ(help->GetPageState(), PageState::Done);
    const Point rest[4] = {{3, 6}, {83, 339}, {516, 6}, {803, 221}};
    for (int i = 0; i < 4; ++i) {
        const SpriteRecord& record = engine.GetRenderer().GetSprite(help->GetPicture(i));
        EXPECT_EQ((Point{record.x, record.y}), rest[i]) << "page picture " << i;
    }
    EXPECT_TRUE(help->GetGroup(timed_puzzle_help::kLogo)->IsEffectRunning());  // it pulses for ever
}

}  // namespace
