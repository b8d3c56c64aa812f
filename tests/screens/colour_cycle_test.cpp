/*
 * Checks which colour a ColourCycle shows as time passes, and that unusable colour counts or
 * frames do not upset it. The tests step a cycle through whole periods of 128 ticks, over seven
 * invisible sprites made by the fixture or a list with empty handles. The colour is read only at
 * the end of a period, when the cycle has just moved on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/renderer.h"
#include "screens/colour_cycle.h"
#include "tests/screens/panel_fixture.h"

namespace {

class ColourCycleTest : public PanelTest {
protected:
    ColourCycleTest() {
        for (int digit = 1; digit <= 7; ++digit) {
            const SpriteHandle frame = engine.GetRenderer().CreatePicture("Data/Images/Score1.png");
            engine.GetRenderer().GetSprite(frame).alpha = 0;
            frames.push_back(frame);
        }
    }

    std::vector<SpriteHandle> frames;
};

TEST_F(ColourCycleTest, ColourCountsOutsideOneToSevenAreBroughtIntoIt) {
    struct Case {
        int given;
        int colours;  // the colours the cycle goes through
    };
    for (const Case& c : {Case{0, 1}, Case{-3, 1}, Case{9, 7}, Case{7, 7}, Case{4, 4}}) {
        SCOPED_TRACE(c.given);
        ColourCycle cycle(c.given);
        std::vector<int> colours;
        for (int period = 0; period < 8; ++period) {
            for (int tick = 0; tick < 128; ++tick) {
                cycle.Step(frames);
            }
            colours.push_back(cycle.GetColour());
        }
        std::vector<int> expected;
        for (int period = 0; period < 8; ++period) {
            // The cycle starts on colour 1 and has left it when the first period ends: 4 colours
            // give 2, 3, 4, 1 and round again.
            expected.push_back((period + 1) % c.colours + 1);
        }
        EXPECT_EQ(colours, expected);
    }
}

TEST_F(ColourCycleTest, MissingFramesAreSkipped) {
    std::vector<SpriteHandle> someMissing(7, 0);
    someMissing[0] = frames[0];
    ColourCycle cycle(3);
    for (int tick = 0; tick < 3 * 128; ++tick) {
        cycle.Step(someMissing);
    }
    EXPECT_EQ(cycle.GetColour(), 1);
    EXPECT_EQ(cycle.GetFadeCounter(), 0);
}

}  // namespace
