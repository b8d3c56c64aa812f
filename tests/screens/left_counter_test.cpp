/*
 * Checks the label that shows how many lines or monsters are left: its seven frames, the fade-in
 * of the first colour, the cycling through colours and the throb. A counter does nothing by
 * itself; the tests start a phase with StartFadeIn, StartCycling or Throb and then call Update
 * once per tick, reading the alpha of the frames. Cycling is started only after the fade-in has
 * finished. The last tests repeat the fade-in without a renderer and with a picture missing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "screens/left_counter.h"
#include "tests/screens/panel_fixture.h"

namespace {

class LeftCounterTest : public PanelTest {};

TEST_F(LeftCounterTest, SevenHiddenFramesOfTheLabelInTheirPlace) {
    struct Case {
        bool monsters;
        const char* first;
        Point spot;
    };
    for (const Case& c : {Case{false, "Data/Images/LinesLeft1.png", {46, 183}},
                          Case{true, "Data/Images/MonstersLeft1.png", {26, 213}}}) {
        LeftCounter counter(3, c.monsters);
        ASSERT_EQ(counter.GetFrames().size(), 7u);
        EXPECT_EQ(engine.GetRenderer().GetTexturePath(Sprite(counter.GetFrames()[0]).textureIndex), c.first);
        for (const SpriteHandle frame : counter.GetFrames()) {
            EXPECT_EQ(Position(frame), c.spot);
            EXPECT_EQ(Alpha(frame), 0);
        }
    }
}

TEST_F(LeftCounterTest, TheFirstColourFadesInByTensAndIsDoneOnTheTwentySixthUpdate) {
    LeftCounter counter(3, false);
    EXPECT_TRUE(counter.IsFadingIn()) << "not faded in before it starts";
    // An update before StartFadeIn must not count as part of the fade or end it.
    counter.Update();
    EXPECT_TRUE(counter.IsFadingIn());
    counter.StartFadeIn();
    // Colour 1 uses digit 3 here: the third frame.
    const SpriteHandle shown = counter.GetFrames()[2];
    std::vector<int> alphas;
    int updates = 0;
    while (counter.IsFadingIn()) {
        counter.Update();
        ++updates;
        alphas.push_back(Alpha(shown));
    }
    // Steps of 10 reach 250 on update 25, and update 26 is held at the full 255 instead of going
    // to 260.
    EXPECT_EQ(updates, 26);
    EXPECT_EQ(alphas[0], 10);
    EXPECT_EQ(alphas[24], 250);
    EXPECT_EQ(alphas[25], 255);
    EXPECT_EQ(Alpha(counter.GetFrames()[0]), 0);
}

TEST_F(LeftCounterTest, OneColourBlinksOncePerPeriodOfOneHundredAndTwentyEightTicks) {
    LeftCounter counter(1, true);
    counter.StartFadeIn();
    while (counter.IsFadingIn()) {
        counter.Update();
    }
    counter.StartCycling();
    const SpriteHandle frame = counter.GetFrames()[2];
    std::vector<int> alphas;
    for (int tick = 0; tick < 256; ++tick) {
        counter.Update();
        alphas.push_back(Alpha(frame));
    }
    EXPECT_EQ(alphas[0], 255);
    EXPECT_EQ(alphas[42], 255);  // opaque for the first third
    EXPECT_LT(alphas[60], 255);  // fading out in the middle third
    EXPECT_GT(alphas[60], 0);
    EXPECT_EQ(alphas[85], 0);
    EXPECT_EQ(alphas[127], 0);    // invisible to the end of the period
    EXPECT_EQ(alphas[128], 255);  // and opaque again at the start of the next
    EXPECT_EQ(alphas[128 + 42], 255);
}

TEST_F(LeftCounterTest, ColoursTakeTurnsWhileCycling) {
    // Colours 1, 2, 3 use the frames of digits 3, 1 and 5.
    LeftCounter counter(3, false);
    counter.StartFadeIn();
    while (counter.IsFadingIn()) {
        counter.Update();
    }
    counter.StartCycling();
    // One period moves from colour 1 to 2, whose frame is already opaque. The 256 ticks after it
    // pass through colour 3 and return to 1.
    for (int tick = 0; tick < 128; ++tick) {
        counter.Update();
    }
    EXPECT_EQ(counter.GetCycleColour(), 2);
    EXPECT_EQ(Alpha(counter.GetFrames()[0]), 255);
    EXPECT_EQ(Alpha(counter.GetFrames()[2]), 0);
    for (int tick = 0; tick < 256; ++tick) {
        counter.Update();
    }
    EXPECT_EQ(counter.GetCycleColour(), 1);
    EXPECT_EQ(Alpha(counter.GetFrames()[2]), 255);
    EXPECT_EQ(Alpha(counter.GetFrames()[4]), 0);
}

TEST_F(LeftCounterTest, AThrobRunsFifteenTicksAndIsDroppedWhenItEnds) {
    LeftCounter counter(3, false);
    counter.Throb();
    int ticks = 0;
    while (counter.GetGroup()->IsEffectRunning()) {
        counter.Update();
        ++ticks;
    }
    EXPECT_EQ(ticks, 15);
    EXPECT_TRUE(counter.GetGroup()->HasNoEffect());
}

// Uses no fixture, so no engine is made for it. The limit of 1,000 updates turns a fade that never
// ends into a failed check instead of a hang.
TEST(LeftCounterWithoutRenderer, StillFinishesFadingIn) {
    LeftCounter counter(3, true);
    counter.StartFadeIn();
    int updates = 0;
    while (counter.IsFadingIn() && updates < 1000) {
        counter.Update();
        ++updates;
    }
    // The same 26 updates as with sprites: the end of the fade must not depend on a sprite's
    // alpha.
    EXPECT_EQ(updates, 26);
}

class LeftCounterMissingPictures : public MissingPictureTest {};

TEST_F(LeftCounterMissingPictures, AMissingFrameCannotKeepTheLabelFadingIn) {
    // Colour 1 uses digit 3: its frame is the one faded in.
    Remove({"MonstersLeft3.png"});
    LeftCounter counter(3, true);
    // The missing frame keeps its place as handle 0, so the other digits stay at their own index.
    EXPECT_EQ(counter.GetFrames()[2], 0);
    counter.StartFadeIn();
    int updates = 0;
    while (counter.IsFadingIn() && updates < 1000) {
        counter.Update();
        ++updates;
    }
    EXPECT_EQ(updates, 26);
    EXPECT_NE(LogText().find("Picture missing: Data/Images/MonstersLeft3.png\n"), std::string::npos);
}

}  // namespace
