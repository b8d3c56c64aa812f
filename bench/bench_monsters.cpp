// The Monsters screen: its busiest tick (capture time on a full board, every
// tile captured and monsters destroyed) on the null back end and in a real
// SDL window (run it under a display, e.g. Xvfb), and the headless player's
// run through all 72 built-in Monsters and timed Monsters levels (wins and
// median ticks as counters).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "board/grid.h"
#include "board/tile_base.h"
#include "board/tile_group.h"
#include "engine/command_words.h"
#include "engine/frame_counter.h"
#include "engine/palette.h"
#include "engine/renderer.h"
#include "flow/game.h"
#include "platform/null_render_backend.h"
#include "platform/window.h"
#include "screens/blocks_screen.h"
#include "tests/support/headless_engine.h"
#include "tests/support/level_selection.h"
#include "tests/support/monsters_hub_run.h"
#include "tests/support/monsters_stall_search.h"
#include "tests/support/random_source.h"
#include "tests/support/temp_workdir.h"

namespace {

// The stall search's node bound per question (ORVANE_STALL_NODES to change
// it), and as much again for the deeper search of a question the first left
// at its bound.
long long StallSearchNodes() {
    const char* text = std::getenv("ORVANE_STALL_NODES");
    return text != nullptr ? std::atoll(text) : 2000000;
}

// The largest layout, every tile blank so that all of them fit.
MonstersLevel FullBoardLevel() {
    MonstersLevel level;
    level.levelNumber = 1;
    level.layout = 24;
    level.colourCount = 3;
    level.fourBlankPercent = 100;
    level.monsterTypes = {1, 1, 1, 1, 1};
    level.monsterCount = 5;
    return level;
}

// A screen in play whose next tick is capture time on a full board: the
// first monster placed by a drag, every other cell filled with blank tiles
// that form two-tile monsters of their own.
std::unique_ptr<BlocksScreen> FullBoardScreen(const MonstersLevel& level) {
    auto screen = std::make_unique<BlocksScreen>(level, nullptr, false);
    for (int i = 0;
         i < 2000 && !(screen->GetIntroState() == BlocksScreen::IntroState::Playing &&
                       screen->GetWaitingMonster() != nullptr && !screen->GetWaitingMonster()->IsAnimationRunning());
         ++i) {
        ++g_FrameCounter;
        screen->Update();
    }
    CGrid& board = *screen->GetBoard();
    TileGroup& monster = *screen->GetWaitingMonster();
    const Point from = monster.GetTile(0)->GetCentre();
    Point to{};
    for (int x = 0; x < 12 && to.x == 0; ++x)
        for (int y = 0; y + 1 < 12 && to.x == 0; ++y)
            if (board.IsCellPlayable(x, y) && board.IsCellPlayable(x, y + 1)) {
                const Point cell = board.CellToPixel(x, y);
                to = {cell.x + monster.GetCentre().x - monster.GetPosition().x,
                      cell.y + monster.GetCentre().y - monster.GetPosition().y};
            }
    screen->OnMouseMove(0, from.x, from.y);
    screen->OnLButtonDown(0, from.x, from.y);
    for (int i = 1; i <= 20; ++i)
        screen->OnMouseMove(0, from.x + (to.x - from.x) * i / 20, from.y + (to.y - from.y) * i / 20);
    screen->OnLButtonUp(0, to.x, to.y);
    int filled = 0;
    for (int x = 0; x < 12; ++x)
        for (int y = 0; y < 12; ++y) {
            if (!board.IsCellPlayable(x, y) || board.FindTileAtCell(x, y, nullptr)) continue;
            std::unique_ptr<TileBase> tile = board.NewTile(false, 0, false, true);
            tile->SetMonsterId(10 + filled++ / 2);
            board.PlaceTile(tile, x, y, false, nullptr);
        }
    return screen;
}

// tick: the capture tick itself; without it only the frame of the full
// board is drawn, the baseline that the tick's own cost is read against.
void MeasureCaptureTick(benchmark::State& state, bool render, bool tick = true) {
    TempWorkdir workdir;
    ScopedRandomSource random(FixedSequence(7));
    const MonstersLevel level = FullBoardLevel();
    for (auto _ : state) {
        state.PauseTiming();
        ResetColourDigits();
        std::unique_ptr<BlocksScreen> screen = FullBoardScreen(level);
        const int captures = screen->GetCaptureTimes();
        state.ResumeTiming();
        if (tick) {
            ++g_FrameCounter;
            screen->Update();
        }
        if (render) g_Renderer->Render();
        state.PauseTiming();
        if (tick && screen->GetCaptureTimes() != captures + 1) state.SkipWithError("no capture time on the full board");
        screen.reset();
        state.ResumeTiming();
    }
}

void BM_BusiestMonstersTickOnNullBackEnd(benchmark::State& state) {
    Renderer renderer;
    renderer.Init(std::make_unique<platform::NullRenderBackend>());
    Renderer* previous = g_Renderer;
    g_Renderer = &renderer;
    MeasureCaptureTick(state, true);
    g_Renderer = previous;
}
BENCHMARK(BM_BusiestMonstersTickOnNullBackEnd)->Unit(benchmark::kMicrosecond)->Iterations(30);

void BM_BusiestMonstersTickOnSdlWindow(benchmark::State& state) {
    platform::Window window;
    if (!window.Open("Orvane")) {
        state.SkipWithError(("no display: " + window.GetError()).c_str());
        return;
    }
    state.SetLabel(window.GetRendererName());
    {
        Renderer renderer;
        renderer.Init(window.CreateRenderBackend());
        Renderer* previous = g_Renderer;
        g_Renderer = &renderer;
        MeasureCaptureTick(state, true);
        g_Renderer = previous;
    }
}
BENCHMARK(BM_BusiestMonstersTickOnSdlWindow)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

void BM_FullBoardFrameOnSdlWindow(benchmark::State& state) {
    platform::Window window;
    if (!window.Open("Orvane")) {
        state.SkipWithError(("no display: " + window.GetError()).c_str());
        return;
    }
    state.SetLabel(window.GetRendererName());
    {
        Renderer renderer;
        renderer.Init(window.CreateRenderBackend());
        Renderer* previous = g_Renderer;
        g_Renderer = &renderer;
        MeasureCaptureTick(state, true, false);
        g_Renderer = previous;
    }
}
BENCHMARK(BM_FullBoardFrameOnSdlWindow)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

// One tick of the same screen once the board has settled, for scale.
void BM_QuietMonstersTickOnNullBackEnd(benchmark::State& state) {
    TempWorkdir workdir;
    ScopedRandomSource random(FixedSequence(7));
    Renderer renderer;
    renderer.Init(std::make_unique<platform::NullRenderBackend>());
    Renderer* previous = g_Renderer;
    g_Renderer = &renderer;
    {
        const MonstersLevel level = FullBoardLevel();
        std::unique_ptr<BlocksScreen> screen = FullBoardScreen(level);
        for (int i = 0; i < 300; ++i) {
            ++g_FrameCounter;
            screen->Update();
        }
        for (auto _ : state) {
            ++g_FrameCounter;
            screen->Update();
            renderer.Render();
        }
    }
    g_Renderer = previous;
}
BENCHMARK(BM_QuietMonstersTickOnNullBackEnd)->Unit(benchmark::kMicrosecond);

// One level played by the headless player through the hub, at most
// tickLimit ticks; evidence, when given, receives the stall search's verdict
// on the position the game stands in at the end (the screen must still be
// there).
MonstersHubRun PlayMonstersLevel(PlayerMode mode, int level, unsigned seed, int tickLimit, std::string* evidence) {
    TempWorkdir workdir;
    HeadlessEngine engine;
    ScopedRandomSource random(FixedSequence(seed));
    g_FrameCounter = 0;
    ResetColourDigits();
    WriteMonstersRoster(mode, level);
    Game game;
    MonstersHubRun run = PlayMonstersLevelThroughHub(game, mode, tickLimit);
    // A game won needs no evidence, and one lost is played again to the tick
    // before its screen went and searched there: neither is searched here.
    const bool ended = !run.word.empty() && run.ticks > 1;
    if (evidence != nullptr && !ended) {
        const auto* screen = dynamic_cast<const BlocksScreen*>(game.GetCurrentScreen());
        *evidence = screen != nullptr ? StallEvidence(*screen, StallSearchNodes(), StallSearchNodes())
                                      : "the game's screen had gone";
        if (screen != nullptr && std::getenv("ORVANE_MONSTERS_BOARDS") != nullptr)
            *evidence += "\n" + DescribeStallPosition(ReadStallPosition(*screen));
    }
    return run;
}

// The headless player through the hub on every built-in level, each on a
// fixed random sequence of its own (seed 1000 + level; ORVANE_SEED_BASE and
// ORVANE_LEVELS choose others) and at most kTickLimit ticks. A level not won
// gets the stall search's evidence line; a lost one is played again to the
// tick before its screen went, the same game on the same seed.
void BM_MonstersPlayerAllLevels(benchmark::State& state, PlayerMode mode) {
    constexpr int kTickLimit = 20000;
    const LevelSelection selection = LevelSelectionFromEnvironment(1000);
    int wins = 0;
    std::vector<int> ticks;
    for (auto _ : state) {
        wins = 0;
        ticks.clear();
        for (int level : selection.levels) {
            std::string evidence;
            const MonstersHubRun run = PlayMonstersLevel(mode, level, selection.SeedOf(level), kTickLimit, &evidence);
            const char* name = mode == PlayerMode::Monsters ? "Monsters      " : "timed Monsters";
            std::fprintf(stderr,
                         "%s %2d: %s after %d ticks, %d of %d monsters left, %d monster tiles lost; of the last "
                         "%d ticks, %d with a bad fit, %d with a monster in its box, %d with a dealt tile "
                         "waiting, seed %u\n",
                         name, level, run.word.empty() ? "no result" : run.word.c_str(), run.ticks, run.monstersLeft,
                         Game::BuildMonstersLevel(level, mode == PlayerMode::TimedMonsters)->monsterCount,
                         run.monsterTilesLost, run.ticksSinceLastChange, run.ticksWithBadFit,
                         run.ticksWithMonsterWaiting, run.ticksWithTileWaiting, selection.SeedOf(level));
            if (run.word != command::kGameWon) {
                if (!run.word.empty() && run.ticks > 1)
                    PlayMonstersLevel(mode, level, selection.SeedOf(level), run.ticks - 1, &evidence);
                std::fprintf(stderr, "%s %2d evidence: %s\n", name, level, evidence.c_str());
            }
            // ORVANE_MONSTERS_BOARDS: the board a level not won ended on, as the
            // player saw it, for the reason it was not won.
            if (std::getenv("ORVANE_MONSTERS_BOARDS") != nullptr && run.word != command::kGameWon)
                std::fprintf(stderr, "%s", run.board.c_str());
            if (run.monsterTilesLost > 0) state.SkipWithError("a monster tile was lost");
            if (run.word == command::kGameWon) {
                ++wins;
                ticks.push_back(run.ticks);
            }
        }
    }
    std::sort(ticks.begin(), ticks.end());
    state.counters["levels"] = static_cast<double>(selection.levels.size());
    state.counters["wins"] = wins;
    state.counters["median_ticks_of_wins"] = ticks.empty() ? 0 : ticks[ticks.size() / 2];
}
// One run per game, so that the two can be run apart.
BENCHMARK_CAPTURE(BM_MonstersPlayerAllLevels, untimed, PlayerMode::Monsters)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_MonstersPlayerAllLevels, timed, PlayerMode::TimedMonsters)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
