// The Puzzle screen's busiest tick: layout 24 (43 tiles) in play, every tile
// made to fit at once and one click given, so that the tick that captures
// them all, turns the border ring and starts every tile's pop-ups, rings and
// points runs, followed by the ticks that play those effects. Each tick is
// the screen's update and a rendered frame, on the null back end and in a
// real SDL window (run it under a display, e.g. Xvfb). The time reported is
// the slowest tick of the capture and the 40 that follow it; the counter
// mean_tick_us is their mean. On the null back end the times are the
// thread's CPU time (the machine may be shared); through the window they are
// wall-clock time, since the drawing may run on other threads.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <utility>

#include "board/level_records.h"
#include "board/square_grid.h"
#include "board/tile.h"
#include "engine/frame_counter.h"
#include "engine/renderer.h"
#include "platform/null_render_backend.h"
#include "platform/window.h"
#include "player/player.h"
#include "screens/puzzle_screen.h"
#include "tests/support/temp_workdir.h"

namespace {

constexpr int kTicksAfterCapture = 40;

PuzzleLevel Layout24Level() {
    PuzzleLevel level;
    level.levelNumber = 5;  // no help screen
    level.layout = 24;
    level.colourCount = 5;
    level.oneBlankPercent = 20;
    level.twoBlankPercent = 5;
    return level;
}

void Tick(PuzzleScreen& screen) {
    ++g_FrameCounter;
    screen.Update();
    g_Renderer->Render();
}

// A screen in play whose tiles all fit: blank ones, and a gem tile of each
// colour, so that gems fly to their pawns too.
std::unique_ptr<PuzzleScreen> ScreenReadyToCapture(const PuzzleLevel& level, Player& player) {
    auto screen = std::make_unique<PuzzleScreen>(&level, &player, false);
    for (int i = 0; i < 400 && screen->GetIntroState() != PuzzleScreen::IntroState::Playing; ++i) Tick(*screen);
    for (int i = 0; i < 200 && (screen->IsMoveUnderWay() || screen->GetBoard()->IsBusy()); ++i) Tick(*screen);
    auto* board = dynamic_cast<CSquareGrid*>(screen->GetBoard());
    int colour = 1;
    int cell = 0;
    for (int x = 0; x < board->GetColumns(); ++x) {
        for (int y = 0; y < board->GetRows(); ++y) {
            if (!board->IsCellPlayable(x, y)) continue;
            board->RemoveTileAt(x, y);
            // The gem tiles, one colour each, far enough apart to fit among blank ones.
            const bool gem = cell++ % 8 == 4 && colour <= level.colourCount;
            std::unique_ptr<TileBase> tile =
                gem ? board->NewTile(true, colour++, true, true) : std::make_unique<Tile>(0, 0, 0, 0, 0, false);
            board->PlaceTile(tile, x, y, false, nullptr);
        }
    }
    return screen;
}

double Now(bool cpuTime) {
    if (cpuTime) {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void MeasureBusiestTick(benchmark::State& state, bool cpuTime) {
    TempWorkdir workdir;
    const PuzzleLevel level = Layout24Level();
    Player player("bench");
    for (int flag = 0; flag < kTutoFlagCount; ++flag) player.SetTutoFlag(static_cast<TutoFlag>(flag), false);
    double total = 0.0;
    long long ticks = 0;
    int captured = 0;
    for (auto _ : state) {
        std::srand(24);
        std::unique_ptr<PuzzleScreen> screen = ScreenReadyToCapture(level, player);
        const int stars = screen->GetBoard()->CountRunningStars();
        // A click on a corner tile sets the move going; its pass captures all.
        const Point at = screen->GetBoard()->CellToPixel(1, 1);
        screen->OnLButtonUp(0, at.x + 32, at.y + 32);
        double slowest = 0.0;
        bool capturing = false;
        int after = 0;
        for (int i = 0; i < 200 && after < kTicksAfterCapture; ++i) {
            const double start = Now(cpuTime);
            Tick(*screen);
            const double seconds = Now(cpuTime) - start;
            capturing = capturing || screen->GetBoard()->CountRunningStars() > stars;
            if (capturing) {
                slowest = std::max(slowest, seconds);
                total += seconds;
                ++ticks;
                ++after;
            }
        }
        captured = screen->GetBoard()->CountRunningStars() - stars;
        state.SetIterationTime(slowest);
        screen.reset();
    }
    state.counters["captured"] = captured;
    state.counters["mean_tick_us"] = ticks > 0 ? total / static_cast<double>(ticks) * 1e6 : 0.0;
}

void BM_BusiestPuzzleTickOnNullBackEnd(benchmark::State& state) {
    Renderer renderer;
    renderer.Init(std::make_unique<platform::NullRenderBackend>());
    Renderer* previous = g_Renderer;
    g_Renderer = &renderer;
    MeasureBusiestTick(state, true);
    g_Renderer = previous;
}
BENCHMARK(BM_BusiestPuzzleTickOnNullBackEnd)->UseManualTime()->Iterations(20)->Unit(benchmark::kMicrosecond);

void BM_BusiestPuzzleTickOnSdlWindow(benchmark::State& state) {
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
        MeasureBusiestTick(state, false);
        g_Renderer = previous;
    }
}
BENCHMARK(BM_BusiestPuzzleTickOnSdlWindow)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
