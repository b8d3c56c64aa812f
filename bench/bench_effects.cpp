// The cost of one game tick of effects: 1,000 sprite groups of four layers
// each (a tile's four faces on one top-left), every one with a running effect,
// on the null render back end.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/effects/blink.h"
#include "engine/effects/pulse.h"
#include "engine/effects/quarter_turn_left.h"
#include "engine/effects/spin.h"
#include "engine/frame_counter.h"
#include "engine/renderer.h"
#include "engine/sprite_group.h"
#include "platform/null_render_backend.h"
#include "platform/png_image.h"

namespace {

constexpr int kGroups = 1000;
constexpr int kLayers = 4;

// A 64 by 64 image in a temporary folder of the benchmark's own.
class TileImage {
public:
    TileImage() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvane-bench-XXXXXX").string();
        // mkdtemp overwrites the six X's in place, so it needs the string's own writable buffer;
        // pattern then holds the name of the folder it made.
        if (mkdtemp(pattern.data()) != nullptr) {
            folder_ = pattern;
        }
        platform::RgbaImage image;
        image.width = 64;
        image.height = 64;
        // Four bytes a pixel, 16,384 in all. The alpha byte is 200 too, so the image is not fully
        // opaque.
        image.pixels.assign(64 * 64 * 4, 200);
        path_ = (folder_ / "Tile.png").string();
        platform::WritePngImage(path_, image);
    }
    ~TileImage() {
        // With an error code to fill, a failed removal is dropped rather than thrown out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    const std::string& Path() const { return path_; }

private:
    std::filesystem::path folder_;
    std::string path_;
};

// The index alone fixes the kind and its arguments, so 1,000 groups get 250 of each kind. Group 7
// gives 7 % 4 = 3, a Blink whose first argument is 7.
std::unique_ptr<Effect> MakeEffect(int i) {
    switch (i % 4) {
    case 0:
        return std::make_unique<QuarterTurnLeft>(5);
    case 1:
        return std::make_unique<Pulse>(50, false, 0.2f);
    case 2:
        return std::make_unique<Spin>(2, false);
    default:
        return std::make_unique<Blink>(i % 50, 50, 50);
    }
}

void BM_TickEffectsOfSpriteGroups(benchmark::State& state) {
    TileImage image;
    Renderer renderer;
    renderer.Init(std::make_unique<platform::NullRenderBackend>());
    Renderer* previous = g_Renderer;
    // The global points at this local renderer only for the run, and must be put back before the
    // function returns.
    g_Renderer = &renderer;

    std::vector<SpriteHandle> sprites;
    std::vector<std::unique_ptr<SpriteGroup>> groups;
    for (int i = 0; i < kGroups; ++i) {
        auto group = std::make_unique<SpriteGroup>();
        for (int layer = 0; layer < kLayers; ++layer) {
            const SpriteHandle sprite = renderer.CreatePicture(image.Path());
            SpriteRecord& record = renderer.GetSprite(sprite);
            // Sixteen groups to a row: group 37 stands at x = 5 * 64 = 320, y = 2 * 12 = 24.
            record.x = (i % 16) * 64;
            record.y = (i / 16) * 12;
            sprites.push_back(sprite);
            group->AddLayer(sprite);
        }
        group->SetEffect(MakeEffect(i));
        groups.push_back(std::move(group));
    }

    for (auto _ : state) {
        // Advanced once per pass, so all groups tick on the same frame number.
        ++g_FrameCounter;
        for (int i = 0; i < kGroups; ++i) {
            SpriteGroup& group = *groups[static_cast<std::size_t>(i)];
            group.TickEffect();
            // As a board does: a finished turn is replaced by the next.
            if (!group.IsEffectRunning()) {
                // The same index brings back the same kind of effect, so the mix stays constant.
                // Building it counts in the measured time.
                group.SetEffect(MakeEffect(i));
            }
        }
        benchmark::ClobberMemory();
    }
    // An item is one group's tick, not one layer's.
    state.SetItemsProcessed(state.iterations() * kGroups);

    // The groups go first, so that none is left holding handles of deleted sprites.
    groups.clear();
    for (const SpriteHandle sprite : sprites) {
        renderer.DeleteSprite(sprite);
    }
    g_Renderer = previous;
}

BENCHMARK(BM_TickEffectsOfSpriteGroups)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
