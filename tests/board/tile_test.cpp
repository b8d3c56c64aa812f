/*
 * Checks a single tile: its four coloured sides, the four layers that draw it in each orientation,
 * its queued effects, and the bomb or gem it carries. Effects are handed to the tile and advance
 * one step per Update, which Tick repeats. The angle then decides both the order in which the
 * sides are reported and the layer that shows. Sprite alphas are read from the global renderer, so
 * the tests run on a fixture, apart from the last one, which needs that global to be null.
 */
#include "board/tile.h"

#include "board/gem.h"
#include "engine/effect.h"
#include "engine/effects/move_to.h"
#include "engine/effects/quarter_turn_left.h"
#include "engine/renderer.h"
#include "engine/sprite_group.h"
#include "tests/board/board_fixture.h"

namespace {

void Tick(TileBase& tile, int ticks) {
    for (int i = 0; i < ticks; ++i) tile.Update();
}

}  // namespace

using TileTest = BoardTest;

TEST_F(TileTest, OnlyColouredSidesHaveImages) {
    Tile tile(3, 0, 0, 5, 0, false);
    for (int which = 0; which < 4; ++which) {
        // The first number is the place a picture is drawn for, the second the tile's own side.
        // Handle 0 means no picture, as for the two sides of colour 0.
        EXPECT_NE(tile.GetSideImage(which, 0), 0);
        EXPECT_EQ(tile.GetSideImage(which, 1), 0);
        EXPECT_EQ(tile.GetSideImage(which, 2), 0);
        EXPECT_NE(tile.GetSideImage(which, 3), 0);
    }
    EXPECT_EQ(ImagePath(tile.GetSideImage(0, 0)), "Data/Images/CarreNord3.png");
    EXPECT_EQ(ImagePath(tile.GetSideImage(3, 3)), "Data/Images/CarreOuest5.png");
    EXPECT_EQ(ImagePath(tile.GetBaseImage(0)), "Data/Images/CarreBase.png");
    EXPECT_FALSE(tile.IsBlank());
    EXPECT_EQ(SidesOf(tile), (std::vector<int>{3, 0, 0, 5}));
    EXPECT_EQ(tile.GetSize(), (Size{64, 64}));
    // Only layer 0 shows at first.
    EXPECT_EQ(g_Renderer->GetSprite(tile.GetBaseImage(0)).alpha, 255);
    EXPECT_EQ(g_Renderer->GetSprite(tile.GetBaseImage(1)).alpha, 0);
    // Layer 0 shows pairs of equal numbers. This one is side 3 turned to place 1, so it belongs to
    // a hidden layer.
    EXPECT_EQ(g_Renderer->GetSprite(tile.GetSideImage(1, 3)).alpha, 0);
}

TEST_F(TileTest, OutOfRangeColoursAndBlackPawns) {
    // A colour of 9 falls back to 1 and does not make a pawn.
    Tile nine(9, 1, 1, 1, 0, false);
    EXPECT_EQ(SidesOf(nine), (std::vector<int>{1, 1, 1, 1}));

    // One such side is enough to turn the whole tile black: all four sides read 1000, and the bomb
    // kind 3 and the gem asked for are dropped.
    for (int odd : {1000, -1, 5000}) {
        Tile pawn(1, odd, 1, 1, 3, true);
        EXPECT_TRUE(pawn.IsBlack());
        EXPECT_EQ(pawn.GetBombKind(), 0);
        EXPECT_FALSE(pawn.HasGem());
        EXPECT_EQ(SidesOf(pawn), (std::vector<int>{1000, 1000, 1000, 1000}));
        EXPECT_EQ(ImagePath(pawn.GetBaseImage(2)), "Data/Images/PionNoir.png");
        EXPECT_EQ(pawn.GetSideImage(0, 0), 0);
    }
}

TEST_F(TileTest, SidesFollowEachQuarterTurn) {
    Tile tile(1, 2, 3, 4, 0, false);
    // Each turn shifts the list by one, the last side coming first, while the angle counts down
    // from 360 by 90.
    const std::vector<std::vector<int>> expected = {{4, 1, 2, 3}, {3, 4, 1, 2}, {2, 3, 4, 1}, {1, 2, 3, 4}};
    const float angles[] = {270.0f, 180.0f, 90.0f, 0.0f};
    for (int turn = 0; turn < 4; ++turn) {
        SCOPED_TRACE(turn + 1);
        ASSERT_TRUE(tile.QueueEffect(std::make_unique<QuarterTurnLeft>(5), false));
        Tick(tile, 5);
        EXPECT_FALSE(tile.IsAnimating());
        EXPECT_NEAR(tile.GetAngle(), angles[turn], 0.01f);
        EXPECT_EQ(SidesOf(tile), expected[turn]);
        // The upright layer of that orientation is the one shown.
        const int shown = (4 - (turn + 1) % 4) % 4;
        // The layer number is the angle over 90: one turn gives (4 - 1) % 4 = 3 for 270. The outer
        // remainder brings the fourth turn's 4 back to 0.
        EXPECT_EQ(tile.GetLayer(shown)->GetAlpha(), 100);
    }
}

TEST_F(TileTest, ClearSideTakesAViewSide) {
    Tile tile(1, 2, 3, 4, 0, false);
    tile.QueueEffect(std::make_unique<QuarterTurnLeft>(5), false);
    Tick(tile, 5);
    // Own side 3 as drawn for place 0, where one left turn has brought it. The handle is read now
    // because ClearSide resets it to 0.
    const SpriteHandle westNorthImage = tile.GetSideImage(0, 3);
    // The argument is the place as seen now, so 0 clears colour 4 and not colour 1.
    tile.ClearSide(0);
    EXPECT_EQ(SidesOf(tile), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(tile.GetSideImage(0, 3), 0);
    for (int k = 0; k < 4; ++k) {
        const auto& layers = tile.GetLayer(k)->GetLayers();
        // The picture must leave the layer lists too, not just the tile's own table of handles.
        EXPECT_EQ(std::count(layers.begin(), layers.end(), westNorthImage), 0);
    }
}

TEST_F(TileTest, AWholeAngleOf360ReportsTheSidesAsAt0) {
    Tile tile(1, 2, 3, 4, 0, false);
    // The angle counts by its whole part: 360.5 gives 360, taken as 0, and -0.5 gives 0.
    tile.SetAngle(360.5f);
    EXPECT_EQ(SidesOf(tile), (std::vector<int>{1, 2, 3, 4}));
    tile.SetAngle(-0.5f);
    EXPECT_EQ(SidesOf(tile), (std::vector<int>{1, 2, 3, 4}));
    // Here the whole part is -1, which counts as 359 and falls in the last quarter, so the list is
    // the one for 270.
    tile.SetAngle(-1.5f);
    EXPECT_EQ(SidesOf(tile), (std::vector<int>{4, 1, 2, 3}));
    // 450 is a full turn and 90 more.
    tile.SetAngle(450.0f);
    EXPECT_EQ(SidesOf(tile), (std::vector<int>{2, 3, 4, 1}));
}

TEST_F(TileTest, LayersCrossFadeWithinTheFirst45Degrees) {
    Tile tile(1, 2, 3, 4, 0, false);
    tile.SetAngle(20.0f);
    tile.Update();
    // Layer 1 comes in over 45 degrees: 20 / 45 is 44.4 percent, cut to 44. Layer 0 keeps 55.6,
    // cut to 55, so the two need not add up to 100.
    EXPECT_EQ(tile.GetLayer(0)->GetAlpha(), 55);
    EXPECT_EQ(tile.GetLayer(1)->GetAlpha(), 44);
    for (float angle : {45.0f, 60.0f, 89.0f}) {
        tile.SetAngle(angle);
        tile.Update();
        EXPECT_EQ(tile.GetLayer(1)->GetAlpha(), 100);
        EXPECT_EQ(tile.GetLayer(0)->GetAlpha(), 0);
    }
}

TEST_F(TileTest, FadeToOnlyLowers) {
    Tile tile(1, 2, 0, 4, 1, false);
    tile.FadeTo(50);
    // Half of 255 is 127.5, cut to 127. Sprites of hidden layers stay at 0.
    EXPECT_EQ(g_Renderer->GetSprite(tile.GetBaseImage(0)).alpha, 127);
    EXPECT_EQ(g_Renderer->GetSprite(tile.GetSideImage(1, 1)).alpha, 127);
    EXPECT_EQ(g_Renderer->GetSprite(tile.GetBaseImage(1)).alpha, 0);
    tile.FadeTo(80);
    EXPECT_EQ(g_Renderer->GetSprite(tile.GetBaseImage(0)).alpha, 127);
}

TEST_F(TileTest, GemTakesTheFirstColouredSide) {
    Tile tile(0, 0, 6, 2, 0, true);
    ASSERT_TRUE(tile.HasGem());
    EXPECT_EQ(tile.GetGem()->GetColour(), 6);
    // The gem passes to the caller, so a second call gets null.
    const std::unique_ptr<Gem> gem = tile.TakeGem();
    ASSERT_NE(gem, nullptr);
    EXPECT_FALSE(tile.HasGem());
    EXPECT_EQ(tile.TakeGem(), nullptr);
}

TEST_F(TileTest, AQueuedEffectStartsOnTheTickAfterTheFirstEnds) {
    Tile tile(1, 2, 3, 4, 0, false);
    tile.QueueEffect(std::make_unique<QuarterTurnLeft>(5), false);
    tile.QueueEffect(std::make_unique<QuarterTurnLeft>(5), false);
    // The running turn is not counted as queued.
    EXPECT_EQ(tile.GetQueuedEffectCount(), 1);
    Tick(tile, 5);
    // The first ends on tick 5 and hands over at once: the second is started
    // but has not moved yet; it turns from the next tick on.
    EXPECT_EQ(tile.GetQueuedEffectCount(), 0);
    EXPECT_NEAR(tile.GetAngle(), 270.0f, 0.01f);
    Tick(tile, 1);
    // A quarter turn over 5 ticks makes 18 degrees a tick: 270 - 18 = 252.
    EXPECT_NEAR(tile.GetAngle(), 252.0f, 0.01f);
    Tick(tile, 4);
    EXPECT_NEAR(tile.GetAngle(), 180.0f, 0.01f);
}

TEST_F(TileTest, BombAndGemFollowAMoveQueuedBehindATurn) {
    Tile tile(1, 2, 3, 4, 3, true);
    tile.SetPosition(100, 100);
    tile.QueueEffect(std::make_unique<QuarterTurnLeft>(5), false);
    // The flag decides whether the bomb and the gem join in: false leaves them out of the turn,
    // true takes them along on the move.
    tile.QueueEffect(std::make_unique<MoveTo>(300, 100, 0, 50), true);
    Tick(tile, 15);
    ASSERT_FALSE(tile.IsAnimating());
    EXPECT_EQ(tile.GetPosition(), (Point{300, 100}));
    EXPECT_EQ(tile.GetBombGroup()->GetPosition(), (Point{300, 100}));
    EXPECT_EQ(tile.GetGem()->GetGroup()->GetPosition(), (Point{300, 100}));
    // The turn itself left them upright.
    EXPECT_NEAR(tile.GetBombGroup()->GetAngle(), 0.0f, 0.01f);
}

TEST_F(TileTest, PulsingBombRepeatsEvery30TicksAroundTheTileCentre) {
    Tile tile(1, 2, 3, 4, 3, false);
    tile.SetPosition(200, 300);
    tile.StartPulse();
    std::vector<float> scales;
    // Sixty ticks cover two periods, so each scale can be compared with the one 30 ticks later.
    for (int tick = 0; tick < 60; ++tick) {
        tile.Update();
        scales.push_back(tile.GetBombGroup()->GetScale().x);
        const Point centre = tile.GetBombGroup()->GetCentre();
        EXPECT_NEAR(centre.x, tile.GetCentre().x, 1);
        EXPECT_NEAR(centre.y, tile.GetCentre().y, 1);
    }
    for (int i = 0; i < 30; ++i) {
        EXPECT_FLOAT_EQ(scales[i], scales[i + 30]);
        EXPECT_GE(scales[i], 1.0f);
        EXPECT_LE(scales[i], 1.3f + 1e-5f);
    }
    EXPECT_NEAR(*std::max_element(scales.begin(), scales.end()), 1.3f, 1e-4f);
    EXPECT_NEAR(*std::min_element(scales.begin(), scales.end()), 1.0f, 1e-4f);
    tile.StopPulse();
    const float kept = tile.GetBombGroup()->GetScale().x;
    tile.Update();
    // Stopping freezes the bomb at its present scale; it does not go back to 1.
    EXPECT_FLOAT_EQ(tile.GetBombGroup()->GetScale().x, kept);
}

TEST_F(TileTest, DestructorDeletesEverySprite) {
    const int before = g_Renderer->GetSpriteCount();
    {
        Tile tile(1, 0, 3, 4, 2, true);
        // Four bases, one picture per layer for each of the three coloured sides (3 * 4 = 12), and
        // seven more for the bomb and the gem together.
        EXPECT_EQ(g_Renderer->GetSpriteCount(), before + 4 + 12 + 1 + 6);
    }
    EXPECT_EQ(g_Renderer->GetSpriteCount(), before);
}

TEST(TileWithoutRenderer, StaysEmpty) {
    // This test uses no fixture, so a renderer left in the global by an earlier test would stop it
    // here.
    ASSERT_EQ(g_Renderer, nullptr);
    Tile tile(1, 2, 3, 4, 1, true);
    std::vector<int> sides{7, 7};
    tile.GetSides(sides);
    // The caller's vector is left as it was, not emptied, so its old contents say nothing about
    // the tile.
    EXPECT_EQ(sides, (std::vector<int>{7, 7}));
    EXPECT_FALSE(tile.QueueEffect(std::make_unique<QuarterTurnLeft>(5), false));
    EXPECT_EQ(tile.FinishEffects(), nullptr);
    EXPECT_EQ(tile.GetPosition(), (Point{}));
}
