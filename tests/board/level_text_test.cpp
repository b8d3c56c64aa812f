/*
 * Checks that level texts turn into the right level fields, first over the complete built-in sets
 * and then on handwritten examples with known results. A getter hands out a text by index; a
 * parser fills a level from it and returns true, or returns false and leaves the reason in a
 * problem string. Stacks parsing also draws wall and tile colours from the shared random source,
 * so tests that look at those colours install a fixed sequence before they parse. Cut or
 * incomplete texts must be reported as malformed rather than read beyond their end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "board/level_builder.h"
#include "board/level_text.h"
#include "engine/random.h"
#include "tests/support/random_source.h"

namespace {

TEST(LevelText, DigitValueOfDigitsAndOtherCharacters) {
    for (char c = '0'; c <= '9'; ++c) {
        EXPECT_EQ(DigitValue(c), c - '0');
    }
    // These must give 0, not the result of a bare subtraction: '/' sits directly below '0' in
    // ASCII, so c - '0' would be -1. Where char is signed, 0xB0 is negative, which tests the lower
    // bound as well.
    for (char c : {' ', '/', 'X', '-', '\0', 'a', static_cast<char>(0xB0)}) {
        EXPECT_EQ(DigitValue(c), 0) << static_cast<int>(c);
    }
}

TEST(LevelText, GettersHaveTextsOnlyForTheBuiltInLevels) {
    // The braced list deduces one element type, so the getters must keep the same signature.
    // Indexes 0 and 35 are the two ends of the valid range, and an index just outside it gives an
    // empty text, not a failure.
    for (auto getter : {GetPuzzleLevelText, GetTimedPuzzleLevelText, GetMonstersLevelText, GetTimedMonstersLevelText,
                        GetStacksLevelText}) {
        EXPECT_FALSE(getter(0).empty());
        EXPECT_FALSE(getter(35).empty());
        EXPECT_TRUE(getter(36).empty());
        EXPECT_TRUE(getter(-1).empty());
    }
}

// Every built-in level parses and lies within what the screens accept.
TEST(LevelText, AllPuzzleTextsParse) {
    for (bool timed : {false, true}) {
        for (int i = 0; i < 36; ++i) {
            PuzzleLevel level;
            std::string problem;
            const auto text = timed ? GetTimedPuzzleLevelText(i) : GetPuzzleLevelText(i);
            // A fatal check, because the fields say nothing useful once parsing has failed;
            // problem then tells why.
            ASSERT_TRUE(ParsePuzzleLevelText(text, timed, level, problem)) << problem;
            EXPECT_GE(level.layout, 0);
            EXPECT_LE(level.layout, 24);
            EXPECT_GE(level.colourCount, 2);
            EXPECT_LE(level.colourCount, 5);
            if (timed) {
                EXPECT_GE(level.clockSpeed, 1) << i;
                EXPECT_LE(level.clockSpeed, 3) << i;
            } else {
                EXPECT_EQ(level.clockSpeed, 0);
            }
        }
    }
}

TEST(LevelText, AllMonstersTextsParse) {
    for (bool timed : {false, true}) {
        for (int i = 0; i < 36; ++i) {
            MonstersLevel level;
            std::string problem;
            const auto text = timed ? GetTimedMonstersLevelText(i) : GetMonstersLevelText(i);
            ASSERT_TRUE(ParseMonstersLevelText(text, timed, level, problem)) << problem;
            EXPECT_EQ(level.monsterCount, static_cast<int>(level.monsterTypes.size()));
            // Five monsters is the rule and the branches hold the exceptions. Index 0 has to be
            // tested before i <= 3: untimed level 0 has one monster, but timed level 0 has three.
            // Index 16 is an exception only when untimed, so timed level 16 expects five.
            int expectedCount = 5;
            if (timed && i <= 3) {
                expectedCount = 3;
            } else if (!timed && i == 0) {
                expectedCount = 1;
            } else if (!timed && (i <= 3 || i == 16)) {
                expectedCount = 3;
            }
            EXPECT_EQ(level.monsterCount, expectedCount) << (timed ? "timed " : "") << i;
            for (int type : level.monsterTypes) {
                EXPECT_GE(type, 1);
                EXPECT_LE(type, 12);
            }
            EXPECT_LE(level.layout, 24);
            EXPECT_EQ(level.clockSpeed != 0, timed);
        }
    }
}

TEST(LevelText, AllStacksTextsParseWithTheirPresetTilesInsideTheWell) {
    // Indexed by level, so entry 22 says that level has 6 preset tiles. The colour order test
    // further down relies on that same number.
    const int presetCounts[36] = {0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 3,  0, 0, 0, 3,  0, 0, 0,
                                  3, 0, 0, 0, 6, 0, 0, 4, 4, 4, 10, 7, 7, 7, 10, 9, 9, 7};
    // One sequence runs on through the whole loop, so the levels get different draws while a
    // failure can still be repeated.
    ScopedRandomSource random(FixedSequence(5));
    for (int i = 0; i < 36; ++i) {
        StacksLevel level;
        std::string problem;
        ASSERT_TRUE(ParseStacksLevelText(GetStacksLevelText(i), level, problem)) << problem;
        EXPECT_EQ(level.innerWidth, i <= 7 ? 5 : 7) << i;
        // Must stop the test on a mismatch, since element 0 is read just below.
        ASSERT_EQ(level.waveColourCounts.size(), 1u);
        EXPECT_EQ(level.waveBlankPercents.size(), 1u);
        EXPECT_EQ(level.waveBombPercents.size(), 1u);
        EXPECT_EQ(level.waveBlackCounts.size(), 1u);
        const int colours = level.waveColourCounts[0];
        // A wall colour of 0 means the wall is not coloured; otherwise it lies between 1 and the
        // colour count of the wave.
        for (int wall : {level.bottomColour, level.leftColour, level.rightColour}) {
            EXPECT_GE(wall, 0);
            EXPECT_LE(wall, colours);
        }
        ASSERT_EQ(static_cast<int>(level.presetCells.size()), presetCounts[i]) << i;
        // Fatal because the loop uses one index for both lists: colour k belongs to cell k.
        ASSERT_EQ(level.presetColours.size(), level.presetCells.size());
        for (std::size_t k = 0; k < level.presetCells.size(); ++k) {
            const LevelCell cell = level.presetCells[k];
            // Columns count from 0 inside the well but rows count from 1, so a well of inner width
            // 5 takes columns 0 to 4 and rows 1 to 8.
            EXPECT_GE(cell.column, 0);
            EXPECT_LT(cell.column, level.innerWidth);
            EXPECT_GE(cell.row, 1);
            EXPECT_LE(cell.row, 8);
            // A count of 1 means the cell only finds itself, so no two preset tiles share a place.
            EXPECT_EQ(std::count(level.presetCells.begin(), level.presetCells.end(), cell), 1) << i;
            EXPECT_GE(level.presetColours[k], 1);
            EXPECT_LE(level.presetColours[k], colours);
        }
    }
}

// The brace lists below fill the expected level by position, so reordering the fields of
// PuzzleLevel changes what these cases mean.
struct PuzzleCase {
    const char* text;
    bool timed;
    PuzzleLevel expected;  // levelNumber unused
};

TEST(LevelText, PuzzleExamplesFieldByField) {
    // Fields sit at fixed offsets, with the last three-digit number at 15 to 17. A text of 17
    // characters ending in "01" therefore reads 0, 1 and a 0 for offset 17, giving 10. In the same
    // way a timed text that ends with the slash at offset 18 gets clock speed 0.
    const PuzzleCase cases[] = {
        {"08/3/30/05/014/016", false, {0, 8, 3, 30, 5, 14, 16, 0}},
        {"04/3/00/00/000/012", false, {0, 4, 3, 0, 0, 0, 12, 0}},
        {"00/2/00/00/000/000", false, {0, 0, 2, 0, 0, 0, 0, 0}},
        {"00/3/20/05/000/000/3", true, {0, 0, 3, 20, 5, 0, 0, 3}},
        {"11/3/20/10/016/018/1", true, {0, 11, 3, 20, 10, 16, 18, 1}},
        // The position just past the end reads as 0.
        {"08/3/30/05/014/01", false, {0, 8, 3, 30, 5, 14, 10, 0}},
        {"08/3/30/05/014/016/", true, {0, 8, 3, 30, 5, 14, 16, 0}},
    };
    for (const PuzzleCase& c : cases) {
        PuzzleLevel level;
        // A leftover value shows that the parser writes the clock speed even for an untimed text,
        // where 0 is expected.
        level.clockSpeed = 9;
        std::string problem;
        ASSERT_TRUE(ParsePuzzleLevelText(c.text, c.timed, level, problem)) << c.text << ": " << problem;
        EXPECT_EQ(level.layout, c.expected.layout) << c.text;
        EXPECT_EQ(level.colourCount, c.expected.colourCount) << c.text;
        EXPECT_EQ(level.oneBlankPercent, c.expected.oneBlankPercent) << c.text;
        EXPECT_EQ(level.twoBlankPercent, c.expected.twoBlankPercent) << c.text;
        EXPECT_EQ(level.blackInterval, c.expected.blackInterval) << c.text;
        EXPECT_EQ(level.bombInterval, c.expected.bombInterval) << c.text;
        EXPECT_EQ(level.clockSpeed, c.expected.clockSpeed) << c.text;
    }
}

struct MonstersCase {
    const char* text;
    bool timed;
    int layout, colours, one, two, three, four, bomb, black, clock;
    std::vector<int> types;
};

TEST(LevelText, MonstersExamplesFieldByField) {
    // The monster list starts at offset 23, takes three characters per monster and ends at the
    // "X". The clock speed comes after that, so its offset moves: 41 with five monsters, 35 with
    // three.
    const MonstersCase cases[] = {
        {"00/3/00/00/00/00/00/00/01/XX", false, 0, 3, 0, 0, 0, 0, 0, 0, 0, {1}},
        {"14/3/00/00/00/00/05/00/12/01/03/01/10/XX", false, 14, 3, 0, 0, 0, 0, 5, 0, 0, {12, 1, 3, 1, 10}},
        {"13/5/40/05/01/00/07/06/11/10/06/05/08/XX", false, 13, 5, 40, 5, 1, 0, 7, 6, 0, {11, 10, 6, 5, 8}},
        {"22/4/30/05/01/00/00/00/09/01/11/01/05/XX/3", true, 22, 4, 30, 5, 1, 0, 0, 0, 3, {9, 1, 11, 1, 5}},
        {"00/4/30/05/01/00/00/00/01/01/01/XX/3", true, 0, 4, 30, 5, 1, 0, 0, 0, 3, {1, 1, 1}},
        // No monster at all: the "X" right where the list starts.
        {"00/3/00/00/00/00/00/00/XX", false, 0, 3, 0, 0, 0, 0, 0, 0, 0, {}},
    };
    for (const MonstersCase& c : cases) {
        MonstersLevel level;
        // This entry must be gone afterwards: the parser has to replace the list, not append to
        // it, even when the text names no monster.
        level.monsterTypes = {99};
        std::string problem;
        ASSERT_TRUE(ParseMonstersLevelText(c.text, c.timed, level, problem)) << c.text << ": " << problem;
        EXPECT_EQ(level.layout, c.layout) << c.text;
        EXPECT_EQ(level.colourCount, c.colours) << c.text;
        EXPECT_EQ(level.oneBlankPercent, c.one) << c.text;
        EXPECT_EQ(level.twoBlankPercent, c.two) << c.text;
        EXPECT_EQ(level.threeBlankPercent, c.three) << c.text;
        EXPECT_EQ(level.fourBlankPercent, c.four) << c.text;
        EXPECT_EQ(level.bombInterval, c.bomb) << c.text;
        EXPECT_EQ(level.blackInterval, c.black) << c.text;
        EXPECT_EQ(level.clockSpeed, c.clock) << c.text;
        EXPECT_EQ(level.monsterTypes, c.types) << c.text;
        EXPECT_EQ(level.monsterCount, static_cast<int>(c.types.size())) << c.text;
    }
}

TEST(LevelText, StacksExamplesFieldByField) {
    struct StacksCase {
        const char* text;
        int lines, width, colours, blank, bomb, black;
        bool bottom, left, right;  // coloured walls
        std::vector<LevelCell> presets;
    };
    // A preset is written column first, so "02-08" is column 2, row 8. The three flags after the
    // line count are bottom, left and right.
    const StacksCase cases[] = {
        {"01/0/1/1/05/00/03/XX/20/00/00/XX", 1, 5, 3, 20, 0, 0, false, true, true, {}},
        {"03/1/0/0/05/00/03/XX/20/00/00/XX", 3, 5, 3, 20, 0, 0, true, false, false, {}},
        {"05/1/1/1/05/00/03/XX/30/00/00/02-08/XX", 5, 5, 3, 30, 0, 0, true, true, true, {{2, 8}}},
        {"05/1/1/1/05/00/04/XX/30/10/01/XX", 5, 5, 4, 30, 10, 1, true, true, true, {}},
        {"05/1/1/1/07/00/05/XX/25/12/03/00-07/01-08/03-08/03-07/05-08/06-07/XX",
         5,
         7,
         5,
         25,
         12,
         3,
         true,
         true,
         true,
         {{0, 7}, {1, 8}, {3, 8}, {3, 7}, {5, 8}, {6, 7}}},
    };
    ScopedRandomSource random(FixedSequence(11));
    for (const StacksCase& c : cases) {
        StacksLevel level;
        std::string problem;
        ASSERT_TRUE(ParseStacksLevelText(c.text, level, problem)) << c.text << ": " << problem;
        EXPECT_EQ(level.linesToMake, c.lines) << c.text;
        EXPECT_EQ(level.innerWidth, c.width) << c.text;
        // The braces matter: they make a list holding one value, whereas parentheses would make
        // that many zeros.
        EXPECT_EQ(level.waveColourCounts, std::vector<int>{c.colours}) << c.text;
        EXPECT_EQ(level.waveBlankPercents, std::vector<int>{c.blank}) << c.text;
        EXPECT_EQ(level.waveBombPercents, std::vector<int>{c.bomb}) << c.text;
        EXPECT_EQ(level.waveBlackCounts, std::vector<int>{c.black}) << c.text;
        // Both arrays keep the order bottom, left, right, because the loop pairs them by index.
        // The colours are random, so only their range can be checked, and exactly 0 for a plain
        // wall.
        const bool walls[3] = {c.bottom, c.left, c.right};
        const int colours[3] = {level.bottomColour, level.leftColour, level.rightColour};
        for (int w = 0; w < 3; ++w) {
            if (walls[w]) {
                EXPECT_GE(colours[w], 1) << c.text;
                EXPECT_LE(colours[w], c.colours) << c.text;
            } else {
                EXPECT_EQ(colours[w], 0) << c.text;
            }
        }
        EXPECT_EQ(level.presetCells, c.presets) << c.text;
        EXPECT_EQ(level.presetColours.size(), c.presets.size()) << c.text;
    }
}

// Two waves put the wave fields and the presets further along.
TEST(LevelText, StacksFieldsMoveWithTheNumberOfWaves) {
    StacksLevel level;
    std::string problem;
    // Values are grouped by kind, not by wave: both blank percents, both bomb percents, then both
    // black counts. A wave adds 12 characters, so the first preset moves from offset 30 to 42. The
    // colour drawn for it is not checked, so no fixed sequence is needed.
    ASSERT_TRUE(ParseStacksLevelText("04/0/0/0/07/00/03/05/XX/10/20/30/40/01/02/04-06/XX", level, problem)) << problem;
    EXPECT_EQ(level.waveColourCounts, (std::vector<int>{3, 5}));
    EXPECT_EQ(level.waveBlankPercents, (std::vector<int>{10, 20}));
    EXPECT_EQ(level.waveBombPercents, (std::vector<int>{30, 40}));
    EXPECT_EQ(level.waveBlackCounts, (std::vector<int>{1, 2}));
    EXPECT_EQ(level.presetCells, (std::vector<LevelCell>{{4, 6}}));
}

// The random colours of a Stacks text are drawn bottom, left, right, then one
// per preset tile.
TEST(LevelText, StacksColoursAreDrawnInTheirOrder) {
    ScopedRandomSource random(FixedSequence(42));
    std::vector<int> draws;
    // Nine draws are three walls plus the six presets of level 22, and the range is 1 to 5. If
    // that level's text changes, the count and range here must follow.
    for (int i = 0; i < 9; ++i) {
        draws.push_back(RandomInt(5) + 1);
    }
    // Starts the sequence over; otherwise the parser would begin at the tenth number. One extra or
    // missing draw in the parser would shift the colours after it.
    random.Use(FixedSequence(42));
    StacksLevel level;
    std::string problem;
    ASSERT_TRUE(ParseStacksLevelText(GetStacksLevelText(22), level, problem));
    EXPECT_EQ(level.bottomColour, draws[0]);
    EXPECT_EQ(level.leftColour, draws[1]);
    EXPECT_EQ(level.rightColour, draws[2]);
    EXPECT_EQ(level.presetColours, std::vector<int>(draws.begin() + 3, draws.end()));
}

TEST(LevelText, MalformedTextsAreReportedNotReadPastTheirEnd) {
    struct Case {
        const char* game;
        std::string text;
        bool timed;
    };
    // Only the offset directly after the end may be read as 0. The puzzle text ending in "014/0"
    // has 16 characters and still needs offset 17, so it is refused, though one more digit would
    // be enough. The substr case keeps the final slash and loses the closing "XX".
    const Case cases[] = {
        {"puzzle", "", false},
        {"puzzle", "08/3/30/05/014/0", false},
        {"puzzle", "08/3/30/05/014/016", true},  // no clock speed
        {"monsters", "", false},
        {"monsters", "00/3/00/00/00/00/00/00/01", false},  // no closing "X"
        {"monsters", "00/3/00/00/00/00/00/00/01/", false},
        {"monsters", "00/3/00/00/00/00/00/00/01/XX", true},  // no clock speed
        {"monsters", "00/3/00/00/00/00", false},
        {"stacks", "", false},
        {"stacks", "01/0/1/1/05/00/03", false},                    // no end of the waves
        {"stacks", "01/0/1/1/05/00/03/XX/20/00", false},           // wave fields cut
        {"stacks", "05/1/1/1/05/00/03/XX/30/00/00/02-08", false},  // no closing "X"
        {"stacks", "05/1/1/1/05/00/03/XX/30/00/00/02-0", false},
        {"stacks", "01/0/1/1/05/00/XX/XX", false},        // a coloured wall without a wave
        {"stacks", "01/0/0/0/05/00/XX/02-08/XX", false},  // a preset without a wave
        {"stacks", std::string("01/0/0/0/05/00/03/XX/20/00/00/XX").substr(0, 30), false},
    };
    for (const Case& c : cases) {
        // A copy on the heap, exactly as long as the text, so that a read past
        // its end shows under the address sanitizer.
        const std::vector<char> bytes(c.text.begin(), c.text.end());
        // The view carries its own length, as no terminator follows the bytes, and it is usable
        // only while the vector lives.
        const std::string_view text(bytes.data(), bytes.size());
        std::string problem;
        // Starts as true so that a case which reached no parser would fail the check below.
        bool parsed = true;
        if (std::string(c.game) == "puzzle") {
            PuzzleLevel level;
            parsed = ParsePuzzleLevelText(text, c.timed, level, problem);
        } else if (std::string(c.game) == "monsters") {
            MonstersLevel level;
            parsed = ParseMonstersLevelText(text, c.timed, level, problem);
        } else {
            // Any other game name lands here, so a misspelt one would be parsed as Stacks.
            StacksLevel level;
            parsed = ParseStacksLevelText(text, level, problem);
        }
        EXPECT_FALSE(parsed) << c.game << " \"" << c.text << "\"";
        // The word "malformed" is part of what the parsers promise, so rewording their messages
        // breaks this test.
        EXPECT_NE(problem.find("malformed"), std::string::npos) << problem;
    }
}

// A text without any wave but also without anything to colour is complete.
TEST(LevelText, StacksTextWithoutWavesOrColoursParses) {
    StacksLevel level;
    std::string problem;
    // With no wave, the wave values vanish and the presets start at offset 18, here with the
    // closing "XX" at once. The same text with a coloured wall or a preset is malformed, because
    // there is no colour count to draw from.
    EXPECT_TRUE(ParseStacksLevelText("01/0/0/0/05/00/XX/XX", level, problem)) << problem;
    EXPECT_TRUE(level.waveColourCounts.empty());
    EXPECT_TRUE(level.presetCells.empty());
}

}  // namespace
