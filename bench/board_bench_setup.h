#pragma once

// What the board benchmarks share: a working directory of their own with a
// renderer on the null back end standing in as the game's renderer, and a
// Puzzle level's board built as the Puzzle screen builds it.

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "board/board_layout.h"
#include "board/square_grid.h"
#include "engine/palette.h"
#include "engine/renderer.h"
#include "platform/null_render_backend.h"

// A fresh temporary folder made the working directory (GetFolder() is empty
// when none could be made, and the working directory is left as it was).
// Everything goes back as it was when the stage ends.
class BoardBenchStage {
public:
    explicit BoardBenchStage(const std::string& name) : previous_(std::filesystem::current_path()) {
        std::string pattern = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) != nullptr) {
            folder_ = pattern;
            std::error_code error;
            std::filesystem::current_path(folder_, error);
        }
        ResetColourDigits();
        renderer_.Init(std::make_unique<platform::NullRenderBackend>());
        previousRenderer_ = g_Renderer;
        g_Renderer = &renderer_;
    }
    ~BoardBenchStage() {
        g_Renderer = previousRenderer_;
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }
    BoardBenchStage(const BoardBenchStage&) = delete;
    BoardBenchStage& operator=(const BoardBenchStage&) = delete;

    const std::filesystem::path& GetFolder() const { return folder_; }
    Renderer& GetRenderer() { return renderer_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path folder_;
    Renderer renderer_;
    Renderer* previousRenderer_ = nullptr;
};

// A layout as the Puzzle screen builds a level of four colours: centred on
// (612, 364), a blank border ring, a tile on every playable cell; `solved`
// gives every tile sides that fit.
inline std::unique_ptr<CSquareGrid> BuildPuzzleLevelBoard(int layout, bool solved) {
    int rows = 0;
    int columns = 0;
    std::vector<Point> top, right, bottom, left;
    BuildBoardLayout(layout, rows, columns, top, right, bottom, left);
    auto board = std::make_unique<CSquareGrid>(columns, rows, 612 - columns * 32, 364 - rows * 32, 4, 0, 0, 0, 0, top,
                                               right, bottom, left, 0, 0, 0, true);
    board->SetOneBlankPercent(30);
    board->SetTwoBlankPercent(5);
    if (solved) {
        board->GenerateSolvedColours();
    } else {
        board->GenerateUnsolvedColours(30, 5);
    }
    board->CreateTilesFromEdgeArray();
    return board;
}
