// Tile factories and colour generation: every tile of the game is made here,
// because only the board knows the level's colour count and its blank and
// black percentages.

#include <algorithm>
#include <array>
#include <utility>

#include "board/cell_sides.h"
#include "board/square_grid.h"
#include "board/tile.h"
#include "engine/random.h"

namespace {

// A cell that can never settle (all its facing triangles blank and no
// playable neighbour to recolour) is accepted after this many tries.
constexpr int kMaxSettleTries = 100;

bool AllEqual(const std::array<int, 4>& sides) {
    return sides[0] == sides[1] && sides[1] == sides[2] && sides[2] == sides[3];
}

}  // namespace

// The tile is sized to the cell: 0.015625 is 1/64, so a cell size of 64 gives scale 1 and 48 gives
// 0.75. The caller owns the result, which is not on the board until AddBoardTile takes it.
std::unique_ptr<TileBase> CSquareGrid::MakeTile(int north, int east, int south, int west, int bombKind,
                                                bool withGem) const {
    auto tile = std::make_unique<Tile>(north, east, south, west, bombKind, withGem);
    const float scale = static_cast<float>(cellSize_) * 0.015625f;
    tile->SetScale(scale, scale);
    return tile;
}

// Works in stages, each overwriting the one before: colours, then blanks, then a black roll that
// applies to uniform tiles too. The four-equal check comes before the blanks, so a tile with four
// blank sides can still result when allowFourEqual is false.
std::unique_ptr<TileBase> CSquareGrid::NewTile(bool uniform, int colour, bool withGem, bool allowFourEqual) {
    std::array<int, 4> sides{};
    if (uniform) {
        sides.fill(colour);
    } else {
        const auto draw = [&] {
            for (int& side : sides) side = RandomColour();
        };
        draw();
        // With a single colour four equal sides cannot be avoided.
        if (!allowFourEqual && colourCount_ >= 2) {
            while (AllEqual(sides)) draw();
        }
        // Cumulative thresholds: three blanks are east, south and west before
        // the shuffle below puts them at random places.
        const int d = RandomInt(100) + 1;
        const int blankPercents[4] = {fourBlankPercent_, threeBlankPercent_, twoBlankPercent_, oneBlankPercent_};
        int threshold = 0;
        for (int side = 0; side < 4; ++side) {
            // With percentages 5, 10, 20 and 30 the thresholds are 5, 15, 35 and 65. A d of 12
            // misses north but blanks the other three, 50 blanks west alone, and 70 blanks
            // nothing.
            threshold += blankPercents[side];
            if (d <= threshold) sides[side] = 0;
        }
        // d within the last threshold: west (and so at least one side) is blank.
        if (d <= threshold) {
            // Swapping only moves values about, so the number of blanks stays as drawn; a equal to
            // b changes nothing.
            for (int swap = 0; swap < 101; ++swap) {
                const int a = RandomInt(4);
                const int b = RandomInt(4);
                std::swap(sides[a], sides[b]);
            }
        }
    }
    // The roll runs from 1 to 100, so 0 percent never gives a black tile and 100 percent gives one
    // each time.
    if (RandomInt(100) + 1 <= blackPercent_) {
        sides.fill(kBlackSide);
    }
    return MakeTile(sides[0], sides[1], sides[2], sides[3], 0, withGem);
}

// Takes no blank or black roll: the blanks are exactly the listed sides. Indexes outside 0 to 3
// are ignored and duplicates do no harm.
std::unique_ptr<TileBase> CSquareGrid::NewTileWithBlankSides(const std::vector<int>& blankSides, bool uniform,
                                                             int colour) {
    std::array<int, 4> sides{};
    for (int& side : sides) side = uniform ? colour : RandomColour();
    for (int side : blankSides) {
        if (side >= 0 && side < 4) sides[side] = 0;
    }
    return MakeTile(sides[0], sides[1], sides[2], sides[3], 0, false);
}

std::unique_ptr<TileBase> CSquareGrid::NewBombTile(int bombKind, bool allowBlank, int colour) {
    if (colour == 0) {
        colour = RandomColour();
    }
    // The roll comes before allowBlank in the condition, so a random number is used up even when a
    // blank bomb is not allowed. Swapping the two would shift the random sequence.
    if (RandomInt(100) + 1 <= fourBlankPercent_ && allowBlank) {
        colour = 0;
    }
    return MakeTile(colour, colour, colour, colour, bombKind, false);
}

std::unique_ptr<TileBase> CSquareGrid::NewBlackTile() {
    return MakeTile(kBlackSide, kBlackSide, kBlackSide, kBlackSide, 0, false);
}

// Refuses an occupied or unplayable cell and leaves the board as it was. When not random, the
// sides are copied from the edge array, so that must hold the cell's colours beforehand.
bool CSquareGrid::CreateTileAt(int x, int y, bool random) {
    if (FindTileAtCell(x, y, nullptr) || !IsCellPlayable(x, y)) {
        return false;
    }
    std::unique_ptr<TileBase> tile;
    if (random) {
        // Drawn in the order north, south, east, west.
        const int north = RandomColour();
        const int south = RandomColour();
        const int east = RandomColour();
        const int west = RandomColour();
        // MakeTile takes north, east, south, west, unlike the drawing order. The draws are
        // separate statements because C++ does not fix the order in which arguments are evaluated.
        tile = MakeTile(north, east, south, west, 0, false);
    } else {
        tile = MakeTile(GetEdge(x, y, 0), GetEdge(x, y, 1), GetEdge(x, y, 2), GetEdge(x, y, 3), 0, false);
    }
    AddBoardTile(std::move(tile), x, y);
    return true;
}

void CSquareGrid::CreateTilesFromEdgeArray() {
    if (!tiles_.empty()) {
        return;
    }
    for (int x = 0; x < columns_; ++x) {
        for (int y = 0; y < rows_; ++y) {
            if (IsCellPlayable(x, y)) CreateTileAt(x, y, false);
        }
    }
}

// One roll decides the number of blanks. With oneBlankPercent 30 and twoBlankPercent 10, a roll of
// 5 sets both f and g, 25 sets g alone, and 60 sets neither. The inner loop keeps g different from
// f, so two blanks never fall on the same side.
void CSquareGrid::FillCellColours(int x, int y, int oneBlankPercent, int twoBlankPercent, bool avoidFourEqual) {
    const int e = RandomInt(100);
    int f = -1;
    int g = -1;
    if (e < twoBlankPercent) {
        f = RandomInt(4);
    }
    if (e < oneBlankPercent + twoBlankPercent) {
        do {
            g = RandomInt(4);
        } while (g == f);
    }
    for (int side = 0; side < 4; ++side) {
        SetEdge(x, y, side, side == f || side == g ? 0 : RandomColour());
    }
    // With fewer than two colours the loop below could redraw the same value for ever.
    if (!avoidFourEqual || colourCount_ < 2) {
        return;
    }
    const auto allEqual = [&] {
        return GetEdge(x, y, 0) == GetEdge(x, y, 1) && GetEdge(x, y, 1) == GetEdge(x, y, 2) &&
               GetEdge(x, y, 2) == GetEdge(x, y, 3);
    };
    while (allEqual()) {
        for (int side = 0; side < 4; ++side) {
            // Blank sides are left alone, so redrawing does not change the number of blanks rolled
            // above.
            if (GetEdge(x, y, side) != 0) SetEdge(x, y, side, RandomColour());
        }
    }
}

// Returns true when the cell is settled, meaning fewer than four sides fit; false means something
// was changed, or nothing could be, and the caller should try again. A side on the grid edge never
// counts as fitting, so such a cell reaches three at most and is accepted at once.
bool CSquareGrid::SettleCellColours(int x, int y, int oneBlankPercent, int twoBlankPercent) {
    int fitting = 0;
    int blankFacing = 0;
    for (int side = 0; side < 4; ++side) {
        const int facing = FacingEdgeIndex(x, y, side);
        if (facing < 0) {
            continue;  // a side on the grid edge is not compared
        }
        const int own = GetEdge(x, y, side);
        const int other = edges_[facing];
        if (own == other || own == 0 || other == 0) ++fitting;
        if (other == 0) ++blankFacing;
    }
    if (blankFacing < 4) {
        if (fitting < 4) {
            return true;
        }
        FillCellColours(x, y, oneBlankPercent, twoBlankPercent, false);
        return false;
    }
    // When all four facing sides are blank, redrawing this cell cannot create a mismatch, so a
    // neighbour's side is coloured instead. If the cell's own side there is coloured, the next
    // call counts three fitting sides and accepts it; if it is blank, the next call redraws the
    // cell.
    for (int side = 0; side < 4; ++side) {
        if (!IsCellPlayable(x + kSideDx[side], y + kSideDy[side])) {
            continue;
        }
        const int own = GetEdge(x, y, side);
        int colour = RandomColour();
        while (colour == own && colourCount_ >= 2) colour = RandomColour();
        // The index is valid here: four blank facing sides means that none was skipped for lying
        // on the grid edge.
        edges_[FacingEdgeIndex(x, y, side)] = colour;
        return false;
    }
    return false;
}

// The first pass must finish before the second, which compares each cell with neighbours on all
// sides, including those later in the scan.
void CSquareGrid::GenerateUnsolvedColours(int oneBlankPercent, int twoBlankPercent) {
    for (int x = 0; x < columns_; ++x) {
        for (int y = 0; y < rows_; ++y) {
            if (IsCellPlayable(x, y)) FillCellColours(x, y, oneBlankPercent, twoBlankPercent, true);
        }
    }
    // No cell fits all its neighbours at the moment the pass reaches it; cells
    // already passed are not looked at again.
    for (int x = 0; x < columns_; ++x) {
        for (int y = 0; y < rows_; ++y) {
            if (!IsCellPlayable(x, y)) {
                continue;
            }
            for (int attempt = 0; attempt < kMaxSettleTries; ++attempt) {
                if (SettleCellColours(x, y, oneBlankPercent, twoBlankPercent)) break;
            }
        }
    }
}

// Columns and then rows are walked upwards, so the cells to the north and west are done first.
// Cell (2,1) copies its north from the south side of (2,0) and its west from the east side of
// (1,1). East and south can be drawn freely because the later cell copies them.
void CSquareGrid::GenerateSolvedColours() {
    for (int x = 0; x < columns_; ++x) {
        for (int y = 0; y < rows_; ++y) {
            if (!IsCellPlayable(x, y)) {
                continue;
            }
            const int north = y != 0 ? GetEdge(x, y - 1, 2) : RandomColour();
            const int east = RandomColour();
            const int south = RandomColour();
            const int west = x != 0 ? GetEdge(x - 1, y, 1) : RandomColour();
            SetEdge(x, y, 0, north);
            SetEdge(x, y, 1, east);
            SetEdge(x, y, 2, south);
            SetEdge(x, y, 3, west);
        }
    }
}
