// The Stacks supply: its fill, columns, deal-in and pops.

#include <algorithm>

#include "board/tile.h"
#include "board/tile_stack.h"
#include "engine/effects/move_to.h"
#include "engine/sprite_group.h"
#include "tests/board/rules_fixture.h"

// Takes the tile supply through its life: filled on construction, dealt in, popped from the front
// and refilled once empty. The stack keeps its tiles in one list cut into columns, so a pop shifts
// the indices and a given tile is followed by its pointer. Tiles move as Update is called, so
// Settle runs before resting positions are read. A fresh fill lies at (0, 0), which is why DealIn
// comes first where slots are checked.
class TileStackTest : public RulesTest {
protected:
    TileStackTest() : well_(MakeWell(7, 5)) {}

    // The rectangle the Stacks screen gives its four stacks.
    std::unique_ptr<TileStack> MakeStack(int capacity, int bombPercent = 0, int blackCount = 0) {
        // The rectangle is 206 wide and holds four columns. The well is passed as a plain pointer,
        // so its ownership stays with the fixture.
        return std::make_unique<TileStack>(well_.get(), capacity, 4, 786, 128, 992, 736, bombPercent, blackCount);
    }
    static void Settle(TileStack& stack) {
        // Both the stack's busy state and the tiles' own animations are waited for. The limit of
        // 500 ticks keeps a stack that never comes to rest from hanging the test.
        for (int tick = 0; tick < 500 && (stack.IsBusy() || AnyAnimating(stack)); ++tick) stack.Update();
    }
    static bool AnyAnimating(const TileStack& stack) {
        for (int i = 0; i < stack.GetTileCount(); ++i) {
            if (stack.GetTile(i)->IsAnimating()) return true;
        }
        return false;
    }

    std::unique_ptr<CSquareGrid> well_;
};

TEST_F(TileStackTest, ColumnsFollowTheFloatStepsOfTheFill) {
    struct Case {
        int capacity;
        std::vector<int> starts;
    };
    // The column step keeps its fraction and only the start is cut: 30 / 4 = 7.5 gives 0, 7.5, 15
    // and 22.5, so the starts are 0, 7, 15, 22 and the columns hold 7, 8, 7 and 8 tiles.
    for (const Case& c : {Case{30, {0, 7, 15, 22}}, Case{28, {0, 7, 14, 21}}, Case{36, {0, 9, 18, 27}}}) {
        SCOPED_TRACE(c.capacity);
        auto stack = MakeStack(c.capacity);
        EXPECT_EQ(stack->GetColumnStarts(), c.starts);
        EXPECT_EQ(stack->GetTileCount(), c.capacity);
        EXPECT_EQ(stack->GetCapacity(), c.capacity);
        EXPECT_EQ(stack->GetColumnNumber(), 1);
    }
    auto stack = MakeStack(28);
    // Three steps share the width left beside one tile: 142 / 3 = 47 whole pixels.
    EXPECT_EQ(stack->GetHorizontalStep(), (206 - 64) / 3);
    EXPECT_EQ(stack->GetVerticalStep(), 42);
    EXPECT_TRUE(engine_.GetSoundManager().IsLoaded("Stack"));
    // The sound is loaded while the stack exists and unloaded by its destructor.
    stack.reset();
    EXPECT_FALSE(engine_.GetSoundManager().IsLoaded("Stack"));
}

TEST_F(TileStackTest, BlacksAndBombsStandApart) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        // The sequence must be set before the stack is made, because the constructor already fills
        // it.
        random_.Use(FixedSequence(seed));
        auto stack = MakeStack(28, 15, 2);
        std::vector<int> blacks, bombs;
        for (int i = 0; i < stack->GetTileCount(); ++i) {
            if (stack->GetTile(i)->IsBlack()) blacks.push_back(i);
            if (stack->GetTile(i)->GetBombKind() == 4) bombs.push_back(i);
        }
        ASSERT_EQ(blacks.size(), 2u);
        // Whole-number division: 15 * 28 / 100 = 420 / 100 = 4 bombs.
        ASSERT_EQ(bombs.size(), 15u * 28u / 100u);
        for (const auto* places : {&blacks, &bombs}) {
            for (std::size_t k = 0; k < places->size(); ++k) {
                // The first five places and the last one, index 27, stay free of blacks and bombs.
                EXPECT_GE((*places)[k], 5);
                EXPECT_LE((*places)[k], 26);
                if (k > 0) {
                    EXPECT_GT((*places)[k] - (*places)[k - 1], 1) << "never side by side";
                }
            }
        }
    }
    auto plain = MakeStack(28);
    for (int i = 0; i < plain->GetTileCount(); ++i) {
        EXPECT_FALSE(plain->GetTile(i)->IsBlack());
        EXPECT_EQ(plain->GetTile(i)->GetBombKind(), 0);
    }
    // More than the spacing rules allow: the fill still ends, with what fits.
    auto crowded = MakeStack(28, 90, 40);
    int blacks = 0;
    for (int i = 0; i < crowded->GetTileCount(); ++i) blacks += crowded->GetTile(i)->IsBlack();
    EXPECT_GT(blacks, 0);
    // Places 5 to 26 are 22 in number, so with no two side by side at most 11 can be black.
    EXPECT_LE(blacks, 11);
    // Four tiles offer no place from 5 on, and the fill must still reach its full count.
    auto tiny = MakeStack(4, 50, 3);
    EXPECT_EQ(tiny->GetTileCount(), 4);
}

TEST_F(TileStackTest, DealingInRisesFromBelowTheScreenColumnByColumn) {
    auto stack = MakeStack(28);
    // Earlier records are dropped so that the count at the end holds the deal-in's plays alone.
    engine_.GetAudio().ClearRecords();
    stack->DealIn();
    EXPECT_TRUE(stack->IsBusy());
    // The second column starts at index 7, so tile 9 is third in it, with two places above.
    EXPECT_EQ(stack->GetTile(9)->GetPosition(), (Point{786 + 47, 768}));
    const auto* move =
        dynamic_cast<const MoveTo*>(dynamic_cast<const Tile*>(stack->GetTile(9))->GetLayer(0)->GetEffect());
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->GetFrameCounter(), -20) << "ten ticks per place above it";
    EXPECT_EQ(stack->PopTile(), nullptr) << "nothing is handed out while dealing in";
    Settle(*stack);
    EXPECT_FALSE(stack->IsBusy());
    for (int i = 0; i < 28; ++i) EXPECT_EQ(stack->GetTile(i)->GetPosition(), stack->GetSlot(i)) << i;
    EXPECT_EQ(stack->GetTile(9)->GetPosition(), (Point{786 + 47, 128 + 2 * 42}));
    // Only the first column lands with a sound (each of a tile's four
    // orientation layers carries the move, and so the sound).
    EXPECT_EQ(Plays("Stack.wav"), 7 * 4);
}

TEST_F(TileStackTest, PopsMoveTheColumnUpAndAnEmptyColumnMakesTheOthersSlide) {
    auto stack = MakeStack(28);
    stack->DealIn();
    Settle(*stack);
    const TileBase* eighth = stack->GetTile(7);
    // Six pops leave one of the first column's seven tiles, moved up to the top slot; the seventh
    // pop empties the column.
    for (int pop = 0; pop < 6; ++pop) {
        ASSERT_NE(stack->PopTile(), nullptr);
        Settle(*stack);
    }
    EXPECT_EQ(stack->GetTile(0)->GetPosition(), (Point{786, 128}));
    EXPECT_EQ(stack->GetColumnNumber(), 1);
    ASSERT_NE(stack->PopTile(), nullptr);
    EXPECT_EQ(stack->GetColumnNumber(), 2);
    EXPECT_EQ(stack->GetTile(0), eighth);
    Settle(*stack);
    EXPECT_EQ(eighth->GetPosition(), (Point{786, 128})) << "one horizontal step left";
    // Seven pops moved index 14 to 7: this is the old third column's first tile, now second from
    // the left.
    EXPECT_EQ(stack->GetTile(7)->GetPosition(), (Point{786 + 47, 128}));
    EXPECT_EQ(stack->GetTileCount(), 21);
}

TEST_F(TileStackTest, APopDuringTheLastMoveStillLandsOnTheSlots) {
    auto stack = MakeStack(28);
    stack->DealIn();
    Settle(*stack);
    // Unlike during the deal-in, a pop is served here without waiting for the column to settle,
    // and the moves must still end on the slots.
    for (int pop = 0; pop < 3; ++pop) {
        ASSERT_NE(stack->PopTile(), nullptr);
        stack->Update();
        stack->Update();
    }
    Settle(*stack);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(stack->GetTile(i)->GetPosition(), (Point{786, 128 + 42 * i})) << i;
}

TEST_F(TileStackTest, GemsRefillsAndTheEnd) {
    auto stack = MakeStack(28);
    // Places count from 1 here, while GetTile counts from 0: 0 and 29 are ignored, and 28 is index
    // 27.
    stack->PutGemTile(0, 2);
    stack->PutGemTile(29, 2);
    for (int i = 0; i < 28; ++i) EXPECT_FALSE(stack->GetTile(i)->HasGem());
    stack->PutGemTile(28, 2);
    EXPECT_TRUE(stack->GetTile(27)->HasGem());

    const TileBase* front = stack->GetTile(0);
    // The result is 28 with or without a new fill, so the front tile's pointer has to tell the two
    // apart.
    EXPECT_EQ(stack->RefillIfEmpty(0, 0), 28);
    EXPECT_EQ(stack->GetTile(0), front) << "no new fill while tiles remain";
    std::vector<std::unique_ptr<TileBase>> taken;
    for (auto tile = stack->PopTile(); tile; tile = stack->PopTile()) {
        taken.push_back(std::move(tile));
        Settle(*stack);
    }
    EXPECT_EQ(taken.size(), 28u);
    EXPECT_EQ(stack->GetTileCount(), 0);
    EXPECT_EQ(stack->RefillIfEmpty(0, 0), 28);
    EXPECT_EQ(stack->GetColumnNumber(), 1);

    stack->FadeOutAll();
    Settle(*stack);
    EXPECT_EQ(stack->GetTile(0)->GetPosition(), (Point{0, 0})) << "a new fill waits for its deal-in";
}
