/*
 * Checks the sprites an objective counter builds for a current and a target value, and how their
 * opacity and position change. Sprites are addressed by their place in GetSprites: glow layers if
 * any, then the current value, the slash and the target. A layered counter starts with slash and
 * target hidden, and StartHighlight followed by Update calls fades the glow out while they fade
 * in. Further cases run without a renderer and with a picture missing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/effects/move_with_bounce.h"
#include "screens/objective_counter.h"
#include "tests/screens/panel_fixture.h"

namespace {

class ObjectiveCounterTest : public PanelTest {
protected:
    // The defaulted comparison covers path, position and opacity, so a whole counter can be
    // compared with one expected list.
    struct Shown {
        std::string path;
        Point position;
        int alpha;
        bool operator==(const Shown&) const = default;
    };
    // Keeps the order of GetSprites, so a wrong order fails the comparison just as a wrong picture
    // does.
    std::vector<Shown> Sprites(const ObjectiveCounter& counter) {
        std::vector<Shown> shown;
        for (const SpriteHandle sprite : counter.GetSprites()) {
            shown.push_back(
                {engine.GetRenderer().GetTexturePath(Sprite(sprite).textureIndex), Position(sprite), Alpha(sprite)});
        }
        return shown;
    }
};

TEST_F(ObjectiveCounterTest, ALayeredCounterShowsOnlyTheGlowingValueUntilItsHighlight) {
    ObjectiveCounter counter(5, 5, true);
    // Three glow layers lie at the same place as the value they surround. The slash and target are
    // already placed 25 and 50 pixels to the right, but at opacity 0.
    const std::vector<Shown> expected{
        {"Data/Images/Obj5_Layer3.png", {0, 0}, 255}, {"Data/Images/Obj5_Layer2.png", {0, 0}, 255},
        {"Data/Images/Obj5_Layer1.png", {0, 0}, 255}, {"Data/Images/Obj5.png", {0, 0}, 255},
        {"Data/Images/ObjSlash.png", {25, 0}, 0},     {"Data/Images/Obj5.png", {50, 0}, 0},
    };
    EXPECT_EQ(Sprites(counter), expected);
    EXPECT_FALSE(counter.HasTensLayers());
    counter.Update();
    EXPECT_EQ(Alpha(counter.GetSprites()[4]), 0) << "no highlight before it is started";

    counter.StartHighlight();
    std::vector<int> glow;
    // The glow loses 20 a tick: 255 falls to 15 after twelve ticks, and the thirteenth stops at 0
    // instead of -5. Slash and target mirror it, rising from 20 to 255.
    for (int tick = 1; tick <= 13; ++tick) {
        counter.Update();
        glow.push_back(Alpha(counter.GetSprites()[0]));
        EXPECT_EQ(Alpha(counter.GetSprites()[2]), glow.back());
        EXPECT_EQ(Alpha(counter.GetSprites()[4]), 255 - glow.back());
        EXPECT_EQ(Alpha(counter.GetSprites()[5]), 255 - glow.back());
        EXPECT_EQ(Alpha(counter.GetSprites()[3]), 255) << "the value itself stays";
    }
    EXPECT_EQ(glow, (std::vector<int>{235, 215, 195, 175, 155, 135, 115, 95, 75, 55, 35, 15, 0}));
}

TEST_F(ObjectiveCounterTest, ATwoDigitLayeredCounterHighlightsItsSixGlowLayersAndThreeLastSprites) {
    ObjectiveCounter counter(10, 10, true);
    // Two digits with three glow layers each make 6, plus 2 for the value, 1 slash and 2 for the
    // target: 11.
    ASSERT_EQ(counter.GetSprites().size(), 11u);
    EXPECT_TRUE(counter.HasTensLayers());
    const auto sprites = Sprites(counter);
    // The current value lists its units digit before its tens digit, which sits 25 pixels to the
    // left. The target is listed the other way round, tens first.
    EXPECT_EQ(sprites[0], (Shown{"Data/Images/Obj0_Layer3.png", {0, 0}, 255}));
    EXPECT_EQ(sprites[1], (Shown{"Data/Images/Obj1_Layer3.png", {-25, 0}, 255}));
    EXPECT_EQ(sprites[6], (Shown{"Data/Images/Obj0.png", {0, 0}, 255}));
    EXPECT_EQ(sprites[7], (Shown{"Data/Images/Obj1.png", {-25, 0}, 255}));
    EXPECT_EQ(sprites[8], (Shown{"Data/Images/ObjSlash.png", {25, 0}, 0}));
    EXPECT_EQ(sprites[9], (Shown{"Data/Images/Obj1.png", {50, 0}, 0}));
    EXPECT_EQ(sprites[10], (Shown{"Data/Images/Obj0.png", {75, 0}, 0}));
    counter.StartHighlight();
    for (int tick = 0; tick < 13; ++tick) {
        counter.Update();
    }
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(Alpha(counter.GetSprites()[static_cast<std::size_t>(i)]), i < 6 ? 0 : 255) << i;
    }
}

TEST_F(ObjectiveCounterTest, PlaceCentresOnlyTheSmallCountersAndTheEightSpriteOnes) {
    struct Case {
        int current;
        int target;
        bool layered;
        std::size_t sprites;
        Point after;  // the group's top-left after Place(100, 100)
    };
    // The sprite counts follow from the digits: plain 4/12 has 1 + 1 + 2 = 4, layered 5/12 adds
    // three glow layers for 7, and layered 12/5 has 6 + 2 + 1 + 1 = 10. Where Place moves the
    // group, it lands 44 pixels left of and 48 above the given point, whatever the target's width.
    const std::vector<Case> cases{
        {4, 5, false, 3, {56, 52}},   {4, 12, false, 4, {56, 52}},
        {12, 15, false, 5, {-25, 0}},  // stays where it was made
        {5, 5, true, 6, {0, 0}},       // the layered intro counters stay put
        {10, 10, true, 11, {-25, 0}}, {5, 12, true, 7, {0, 0}},
        {12, 5, true, 10, {-25, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + "/" + std::to_string(c.target));
        ObjectiveCounter counter(c.current, c.target, c.layered);
        EXPECT_EQ(counter.GetSprites().size(), c.sprites);
        counter.Place(100, 100);
        EXPECT_EQ(counter.GetGroup()->GetPosition(), c.after);
    }
}

TEST_F(ObjectiveCounterTest, AnUnlayeredCounterShowsEverythingAtOnce) {
    ObjectiveCounter counter(12, 15, false);
    const std::vector<Shown> expected{
        {"Data/Images/Obj2.png", {0, 0}, 255},      {"Data/Images/Obj1.png", {-25, 0}, 255},
        {"Data/Images/ObjSlash.png", {25, 0}, 255}, {"Data/Images/Obj1.png", {50, 0}, 255},
        {"Data/Images/Obj5.png", {75, 0}, 255},
    };
    EXPECT_EQ(Sprites(counter), expected);
    EXPECT_EQ(counter.GetCurrent(), 12);
    // The group's left edge was at -25, so the whole counter shifts by 58 across: the last digit
    // goes from 75 to 133.
    counter.SetPosition(33, 230);
    // The tens digit is the group's top-left.
    EXPECT_EQ(Position(counter.GetSprites()[1]), (Point{33, 230}));
    EXPECT_EQ(Position(counter.GetSprites()[4]), (Point{133, 230}));
}

TEST_F(ObjectiveCounterTest, ItsEffectIsTickedByUpdateAndHandedBackByTakeEffect) {
    ObjectiveCounter counter(5, 5, true);
    counter.SetEffect(std::make_unique<MoveWithBounce>(500, 380, 0, 30));
    int ticks = 0;
    // The tick limit turns an effect that does not end into a failure instead of a hang.
    while (counter.IsEffectRunning() && ticks < 500) {
        counter.Update();
        ++ticks;
    }
    EXPECT_LT(ticks, 500);
    EXPECT_EQ(counter.GetGroup()->GetPosition(), (Point{500, 380}));
    // A finished effect stays with the counter until it is taken. Taking it hands over ownership,
    // so a second call finds nothing.
    EXPECT_NE(counter.TakeEffect(), nullptr);
    EXPECT_EQ(counter.TakeEffect(), nullptr);
}

// Uses no fixture, so no engine exists here. The counter accepts the effect and the highlight
// request, yet keeps no effect to run or return.
TEST(ObjectiveCounterWithoutRenderer, HoldsItsValueAndNeverRunsAnEffect) {
    ObjectiveCounter counter(3, 7, true);
    counter.SetEffect(std::make_unique<MoveWithBounce>(500, 380, 0, 30));
    counter.StartHighlight();
    counter.Update();
    EXPECT_FALSE(counter.IsEffectRunning());
    EXPECT_EQ(counter.TakeEffect(), nullptr);
    EXPECT_EQ(counter.GetCurrent(), 3);
}

class ObjectiveCounterMissingPictures : public MissingPictureTest {};

TEST_F(ObjectiveCounterMissingPictures, AMissingGlowLayerDoesNotStopTheHighlight) {
    // The picture has to go before the counter is made, since the constructor creates the sprites.
    Remove({"Obj5_Layer3.png"});
    ObjectiveCounter counter(5, 5, true);
    ASSERT_EQ(counter.GetSprites().size(), 6u);
    // A missing picture leaves a 0 handle in its slot rather than shortening the list, so the
    // indices of the other sprites still hold.
    EXPECT_EQ(counter.GetSprites()[0], 0);
    counter.StartHighlight();
    for (int tick = 0; tick < 13; ++tick) {
        counter.Update();
    }
    EXPECT_EQ(Alpha(counter.GetSprites()[1]), 0);
    EXPECT_EQ(Alpha(counter.GetSprites()[4]), 255);
    EXPECT_EQ(Alpha(counter.GetSprites()[5]), 255);
    EXPECT_NE(LogText().find("Picture missing: Data/Images/Obj5_Layer3.png\n"), std::string::npos);
}

}  // namespace
