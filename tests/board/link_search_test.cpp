#include <array>

#include "tests/board/board_fixture.h"

namespace {

constexpr int N = 0, E = 1, S = 2, W = 3;

// A 7-column well whose edge array the tests write by hand: the real values
// go into the saved copy, the working numbers into the edge array.
class LinkSearchTest : public BoardTest {
protected:
    LinkSearchTest() : well_(MakeWell(7, 3, 0, 0, 3)) {}

    // Real values of one cell (north, east, south, west), copied into both arrays.
    void SetCell(int x, int y, std::array<int, 4> values) {
        for (int side = 0; side < 4; ++side) well_->SetEdge(x, y, side, values[side]);
    }
    void Save() { well_->SaveEdges(); }
    // A path number written over a triangle after the copy was taken.
    void Reach(int x, int y, int side, int number) { well_->SetEdge(x, y, side, number); }
    int At(int x, int y, int side) const { return well_->GetEdge(x, y, side); }

    std::unique_ptr<CSquareGrid> well_;
};

}  // namespace

TEST_F(LinkSearchTest, BlankTrianglesAreNumberedFromTheFreshValues) {
    SetCell(3, 4, {0, 0, 0, 0});
    SetCell(3, 5, {0, 0, 0, 0});
    Save();
    Reach(3, 4, S, 1005);
    // North from across, west and east from north; south touches only east
    // and west, which come after it, so it waits for the next call.
    EXPECT_EQ(well_->PropagateLinkValues(3, 5), 1007);
    EXPECT_EQ(At(3, 5, N), 1006);
    EXPECT_EQ(At(3, 5, W), 1007);
    EXPECT_EQ(At(3, 5, E), 1007);
    EXPECT_EQ(At(3, 5, S), 0);
    EXPECT_EQ(well_->PropagateLinkValues(3, 5), 1008);
    EXPECT_EQ(At(3, 5, S), 1008);
    EXPECT_EQ(well_->PropagateLinkValues(3, 5), 0) << "equal or larger numbers are not written";
}

TEST_F(LinkSearchTest, EmptyCellsCostAHundredPerTriangle) {
    SetCell(2, 5, {0, 0, 0, 0});
    Save();
    Reach(2, 5, E, 1005);
    EXPECT_EQ(well_->PropagateLinkValues(3, 5), 1105);
    EXPECT_EQ(At(3, 5, W), 1105);
    EXPECT_EQ(At(3, 5, N), -1);
    EXPECT_EQ(well_->PropagateLinkValues(3, 5), 1305);
    EXPECT_EQ(At(3, 5, N), 1205);
    EXPECT_EQ(At(3, 5, S), 1205);
    EXPECT_EQ(At(3, 5, E), 1305);
}

TEST_F(LinkSearchTest, ColouredSidesAreCrossedOnlyBesideAnEmptyCell) {
    struct Case {
        const char* name;
        std::array<int, 4> neighbour;  // cell (2, 5); its east triangle is reached
        std::array<int, 4> cell;       // cell (3, 5)
        int westAfter;
    };
    const Case cases[] = {
        {"between two tiles", {0, 0, 0, 0}, {0, 3, 3, 2}, 2},
        {"beside an empty cell, own blank side", {-1, -1, -1, -1}, {0, 3, 3, 2}, 1205},
        {"beside an empty cell, no blank side", {-1, -1, -1, -1}, {3, 3, 3, 2}, 2},
        {"black", {0, 0, 0, 0}, {1000, 1000, 1000, 1000}, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetCell(2, 5, c.neighbour);
        SetCell(3, 5, c.cell);
        Save();
        Reach(2, 5, E, 1105);
        well_->PropagateLinkValues(3, 5);
        EXPECT_EQ(At(3, 5, W), c.westAfter);
        well_->RestoreEdges();
    }
    // From a reached blank side of its own tile into a side beside an empty cell.
    SetCell(3, 5, {0, 2, 3, 3});
    SetCell(4, 5, {-1, -1, -1, -1});
    Save();
    Reach(3, 5, N, 1010);
    EXPECT_EQ(well_->PropagateLinkValues(3, 5), 1110);
    EXPECT_EQ(At(3, 5, E), 1110);
    EXPECT_EQ(At(3, 5, S), 3);
}

TEST_F(LinkSearchTest, RightWallIsReachedFromTheSideNextToIt) {
    // The right wall of this well is coloured 3.
    SetCell(5, 6, {2, 0, 2, 2});
    Save();
    Reach(5, 6, E, 1020);
    EXPECT_EQ(well_->PropagateLinkValues(6, 6), 1120);
    EXPECT_EQ(At(6, 6, W), 1120);

    auto blankWall = MakeWell(7);
    blankWall->SetEdge(5, 6, E, 0);
    blankWall->SaveEdges();
    blankWall->SetEdge(5, 6, E, 1020);
    EXPECT_EQ(blankWall->PropagateLinkValues(6, 6), 1021);
}

TEST_F(LinkSearchTest, NothingReachedNothingWritten) {
    SetCell(3, 5, {0, 0, 0, 0});
    Save();
    const std::vector<int> before = well_->GetEdges();
    EXPECT_EQ(well_->PropagateLinkValues(3, 5), 0);
    EXPECT_EQ(well_->PropagateLinkValues(0, 0), 0);
    EXPECT_EQ(well_->PropagateLinkValues(6, 9), 0) << "corner cells read nothing outside the board";
    EXPECT_EQ(well_->PropagateLinkValues(-1, 3), 0);
    EXPECT_EQ(well_->GetEdges(), before);
}

TEST_F(LinkSearchTest, TraceStepsBackOneTriangleAtATime) {
    constexpr int kMark = 9999;
    Save();
    // No triangle holds the number looked for.
    EXPECT_EQ(well_->TraceLinkStep(3, 5, 1200, kMark), 1200);

    struct Case {
        const char* name;
        std::array<int, 4> cell;  // working numbers of (3, 5)
        int above;                // south triangle of (3, 4)
        int returned;
        int marked;  // side overwritten with the mark
    };
    const Case cases[] = {
        {"a step of one wins", {1200, 1100, 0, 1199}, kMark, 1199, N},
        {"same cell before across", {1200, kMark, 0, 1100}, 1199, 1100, N},
        {"across when the cell has none", {1200, kMark, 0, 0}, 1199, 1199, N},
        {"north before south", {1200, kMark, 1200, 1199}, 0, 1199, N},
        {"west from south", {0, 0, kMark, 1200}, 0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetCell(3, 5, c.cell);
        well_->SetEdge(3, 4, S, c.above);
        const int v = c.cell[c.marked < 0 ? W : c.marked];
        const int returned = well_->TraceLinkStep(3, 5, v, kMark);
        if (c.marked < 0) {
            EXPECT_EQ(returned, v) << "no predecessor";
            continue;
        }
        EXPECT_EQ(returned, c.returned);
        EXPECT_EQ(At(3, 5, c.marked), kMark);
    }
}
