/*
 * Checks how a group of sprite layers moves, scales, turns and fades as one. The tests make
 * sprites on a test bed, add them to a group, act on the group and compare its box with the
 * layers' records in the renderer. One layer serves as the anchor: the group's position and angle
 * are read from it, and moving the group keeps the other layers at their offsets from it. Tests
 * that need a starting alpha, angle or scale set it before AddLayer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/renderer.h"
#include "engine/sprite_group.h"
#include "tests/engine/effect_test_bed.h"

namespace {

class SpriteGroupTest : public ::testing::Test {
protected:
    EffectTestBed bed;
};

// The group's centre is in screen coordinates, 100 + 64 / 2 = 132 and 200 + 32 = 232, while a
// record's centre is relative to its sprite, 32. Doubling the scale keeps the top left corner, so
// the box grows to 128 and the centre moves to 100 + 64 = 164.
TEST_F(SpriteGroupTest, OneSpriteBoxCentreAndRotationCentreFollowTheScale) {
    auto group = bed.MakeGroup(64, 64, 100, 200);
    const SpriteHandle layer = group->GetLayers()[0];
    EXPECT_EQ(group->GetSize(), (Size{64, 64}));
    EXPECT_EQ(group->GetCentre(), (Point{132, 232}));
    EXPECT_EQ(group->GetBottomCentre(), (Point{132, 264}));
    EXPECT_EQ(bed.Record(layer).centreX, 32);
    EXPECT_EQ(bed.Record(layer).centreY, 32);

    group->SetScale(2.0f, 2.0f);
    EXPECT_EQ(group->GetSize(), (Size{128, 128}));
    EXPECT_EQ(group->GetPosition(), (Point{100, 200}));
    EXPECT_EQ(group->GetCentre(), (Point{164, 264}));
    EXPECT_EQ(bed.Record(layer).centreX, 64);
    EXPECT_EQ(group->GetScale(), (ScaleXY{2.0f, 2.0f}));
}

TEST_F(SpriteGroupTest, SetPositionRestoresTheAddTimeArrangementAboutTheAnchor) {
    struct Case {
        const char* name;
        Point first;
        Point second;
        int anchor;
        Size box;
        Point firstAfter;
        Point secondAfter;
    };
    // Layers of 10 by 10, moved to (200, 300). A layer becomes the anchor only
    // when it is both leftmost and topmost so far; a later layer wins a tie.
    const std::vector<Case> cases = {
        {"side by side", {10, 10}, {50, 10}, 0, {50, 10}, {200, 300}, {240, 300}},
        {"leftmost is not topmost", {10, 0}, {0, 10}, 0, {10, 10}, {200, 300}, {190, 310}},
        {"same place, later wins", {5, 5}, {5, 5}, 1, {10, 10}, {200, 300}, {200, 300}},
        {"second above and left", {50, 50}, {20, 30}, 1, {40, 30}, {230, 320}, {200, 300}},
    };
    // In the second case the later layer is further left but lower, so layer 0 stays the anchor.
    // The box is then 10 by 10 although the layers span 20 by 20, and the offset (-10, 10) puts
    // the second layer at (190, 310). In the last case the second layer takes over as anchor and
    // the first follows at (30, 20) from it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteGroup group;
        const SpriteHandle a = bed.MakeSprite(10, 10, c.first.x, c.first.y);
        const SpriteHandle b = bed.MakeSprite(10, 10, c.second.x, c.second.y);
        group.AddLayer(a);
        group.AddLayer(b);
        EXPECT_EQ(group.GetAnchor(), c.anchor);
        EXPECT_EQ(group.GetSize(), c.box);
        group.SetPosition(200, 300);
        EXPECT_EQ((Point{bed.Record(a).x, bed.Record(a).y}), c.firstAfter);
        EXPECT_EQ((Point{bed.Record(b).x, bed.Record(b).y}), c.secondAfter);
        EXPECT_EQ(group.GetPosition(), (Point{200, 300}));
    }
}

TEST_F(SpriteGroupTest, EmptyGroupReadsZeroAndItsRecomputedBoxIsNegative) {
    SpriteGroup group;
    EXPECT_EQ(group.GetPosition(), (Point{0, 0}));
    EXPECT_EQ(group.GetScale(), (ScaleXY{0.0f, 0.0f}));
    EXPECT_EQ(group.GetAngle(), 0.0f);
    EXPECT_EQ(group.GetSize(), (Size{0, 0}));
    // An empty group starts with a zero box; the negative size appears once the bounds are
    // recomputed with no layer to set them.
    group.UpdateBounds();
    EXPECT_EQ(group.GetSize(), (Size{-11000, -11000}));
}

TEST_F(SpriteGroupTest, AFailedSpriteIsNotAddedAndCannotDistortTheBounds) {
    auto group = bed.MakeGroup(64, 64, 100, 200);
    const SpriteHandle missing = bed.GetRenderer().CreatePicture("Data/Images/NoSuchImage.png");
    ASSERT_EQ(missing, 0);
    // Handle 0 is what a failed load returns; the group refuses it, so the count and box stay
    // those of the one real layer.
    group->AddLayer(missing);
    EXPECT_EQ(group->GetLayerCount(), 1);
    EXPECT_EQ(group->GetSize(), (Size{64, 64}));
    EXPECT_EQ(group->GetPosition(), (Point{100, 200}));
}

TEST_F(SpriteGroupTest, RemoveLayerKeepsTheSpriteAndRecomputesTheBounds) {
    SpriteGroup group;
    const SpriteHandle a = bed.MakeSprite(10, 10, 0, 0);
    const SpriteHandle b = bed.MakeSprite(10, 10, 30, 30);
    group.AddLayer(a);
    group.AddLayer(b);
    EXPECT_EQ(group.GetSize(), (Size{40, 40}));
    group.RemoveLayer(a);
    EXPECT_EQ(group.GetLayers(), std::vector<SpriteHandle>{b});
    EXPECT_EQ(group.GetSize(), (Size{10, 10}));
    EXPECT_EQ(group.GetPosition(), (Point{30, 30}));
    // Removing a layer takes it out of the group only, so the renderer still holds both sprites.
    EXPECT_EQ(bed.GetRenderer().GetSpriteCount(), 2);
    // A handle that is not in the group is ignored.
    group.RemoveLayer(999);
    EXPECT_EQ(group.GetLayerCount(), 1);
}

// Relative alpha scales the layer's own value, 128 * 50 / 100 = 64, and leaves 0 at 0. SetAlpha
// works from 255 for every layer: 255 * 50 / 100 = 127.5, cut to 127.
TEST_F(SpriteGroupTest, AlphaIsIntegerPercentOfFullOrOfEachLayersOwnAlpha) {
    SpriteGroup group;
    const SpriteHandle half = bed.MakeSprite(8, 8);
    bed.Record(half).alpha = 128;
    const SpriteHandle hidden = bed.MakeSprite(8, 8);
    bed.Record(hidden).alpha = 0;
    group.AddLayer(half);
    group.AddLayer(hidden);

    group.SetRelativeAlpha(50);
    EXPECT_EQ(bed.Record(half).alpha, 64);
    EXPECT_EQ(bed.Record(hidden).alpha, 0);  // only SetAlpha can show a layer made hidden
    group.SetAlpha(50);
    EXPECT_EQ(bed.Record(half).alpha, 127);
    EXPECT_EQ(bed.Record(hidden).alpha, 127);

    group.SetAlpha(30);
    bed.Record(half).alpha = 200;
    EXPECT_EQ(group.GetAlpha(), 30);  // the percent last set, not read back
}

// The turned layer goes from 90 to 180 while the anchor goes from 0 to 90, so the group reads 90.
// RotateStep then adds 5 degrees.
TEST_F(SpriteGroupTest, AnglesAreAddedToEachLayersBaseAngleAndReadBackFromTheAnchor) {
    SpriteGroup group;
    const SpriteHandle turned = bed.MakeSprite(16, 16);
    bed.Record(turned).SetAngle(90.0f);
    const SpriteHandle plain = bed.MakeSprite(16, 16);
    group.AddLayer(turned);
    group.AddLayer(plain);  // the anchor: same place, added later

    group.SetAngle(90.0f);
    EXPECT_GE(group.GetAngle(), 90.0f);
    EXPECT_LT(group.GetAngle(), 90.0001f);
    EXPECT_NEAR(bed.Record(plain).GetAngle(), 90.0f, 1e-4);
    EXPECT_NEAR(bed.Record(turned).GetAngle(), 180.0f, 1e-4);
    group.RotateStep();
    EXPECT_NEAR(group.GetAngle(), 95.0f, 1e-4);
}

// The new scale is asked size over current size, 128 / 64 = 2 and 16 / 32 = 0.5. A box of width 0
// offers nothing to divide by, so Resize returns false and leaves the scale as it was.
TEST_F(SpriteGroupTest, ResizeScalesToTheAskedBoxAndIgnoresAFlatBox) {
    auto group = bed.MakeGroup(64, 32, 0, 0);
    EXPECT_TRUE(group->Resize(128, 16));
    EXPECT_EQ(group->GetSize(), (Size{128, 16}));
    EXPECT_EQ(group->GetScale(), (ScaleXY{2.0f, 0.5f}));

    group->SetScale(0.0f, 1.0f);
    ASSERT_EQ(group->GetSize().width, 0);
    EXPECT_FALSE(group->Resize(100, 100));
    EXPECT_EQ(group->GetScale(), (ScaleXY{0.0f, 1.0f}));
}

// A layer folded to height 0 must not put an infinity or NaN into the group's scale, since the
// next SetScale would carry it on. Doubling gives 64 * 2 = 128 across and still 0 down.
TEST_F(SpriteGroupTest, ALayerAddedAtScaleZeroKeepsTheGroupScaleFinite) {
    SpriteGroup group;
    const SpriteHandle folded = bed.MakeSprite(64, 64, 10, 10);
    bed.Record(folded).scaleY = 0.0f;
    group.AddLayer(folded);
    const ScaleXY scale = group.GetScale();
    EXPECT_TRUE(std::isfinite(scale.x));
    EXPECT_TRUE(std::isfinite(scale.y));
    group.SetScale(scale.x * 2.0f, scale.y * 2.0f);
    EXPECT_EQ(group.GetSize(), (Size{128, 0}));
}

// There is no test bed here, so g_Renderer is null. AddLayer refuses the handle, and SetAlpha
// leaves the percent at its starting 100.
TEST(SpriteGroupWithoutRenderer, EveryOperationIsInert) {
    ASSERT_EQ(g_Renderer, nullptr);
    SpriteGroup group;
    group.AddLayer(2);
    group.SetPosition(10, 10);
    group.SetAlpha(50);
    group.SetScale(2.0f, 2.0f);
    EXPECT_EQ(group.GetLayerCount(), 0);
    EXPECT_EQ(group.GetPosition(), (Point{0, 0}));
    EXPECT_EQ(group.GetAlpha(), 100);
}

}  // namespace
