// The keyboard's and the names' letters, as generated: one size and one
// baseline for all 26, and a pop-up panel that leaves its corners clear.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "asset_files.h"

namespace {

// The ink of a letter image, measured from the line the game lines the
// letters up on: y 40 of a tall letter's image (40 or more high), y 30 of a
// short one's, since a tall letter stands 10 px higher. Its lowest and
// highest opaque rows, and its width.
struct Ink {
    int bottom = 0;  // rows between the lowest ink and that line
    int top = 0;     // rows between the highest ink and that line
    int width = 0;
};

Ink MeasureLetter(char letter) {
    Pixels p;
    std::string error;
    const std::string path = std::string("Data/Images/NameLetter") + letter + ".png";
    EXPECT_TRUE(ReadPng(GeneratedPath(path), p, error)) << error;
    int minX = p.width, maxX = -1, minY = p.height, maxY = -1;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            // The letter's face and rim, not its soft shadow.
            if (p.At(x, y, 3) >= 200) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
        }
    }
    const int line = p.height >= 40 ? 40 : 30;
    return {line - 1 - maxY, line - 1 - minY, maxX - minX + 1};
}

TEST(NameLetters, ShareOneBaselineAndDescendersAreAsBigAsTheOtherLetters) {
    // Letters standing on the baseline, short and tall.
    const std::string standing = "abcdefhiklmnorstuvwxz";
    std::vector<int> bottoms;
    for (char c : standing) bottoms.push_back(MeasureLetter(c).bottom);
    const auto [low, high] = std::minmax_element(bottoms.begin(), bottoms.end());
    // Round letters overshoot the line a little.
    EXPECT_LE(*high - *low, 2) << "the letters without a descender stand on different lines";
    const int baseline = *high;
    EXPECT_GE(baseline, 4) << "no room is left below the line for g j p q y";

    const Ink o = MeasureLetter('o');
    const Ink n = MeasureLetter('n');
    for (char c : std::string("gpqy")) {
        SCOPED_TRACE(std::string(1, c));
        const Ink ink = MeasureLetter(c);
        // The descender goes below the line, and the body is as tall and as
        // wide as that of o and n.
        EXPECT_LT(ink.bottom, baseline - 3);
        EXPECT_GE(ink.bottom, -1) << "the descender is cut by the image's edge";
        EXPECT_NEAR(ink.top, o.top, 2);
        EXPECT_GE(ink.width, std::min(o.width, n.width) - 3);
    }
    const Ink j = MeasureLetter('j');
    EXPECT_LT(j.bottom, baseline - 3);
}

// The pop-up's panel stands alone over the game: a square background
// behind its round corners would show as a dark box.
TEST(PopUpPanel, ItsCornersAreClearAndItsMiddleIsOpaque) {
    Pixels p;
    std::string error;
    ASSERT_TRUE(ReadPng(GeneratedPath("Data/Images/PopUp_Fond.png"), p, error)) << error;
    for (const auto& [x, y] : {std::pair{0, 0},
                               {p.width - 1, 0},
                               {0, p.height - 1},
                               {p.width - 1, p.height - 1},
                               {6, 6},
                               {p.width - 7, p.height - 7}}) {
        EXPECT_EQ(p.At(x, y, 3), 0) << x << ", " << y;
    }
    EXPECT_EQ(p.At(p.width / 2, p.height / 2, 3), 255);
    EXPECT_EQ(p.At(p.width / 2, 10, 3), 255);
}

}  // namespace
