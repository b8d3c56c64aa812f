/*
 * Turns a frame of draw commands into the pieces worth drawing. ImageCoverage sorts the tiles of
 * an image by alpha into clear, mixed and solid; Cull uses this to cut commands into pieces, drop
 * clear ones and decide which need blending. With skipping on, it then walks the pieces front to
 * back and drops those hidden behind solid ones, and with joined on it merges neighbours again.
 * The result keeps the back to front order of the commands. IsCovered and Cover share the covered_
 * grid, which each skipping call resets, and drawnPixels_ describes the latest call.
 */
#include "platform/draw_culling.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Reads the alpha byte, the fourth of each pixel. An alpha of 128 sets both flags, so one
// half-transparent pixel is enough to make the area Mixed; Solid needs 255 throughout, and an
// empty area comes out Clear.
ImageCoverage::Tile KindOf(const RgbaImage& image, int left, int top, int right, int bottom) {
    bool anyClear = false;
    bool anySolid = false;
    for (int y = top; y < bottom; ++y) {
        const std::uint8_t* pixel = &image.pixels[(static_cast<std::size_t>(y) * image.width + left) * 4 + 3];
        for (int x = left; x < right; ++x, pixel += 4) {
            anyClear |= *pixel != 255;
            anySolid |= *pixel != 0;
        }
    }
    if (!anySolid) return ImageCoverage::Tile::Clear;
    return anyClear ? ImageCoverage::Tile::Mixed : ImageCoverage::Tile::Solid;
}

// Whole turns (a spin that has come round) leave a sprite unturned.
bool IsUnturned(float rotation) {
    // The remainder lies between -180 and 180, so turns just under and just over a full one both
    // come out near 0. A float holding 2 pi is about 0.00001 degrees off, which the tolerance
    // takes in.
    const double degrees = static_cast<double>(rotation) * 180.0 / M_PI;
    return std::abs(std::remainder(degrees, 360.0)) < 1e-4;
}

// The piece that draws all a command asks for; false when it shows nothing.
bool WholePiece(const DrawCulling::Draw& draw, DrawPiece& piece) {
    const DrawCommand& command = draw.command;
    const ImageCoverage& image = *draw.image;
    // Four zeros stand for the whole image, so they must be recognised before the test for an
    // empty rectangle, which would otherwise reject them.
    const bool whole = command.srcLeft == 0 && command.srcTop == 0 && command.srcRight == 0 && command.srcBottom == 0;
    const int left = whole ? 0 : command.srcLeft;
    const int top = whole ? 0 : command.srcTop;
    const int right = whole ? image.GetWidth() : command.srcRight;
    const int bottom = whole ? image.GetHeight() : command.srcBottom;
    if (right <= left || bottom <= top) return false;  // an empty or inverted rectangle shows nothing
    // A rectangle reaching past the image is cut to it (and the rest
    // stretched over the box), as a texture of its own would cut it.
    piece.srcLeft = std::max(left, 0);
    piece.srcTop = std::max(top, 0);
    piece.srcW = std::min(right, image.GetWidth()) - piece.srcLeft;
    piece.srcH = std::min(bottom, image.GetHeight()) - piece.srcTop;
    if (piece.srcW <= 0 || piece.srcH <= 0) return false;
    piece.x = command.x;
    piece.y = command.y;
    // The size comes from the rectangle before it was cut. Columns 50 to 150 of an image 100 wide
    // give srcW 50 but w 100 at scale 1, so IsPlain refuses the piece and it is not trimmed or
    // tiled. A negative scale gives a negative size, which Bounds allows for.
    piece.w = static_cast<float>(right - left) * command.scaleX;
    piece.h = static_cast<float>(bottom - top) * command.scaleY;
    return true;
}

// A piece at its own size cut down to the part of its image that is not
// clear: the rest would blend to nothing. False when nothing is left.
bool TrimToContent(DrawPiece& piece, const ImageCoverage::Box& content) {
    const int left = std::max(piece.srcLeft, content.left);
    const int top = std::max(piece.srcTop, content.top);
    const int right = std::min(piece.srcLeft + piece.srcW, content.right);
    const int bottom = std::min(piece.srcTop + piece.srcH, content.bottom);
    if (right <= left || bottom <= top) return false;
    // One image pixel is one picture pixel here, so the position moves by as much as the source
    // does: with srcLeft 0, content starting at 3 and x at 10, the piece now starts at 13. On a
    // scaled piece this shift would be wrong, which is why Cull calls this for plain pieces alone.
    piece.x += static_cast<float>(left - piece.srcLeft);
    piece.y += static_cast<float>(top - piece.srcTop);
    piece.srcLeft = left;
    piece.srcTop = top;
    piece.srcW = right - left;
    piece.srcH = bottom - top;
    piece.w = static_cast<float>(piece.srcW);
    piece.h = static_cast<float>(piece.srcH);
    return true;
}

}  // namespace

ImageCoverage::ImageCoverage(const RgbaImage& image) : width_(image.width), height_(image.height) {
    const bool tiled = image.width >= kTiledFrom || image.height >= kTiledFrom;
    // A small image gets a single tile as large as its longer side. The 1 keeps the divisions
    // below from dividing by zero when the image is empty.
    tileSize_ = tiled ? kTileSize : std::max({image.width, image.height, 1});
    columns_ = (image.width + tileSize_ - 1) / tileSize_;
    rows_ = (image.height + tileSize_ - 1) / tileSize_;
    tiles_.resize(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_));
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            tiles_[static_cast<std::size_t>(row * columns_ + column)] =
                KindOf(image, column * tileSize_, row * tileSize_, std::min((column + 1) * tileSize_, width_),
                       std::min((row + 1) * tileSize_, height_));
        }
    }
    // The box starts inside out, so the first pixel that is not clear sets all four sides. Right
    // and bottom lie one past the last such pixel; if none is found the box is still inside out at
    // the end and is reset.
    content_ = {width_, height_, 0, 0};
    for (int y = 0; y < height_; ++y) {
        const std::uint8_t* pixel = &image.pixels[static_cast<std::size_t>(y) * image.width * 4 + 3];
        for (int x = 0; x < width_; ++x, pixel += 4) {
            if (*pixel == 0) continue;
            content_.left = std::min(content_.left, x);
            content_.right = std::max(content_.right, x + 1);
            content_.top = std::min(content_.top, y);
            content_.bottom = std::max(content_.bottom, y + 1);
        }
    }
    if (content_.right <= content_.left) content_ = {};
}

// Answers from whole tiles, not pixels. Clear and Solid hold for the entire rectangle, but Mixed
// may be returned for a part that is itself solid when its tile has clear pixels elsewhere. A
// rectangle outside the image counts as Clear.
ImageCoverage::Tile ImageCoverage::Of(int left, int top, int right, int bottom) const {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, width_);
    bottom = std::min(bottom, height_);
    if (left >= right || top >= bottom) return Tile::Clear;
    bool anyClear = false;
    bool anySolid = false;
    for (int row = top / tileSize_; row <= (bottom - 1) / tileSize_; ++row) {
        for (int column = left / tileSize_; column <= (right - 1) / tileSize_; ++column) {
            const Tile tile = At(column, row);
            anyClear |= tile != Tile::Solid;
            anySolid |= tile != Tile::Clear;
        }
    }
    if (!anySolid) return Tile::Clear;
    return anyClear ? Tile::Mixed : Tile::Solid;
}

// The grid rounds up, so a last column or row of cells may stick out past the picture; Cover has
// to allow for that.
DrawCulling::DrawCulling(int width, int height)
    : width_(width), height_(height), columns_((width + kCell - 1) / kCell), rows_((height + kCell - 1) / kCell) {}

std::vector<DrawPiece> DrawCulling::Cull(const std::vector<Draw>& frame, bool skipping, bool joined) {
    std::vector<DrawPiece> pieces;
    pieces.reserve(frame.size());
    for (std::size_t i = 0; i < frame.size(); ++i) {
        const DrawCommand& command = frame[i].command;
        const ImageCoverage& image = *frame[i].image;
        DrawPiece piece;
        // Commands that show nothing add no piece, so positions in pieces and in frame drift
        // apart; piece.command is the way back to the command.
        if (!WholePiece(frame[i], piece)) continue;
        piece.command = static_cast<int>(i);
        const bool fullAlpha = (command.argb >> 24) == 255;
        if (!skipping) {
            // Without skipping, each command stays one piece and nothing is trimmed or hidden.
            // Blending is left out when neither the command's alpha nor any pixel of the image
            // lets the background through.
            piece.blended =
                !(fullAlpha && image.Of(0, 0, image.GetWidth(), image.GetHeight()) == ImageCoverage::Tile::Solid);
            pieces.push_back(piece);
            continue;
        }
        const bool plain = IsPlain(piece, frame[i]);
        // Trimming keeps a plain piece plain: its size still equals its source and it moves by
        // whole pixels, so the value of plain holds for the code below.
        if (plain && !TrimToContent(piece, image.GetContent())) continue;
        if (!plain || !image.IsTiled()) {
            const ImageCoverage::Tile part =
                image.Of(piece.srcLeft, piece.srcTop, piece.srcLeft + piece.srcW, piece.srcTop + piece.srcH);
            if (part == ImageCoverage::Tile::Clear) {
                continue;
            }
            // Filtering samples beyond the part drawn: only a solid image
            // goes unblended when scaled or turned.
            const ImageCoverage::Tile kind = plain ? part : image.Of(0, 0, image.GetWidth(), image.GetHeight());
            piece.blended = !(fullAlpha && kind == ImageCoverage::Tile::Solid);
            pieces.push_back(piece);
            continue;
        }
        const int size = image.GetTileSize();
        const int srcRight = piece.srcLeft + piece.srcW;
        const int srcBottom = piece.srcTop + piece.srcH;
        // Starts at the tile holding the first source pixel and cuts the outer tiles to the
        // source. With tiles of 64, columns 100 to 200 give 100 to 128, 128 to 192 and 192 to 200.
        // Tiles are sorted one by one, so the solid middle of a picture with soft edges can go
        // unblended and hide what is behind it.
        for (int row = piece.srcTop / size; row * size < srcBottom; ++row) {
            for (int column = piece.srcLeft / size; column * size < srcRight; ++column) {
                const ImageCoverage::Tile kind = image.At(column, row);
                if (kind == ImageCoverage::Tile::Clear) continue;
                DrawPiece tile = piece;
                tile.srcLeft = std::max(column * size, piece.srcLeft);
                tile.srcTop = std::max(row * size, piece.srcTop);
                tile.srcW = std::min((column + 1) * size, srcRight) - tile.srcLeft;
                tile.srcH = std::min((row + 1) * size, srcBottom) - tile.srcTop;
                tile.x = piece.x + static_cast<float>(tile.srcLeft - piece.srcLeft);
                tile.y = piece.y + static_cast<float>(tile.srcTop - piece.srcTop);
                tile.w = static_cast<float>(tile.srcW);
                tile.h = static_cast<float>(tile.srcH);
                tile.blended = !(fullAlpha && kind == ImageCoverage::Tile::Solid);
                pieces.push_back(tile);
            }
        }
    }

    std::vector<bool> shown(pieces.size(), true);
    if (skipping) {
        // Front to back: what the solid pieces in front cover completely
        // cannot show.
        covered_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0);
        for (std::size_t i = pieces.size(); i-- > 0;) {
            const Draw& draw = frame[static_cast<std::size_t>(pieces[i].command)];
            // The test comes before Cover, or a solid piece would find itself hidden. A hidden
            // piece need not be added: its solid box lies within bounds that are covered already.
            if (IsCovered(pieces[i], draw)) {
                shown[i] = false;
            } else {
                Cover(pieces[i], draw);
            }
        }
    }
    std::vector<DrawPiece> kept;
    kept.reserve(pieces.size());
    drawnPixels_ = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (!shown[i]) continue;
        int left = 0, top = 0, right = 0, bottom = 0;
        const Draw& draw = frame[static_cast<std::size_t>(pieces[i].command)];
        const bool unturned = IsUnturned(draw.command.rotation);
        // Unturned pieces count the pixels of their clipped bounds, margin included, and turned
        // ones their full area, even where it leaves the picture. The count is taken before
        // joining, so joined does not change it.
        if (unturned && Bounds(pieces[i], draw, left, top, right, bottom)) {
            drawnPixels_ += static_cast<double>(right - left) * static_cast<double>(bottom - top);
        } else if (!unturned) {
            drawnPixels_ += std::abs(static_cast<double>(pieces[i].w) * static_cast<double>(pieces[i].h));
        }
        // Tiles side by side in a row of one picture, drawn alike, go as one
        // draw: the same pixels for fewer calls.
        if (joined && !kept.empty()) {
            DrawPiece& last = kept.back();
            // A tile that was clear or hidden leaves a gap, and the last test stops a join across
            // it. Pieces of one command are tiles of a plain piece, so srcW and w grow by the same
            // amount.
            if (last.command == pieces[i].command && last.blended == pieces[i].blended &&
                last.srcTop == pieces[i].srcTop && last.srcH == pieces[i].srcH &&
                last.srcLeft + last.srcW == pieces[i].srcLeft) {
                last.srcW += pieces[i].srcW;
                last.w += pieces[i].w;
                continue;
            }
        }
        kept.push_back(pieces[i]);
    }
    // Then runs of one picture that lie one under the other, as wide: a
    // picture's pieces never overlap, so their order among them is free.
    std::vector<bool> merged(kept.size(), false);
    for (std::size_t start = 0; joined && start < kept.size();) {
        std::size_t end = start;
        while (end < kept.size() && kept[end].command == kept[start].command) ++end;
        for (std::size_t i = start + 1; i < end; ++i) {
            // The upper piece grows with each join, so rows 0 to 64, 64 to 128 and 128 to 192 all
            // end up in the first. Pieces already merged are passed over, since their pixels now
            // belong to another. The search stays within one command, so the order between
            // commands is kept.
            for (std::size_t j = start; j < i; ++j) {
                DrawPiece& above = kept[j];
                if (!merged[j] && above.srcLeft == kept[i].srcLeft && above.srcW == kept[i].srcW &&
                    above.blended == kept[i].blended && above.srcTop + above.srcH == kept[i].srcTop) {
                    above.srcH += kept[i].srcH;
                    above.h += kept[i].h;
                    merged[i] = true;
                    break;
                }
            }
        }
        start = end;
    }
    std::size_t out = 0;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        // Closes the gaps in place; out does not run ahead of i, so no piece is overwritten before
        // it is read.
        if (!merged[i]) kept[out++] = kept[i];
    }
    kept.resize(out);
    return kept;
}

// True when each image pixel lands on exactly one picture pixel: unturned, at its own size and at
// a whole position. Trimming and tiling depend on this, as cutting a filtered piece could change
// its pixels along the cuts.
bool DrawCulling::IsPlain(const DrawPiece& piece, const Draw& draw) {
    return IsUnturned(draw.command.rotation) && piece.w == static_cast<float>(piece.srcW) &&
           piece.h == static_cast<float>(piece.srcH) && piece.x == std::floor(piece.x) &&
           piece.y == std::floor(piece.y);
}

// The box is rounded outward and clipped to the picture, so it may be too large but should not be
// too small, since IsCovered hides a piece on its word. A piece at x 10.5 with w 20 gives 10 to
// 31. Returns false when nothing lies on the picture.
bool DrawCulling::Bounds(const DrawPiece& piece, const Draw& draw, int& left, int& top, int& right, int& bottom) const {
    // A mirrored piece has a negative size and reaches back from its position: x 100 with w -20
    // spans 80 to 100.
    double x0 = piece.x + std::min(piece.w, 0.0f);
    double x1 = piece.x + std::max(piece.w, 0.0f);
    double y0 = piece.y + std::min(piece.h, 0.0f);
    double y1 = piece.y + std::max(piece.h, 0.0f);
    const bool exact =
        !piece.blended || (piece.w == static_cast<float>(piece.srcW) && piece.h == static_cast<float>(piece.srcH) &&
                           IsUnturned(draw.command.rotation));
    if (!IsUnturned(draw.command.rotation)) {
        // The corners turned about the rotation centre, either way round: a
        // box that holds the sprite whichever way the rasteriser turns.
        const double cx = piece.x + draw.command.centreX;
        const double cy = piece.y + draw.command.centreY;
        const double turn = static_cast<double>(draw.command.rotation);
        const double cosine = std::cos(turn);
        const double sine = std::sin(turn);
        double lowX = cx, highX = cx, lowY = cy, highY = cy;
        // The first corner replaces the starting values, so a centre lying outside the sprite does
        // not widen the box.
        bool first = true;
        for (const double px : {x0, x1}) {
            for (const double py : {y0, y1}) {
                for (const double side : {1.0, -1.0}) {
                    const double dx = px - cx;
                    const double dy = py - cy;
                    const double tx = cx + dx * cosine + side * dy * sine;
                    const double ty = cy - side * dx * sine + dy * cosine;
                    lowX = first ? tx : std::min(lowX, tx);
                    highX = first ? tx : std::max(highX, tx);
                    lowY = first ? ty : std::min(lowY, ty);
                    highY = first ? ty : std::max(highY, ty);
                    first = false;
                }
            }
        }
        x0 = lowX;
        x1 = highX;
        y0 = lowY;
        y1 = highY;
    }
    // A filtered, scaled or turned sprite may tint a pixel beyond its box.
    const double margin = exact ? 0.0 : 2.0;
    left = std::max(0, static_cast<int>(std::floor(x0 - margin)));
    top = std::max(0, static_cast<int>(std::floor(y0 - margin)));
    right = std::min(width_, static_cast<int>(std::ceil(x1 + margin)));
    bottom = std::min(height_, static_cast<int>(std::ceil(y1 + margin)));
    return left < right && top < bottom;
}

bool DrawCulling::IsCovered(const DrawPiece& piece, const Draw& draw) const {
    int left = 0, top = 0, right = 0, bottom = 0;
    if (!Bounds(piece, draw, left, top, right, bottom)) {
        return true;  // wholly off the picture
    }
    // Cells that the piece merely touches must be covered too, so an error here keeps a piece that
    // could have gone rather than losing one that shows.
    for (int row = top / kCell; row <= (bottom - 1) / kCell; ++row) {
        const std::uint8_t* cell = &covered_[static_cast<std::size_t>(row * columns_ + left / kCell)];
        for (int column = left / kCell; column <= (right - 1) / kCell; ++column, ++cell) {
            if (*cell == 0) return false;
        }
    }
    return true;
}

bool DrawCulling::SolidBox(const DrawPiece& piece, const Draw& draw, int& left, int& top, int& right,
                           int& bottom) const {
    // Blended, turned, mirrored and empty pieces hide nothing. For the rest the box is rounded
    // inward, the opposite of Bounds: x 10.5 with w 20 gives 11 to 30.
    if (piece.blended || !IsUnturned(draw.command.rotation) || piece.w <= 0 || piece.h <= 0) return false;
    // The whole pixels inside the box: its edges may cut pixels in part.
    left = std::max(0, static_cast<int>(std::ceil(piece.x)));
    top = std::max(0, static_cast<int>(std::ceil(piece.y)));
    right = std::min(width_, static_cast<int>(std::floor(piece.x + piece.w)));
    bottom = std::min(height_, static_cast<int>(std::floor(piece.y + piece.h)));
    return left < right && top < bottom;
}

void DrawCulling::Cover(const DrawPiece& piece, const Draw& draw) {
    int left = 0, top = 0, right = 0, bottom = 0;
    if (!SolidBox(piece, draw, left, top, right, bottom)) return;
    // Only cells inside the box count: its edges may cut cells in part.
    const int firstColumn = (left + kCell - 1) / kCell;
    // Without this rule a last cell cut by the edge could not be covered: at a width of 100 and
    // cells of 16, 100 / 16 is 6, which leaves out column 6 with pixels 96 to 100.
    const int lastColumn = right == width_ ? columns_ : right / kCell;  // the picture's edge closes its cells
    const int firstRow = (top + kCell - 1) / kCell;
    const int lastRow = bottom == height_ ? rows_ : bottom / kCell;
    for (int row = firstRow; row < lastRow; ++row) {
        std::fill_n(covered_.begin() + row * columns_ + firstColumn, std::max(lastColumn - firstColumn, 0), 1);
    }
}

}  // namespace platform
