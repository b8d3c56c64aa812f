/*
 * Checks built-in levels against fixed values and random levels by replaying their draws. A replay
 * reads the random sequence of a seed in the order the builder must use, then the sequence is
 * started again and the builder runs on it, so both see the same numbers. This makes the order and
 * number of draws part of what is tested. The Stacks preset cells, where repeats are redrawn, are
 * checked with a written script of draws instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "board/level_builder.h"
#include "board/level_presets.h"
#include "board/level_text.h"
#include "engine/random.h"
#include "tests/support/random_source.h"

namespace {

// Runs `check` with the preset row each seed draws first, until every row
// has been seen a few times; `check` starts on the seed's sequence and can
// start it again through `random`.
template <typename Check>
void ForSeedsCoveringEveryPreset(Check check) {
    int seen[3] = {0, 0, 0};
    // Stops as soon as the rarest of the three rows has come up five times; the assertion after
    // the loop fails if 399 seeds were not enough.
    for (unsigned seed = 1; seed < 400 && std::min({seen[0], seen[1], seen[2]}) < 5; ++seed) {
        ScopedRandomSource random(FixedSequence(seed));
        const int row = RandomInt(3);
        ++seen[row];
        // Restarted because finding the row used up the first draw, and the builder has to make
        // that draw itself.
        random.Use(FixedSequence(seed));
        check(random, seed, row);
    }
    ASSERT_GE(std::min({seen[0], seen[1], seen[2]}), 5);
}

// The draws a random layout makes, replayed.
int ReplayRandomLayout() {
    // Starting at 16 forces the first draw. Draws of 16 or below 5 are thrown away but still use
    // up the sequence: 3, 16, 9 gives layout 9 after three draws. The count matters, because
    // whatever is drawn next depends on it.
    int layout = 16;
    while (layout == 16 || layout < 5) {
        layout = RandomInt(25);
    }
    return layout;
}

int ReplayWideLayout() {
    int layout = 0;
    // Here only 16 is refused, so layouts 0 to 4 can come up as well. The loop tests after drawing
    // because the initial 0 would already pass.
    do {
        layout = RandomInt(25);
    } while (layout == 16);
    return layout;
}

bool IsSmallMonsterLayout(int layout) {
    return std::ranges::find(kSmallMonsterLayouts, layout) != kSmallMonsterLayouts.end();
}

TEST(LevelBuilder, BuiltInLevelsCarryTheirNumber) {
    // The first, a middle and the last built-in index.
    for (int i : {0, 17, 35}) {
        EXPECT_EQ(BuildPuzzleLevel(i, false)->levelNumber, i);
        EXPECT_EQ(BuildMonstersLevel(i, true)->levelNumber, i);
        EXPECT_EQ(BuildStacksLevel(i)->levelNumber, i);
    }
    const auto puzzle = BuildPuzzleLevel(8, false);
    EXPECT_EQ(puzzle->layout, 8);
    EXPECT_EQ(puzzle->blackInterval, 14);
    EXPECT_EQ(puzzle->bombInterval, 16);
    EXPECT_EQ(puzzle->clockSpeed, 0);
    EXPECT_EQ(BuildPuzzleLevel(35, true)->clockSpeed, 1);
    // The second and fourth types are 1, the same pattern that random levels get on small monster
    // layouts.
    EXPECT_EQ(BuildMonstersLevel(4, true)->monsterTypes, (std::vector<int>{9, 1, 11, 1, 5}));
    EXPECT_EQ(BuildMonstersLevel(4, false)->clockSpeed, 0);
    EXPECT_EQ(BuildStacksLevel(22)->presetCells.size(), 6u);
}

// Above 35, and for a negative index compared as unsigned, a random level.
TEST(LevelBuilder, IndexesOutsideTheBuiltInLevelsAreRandom) {
    // One source serves all thirty levels, so each build continues the sequence and the same index
    // can give another layout.
    ScopedRandomSource random(FixedSequence(3));
    std::set<int> layouts;
    for (int i = 0; i < 30; ++i) {
        const auto level = BuildPuzzleLevel(36, false);
        EXPECT_EQ(level->levelNumber, 36);
        layouts.insert(level->layout);
    }
    EXPECT_GT(layouts.size(), 3u) << "the same index gives different levels";
    const auto negative = BuildMonstersLevel(-1, false);
    EXPECT_EQ(negative->levelNumber, -1);
    // Five monsters here and five lines below are the counts that the random levels of the later
    // tests have; the index given is kept as the level number.
    EXPECT_EQ(negative->monsterCount, 5);
    EXPECT_EQ(BuildStacksLevel(1000)->linesToMake, 5);
}

// The fields that a Puzzle or Monsters record takes from its preset row.
template <typename Preset, typename Level>
void ExpectTileMixOf(const Preset& p, const Level& level) {
    // Only the fields common to both kinds of level; the three and four blank percentages are
    // compared by the Monsters test itself.
    EXPECT_EQ(level.colourCount, p.colourCount);
    EXPECT_EQ(level.oneBlankPercent, p.oneBlankPercent);
    EXPECT_EQ(level.twoBlankPercent, p.twoBlankPercent);
    EXPECT_EQ(level.blackInterval, p.blackInterval);
    EXPECT_EQ(level.bombInterval, p.bombInterval);
    EXPECT_EQ(level.clockSpeed, p.clockSpeed);
}

TEST(LevelBuilder, RandomPuzzleLevelsFollowTheirPresetRow) {
    for (bool timed : {false, true}) {
        ForSeedsCoveringEveryPreset([timed](ScopedRandomSource& random, unsigned seed, int row) {
            // Skips the draw of the row, which is already known, so that the replay begins at the
            // layout draw.
            RandomInt(3);
            const int layout = ReplayRandomLayout();
            random.Use(FixedSequence(seed));
            const auto level = BuildPuzzleLevel(36, timed);
            const PuzzlePreset& p = (timed ? kRandomTimedPuzzlePresets : kRandomPuzzlePresets)[row];
            EXPECT_EQ(level->layout, layout);
            EXPECT_GE(level->layout, 5);
            EXPECT_NE(level->layout, 16);
            ExpectTileMixOf(p, *level);
        });
    }
    // The rows themselves, as the game defines them.
    EXPECT_EQ(kRandomPuzzlePresets[0].bombInterval, 13);
    EXPECT_EQ(kRandomPuzzlePresets[2].colourCount, 4);
    EXPECT_EQ(kRandomTimedPuzzlePresets[1].bombInterval, 7);
    EXPECT_EQ(kRandomTimedPuzzlePresets[2].clockSpeed, 1);
}

// The layout is drawn before the five monster types.
TEST(LevelBuilder, RandomMonstersLevelsFollowTheirPresetRow) {
    for (bool timed : {false, true}) {
        ForSeedsCoveringEveryPreset([timed](ScopedRandomSource& random, unsigned seed, int row) {
            const MonstersPreset& p = (timed ? kRandomTimedMonstersPresets : kRandomMonstersPresets)[row];
            RandomInt(3);
            // The row decides which redraw rule applies, so the wrong helper could use up a
            // different number of draws and shift the monster types that follow.
            const int layout = p.wideLayout ? ReplayWideLayout() : ReplayRandomLayout();
            std::vector<int> types;
            for (int i = 0; i < 5; ++i) {
                types.push_back(RandomInt(12) + 1);
            }
            // The two types are overwritten after all five have been drawn, so a small layout uses
            // as many draws as a large one.
            if (IsSmallMonsterLayout(layout)) {
                types[1] = 1;
                types[3] = 1;
            }
            random.Use(FixedSequence(seed));
            const auto level = BuildMonstersLevel(40, timed);
            EXPECT_EQ(level->levelNumber, 40);
            EXPECT_EQ(level->layout, layout);
            EXPECT_NE(level->layout, 16);
            if (!p.wideLayout) {
                EXPECT_GE(level->layout, 5);
            }
            EXPECT_EQ(level->monsterTypes, types);
            EXPECT_EQ(level->monsterCount, 5);
            ExpectTileMixOf(p, *level);
            EXPECT_EQ(level->threeBlankPercent, p.threeBlankPercent);
            EXPECT_EQ(level->fourBlankPercent, p.fourBlankPercent);
        });
    }
    EXPECT_TRUE(kRandomMonstersPresets[1].wideLayout);
    EXPECT_EQ(kRandomMonstersPresets[2].bombInterval, 7);
    EXPECT_EQ(kRandomTimedMonstersPresets[0].oneBlankPercent, 40);
    EXPECT_EQ(kRandomTimedMonstersPresets[2].blackInterval, 6);
}

TEST(LevelBuilder, RandomMonstersOnSmallLayoutsHaveTwoSmallestMonsters) {
    int smallLayouts = 0;
    for (unsigned seed = 1; seed < 200; ++seed) {
        ScopedRandomSource random(FixedSequence(seed));
        const auto level = BuildMonstersLevel(36, false);
        if (IsSmallMonsterLayout(level->layout)) {
            ++smallLayouts;
            EXPECT_EQ(level->monsterTypes[1], 1);
            EXPECT_EQ(level->monsterTypes[3], 1);
        }
        for (int type : level->monsterTypes) {
            EXPECT_GE(type, 1);
            EXPECT_LE(type, 12);
        }
    }
    // Guards against a run in which no small layout came up and the checks inside the branch were
    // never reached.
    EXPECT_GT(smallLayouts, 0);
}

TEST(LevelBuilder, RandomStacksLevelsFollowTheirPresetRow) {
    ForSeedsCoveringEveryPreset([](ScopedRandomSource& random, unsigned seed, int row) {
        RandomInt(3);
        // The colours are drawn in the order bottom, right, left; swapping two of these lines
        // would swap the expected colours.
        const int bottom = RandomInt(5) + 1;
        const int right = RandomInt(5) + 1;
        const int left = RandomInt(5) + 1;
        random.Use(FixedSequence(seed));
        const auto level = BuildStacksLevel(36);
        const StacksPreset& p = kRandomStacksPresets[row];
        EXPECT_EQ(level->linesToMake, 5);
        EXPECT_EQ(level->innerWidth, 7);
        EXPECT_EQ(level->waveColourCounts, std::vector<int>{5});
        EXPECT_EQ(level->bottomColour, bottom);
        EXPECT_EQ(level->rightColour, right);
        EXPECT_EQ(level->leftColour, left);
        EXPECT_EQ(level->waveBlankPercents, std::vector<int>{p.blankPercent});
        EXPECT_EQ(level->waveBombPercents, std::vector<int>{p.bombPercent});
        EXPECT_EQ(level->waveBlackCounts, std::vector<int>{p.blackCount});
        // A failed assertion leaves only this lambda, before the loop below could index two
        // vectors of different length.
        ASSERT_EQ(static_cast<int>(level->presetCells.size()), p.presetCellCount);
        ASSERT_EQ(level->presetColours.size(), level->presetCells.size());
        for (std::size_t i = 0; i < level->presetCells.size(); ++i) {
            const LevelCell cell = level->presetCells[i];
            EXPECT_GE(cell.column, 0);
            EXPECT_LE(cell.column, 6);
            EXPECT_GE(cell.row, 4);
            EXPECT_LE(cell.row, 8);
            // The cell is found exactly once, as itself, so no two preset cells coincide.
            EXPECT_EQ(std::count(level->presetCells.begin(), level->presetCells.end(), cell), 1);
            EXPECT_GE(level->presetColours[i], 1);
            EXPECT_LE(level->presetColours[i], 5);
        }
    });
    EXPECT_EQ(kRandomStacksPresets[0].presetCellCount, 10);
    EXPECT_EQ(kRandomStacksPresets[1].blackCount, 5);
    EXPECT_EQ(kRandomStacksPresets[2].blankPercent, 0);
}

// One draw of RandomInt: the range it must be drawn from and what it gives.
struct Draw {
    int range;
    int value;
};

// Hands out `draws` in order, failing a draw from any other range or one
// past the end.
class DrawScript {
public:
    explicit DrawScript(std::vector<Draw> draws) : draws_(std::move(draws)) {}
    std::function<int(int)> Source() {
        // The function holds a pointer to this script, so the script must outlive the random
        // source using it. The test below declares the script first, which makes it the last to be
        // destroyed.
        return [this](int n) {
            if (next_ >= draws_.size()) {
                ADD_FAILURE() << "a draw from 0.." << n - 1 << " past the script";
                return 0;
            }
            const Draw draw = draws_[next_++];
            // The position has already moved on, so the number in the message counts from 1. A
            // wrong range is reported, yet the scripted value is still returned and the run goes
            // on.
            EXPECT_EQ(n, draw.range) << "draw " << next_;
            return draw.value;
        };
    }
    // Finds the opposite error to a draw past the end: a builder that stops drawing too early.
    bool AllUsed() const { return next_ == draws_.size(); }

private:
    std::vector<Draw> draws_;
    std::size_t next_ = 0;
};

// Column (0..6), row (0..4, the well's rows 4 to 8) and colour (0..4, colours
// 1 to 5) of each cell; a repeated cell discards its column and row and draws
// again, and its colour is drawn only once the cell is new.
TEST(LevelBuilder, RandomStacksPresetCellsRedrawRepeats) {
    // Forty draws: one for the row, three for the colours, three for each of ten cells and two for
    // each of three repeats. Were a colour drawn for a repeat too, it would ask for a range of 5
    // where the script has 7 for the next column. Sharing only a row or a column, as (1, 5) and
    // (2, 5) do, is no repeat.
    DrawScript script({
        {3, 0},                  // the first preset row: ten cells
        {5, 4}, {5, 0}, {5, 2},  // bottom, right and left colours
        {7, 0}, {5, 0}, {5, 4},  // (0, 4), colour 5
        {7, 0}, {5, 0},          // (0, 4) again
        {7, 6}, {5, 4}, {5, 0},  // (6, 8), colour 1
        {7, 6}, {5, 4},          // (6, 8) again
        {7, 0}, {5, 0},          // (0, 4) a third time
        {7, 3}, {5, 2}, {5, 1},  // (3, 6), colour 2
        {7, 1}, {5, 1}, {5, 2},  // (1, 5), colour 3
        {7, 2}, {5, 1}, {5, 3},  // (2, 5), colour 4
        {7, 1}, {5, 2}, {5, 0},  // (1, 6), colour 1
        {7, 4}, {5, 3}, {5, 1},  // (4, 7), colour 2
        {7, 5}, {5, 4}, {5, 2},  // (5, 8), colour 3
        {7, 6}, {5, 0}, {5, 3},  // (6, 4), colour 4
        {7, 0}, {5, 1}, {5, 4},  // (0, 5), colour 5
    });
    ScopedRandomSource random(script.Source());
    const auto level = BuildStacksLevel(36);
    EXPECT_TRUE(script.AllUsed());
    // Colours are the draw plus 1: 4, 0 and 2 become 5, 1 and 3.
    EXPECT_EQ(level->bottomColour, 5);
    EXPECT_EQ(level->rightColour, 1);
    EXPECT_EQ(level->leftColour, 3);
    // Cells keep the order in which they were first drawn, and the colours below run parallel to
    // them; the discarded repeats leave no gap in either.
    EXPECT_EQ(level->presetCells,
              (std::vector<LevelCell>{{0, 4}, {6, 8}, {3, 6}, {1, 5}, {2, 5}, {1, 6}, {4, 7}, {5, 8}, {6, 4}, {0, 5}}));
    EXPECT_EQ(level->presetColours, (std::vector<int>{5, 1, 2, 3, 4, 1, 2, 3, 4, 5}));
}

}  // namespace
