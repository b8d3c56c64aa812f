// Picking up, dragging, dropping and turning pieces on the Monsters screen.
#include "tests/screens/blocks_screen_test_bed.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "board/tile_tray.h"

namespace {

std::vector<int> TurnedClockwise(const std::vector<int>& sides) {
    return {sides[3], sides[0], sides[1], sides[2]};
}

bool Played(const std::vector<std::string>& sounds, const std::string& name) {
    return std::find(sounds.begin(), sounds.end(), name) != sounds.end();
}

class BlocksInputTest : public BlocksScreenTest {
protected:
    // Level 8 (a 7 by 7 board, five monsters) in play with its first monster
    // resting in the box.
    void StartLevel8() {
        MakeBuiltIn(8);
        ReachPlay();
        WaitForMonster();
    }
    // The waiting monster dragged so that its top-left lies on (column, row).
    void DropMonsterAt(int column, int row) {
        TileGroup& monster = *screen->GetWaitingMonster();
        Drag(Centre(*monster.GetTile(0)), PointerForMonsterAt(Board(), monster, column, row));
    }
};

TEST_F(BlocksInputTest, AMonsterDraggedOntoTheBoardIsPlacedAndATileIsDealt) {
    StartLevel8();
    const int tiles = screen->GetWaitingMonster()->GetTileCount();
    DropMonsterAt(2, 2);
    EXPECT_EQ(screen->GetWaitingMonster(), nullptr);
    EXPECT_EQ(screen->GetHeldMonster(), nullptr);
    EXPECT_EQ(Board().GetTileCount(), tiles);
    WaitForTile();
    // The tile rests on the waiting spot, right of the board.
    EXPECT_EQ(screen->GetWaitingTile()->GetPosition(),
              (Point{screen->GetWaitingSpot().left, screen->GetWaitingSpot().top}));
    EXPECT_EQ(screen->GetTray()->GetTileCount(), screen->GetTrayCount() - 1);

    // The tile dragged onto a free cell goes down there.
    Drag(Centre(*screen->GetWaitingTile()), CellCentre(5, 5));
    int index = 0;
    EXPECT_TRUE(Board().FindTileAtCell(5, 5, &index));
    EXPECT_EQ(Board().GetTileCount(), tiles + 1);
}

TEST_F(BlocksInputTest, FailedDropsSendPiecesBackOrKeepThemOnThePointer) {
    StartLevel8();
    // Off the board: "Bad" and back to the box.
    TileGroup* monster = screen->GetWaitingMonster();
    const Point home = monster->GetCentre();
    engine.GetAudio().ClearRecords();
    Drag(home, {100, 100});
    EXPECT_TRUE(Played(SoundsPlayed(), "Bad"));
    EXPECT_EQ(monster->GetCentre(), home);
    EXPECT_EQ(screen->GetHeldMonster(), nullptr);
    EXPECT_FALSE(screen->IsHolding());
    EXPECT_EQ(screen->GetWaitingMonster(), monster);

    // Over a taken cell: the monster stays on the pointer; a second failed
    // release there turns it; once it lies over free cells it goes down.
    const Point first = monster->GetTile(0)->GetPosition();
    const Point corner = monster->GetPosition();
    std::unique_ptr<TileBase> blocker = Board().NewTile(false, 0, false, true);
    ASSERT_TRUE(
        Board().PlaceTile(blocker, 2 + (first.x - corner.x) / 64, 2 + (first.y - corner.y) / 64, false, nullptr));
    Tick();
    const Point over = PointerForMonsterAt(Board(), *monster, 2, 2);
    Drag(monster->GetCentre(), over);
    EXPECT_EQ(screen->GetHeldMonster(), monster);
    EXPECT_TRUE(screen->IsSticky());
    EXPECT_FALSE(monster->IsAnimationRunning());
    screen->OnLButtonUp(0, over.x, over.y);
    EXPECT_TRUE(monster->IsAnimationRunning()) << "the second release turns it";
    EXPECT_EQ(screen->GetHeldMonster(), monster);
    TickUntil([&] { return !monster->IsAnimationRunning(); }, 100);
    const Point free = PointerForMonsterAt(Board(), *monster, 4, 3);
    for (int step = 1; step <= 8; ++step)
        screen->OnMouseMove(0, over.x + (free.x - over.x) * step / 8, over.y + (free.y - over.y) * step / 8);
    screen->OnLButtonUp(0, free.x, free.y);
    EXPECT_EQ(screen->GetWaitingMonster(), nullptr);
    EXPECT_EQ(screen->GetHeldMonster(), nullptr);
    EXPECT_EQ(
        Board().GetTileCount(), 1 + [&] {
            std::vector<int> perMonster;
            Board().CountTilesPerMonster(perMonster);
            return perMonster.size() > 1 ? perMonster[1] : 0;
        }());
}

TEST_F(BlocksInputTest, ATileDroppedOnATakenCellGoesBackWithBad) {
    StartLevel8();
    DropMonsterAt(2, 2);
    WaitForTile();
    TileBase* tile = screen->GetWaitingTile();
    engine.GetAudio().ClearRecords();
    Drag(Centre(*tile), CellCentre(2, 2));
    EXPECT_TRUE(Played(SoundsPlayed(), "Bad"));
    EXPECT_EQ(screen->GetWaitingTile(), tile);
    EXPECT_EQ(tile->GetPosition(), (Point{screen->GetWaitingSpot().left, screen->GetWaitingSpot().top}));
    EXPECT_FALSE(screen->IsHolding());

    // A board tile dragged off the board goes back onto its cell.
    Drag(Centre(*tile), CellCentre(4, 4));
    ASSERT_TRUE(Board().FindTileAtCell(4, 4, nullptr));
    Drag(CellCentre(4, 4), {60, 60});
    EXPECT_TRUE(Board().FindTileAtCell(4, 4, nullptr));
    EXPECT_FALSE(screen->IsHolding());
}

TEST_F(BlocksInputTest, ClicksTurnTheTileUnderThePointerAndTheWaitingMonster) {
    StartLevel8();
    // The waiting monster turns on a click and is let go once turned.
    TileGroup* monster = screen->GetWaitingMonster();
    Click(monster->GetCentre());
    EXPECT_TRUE(monster->IsAnimationRunning());
    EXPECT_EQ(screen->GetHeldMonster(), monster);
    TickUntil([&] { return screen->GetHeldMonster() == nullptr; }, 100);
    EXPECT_EQ(screen->GetHeldMonster(), nullptr);
    EXPECT_FLOAT_EQ(std::fmod(monster->GetAngle() + 360.0f, 360.0f), 270.0f);

    const Point spot = FreeSpotFor(Board(), *screen->GetWaitingMonster());
    DropMonsterAt(spot.x, spot.y);
    ASSERT_EQ(screen->GetWaitingMonster(), nullptr);
    WaitForTile();
    // The waiting tile turns where it waits.
    TileBase* tile = screen->GetWaitingTile();
    const std::vector<int> before = Sides(*tile);
    Click(Centre(*tile));
    TickUntil([&] { return !tile->IsAnimating(); }, 50);
    EXPECT_EQ(Sides(*tile), TurnedClockwise(before));
    EXPECT_EQ(screen->GetWaitingTile(), tile);

    // A tile on the board turns in its cell.
    Drag(Centre(*tile), CellCentre(5, 1));
    int index = 0;
    ASSERT_TRUE(Board().FindTileAtCell(5, 1, &index));
    const std::vector<int> placed = Sides(*tile);
    Click(CellCentre(5, 1));
    TickUntil([&] { return !tile->IsAnimating(); }, 50);
    EXPECT_TRUE(Board().FindTileAtCell(5, 1, nullptr));
    EXPECT_EQ(Sides(*tile), TurnedClockwise(placed));
}

}  // namespace
