// The Monsters player's searches for where single tiles go, on small boards
// given as plain values: every plan they find, carried out, leaves what it
// promises, and a search stops at its node budget.
#include <gtest/gtest.h>

#include "tests/support/monsters_board_model.h"
#include "tests/support/monsters_tile_plan.h"

namespace {

// Sides north, east, south, west.
void PutTile(BoardModel& m, Point cell, std::array<int, 4> sides) {
    m.Put(cell, sides, 0, true);
}

// A monster of two tiles on (0, 0) and (0, 1) (blank between them) whose
// east sides want 2 and 3 and whose bottom side wants 1.
BoardModel BoardWithMonster() {
    BoardModel m = EmptyBoardModel(4, 3);
    m.Put({0, 0}, {1, 2, 0, 1}, 1, true);
    m.Put({0, 1}, {0, 3, 1, 1}, 1, true);
    return m;
}

std::vector<PoolTile> Singles(const BoardModel& m) {
    std::vector<int> open;
    return FreeTiles(m, &open);
}

// The board once every move of the plan is made.
BoardModel Carried(BoardModel m, const std::vector<PoolTile>& pool, const MonsterPlan& plan) {
    for (const PlanStep& step : plan.fills)
        if (step.pool >= 0 && !pool[step.pool].waiting) m.Clear(pool[step.pool].cell);
    for (const PlanStep& step : plan.evictions) m.Clear(pool[step.pool].cell);
    for (const PlanStep& step : plan.fills)
        if (step.pool >= 0) m.Put(step.to, step.sides, 0, true);
    for (const PlanStep& step : plan.evictions) m.Put(step.to, step.sides, 0, true);
    return m;
}

TEST(MonstersTilePlan, TilesFromAcrossTheBoardAreTurnedAndBroughtRoundTheMonster) {
    BoardModel m = BoardWithMonster();
    PutTile(m, {3, 0}, {1, 1, 1, 2});
    PutTile(m, {3, 1}, {3, 1, 1, 1});  // wants three turns to face 3 west
    PutTile(m, {3, 2}, {1, 2, 2, 2});
    const std::vector<PoolTile> pool = Singles(m);
    const MonsterPlan plan = PlanRoundMonster(m, pool, 6000, {}, MonsterCells(m, 1));
    ASSERT_TRUE(plan.found);
    EXPECT_EQ(plan.fills.size(), 3u);
    const BoardModel after = Carried(m, pool, plan);
    EXPECT_TRUE(MonsterComplete(after, MonsterCells(after, 1)));
    EXPECT_EQ(after.Mismatches(), 0);
}

TEST(MonstersTilePlan, TheWaitingTileCountsAndATileInTheWayIsMovedOut) {
    BoardModel m = BoardWithMonster();
    PutTile(m, {1, 0}, {3, 3, 3, 3});  // in a bad fit against the monster's 2
    PutTile(m, {3, 0}, {3, 2, 3, 2});
    PutTile(m, {3, 2}, {1, 0, 1, 1});
    std::vector<PoolTile> pool = Singles(m);
    pool.push_back({{-1, -1}, {3, 3, 3, 3}, true});
    const MonsterPlan plan = PlanRoundMonster(m, pool, 6000, {}, MonsterCells(m, 1));
    ASSERT_TRUE(plan.found);
    const BoardModel after = Carried(m, pool, plan);
    EXPECT_TRUE(MonsterComplete(after, MonsterCells(after, 1)));
    EXPECT_EQ(after.Mismatches(), 0);
    EXPECT_EQ(plan.evictions.size(), 1u);
    bool waitingUsed = false;
    for (const PlanStep& step : plan.fills) waitingUsed = waitingUsed || pool[step.pool].waiting;
    EXPECT_TRUE(waitingUsed);
}

TEST(MonstersTilePlan, NoPlanWithoutATileOfTheColourAMonsterSideWants) {
    BoardModel m = BoardWithMonster();
    PutTile(m, {3, 0}, {1, 1, 1, 2});
    PutTile(m, {3, 1}, {1, 1, 1, 1});  // nothing shows 3 or blank for the east side of (0, 1)
    PutTile(m, {3, 2}, {1, 2, 2, 2});
    EXPECT_FALSE(PlanRoundMonster(m, Singles(m), 6000, {}, MonsterCells(m, 1)).found);
}

TEST(MonstersTilePlan, ABadFitIsMendedBySwappingOrByEmptyingItsCell) {
    const struct {
        const char* name;
        std::array<int, 4> other;  // a second single tile on (3, 2)
        bool emptied;              // (1, 0) is left empty
    } cases[] = {{"a tile that fits takes the cell", {2, 2, 2, 2}, false},
                 {"no tile fits: the cell is emptied", {3, 3, 3, 3}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoardModel m = BoardWithMonster();
        PutTile(m, {1, 0}, {3, 3, 3, 3});
        PutTile(m, {3, 2}, c.other);
        ASSERT_GT(m.Mismatches(), 0);
        const std::vector<PoolTile> pool = Singles(m);
        int nodes = 0;
        const MonsterPlan plan = PlanRepair(m, pool, 6000, {}, {{1, 0}}, true, &nodes);
        ASSERT_TRUE(plan.found);
        const BoardModel after = Carried(m, pool, plan);
        EXPECT_EQ(after.Mismatches(), 0);
        EXPECT_EQ(after.Free({1, 0}), c.emptied);
    }
}

TEST(MonstersTilePlan, ASearchStopsAtItsNodeBudget) {
    BoardModel m = BoardWithMonster();
    PutTile(m, {3, 0}, {1, 1, 1, 2});
    PutTile(m, {3, 1}, {3, 1, 1, 1});
    PutTile(m, {3, 2}, {1, 2, 2, 2});
    EXPECT_FALSE(PlanRoundMonster(m, Singles(m), 3, {}, MonsterCells(m, 1)).found);
    PutTile(m, {1, 0}, {3, 3, 3, 3});
    int nodes = 0;
    PlanRepair(m, Singles(m), 5, {}, {{1, 0}}, true, &nodes);
    EXPECT_LE(nodes, 5);
}

}  // namespace
