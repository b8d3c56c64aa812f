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
#include "tests/support/puzzle_player.h"
#include "tests/support/random_source.h"
#include "tests/support/temp_workdir.h"

namespace {

constexpr int kBuiltInLevels = 36;
// Twenty minutes of play at most.
constexpr int kTickLimit = 60000;

// One level played through the hub on its seed, from a fresh folder.
PuzzleHubRun PlayLevel(PlayerMode mode, int level, unsigned seed) {
    TempWorkdir workdir;
    HeadlessEngine engine;
    ScopedRandomSource random(FixedSequence(seed));
    g_FrameCounter = 0;
    WritePuzzleRoster(mode, level);
    auto game = std::make_unique<Game>();
    return PlayPuzzleLevelThroughHub(*game, mode, kTickLimit);
}

// A level not won is played again by the player as it weighed boards
// before black tiles left on them counted: a win there shows the deal can
// be won, and the loss the player's weakness.
void PrintEvidence(PlayerMode mode, int level, unsigned seed) {
    PuzzleHubRun again;
    {
        ScopedBlackTilesUncounted before;
        again = PlayLevel(mode, level, seed);
    }
    const char* game = mode == PlayerMode::TimedPuzzle ? "timed Puzzle" : "Puzzle";
    if (again.word == command::kGameWon) {
        std::fprintf(stderr,
                     "%-14s %2d evidence: the player's weakness: the same deal is won, in %d ticks, by the player "
                     "that does not count the black tiles left on a board against it\n",
                     game, level, again.ticks);
    } else {
        std::fprintf(stderr,
                     "%-14s %2d evidence: undecided: the player that does not count the black tiles left on a "
                     "board against it does not win the deal either (%s)\n",
                     game, level, again.word.empty() ? "unfinished" : again.word.c_str());
    }
}

void PlayEveryLevel(benchmark::State& state, PlayerMode mode) {
    const char* name = mode == PlayerMode::TimedPuzzle ? "timed" : "untimed";
    const LevelSelection selection = LevelSelectionFromEnvironment(1000, kBuiltInLevels);
    for (auto _ : state) {
        int wins = 0;
        std::vector<int> winTicks;
        for (int level : selection.levels) {
            const PuzzleHubRun run = PlayLevel(mode, level, selection.SeedOf(level));
            std::fprintf(stderr, "%s level %2d: %-8s %6d ticks, score %d, seed %u\n", name, level,
                         run.word.empty() ? "unfinished" : run.word.c_str(), run.ticks, run.screenScore,
                         selection.SeedOf(level));
            if (run.word == command::kGameWon) {
                ++wins;
                winTicks.push_back(run.ticks);
            } else {
                PrintEvidence(mode, level, selection.SeedOf(level));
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
