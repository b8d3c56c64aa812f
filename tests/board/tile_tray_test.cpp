// The Monsters tray: its row, its special places and its slide-in.

#include "board/tile_tray.h"
#include "board/tile.h"
#include "engine/effects/move_to.h"
#include "engine/sprite_group.h"
#include "tests/board/rules_fixture.h"

// Checks a row of seven numbered places that slides in, takes special tiles by place and gives its
// tiles away from the far end. The fixture fills the tray at once, so each test starts with a full
// row. Places keep their numbers when tiles leave, and an empty one yields null. Slides and fades
// advance through Update, and IsBusy is brought up to date there as well.
class TileTrayTest : public RulesTest {
protected:
    TileTrayTest() : board_(MakeLayoutBoard(16, false)), tray_(board_.get(), 7, 552, 718) { tray_.Fill(); }

    // Declared before the tray because members are built in this order and the tray takes its
    // pointer.
    std::unique_ptr<CSquareGrid> board_;
    TileTray tray_;
};

TEST_F(TileTrayTest, TheRowSlidesUpHalfACellApart) {
    tray_.SlideIn();
    EXPECT_TRUE(tray_.IsBusy());
    for (int place = 1; place <= 7; ++place) {
        const TileBase* tile = tray_.GetTile(place);
        EXPECT_EQ(tile->GetPosition(), (Point{456 + 32 * (place - 1), 768}));
        const auto* move = dynamic_cast<const MoveTo*>(dynamic_cast<const Tile*>(tile)->GetLayer(0)->GetEffect());
        ASSERT_NE(move, nullptr);
        // Each place starts ten ticks after the one before it, so the seventh waits 60.
        EXPECT_EQ(move->GetFrameCounter(), -10 * (place - 1));
    }
    for (int tick = 0; tick < 200 && tray_.IsBusy(); ++tick) tray_.Update();
    EXPECT_FALSE(tray_.IsBusy());
    for (int place = 1; place <= 7; ++place) {
        // Resting y is 718 less half a tile, 686; the fourth of the seven left edges is 456 + 3 *
        // 32 = 552.
        EXPECT_EQ(tray_.GetTile(place)->GetPosition(), (Point{456 + 32 * (place - 1), 686}));
    }
}

TEST_F(TileTrayTest, SpecialTilesGoByPlaceNumber) {
    tray_.PutGemTile(3, 2);
    ASSERT_TRUE(tray_.GetTile(3)->HasGem());
    tray_.PutBombTile(3);
    tray_.PutBlackTile(3);
    EXPECT_TRUE(tray_.GetTile(3)->HasGem()) << "a gem tile stays";
    tray_.PutBombTile(4);
    EXPECT_EQ(tray_.GetTile(4)->GetBombKind(), 3);
    tray_.PutGemTile(4, 1);
    EXPECT_TRUE(tray_.GetTile(4)->HasGem()) << "a gem tile replaces anything";
    tray_.PutBlackTile(7);
    EXPECT_TRUE(tray_.GetTile(7)->IsBlack());
    const TileBase* first = tray_.GetTile(1);
    // Places run from 1 to 7, so 0 and 8 change nothing.
    tray_.PutBlackTile(0);
    tray_.PutBlackTile(8);
    EXPECT_EQ(tray_.GetTile(1), first);
    EXPECT_EQ(tray_.GetTileCount(), 7);
}

TEST_F(TileTrayTest, TilesLeaveFromTheEndAndEmptyPlacesAreSkipped) {
    const TileBase* last = tray_.GetTile(7);
    std::unique_ptr<TileBase> taken = tray_.TakeTile();
    EXPECT_EQ(taken.get(), last);
    tray_.TakeTile();
    tray_.TakeTile();
    EXPECT_EQ(tray_.GetTileCount(), 4);
    for (int place = 5; place <= 7; ++place) EXPECT_EQ(tray_.GetTile(place), nullptr);
    tray_.PutGemTile(6, 2);
    EXPECT_EQ(tray_.GetTile(6), nullptr) << "an empty place gets nothing";

    tray_.SlideIn();
    for (int tick = 0; tick < 200 && tray_.IsBusy(); ++tick) tray_.Update();
    // The row is not centred again for four tiles: place 4 keeps its x.
    EXPECT_EQ(tray_.GetTile(4)->GetPosition(), (Point{456 + 3 * 32, 686}));
    tray_.FadeOutAll();
    tray_.Update();
    EXPECT_TRUE(tray_.IsBusy());

    // Tiles can be taken in the middle of a fade; each is destroyed as soon as it is returned.
    while (tray_.TakeTile()) {
    }
    EXPECT_EQ(tray_.GetTileCount(), 0);
    EXPECT_EQ(tray_.TakeTile(), nullptr);
    tray_.Update();
    EXPECT_FALSE(tray_.IsBusy());
    tray_.Refill();
    EXPECT_EQ(tray_.GetTileCount(), 7);
}
