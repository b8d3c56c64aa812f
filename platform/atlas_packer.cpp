/*
 * Packs rectangles into one page by keeping a list of the free ones. Insert takes the best fit,
 * places the request at its x, y corner and puts up to two leftovers back; Remove returns a
 * rectangle and merges neighbours. The used area is counted alongside, and when it falls to zero
 * the list is reset, which also undoes cuts that merging could not. Remove does not check its
 * argument, so it must be a rectangle that Insert placed and that is still in use.
 */
#include "platform/atlas_packer.h"

#include <algorithm>
#include <limits>

namespace platform {

AtlasPacker::AtlasPacker(int width, int height) : width_(width), height_(height) {
    Clear();
}

void AtlasPacker::Clear() {
    free_.clear();
    free_.push_back({0, 0, width_, height_});
    usedArea_ = 0;
}

bool AtlasPacker::Insert(int width, int height, PackedRect& placed) {
    if (width <= 0 || height <= 0) {
        return false;
    }
    // Best short side fit: the free rectangle that leaves the thinnest strip.
    int best = -1;
    int bestShort = std::numeric_limits<int>::max();
    int bestLong = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < free_.size(); ++i) {
        const PackedRect& f = free_[i];
        if (f.width < width || f.height < height) {
            continue;
        }
        const int shortSide = std::min(f.width - width, f.height - height);
        const int longSide = std::max(f.width - width, f.height - height);
        // For a 30x20 request, a free 40x100 leaves 10 and 80 while a free 35x60 leaves 5 and 40,
        // so the second wins. The longer leftover breaks ties, then the earlier place in the list.
        if (shortSide < bestShort || (shortSide == bestShort && longSide < bestLong)) {
            best = static_cast<int>(i);
            bestShort = shortSide;
            bestLong = longSide;
        }
    }
    if (best < 0) {
        return false;
    }
    // Copied because the erase below would leave a reference pointing at another element.
    const PackedRect f = free_[static_cast<std::size_t>(best)];
    free_.erase(free_.begin() + best);
    placed = {f.x, f.y, width, height};
    usedArea_ += static_cast<std::int64_t>(width) * height;

    // Cut the rest in two along the shorter leftover, so that the larger
    // piece stays as large as it can.
    const int right = f.width - width;
    const int below = f.height - height;
    PackedRect beside{f.x + width, f.y, right, 0};
    PackedRect under{f.x, f.y + height, 0, below};
    // Placing 30x20 in 100x60 leaves 70 to the right and 40 below, so the right piece gets the
    // full height, 70x60, and the lower one is 30x40.
    if (right < below) {
        beside.height = height;
        under.width = f.width;
    } else {
        beside.height = f.height;
        under.width = width;
    }
    if (beside.width > 0 && beside.height > 0) {
        free_.push_back(beside);
    }
    if (under.width > 0 && under.height > 0) {
        free_.push_back(under);
    }
    return true;
}

void AtlasPacker::Remove(const PackedRect& rect) {
    usedArea_ -= static_cast<std::int64_t>(rect.width) * rect.height;
    if (usedArea_ <= 0) {
        Clear();
        return;
    }
    free_.push_back(rect);
    MergeFree();
}

void AtlasPacker::MergeFree() {
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < free_.size() && !merged; ++i) {
            for (std::size_t j = 0; j < free_.size() && !merged; ++j) {
                if (i == j) {
                    continue;
                }
                PackedRect& a = free_[i];
                const PackedRect& b = free_[j];
                if (a.y == b.y && a.height == b.height && a.x + a.width == b.x) {
                    a.width += b.width;
                    merged = true;
                } else if (a.x == b.x && a.width == b.width && a.y + a.height == b.y) {
                    a.height += b.height;
                    merged = true;
                }
                if (merged) {
                    // The erase shifts the indices, so both loops stop and the scan starts again,
                    // as the grown rectangle may now match one passed over before. Each merge
                    // shortens the list, so this ends.
                    free_.erase(free_.begin() + static_cast<std::ptrdiff_t>(j));
                }
            }
        }
    }
}

}  // namespace platform
