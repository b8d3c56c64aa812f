// The renderer's cost per frame: 500 turned, tinted 64 by 64 sprites through
// SDL's accelerated renderer in a real window (run it under a display, e.g.
// Xvfb), the same frame's bookkeeping on the null back end, and CreatePicture
// on a path already in the texture cache.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "engine/renderer.h"
#include "platform/null_render_backend.h"
#include "platform/png_image.h"
#include "platform/window.h"

namespace {

constexpr int kSprites = 500;

// The benchmark's images live in a temporary folder of their own.
class ImageFolder {
public:
    ImageFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvane-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
    }
    ~ImageFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    // A 64 by 64 tile with a frame, so that turning it has something to show.
    std::string Tile(int number) {
        platform::RgbaImage image;
        image.width = 64;
        image.height = 64;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                const bool edge = x < 4 || y < 4 || x > 59 || y > 59;
                image.pixels.insert(image.pixels.end(), {static_cast<std::uint8_t>(edge ? 255 : 40 + number),
                                                         static_cast<std::uint8_t>(edge ? 255 : 120),
                                                         static_cast<std::uint8_t>(200), 255});
            }
        }
        const std::string path = (path_ / ("Tile" + std::to_string(number) + ".png")).string();
        platform::WritePngImage(path, image);
        return path;
    }

private:
    std::filesystem::path path_;
};

void FillFrame(Renderer& renderer, ImageFolder& images) {
    std::vector<std::string> tiles;
    for (int i = 0; i < 8; ++i) {
        tiles.push_back(images.Tile(i));
    }
    for (int i = 0; i < kSprites; ++i) {
        const SpriteHandle handle = renderer.CreatePicture(tiles[static_cast<std::size_t>(i % 8)]);
        SpriteRecord& sprite = renderer.GetSprite(handle);
        sprite.x = (i * 37) % 960;
        sprite.y = (i * 53) % 704;
        sprite.SetAngle(static_cast<float>(i * 7 % 360));
        sprite.SetColour(0xC0000000u | static_cast<std::uint32_t>(i * 2654435761u & 0xFFFFFF));
    }
}

void TurnAll(Renderer& renderer, int frame) {
    for (SpriteHandle handle : renderer.GetDrawOrder()) {
        renderer.GetSprite(handle).SetAngle(static_cast<float>((handle * 7 + frame) % 360));
    }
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

void BM_FrameOnSdlWindow(benchmark::State& state) {
    platform::Window window;
    if (!window.Open("Orvane")) {
        state.SkipWithError(("no display: " + window.GetError()).c_str());
        return;
    }
    state.SetLabel(window.GetRendererName());
    // The renderer and its back end end inside, before the window closes.
    MeasureFrames(state, window.CreateRenderBackend());
}
BENCHMARK(BM_FrameOnSdlWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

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
