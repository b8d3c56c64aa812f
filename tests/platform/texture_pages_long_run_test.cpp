// A long game on the SDL back end (the dummy video driver's window): every
// image of the generated art is loaded and released, screen-sized group by
// group, 100 times over, while a few images stay loaded throughout as the
// digits and letters do in play. The shared pages must not grow.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/renderer.h"
#include "platform/render_backend.h"
#include "platform/window.h"
#include "tests/support/temp_workdir.h"

namespace {

constexpr int kRounds = 100;
constexpr int kGroups = 3;

TEST(TexturePagesLongRun, EveryImageLoadedAndReleasedAHundredTimesKeepsPagesAndMemoryBounded) {
    TempWorkdir workdir;
    std::vector<std::string> images;
    for (const auto& entry : std::filesystem::directory_iterator("Data/Images")) {
        if (entry.path().extension() == ".png") {
            images.push_back("Data/Images/" + entry.path().filename().string());
        }
    }
    ASSERT_GT(images.size(), 100u) << "no generated art in " << DataDir();
    std::sort(images.begin(), images.end());

    platform::Window window;
    ASSERT_TRUE(window.Open("Orvane")) << window.GetError();
    Renderer renderer;
    ASSERT_EQ(renderer.Init(window.CreateRenderBackend()), 0);
    const platform::RenderBackend& backend = *renderer.GetBackend();

    // Every eleventh image stays; the rest fall into groups, each group one
    // screen's worth, taken in turn.
    std::vector<std::vector<std::string>> groups(kGroups);
    for (std::size_t i = 0; i < images.size(); ++i) {
        if (i % 11 == 0) {
            renderer.CreatePicture(images[i]);
        } else {
            groups[i % kGroups].push_back(images[i]);
        }
    }
    platform::TextureStats firstRoundPeak;
    platform::TextureStats peak;
    for (int round = 0; round < kRounds; ++round) {
        for (const auto& group : groups) {
            std::vector<SpriteHandle> shown;
            for (const std::string& image : group) {
                shown.push_back(renderer.CreatePicture(image));
            }
            renderer.Render();
            const platform::TextureStats stats = backend.GetTextureStats();
            ASSERT_LE(stats.usedBytes, stats.bytes);
            platform::TextureStats& worst = round == 0 ? firstRoundPeak : peak;
            worst.pages = std::max(worst.pages, stats.pages);
            worst.bytes = std::max(worst.bytes, stats.bytes);
            worst.usedBytes = std::max(worst.usedBytes, stats.usedBytes);
            for (const SpriteHandle handle : shown) {
                renderer.DeleteSprite(handle);
            }
        }
    }
    ASSERT_GE(firstRoundPeak.pages, 1);
    // Past the first round the pages may gain one spare page at most, and
    // never hold much more than twice what the images on them take.
    EXPECT_LE(peak.pages, firstRoundPeak.pages + 1);
    EXPECT_LE(peak.bytes, firstRoundPeak.bytes + firstRoundPeak.bytes / firstRoundPeak.pages);
    EXPECT_LE(peak.usedBytes, firstRoundPeak.usedBytes);
    const platform::TextureStats last = backend.GetTextureStats();
    EXPECT_LE(last.pages, 2);  // only the kept images and one spare page remain
    EXPECT_EQ(renderer.GetTextureCount(), static_cast<int>((images.size() + 10) / 11));
}

}  // namespace
