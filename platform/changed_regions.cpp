/*
 * Finds the rectangles of the picture to draw again by comparing each frame's draws with those of
 * the frame before. Next pairs new draws with old ones, takes the longest run that kept its order
 * as unchanged, and has MarkVisible mark the cells where the other draws show, first in the old
 * frame, then in the new. Rectangles turns those cells into a short list of pixel rectangles.
 * Frames must come one after another, since still_, last_ and lastDraws_ describe the previous
 * one; Forget breaks that chain.
 */
#include "platform/changed_regions.h"

#include <algorithm>

namespace platform {

namespace {

// The positions, among those paired, that make the longest run whose pairs
// lie in the same order as in the frame before.
std::vector<int> LongestOrderedRun(const std::vector<int>& paired) {
    std::vector<int> tails;  // positions ending the best run of each length
    std::vector<int> previous(paired.size(), -1);
    // For paired {0, 2, 1, 3}, tails grows to {0, 1}, then position 2 (value 1) replaces position
    // 1, and position 3 extends it to {0, 2, 3}: the draw at position 1 counts as moved.
    for (int j = 0; j < static_cast<int>(paired.size()); ++j) {
        const int value = paired[static_cast<std::size_t>(j)];
        if (value == StillDraws::kNew) continue;
        const auto at = std::lower_bound(tails.begin(), tails.end(), value, [&paired](int position, int v) {
            return paired[static_cast<std::size_t>(position)] < v;
        });
        if (at != tails.begin()) previous[static_cast<std::size_t>(j)] = *(at - 1);
        if (at == tails.end()) {
            tails.push_back(j);
        } else {
            *at = j;
        }
    }
    std::vector<int> run;
    // Walks back from the end of the longest run, so positions come out last first; Next uses them
    // as a plain set. Without pairs the run is empty.
    for (int j = tails.empty() ? -1 : tails.back(); j >= 0; j = previous[static_cast<std::size_t>(j)]) run.push_back(j);
    return run;
}

}  // namespace

ChangedRegions::ChangedRegions(int width, int height)
    : width_(width), height_(height), columns_((width + kCell - 1) / kCell), rows_((height + kCell - 1) / kCell) {}

void ChangedRegions::Forget() {
    still_.Forget();
    hasLast_ = false;
    last_.clear();
}

std::vector<ChangedRegions::Rect> ChangedRegions::Next(const std::vector<DrawCommand>& draws,
                                                       const std::vector<Piece>& pieces) {
    const std::vector<int> paired = still_.Next(draws);
    // The old count is needed after lastDraws_ is overwritten: changedBefore is indexed by
    // positions in the old frame.
    const std::size_t lastDraws = lastDraws_;
    lastDraws_ = draws.size();
    if (!hasLast_) {
        hasLast_ = true;
        last_ = pieces;
        return {{0, 0, width_, height_}};
    }
    // A draw that moved among the others changes what lies over what where
    // it meets them: only the longest run of pairs still in their old order
    // stands still.
    std::vector<bool> changedNow(draws.size(), true);
    std::vector<bool> changedBefore(lastDraws, true);
    for (const int j : LongestOrderedRun(paired)) {
        changedNow[static_cast<std::size_t>(j)] = false;
        changedBefore[static_cast<std::size_t>(paired[static_cast<std::size_t>(j)])] = false;
    }
    changed_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0);
    // Both passes add to one grid, so a moved draw marks the place it left and the place it
    // reached. This must run before last_ is replaced.
    MarkVisible(last_, changedBefore);
    MarkVisible(pieces, changedNow);
    last_ = pieces;
    return Rectangles();
}

void ChangedRegions::MarkVisible(const std::vector<Piece>& pieces, const std::vector<bool>& changed) {
    covered_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0);
    // A piece is marked before its own solid box is added, else it would hide itself. Unchanged
    // pieces mark nothing but still cover what lies behind them.
    for (std::size_t i = pieces.size(); i-- > 0;) {
        const Piece& piece = pieces[i];
        const Rect& box = piece.bounds;
        if (changed[static_cast<std::size_t>(piece.draw)] && box.left < box.right && box.top < box.bottom) {
            for (int row = std::max(box.top, 0) / kCell; row <= (std::min(box.bottom, height_) - 1) / kCell; ++row) {
                const std::size_t first = static_cast<std::size_t>(row * columns_);
                for (int column = std::max(box.left, 0) / kCell; column <= (std::min(box.right, width_) - 1) / kCell;
                     ++column) {
                    changed_[first + static_cast<std::size_t>(column)] |=
                        covered_[first + static_cast<std::size_t>(column)] ^ 1;
                }
            }
        }
        CoverWholeCells(piece.solid, width_, height_, kCell, covered_);
    }
}

void ChangedRegions::CoverWholeCells(const Rect& solid, int width, int height, int cell,
                                     std::vector<std::uint8_t>& covered) {
    if (solid.left >= solid.right || solid.top >= solid.bottom) return;
    const int columns = (width + cell - 1) / cell;
    const int rows = (height + cell - 1) / cell;
    // Left and top round up, right and bottom round down. In a picture 100 wide with cells of 8, a
    // box from 5 to 30 covers cells 1 and 2, pixels 8 to 24.
    const int left = (std::max(solid.left, 0) + cell - 1) / cell;
    const int top = (std::max(solid.top, 0) + cell - 1) / cell;
    const int right = solid.right >= width ? columns : solid.right / cell;
    const int bottom = solid.bottom >= height ? rows : solid.bottom / cell;
    for (int row = top; row < bottom; ++row) {
        std::fill_n(covered.begin() + row * columns + left, std::max(right - left, 0), 1);
    }
}

std::vector<ChangedRegions::Rect> ChangedRegions::Rectangles() const {
    // Runs of changed cells row by row; a run just like one in the row
    // above lengthens its rectangle.
    std::vector<Rect> rects;
    std::vector<std::size_t> above;  // rectangles ending on the row above
    for (int row = 0; row < rows_; ++row) {
        std::vector<std::size_t> here;
        std::size_t next = 0;
        for (int column = 0; column < columns_;) {
            if (changed_[static_cast<std::size_t>(row * columns_ + column)] == 0) {
                ++column;
                continue;
            }
            const int start = column;
            while (column < columns_ && changed_[static_cast<std::size_t>(row * columns_ + column)] != 0) ++column;
            while (next < above.size() && rects[above[next]].left < start) ++next;
            if (next < above.size() && rects[above[next]].left == start && rects[above[next]].right == column) {
                rects[above[next]].bottom = row + 1;
                here.push_back(above[next]);
            } else {
                here.push_back(rects.size());
                rects.push_back({start, row, column, row + 1});
            }
        }
        above = std::move(here);
    }
    for (Rect& rect : rects) {
        // Until here the rectangles count cells. The last cells may reach past the picture (13
        // columns of 8 make 104 pixels for a width of 100), so they are cut back.
        rect = {rect.left * kCell, rect.top * kCell, std::min(rect.right * kCell, width_),
                std::min(rect.bottom * kCell, height_)};
    }
    // The search below compares all pairs again after each join, so more than 96 rectangles become
    // one box at once.
    if (rects.size() > 2 * kMostRects) {
        Rect all = rects.front();
        for (const Rect& rect : rects) all = all.Union(rect);
        return {all};
    }
    // Nearby rectangles are joined while that wastes little, and until few
    // are left: each costs its own cuts of the pieces that meet it.
    constexpr double kLittle = 32.0 * 32.0;
    while (rects.size() > 1) {
        std::size_t bestA = 0;
        std::size_t bestB = 1;
        double best = -1;
        for (std::size_t a = 0; a < rects.size(); ++a) {
            for (std::size_t b = a + 1; b < rects.size(); ++b) {
                // The rectangles are apart, so waste is not negative and -1 can mean that no pair
                // was seen yet. Two 8 by 8 squares with a gap of 8 between them waste 192 - 64 -
                // 64 = 64 pixels, well under kLittle.
                const double waste = rects[a].Union(rects[b]).Area() - rects[a].Area() - rects[b].Area();
                if (best < 0 || waste < best) {
                    best = waste;
                    bestA = a;
                    bestB = b;
                }
            }
        }
        if (best > kLittle && rects.size() <= kMostRects) break;
        rects[bestA] = rects[bestA].Union(rects[bestB]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestB));
        // The joined rectangle may now overlap others, which would spoil the waste sums and the
        // promise that the results are apart.
        MakeApart(rects);
    }
    return rects;
}

void ChangedRegions::MakeApart(std::vector<Rect>& rects) {
    // A rectangle that grew may reach one it was already compared with, so passes repeat until one
    // joins nothing.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t a = 0; a < rects.size(); ++a) {
            for (std::size_t b = a + 1; b < rects.size();) {
                if (rects[a].Meets(rects[b])) {
                    rects[a] = rects[a].Union(rects[b]);
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(b));
                    joined = true;
                } else {
                    ++b;
                }
            }
        }
    }
}

}  // namespace platform
