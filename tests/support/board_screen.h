#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/board_layout.h"
#include "board/square_grid.h"
#include "tests/support/still_screen.h"

// A still screen that owns a board the way the Puzzle screen does, centred on
// x 612 (the board of layout 0 with its ring), so that an overlay centred on
// the board can be tried where a game puts it.
class BoardScreen : public StillScreen {
public:
    static constexpr int kCentreX = 612;

    explicit BoardScreen(const std::string& name = "PuzzleScreen", bool timed = false) : StillScreen(name, timed) {
        int rows = 0;
        int columns = 0;
        std::vector<Point> top, right, bottom, left;
        BuildBoardLayout(0, rows, columns, top, right, bottom, left);
        SetBoard(std::make_unique<CSquareGrid>(columns, rows, kCentreX - columns * 32, 364 - rows * 32, 3, 0, 0, 0, 0,
                                               top, right, bottom, left, 0, 0, 0, true));
    }
};
