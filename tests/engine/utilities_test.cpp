/*
 * Checks the small engine helpers for number text, bounded random integers and the digit palette,
 * together with the fixed sequence that tests draw from. Random integers come from rand() unless a
 * ScopedRandomSource stands in for it, and that replacement lasts only as long as the object's
 * scope. The colour digits are global state, so the palette tests reset them before relying on
 * their order and again after shuffling.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/int_to_string.h"
#include "engine/palette.h"
#include "engine/random.h"
#include "tests/support/random_source.h"

namespace {

TEST(IntToStringTest, DecimalDigitsWithoutSignOrLeadingZeros) {
    struct Case {
        int value;
        const char* text;
    };
    // A negative value gives an empty string, not a minus sign or a wrapped number.
    for (const Case& c : {Case{0, "0"}, Case{7, "7"}, Case{1005, "1005"}, Case{999999999, "999999999"},
                          Case{2147483647, "2147483647"}, Case{-1, ""}}) {
        EXPECT_EQ(IntToString(c.value), c.text);
    }
    EXPECT_EQ(CountDecimalDigits(0), 1);
    EXPECT_EQ(CountDecimalDigits(999999999u), 9);
    // 999999999 is the last value with nine digits and 1000000000 the first with ten; 4294967295
    // lies beyond the range of a 32-bit int.
    EXPECT_EQ(CountDecimalDigits(1000000000u), 10);
    EXPECT_EQ(CountDecimalDigits(4294967295u), 10);
}

TEST(RandomIntTest, StaysInRangeAndGivesZeroForNoRange) {
    std::srand(7);
    for (int i = 0; i < 1000; ++i) {
        const int value = RandomInt(7);
        EXPECT_GE(value, 0);
        EXPECT_LT(value, 7);
    }
    EXPECT_EQ(RandomInt(1), 0);
    EXPECT_EQ(RandomInt(0), 0);
    EXPECT_EQ(RandomInt(-5), 0);
}

// A source put in the C runtime's place is asked with the bound as given; once
// it is gone, rand() is drawn from again, where it left off.
TEST(RandomIntTest, DrawsFromTheSourcePutInPlaceThenFromRandAgain) {
    std::srand(7);
    const int first = std::rand();
    const int second = std::rand();
    std::srand(7);
    EXPECT_EQ(RandomInt(1 << 30), first % (1 << 30));
    {
        std::vector<int> bounds;
        // Answers with the top of the range, so a bound of 9 gives 8 and a bound of 2 gives 1.
        ScopedRandomSource random([&bounds](int n) {
            bounds.push_back(n);
            return n - 1;
        });
        EXPECT_EQ(RandomInt(9), 8);
        EXPECT_EQ(RandomInt(2), 1);
        EXPECT_EQ(RandomInt(0), 0) << "no range asks nothing";
        EXPECT_EQ(bounds, (std::vector<int>{9, 2}));
    }
    // Getting the second rand() value shows that nothing was drawn from the runtime while the
    // source stood in.
    EXPECT_EQ(RandomInt(1 << 30), second % (1 << 30));
}

// The tests' fixed sequence must not betray its generator: neighbouring
// seeds start apart, and small bounds neither cycle soon nor leave a value out.
TEST(FixedSequenceTest, NeighbouringSeedsStartApartAndSmallBoundsDoNotCycle) {
    int firsts[3] = {};
    // Thirty seeds over three values average ten each; if neighbouring seeds started alike, one
    // count would take nearly all.
    for (std::uint32_t seed = 1; seed <= 30; ++seed) ++firsts[FixedSequence(seed)(3)];
    for (int count : firsts) EXPECT_GE(count, 4) << "the first draw of seeds 1 to 30";

    const auto draw = FixedSequence(1);
    std::vector<int> draws;
    for (int i = 0; i < 4096; ++i) draws.push_back(draw(4));
    for (int period : {256, 512, 1024, 2048}) {
        int same = 0;
        // Independent draws from four values agree about a quarter of the time, a true period
        // everywhere. For 2048 that means about 512 of 2048 pairs, against a limit of 1024.
        for (int i = 0; i + period < 4096; ++i) same += draws[i] == draws[i + period];
        EXPECT_LT(same, (4096 - period) / 2) << "draws repeat every " << period;
    }
    int counts[4] = {};
    for (int value : draws) ++counts[value];
    // An even spread is 4096 / 4 = 1024 of each value.
    for (int count : counts) EXPECT_GT(count, 900);
}

TEST(PaletteTest, TablesHoldTheDigitColours) {
    const std::array<std::uint32_t, 8> expected = {0xFFFFFFFFu, 0xFFFF3426u, 0xFFFFFA26u, 0xFF26FF34u,
                                                   0xFF3023E6u, 0xFFFF26DFu, 0xFF27F1FFu, 0xFF289300u};
    EXPECT_EQ(g_Palette, expected);
    ResetColourDigits();
    EXPECT_EQ(g_ColourDigits, (std::array<int, 8>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(GetPaletteColour(4), 0xFF3023E6u);
    // An index outside the table is clamped to its nearest end: -1 reads entry 0 and 8 reads entry
    // 7.
    EXPECT_EQ(GetPaletteColour(-1), g_Palette[0]);
    EXPECT_EQ(GetPaletteColour(8), g_Palette[7]);
}

TEST(PaletteTest, ShuffleKeepsBlankAndPermutesThePlayColours) {
    ScopedRandomSource random(FixedSequence(12345));
    ResetColourDigits();
    bool moved = false;
    for (int run = 0; run < 1000; ++run) {
        ShuffleColourDigits();
        EXPECT_EQ(g_ColourDigits[0], 0);
        std::array<int, 7> playColours;
        std::copy(g_ColourDigits.begin() + 1, g_ColourDigits.end(), playColours.begin());
        std::sort(playColours.begin(), playColours.end());
        EXPECT_EQ(playColours, (std::array<int, 7>{1, 2, 3, 4, 5, 6, 7}));
        // A single shuffle may leave the order as it was, so one change in 1000 runs is enough.
        moved = moved || g_ColourDigits != std::array<int, 8>{0, 1, 2, 3, 4, 5, 6, 7};
    }
    EXPECT_TRUE(moved);
    ResetColourDigits();
}

}  // namespace
