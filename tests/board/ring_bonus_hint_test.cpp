// The Puzzle border ring's turn, the end-of-level bonus for empty cells and
// the hint.

#include "board/border_triangle.h"
#include "engine/effects/move_and_spin.h"
#include "engine/effects/move_to.h"
#include "engine/effects/quarter_turn_right.h"
#include "engine/sequence.h"
#include "engine/sprite_group.h"
#include "tests/board/rules_fixture.h"

using RingTest = RulesTest;
using BonusTest = RulesTest;

namespace {

// Exercises the border triangles, the scoring of empty cells and the hint through the traces they
// leave: effects, positions, sprite counts, points and debug log lines. A ring turn hands out its
// effects in one call and the board's updates then carry them out, so the tests run the board
// before they turn again or read final directions. The hint tests set colours and tiles by hand
// and rebuild the edge array before they ask for a hint.
const Effect* TriangleEffect(const BorderTriangle& triangle) {
    return triangle.GetHolderCount() > 0 ? triangle.GetHolder(0)->GetEffect() : nullptr;
}

int FindTriangle(const CSquareGrid& board, Point cell, int direction) {
    int index = -1;
    EXPECT_TRUE(board.FindBorderTriangle(cell.x, cell.y, direction, &index));
    return index;
}

}  // namespace

TEST_F(RingTest, TrianglesStepAlongASideAndSwingRoundACorner) {
    auto board = MakeLayoutBoard(0, true);
    const int straight = FindTriangle(*board, {1, 0}, 2);
    // Cell (5, 0) is the last of the top side. The next slot is (6, 1) on the right side, so this
    // triangle has to change direction as well as place.
    const int corner = FindTriangle(*board, {5, 0}, 2);
    board->RotateBorderRing();
    BorderTriangle& step = *board->GetBorderTriangle(straight);
    EXPECT_NE(dynamic_cast<const MoveTo*>(TriangleEffect(step)), nullptr);
    EXPECT_EQ(step.GetPosition(), board->CellToPixel(2, 0)) << "its slot is the next one at once";
    BorderTriangle& swing = *board->GetBorderTriangle(corner);
    const auto* sequence = dynamic_cast<const Sequence*>(TriangleEffect(swing));
    ASSERT_NE(sequence, nullptr);
    EXPECT_EQ(sequence->GetChildCount(), 2);

    // The straight step takes 32 ticks at 2 pixels a tick; the swing passes
    // a sixth of a cell outside the corner and ends pointing west.
    int ticks = 0;
    bool passedOutside = false;
    while (board->IsBusy() && ticks < 100) {
        board->Update();
        ++ticks;
        // The corner cell (6, 0) lies at offset (384, 0); going back 64 / 6 = 10 whole pixels on
        // both axes gives (374, 10). The test needs the triangle to stand exactly there after some
        // update.
        if (swing.GetPosition() == (Point{388 + 374, 172 + 10})) passedOutside = true;
    }
    EXPECT_EQ(ticks, 32);
    EXPECT_TRUE(passedOutside);
    EXPECT_EQ(swing.GetPosition(), board->CellToPixel(6, 1));
    EXPECT_EQ(swing.GetDirection(), 3);
    EXPECT_EQ(step.GetDirection(), 2);
}

TEST_F(RingTest, AFullTurnBringsEveryTriangleBack) {
    auto board = MakeLayoutBoard(0, true);
    const int count = board->GetBorderTriangleCount();
    ASSERT_EQ(count, 18);
    std::vector<std::pair<Point, int>> start;
    for (int i = 0; i < count; ++i) {
        start.push_back({board->GetBorderTriangle(i)->GetPosition(), board->GetBorderTriangle(i)->GetDirection()});
    }
    for (int turn = 0; turn < count; ++turn) {
        board->RotateBorderRing();
        // Each turn runs to its end first, since RotateBorderRing skips a triangle that does not
        // stand on a slot.
        for (int tick = 0; tick < 100 && board->IsBusy(); ++tick) board->Update();
        // Guards against a ring that never moves, which would also pass the comparison below.
        if (turn == 0) {
            EXPECT_NE(board->GetBorderTriangle(0)->GetPosition(), start[0].first);
        }
    }
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(board->GetBorderTriangle(i)->GetPosition(), start[i].first) << i;
        EXPECT_EQ(board->GetBorderTriangle(i)->GetDirection(), start[i].second) << i;
    }
}

TEST_F(RingTest, AnInnerCornerTurnsInPlace) {
    for (int layout = 0; layout < 25; ++layout) {
        auto board = MakeLayoutBoard(layout, true);
        for (int i = 0; i < board->GetRingSlotCount(); ++i) {
            const CSquareGrid::RingSlot slot = board->GetRingSlot(i);
            // An inner corner is a slot whose successor has the same position but another
            // direction. On a fresh board triangle i is taken to stand on slot i.
            if (slot.nextPosition != slot.position || slot.nextDirection == slot.direction) continue;
            SCOPED_TRACE(layout);
            board->RotateBorderRing();
            const BorderTriangle& triangle = *board->GetBorderTriangle(i);
            EXPECT_NE(dynamic_cast<const QuarterTurnRight*>(TriangleEffect(triangle)), nullptr);
            EXPECT_EQ(triangle.GetPosition(), slot.position);
            for (int tick = 0; tick < 30; ++tick) board->Update();
            EXPECT_EQ(triangle.GetDirection(), slot.nextDirection);
            return;
        }
    }
    FAIL() << "no layout has an inner corner";
}

TEST_F(RingTest, ATriangleOffTheRingIsSkippedAndLogged) {
    OpenLog();
    auto board = MakeLayoutBoard(0, true);
    BorderTriangle& stray = *board->GetBorderTriangle(0);
    // Slots lie at 388 + 64 * x and 172 + 64 * y, so (400, 200) matches none of them. This
    // triangle is left alone while the others still turn.
    stray.SetPosition(400, 200);
    board->RotateBorderRing();
    EXPECT_EQ(stray.GetPosition(), (Point{400, 200}));
    EXPECT_EQ(TriangleEffect(stray), nullptr);
    EXPECT_NE(TriangleEffect(*board->GetBorderTriangle(1)), nullptr);
    EXPECT_NE(LogText().find("RotateBorderRing : le triangle n°0 (400,200) n'est sur aucune case de l'anneau\n"),
              std::string::npos);
}

TEST_F(BonusTest, EmptyCellsScoreMoreAsTheBoardEmpties) {
    struct Case {
        int columns;
        int tiles;  // placed from the bottom row up, left to right
        int empty;
        int points;
    };
    // 40 cells, 26 empty: 19 of 1, 5 of 2, 2 of 5. All empty: ..., 5 of 50
    // and the last 500.
    for (const Case c : {Case{7, 14, 26, 39}, Case{7, 0, 40, 854}, Case{9, 0, 56, 870}}) {
        SCOPED_TRACE(c.columns);
        auto well = MakeWell(c.columns);
        int placed = 0;
        for (int y = 8; y >= 1 && placed < c.tiles; --y) {
            for (int x = 1; x < c.columns - 1 && placed < c.tiles; ++x, ++placed) Put(*well, x, y, 1, 1, 1, 1);
        }
        const int sprites = g_Renderer->GetSpriteCount();
        // The empty 56-cell well scores only 16 more than the 40-cell one, a single point for each
        // of its 16 extra cells: the higher rates depend on how few cells remain to be counted.
        EXPECT_EQ(well->AwardEmptyCellBonus(), c.empty);
        EXPECT_EQ(well->TakeStacksPoints(), c.points);
        EXPECT_EQ(well->TakeMonstersPoints(), 0);
        EXPECT_GT(g_Renderer->GetSpriteCount(), sprites + c.empty) << "a star and a pop-up per cell";
        EXPECT_TRUE(well->IsBusy()) << "the stars keep the board busy";
        // Clearing the effects must also release the sprites of the stars and pop-ups, which
        // brings the count back to where it was.
        well->ClearEffects();
        EXPECT_EQ(g_Renderer->GetSpriteCount(), sprites);
    }
    // Nine cells: a threshold below 0 is never met, so 1, 1, 1, then 50 from
    // the fourth and 500 for the ninth.
    auto board = MakeLayoutBoard(16, false);
    EXPECT_EQ(board->AwardEmptyCellBonusMonsters(), 9);
    EXPECT_EQ(board->TakeMonstersPoints(), 3 * 1 + 5 * 50 + 500);
    EXPECT_EQ(board->TakeStacksPoints(), 0);
}

class HintBoardTest : public RulesTest {
protected:
    // Layout 16 with a red border ring and one tile on (1, 1) whose north
    // and west sides are red and the others blank once turned three times.
    std::unique_ptr<CSquareGrid> OneHintBoard() {
        auto board = MakeLayoutBoard(16, true);
        for (int i = 0; i < board->GetBorderTriangleCount(); ++i) board->GetBorderTriangle(i)->SetColour(2);
        // The red sides start on the south and west. One clockwise turn brings west round to north
        // and south to west, giving 2, 0, 0, 2, so red faces the ring on both border sides and the
        // blank sides face empty cells.
        Put(*board, 1, 1, 0, 0, 2, 2);
        board->RebuildEdgeArray(false);
        return board;
    }
};

TEST_F(HintBoardTest, ATileThatATurnWouldFitGetsTheCursor) {
    OpenLog();
    auto board = OneHintBoard();
    EXPECT_TRUE(board->ShowHint());
    ASSERT_EQ(board->GetEffectCount(), 5);
    const Point cell = board->CellToPixel(1, 1);
    for (int k = 0; k < 5; ++k) {
        const auto sprites = board->GetEffectSprites(k);
        ASSERT_EQ(sprites.size(), 1u);
        EXPECT_EQ(ImagePath(sprites[0]), "Data/Images/PuzzleHelpCursor.png");
        EXPECT_FLOAT_EQ(g_Renderer->GetSprite(sprites[0]).scaleX, 0.25f);
    }
    // Centred on the cell: half the scaled image either side of its middle.
    const SpriteRecord& first = g_Renderer->GetSprite(board->GetEffectSprites(0)[0]);
    const int half = static_cast<int>(first.imageWidth * 0.25f) / 2;
    EXPECT_NEAR(first.x + half, cell.x + 32, 1);
    const std::string log = LogText();
    EXPECT_NE(log.find("CASE CHOISIE = 1,1\n"), std::string::npos);
    // OriOK numbers the sides from 1, north, to 4, west. The last four values are the edges of the
    // facing cell in the same order, so the ring cell to the north shows only its south edge, 2,
    // and -1 elsewhere.
    EXPECT_NE(log.find("OriOK=1 : Box (1,1), CouleurNord=2, CaseNord=-1,-1,2,-1\n"), std::string::npos);
    EXPECT_NE(log.find("OriOK=4 : Box (1,1), CouleurOuest=2, CaseOuest=-1,2,-1,-1\n"), std::string::npos);
    EXPECT_NE(log.find("OriOK=2 : Box (1,1), CouleurEst=0, CaseEst=-1,-1,-1,-1\n"), std::string::npos);
    // An empty neighbour lets a blank side pass, as on the east, but must not let a red one pass.
    EXPECT_EQ(log.find("OriOK=3 : Box (1,1), CouleurSud=2"), std::string::npos)
        << "a coloured side facing an empty cell";
}

TEST_F(HintBoardTest, NoHintWhereEveryTurnFacesBlackOrAnotherColour) {
    auto pawns = MakeLayoutBoard(16, true);
    // 1000 fits nothing, not even another 1000, so a full board of it offers no hint.
    FillUniform(*pawns, 1000);
    pawns->RebuildEdgeArray(false);
    EXPECT_FALSE(pawns->ShowHint());
    EXPECT_EQ(pawns->GetEffectCount(), 0);

    auto board = MakeLayoutBoard(16, true);
    for (int i = 0; i < board->GetBorderTriangleCount(); ++i) board->GetBorderTriangle(i)->SetColour(2);
    // All four sides are alike, so no turn can change the 3 that faces the ring's 2.
    Put(*board, 1, 1, 3, 3, 3, 3);
    board->RebuildEdgeArray(false);
    EXPECT_FALSE(board->ShowHint());
}

TEST_F(HintBoardTest, ATileOffTheBoardIsNoReasonToGiveUp) {
    auto board = OneHintBoard();
    Put(*board, 3, 3, 3, 3, 3, 3);
    int index = -1;
    ASSERT_TRUE(board->FindTileAtCell(3, 3, &index));
    // The tile has to be placed on a cell before it can be moved off the grid. The one on (1, 1)
    // must still produce the hint.
    board->GetTile(index)->SetPosition(0, 0);
    EXPECT_TRUE(board->ShowHint());
}
