#pragma once

#include <cstdint>
#include <vector>

namespace platform {

struct PackedRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// Hands out rectangles of one texture page and takes them back. Free space
// is a list of rectangles cut guillotine-wise; a freed rectangle joins a
// neighbour whose whole side it shares, and an emptied page starts over as
// one free rectangle, so that space a screen gave back serves the next one.
class AtlasPacker {
public:
    AtlasPacker(int width, int height);

    // False when no free rectangle holds width by height.
    bool Insert(int width, int height, PackedRect& placed);
    void Remove(const PackedRect& rect);

    bool IsEmpty() const { return usedArea_ == 0; }
    std::int64_t GetUsedArea() const { return usedArea_; }
    std::int64_t GetArea() const { return static_cast<std::int64_t>(width_) * height_; }
    int GetFreeRectCount() const { return static_cast<int>(free_.size()); }

private:
    void Clear();
    // Joins free rectangles that share a whole side until none do.
    void MergeFree();

    int width_;
    int height_;
    std::int64_t usedArea_ = 0;
    std::vector<PackedRect> free_;
};

}  // namespace platform
