// The headless player over every built-in Puzzle and timed Puzzle level,
// each played through the game hub from the main menu: how many it wins and
// how many ticks a win takes, each level on a fixed random sequence of its
// own (seed 1000 + level; ORVANE_SEED_BASE and ORVANE_LEVELS choose others).
// One line per level, with its seed, goes to stderr.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/command_words.h"
#include "engine/frame_counter.h"
#include "flow/game.h"
#include "tests/support/headless_engine.h"
#include "tests/support/level_selection.h"
#include "tests/support/puzzle_hub_run.h"
#include "tests/support/random_source.h"
#include "tests/support/temp_workdir.h"

namespace {

constexpr int kBuiltInLevels = 36;
// Twenty minutes of play at most.
constexpr int kTickLimit = 60000;

void PlayEveryLevel(benchmark::State& state, PlayerMode mode) {
    const char* name = mode == PlayerMode::TimedPuzzle ? "timed" : "untimed";
    const LevelSelection selection = LevelSelectionFromEnvironment(1000, kBuiltInLevels);
    for (auto _ : state) {
        int wins = 0;
        std::vector<int> winTicks;
        for (int level : selection.levels) {
            TempWorkdir workdir;
            HeadlessEngine engine;
            ScopedRandomSource random(FixedSequence(selection.SeedOf(level)));
            g_FrameCounter = 0;
            WritePuzzleRoster(mode, level);
            auto game = std::make_unique<Game>();
            const PuzzleHubRun run = PlayPuzzleLevelThroughHub(*game, mode, kTickLimit);
            std::fprintf(stderr, "%s level %2d: %-8s %6d ticks, score %d, seed %u\n", name, level,
                         run.word.empty() ? "unfinished" : run.word.c_str(), run.ticks, run.screenScore,
                         selection.SeedOf(level));
            if (run.word == command::kGameWon) {
                ++wins;
                winTicks.push_back(run.ticks);
            }
        }
        std::sort(winTicks.begin(), winTicks.end());
        state.counters["wins"] = wins;
        state.counters["levels"] = static_cast<double>(selection.levels.size());
        state.counters["median_ticks_to_win"] = winTicks.empty() ? 0 : winTicks[winTicks.size() / 2];
    }
}

void BM_PlayerOverPuzzleLevels(benchmark::State& state) {
    PlayEveryLevel(state, PlayerMode::Puzzle);
}

void BM_PlayerOverTimedPuzzleLevels(benchmark::State& state) {
    PlayEveryLevel(state, PlayerMode::TimedPuzzle);
}

BENCHMARK(BM_PlayerOverPuzzleLevels)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_PlayerOverTimedPuzzleLevels)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
