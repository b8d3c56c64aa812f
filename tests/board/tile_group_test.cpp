// Monster tile groups: layout, turns, hits, and their piece animations.

#include "board/tile_group.h"
#include "board/piece_fade_out.h"
#include "board/piece_move_with_bounce.h"
#include "board/piece_quarter_turn_left.h"
#include "board/tile.h"
#include "tests/board/rules_fixture.h"

// Checks a group of tiles as one piece: built cell by cell, moved, turned about its centre,
// hit-tested, emptied and animated. The tests start from the two tiles of Pair, side by side and
// 128 by 64 pixels at the origin, so the expected points can be worked out by hand. An animation
// is handed over to the group, which steps it once per Update; the tests count those calls and
// then read the angle, alpha or position.
class TileGroupTest : public RulesTest {
protected:
    static std::unique_ptr<TileGroup> Pair() {
        auto group = std::make_unique<TileGroup>(3);
        group->AddTile(std::make_unique<Tile>(1, 2, 3, 1, 0, false), 0, 0);
        group->AddTile(std::make_unique<Tile>(2, 2, 2, 2, 0, false), 1, 0);
        return group;
    }
    static std::vector<Point> Positions(const TileGroup& group) {
        std::vector<Point> positions;
        for (int i = 0; i < group.GetTileCount(); ++i) positions.push_back(group.GetTile(i)->GetPosition());
        return positions;
    }
};

TEST_F(TileGroupTest, TilesAreLaidOutAroundTheGroupCentre) {
    auto group = Pair();
    EXPECT_EQ(Positions(*group), (std::vector<Point>{{0, 0}, {64, 0}}));
    EXPECT_EQ(group->GetPosition(), (Point{0, 0}));
    EXPECT_EQ(group->GetCentre(), (Point{64, 32}));
    // Offsets run from the group's centre to each tile's centre: (32, 32) less (64, 32) gives
    // (-32, 0) for the first tile.
    EXPECT_EQ(group->GetOffsets(), (std::vector<Point>{{-32, 0}, {32, 0}}));
    EXPECT_EQ(group->GetTile(1)->GetMonsterId(), 3);
    EXPECT_EQ(group->GetSize(), (Size{128, 64}));

    // A later tile is placed from where the first one stands now.
    group->MoveBy(100, 50);
    group->AddTile(std::make_unique<Tile>(1, 1, 1, 1, 0, false), 0, 1);
    // One row down adds a tile's 64 pixels to the first tile's y of 50, giving 114.
    EXPECT_EQ(group->GetTile(2)->GetPosition(), (Point{100, 114}));
    group->SetCentre(300, 300);
    EXPECT_EQ(group->GetCentre(), (Point{300, 300}));
}

TEST_F(TileGroupTest, TurningUsesTheGameFactorAndTruncates) {
    auto group = Pair();
    group->SetAngle(90.0f);
    // An exact turn would put the first tile at (32, 32). The game's factor and the truncation
    // make it (31, 31), and such odd pixels are the wanted result.
    EXPECT_EQ(Positions(*group), (std::vector<Point>{{31, 31}, {32, -32}}));
    // The position is the smallest x and the smallest y over the tiles, here from two different
    // ones: 31 from the first, -32 from the second.
    EXPECT_EQ(group->GetPosition(), (Point{31, -32}));
    EXPECT_EQ(group->GetCentre(), (Point{64, 32}));
    group->SetAngle(180.0f);
    EXPECT_EQ(Positions(*group), (std::vector<Point>{{63, 0}, {0, -1}}));
    EXPECT_FLOAT_EQ(group->GetTile(0)->GetAngle(), 180.0f);
    EXPECT_FLOAT_EQ(group->GetTile(1)->GetAngle(), 180.0f);
    EXPECT_FLOAT_EQ(group->GetAngle(), 180.0f);
}

TEST_F(TileGroupTest, HitsSizesAndReleasing) {
    auto group = Pair();
    EXPECT_TRUE(group->HitTest(0, 0));
    EXPECT_TRUE(group->HitTest(64, 0)) << "the second tile starts there";
    // The right and bottom edges lie outside: x hits from 0 to 127 and y from 0 to 63.
    EXPECT_FALSE(group->HitTest(128, 0));
    EXPECT_FALSE(group->HitTest(10, 64));
    std::vector<Point> centres;
    group->GetTileCentres(centres);
    EXPECT_EQ(centres, (std::vector<Point>{{32, 32}, {96, 32}}));

    std::vector<std::unique_ptr<TileBase>> released;
    group->ReleaseTiles(released);
    ASSERT_EQ(released.size(), 2u);
    EXPECT_EQ(released[1]->GetMonsterId(), 3);
    EXPECT_EQ(group->GetTileCount(), 0);
    EXPECT_EQ(group->GetCentre(), (Point{0, 0}));
    EXPECT_FLOAT_EQ(group->GetAngle(), 0.0f);
    // With no tile left the size is negative, not zero, while the centre and the angle go back to
    // 0.
    EXPECT_EQ(group->GetSize(), (Size{-1024, -768}));
}

TEST_F(TileGroupTest, AQuarterTurnLeftEndsNinetyDegreesOn) {
    auto group = Pair();
    group->SetAnimation(std::make_unique<PieceQuarterTurnLeft>(10));
    EXPECT_TRUE(group->IsAnimationRunning());
    group->Update();
    // Ten ticks for 90 degrees make 9 a tick, and a left turn counts down from 360: 351 first, 270
    // last.
    EXPECT_FLOAT_EQ(group->GetAngle(), 351.0f);
    for (int tick = 1; tick < 10; ++tick) group->Update();
    EXPECT_FALSE(group->IsAnimationRunning());
    EXPECT_FLOAT_EQ(group->GetAngle(), 270.0f);
    // A finished animation stays with the group until it is detached.
    EXPECT_NE(group->DetachAnimation(), nullptr);
    EXPECT_EQ(group->GetAnimation(), nullptr);
}

TEST_F(TileGroupTest, AFadeWaitsForItsDelayAndOnlyLowers) {
    auto group = Pair();
    group->SetAnimation(std::make_unique<PieceFadeOut>(10, 50));
    for (int tick = 0; tick < 10; ++tick) {
        group->Update();
        EXPECT_EQ(group->GetAlpha(), 100) << tick;
    }
    group->Update();
    // Fading over 50 ticks takes off 100 / 50 = 2 a tick, starting with the eleventh update.
    EXPECT_EQ(group->GetAlpha(), 98);
    group->Update();
    EXPECT_EQ(group->GetAlpha(), 96);
    group->SetAlpha(20);
    // The fade's own value would now be 94, above the 20 set by hand, so the lower one stands.
    group->Update();
    EXPECT_EQ(group->GetAlpha(), 20) << "never raised";
    for (int tick = 0; tick < 60; ++tick) group->Update();
    EXPECT_FALSE(group->IsAnimationRunning());
    EXPECT_EQ(group->GetAlpha(), 0);
}

TEST_F(TileGroupTest, AMoveGlidesThenBouncesForTenFrames) {
    struct Case {
        Point to;
        int speed;
        int frames;  // until it has stopped
    };
    // Speed 0 moves a pixel a frame (99 gliding frames, then the bounce); no
    // distance leaves only the bounce; a steep diagonal bounces along its own
    // slope.
    for (const Case c : {Case{{100, 0}, 0, 110}, Case{{0, 0}, 5, 11}, Case{{10, 200}, 10, 31}}) {
        SCOPED_TRACE(c.frames);
        auto group = Pair();
        group->SetAnimation(std::make_unique<PieceMoveWithBounce>(c.to.x, c.to.y, 0, c.speed));
        int frames = 0;
        // The cap turns a move that never ends into a wrong count instead of a hang.
        while (group->IsAnimationRunning() && frames < 500) {
            group->Update();
            ++frames;
        }
        // The case with no distance shows that the bounce takes 11 updates, so 99 + 11 = 110, and
        // 20 + 11 = 31 for about 200 pixels at 10 a frame.
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(group->GetPosition(), c.to);
    }
}
