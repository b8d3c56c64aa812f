/*
 * Runs the Stacks help page for thousands of ticks and checks its opening and its three looping
 * demos: the arrow keys, the space bar and the well. The tests call only Update and watch picture
 * positions, opacities, groups and demo states. The opening is checked by the tick at which things
 * first appear. The loops are checked by comparing a demo's state before and after an Update, so
 * that the checks run on the tick where a round ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/renderer.h"
#include "screens/stacks_help_screen.h"
#include "tests/screens/help_screen_harness.h"
#include "tests/support/headless_engine.h"
#include "tests/support/random_source.h"
#include "tests/support/temp_workdir.h"

using namespace stacks_help;

namespace {

class StacksHelpTest : public ::testing::Test {
protected:
    StacksHelpTest() {
        // The members already exist when this body runs, so the engine is ready for the sounds and
        // then for the page.
        LoadGameSounds(engine.GetSoundManager());
        help = std::make_unique<StacksHelpScreen>();
    }

    const SpriteRecord& Picture(int index) { return engine.GetRenderer().GetSprite(help->GetPicture(index)); }
    Point PicturePosition(int index) { return {Picture(index).x, Picture(index).y}; }
    bool Running(int group) { return help->GetGroup(group)->IsEffectRunning(); }

    ScopedRandomSource random{FixedSequence(7)};
    TempWorkdir workdir;
    HeadlessEngine engine;
    // Declared last so that it is destroyed first, while the engine is still there.
    std::unique_ptr<StacksHelpScreen> help;
};

TEST_F(StacksHelpTest, PanelsComeToRestAndThePiecesFadeInTwentyTicksApart) {
    EXPECT_EQ(help->GetName(), "StacksHelpScreen");
    EXPECT_FALSE(help->IsTimed());
    EXPECT_NE(help->GetBackground(), 0);
    // These hold the tick at which each event is first seen, with 0 meaning not yet. An event that
    // never comes stays at 0 and fails the spacing checks after the loop.
    int upperRests = 0;
    int upperLeaves = 0;
    int lowerLeaves = 0;
    int pawnShows = 0;
    int keysShow = 0;
    int handsShow = 0;
    int cellShows[16] = {};
    for (int tick = 1; tick <= 400; ++tick) {
        help->Update();
        // Tick 1 is left out so that a panel whose effect is not yet running is not taken for one
        // that has come to rest.
        if (upperRests == 0 && tick > 1 && !Running(kUpperPanel)) {
            upperRests = tick;
        }
        if (upperLeaves == 0 && PicturePosition(0) != Point{0, -390}) {
            upperLeaves = tick;
        }
        if (lowerLeaves == 0 && PicturePosition(2) != Point{0, 768}) {
            lowerLeaves = tick;
        }
        if (pawnShows == 0 && Picture(4).alpha > 0) {
            pawnShows = tick;
            // The second picture of a pair is checked on the tick the first one appears, so the
            // two must start fading in together.
            EXPECT_GT(Picture(5).alpha, 0);
        }
        if (keysShow == 0 && Picture(6).alpha > 0) {
            keysShow = tick;
            EXPECT_GT(Picture(8).alpha, 0);
        }
        if (handsShow == 0 && Picture(10).alpha > 0) {
            handsShow = tick;
            EXPECT_GT(Picture(11).alpha, 0);
        }
        for (int j = 0; j < 16; ++j) {
            if (cellShows[j] == 0 && Picture(12 + j).alpha > 0) {
                cellShows[j] = tick;
            }
        }
    }
    EXPECT_EQ(PicturePosition(0), (Point{0, 0}));
    EXPECT_EQ(PicturePosition(1), (Point{144, 25}));
    EXPECT_EQ(PicturePosition(2), (Point{0, 384}));
    EXPECT_EQ(PicturePosition(3), (Point{36, 446}));
    EXPECT_EQ(lowerLeaves - upperLeaves, 80);
    EXPECT_EQ(pawnShows, upperRests + 1);
    EXPECT_EQ(keysShow - pawnShows, 20);
    EXPECT_EQ(handsShow - keysShow, 20);
    for (int j = 1; j < 16; ++j) {
        // Cells follow one another a tick apart, so the sixteenth starts 15 ticks after the first.
        EXPECT_EQ(cellShows[j] - cellShows[j - 1], 1) << "cell " << j;
    }
    EXPECT_EQ(help->GetIntroState(), IntroState::Done);
    // The cells blink out of step for as long as the page is open.
    for (int j = 0; j < 16; ++j) {
        EXPECT_TRUE(Running(kCell0 + j)) << j;
    }
    EXPECT_TRUE(Running(kPrompt));
}

TEST_F(StacksHelpTest, EachArrowRoundEndsWithTheSecondPawnBackAtItsStartAndTheFirstPawnTurnsAQuarter) {
    int arrowRounds = 0;
    int spaceRounds = 0;
    float lastAngle = 0.0f;
    for (int tick = 1; tick <= 3000; ++tick) {
        const ArrowDemoState arrowBefore = help->GetArrowDemoState();
        const SpaceDemoState spaceBefore = help->GetSpaceDemoState();
        help->Update();
        // Leaving PawnBack marks the end of a round. The position is checked on that very tick,
        // before the next round can move the pawn.
        if (arrowBefore == ArrowDemoState::PawnBack && help->GetArrowDemoState() != arrowBefore) {
            ++arrowRounds;
            EXPECT_EQ(help->GetGroup(kPawn2)->GetPosition(), (Point{736, 175}));
            EXPECT_TRUE(Running(kPawn2));  // fading in again
        }
        // One highlight picture serves more than one key: it is moved between presses, so its
        // position tells which key is lit. Here it is checked on every tick of the state, below
        // only on the tick that PressDown ends.
        if (help->GetArrowDemoState() == ArrowDemoState::HandToLeft) {
            EXPECT_EQ(PicturePosition(kKeyHighlight), (Point{684, 250}));
            EXPECT_EQ(Picture(kKeyHighlight).alpha, 255);
        }
        if (help->GetArrowDemoState() == ArrowDemoState::HandAway && arrowBefore == ArrowDemoState::PressDown) {
            EXPECT_EQ(Picture(kKeyHighlight).alpha, 255);
            EXPECT_EQ(PicturePosition(kKeyHighlight), (Point{648, 250}));
        }
        if (spaceBefore == SpaceDemoState::HandBack && help->GetSpaceDemoState() != spaceBefore) {
            ++spaceRounds;
            const float angle = help->GetGroup(kPawn1)->GetAngle();
            // The angle falls by 90 a round. Adding 360 before fmod gives the same result whether
            // angles wrap or go negative: from 0 to 270, 0 - 270 + 360 = 90; from 0 to -90, 450
            // leaves 90.
            EXPECT_NEAR(std::fmod(lastAngle - angle + 360.0f, 360.0f), 90.0f, 0.01f);
            EXPECT_EQ(Picture(kSpaceHighlight).alpha, 0);
            lastAngle = angle;
        }
    }
    EXPECT_GE(arrowRounds, 3);
    EXPECT_GE(spaceRounds, 3);
}

TEST_F(StacksHelpTest, EachWellRoundEndsWithMarksAndGhostsHiddenAndTheTilesBackAboveTheWell) {
    // Before the first round, tile 2 is upside down and tile 4 a quarter turned.
    EXPECT_FLOAT_EQ(help->GetGroup(Tile(2))->GetAngle(), 180.0f);
    EXPECT_FLOAT_EQ(help->GetGroup(Tile(4))->GetAngle(), 90.0f);
    int rounds = 0;
    bool sawLinks = false;
    for (int tick = 1; tick <= 3000; ++tick) {
        const WellDemoState before = help->GetWellDemoState();
        help->Update();
        const WellDemoState now = help->GetWellDemoState();
        // All six tiles must have landed by the tick the links show, and the side marks are fully
        // opaque at once, with no fade.
        if (before == WellDemoState::Tile5Landed && now == WellDemoState::LinksShow) {
            sawLinks = true;
            for (int i = 0; i < 6; ++i) {
                EXPECT_EQ(help->GetGroup(Tile(i))->GetPosition(), kTileTargets[static_cast<std::size_t>(i)]) << i;
            }
            for (int m = 0; m < kSideMarkCount; ++m) {
                EXPECT_EQ(Picture(SideMark(m)).alpha, 255) << "mark " << m;
            }
        }
        // The tick that starts a new round must find everything reset, otherwise marks, ghosts or
        // turned tiles would carry over into the next round.
        if (before == WellDemoState::TilesBack && now == WellDemoState::Tile1In) {
            ++rounds;
            for (int m = 0; m < kSideMarkCount; ++m) {
                EXPECT_EQ(Picture(SideMark(m)).alpha, 0) << "mark " << m;
            }
            for (int g = 0; g < 14; ++g) {
                EXPECT_EQ(Picture(GhostPicture(g)).alpha, 0) << "ghost " << g;
            }
            EXPECT_EQ(help->GetGroup(Tile(0))->GetPosition(), (Point{769, 616}));
            for (int i = 1; i < 6; ++i) {
                // Tiles 1 to 5 go back to the x of their targets at height 392, so they start
                // straight above where they land. Tile 0 has its own spot and fades in there.
                EXPECT_EQ(help->GetGroup(Tile(i))->GetPosition(),
                          (Point{kTileTargets[static_cast<std::size_t>(i)].x, 392}))
                    << i;
                EXPECT_FLOAT_EQ(help->GetGroup(Tile(i))->GetScale().x, 1.0f);
            }
            EXPECT_FLOAT_EQ(help->GetGroup(Tile(2))->GetAngle(), 180.0f);
            EXPECT_FLOAT_EQ(help->GetGroup(Tile(4))->GetAngle(), 90.0f);
            EXPECT_TRUE(Running(Tile(0)));  // fading in at its target after 50 ticks
        }
    }
    // The landing checks sit inside a condition, so without this flag the test could pass without
    // having run them.
    EXPECT_TRUE(sawLinks);
    EXPECT_GE(rounds, 2);
}

}  // namespace
