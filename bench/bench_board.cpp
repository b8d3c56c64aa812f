// The cost of building each of the 25 board layouts with its tiles (as the
// Puzzle screen builds a level: border ring, cell decorations, unsolved
// colours, a tile on every playable cell), and of the line search over a full
// Stacks well, on the null render back end.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/board_bench_setup.h"
#include "board/square_grid.h"
#include "board/stacks_well.h"
#include "board/tile_base.h"
#include "platform/png_image.h"

namespace {

// The benchmark's own stage with 64 by 64 stand-ins for the images a board
// and its tiles load.
class BoardBench {
public:
    BoardBench() {
        if (stage_.GetFolder().empty()) return;
        std::filesystem::create_directories("Data/Images");
        WriteImages();
    }

private:
    static void WriteImage(const std::string& name, int size) {
        platform::RgbaImage image;
        image.width = size;
        image.height = size;
        image.pixels.assign(static_cast<std::size_t>(size) * size * 4, 200);
        platform::WritePngImage("Data/Images/" + name + ".png", image);
    }
    static void WriteImages() {
        for (const char* name : {"CarreBase", "PionNoir", "FondGrille", "RoundFX", "Plusc0"}) WriteImage(name, 64);
        WriteImage("StarPuzzle", 32);
        for (const char* stem : {"CarreNord", "CarreEst", "CarreSud", "CarreOuest"}) {
            for (int digit = 0; digit < 8; ++digit) WriteImage(stem + std::to_string(digit), 64);
        }
    }

    BoardBenchStage stage_{"orvane-bench"};
};

BoardBench& Bench() {
    static BoardBench bench;
    return bench;
}

void BM_BuildLayoutWithTiles(benchmark::State& state) {
    Bench();
    std::srand(1);
    const int layout = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto board = BuildPuzzleLevelBoard(layout, false);
        benchmark::DoNotOptimize(board->GetTileCount());
    }
}
BENCHMARK(BM_BuildLayoutWithTiles)->DenseRange(0, 24);

// A well with a tile on every playable cell; most sides blank, so that the
// search finds long chains.
std::unique_ptr<CSquareGrid> BuildFullWell(int columns) {
    const StacksWellBorders borders = BuildStacksWellBorders(columns);
    const Point origin = StacksWellOrigin(columns);
    auto well = std::make_unique<CSquareGrid>(columns, kStacksWellRows, origin.x, origin.y, 5, 6, 0, 0, 0, borders.top,
                                              borders.right, borders.bottom, borders.left, 40, 0, 0, false);
    for (int x = 1; x < columns - 1; ++x) {
        for (int y = 1; y <= 8; ++y) {
            std::unique_ptr<TileBase> tile = well->NewTile(false, 0, false, true);
            well->PlaceTile(tile, x, y, false, nullptr);
        }
    }
    well->RebuildEdgeArray(false);
    return well;
}

// The search a line test runs: seed the left wall, relax the cells until a
// pass writes nothing, take the cheapest right-wall end and trace it back.
int SearchLine(CSquareGrid& well) {
    const int columns = well.GetColumns();
    const int rows = well.GetRows();
    well.SaveEdges();
    for (int y = 0; y < rows; ++y) {
        int index = 0;
        if (well.IsBorderCell(0, y) && well.FindBorderTriangle(0, y, 1, &index)) {
            well.SetEdge(0, y, 1, well.GetEdge(0, y, 1) == 0 ? 1001 : 20001);
        }
    }
    int largest = 0;
    for (bool written = true; written;) {
        written = false;
        for (int x = 0; x < columns; ++x) {
            for (int y = 0; y < rows - 1; ++y) {
                const int value = well.PropagateLinkValues(x, y);
                if (value != 0) {
                    written = true;
                    largest = std::max(largest, value);
                }
            }
        }
    }
    int best = 0;
    Point end{-1, -1};
    for (int y = 0; y < rows; ++y) {
        const int value = well.GetEdge(columns - 1, y, 3);
        if (value > 1000 && (best == 0 || value <= best)) {
            best = value;
            end = {columns - 1, y};
        }
    }
    int steps = 0;
    if (end.x >= 0) {
        const int mark = largest + 1;
        well.SetEdge(end.x, end.y, 3, mark);
        for (int v = best - 1; v != 1001 && v != 20001 && steps < 4 * rows * columns; ++steps) {
            int next = v;
            for (int y = 0; y < rows && next == v; ++y) {
                for (int x = 0; x < columns && next == v; ++x) next = well.TraceLinkStep(x, y, v, mark);
            }
            if (next == v) break;
            v = next;
        }
    }
    well.RestoreEdges();
    return steps;
}

void BM_LinkSearchOnFullWell(benchmark::State& state) {
    Bench();
    std::srand(7);
    auto well = BuildFullWell(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(SearchLine(*well));
    }
}
BENCHMARK(BM_LinkSearchOnFullWell)->Arg(7)->Arg(9);

}  // namespace

BENCHMARK_MAIN();
