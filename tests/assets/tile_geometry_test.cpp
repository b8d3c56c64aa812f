// The four side images of a colour split the 64x64 cell along its diagonals:
// their alphas add up to one opaque square, and each is the previous one
// turned a quarter clockwise, so a tile turns without gaps or seams moving.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "asset_files.h"

namespace {

constexpr const char* kSides[4] = {"Nord", "Est", "Sud", "Ouest"};

std::array<Pixels, 4> LoadSides(int digit) {
    std::array<Pixels, 4> sides;
    for (int s = 0; s < 4; ++s) {
        std::string error;
        const std::string path = std::string("Data/Images/Carre") + kSides[s] + std::to_string(digit) + ".png";
        EXPECT_TRUE(ReadPng(GeneratedPath(path), sides[s], error)) << error;
        EXPECT_EQ(sides[s].width, 64);
        EXPECT_EQ(sides[s].height, 64);
    }
    return sides;
}

class TileSides : public ::testing::TestWithParam<int> {};

TEST_P(TileSides, AlphasAddUpToAnOpaqueSquare) {
    const auto sides = LoadSides(GetParam());
    if (HasFailure()) return;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            int sum = 0;
            for (const auto& s : sides) sum += s.At(x, y, 3);
            ASSERT_NEAR(sum, 255, 3) << "digit " << GetParam() << " at " << x << "," << y;
        }
}

TEST_P(TileSides, EachSideIsTheLastTurnedClockwise) {
    const auto sides = LoadSides(GetParam());
    if (HasFailure()) return;
    for (int s = 0; s < 4; ++s) {
        const Pixels& from = sides[s];
        const Pixels& to = sides[(s + 1) % 4];
        // A quarter turn clockwise takes pixel (x, y) to (63 - y, x).
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                ASSERT_NEAR(int(to.At(63 - y, x, 3)), int(from.At(x, y, 3)), 3)
                    << kSides[s] << " -> " << kSides[(s + 1) % 4] << " digit " << GetParam() << " at " << x << "," << y;
    }
}

TEST_P(TileSides, NorthCoversTheTopTriangle) {
    const auto sides = LoadSides(GetParam());
    if (HasFailure()) return;
    EXPECT_EQ(sides[0].At(32, 2, 3), 255);  // near the top edge
    EXPECT_EQ(sides[0].At(32, 45, 3), 0);   // below the centre
    EXPECT_EQ(sides[0].At(3, 30, 3), 0);    // west of the diagonal
}

INSTANTIATE_TEST_SUITE_P(EveryDigit, TileSides, ::testing::Range(0, 8));

}  // namespace
