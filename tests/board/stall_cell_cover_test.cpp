// The cover of a stalled board's free cells by its sources (kinds of tile,
// monsters, the empty cell), against every assignment of cells to sources.

#include <gtest/gtest.h>

#include <vector>

#include "engine/random.h"
#include "tests/support/random_source.h"
#include "tests/support/stall_cell_cover.h"

namespace {

// Whether cells from `cell` on can each take an allowed source with room.
bool CoverByHand(const std::vector<std::vector<int>>& options, std::vector<int>& room, std::size_t cell) {
    if (cell == options.size()) return true;
    for (int s : options[cell]) {
        if (room[s] == 0) continue;
        --room[s];
        const bool covered = CoverByHand(options, room, cell + 1);
        ++room[s];
        if (covered) return true;
    }
    return false;
}

}  // namespace

TEST(StallCellCoverTest, SmallCases) {
    struct Case {
        const char* what;
        std::vector<int> capacity;
        std::vector<std::vector<int>> options;
        bool covers;
    };
    const Case cases[] = {
        {"no cell", {1}, {}, true},
        {"a cell with nothing it can take", {1}, {{}}, false},
        {"two kinds for the one cell both fit", {1, 1}, {{0}, {0, 1}}, true},
        {"three kinds of one tile each for three cells", {1, 1, 1}, {{0, 1, 2}, {0, 1, 2}, {0, 1}}, true},
        {"three cells that only two kinds fit", {1, 1, 3}, {{0, 1}, {0, 1}, {0, 1}, {2}}, false},
        {"a source's room taken by a cell that can move on", {2, 1}, {{0}, {0, 1}, {0}}, true},
        {"room for two only", {2}, {{0}, {0}, {0}}, false},
    };
    for (const Case& c : cases) {
        StallCellCover cover;
        cover.Reset(static_cast<int>(c.options.size()), c.capacity);
        for (std::size_t cell = 0; cell < c.options.size(); ++cell)
            for (int s : c.options[cell]) cover.Allow(static_cast<int>(cell), s);
        EXPECT_EQ(cover.CoversAll(), c.covers) << c.what;
    }
}

// Random cells and sources: the cover is found exactly when some assignment
// by hand finds one, and a cover used once more after Reset starts afresh.
TEST(StallCellCoverTest, AgreesWithEveryAssignmentOnRandomCases) {
    ScopedRandomSource random(FixedSequence(31));
    StallCellCover cover;
    int covered = 0;
    for (int round = 0; round < 400; ++round) {
        const int cells = 1 + RandomInt(7);
        std::vector<int> capacity(1 + RandomInt(4));
        for (int& room : capacity) room = RandomInt(3);
        std::vector<std::vector<int>> options(cells);
        for (auto& allowed : options)
            for (int s = 0; s < static_cast<int>(capacity.size()); ++s)
                if (RandomInt(2) == 0) allowed.push_back(s);
        cover.Reset(cells, capacity);
        for (int cell = 0; cell < cells; ++cell)
            for (int s : options[cell]) cover.Allow(cell, s);
        std::vector<int> room = capacity;
        const bool expected = CoverByHand(options, room, 0);
        EXPECT_EQ(cover.CoversAll(), expected) << "round " << round;
        covered += expected ? 1 : 0;
    }
    EXPECT_GT(covered, 50);
    EXPECT_LT(covered, 350);
}
