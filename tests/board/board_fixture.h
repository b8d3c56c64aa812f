#pragma once

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "board/board_layout.h"
#include "board/level_records.h"
#include "board/square_grid.h"
#include "board/stacks_well.h"
#include "board/tile_base.h"
#include "engine/palette.h"
#include "engine/renderer.h"
#include "tests/support/headless_engine.h"
#include "tests/support/random_source.h"
#include "tests/support/temp_workdir.h"

// The four sides of a tile in view order.
inline std::vector<int> SidesOf(const TileBase& tile) {
    std::vector<int> sides;
    tile.GetSides(sides);
    return sides;
}

// The image file a sprite was made from.
inline std::string ImagePath(SpriteHandle handle) {
    return g_Renderer->GetTexturePath(g_Renderer->GetSprite(handle).textureIndex);
}

// A fresh working directory linked to the generated art (tile images of 64 by
// 64), a renderer on the null back end and a recording sound manager, the
// colour digits in their start-up order and a fixed random sequence.
class BoardTest : public ::testing::Test {
protected:
    BoardTest() { ResetColourDigits(); }

    // A layout built as the Puzzle screen builds it: centred on (612, 364),
    // a blank border ring.
    static std::unique_ptr<CSquareGrid> MakeLayoutBoard(int layout, bool puzzleBoard = true, int colourCount = 3) {
        int rows = 0;
        int columns = 0;
        std::vector<Point> top, right, bottom, left;
        BuildBoardLayout(layout, rows, columns, top, right, bottom, left);
        return std::make_unique<CSquareGrid>(columns, rows, 612 - columns * 32, 364 - rows * 32, colourCount, 0, 0, 0,
                                             0, top, right, bottom, left, 0, 0, 0, puzzleBoard);
    }

    // A Puzzle level's board as the Puzzle screen builds it: the layout's
    // ring blank, the level's blank percentages, a tile on every playable cell.
    static std::unique_ptr<CSquareGrid> MakePuzzleLevelBoard(const PuzzleLevel& level) {
        auto board = MakeLayoutBoard(level.layout, true, level.colourCount);
        board->SetOneBlankPercent(level.oneBlankPercent);
        board->SetTwoBlankPercent(level.twoBlankPercent);
        board->SetThreeBlankPercent(0);
        board->SetFourBlankPercent(0);
        board->GenerateUnsolvedColours(level.oneBlankPercent, level.twoBlankPercent);
        board->CreateTilesFromEdgeArray();
        return board;
    }

    // A Stacks well as the Stacks screen builds it.
    static std::unique_ptr<CSquareGrid> MakeWell(int columns, int colourCount = 3, int bottomColour = 0,
                                                 int leftColour = 0, int rightColour = 0) {
        const StacksWellBorders borders = BuildStacksWellBorders(columns);
        const Point origin = StacksWellOrigin(columns);
        return std::make_unique<CSquareGrid>(columns, kStacksWellRows, origin.x, origin.y, colourCount, colourCount + 1,
                                             rightColour, bottomColour, leftColour, borders.top, borders.right,
                                             borders.bottom, borders.left, 0, 0, 0, false);
    }

    ScopedRandomSource random_{FixedSequence(1)};
    TempWorkdir workdir_;
    HeadlessEngine engine_;
};
