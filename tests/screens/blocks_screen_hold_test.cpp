// Lifting, dropping and turning monsters on the Monsters screen: every tile
// of a monster stays with it, wherever the player's input takes it.
#include "tests/screens/blocks_screen_test_bed.h"

#include <cstdint>
#include <map>
#include <random>

#include "board/square_grid.h"
#include "board/tile_tray.h"
#include "tests/support/monsters_player.h"

namespace {

using TileCount = BlocksScreen::MonsterTileCount;

// A monster's tiles on the board: cell -> sides (north, east, south, west).
using MonsterCells = std::map<std::pair<int, int>, std::vector<int>>;

class BlocksHoldTest : public BlocksScreenTest {
protected:
    // A 7 by 7 board whose first monster is of the given type.
    void StartWithMonster(int type, bool timed = false) {
        MonstersLevel record = *Game::BuildMonstersLevel(8, timed);
        record.monsterTypes = {type, 1, 1};
        record.monsterCount = 3;
        Make(record, timed);
        ReachPlay();
        WaitForMonster();
    }

    MonsterCells CellsOf(int monsterId) const {
        const auto& board = dynamic_cast<const CSquareGrid&>(Board());
        MonsterCells cells;
        for (int x = 0; x < 16; ++x)
            for (int y = 0; y < 16; ++y) {
                int index = 0;
                if (!board.FindTileAtCell(x, y, &index)) continue;
                const TileBase* tile = board.GetTile(index);
                if (tile->GetMonsterId() == monsterId) cells[{x, y}] = Sides(*tile);
            }
        return cells;
    }
    static MonsterCells Shifted(const MonsterCells& cells, int dx, int dy) {
        MonsterCells moved;
        for (const auto& [cell, sides] : cells) moved[{cell.first + dx, cell.second + dy}] = sides;
        return moved;
    }
    // The first shift (column-major over the board, other than none) that
    // puts every one of the monster's tiles on a playable cell that is free
    // or its own.
    Point FreeShiftFor(const MonsterCells& cells) const {
        const auto [firstCell, firstSides] = *cells.begin();
        for (int x = 0; x < 16; ++x)
            for (int y = 0; y < 16; ++y) {
                const int dx = x - firstCell.first, dy = y - firstCell.second;
                if (dx == 0 && dy == 0) continue;
                bool fits = true;
                for (const auto& [cell, sides] : cells) {
                    const int cx = cell.first + dx, cy = cell.second + dy;
                    fits = fits && Board().IsCellPlayable(cx, cy) &&
                           (cells.count({cx, cy}) != 0 || !Board().FindTileAtCell(cx, cy, nullptr));
                }
                if (fits) return {dx, dy};
            }
        return {0, 0};
    }
    // Moves the monster lying on `cells` by a free shift; the shift.
    Point MoveMonster(const MonsterCells& cells) {
        const Point shift = FreeShiftFor(cells);
        EXPECT_FALSE(shift.x == 0 && shift.y == 0) << "no free place for the monster";
        LiftAndDrag(cells, PointerToShift(cells, shift));
        return shift;
    }
    // The pointer that carries the monster lying on `cells` by `shift` cells.
    Point PointerToShift(const MonsterCells& cells, Point shift) const {
        int minX = 99, minY = 99;
        for (const auto& [cell, sides] : cells) minX = std::min(minX, cell.first), minY = std::min(minY, cell.second);
        return PointerToMove(cells, minX + shift.x, minY + shift.y);
    }
    // The pointer that carries a monster lying on `cells` so that its
    // bounding box's top-left lands on (column, row): a lifted monster is
    // centred on the middle of its tiles' bounding box.
    Point PointerToMove(const MonsterCells& cells, int column, int row) const {
        int minX = 99, minY = 99, maxX = -1, maxY = -1;
        for (const auto& [cell, sides] : cells) {
            minX = std::min(minX, cell.first), maxX = std::max(maxX, cell.first);
            minY = std::min(minY, cell.second), maxY = std::max(maxY, cell.second);
        }
        const Point corner = Board().CellToPixel(column, row);
        return {corner.x + (maxX - minX + 1) * 32, corner.y + (maxY - minY + 1) * 32};
    }
    void PlaceWaitingMonster() {
        TileGroup& monster = *screen->GetWaitingMonster();
        const Point spot = FreeSpotFor(Board(), monster);
        ASSERT_GE(spot.x, 0);
        Drag(monster.GetCentre(), PointerForMonsterAt(Board(), monster, spot.x, spot.y));
        ASSERT_EQ(screen->GetWaitingMonster(), nullptr);
    }
    // Presses a monster tile on the board and drags the monster, by way of
    // a point far enough from the press to count as a drag however near
    // the target is.
    void LiftAndDrag(const MonsterCells& cells, Point to) {
        const auto& [cell, sides] = *cells.rbegin();
        const Point from = CellCentre(cell.first, cell.second);
        screen->OnMouseMove(0, from.x, from.y);
        screen->OnLButtonDown(0, from.x, from.y);
        for (int step = 1; step <= 8; ++step) screen->OnMouseMove(0, from.x + 12 * step, from.y + 12 * step);
        const Point away{from.x + 96, from.y + 96};
        for (int step = 1; step <= 8; ++step)
            screen->OnMouseMove(0, away.x + (to.x - away.x) * step / 8, away.y + (to.y - away.y) * step / 8);
        screen->OnLButtonUp(0, to.x, to.y);
    }
    void ExpectBalanced(const char* when) {
        const TileCount count = screen->CountMonsterTiles();
        EXPECT_EQ(count.made, count.onBoard + count.inHand + count.destroyed)
            << when << ": made " << count.made << ", on the board " << count.onBoard << ", in hand " << count.inHand
            << ", destroyed " << count.destroyed;
    }
};

TEST_F(BlocksHoldTest, ALiftedMonsterKeepsEveryTileInItsPlaceThroughDropsAndTurns) {
    StartWithMonster(3);  // the cross of five tiles
    const int id = screen->GetWaitingMonster()->GetMonsterId();
    EXPECT_EQ(screen->CountMonsterTiles(), (TileCount{5, 0, 5, 0}));
    PlaceWaitingMonster();
    const MonsterCells placed = CellsOf(id);
    ASSERT_EQ(placed.size(), 5u);
    EXPECT_EQ(screen->CountMonsterTiles(), (TileCount{5, 5, 0, 0}));

    // Lifted and dropped elsewhere: the same tiles, the same sides, the
    // same layout.
    Point shift = MoveMonster(placed);
    EXPECT_EQ(screen->GetHeldMonster(), nullptr);
    EXPECT_EQ(CellsOf(id), Shifted(placed, shift.x, shift.y));
    ExpectBalanced("after the first lift");

    // Lifted again and moved on.
    const MonsterCells second = CellsOf(id);
    shift = MoveMonster(second);
    EXPECT_EQ(CellsOf(id), Shifted(second, shift.x, shift.y));
    ExpectBalanced("after the second lift");

    // A click lifts it and turns it; once turned it goes down where it was,
    // its five tiles turned with it.
    const MonsterCells beforeTurn = CellsOf(id);
    const auto& [pressed, pressedSides] = *beforeTurn.rbegin();
    Click(CellCentre(pressed.first, pressed.second));
    ASSERT_NE(screen->GetHeldMonster(), nullptr);
    EXPECT_EQ(screen->CountMonsterTiles(), (TileCount{5, 0, 5, 0}));
    ASSERT_TRUE(TickUntil([&] { return screen->GetHeldMonster() == nullptr; }, 200));
    const MonsterCells turned = CellsOf(id);
    EXPECT_EQ(turned.size(), 5u);
    ExpectBalanced("after the turn");

    // And lifted once more.
    shift = MoveMonster(turned);
    EXPECT_EQ(CellsOf(id), Shifted(turned, shift.x, shift.y));
    EXPECT_EQ(screen->CountMonsterTiles(), (TileCount{5, 5, 0, 0}));
}

// A monster held with its tiles' centres over free cells goes down on the
// cells under those centres, wherever in those cells the pointer is.
TEST_F(BlocksHoldTest, AnAimedMonsterLandsOnTheCellsUnderItsTilesFromAnywhereInsideThem) {
    struct Shape {
        int type;
        int size;
    };
    const Shape kShapes[] = {{1, 2}, {2, 3}, {5, 4}, {3, 5}};
    const int kOffsets[] = {-31, -20, -8, 0, 8, 20, 31};
    for (const Shape& shape : kShapes)
        for (int dx : kOffsets)
            for (int dy : kOffsets) {
                SCOPED_TRACE("type " + std::to_string(shape.type) + ", offset (" + std::to_string(dx) + ", " +
                             std::to_string(dy) + ")");
                StartWithMonster(shape.type);
                TileGroup* monster = screen->GetWaitingMonster();
                const int id = monster->GetMonsterId();
                ASSERT_EQ(monster->GetTileCount(), shape.size);
                const Point spot = FreeSpotFor(Board(), *monster);
                ASSERT_GE(spot.x, 0);
                const Point aim = PointerForMonsterAt(Board(), *monster, spot.x, spot.y);
                Drag(monster->GetCentre(), {aim.x + dx, aim.y + dy});
                EXPECT_EQ(screen->GetWaitingMonster(), nullptr) << "the drop was refused";
                EXPECT_EQ(static_cast<int>(CellsOf(id).size()), shape.size);
                // Its bounding box lies where it was aimed.
                int minX = 99, minY = 99;
                for (const auto& [cell, sides] : CellsOf(id))
                    minX = std::min(minX, cell.first), minY = std::min(minY, cell.second);
                EXPECT_EQ((Point{minX, minY}), spot);
                screen.reset();
            }
}

// The headless player lifts a monster off the board, turns it in the hand
// with its clicks and sets it down: the board it leaves, cells and sides, is
// the one its search's model of the move promised, for every turn.
TEST_F(BlocksHoldTest, AMonsterThePlayerTurnsInTheHandLandsWhereItsSearchPromised) {
    StartWithMonster(5);  // four tiles in a T: every turn lies differently
    const int id = screen->GetWaitingMonster()->GetMonsterId();
    PlaceWaitingMonster();
    ASSERT_FALSE(HasFatalFailure());
    const auto& board = dynamic_cast<const CSquareGrid&>(Board());
    MonstersPlayer player({[this](int x, int y) { screen->OnMouseMove(0, x, y); },
                           [this](int x, int y) { screen->OnLButtonDown(0, x, y); },
                           [this](int x, int y) { screen->OnLButtonUp(0, x, y); }});
    for (int turns = 1; turns < 4; ++turns) {
        const BoardModel before = MonstersPlayer::SeenBoard(board);
        ASSERT_FALSE(::MonsterCells(before, id).empty());
        // The last spot, in reading order, where the turned monster lies free.
        SearchMove move{SearchMove::Kind::TurnMonster, ::MonsterCells(before, id).front(), {}, turns, id};
        SearchMove aimed = move;
        BoardModel promised;
        for (int y = 0; y < before.rows; ++y)
            for (int x = 0; x < before.columns; ++x) {
                BoardModel after = before;
                move.to = {x, y};
                if (PutTurnedMonster(after, move)) promised = after, aimed = move;
            }
        ASSERT_FALSE(promised.filled.empty());

        player.Follow({aimed});
        ASSERT_TRUE(TickUntil([&] {
            if (!player.HasPlan() && !screen->IsHolding() && screen->GetHeldMonster() == nullptr) return true;
            player.Act(*screen);
            return false;
        })) << turns
            << " turns";
        const BoardModel landed = MonstersPlayer::SeenBoard(board);
        EXPECT_EQ(::MonsterCells(landed, id), ::MonsterCells(promised, id)) << turns << " turns";
        EXPECT_EQ(BoardFingerprint(landed), BoardFingerprint(promised)) << turns << " turns: the same sides";
        ExpectBalanced("after a turn in the hand");
    }
}

TEST_F(BlocksHoldTest, APieceTakenUnderTheHelpGoesDownOnceTheHelpIsClosed) {
    StartWithMonster(1);
    const int id = screen->GetWaitingMonster()->GetMonsterId();
    PlaceWaitingMonster();
    const MonsterCells placed = CellsOf(id);
    ASSERT_EQ(placed.size(), 2u);

    screen->ShowHelp();
    ASSERT_NE(screen->GetHelpScreen(), nullptr);
    const auto& [cell, sides] = *placed.begin();
    screen->OnLButtonDown(0, CellCentre(cell.first, cell.second).x, CellCentre(cell.first, cell.second).y);
    EXPECT_NE(screen->GetHeldMonster(), nullptr) << "the press does not ask the help";
    // The release goes to the help, which closes; the monster stays in hand.
    screen->OnLButtonUp(0, 500, 500);
    Tick();
    ASSERT_EQ(screen->GetHelpScreen(), nullptr);
    ASSERT_NE(screen->GetHeldMonster(), nullptr);
    ExpectBalanced("under the help");

    const Point shift = FreeShiftFor(placed);
    const Point to = PointerToShift(placed, shift);
    for (int step = 1; step <= 10; ++step)
        screen->OnMouseMove(0, 500 + (to.x - 500) * step / 10, 500 + (to.y - 500) * step / 10);
    screen->OnLButtonUp(0, to.x, to.y);
    EXPECT_EQ(screen->GetHeldMonster(), nullptr);
    EXPECT_EQ(CellsOf(id), Shifted(placed, shift.x, shift.y));
    ExpectBalanced("after the help");
}

// Nothing new is lifted once the level is ending, but a piece in hand when
// it ended can still be put down.
TEST_F(BlocksHoldTest, AMonsterInHandWhenTheTimedLevelIsLostGoesDownOnTheRelease) {
    StartWithMonster(1, true);
    const int id = screen->GetWaitingMonster()->GetMonsterId();
    PlaceWaitingMonster();
    const MonsterCells placed = CellsOf(id);
    ASSERT_EQ(placed.size(), 2u);

    WaitForTile();
    // Lifted and carried away from its cells, and held there while the
    // dealt tile rises to the top.
    const auto& [cell, sides] = *placed.begin();
    const Point from = CellCentre(cell.first, cell.second);
    screen->OnMouseMove(0, from.x, from.y);
    screen->OnLButtonDown(0, from.x, from.y);
    for (int step = 1; step <= 8; ++step) screen->OnMouseMove(0, from.x + 12 * step, from.y + 12 * step);
    ASSERT_NE(screen->GetHeldMonster(), nullptr);
    ASSERT_TRUE(TickUntil([&] { return screen->GetResultState() != BlocksScreen::ResultState::Playing; }, 20000));
    ASSERT_NE(screen->GetHeldMonster(), nullptr);
    ExpectBalanced("when the level was lost");

    const Point shift = FreeShiftFor(placed);
    const Point to = PointerToShift(placed, shift);
    for (int step = 1; step <= 8; ++step)
        screen->OnMouseMove(0, from.x + 96 + (to.x - from.x - 96) * step / 8,
                            from.y + 96 + (to.y - from.y - 96) * step / 8);
    screen->OnLButtonUp(0, to.x, to.y);
    EXPECT_EQ(screen->GetHeldMonster(), nullptr);
    EXPECT_EQ(CellsOf(id), Shifted(placed, shift.x, shift.y));
    EXPECT_EQ(screen->CountMonsterTiles(), (TileCount{2, 2, 0, 0}));

    // A press on it now lifts nothing.
    screen->OnLButtonDown(0, to.x, to.y);
    EXPECT_FALSE(screen->IsHolding());
}

// Random presses, moves, releases, clicks and ticks over the board, the
// waiting spot and the monster box: no sequence makes or loses a tile of
// any monster, in either game.
TEST_F(BlocksHoldTest, NoSequenceOfPressesMovesAndReleasesMakesOrLosesAMonsterTile) {
    for (const bool timed : {false, true}) {
        for (std::uint32_t seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(std::string(timed ? "timed" : "untimed") + " seed " + std::to_string(seed));
            random.Use(FixedSequence(100 + seed));
            MakeBuiltIn(8, timed);
            ReachPlay();
            std::minstd_rand draw(seed);  // fully defined by the standard
            const auto pick = [&](int n) { return static_cast<int>(draw() % static_cast<unsigned>(n)); };
            const Point origin = Board().CellToPixel(0, 0);
            Point at{500, 400};
            for (int step = 0; step < 4000 && screen->GetResultState() == BlocksScreen::ResultState::Playing; ++step) {
                const int kind = pick(8);
                switch (kind) {
                case 0:
                case 1: {
                    // Somewhere over the board and its frame, the waiting
                    // spot, the clock column or the monster box.
                    const int area = pick(3);
                    if (area == 0) at = {origin.x - 64 + pick(9 * 64), origin.y - 64 + pick(9 * 64)};
                    if (area == 1) at = {860 + pick(140), 250 + pick(450)};
                    if (area == 2)
                        at = {screen->GetMonsterBox().left + pick(192), screen->GetMonsterBox().top + pick(192)};
                    screen->OnMouseMove(0, at.x, at.y);
                    break;
                }
                case 2:
                    at = {at.x + pick(65) - 32, at.y + pick(65) - 32};
                    screen->OnMouseMove(0, at.x, at.y);
                    break;
                case 3:
                    screen->OnLButtonDown(0, at.x, at.y);
                    break;
                case 4:
                    screen->OnLButtonUp(0, at.x, at.y);
                    break;
                case 5:
                    Click(at);
                    break;
                default:
                    Tick(1 + pick(20));
                    break;
                }
                const TileCount count = screen->CountMonsterTiles();
                ASSERT_EQ(count.made, count.onBoard + count.inHand + count.destroyed)
                    << "step " << step << ": made " << count.made << ", on the board " << count.onBoard << ", in hand "
                    << count.inHand << ", destroyed " << count.destroyed;
            }
            EXPECT_GT(screen->CountMonsterTiles().made, 0);
            screen.reset();
        }
    }
}

}  // namespace
