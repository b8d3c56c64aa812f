// The headless player on every built-in Stacks level, through the hub on the
// null back end: how many levels it wins, the lines it makes and the ticks a
// level takes, each level on a fixed random sequence of its own (seed
// level + 1; ORVANE_SEED_BASE and ORVANE_LEVELS choose others). Not a speed
// measure: the figures are the counters.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "tests/support/headless_engine.h"
#include "tests/support/level_selection.h"
#include "tests/support/stacks_player_run.h"
#include "tests/support/temp_workdir.h"

namespace {

constexpr int kLevels = 36;
constexpr int kTickBudget = 60000;

void BM_StacksPlayerOnEveryLevel(benchmark::State& state) {
    const LevelSelection selection = LevelSelectionFromEnvironment(1, kLevels);
    std::vector<StacksRun> runs;
    for (auto _ : state) {
        runs.clear();
        for (int level : selection.levels) {
            TempWorkdir workdir;
            HeadlessEngine engine;
            runs.push_back(PlayStacksLevel(level, kTickBudget, selection.SeedOf(level)));
        }
    }
    int wins = 0;
    int lines = 0;
    std::vector<int> ticks;
    for (const StacksRun& run : runs) {
        wins += run.won ? 1 : 0;
        lines += run.linesMade;
        ticks.push_back(run.ticks);
        std::fprintf(stderr, "level %2d: %s, %d of %d lines, %d ticks, seed %u\n", run.level,
                     run.won    ? "won "
                     : run.lost ? "lost"
                                : "out of ticks",
                     run.linesMade, run.linesToMake, run.ticks, run.seed);
    }
    std::sort(ticks.begin(), ticks.end());
    state.counters["wins"] = wins;
    state.counters["lines"] = lines;
    state.counters["median_ticks"] = ticks.empty() ? 0 : ticks[ticks.size() / 2];
}

}  // namespace

BENCHMARK(BM_StacksPlayerOnEveryLevel)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_MAIN();
