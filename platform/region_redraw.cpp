#include "platform/region_redraw.h"

#include <algorithm>

namespace platform {

RegionRedraw::RegionRedraw(int width, int height)
    : width_(width), height_(height), columns_((width + kCell - 1) / kCell), rows_((height + kCell - 1) / kCell) {}

bool RegionRedraw::IsCovered(const Rect& box) const {
    for (int row = std::max(box.top, 0) / kCell; row <= (std::min(box.bottom, height_) - 1) / kCell; ++row) {
        for (int column = std::max(box.left, 0) / kCell; column <= (std::min(box.right, width_) - 1) / kCell;
             ++column) {
            if (covered_[static_cast<std::size_t>(row * columns_ + column)] == 0) return false;
        }
    }
    return true;
}

void RegionRedraw::Plan(const std::vector<ChangedRegions::Piece>& pieces, const std::vector<Rect>& regions) {
    parts_.clear();
    cleared_.clear();
    pixels_ = 0;
    // A region starts at the last piece that fills it all with solid pixels:
    // what lies under it there cannot show. One that none fills starts as a
    // frame does, cleared.
    std::vector<std::size_t> from(regions.size(), 0);
    std::vector<bool> filled(regions.size(), false);
    for (std::size_t r = 0; r < regions.size(); ++r) {
        const Rect& region = regions[r];
        for (std::size_t i = pieces.size(); i-- > 0 && !filled[r];) {
            const Rect& solid = pieces[i].solid;
            filled[r] = solid.left <= region.left && solid.top <= region.top && solid.right >= region.right &&
                        solid.bottom >= region.bottom;
            from[r] = filled[r] ? i : 0;
        }
    }
    // Front to back: a part that the solid pieces in front cover cell by cell
    // is left out. Every cell a solid box covers is painted by the frontmost
    // piece that covers it, which is never left out itself.
    covered_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0);
    std::vector<Part> kept;
    for (std::size_t i = pieces.size(); i-- > 0;) {
        const Rect& box = pieces[i].bounds;
        for (std::size_t r = 0; r < regions.size(); ++r) {
            if (i < from[r] || !box.Meets(regions[r])) continue;
            const Rect part{std::max(box.left, regions[r].left), std::max(box.top, regions[r].top),
                            std::min(box.right, regions[r].right), std::min(box.bottom, regions[r].bottom)};
            if (!IsCovered(part)) kept.push_back({i, r, part});
        }
        ChangedRegions::CoverWholeCells(pieces[i].solid, width_, height_, kCell, covered_);
    }
    parts_.assign(kept.rbegin(), kept.rend());
    // Reversed, a piece's parts run from the last region to the first: put
    // them back in the regions' order.
    for (auto start = parts_.begin(); start != parts_.end();) {
        const auto end = std::find_if(start, parts_.end(), [&](const Part& p) { return p.piece != start->piece; });
        std::reverse(start, end);
        start = end;
    }
    for (const Part& part : parts_) pixels_ += part.box.Area();

    // What no solid piece covers, in runs of cells row by row, a run just
    // like one in the row above lengthening its rectangle.
    for (std::size_t r = 0; r < regions.size(); ++r) {
        if (filled[r]) continue;
        const Rect& region = regions[r];
        const int firstColumn = std::max(region.left, 0) / kCell;
        const int lastColumn = (std::min(region.right, width_) - 1) / kCell;
        std::vector<std::size_t> above;
        for (int row = std::max(region.top, 0) / kCell; row <= (std::min(region.bottom, height_) - 1) / kCell; ++row) {
            std::vector<std::size_t> here;
            std::size_t next = 0;
            const int top = std::max(row * kCell, region.top);
            const int bottom = std::min((row + 1) * kCell, region.bottom);
            for (int column = firstColumn; column <= lastColumn;) {
                if (covered_[static_cast<std::size_t>(row * columns_ + column)] != 0) {
                    ++column;
                    continue;
                }
                const int start = column;
                while (column <= lastColumn && covered_[static_cast<std::size_t>(row * columns_ + column)] == 0) {
                    ++column;
                }
                const int left = std::max(start * kCell, region.left);
                const int right = std::min(column * kCell, region.right);
                while (next < above.size() && cleared_[above[next]].left < left) ++next;
                if (next < above.size() && cleared_[above[next]].left == left && cleared_[above[next]].right == right) {
                    cleared_[above[next]].bottom = bottom;
                    here.push_back(above[next]);
                } else {
                    here.push_back(cleared_.size());
                    cleared_.push_back({left, top, right, bottom});
                }
            }
            above = std::move(here);
        }
    }
    for (const Rect& rect : cleared_) pixels_ += rect.Area();
}

}  // namespace platform
