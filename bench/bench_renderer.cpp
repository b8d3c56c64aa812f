// The renderer's cost per frame in one real window (run it under a display,
// e.g. Xvfb), beside its yardstick: 500 turned, tinted 64 by 64 sprites of one
// image drawn straight through SDL with the game's window settings; the same
// 500 sprites through the game's renderer, eight images taken in turn; and
// the sprites of the fullest Puzzle board, layout 24, with the generated art.
// Then the same frame's bookkeeping on the null back end, and CreatePicture
// on a path already in the texture cache.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/board_bench_setup.h"
#include "bench/raw_sprite_frame.h"
#include "engine/renderer.h"
#include "platform/null_render_backend.h"
#include "platform/window.h"

namespace {

constexpr int kSprites = 500;

void FillFrame(Renderer& renderer, ImageFolder& images) {
    std::vector<std::string> tiles;
    for (int i = 0; i < 8; ++i) {
        tiles.push_back(images.Tile(i));
    }
    for (int i = 0; i < kSprites; ++i) {
        PlaceSprite(renderer.GetSprite(renderer.CreatePicture(tiles[static_cast<std::size_t>(i % 8)])), i);
    }
}

void TurnAll(Renderer& renderer, int frame) {
    for (SpriteHandle handle : renderer.GetDrawOrder()) {
        renderer.GetSprite(handle).SetAngle(AngleOf(handle, frame));
    }
}

// The one window every benchmark on a display draws in; null without one.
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

// Builds the frame on the back end, then times turning every sprite and
// rendering, frame after frame.
void MeasureFrames(benchmark::State& state, std::unique_ptr<platform::RenderBackend> backend) {
    ImageFolder images;
    Renderer renderer;
    renderer.Init(std::move(backend));
    FillFrame(renderer, images);
    int frame = 0;
    for (auto _ : state) {
        TurnAll(renderer, ++frame);
        renderer.Render();
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}

// The yardstick: what SDL itself takes for the frame of 500 sprites, from
// one texture, with the game's window (full-screen desktop, 1024 by 768
// logical size, linear filtering).
void BM_RawSdlFrame(benchmark::State& state) {
    platform::Window* window = SharedWindow(state);
    if (window == nullptr) {
        return;
    }
    RawSpriteFrame raw(*window, kSprites);
    if (!raw.IsReady()) {
        state.SkipWithError("the tile could not be made into a texture");
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        raw.Draw(++frame);
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_RawSdlFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FrameOnSdlWindow(benchmark::State& state) {
    platform::Window* window = SharedWindow(state);
    if (window == nullptr) {
        return;
    }
    // The renderer and its back end end inside, before the window closes.
    MeasureFrames(state, window->CreateRenderBackend());
}
BENCHMARK(BM_FrameOnSdlWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

// A real screen's mix: every sprite of the fullest Puzzle board (tiles of
// several layers, border triangles, the board's background), as the Puzzle
// screen builds it from the generated art.
void BM_PuzzleBoardFrameOnSdlWindow(benchmark::State& state) {
    platform::Window* window = SharedWindow(state);
    if (window == nullptr) {
        return;
    }
    BoardBenchStage stage("orvane-renderer-bench");
    std::error_code error;
    const std::filesystem::path data =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "Data";
    std::filesystem::create_directory_symlink(data, stage.GetFolder() / "Data", error);
    stage.GetRenderer().Init(window->CreateRenderBackend());
    std::srand(24);
    const auto board = BuildPuzzleLevelBoard(24, false);
    const int sprites = stage.GetRenderer().GetSpriteCount();
    if (sprites == 0) {
        state.SkipWithError(("no generated art in " + data.string()).c_str());
        return;
    }
    for (auto _ : state) {
        stage.GetRenderer().Render();
    }
    state.counters["sprites"] = sprites;
    state.counters["images"] = stage.GetRenderer().GetTextureCount();
    state.SetItemsProcessed(state.iterations() * sprites);
}
BENCHMARK(BM_PuzzleBoardFrameOnSdlWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FrameOnNullBackEnd(benchmark::State& state) {
    MeasureFrames(state, std::make_unique<platform::NullRenderBackend>());
}
BENCHMARK(BM_FrameOnNullBackEnd)->Unit(benchmark::kMicrosecond);

void BM_CreatePictureOnCachedPath(benchmark::State& state) {
    ImageFolder images;
    Renderer renderer;
    renderer.Init(std::make_unique<platform::NullRenderBackend>());
    // A cache of a game screen's size; the wanted path is found last.
    std::string path;
    for (int i = 0; i < 60; ++i) {
        path = images.Tile(i);
        renderer.CreatePicture(path);
    }
    std::vector<SpriteHandle> made;
    made.reserve(1000);
    for (auto _ : state) {
        made.push_back(renderer.CreatePicture(path));
        if (made.size() == 1000) {
            state.PauseTiming();
            for (SpriteHandle handle : made) {
                renderer.DeleteSprite(handle);
            }
            made.clear();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_CreatePictureOnCachedPath)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
