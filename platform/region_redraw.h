#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/changed_regions.h"

namespace platform {

// What redraws a frame's changed regions: the parts of its pieces that meet
// each region, less those that solid pieces in front cover completely in it,
// and the parts of the regions that start cleared, less what a solid piece of
// the region paints over anyway.
class RegionRedraw {
public:
    using Rect = ChangedRegions::Rect;
    struct Part {
        std::size_t piece = 0;   // its position among the frame's pieces
        std::size_t region = 0;  // the region it is drawn in
        Rect box;                // the piece's box cut to the region
    };

    // Pictures of width by height pixels.
    RegionRedraw(int width, int height);

    // `pieces` back to front; `regions` apart from each other.
    void Plan(const std::vector<ChangedRegions::Piece>& pieces, const std::vector<Rect>& regions);

    // Back to front, piece by piece, a piece's parts region by region.
    const std::vector<Part>& GetParts() const { return parts_; }
    // Rectangles apart from each other, to be cleared before the parts.
    const std::vector<Rect>& GetCleared() const { return cleared_; }
    // Pixels the parts and the clearing fill.
    double GetPixels() const { return pixels_; }

private:
    // Covered cells are those a solid box holds completely.
    static constexpr int kCell = 8;

    bool IsCovered(const Rect& box) const;

    int width_;
    int height_;
    int columns_;
    int rows_;
    std::vector<std::uint8_t> covered_;
    std::vector<Part> parts_;
    std::vector<Rect> cleared_;
    double pixels_ = 0;
};

}  // namespace platform
