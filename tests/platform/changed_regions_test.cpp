/*
 * Feeds pairs of frames to ChangedRegions and checks which rectangles it says must be redrawn.
 * FrameOf turns simple square sprites into the draws and pieces that Next takes. Next compares a
 * frame with the one given to the call before, so the order of calls matters: the first frame
 * comes back whole and serves as the base for the second. Results are judged by the pixels they
 * hold, not by their exact rectangles, which leaves the class free to join or split them.
 */
#include "platform/changed_regions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::ChangedRegions;
using platform::DrawCommand;
using Rect = ChangedRegions::Rect;

// A square sprite of `size` pixels at (x, y), solid all over or not at all.
struct Sprite {
    int texture;
    int x, y, size;
    // Decides whether the sprite can hide what lies behind it.
    bool solid;
};

// Pieces name their draw by its index in `draws`, so the two lists belong together and must keep
// their order.
struct Frame {
    std::vector<DrawCommand> draws;
    std::vector<ChangedRegions::Piece> pieces;
};

// Sprites are listed from back to front. {2, 100, 100, 64, false} becomes a piece with the box
// {100, 100, 164, 164} and an empty solid part.
Frame FrameOf(const std::vector<Sprite>& sprites) {
    Frame frame;
    for (const Sprite& sprite : sprites) {
        DrawCommand command;
        command.texture = sprite.texture;
        command.x = static_cast<float>(sprite.x);
        command.y = static_cast<float>(sprite.y);
        const Rect box{sprite.x, sprite.y, sprite.x + sprite.size, sprite.y + sprite.size};
        // The index is the size of `draws` before this sprite's command is added, so this line
        // must come before the push_back below.
        frame.pieces.push_back({static_cast<int>(frame.draws.size()), box, sprite.solid ? box : Rect{}});
        frame.draws.push_back(command);
    }
    return frame;
}

// Right and bottom edges are outside, so a box {0, 0, 64, 64} holds x 63 but not x 64.
bool Holds(const std::vector<Rect>& rects, int x, int y) {
    for (const Rect& rect : rects)
        if (rect.left <= x && x < rect.right && rect.top <= y && y < rect.bottom) return true;
    return false;
}

// Every pixel of the box is in one of the rectangles.
bool HoldsAll(const std::vector<Rect>& rects, const Rect& box) {
    // Goes pixel by pixel because several rectangles may cover the box together where none holds
    // it alone.
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            if (!Holds(rects, x, y)) return false;
    return true;
}

bool MeetsAny(const std::vector<Rect>& rects, const Rect& box) {
    for (const Rect& rect : rects)
        if (rect.Meets(box)) return true;
    return false;
}

TEST(ChangedRegions, HoldWhatChangedInItsOldPlaceAndItsNewAndNothingHidden) {
    const Sprite back{1, 0, 0, 1024, true};
    const Sprite sprite{2, 100, 100, 64, false};
    const Sprite moved{2, 300, 200, 64, false};
    const Sprite other{3, 130, 130, 64, false};
    const Sprite cover{4, 96, 96, 400, true};
    struct Case {
        const char* what;
        std::vector<Sprite> before, after;
        std::vector<Rect> changed;  // must be held whole
        Rect unchanged;             // must be left out
    };
    const Rect far{700, 500, 800, 600};
    // `sprite` spans 100 to 164 and `other` 130 to 194, so changing their order alters only the
    // overlap, 130 to 164. `cover` spans 96 to 496 and hides the sprite both at 100 and at 101, so
    // that move needs no redrawing.
    const Case cases[] = {
        {"nothing moves", {back, sprite}, {back, sprite}, {}, {0, 0, 1024, 768}},
        {"a sprite moves", {back, sprite}, {back, moved}, {{100, 100, 164, 164}, {300, 200, 364, 264}}, far},
        {"a sprite appears", {back}, {back, sprite}, {{100, 100, 164, 164}}, far},
        {"a sprite goes", {back, sprite, other}, {back, other}, {{100, 100, 164, 164}}, {170, 170, 194, 194}},
        {"a sprite moves under a solid cover",
         {back, sprite, cover},
         {back, {2, 101, 101, 64, false}, cover},
         {},
         {0, 0, 1024, 768}},
        {"a cover goes off a sprite", {back, sprite, cover}, {back, sprite}, {{96, 96, 496, 496}}, far},
        {"two sprites change places in the order",
         {back, sprite, other},
         {back, other, sprite},
         {{130, 130, 164, 164}},
         far},
        {"a sprite goes to the back, under the solid background",
         {back, sprite},
         {sprite, back},
         {{100, 100, 164, 164}},
         far},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new object for each case, so no frame of the case before serves as the base.
        ChangedRegions regions(1024, 768);
        const Frame before = FrameOf(c.before);
        const Frame after = FrameOf(c.after);
        const std::vector<Rect> first = regions.Next(before.draws, before.pieces);
        EXPECT_TRUE(HoldsAll(first, {0, 0, 1024, 768})) << "the first frame is drawn whole";
        const std::vector<Rect> rects = regions.Next(after.draws, after.pieces);
        for (const Rect& box : c.changed) EXPECT_TRUE(HoldsAll(rects, box));
        // When a sprite goes, the box from 170 to 194 lies in `other` but past the lost sprite's
        // edge at 164: a neighbour that was overlapped is not redrawn whole.
        EXPECT_FALSE(MeetsAny(rects, c.unchanged));
        EXPECT_TRUE(regions.Next(after.draws, after.pieces).empty()) << "the same frame again changes nothing";
    }
}

TEST(ChangedRegions, ManyScatteredChangesBecomeFewRectanglesThatStillHoldThemAll) {
    std::vector<Sprite> before = {{1, 0, 0, 1024, true}};
    std::vector<Sprite> after = before;
    std::vector<Rect> boxes;
    for (int i = 0; i < 300; ++i) {
        const int x = (i * 97) % 1000;
        const int y = (i * 61) % 740;
        before.push_back({10 + i, x, y, 16, false});
        after.push_back({10 + i, x + 2, y + 1, 16, false});
        // Joins the old and new places: 16 pixels moved by 2 and 1 span 18 by 17. The largest x is
        // 999 and the largest y 739, so the boxes stay on the 1024 by 768 surface.
        boxes.push_back({x, y, x + 18, y + 17});
    }
    ChangedRegions regions(1024, 768);
    const Frame first = FrameOf(before);
    const Frame second = FrameOf(after);
    regions.Next(first.draws, first.pieces);
    const std::vector<Rect> rects = regions.Next(second.draws, second.pieces);
    // Joined rectangles may take in unchanged pixels, but may not lose a changed one.
    EXPECT_LE(rects.size(), 48u);
    for (const Rect& box : boxes) ASSERT_TRUE(HoldsAll(rects, box));
}

}  // namespace
