// Every screen of the game drawn twice on the offscreen back end, once as it
// draws in play (hidden draws skipped, large pictures drawn tile by tile,
// only the regions that changed since the frame before drawn again) and once
// drawing every sprite whole: the two pictures must be the same pixel for
// pixel.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/frame_counter.h"
#include "engine/palette.h"
#include "engine/renderer.h"
#include "engine/sound_manager.h"
#include "flow/game.h"
#include "platform/game_surface.h"
#include "platform/offscreen_render_backend.h"
#include "platform/recording_audio_backend.h"
#include "tests/support/headless_engine.h"
#include "tests/support/random_source.h"
#include "tests/support/resting_screens.h"
#include "tests/support/temp_workdir.h"

namespace {

using platform::kSurfaceHeight;
using platform::kSurfaceWidth;

// Hands every frame to two offscreen back ends: the one that skips draws
// every frame, as in play; the one that draws everything whole only the
// frames compared.
class TwoWayBackend : public platform::RenderBackend {
public:
    TwoWayBackend() { whole_.SetSkipping(false); }

    bool IsReady() const { return skipping_.IsReady() && whole_.IsReady(); }
    int LoadTexture(const std::string& path) override {
        const int texture = skipping_.LoadTexture(path);
        if (texture != 0) wholeTextures_[texture] = whole_.LoadTexture(path);

        return texture;
    }
    void ReleaseTexture(int texture) override {
        skipping_.ReleaseTexture(texture);
        whole_.ReleaseTexture(wholeTextures_[texture]);
        wholeTextures_.erase(texture);
    }
    void BeginFrame() override {
        skipping_.BeginFrame();
        frame_.clear();
    }
    void Draw(const platform::DrawCommand& command) override {
        skipping_.Draw(command);
        frame_.push_back(command);
    }
    bool EndFrame() override { return skipping_.EndFrame(); }
    bool Reset() override { return skipping_.Reset() && whole_.Reset(); }
    platform::FrameStats GetFrameStats() const override { return skipping_.GetFrameStats(); }

    // Draws the last frame whole; the pixels where the two differ, and the
    // first of them.
    int CompareLastFrame(int& firstX, int& firstY, std::uint32_t& skipped, std::uint32_t& whole) {
        whole_.BeginFrame();
        for (platform::DrawCommand command : frame_) {
            command.texture = wholeTextures_[command.texture];
            whole_.Draw(command);
        }
        whole_.EndFrame();
        int differing = 0;
        for (int y = 0; y < kSurfaceHeight; ++y) {
            for (int x = 0; x < kSurfaceWidth; ++x) {
                if (skipping_.ReadPixel(x, y) != whole_.ReadPixel(x, y) && differing++ == 0) {
                    firstX = x;
                    firstY = y;
                    skipped = skipping_.ReadPixel(x, y);
                    whole = whole_.ReadPixel(x, y);
                }
            }
        }
        return differing;
    }
    int GetSpritesDrawn() const { return static_cast<int>(frame_.size()); }

private:
    platform::OffscreenRenderBackend skipping_;
    platform::OffscreenRenderBackend whole_;
    std::map<int, int> wholeTextures_;
    std::vector<platform::DrawCommand> frame_;
};

class SkippedDrawsPixels : public testing::TestWithParam<int> {};

TEST_P(SkippedDrawsPixels, EveryFrameLooksAsWithEverySpriteDrawnWhole) {
    const RestingScreen screen = RestingScreens()[static_cast<std::size_t>(GetParam())];
    SCOPED_TRACE(screen.name);
    TempWorkdir workdir;
    ScopedRandomSource random(FixedSequence(7));
    g_FrameCounter = 0;
    ResetColourDigits();
    auto display = std::make_unique<TwoWayBackend>();
    TwoWayBackend* twoWay = display.get();
    ASSERT_TRUE(twoWay->IsReady());
    HeadlessEngine engine(std::move(display));
    Renderer& renderer = engine.GetRenderer();
    {
        screen.writeRoster();
        Game game;
        ASSERT_TRUE(screen.enter(game));
        // The way onto the screen and a while on it, the pointer going over
        // it; every frame drawn, as redrawing what changed needs, every
        // fifth compared.
        int compared = 0;
        for (int tick = 0; tick < 90 && screen.isOn(game); ++tick) {
            game.OnMouseMove(0, (tick * 37) % kSurfaceWidth, 150 + (tick * 23) % 500);
            game.Update();
            renderer.Render();
            if (tick % 5 != 4) continue;
            int x = 0, y = 0;
            std::uint32_t skipped = 0, whole = 0;
            const int differing = twoWay->CompareLastFrame(x, y, skipped, whole);
            ++compared;
            ASSERT_EQ(differing, 0) << "tick " << tick << ", " << twoWay->GetSpritesDrawn() << " sprites: first at ("
                                    << x << ", " << y << ") " << std::hex << skipped << " instead of " << whole;
        }
        EXPECT_GE(compared, 10);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, SkippedDrawsPixels, testing::Range(0, static_cast<int>(RestingScreens().size())),
                         [](const testing::TestParamInfo<int>& info) {
                             std::string name = RestingScreens()[static_cast<std::size_t>(info.param)].name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
