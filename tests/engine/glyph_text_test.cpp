/*
 * Checks how names and numbers become rows of glyph sprites: which image a character gets, where
 * it stands and what extent is returned. The fixture writes glyph images of known size into the
 * test bed's folder, a builder adds sprites to a group and fills the handle array, and the tests
 * read the records back through those handles. Builders refuse a filled array, so the looping
 * tests make a new group and array for each case. The letter size lookup is tested without the
 * engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/glyph_text.h"
#include "engine/palette.h"
#include "engine/sprite_group.h"
#include "tests/engine/effect_test_bed.h"
#include "tests/support/test_images.h"

namespace {

class GlyphTextTest : public ::testing::Test {
protected:
    GlyphTextTest() {
        // The bed member is already constructed here, so its image folder exists.
        WriteSolidPng("Data/Images/NameLettera.png", 38, 31, 0xFFFFFFFFu);
        WriteSolidPng("Data/Images/NameLetterb.png", 39, 43, 0xFFFFFFFFu);
        WriteSolidPng("Data/Images/NameLetterd.png", 37, 43, 0xFFFFFFFFu);
        for (char digit = '0'; digit <= '9'; ++digit) {
            // Starting from a std::string makes + append the digit; adding a char to a bare
            // literal would shift the pointer instead.
            WriteSolidPng(std::string("Data/Images/") + digit + "c0.png", 20, 37, 0xFFFFFFFFu);
        }
    }

    struct Placed {
        std::string image;
        int x;
        int y;
    };
    // Turns texture indexes into paths, so tests can compare image files by name, in the order of
    // the handles.
    std::vector<Placed> Placement(const std::vector<SpriteHandle>& handles) {
        std::vector<Placed> placed;
        for (const SpriteHandle handle : handles) {
            const SpriteRecord& record = bed.Record(handle);
            placed.push_back({bed.GetRenderer().GetTexturePath(record.textureIndex), record.x, record.y});
        }
        return placed;
    }

    EffectTestBed bed;
};

TEST_F(GlyphTextTest, NameLettersStandOnOneBaselineAndAdvanceByTheirWidths) {
    SpriteGroup group;
    std::vector<SpriteHandle> handles;
    int height = 0;
    const Size extent = MakeNameSprites("Ada", &group, &handles, &height, 1.0f);
    EXPECT_EQ(extent, (Size{113, 30}));
    EXPECT_EQ(height, 40);
    // Stops the test on a wrong count, since the loop below indexes three entries.
    ASSERT_EQ(handles.size(), 3u);
    const auto placed = Placement(handles);
    const std::vector<std::string> images = {"Data/Images/NameLettera.png", "Data/Images/NameLetterd.png",
                                             "Data/Images/NameLettera.png"};
    // Each x is the sum of the widths before it: 38, then 38 + 37 = 75, and the last 38 brings the
    // extent to 113. The shorter a sits 10 lower than d.
    const std::vector<int> xs = {0, 38, 75};
    const std::vector<int> ys = {10, 0, 10};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(placed[i].image, images[i]);
        EXPECT_EQ(placed[i].x, xs[i]);
        EXPECT_EQ(placed[i].y, ys[i]);
    }
    EXPECT_EQ(group.GetLayerCount(), 3);
}

TEST_F(GlyphTextTest, GapsAndUnknownCharactersAdvanceWithoutAnImage) {
    struct Case {
        std::string name;
        int bX;
        int advance;
    };
    // The digit adds 35 pixels (38 + 35 = 73, and 39 for b gives 112), while ? and the byte 0xE9
    // add none. The literal is split because b is a hex digit and would be read as part of the
    // escape.
    for (const Case& c : {Case{"a1b", 73, 112}, Case{"a?b", 38, 77},
                          Case{"a\xe9"
                               "b",
                               38, 77}}) {
        SCOPED_TRACE(c.name);
        SpriteGroup group;
        std::vector<SpriteHandle> handles;
        int height = 0;
        const Size extent = MakeNameSprites(c.name, &group, &handles, &height, 1.0f);
        ASSERT_EQ(handles.size(), 2u);
        EXPECT_EQ(bed.Record(handles[1]).x, c.bX);
        EXPECT_EQ(extent.width, c.advance);
    }
}

TEST_F(GlyphTextTest, AScaledNameAdvancesScaledButIsPlacedUnscaled) {
    SpriteGroup group;
    std::vector<SpriteHandle> handles;
    int height = 0;
    const Size extent = MakeNameSprites("Ab", &group, &handles, &height, 0.5f);
    // Widths are cut to whole pixels: 38 * 0.5 = 19, and 39 * 0.5 = 19.5 counts as 19.
    EXPECT_EQ(extent, (Size{19 + 19, 15}));
    EXPECT_EQ(height, 20);
    EXPECT_EQ(bed.Record(handles[1]).x, 19);
    EXPECT_EQ(bed.Record(handles[1]).y, 0);
}

TEST_F(GlyphTextTest, NumbersAreHiddenTintedDigitsTwentyPixelsApart) {
    struct Case {
        unsigned value;
        float scale;
        std::vector<int> xs;
        Size extent;
    };
    // At 0.53 the steps and the extent part ways: 20 * 0.53 = 10.6 gives steps of 10, yet the
    // width is 60 * 0.53 = 31.8, cut to 31 and not 30.
    const std::vector<Case> cases = {
        {0, 1.0f, {0}, {20, 37}},
        {120, 1.0f, {0, 20, 40}, {60, 37}},
        {120, 0.5f, {0, 10, 20}, {30, 18}},
        {120, 0.53f, {0, 10, 20}, {31, 19}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " at " << c.scale);
        SpriteGroup group;
        std::vector<SpriteHandle> handles;
        EXPECT_EQ(MakeNumberSprites(c.value, 3, &group, &handles, c.scale), c.extent);
        ASSERT_EQ(handles.size(), c.xs.size());
        const std::string digits = std::to_string(c.value);
        for (std::size_t p = 0; p < handles.size(); ++p) {
            const SpriteRecord& record = bed.Record(handles[p]);
            EXPECT_EQ(bed.GetRenderer().GetTexturePath(record.textureIndex),
                      std::string("Data/Images/") + digits[p] + "c0.png");
            EXPECT_EQ(record.x, c.xs[p]);
            EXPECT_EQ(record.y, 0);
            EXPECT_EQ(record.alpha, 0);
            // The mask leaves out the top byte, so the tint is compared in the low 24 bits alone.
            EXPECT_EQ(record.GetColour() & 0x00FFFFFFu, g_Palette[3] & 0x00FFFFFFu);
        }
    }
}

TEST_F(GlyphTextTest, TenDigitValuesAndBadPaletteIndexesAreHandled) {
    SpriteGroup group;
    std::vector<SpriteHandle> handles;
    // The largest 32-bit value has ten digits, hence 10 * 20 = 200 pixels. Palette index 9 is
    // expected to give the colour of entry 7.
    EXPECT_EQ(MakeNumberSprites(4294967295u, 9, &group, &handles, 1.0f), (Size{200, 37}));
    EXPECT_EQ(handles.size(), 10u);
    EXPECT_EQ(bed.Record(handles[0]).GetColour() & 0x00FFFFFFu, g_Palette[7] & 0x00FFFFFFu);
}

TEST_F(GlyphTextTest, BuildersRefuseAMissingGroupOrAFilledArray) {
    SpriteGroup group;
    std::vector<SpriteHandle> filled = {5};
    // A marker: finding 7 afterwards shows that a refused call leaves the height untouched. The
    // sprite count likewise shows that none were created before the refusal.
    int height = 7;
    const int sprites = bed.GetRenderer().GetSpriteCount();
    EXPECT_EQ(MakeNameSprites("Ada", &group, &filled, &height, 1.0f), (Size{0, 0}));
    EXPECT_EQ(MakeNameSprites("Ada", nullptr, &filled, &height, 1.0f), (Size{0, 0}));
    EXPECT_EQ(MakeNumberSprites(12, 0, &group, &filled, 1.0f), (Size{0, 0}));
    EXPECT_EQ(MakeNumberSprites(12, 0, &group, nullptr, 1.0f), (Size{0, 0}));
    EXPECT_EQ(height, 7);
    EXPECT_EQ(bed.GetRenderer().GetSpriteCount(), sprites);
}

// A key must be exactly one lower-case letter; an upper-case, longer or empty key yields a zero
// size.
TEST(LetterSizeTest, KeysAreLowerCaseLettersOnly) {
    EXPECT_EQ(GetLetterSize("w"), (Size{58, 30}));
    EXPECT_EQ(GetLetterSize("i"), (Size{27, 42}));
    EXPECT_EQ(GetLetterSize("a"), (Size{38, 31}));
    EXPECT_EQ(GetLetterSize("z"), (Size{37, 30}));
    EXPECT_EQ(GetLetterSize("A"), (Size{0, 0}));
    EXPECT_EQ(GetLetterSize("ab"), (Size{0, 0}));
    EXPECT_EQ(GetLetterSize(""), (Size{0, 0}));
}

}  // namespace
