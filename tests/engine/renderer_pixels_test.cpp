/*
 * Draws sprites through the real renderer onto an offscreen target and reads single pixels back,
 * to pin down rotation, scaling, tinting, blending, source rectangles and draw order. Each test
 * writes its own small images, puts them in place with Place, changes the sprite record, calls
 * Render and then looks at pixels with At or Near. Pixels are chosen just inside and just outside
 * the expected box, so a box that is shifted or has the wrong size is noticed. Places that no
 * sprite covers read as black.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/renderer.h"
#include "platform/offscreen_render_backend.h"
#include "platform/png_image.h"
#include "tests/support/temp_workdir.h"
#include "tests/support/test_images.h"

namespace {

// ReadPixel gives colours as 0xAARRGGBB, but the image writers take 0xRRGGBBAA. Red is thus
// 0xFFFF0000 here and 0xFF0000FF in a file, and the latter value means blue here.
constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kGrey = 0xFF808080;
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlue = 0xFF0000FF;

// rgba(x, y) gives 0xRRGGBBAA for each pixel.
std::string WriteImage(const std::string& path, int width, int height,
                       const std::function<std::uint32_t(int, int)>& rgba) {
    platform::RgbaImage image;
    image.width = width;
    image.height = height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t c = rgba(x, y);
            // Appends the bytes from the highest down, in the order red, green, blue, opacity:
            // 0xFF0000FF becomes 255, 0, 0, 255.
            image.pixels.insert(image.pixels.end(),
                                {static_cast<std::uint8_t>(c >> 24), static_cast<std::uint8_t>(c >> 16),
                                 static_cast<std::uint8_t>(c >> 8), static_cast<std::uint8_t>(c)});
        }
    }
    EXPECT_TRUE(platform::WritePngImage(path, image));
    return path;
}

class RendererPixels : public ::testing::Test {
protected:
    // Stops the test if the offscreen target cannot be set up. target_ is taken before the move,
    // after which the renderer owns the back end.
    void SetUp() override {
        auto backend = std::make_unique<platform::OffscreenRenderBackend>();
        ASSERT_TRUE(backend->IsReady());
        target_ = backend.get();
        renderer_.Init(std::move(backend));
    }

    std::uint32_t At(int x, int y) const { return target_->ReadPixel(x, y); }

    // Where, within `radius` of (x, y), the frame shows `colour`.
    bool Near(int x, int y, int radius, std::uint32_t colour) const {
        // A radius of 2 covers 5 by 5 pixels. The colour must match exactly, so a blended edge
        // pixel does not count.
        for (int dy = -radius; dy <= radius; ++dy) {
            for (int dx = -radius; dx <= radius; ++dx) {
                if (At(x + dx, y + dy) == colour) {
                    return true;
                }
            }
        }
        return false;
    }

    // If the picture cannot be made, the check reports it and the test goes on; the position then
    // lands in the scratch record, not in another sprite.
    SpriteHandle Place(const std::string& path, int x, int y) {
        const SpriteHandle handle = renderer_.CreatePicture(path);
        EXPECT_NE(handle, 0);
        renderer_.GetSprite(handle).x = x;
        renderer_.GetSprite(handle).y = y;
        return handle;
    }

    TempWorkdir workdir_;
    Renderer renderer_;
    platform::OffscreenRenderBackend* target_ = nullptr;
};

TEST_F(RendererPixels, PositiveRotationTurnsAnticlockwiseAboutTheCentre) {
    // Grey with a red 4 by 4 mark in its top-right corner (SDL's software
    // rotation may lose one edge row, so a single pixel would not do).
    const std::string marked =
        WriteImage("Marked.png", 64, 64, [](int x, int y) { return x >= 60 && y < 4 ? 0xFF0000FFu : 0x808080FFu; });
    // The corners of a 64 px box at 100, so the last pixel is 163: top-left, top-right,
    // bottom-right, bottom-left. Each case checks all four, so the mark must be at one corner and
    // absent from the others.
    const int corners[4][2] = {{100, 100}, {163, 100}, {163, 163}, {100, 163}};
    struct Case {
        float radians;
        int redX, redY;
    };
    for (const Case c :
         {Case{0.0f, 163, 100}, Case{1.5707964f, 100, 100}, Case{-1.5707964f, 163, 163}, Case{3.1415927f, 100, 163}}) {
        SCOPED_TRACE(c.radians);
        const SpriteHandle sprite = Place(marked, 100, 100);
        renderer_.GetSprite(sprite).rotation = c.radians;
        renderer_.Render();
        for (const auto& corner : corners) {
            const bool marked = corner[0] == c.redX && corner[1] == c.redY;
            EXPECT_EQ(Near(corner[0], corner[1], 2, kRed), marked) << corner[0] << "," << corner[1];
        }
        EXPECT_EQ(At(131, 131), kGrey);  // the box turns about its own centre
        EXPECT_EQ(At(99, 131), kBlack);
        // Pixel 164 is skipped because the edge of a turned picture may be off by one.
        EXPECT_EQ(At(165, 131), kBlack);
        // Removed so that the next angle is drawn alone and not over this one.
        renderer_.DeleteSprite(sprite);
    }
}

TEST_F(RendererPixels, TurnedScaledAndTintedTogether) {
    // White with a blue mark top-right; scaled twice, turned a quarter
    // anticlockwise about the scaled box's centre, tinted with green halved.
    const std::string marked =
        WriteImage("Marked.png", 64, 64, [](int x, int y) { return x >= 60 && y < 4 ? 0x0000FFFFu : 0xFFFFFFFFu; });
    const SpriteHandle sprite = Place(marked, 100, 100);
    SpriteRecord& record = renderer_.GetSprite(sprite);
    record.scaleX = 2.0f;
    record.scaleY = 2.0f;
    // The centre does not follow the scale. It was set to 32 from the 64 px image, and the doubled
    // box of 128 px needs 64 to turn about its own middle.
    record.centreX = 64;
    record.centreY = 64;
    record.SetAngle(90.0f);
    // The tint multiplies each colour channel. White becomes the tint itself, while the blue mark
    // has no green to lose and stays plain blue.
    record.SetColour(0xFFFF80FF);
    renderer_.Render();
    const std::uint32_t tinted = 0xFFFF80FF;
    EXPECT_TRUE(Near(103, 103, 2, kBlue));  // the mark, now top-left, 8 by 8
    EXPECT_FALSE(Near(224, 103, 2, kBlue));
    EXPECT_EQ(At(164, 164), tinted);
    EXPECT_EQ(At(225, 225), tinted);
    EXPECT_EQ(At(231, 164), kBlack);  // the box is 128 wide
    EXPECT_EQ(At(164, 231), kBlack);
}

TEST_F(RendererPixels, ScaleStretchesFromTheTopLeft) {
    const SpriteHandle sprite = Place(WriteSolidPng("Grey.png", 64, 64, 0x808080FF), 100, 100);
    renderer_.GetSprite(sprite).scaleX = 2.0f;
    renderer_.GetSprite(sprite).scaleY = 0.5f;
    renderer_.Render();
    // The box is 64 * 2 = 128 wide and 64 * 0.5 = 32 high, so it covers x 100 to 227 and y 100 to
    // 131. The first pixels beyond, 228 and 132, are black.
    EXPECT_EQ(At(100, 100), kGrey);
    EXPECT_EQ(At(227, 131), kGrey);
    EXPECT_EQ(At(228, 110), kBlack);
    EXPECT_EQ(At(150, 132), kBlack);
}

TEST_F(RendererPixels, ColourBytesTintAndFade) {
    struct Case {
        std::uint32_t argb;
        std::uint32_t seen;
    };
    const std::string white = WriteSolidPng("White.png", 16, 16, 0xFFFFFFFF);
    // On a white image the result is the tint itself. Opacity 0x80 over the black background gives
    // about half brightness, and opacity 0 leaves the background as it was.
    for (const Case c : {Case{0xFFFF0000, kRed}, Case{0xFF00FF00, 0xFF00FF00}, Case{0xFF808080, kGrey},
                         Case{0x00FFFFFF, kBlack}, Case{0x80FFFFFF, 0xFF808080}}) {
        SCOPED_TRACE(c.argb);
        const SpriteHandle sprite = Place(white, 10, 10);
        renderer_.GetSprite(sprite).SetColour(c.argb);
        renderer_.Render();
        const std::uint32_t seen = At(15, 15);
        // Compares red, green and blue one by one and allows a difference of 1, since blending may
        // round either way.
        for (int shift : {16, 8, 0}) {
            EXPECT_NEAR(static_cast<int>((seen >> shift) & 0xFF), static_cast<int>((c.seen >> shift) & 0xFF), 1);
        }
        renderer_.DeleteSprite(sprite);
    }
}

TEST_F(RendererPixels, AlphaOneStillDraws) {
    Place(WriteSolidPng("White.png", 16, 16, 0xFFFFFFFF), 0, 0);
    // Nearly black and not black, because opaque black in an image counts as transparent. At
    // opacity 1 it takes white down from 255 to about 254, so the pixel must differ from white but
    // stay at 0xFD or above.
    const SpriteHandle faint = Place(WriteSolidPng("Black2.png", 16, 16, 0x010101FF), 0, 0);
    renderer_.GetSprite(faint).alpha = 1;
    renderer_.Render();
    const std::uint32_t seen = At(5, 5);
    EXPECT_NE(seen, 0xFFFFFFFFu);
    EXPECT_GE(seen & 0xFF, 0xFDu);
}

TEST_F(RendererPixels, SourceRectangleDrawsThatPartOnly) {
    // Quadrants: red top-left, blue elsewhere.
    const std::string quads =
        WriteImage("Quads.png", 64, 64, [](int x, int y) { return x < 32 && y < 32 ? 0xFF0000FFu : 0x0000FFFFu; });
    const SpriteHandle part = Place(quads, 100, 100);
    renderer_.GetSprite(part).source = {0, 0, 32, 32};
    const SpriteHandle whole = Place(quads, 300, 100);
    // A rectangle of all zeros stands for the whole image, whereas the 32 px rectangle above
    // shrinks the drawn box to 32 px and does not stretch the part over 64.
    renderer_.GetSprite(whole).source = {0, 0, 0, 0};
    renderer_.Render();
    EXPECT_EQ(At(100, 100), kRed);
    EXPECT_EQ(At(131, 131), kRed);
    EXPECT_EQ(At(132, 100), kBlack);
    EXPECT_EQ(At(100, 132), kBlack);
    EXPECT_EQ(At(300, 100), kRed);
    EXPECT_EQ(At(363, 163), kBlue);
}

TEST_F(RendererPixels, ASourceRectangleReachingPastItsImageShowsNoNeighbour) {
    // Three images share a page; the middle one's rectangle asks for twice
    // its size, which is cut to the image and stretched over the box as SDL
    // cuts it to an image's own texture.
    Place(WriteSolidPng("Blue.png", 32, 32, 0x0000FFFF), 0, 0);
    const SpriteHandle red = Place(WriteSolidPng("Red.png", 32, 32, 0xFF0000FF), 100, 100);
    Place(WriteSolidPng("Grey.png", 32, 32, 0x808080FF), 0, 40);
    renderer_.GetSprite(red).source = {0, 0, 64, 64};
    renderer_.Render();
    // The box takes its size from the rectangle, 64 px, although the image has only 32. Sampling
    // every third pixel finds a strip of blue or grey, and ASSERT stops at the first wrong one.
    for (int y = 100; y < 164; y += 3) {
        for (int x = 100; x < 164; x += 3) {
            ASSERT_EQ(At(x, y), kRed) << x << "," << y;
        }
    }
    EXPECT_EQ(At(165, 131), kBlack);
    EXPECT_EQ(At(131, 165), kBlack);
}

TEST_F(RendererPixels, OpaqueBlackIsTransparentNearlyBlackIsNot) {
    Place(WriteSolidPng("Grey.png", 8, 8, 0x808080FF), 0, 0);
    // One value per column: opaque black, black with a trace of red, black with a trace of blue,
    // fully transparent, and white. Only the first and fourth let the grey sprite underneath show.
    const std::uint32_t columns[] = {0x000000FF, 0x010000FF, 0x000001FF, 0x00000000, 0xFFFFFFFF};
    Place(WriteImage("Keyed.png", 5, 8, [&columns](int x, int) { return columns[x]; }), 0, 0);
    renderer_.Render();
    EXPECT_EQ(At(0, 4), kGrey);
    EXPECT_EQ(At(1, 4), 0xFF010000u);
    EXPECT_EQ(At(2, 4), 0xFF000001u);
    EXPECT_EQ(At(3, 4), kGrey);
    EXPECT_EQ(At(4, 4), 0xFFFFFFFFu);
}

TEST_F(RendererPixels, DrawOrderDecidesWhatShowsOnTop) {
    const SpriteHandle x = Place(WriteSolidPng("Red.png", 32, 32, 0xFF0000FF), 0, 0);
    const SpriteHandle y = Place(WriteSolidPng("Grey.png", 32, 32, 0x808080FF), 8, 8);
    Place(WriteSolidPng("Blue.png", 32, 32, 0x0000FFFF), 16, 16);
    renderer_.Render();
    // This point lies in all three squares, so it shows whichever is in front. The point at 10, 10
    // used last lies only in red and grey, and turns black once both are deleted.
    EXPECT_EQ(At(20, 20), kBlue);
    renderer_.BringToFront(x);
    renderer_.Render();
    EXPECT_EQ(At(20, 20), kRed);
    renderer_.DeleteSprite(y);
    renderer_.DeleteSprite(x);
    renderer_.Render();
    EXPECT_EQ(At(20, 20), kBlue);
    EXPECT_EQ(At(10, 10), kBlack);
}

// Deleting both red sprites releases the first texture and moves blue to a lower index. Drawing
// blue afterwards shows that its sprite still finds the right image.
TEST_F(RendererPixels, LaterTexturesKeepTheirImagesWhenAnEarlierOneGoes) {
    const std::string red = WriteSolidPng("Red.png", 8, 8, 0xFF0000FF);
    const SpriteHandle a = Place(red, 0, 0);
    const SpriteHandle b = Place(red, 0, 0);
    Place(WriteSolidPng("Blue.png", 8, 8, 0x0000FFFF), 20, 0);
    renderer_.DeleteSprite(a);
    renderer_.DeleteSprite(b);
    renderer_.Render();
    EXPECT_EQ(At(24, 4), kBlue);
    EXPECT_EQ(At(4, 4), kBlack);
}

// Neither the sprite nor its picture is made again by the test; Restore alone has to bring the
// texture back.
TEST_F(RendererPixels, TexturesComeBackAfterADeviceReset) {
    Place(WriteSolidPng("Red.png", 8, 8, 0xFF0000FF), 0, 0);
    renderer_.OnDeviceLost();
    renderer_.Restore();
    ASSERT_TRUE(renderer_.IsDeviceOk());
    renderer_.Render();
    EXPECT_EQ(At(4, 4), kRed);
}

}  // namespace
