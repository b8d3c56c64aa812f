// The rules passes on the fullest board, layout 24 (43 playable cells), as
// the Puzzle screen runs them: the hint search it makes after 750 idle ticks
// (it must stay well within one 20 ms tick), and one pass of its settle loop
// (gravity, the push from the entry side, bombs, captures, gems and the
// border ring's turn). The generated art of the build is used, on the null
// render back end.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "bench/board_bench_setup.h"
#include "board/gem.h"
#include "board/square_grid.h"
#include "board/tile_base.h"

namespace {

// The benchmark's own stage whose Data is a link to the build's generated
// Data folder (next to bench/).
class RulesBench {
public:
    RulesBench() {
        if (stage_.GetFolder().empty()) return;
        std::error_code error;
        const std::filesystem::path data =
            std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "Data";
        std::filesystem::create_directory_symlink(data, stage_.GetFolder() / "Data", error);
        // In play the effect images stay loaded while effects run; keeping a
        // sprite of each keeps their textures cached between boards.
        std::vector<std::string> kept = {"RoundFX",    "Plusc0",    "PuzzleHelpCursor", "StarPuzzle",
                                         "FondGrille", "CarreBase", "PionNoir",         "BombSurround"};
        for (int digit = 0; digit < 10; ++digit) kept.push_back(std::to_string(digit) + "c0");
        for (const char* stem : {"CarreNord", "CarreEst", "CarreSud", "CarreOuest"}) {
            for (int digit = 0; digit < 8; ++digit) kept.push_back(stem + std::to_string(digit));
        }
        for (const std::string& name : kept) stage_.GetRenderer().CreatePicture("Data/Images/" + name + ".png");
    }

private:
    BoardBenchStage stage_{"orvane-rules-bench"};
};

RulesBench& Bench() {
    static RulesBench bench;
    return bench;
}

constexpr int kFullestLayout = 24;

// The fullest layout's level board with its edge array as the tiles give it.
std::unique_ptr<CSquareGrid> BuildBoard(bool solved) {
    auto board = BuildPuzzleLevelBoard(kFullestLayout, solved);
    board->RebuildEdgeArray(false);
    return board;
}

void BM_HintSearchOnLayout24(benchmark::State& state) {
    Bench();
    std::srand(24);
    auto board = BuildBoard(false);
    bool shown = false;
    for (auto _ : state) {
        shown = board->ShowHint();
        benchmark::DoNotOptimize(shown);
        state.PauseTiming();
        board->ClearEffects();
        state.ResumeTiming();
    }
    state.counters["hint"] = shown ? 1 : 0;
    state.counters["tiles"] = board->GetTileCount();
}
BENCHMARK(BM_HintSearchOnLayout24)->Unit(benchmark::kMicrosecond);

// One pass of the settle loop on a fresh board: Arg 0 an unsolved level with
// one cell emptied (tiles slide, the waiting tile is pushed in, a few tiles
// fit); Arg 1 a solved one (every tile is captured and the ring turns).
void BM_SettlePassOnLayout24(benchmark::State& state) {
    Bench();
    std::srand(24);
    const bool solved = state.range(0) == 1;
    int captured = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto board = BuildBoard(solved);
        std::unique_ptr<TileBase> waiting = board->NewTile(false, 0, false, false);
        waiting->SetPosition(580, -100);
        if (!solved) board->RemoveTileAt(4, 4);
        board->RebuildEdgeArray(false);
        std::vector<std::unique_ptr<Gem>> gems;
        state.ResumeTiming();

        const bool moved = board->ApplyGravity(0, 0, 30);
        const bool pushed = board->PushTileIn(0, waiting.get());
        bool exploded = false;
        while (board->ExplodeBombs(true, true)) exploded = true;
        Point star;
        captured = board->CaptureFittingTiles(true, true, &star);
        board->CollectGems(gems);
        if (captured > 0 || exploded) board->RotateBorderRing();
        benchmark::DoNotOptimize(moved);
        benchmark::DoNotOptimize(pushed);

        state.PauseTiming();
        board.reset();
        waiting.reset();
        state.ResumeTiming();
    }
    state.counters["captured"] = captured;
}
BENCHMARK(BM_SettlePassOnLayout24)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
