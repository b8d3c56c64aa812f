#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render_backend.h"
#include "platform/still_draws.h"

namespace platform {

// Where a frame's picture may differ from the frame before, known from the
// draws alone: the boxes of the draws that appeared, went, changed or moved
// among the others, in their old places and their new, less what solid draws
// in front of them hide in that frame. Every pixel outside is the one the
// frame before showed, for it is made by the very same draws in the same
// order.
class ChangedRegions {
public:
    struct Rect {
        int left = 0, top = 0, right = 0, bottom = 0;
        bool Meets(const Rect& other) const {
            return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
        }
        double Area() const { return static_cast<double>(right - left) * static_cast<double>(bottom - top); }
        // The smallest rectangle that holds both.
        Rect Union(const Rect& other) const {
            return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                    std::max(bottom, other.bottom)};
        }
    };
    // One piece of a frame as it is drawn: the position of its draw in the
    // frame, the box it may touch and the box it fills with solid pixels
    // (empty when it fills none).
    struct Piece {
        int draw = 0;
        Rect bounds;
        Rect solid;
    };

    // Pictures of width by height pixels.
    ChangedRegions(int width, int height);

    // Rectangles apart from each other, in pixels, that hold every pixel
    // this frame may change; the whole picture for the first frame after
    // Forget. `pieces` are the frame's pieces back to front.
    std::vector<Rect> Next(const std::vector<DrawCommand>& draws, const std::vector<Piece>& pieces);
    void Forget();

    // Joins rectangles that overlap until none does.
    static void MakeApart(std::vector<Rect>& rects);

    // Marks, in a picture of width by height pixels cut into squares of
    // `cell` pixels row by row, the squares that `solid` holds completely:
    // the picture's edge closes the squares it cuts.
    static void CoverWholeCells(const Rect& solid, int width, int height, int cell, std::vector<std::uint8_t>& covered);

private:
    // Changed and covered cells are tracked by squares of this many pixels.
    static constexpr int kCell = 8;
    // Beyond this many rectangles nearby ones are joined.
    static constexpr int kMostRects = 48;

    // Marks the cells of the pieces of changed draws that no solid piece in
    // front of them covers, front to back.
    void MarkVisible(const std::vector<Piece>& pieces, const std::vector<bool>& changed);
    std::vector<Rect> Rectangles() const;

    int width_;
    int height_;
    int columns_;
    int rows_;
    StillDraws still_;
    std::vector<Piece> last_;
    std::size_t lastDraws_ = 0;
    bool hasLast_ = false;
    std::vector<std::uint8_t> changed_;
    std::vector<std::uint8_t> covered_;
};

}  // namespace platform
