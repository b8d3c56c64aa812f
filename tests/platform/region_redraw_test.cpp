/*
 * Checks how RegionRedraw plans the repainting of changed screen regions. Plan takes the pieces in
 * drawing order, later ones in front, together with the regions. From that it works out which
 * piece must be drawn in which region, which areas must be cleared first, and how many pixels this
 * costs. The first test compares the parts for a table of overlaps; the second checks the cleared
 * areas pixel by pixel.
 */
#include "platform/region_redraw.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::ChangedRegions;
using platform::RegionRedraw;
using Rect = ChangedRegions::Rect;

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// The third field is the part of the piece that hides what lies behind it: the whole bounds for a
// solid piece, an empty rectangle for a blended one.
ChangedRegions::Piece PieceOf(int draw, Rect bounds, bool solid) {
    return {draw, bounds, solid ? bounds : Rect{}};
}

// Right and bottom are exclusive, so a rectangle from 0 to 64 holds 63 but not 64, and neighbours
// that share an edge never both hold a pixel.
bool Holds(const std::vector<Rect>& rects, int x, int y) {
    for (const Rect& rect : rects)
        if (rect.left <= x && x < rect.right && rect.top <= y && y < rect.bottom) return true;
    return false;
}

// The parts planned, as "piece@region" in drawing order.
std::vector<std::string> PartsOf(const RegionRedraw& plan) {
    std::vector<std::string> parts;
    for (const RegionRedraw::Part& part : plan.GetParts())
        parts.push_back(std::to_string(part.piece) + "@" + std::to_string(part.region));
    return parts;
}

TEST(RegionRedraw, LeavesOutWhatSolidPiecesInFrontCoverInEachRegion) {
    const Rect region{0, 0, 64, 64};
    // Lies apart from the first region, but a piece 200 wide reaches into both, so it can be
    // hidden in one and still show in the other.
    const Rect other{128, 0, 192, 64};
    struct Case {
        const char* what;
        std::vector<ChangedRegions::Piece> pieces;
        std::vector<Rect> regions;
        std::vector<std::string> parts;
    };
    // Parts read piece@region. In the second case piece 0 is hidden in region 0 by the solid piece
    // 1 but shows in region 1, which leaves 0@1 and 1@0. With a solid box only 60 wide, the last 4
    // columns still show piece 0, so it has to stay.
    const std::vector<Case> cases = {
        {"a blended piece under a solid one that covers it in the region",
         {PieceOf(0, {0, 0, 200, 64}, false), PieceOf(1, {0, 0, 64, 64}, true)},
         {region},
         {"1@0"}},
        {"covered in one region, showing in the other",
         {PieceOf(0, {0, 0, 200, 64}, false), PieceOf(1, {0, 0, 64, 64}, true)},
         {region, other},
         {"0@1", "1@0"}},
        {"solid pieces side by side cover what lies under both",
         {PieceOf(0, {0, 0, 64, 64}, false), PieceOf(1, {0, 0, 32, 64}, true), PieceOf(2, {32, 0, 64, 64}, true)},
         {region},
         {"1@0", "2@0"}},
        {"a solid box that cuts a cell in part does not cover it",
         {PieceOf(0, {0, 0, 64, 64}, false), PieceOf(1, {0, 0, 60, 64}, true)},
         {region},
         {"0@0", "1@0"}},
        {"a blended piece in front hides nothing",
         {PieceOf(0, {0, 0, 64, 64}, false), PieceOf(1, {0, 0, 64, 64}, false)},
         {region},
         {"0@0", "1@0"}},
        {"a solid piece covered by a later solid one goes too",
         {PieceOf(0, {0, 0, 64, 64}, true), PieceOf(1, {8, 8, 56, 56}, false), PieceOf(2, {0, 0, 64, 64}, true)},
         {region},
         {"2@0"}},
        {"a region filled by one solid piece starts at it",
         {PieceOf(0, {0, 0, 64, 64}, false), PieceOf(1, {0, 0, 100, 100}, true), PieceOf(2, {8, 8, 16, 16}, false)},
         {region},
         {"1@0", "2@0"}},
    };
    // One plan serves all cases, so each call to Plan must replace the parts of the call before.
    RegionRedraw plan(kWidth, kHeight);
    for (const Case& c : cases) {
        plan.Plan(c.pieces, c.regions);
        EXPECT_EQ(PartsOf(plan), c.parts) << c.what;
    }
}

TEST(RegionRedraw, ClearsOnlyWhatNoSolidPieceOfTheRegionPaints) {
    RegionRedraw plan(kWidth, kHeight);
    const Rect region{0, 0, 64, 64};
    // A solid square in the middle and a blended one over the rest.
    plan.Plan({PieceOf(0, {16, 16, 48, 48}, true), PieceOf(1, {0, 0, 64, 64}, false)}, {region});
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const bool inside = x >= 16 && x < 48 && y >= 16 && y < 48;
            EXPECT_EQ(Holds(plan.GetCleared(), x, y), !inside) << x << "," << y;
        }
    }
    // The loop above looks only at pixels inside the region; this one makes sure that no cleared
    // rectangle reaches out of it.
    for (const Rect& rect : plan.GetCleared()) {
        EXPECT_TRUE(rect.left >= region.left && rect.right <= region.right && rect.top >= region.top &&
                    rect.bottom <= region.bottom);
    }
    // Pixels painted twice count twice: 1024 for the solid square, 4096 for the blended one and
    // 3072 cleared make 8192.
    EXPECT_DOUBLE_EQ(plan.GetPixels(), 32.0 * 32.0 + 64.0 * 64.0 + (64.0 * 64.0 - 32.0 * 32.0));

    // A region that does not lie on the cells (grown to hold a turned
    // sprite whole) is cleared to its own edges, cells cut by it too.
    const Rect grown{3, 5, 61, 59};
    // Here pixel 3,5 must be cleared, 2,5 lies outside the region, and 16,16 is painted by the
    // solid square.
    plan.Plan({PieceOf(0, {16, 16, 48, 48}, true)}, {grown});
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const bool inRegion = x >= 3 && x < 61 && y >= 5 && y < 59;
            const bool painted = x >= 16 && x < 48 && y >= 16 && y < 48;
            EXPECT_EQ(Holds(plan.GetCleared(), x, y), inRegion && !painted) << x << "," << y;
        }
    }
    // Filled by one solid piece: nothing to clear.
    plan.Plan({PieceOf(0, {0, 0, 64, 64}, true)}, {region});
    EXPECT_TRUE(plan.GetCleared().empty());
}

}  // namespace
