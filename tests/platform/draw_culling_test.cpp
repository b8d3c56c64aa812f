/*
 * Checks which parts of a frame's draws are left to paint once hidden and clear parts are taken
 * out, and which draws repeat from the frame before. Images are built from an alpha function and
 * turned into ImageCoverage, and draws are handed to DrawCulling::Cull from back to front. It
 * returns pieces that name their draw by index, so a draw may yield none, one or several. Cull's
 * second argument turns the skipping off. StillDraws, tested last, keeps the previous frame
 * between calls, so there the order of calls matters.
 */
#include "platform/draw_culling.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/still_draws.h"
#include "tests/support/draw_command_at.h"

namespace {

using platform::DrawCommand;
using platform::DrawCulling;
using platform::DrawPiece;
using platform::ImageCoverage;
using platform::RgbaImage;
using platform::StillDraws;

// width by height, its alpha given pixel by pixel.
RgbaImage Image(int width, int height, std::uint8_t (*alpha)(int x, int y)) {
    RgbaImage image;
    image.width = width;
    image.height = height;
    // Pixels go in row by row from the top, four bytes each with alpha last.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.pixels.insert(image.pixels.end(), {200, 100, 50, alpha(x, y)});
    return image;
}

// Draws hold pointers to these coverages, so they are kept at file scope, where they outlive every
// frame that uses them.
const ImageCoverage kScreen(Image(1024, 768, [](int, int) -> std::uint8_t { return 255; }));
const ImageCoverage kSprite(Image(64, 64, [](int x, int) -> std::uint8_t { return x < 32 ? 255 : 128; }));
const ImageCoverage kSolidSprite(Image(64, 64, [](int, int) -> std::uint8_t { return 255; }));
// Left half solid, right half clear.
const ImageCoverage kHalf(Image(512, 256, [](int x, int) -> std::uint8_t { return x < 256 ? 255 : 0; }));

// `command` is the draw's place in the list given to Cull; a count of 0 means it was left out
// entirely.
int PiecesOf(const std::vector<DrawPiece>& pieces, int command) {
    int count = 0;
    for (const DrawPiece& piece : pieces) count += piece.command == command;
    return count;
}

TEST(DrawCulling, WhatSolidDrawsInFrontCoverCompletelyIsLeftOut) {
    struct Case {
        const char* what;
        DrawCulling::Draw front;
        bool backShown;  // a 64x64 sprite at (100, 100) behind `front`
    };
    DrawCommand faded = DrawAt(1, 0, 0);
    // Alpha FE is 254 of 255: even this slight transparency lets the sprite behind show through.
    faded.argb = 0xFEFFFFFF;
    DrawCommand turned = DrawAt(1, 0, 0);
    turned.rotation = 0.5f;
    DrawCommand scaled = DrawAt(1, 0, 0);
    // Grows the screen from its top left corner to 1536 by 1152, so it still covers the sprite.
    scaled.scaleX = 1.5f;
    // The sprite behind spans 100 to 164 both ways. A screen moved to x 101 leaves its column 100
    // bare. The half picture at (80, 80) is solid from 80 to 336 and hides it; at x -200 the solid
    // part ends at 56, and only the clear half lies over the sprite.
    const Case cases[] = {
        {"a solid screen", {DrawAt(1, 0, 0), &kScreen}, false},
        {"a solid screen, tinted",
         {[] {
              DrawCommand c = DrawAt(1, 0, 0);
              c.argb = 0xFF102030;
              return c;
          }(),
          &kScreen},
         false},
        {"a solid screen moved off by one pixel", {DrawAt(1, 101, 0), &kScreen}, true},
        {"a solid screen not quite opaque", {faded, &kScreen}, true},
        {"a solid screen, turned", {turned, &kScreen}, true},
        {"a solid screen, scaled from the corner", {scaled, &kScreen}, false},
        {"a solid sprite over the very box", {DrawAt(2, 100, 100), &kSolidSprite}, false},
        {"a solid sprite over most of it", {DrawAt(2, 101, 100), &kSolidSprite}, true},
        {"a sprite half solid", {DrawAt(2, 100, 100), &kSprite}, true},
        {"the solid half of a picture", {DrawAt(3, 80, 80), &kHalf}, false},
        {"the clear half of a picture", {DrawAt(3, -200, 80), &kHalf}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawCulling culling(1024, 768);
        // The order decides what is hidden: index 0 is the sprite behind, index 1 the draw in
        // front.
        const std::vector<DrawCulling::Draw> frame = {{DrawAt(2, 100, 100), &kSprite}, c.front};
        const std::vector<DrawPiece> pieces = culling.Cull(frame, true);
        EXPECT_EQ(PiecesOf(pieces, 0), c.backShown ? 1 : 0);
        EXPECT_GE(PiecesOf(pieces, 1), 1) << "what is in front always shows";
    }
}

TEST(DrawCulling, LargePicturesGoByTheirTilesThatShowJoinedIntoRectangles) {
    DrawCulling culling(1024, 768);
    // The solid half goes as one unblended draw; the clear half not at all.
    const std::vector<DrawPiece> pieces = culling.Cull({{DrawAt(3, 10, 20), &kHalf}}, true);
    // The solid half must come back as one rectangle of 256 by 256, not as a piece per tile.
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].srcLeft, 0);
    EXPECT_EQ(pieces[0].srcTop, 0);
    EXPECT_EQ(pieces[0].srcW, 256);
    EXPECT_EQ(pieces[0].srcH, 256);
    EXPECT_EQ(pieces[0].x, 10.0f);
    EXPECT_EQ(pieces[0].y, 20.0f);
    EXPECT_FALSE(pieces[0].blended);
    // Counts only what is painted: 65536 pixels, half of the picture's 512 by 256.
    EXPECT_EQ(culling.GetDrawnPixels(), 256.0 * 256.0);

    // A solid sprite over the middle of the picture leaves the tiles it
    // covers out: what is left still shows every pixel around it.
    const std::vector<DrawPiece> around =
        culling.Cull({{DrawAt(3, 0, 0), &kHalf}, {DrawAt(2, 64, 64), &kSolidSprite}}, true);
    // Areas are added up because the shape and number of the pieces around the hole are left open.
    // The sprite lines up with the tiles, so exactly its own pixels go: 65536 - 4096 = 61440.
    double pixels = 0;
    for (const DrawPiece& piece : around)
        if (piece.command == 0) pixels += static_cast<double>(piece.srcW) * piece.srcH;
    EXPECT_EQ(pixels, 256.0 * 256.0 - 64.0 * 64.0);

    // Off, the picture goes whole and blended: the whole image is not solid.
    const std::vector<DrawPiece> whole = culling.Cull({{DrawAt(3, 10, 20), &kHalf}}, false);
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_EQ(whole[0].srcW, 512);
    EXPECT_TRUE(whole[0].blended);
}

TEST(DrawCulling, APlainSpriteGoesAsThePartOfItsImageThatIsNotClear) {
    // Clear but for the box [20, 50) x [10, 30), one pixel of it faint.
    const ImageCoverage margined(Image(64, 48, [](int x, int y) -> std::uint8_t {
        if (x == 20 && y == 10) return 1;
        return x >= 20 && x < 50 && y >= 10 && y < 30 ? 200 : 0;
    }));
    const ImageCoverage clear(Image(40, 40, [](int, int) -> std::uint8_t { return 0; }));
    DrawCommand scaled = DrawAt(0, 100, 200);
    // Scaling blends neighbouring pixels, so cutting at the box would change its edges; the image
    // goes whole.
    scaled.scaleX = 2.0f;
    DrawCommand turned = DrawAt(0, 100, 200);
    turned.rotation = 0.3f;
    DrawCommand cut = DrawAt(0, 100, 200);
    // The part taken is [30, 64) x [0, 20). Where it meets the box that is not clear, [30, 50) x
    // [10, 20) is left: 20 by 10 pixels.
    cut.srcLeft = 30;
    cut.srcTop = 0;
    cut.srcRight = 64;
    cut.srcBottom = 20;
    struct Case {
        const char* what;
        DrawCulling::Draw draw;
        int srcLeft, srcTop, srcW, srcH;
        // The piece moves by what was trimmed from its left and top: 100 + 20 = 120 and 200 + 10 =
        // 210 for the plain sprite. The cut part loses nothing on the left, so its x stays 100.
        float x, y;
    };
    const Case cases[] = {
        {"at its own size on whole pixels", {DrawAt(0, 100, 200), &margined}, 20, 10, 30, 20, 120, 210},
        {"a part of it", {cut, &margined}, 30, 10, 20, 10, 100, 210},
        {"scaled: filtering reaches past the box", {scaled, &margined}, 0, 0, 64, 48, 100, 200},
        {"turned", {turned, &margined}, 0, 0, 64, 48, 100, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawCulling culling(1024, 768);
        const std::vector<DrawPiece> pieces = culling.Cull({c.draw}, true);
        ASSERT_EQ(pieces.size(), 1u);
        EXPECT_EQ(pieces[0].srcLeft, c.srcLeft);
        EXPECT_EQ(pieces[0].srcTop, c.srcTop);
        EXPECT_EQ(pieces[0].srcW, c.srcW);
        EXPECT_EQ(pieces[0].srcH, c.srcH);
        EXPECT_EQ(pieces[0].x, c.x);
        EXPECT_EQ(pieces[0].y, c.y);
        // An alpha of 200 is not solid, so trimming alone does not make a piece unblended.
        EXPECT_TRUE(pieces[0].blended);
    }
    DrawCulling culling(1024, 768);
    EXPECT_TRUE(culling.Cull({{DrawAt(0, 10, 10), &clear}}, true).empty()) << "a clear image draws nothing";
    const std::vector<DrawPiece> whole = culling.Cull({{DrawAt(0, 100, 200), &margined}}, false);
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_EQ(whole[0].srcW, 64) << "with skipping off, every sprite goes whole";
}

// Next gives, for each draw, the index of an equal draw in the frame before, or kNew if none is
// left to pair with.
TEST(StillDraws, TheDrawsTheFrameBeforeMadeTooEachPairedOnce) {
    StillDraws still;
    const DrawCommand screen = DrawAt(1, 0, 0);
    const DrawCommand sprite = DrawAt(2, 100, 100);
    DrawCommand moved = sprite;
    // One pixel of movement is enough to make it a different draw.
    moved.x = 101;
    constexpr int kNew = StillDraws::kNew;
    EXPECT_EQ(still.Next({screen, sprite}), (std::vector<int>{kNew, kNew})) << "nothing before the first frame";
    EXPECT_EQ(still.Next({screen, sprite}), (std::vector<int>{0, 1}));
    // This frame becomes the base for the next call. There the first `moved` pairs with index 1
    // and `screen` with index 0, so a changed order does not break the pairing, and the second
    // `moved` finds its partner taken.
    EXPECT_EQ(still.Next({screen, moved}), (std::vector<int>{0, kNew}));
    // Two equal draws where the frame before had one: one of them is new.
    EXPECT_EQ(still.Next({moved, screen, moved}), (std::vector<int>{1, 0, kNew}));
    // Drops the remembered frame, so draws that would have matched count as new, as at the start.
    still.Forget();
    EXPECT_EQ(still.Next({moved, screen}), (std::vector<int>{kNew, kNew}));
}

}  // namespace
