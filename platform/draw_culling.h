#pragma once

#include <cstdint>
#include <vector>

#include "platform/png_image.h"
#include "platform/render_backend.h"

namespace platform {

// What the alpha of an image lets through, tile by tile, known from its
// pixels when it is loaded. Large pictures are cut into square tiles so that
// a frame draws only the tiles that can show; a small one is a single tile.
class ImageCoverage {
public:
    enum class Tile : std::uint8_t { Clear, Mixed, Solid };  // alpha all 0, some, all 255

    static constexpr int kTileSize = 64;
    // Pictures at least this large on a side are cut into tiles.
    static constexpr int kTiledFrom = 256;

    ImageCoverage() = default;
    explicit ImageCoverage(const RgbaImage& image);

    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    bool IsTiled() const { return tileSize_ < width_ || tileSize_ < height_; }
    int GetTileSize() const { return tileSize_; }
    Tile At(int column, int row) const { return tiles_[static_cast<std::size_t>(row * columns_ + column)]; }
    // What the part [left, right) x [top, bottom) of the image lets through.
    Tile Of(int left, int top, int right, int bottom) const;
    // The smallest part [left, right) x [top, bottom) outside which every
    // pixel is clear; empty for an image clear all over.
    struct Box {
        int left = 0, top = 0, right = 0, bottom = 0;
    };
    const Box& GetContent() const { return content_; }

private:
    int width_ = 0;
    int height_ = 0;
    int tileSize_ = 1;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<Tile> tiles_;
    Box content_;
};

// One draw the back end makes: a part of an image put on screen.
struct DrawPiece {
    int command = 0;                                  // its command's position in the frame
    int srcLeft = 0, srcTop = 0, srcW = 0, srcH = 0;  // in image pixels
    float x = 0, y = 0, w = 0, h = 0;                 // the box on screen, before turning
    bool blended = true;                              // false: it replaces what is below
};

// A frame's draws as they are meant to look, cut down to the ones that show:
// large pictures drawn at their own size on whole pixels go tile by tile
// (clear tiles left out, solid ones unblended), and a draw hidden by the
// solid draws after it is left out. The picture stays the same pixel for
// pixel; only draws known to be covered completely go.
class DrawCulling {
public:
    struct Draw {
        DrawCommand command;
        const ImageCoverage* image = nullptr;
    };

    // width by height: the picture's pixels; draws outside show nothing.
    DrawCulling(int width, int height);

    // The pieces that show, back to front. With skipping off, one piece a
    // command, as the command asks, blended unless the whole image is solid.
    // Joined, a picture's tiles that lie side by side and draw alike go as
    // one piece.
    std::vector<DrawPiece> Cull(const std::vector<Draw>& frame, bool skipping, bool joined = true);

    // At its own size on whole pixels and unturned: any part of it shows
    // exactly the pixels it shows drawn with the rest.
    static bool IsPlain(const DrawPiece& piece, const Draw& draw);
    // The screen box, in whole pixels, that a piece may touch; false when it
    // lies off the picture.
    bool Bounds(const DrawPiece& piece, const Draw& draw, int& left, int& top, int& right, int& bottom) const;
    // The screen box, in whole pixels, that a piece fills with solid pixels
    // of its own; false when it fills none for sure.
    bool SolidBox(const DrawPiece& piece, const Draw& draw, int& left, int& top, int& right, int& bottom) const;

    // Pixels the pieces of the last Cull cover on screen, counted piece by
    // piece (what the rasteriser has to fill).
    double GetDrawnPixels() const { return drawnPixels_; }

private:
    // Covered cells are those that a solid piece covers completely.
    static constexpr int kCell = 4;

    bool IsCovered(const DrawPiece& piece, const Draw& draw) const;
    void Cover(const DrawPiece& piece, const Draw& draw);

    int width_;
    int height_;
    int columns_;
    int rows_;
    std::vector<std::uint8_t> covered_;
    double drawnPixels_ = 0;
};

}  // namespace platform
