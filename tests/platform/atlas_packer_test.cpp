/*
 * Drives a rectangle packer through filling, freeing and long random use, and checks the result
 * from outside. Placed rectangles are kept in the test's own list, because Remove takes the
 * rectangle that Insert gave back. ExpectInsideAndApart then compares the list pair by pair, while
 * the packer's own counts of used area and free rectangles are checked against it.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/atlas_packer.h"

namespace {

using platform::AtlasPacker;
using platform::PackedRect;

// Edges are half open, so rectangles that only touch do not overlap: squares 64 wide at x 0 and x
// 64 fail the test 64 < 0 + 64.
bool Overlap(const PackedRect& a, const PackedRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Pairs are tried once each, with j starting past i, so a rectangle is not compared with itself.
void ExpectInsideAndApart(const std::vector<PackedRect>& placed, int side) {
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const PackedRect& r = placed[i];
        ASSERT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= side && r.y + r.height <= side) << i;
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            ASSERT_FALSE(Overlap(r, placed[j])) << i << " and " << j;
        }
    }
}

TEST(AtlasPacker, FillsAPageWithoutOverlapAndRefusesWhatDoesNotFit) {
    AtlasPacker packer(256, 256);
    std::vector<PackedRect> placed;
    PackedRect rect;
    // Sixteen 64 by 64 squares fill the page exactly.
    for (int i = 0; i < 16; ++i) {
        ASSERT_TRUE(packer.Insert(64, 64, rect)) << i;
        placed.push_back(rect);
    }
    ExpectInsideAndApart(placed, 256);
    EXPECT_EQ(packer.GetUsedArea(), packer.GetArea());
    EXPECT_FALSE(packer.Insert(1, 1, rect));
    // One pixel too wide for the page is refused, and so is a width of zero, even on an empty
    // page.
    EXPECT_FALSE(AtlasPacker(64, 64).Insert(65, 10, rect));
    EXPECT_FALSE(AtlasPacker(64, 64).Insert(0, 10, rect));
}

TEST(AtlasPacker, FreedSpaceTakesTheNextImagesAndAnEmptiedPageIsWholeAgain) {
    AtlasPacker packer(256, 256);
    std::vector<PackedRect> placed;
    PackedRect rect;
    for (int i = 0; i < 16; ++i) {
        ASSERT_TRUE(packer.Insert(64, 64, rect));
        placed.push_back(rect);
    }
    // The first row's four squares go; a 256 by 64 strip fits where they were.
    std::vector<PackedRect> kept;
    // An exactly filled page must have 256 / 64 = 4 squares at y 0, whatever order the packer
    // placed them in.
    for (const PackedRect& r : placed) {
        if (r.y == 0) {
            packer.Remove(r);
        } else {
            kept.push_back(r);
        }
    }
    ASSERT_EQ(kept.size(), 12u);
    ASSERT_TRUE(packer.Insert(256, 64, rect));
    kept.push_back(rect);
    ExpectInsideAndApart(kept, 256);
    for (const PackedRect& r : kept) {
        packer.Remove(r);
    }
    EXPECT_TRUE(packer.IsEmpty());
    // One free rectangle means the freed pieces were joined again; left in parts, they could not
    // take the 256 by 256 image below.
    EXPECT_EQ(packer.GetFreeRectCount(), 1);
    EXPECT_TRUE(packer.Insert(256, 256, rect));
}

TEST(AtlasPacker, LongChurnNeverOverlapsAndKeepsItsFreeListSmall) {
    AtlasPacker packer(512, 512);
    std::mt19937 random(12);
    std::uniform_int_distribution<int> side(4, 90);
    std::vector<PackedRect> live;
    int refused = 0;
    for (int step = 0; step < 4000; ++step) {
        // Mostly loads while the page is light, mostly releases when heavy.
        const bool release =
            !live.empty() && static_cast<std::int64_t>(random() % 100) < packer.GetUsedArea() * 100 / packer.GetArea();
        // The chance of a release equals the percentage of the page in use: at 60 percent,
        // remainders 0 to 59 release and 60 to 99 load.
        if (release) {
            const std::size_t which = random() % live.size();
            packer.Remove(live[which]);
            live.erase(live.begin() + static_cast<std::ptrdiff_t>(which));
        } else {
            PackedRect rect;
            if (packer.Insert(side(random), side(random), rect)) {
                live.push_back(rect);
            } else {
                ++refused;
            }
        }
        // The bound follows the number of live images: 1 free rectangle for an empty page, at most
        // 21 for ten images.
        ASSERT_LE(packer.GetFreeRectCount(), 2 * static_cast<int>(live.size()) + 1) << step;
    }
    ExpectInsideAndApart(live, 512);
    std::int64_t area = 0;
    for (const PackedRect& r : live) {
        area += static_cast<std::int64_t>(r.width) * r.height;
    }
    // Loads and releases must balance exactly, so an area counted twice or not given back shows
    // here.
    EXPECT_EQ(packer.GetUsedArea(), area);
    EXPECT_LT(refused, 1000);
}

}  // namespace
