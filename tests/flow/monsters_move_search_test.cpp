// The Monsters player's search over its own moves, on small boards given as
// plain values: the moves it finds (a monster on the board turned in the
// hand among them), made one after another, leave the board it promises; it
// stops at its node budget; and a bomb that goes off at capture time counts
// for the monster tiles and black tiles round it.
#include <gtest/gtest.h>

#include "tests/support/monsters_board_model.h"
#include "tests/support/monsters_move_search.h"

namespace {

WaitingPiece Tile(std::array<int, 4> sides) {
    WaitingPiece piece;
    piece.kind = WaitingPiece::Kind::Tile;
    piece.sides = sides;
    return piece;
}

// The board once every move is made as the player makes it; false when a
// move cannot be made there.
bool Carry(BoardModel& m, const WaitingPiece& waiting, const std::vector<SearchMove>& moves) {
    for (const SearchMove& move : moves) {
        switch (move.kind) {
        case SearchMove::Kind::PlaceTile:
            if (!m.Free(move.to)) return false;
            m.Put(move.to, Clockwise(waiting.sides, move.turns), 0, true);
            break;
        case SearchMove::Kind::Turn: {
            const int i = m.Index(move.from);
            if (!m.filled[i] || !m.movable[i]) return false;
            m.sides[i] = Clockwise(m.sides[i], move.turns);
            break;
        }
        case SearchMove::Kind::MoveTile: {
            const int i = m.Index(move.from);
            if (!m.filled[i] || !m.movable[i] || !m.Free(move.to)) return false;
            const std::array<int, 4> sides = m.sides[i];
            m.Clear(move.from);
            m.Put(move.to, Clockwise(sides, move.turns), 0, true);
            break;
        }
        case SearchMove::Kind::TurnMonster:
            if (!PutTurnedMonster(m, move)) return false;
            break;
        default:
            return false;
        }
    }
    return true;
}

TEST(MonstersMoveSearch, AWaitingTileWithoutAPlaceGetsOneByTurningOrMovingATile) {
    // Red on every side of the waiting tile; the single tile's blue east
    // side faces the only free cell.
    BoardModel m = EmptyBoardModel(2, 1);
    m.Put({0, 0}, {0, 2, 0, 0}, 0, true);
    const WaitingPiece waiting = Tile({1, 1, 1, 1});
    const SearchResult result = SearchMoves(m, waiting, SearchLimits{});
    ASSERT_TRUE(result.found);
    EXPECT_EQ(result.badFits, 0);
    EXPECT_GE(result.moves.size(), 2u) << "the tile alone has no place without a bad fit";
    BoardModel after = m;
    ASSERT_TRUE(Carry(after, waiting, result.moves));
    EXPECT_EQ(after.Mismatches(), 0);
    int placed = 0;
    for (const SearchMove& move : result.moves) placed += move.kind == SearchMove::Kind::PlaceTile ? 1 : 0;
    EXPECT_EQ(placed, 1);
}

TEST(MonstersMoveSearch, ABadFitIsMendedAndABoardWithNothingBetterGivesNoMoves) {
    BoardModel m = EmptyBoardModel(3, 1);
    m.Put({0, 0}, {0, 2, 0, 0}, 0, true);
    m.Put({1, 0}, {0, 0, 0, 1}, 0, true);  // red west against blue: a bad fit
    const SearchResult mend = SearchMoves(m, WaitingPiece{}, SearchLimits{});
    ASSERT_TRUE(mend.found);
    EXPECT_EQ(mend.badFits, 0);
    BoardModel after = m;
    ASSERT_TRUE(Carry(after, WaitingPiece{}, mend.moves));
    EXPECT_EQ(after.Mismatches(), 0);

    BoardModel empty = EmptyBoardModel(3, 1);
    EXPECT_FALSE(SearchMoves(empty, WaitingPiece{}, SearchLimits{}).found);
}

TEST(MonstersMoveSearch, AMonsterOnTheBoardIsTurnedInTheHandWhenNoShiftMendsItsBadFit) {
    // A standing monster of two tiles whose east side faces a fixed tile's
    // red west side with blue; lying down on the bottom row it fits.
    BoardModel m = EmptyBoardModel(2, 2);
    m.Put({0, 0}, {0, 2, 0, 0}, 1, true);
    m.Put({0, 1}, {0, 0, 0, 0}, 1, true);
    m.Put({1, 0}, {0, 0, 0, 1}, 0, false);
    ASSERT_GT(m.Mismatches(), 0);
    const SearchResult mend = SearchMoves(m, WaitingPiece{}, SearchLimits{});
    ASSERT_TRUE(mend.found);
    EXPECT_EQ(mend.badFits, 0);
    ASSERT_FALSE(mend.moves.empty());
    EXPECT_EQ(mend.moves.front().kind, SearchMove::Kind::TurnMonster);
    BoardModel after = m;
    ASSERT_TRUE(Carry(after, WaitingPiece{}, mend.moves));
    EXPECT_EQ(after.Mismatches(), 0);
    EXPECT_EQ(MonsterCells(after, 1).size(), 2u);

    // A turn that does not lie free is refused and leaves the board as it was.
    BoardModel refused = m;
    EXPECT_FALSE(PutTurnedMonster(refused, {SearchMove::Kind::TurnMonster, {0, 0}, {0, 0}, 1, 1}));
    EXPECT_EQ(BoardFingerprint(refused), BoardFingerprint(m));
}

TEST(MonstersMoveSearch, ASearchStopsAtItsNodeBudget) {
    BoardModel m = EmptyBoardModel(6, 5);
    for (int x = 0; x < 6; ++x) m.Put({x, 0}, {x % 3 + 1, 1, 2, 3}, 0, true);
    for (int budget : {1, 50, 700}) {
        SearchLimits limits;
        limits.nodes = budget;
        const SearchResult result = SearchMoves(m, Tile({1, 2, 3, 4}), limits);
        EXPECT_LE(result.nodesUsed, budget);
        EXPECT_EQ(result.nodesUsed, budget) << "a board this open has more to look at";
    }
}

TEST(MonstersMoveSearch, ABombThatGoesOffHitsTheMonsterAndClearsTheBlackTileRoundIt) {
    // A monster of one tile whose south side faces a black tile, so that it
    // cannot fit; a bomb tile east of it whose four sides fit.
    BoardModel m = EmptyBoardModel(2, 2);
    m.Put({0, 0}, {0, 0, 0, 0}, 1, true);
    m.Put({0, 1}, {kBlack, kBlack, kBlack, kBlack}, 0, false);
    m.Put({1, 0}, {0, 0, 0, 0}, 0, true);
    m.Put({1, 1}, {0, 0, 0, 0}, 0, true);
    const int withoutBomb = ScoreAfterCapture(m);
    m.bomb[m.Index({1, 0})] = 1;
    const int withBomb = ScoreAfterCapture(m);
    EXPECT_GT(withBomb, withoutBomb);
    // The monster goes either way once hit: as much as a monster that fits.
    BoardModel fitting = EmptyBoardModel(2, 2);
    fitting.Put({0, 0}, {0, 0, 0, 0}, 1, true);
    fitting.Put({0, 1}, {0, 0, 0, 0}, 0, true);
    fitting.Put({1, 0}, {0, 0, 0, 0}, 0, true);
    fitting.Put({1, 1}, {0, 0, 0, 0}, 0, true);
    EXPECT_GE(withBomb, ScoreAfterCapture(fitting));
}

}  // namespace
