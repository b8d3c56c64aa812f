// The count of monsters gone, from the board's tiles per monster.
#include <gtest/gtest.h>

#include <vector>

#include "board/monsters_gone.h"

namespace {

struct GoneCase {
    const char* what;
    std::vector<int> tilesPerMonster;  // index = monster id, entry 0 unused
    int nextMonsterId;
    std::vector<int> idsInHand;
    int gone;
};

TEST(MonstersGone, CountsEveryMadeMonsterWithoutATileExceptThoseInHand) {
    const GoneCase kCases[] = {
        {"nothing made yet", {0}, 1, {}, 0},
        {"the first monster still in its box", {0}, 2, {1}, 0},
        {"1 and 2 destroyed, 3 on the board: 3 of 5 left", {0, 0, 0, 2}, 4, {}, 2},
        {"then 3 destroyed too: 2 of 5 left", {0}, 4, {}, 3},
        {"1 to 3 and 5 destroyed, 4 on the board", {0, 0, 0, 0, 3}, 6, {}, 4},
        {"the same with monster 6 waiting in its box", {0, 0, 0, 0, 3}, 7, {6}, 4},
        {"a monster with one tile left is not gone", {0, 1, 0}, 3, {}, 1},
        {"monster 2 lifted off the board is not gone", {0, 0, 0, 3}, 4, {2}, 1},
        {"lifted 3 and waiting 4 with 1 and 2 gone", {0}, 5, {3, 4}, 2},
    };
    for (const GoneCase& c : kCases)
        EXPECT_EQ(CountMonstersGone(c.tilesPerMonster, c.nextMonsterId, c.idsInHand), c.gone) << c.what;
}

TEST(MonstersGone, TheMonstersLeftNeverRiseFromOnePassToTheNext) {
    // Five monsters: 1 to 3 and 5 are destroyed while 4 stays on the board;
    // a later pass that destroys nothing must still show one monster left.
    constexpr int kMonsters = 5;
    const std::vector<std::vector<int>> passes = {{0, 0, 0, 0, 3}, {0, 0, 0, 0, 3}, {0}};
    int left = kMonsters;
    for (const auto& tiles : passes) {
        const int now = kMonsters - CountMonstersGone(tiles, 6, {});
        EXPECT_LE(now, left);
        left = now;
    }
    EXPECT_EQ(left, 0);
}

}  // namespace
