// What a real window shows, read back from its renderer. Under ctest this is
// SDL's dummy video driver (a software renderer); the real-window check runs
// the same tests under Xvfb on the GL renderer, where linear filtering reads
// neighbouring texels and a page neighbour would bleed in.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/renderer.h"
#include "platform/png_image.h"
#include "platform/render_backend.h"
#include "platform/window.h"
#include "tests/support/drifting_scene.h"
#include "tests/support/temp_workdir.h"
#include "tests/support/test_images.h"

namespace {

class WindowPixels : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window_.Open("Orvane")) << window_.GetError();
        ASSERT_EQ(renderer_.Init(window_.CreateRenderBackend(&capture_)), 0);
    }

    // Images loaded around the one under test, so that it has neighbours on
    // its page; their sprites stay loaded but unseen.
    void LoadNeighbours(const std::string& stem, std::uint32_t rgba) {
        for (int i = 0; i < 12; ++i) {
            const SpriteHandle handle =
                renderer_.CreatePicture(WriteSolidPng(stem + std::to_string(i) + ".png", 24, 24, rgba));
            renderer_.GetSprite(handle).alpha = 0;
        }
    }

    TempWorkdir workdir_;
    platform::Window window_;
    platform::FrameCapture capture_;
    Renderer renderer_;
};

TEST_F(WindowPixels, APagedSpriteShowsNoNeighbourAtItsEdgesWhenScaledAndTurned) {
    LoadNeighbours("Green", 0x00FF00FF);
    const std::string opaque = WriteSolidPng("Red.png", 24, 24, 0xFF0000FF);
    const std::string faint = WriteSolidPng("FaintRed.png", 24, 24, 0xFF000080);
    const SpriteHandle a = renderer_.CreatePicture(opaque);
    const SpriteHandle b = renderer_.CreatePicture(faint);
    LoadNeighbours("Blue", 0x0000FFFF);
    ASSERT_GE(renderer_.GetBackend()->GetTextureStats().pages, 1);
    ASSERT_EQ(renderer_.GetBackend()->GetTextureStats().ownTextures, 0);

    struct Case {
        float scale;
        float degrees;
    };
    for (const Case c :
         {Case{3.0f, 30.0f}, Case{0.6f, 45.0f}, Case{2.5f, 0.0f}, Case{1.0f, 10.0f}, Case{7.0f, 80.0f}}) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << ", " << c.degrees << " degrees");
        for (const SpriteHandle handle : {a, b}) {
            SpriteRecord& sprite = renderer_.GetSprite(handle);
            sprite.scaleX = sprite.scaleY = c.scale;
            sprite.centreX = sprite.centreY = static_cast<int>(12 * c.scale);
            sprite.SetAngle(c.degrees);
            sprite.y = 200;
            sprite.x = handle == a ? 150 : 600;
        }
        renderer_.Render();
        ASSERT_GT(capture_.width, 0);
        int red = 0;
        int bled = 0;
        for (const std::uint32_t pixel : capture_.argb) {
            red += ((pixel >> 16) & 0xFF) > 40 ? 1 : 0;
            bled += (pixel & 0xFFFF) != 0 ? 1 : 0;  // any green or blue
        }
        const float outputScale = static_cast<float>(capture_.width) / 1024.0f;
        EXPECT_GT(red, static_cast<int>(2 * 24 * 24 * c.scale * c.scale * outputScale * outputScale * 0.8f));
        EXPECT_EQ(bled, 0);
    }
}

TEST_F(WindowPixels, ASpriteAtItsOwnSizeShowsTheSamePixelsWhetherItsPageIsFilteredOrNot) {
    // A pattern of fine detail, drawn first alone and then after a turned
    // sprite from the same page, which needs filtering, so that it is drawn
    // with filtering too. A picture shown one to one skips filtering where
    // it can; it must not show.
    platform::RgbaImage image;
    image.width = image.height = 20;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            image.pixels.insert(image.pixels.end(),
                                {static_cast<std::uint8_t>(x * 12), static_cast<std::uint8_t>(y * 12),
                                 static_cast<std::uint8_t>((x + y) % 2 * 200 + 20), 255});
        }
    }
    ASSERT_TRUE(platform::WritePngImage("Pattern.png", image));
    const SpriteHandle turned = renderer_.CreatePicture(WriteSolidPng("Turned.png", 20, 20, 0x808080FF));
    const SpriteHandle pattern = renderer_.CreatePicture("Pattern.png");
    renderer_.GetSprite(pattern).x = 101;
    renderer_.GetSprite(pattern).y = 103;
    renderer_.GetSprite(turned).x = 500;
    renderer_.GetSprite(turned).y = 500;

    renderer_.GetSprite(turned).alpha = 0;
    renderer_.Render();
    const platform::FrameCapture alone = capture_;
    renderer_.GetSprite(turned).alpha = 255;
    renderer_.GetSprite(turned).SetAngle(20.0f);
    renderer_.Render();
    ASSERT_EQ(alone.width, capture_.width);
    const float scale = static_cast<float>(capture_.width) / 1024.0f;
    for (int y = static_cast<int>(103 * scale); y < static_cast<int>(123 * scale); ++y) {
        for (int x = static_cast<int>(101 * scale); x < static_cast<int>(121 * scale); ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * capture_.width + x;
            for (const int shift : {16, 8, 0}) {
                ASSERT_NEAR(static_cast<int>((alone.argb[at] >> shift) & 0xFF),
                            static_cast<int>((capture_.argb[at] >> shift) & 0xFF), 1)
                    << x << "," << y;
            }
        }
    }
}

TEST_F(WindowPixels, AScaledSpriteDrawnAfterUnscaledOnesIsStillFiltered) {
    // Red and blue halves; stretched eight times, filtering blends them in
    // the middle. The unscaled sprite before it leaves its page unfiltered
    // when the picture is shown one to one.
    platform::RgbaImage image;
    image.width = 2;
    image.height = 2;
    image.pixels = {255, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0, 255, 0, 0, 255, 255};
    ASSERT_TRUE(platform::WritePngImage("Halves.png", image));
    renderer_.GetSprite(renderer_.CreatePicture(WriteSolidPng("Plain.png", 8, 8, 0x808080FF))).x = 10;
    const SpriteHandle stretched = renderer_.CreatePicture("Halves.png");
    renderer_.GetSprite(stretched).x = 200;
    renderer_.GetSprite(stretched).y = 200;
    renderer_.GetSprite(stretched).scaleX = 32.0f;
    renderer_.GetSprite(stretched).scaleY = 8.0f;
    renderer_.Render();
    const float scale = static_cast<float>(capture_.width) / 1024.0f;
    const int y = static_cast<int>(208 * scale);
    int blended = 0;
    for (int x = static_cast<int>(200 * scale); x < static_cast<int>(264 * scale); ++x) {
        const std::uint32_t pixel = capture_.argb[static_cast<std::size_t>(y) * capture_.width + x];
        blended += ((pixel >> 16) & 0xFF) > 40 && (pixel & 0xFF) > 40 ? 1 : 0;
    }
    EXPECT_GE(blended, 8);
}

TEST_F(WindowPixels, OpaqueAndBlendedSpritesTintsAndAlphaShowAsBefore) {
    // A white floor with sprites on it at 1:1 under the window's scale, read
    // at the middle of each sprite.
    const SpriteHandle floor = renderer_.CreatePicture(WriteSolidPng("Floor.png", 400, 100, 0xFFFFFFFF));
    renderer_.GetSprite(floor).x = 0;
    struct Case {
        const char* name;
        std::uint32_t rgba;    // the image's one colour
        std::uint32_t colour;  // the sprite's colour bytes
        std::uint32_t seen;    // 0xRRGGBB over white
    };
    const Case cases[] = {
        {"Grey", 0x808080FF, 0xFFFFFFFF, 0x808080},      // opaque, full opacity
        {"Grey2", 0x808080FF, 0x80FFFFFF, 0xBFBFBF},     // opaque image faded
        {"HalfBlue", 0x0000FF80, 0xFFFFFFFF, 0x7F7FFF},  // the image's own alpha
        {"Tinted", 0xFFFFFFFF, 0xFFFF8000, 0xFF8000},    // tint multiplies
        {"Keyed", 0x000000FF, 0xFFFFFFFF, 0xFFFFFF},     // opaque black is a hole
    };
    int x = 10;
    for (const Case& c : cases) {
        const SpriteHandle handle =
            renderer_.CreatePicture(WriteSolidPng(std::string(c.name) + ".png", 40, 40, c.rgba));
        renderer_.GetSprite(handle).x = x;
        renderer_.GetSprite(handle).y = 30;
        renderer_.GetSprite(handle).SetColour(c.colour);
        x += 70;
    }
    renderer_.Render();
    ASSERT_GT(capture_.width, 0);
    const float scale = static_cast<float>(capture_.width) / 1024.0f;
    x = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int px = static_cast<int>((static_cast<float>(x) + 20) * scale);
        const int py = static_cast<int>(50 * scale);
        const std::uint32_t pixel = capture_.argb[static_cast<std::size_t>(py) * capture_.width + px];
        for (const int shift : {16, 8, 0}) {
            EXPECT_NEAR(static_cast<int>((pixel >> shift) & 0xFF), static_cast<int>((c.seen >> shift) & 0xFF), 2)
                << std::hex << pixel;
        }
        x += 70;
    }
}

// The drifting scene drawn twice in the window from a fresh back end each
// time, redrawing only what changed and then every sprite whole: on the GL
// renderer, whose window keeps its last frame, the changed regions go
// straight into the window.
TEST_F(WindowPixels, TheDriftingSceneShowsEveryFrameAsDrawnWhole) {
    const std::vector<std::string> paths = WriteDriftingSceneImages();
    std::vector<std::vector<std::vector<std::uint32_t>>> passes;
    for (const bool skipping : {true, false}) {
        platform::FrameCapture capture;
        const std::unique_ptr<platform::RenderBackend> backend = window_.CreateRenderBackend(&capture);
        ASSERT_NE(backend, nullptr);
        backend->SetSkipping(skipping);
        std::vector<int> ids;
        for (const std::string& path : paths) {
            ids.push_back(backend->LoadTexture(path));
            ASSERT_NE(ids.back(), 0);
        }
        std::vector<std::vector<std::uint32_t>> frames;
        for (int frame = 0; frame < 90; ++frame) {
            backend->BeginFrame();
            for (platform::DrawCommand command : DriftingSceneFrame(frame)) {
                command.texture = ids[static_cast<std::size_t>(command.texture)];
                backend->Draw(command);
            }
            backend->EndFrame();
            frames.push_back(capture.argb);
        }
        if (capture.width != 1024 || capture.height != 768) {
            GTEST_SKIP() << "the picture is scaled here: a frame drawn whole filters each sprite, one drawn over "
                            "the kept picture filters the picture";
        }
        passes.push_back(frames);
    }
    for (std::size_t frame = 0; frame < passes[0].size(); ++frame) {
        const std::vector<std::uint32_t>& shown = passes[0][frame];
        const std::vector<std::uint32_t>& whole = passes[1][frame];
        ASSERT_EQ(shown.size(), whole.size());
        int differing = 0;
        for (std::size_t i = 0; i < shown.size(); ++i) differing += (shown[i] & 0xFFFFFF) != (whole[i] & 0xFFFFFF);
        ASSERT_EQ(differing, 0) << "frame " << frame;
    }
}

}  // namespace
