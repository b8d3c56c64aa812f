// The Puzzle player's copy of the board against the game itself: a move
// played on the copy leaves the board the game leaves, wherever no tile
// still to be dealt has a say.

#include "tests/support/puzzle_board_model.h"

#include "tests/screens/puzzle_screen_test_bed.h"

namespace {

// The copy's cells, stars and ring as a player sees them; the sides of a
// tile still to be dealt are left out.
struct Seen {
    std::vector<int> cells;
    int stars = 0;
    int blankRing = 0;
    bool operator==(const Seen&) const = default;
};

Seen SeenOn(const PuzzleBoardModel& model, const PuzzleBoardModel* unknownIn = nullptr) {
    Seen seen;
    for (int x = 0; x < model.Columns(); ++x) {
        for (int y = 0; y < model.Rows(); ++y) {
            const auto& tile = model.TileAt(x, y);
            const bool unknown = unknownIn != nullptr && unknownIn->TileAt(x, y) && !unknownIn->TileAt(x, y)->known;
            for (int side = 0; side < 4; ++side) {
                seen.cells.push_back(!tile ? -1 : unknown || !tile->known ? -2 : tile->sides[side]);
            }
            seen.cells.push_back(model.HasStar(x, y) ? 1 : 0);
        }
    }
    seen.stars = model.StarCount();
    seen.blankRing = model.BlankRingCount();
    return seen;
}

class PuzzleBoardModelTest : public PuzzleScreenTest, public ::testing::WithParamInterface<int> {};

TEST_P(PuzzleBoardModelTest, AMovePlayedOnTheCopyLeavesTheBoardTheGameLeaves) {
    ScopedRandomSource random(FixedSequence(77u + static_cast<std::uint32_t>(GetParam())));
    Make(GetParam());
    ASSERT_TRUE(TickUntilPlaying());
    int compared = 0;
    for (int move = 0; move < 40; ++move) {
        // A full board at rest, between moves, with no tile fitting yet.
        const auto atRest = [&] {
            const CSquareGrid* board = Board();
            return board != nullptr && screen->GetResultState() == PuzzleScreen::ResultState::Playing &&
                   !screen->IsMoveUnderWay() && !board->IsBusy() && screen->GetWaitingTile() != nullptr &&
                   !screen->GetWaitingTile()->IsAnimating() && board->GetTileCount() == board->CountPlayableCells();
        };
        if (!TickUntil(atRest, 3000)) break;
        const std::optional<PuzzlePlayer::Waiting> waiting = PuzzlePlayer::WaitingOf(screen.get());
        ASSERT_TRUE(waiting.has_value());
        const std::vector<PuzzlePlayer::Move> plan = PuzzlePlayer::ChoosePlan(*Board(), waiting);
        if (plan.empty()) break;
        PuzzleBoardModel predicted(*Board());
        for (const PuzzlePlayer::Move& step : plan) predicted.Turn(step.cell, step.turns);
        predicted.Settle(PuzzleBoardModel::Tile{waiting->sides, waiting->bomb, true}, waiting->entrySide);
        for (const PuzzlePlayer::Move& step : plan) {
            const Point at = Board()->CellToPixel(step.cell.x, step.cell.y);
            for (int i = 0; i < step.turns; ++i) Click({at.x + 32, at.y + 32});
        }
        Tick();
        const auto over = [&] { return screen->GetResultState() != PuzzleScreen::ResultState::Playing; };
        ASSERT_TRUE(TickUntil([&] { return atRest() || over(); }, 3000));
        if (over()) break;
        const PuzzleBoardModel actual(*Board());
        // A dealt tile that happened to fit as well took more stars than the
        // copy could know of.
        if (actual.StarCount() > predicted.StarCount()) continue;
        EXPECT_EQ(SeenOn(actual, &predicted), SeenOn(predicted)) << "move " << move;
        ++compared;
    }
    EXPECT_GE(compared, 10);
}

// Three colours; four with bombs and black tiles; five with both.
INSTANTIATE_TEST_SUITE_P(Levels, PuzzleBoardModelTest, ::testing::Values(8, 19, 24));

}  // namespace
