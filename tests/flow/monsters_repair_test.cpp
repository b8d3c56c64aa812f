// The Monsters player's layout search for a way out of a bad fit, on small
// boards given as plain values: the moves it finds, made one after another
// as the player makes them, leave no bad fit and take the waiting tile or
// monster (and, asked for, destroy a monster); a piece that no layout takes
// is told apart from a search that ran out of nodes.
#include <gtest/gtest.h>

#include "tests/support/monsters_board_model.h"
#include "tests/support/monsters_repair.h"

namespace {

struct Tile {
    Point cell;
    std::array<int, 4> sides;
    int monster = 0;
    bool movable = true;
};

// The same board as the player's model and as the layout search's position.
struct Board {
    BoardModel model;
    StallPosition position;
};

Board MakeBoard(int columns, int rows, const std::vector<Tile>& tiles) {
    Board b{EmptyBoardModel(columns, rows), {}};
    StallPosition& p = b.position;
    p.columns = columns, p.rows = rows;
    p.playable.assign(columns * rows, 1);
    p.frame.assign(columns * rows, {kOutsideGrid, kOutsideGrid, kOutsideGrid, kOutsideGrid});
    for (const Tile& t : tiles) {
        b.model.Put(t.cell, t.sides, t.monster, t.movable);
        if (!t.movable) {
            p.fixedCells.push_back(t.cell), p.fixedSides.push_back(t.sides);
            continue;
        }
        auto same = std::find_if(p.pieces.begin(), p.pieces.end(),
                                 [&](const StallPiece& s) { return t.monster != 0 && s.monsterId == t.monster; });
        if (same == p.pieces.end()) {
            StallPiece piece;
            piece.monsterId = t.monster;
            p.pieces.push_back(piece);
            same = p.pieces.end() - 1;
        }
        same->cells.push_back(t.cell), same->sides.push_back(t.sides);
    }
    return b;
}

WaitingPiece WaitingTile(std::array<int, 4> sides) {
    WaitingPiece piece;
    piece.kind = WaitingPiece::Kind::Tile;
    piece.sides = sides;
    return piece;
}

int Count(const std::vector<SearchMove>& moves, SearchMove::Kind kind) {
    return static_cast<int>(std::count_if(moves.begin(), moves.end(), [kind](const SearchMove& m) { return m.kind == kind; }));
}

TEST(MonstersRepair, BadFitsAreMendedBeforeTheWaitingTileIsTaken) {
    // A row of four cells, three single tiles in it, every one in a bad fit
    // with a neighbour; the waiting tile is red all round. Only a layout
    // that turns their blue and yellow sides to the grid's edge takes all.
    const Board b = MakeBoard(4, 1, {{{0, 0}, {0, 2, 0, 0}}, {{1, 0}, {0, 3, 0, 1}}, {{2, 0}, {0, 0, 0, 2}}});
    ASSERT_GT(b.model.Mismatches(), 0);
    const WaitingPiece waiting = WaitingTile({1, 1, 1, 1});
    const RepairPlan plan = PlanArrangementRepair(b.position, b.model, waiting, 100000);
    ASSERT_TRUE(plan.found);
    EXPECT_FALSE(plan.impossible);
    EXPECT_EQ(Count(plan.moves, SearchMove::Kind::PlaceTile), 1);
    EXPECT_EQ(plan.moves.back().kind, SearchMove::Kind::PlaceTile) << "the board is mended before the tile comes";
    BoardModel after = b.model;
    ASSERT_TRUE(CarryMoves(after, waiting, plan.moves));
    EXPECT_EQ(after.Mismatches(), 0);
}

TEST(MonstersRepair, AWaitingMonsterIsTurnedInItsBoxAndMonstersOnTheBoardMovedWhole) {
    // A fixed red-sided tile in the top row and a monster of two lying
    // against it with blue; the waiting monster stands, blue on its east.
    const Board b = MakeBoard(3, 3,
                              {{{2, 0}, {0, 0, 0, 1}, 0, false},
                               {{0, 0}, {0, 0, 0, 0}, 1},
                               {{1, 0}, {0, 2, 0, 0}, 1}});
    ASSERT_GT(b.model.Mismatches(), 0);
    WaitingPiece waiting;
    waiting.kind = WaitingPiece::Kind::Monster;
    waiting.monsterId = 2;
    waiting.cells = {{0, 0}, {0, 1}};
    waiting.monsterSides = {{3, 3, 0, 0}, {0, 3, 3, 0}};
    const RepairPlan plan = PlanArrangementRepair(b.position, b.model, waiting, 100000);
    ASSERT_TRUE(plan.found);
    EXPECT_EQ(Count(plan.moves, SearchMove::Kind::PlaceMonster), 1);
    BoardModel after = b.model;
    ASSERT_TRUE(CarryMoves(after, waiting, plan.moves));
    EXPECT_EQ(after.Mismatches(), 0);
    EXPECT_EQ(MonsterCells(after, 1).size(), 2u);
    EXPECT_EQ(MonsterCells(after, 2).size(), 2u);
}

TEST(MonstersRepair, TheWavesLastTileGoesWhereItCompletesTheMonster) {
    // A monster of two on fixed blank tiles, its east side green; the
    // waiting tile fits on either free cell, but only beside the monster
    // does capture time destroy it.
    const Board b = MakeBoard(3, 2,
                              {{{0, 1}, {0, 0, 0, 0}, 0, false},
                               {{1, 1}, {0, 0, 0, 0}, 0, false},
                               {{0, 0}, {0, 0, 0, 0}, 1},
                               {{1, 0}, {0, 3, 0, 0}, 1}});
    const WaitingPiece waiting = WaitingTile({3, 3, 3, 3});
    BoardModel before = b.model;
    ASSERT_FALSE(DestroysMonster(before));
    const RepairPlan plan = PlanArrangementRepair(b.position, b.model, waiting, 100000, true);
    ASSERT_TRUE(plan.found);
    BoardModel after = b.model;
    ASSERT_TRUE(CarryMoves(after, waiting, plan.moves));
    EXPECT_EQ(after.Mismatches(), 0);
    EXPECT_TRUE(DestroysMonster(after));
}

TEST(MonstersRepair, APieceNoLayoutTakesIsToldApartFromASearchOutOfNodes) {
    // Red on the fixed tile's east, blue all round the waiting tile: the one
    // free cell can never take it.
    const Board b = MakeBoard(2, 1, {{{0, 0}, {1, 1, 1, 1}, 0, false}});
    const RepairPlan none = PlanArrangementRepair(b.position, b.model, WaitingTile({2, 2, 2, 2}), 100000);
    EXPECT_FALSE(none.found);
    EXPECT_TRUE(none.impossible);

    // A board of many tiles whose layout the search has no nodes for.
    std::vector<Tile> tiles;
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 4; ++y) tiles.push_back({{x, y}, {1 + (x + y) % 3, 2, 1 + x % 3, 3}});
    const Board crowded = MakeBoard(5, 5, tiles);
    ASSERT_GT(crowded.model.Mismatches(), 0);
    const RepairPlan bound = PlanArrangementRepair(crowded.position, crowded.model, WaitingPiece{}, 10);
    EXPECT_FALSE(bound.found);
    EXPECT_FALSE(bound.impossible);
    EXPECT_LE(bound.nodesUsed, 20);
}

}  // namespace
