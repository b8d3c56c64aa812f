// The busiest tick of the Stacks game: the falling tile lands in the last
// gap of a full well of blank tiles, makes a line and sets off the bombs
// around it, all in one settle pass. Beside it, as the yardstick measured in
// the same run, a quiet tick of the same screen in which the tile only falls.
// Both on the null back end, and both with the frame drawn in a real window
// (run them under a display, e.g. Xvfb).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include "bench/board_bench_setup.h"
#include "board/tile_base.h"
#include "engine/frame_counter.h"
#include "engine/renderer.h"
#include "platform/window.h"
#include "player/player.h"
#include "screens/stacks_screen.h"

namespace {

constexpr unsigned kLeft = 37;
constexpr unsigned kDown = 40;
// The gap the falling tile drops into, and the bombs around the line.
constexpr int kGapColumn = 1;
constexpr Point kBombs[] = {{2, 8}, {4, 8}, {6, 8}, {3, 7}, {5, 6}, {7, 7}};

StacksLevel BlankWideLevel() {
    StacksLevel level;
    level.levelNumber = 5;
    level.innerWidth = 7;
    level.waveColourCounts = {1};
    level.waveBlankPercents = {1500};
    level.waveBlackCounts = {0};
    level.waveBombPercents = {0};
    level.linesToMake = 50;
    return level;
}

// A screen in play whose well is full but for one column, with bombs in it
// and the falling tile steered over the gap; `landing` ticks on until the
// tile's next step lands it.
class BusyWell {
public:
    explicit BusyWell(bool landing) : level_(BlankWideLevel()), player_("Bench") {
        for (int flag = 0; flag < kTutoFlagCount; ++flag) player_.SetTutoFlag(static_cast<TutoFlag>(flag), false);
        for (int won = 0; won < 2; ++won) player_.RecordStacksScore(10);
        std::srand(11);
        screen_ = std::make_unique<StacksScreen>(&level_, &player_);
        for (int i = 0; i < 3000 && !Ready(); ++i) Tick();
        CGrid* board = screen_->GetBoard();
        for (int x = 1; x <= 7; ++x) {
            for (int y = 1; y <= 8; ++y) {
                if (x == kGapColumn) continue;
                bool bomb = false;
                for (Point at : kBombs) bomb = bomb || (at.x == x && at.y == y);
                std::unique_ptr<TileBase> tile =
                    bomb ? board->NewBombTile(4, true, 0) : board->NewTile(false, 0, false, true);
                board->PlaceTile(tile, x, y, false, nullptr);
            }
        }
        for (int c = screen_->GetColumn(); c > kGapColumn; --c) screen_->OnKeyUp(kLeft, 1, 0);
        screen_->OnKeyDown(kDown, 0, 0);
        const int floorTop = board->CellToPixel(0, 9).y;
        for (int i = 0; i < 3000 && Falling() != nullptr; ++i) {
            const Point at = Falling()->GetPosition();
            const bool nextLands = !Falling()->IsAnimating() && at.y + 64 + screen_->GetFallSpeed() >= floorTop;
            if (landing ? nextLands : (!Falling()->IsAnimating() && at.y > 300)) break;
            Tick();
        }
    }
    bool IsSet() const { return Falling() != nullptr; }
    void Tick() {
        ++g_FrameCounter;
        screen_->Update();
    }
    int TileCount() const { return screen_->GetBoard()->GetTileCount(); }

private:
    bool Ready() const {
        return screen_->GetIntroState() == StacksScreen::IntroState::Playing && Falling() != nullptr &&
               !Falling()->IsAnimating();
    }
    const TileBase* Falling() const { return screen_->GetFallingTile(); }

    StacksLevel level_;
    Player player_;
    std::unique_ptr<StacksScreen> screen_;
};

void LinkData(const BoardBenchStage& stage) {
    std::error_code error;
    const std::filesystem::path data =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "Data";
    std::filesystem::create_directory_symlink(data, stage.GetFolder() / "Data", error);
}

// One tick per iteration, each on a freshly built well (the building is not
// timed); with a window the frame is drawn after the tick.
void MeasureTick(benchmark::State& state, bool landing, platform::Window* window) {
    BoardBenchStage stage("orvane-stacks-bench");
    LinkData(stage);
    if (window != nullptr) stage.GetRenderer().Init(window->CreateRenderBackend());
    int removed = 0;
    int sprites = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto well = std::make_unique<BusyWell>(landing);
        if (!well->IsSet()) {
            state.SkipWithError("the well could not be set up (no generated art?)");
            return;
        }
        const int before = well->TileCount();
        sprites = stage.GetRenderer().GetSpriteCount();
        state.ResumeTiming();
        well->Tick();
        if (window != nullptr) stage.GetRenderer().Render();
        state.PauseTiming();
        removed = before - well->TileCount();
        well.reset();
        state.ResumeTiming();
    }
    state.counters["tiles_removed"] = removed;
    state.counters["sprites"] = sprites;
}

platform::Window* SharedWindow(benchmark::State& state) {
    static platform::Window window;
    static const bool open = window.Open("Orvane");
    if (!open) {
        state.SkipWithError(("no display: " + window.GetError()).c_str());
        return nullptr;
    }
    state.SetLabel(window.GetRendererName());
    return &window;
}

void BM_StacksQuietTickOnNullBackEnd(benchmark::State& state) {
    MeasureTick(state, false, nullptr);
}
BENCHMARK(BM_StacksQuietTickOnNullBackEnd)->Iterations(30)->Unit(benchmark::kMicrosecond);

void BM_StacksBusiestTickOnNullBackEnd(benchmark::State& state) {
    MeasureTick(state, true, nullptr);
}
BENCHMARK(BM_StacksBusiestTickOnNullBackEnd)->Iterations(30)->Unit(benchmark::kMicrosecond);

void BM_StacksQuietTickAndFrameOnSdlWindow(benchmark::State& state) {
    if (platform::Window* window = SharedWindow(state)) MeasureTick(state, false, window);
}
BENCHMARK(BM_StacksQuietTickAndFrameOnSdlWindow)->Iterations(30)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StacksBusiestTickAndFrameOnSdlWindow(benchmark::State& state) {
    if (platform::Window* window = SharedWindow(state)) MeasureTick(state, true, window);
}
BENCHMARK(BM_StacksBusiestTickAndFrameOnSdlWindow)->Iterations(30)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
