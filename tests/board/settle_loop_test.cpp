// A Puzzle level played headless through the board's settle steps: turns,
// captures and explosions, the ring, gravity, pushes from each side in turn
// and placements, until the board is idle after every move.

#include <set>

#include "board/level_builder.h"
#include "engine/random.h"
#include "tests/board/puzzle_settle_loop.h"
#include "tests/board/rules_fixture.h"
#include "tests/support/random_source.h"

class SettleLoopTest : public RulesTest {
protected:
    // The cell and number of quarter turns that would make a tile complete,
    // judged on the edge array as the capture rule judges it; a random tile
    // when none would.
    static std::pair<Point, int> ChooseTurn(const CSquareGrid& board) {
        const auto fits = [](int own, int facing) {
            return own != 1000 && facing != 1000 && facing != -1 && (own == facing || own == 0 || facing == 0);
        };
        constexpr int kDx[4] = {0, 1, 0, -1};
        constexpr int kDy[4] = {-1, 0, 1, 0};
        for (int i = 0; i < board.GetTileCount(); ++i) {
            Point cell;
            board.GetTileCell(i, cell);
            std::vector<int> sides = SidesOf(*board.GetTile(i));
            for (int turns = 1; turns <= 3; ++turns) {
                // A left quarter turn brings each side round from its west.
                sides = {sides[3], sides[0], sides[1], sides[2]};
                bool complete = true;
                for (int side = 0; side < 4 && complete; ++side) {
                    const int nx = cell.x + kDx[side];
                    const int ny = cell.y + kDy[side];
                    if (nx < 0 || ny < 0 || nx >= board.GetColumns() || ny >= board.GetRows()) continue;
                    complete = fits(sides[side], board.GetEdge(nx, ny, (side + 2) % 4));
                }
                if (complete) return {cell, turns};
            }
        }
        Point cell;
        board.GetTileCell(RandomInt(board.GetTileCount()), cell);
        return {cell, 1};
    }

    static void ExpectSoundBoard(const CSquareGrid& board) {
        std::set<std::pair<int, int>> cells;
        for (int i = 0; i < board.GetTileCount(); ++i) {
            Point cell;
            ASSERT_TRUE(board.GetTileCell(i, cell));
            EXPECT_TRUE(board.IsCellPlayable(cell.x, cell.y)) << cell.x << "," << cell.y;
            EXPECT_TRUE(cells.insert({cell.x, cell.y}).second) << "two tiles on " << cell.x << "," << cell.y;
            EXPECT_EQ(board.GetTile(i)->GetPosition(), board.CellToPixel(cell.x, cell.y));
            const std::vector<int> sides = SidesOf(*board.GetTile(i));
            for (int side = 0; side < 4; ++side) EXPECT_EQ(board.GetEdge(cell.x, cell.y, side), sides[side]);
        }
    }
};

TEST_F(SettleLoopTest, ALevelPlaysThroughEverySettleStepUntilTheBoardIsIdle) {
    // The level's colours and every new tile come from the test's own
    // sequence, so the same game is played on every system (27 of the first
    // 30 seeds reach every settle step; this one does).
    ScopedRandomSource random(FixedSequence(8));
    const std::unique_ptr<PuzzleLevel> level = BuildPuzzleLevel(8, false);
    auto board = MakePuzzleLevelBoard(*level);
    PuzzleSettleLoop loop(*board);
    std::set<int> entrySides;
    for (int move = 0; move < 40; ++move) {
        SCOPED_TRACE(move);
        int ticks = 0;
        // A board emptied by a chain of blasts takes a while to fill again:
        // each new tile slides in, waits for the slides and is pushed in.
        while (!loop.IsIdle() && ticks < 20000) {
            loop.Tick();
            ++ticks;
        }
        ASSERT_TRUE(loop.IsIdle()) << "the board settles";
        ExpectSoundBoard(*board);
        entrySides.insert(loop.GetEntrySide());
        if (board->GetTileCount() == 0) break;
        const auto [cell, turns] = ChooseTurn(*board);
        for (int turn = 0; turn < turns; ++turn) loop.Turn(cell);
    }
    const PuzzleSettleLoop::Counts& counts = loop.GetCounts();
    EXPECT_GT(counts.turns, 0);
    EXPECT_GT(counts.captures, 0);
    EXPECT_GT(counts.explosions, 0);
    EXPECT_GT(counts.ringTurns, 0);
    EXPECT_GT(counts.slides, 0);
    EXPECT_GT(counts.pushes, 0);
    EXPECT_GT(counts.placements, 0);
    EXPECT_GT(counts.points, 0);
    EXPECT_EQ(entrySides.size(), 4u) << "tiles come in from every side in turn";
    EXPECT_GT(board->CountRunningStars(), 0);
}
