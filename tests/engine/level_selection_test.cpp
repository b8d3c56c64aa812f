/*
 * Checks ParseLevelList, given 36 as its bound, on single numbers, ranges and comma lists, and
 * checks that one bad part or a number out of range gives no list.
 */
#include "tests/support/level_selection.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

// The level lists a level run takes from ORVANE_LEVELS.
TEST(LevelListTest, ReadsLevelsAndRangesAscendingOnceAndRefusesTheRest) {
    struct Case {
        std::string text;
        std::optional<std::vector<int>> levels;
    };
    // The bound is exclusive: 35 passes, while 36 and 0-36 are refused. 5,2-5,5 names level 5
    // three times and still yields it once.
    const Case cases[] = {
        {"4", std::vector<int>{4}},
        {"0-3", std::vector<int>{0, 1, 2, 3}},
        {"12-14,3,7", std::vector<int>{3, 7, 12, 13, 14}},
        {"5,2-5,5", std::vector<int>{2, 3, 4, 5}},
        {"35", std::vector<int>{35}},
        {"36", std::nullopt},
        {"0-36", std::nullopt},
        {"7-3", std::nullopt},
        {"", std::nullopt},
        {"3,", std::nullopt},
        {",3", std::nullopt},
        {"-3", std::nullopt},
        {"3-", std::nullopt},
        {"a", std::nullopt},
        {"1 ,2", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseLevelList(c.text, 36), c.levels) << '"' << c.text << '"';
    }
}
