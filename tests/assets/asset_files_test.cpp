// Every file the game loads is generated, decodes, and has its stated size;
// sounds are audible, unclipped, and the music loops join without a jump.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "asset_files.h"

namespace {

// "sound" also returns the music rows, so the general sound checks cover both kinds, while "music"
// returns the loops alone.
std::vector<ListedAsset> Listed(const std::string& kind) {
    std::vector<ListedAsset> rows;
    for (const auto& row : ReadAssetTable())
        if (row.kind == kind || (kind == "sound" && row.kind == "music")) rows.push_back(row);
    return rows;
}

TEST(GeneratedAssets, TableListsEveryFamily) {
    const auto rows = ReadAssetTable();
    // These are lower limits, so new assets can be added without touching the test. The sound
    // count includes the music.
    EXPECT_GE(Listed("image").size(), 570u);
    EXPECT_GE(Listed("sound").size(), 45u);
    for (const char* name :
         {"CarreBase", "PionNoir", "FondMaster", "Monster12_270", "WindowIcon", "MainMusic", "Gamme"})
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const ListedAsset& r) { return r.name == name; }))
            << name;
}

TEST(GeneratedAssets, ImagesDecodeAtTheirStatedSize) {
    for (const auto& row : Listed("image")) {
        Pixels pixels;
        std::string error;
        ASSERT_TRUE(ReadPng(GeneratedPath(row.path), pixels, error)) << error;
        // Sizes marked "~" or "-" in the table are only approximate or not given, so they are not
        // compared.
        if (row.widthFixed) {
            EXPECT_EQ(pixels.width, row.width) << row.path;
        }
        if (row.heightFixed) {
            EXPECT_EQ(pixels.height, row.height) << row.path;
        }
    }
}

// Exactly opaque black turns transparent when the game loads a texture, so no
// picture may use it; full pictures must also be opaque everywhere.
TEST(GeneratedAssets, NoOpaqueBlackAndFullPicturesAreOpaque) {
    for (const auto& row : Listed("image")) {
        Pixels p;
        std::string error;
        ASSERT_TRUE(ReadPng(GeneratedPath(row.path), p, error)) << error;
        size_t black = 0, seeThrough = 0;
        for (size_t i = 0; i < p.rgba.size(); i += 4) {
            // All three channels must be 0 at full alpha: (1, 0, 0, 255) passes, and so does black
            // at alpha 254.
            if (p.rgba[i + 3] == 255 && p.rgba[i] == 0 && p.rgba[i + 1] == 0 && p.rgba[i + 2] == 0) ++black;
            if (p.rgba[i + 3] != 255) ++seeThrough;
        }
        EXPECT_EQ(black, 0u) << row.path;
        // Other pictures may have clear parts, so see-through pixels count against full pictures
        // only.
        if (row.opaque) {
            EXPECT_EQ(seeThrough, 0u) << row.path;
        }
    }
}

TEST(GeneratedAssets, BlackPawnIsNearBlackAndVisible) {
    Pixels p;
    std::string error;
    ASSERT_TRUE(ReadPng(GeneratedPath("Data/Images/PionNoir.png"), p, error)) << error;
    double sum = 0;
    for (size_t i = 0; i < p.rgba.size(); i += 4) {
        EXPECT_EQ(p.rgba[i + 3], 255);
        // Each pixel adds the average of its channels, so (30, 30, 60) adds 40. The limits on the
        // mean keep the pawn dark but not pure black.
        sum += (p.rgba[i] + p.rgba[i + 1] + p.rgba[i + 2]) / 3.0;
    }
    const double mean = sum / (p.rgba.size() / 4);
    EXPECT_GT(mean, 5.0);
    EXPECT_LT(mean, 70.0);
}

// The code tints these with palette colours, so they must be white or grey.
TEST(GeneratedAssets, TintedImagesAreGrey) {
    for (const char* name :
         {"0c0", "1c0", "2c0", "3c0", "4c0", "5c0", "6c0", "7c0", "8c0", "9c0", "Plusc0", "RoundFX"}) {
        Pixels p;
        std::string error;
        ASSERT_TRUE(ReadPng(GeneratedPath(std::string("Data/Images/") + name + ".png"), p, error)) << error;
        size_t coloured = 0, visible = 0;
        for (size_t i = 0; i < p.rgba.size(); i += 4) {
            // Almost clear pixels are skipped, since their colour hardly shows.
            if (p.rgba[i + 3] < 16) continue;
            ++visible;
            const int r = p.rgba[i], g = p.rgba[i + 1], b = p.rgba[i + 2];
            // The spread between the strongest and weakest channel may be up to 10: (200, 195,
            // 205) counts as grey, (200, 190, 205) with 15 does not.
            if (std::max({r, g, b}) - std::min({r, g, b}) > 10) ++coloured;
        }
        // Without this, an empty picture would pass the colour check with nothing to look at.
        EXPECT_GT(visible, 20u) << name;
        EXPECT_EQ(coloured, 0u) << name;
    }
}

TEST(GeneratedAssets, SoundsAreAudibleAndUnclipped) {
    for (const auto& row : Listed("sound")) {
        Sound s;
        std::string error;
        ASSERT_TRUE(ReadWav(GeneratedPath(row.path), s, error)) << error;
        // Stops before the division by the sample count further down.
        ASSERT_GT(s.samples.size(), 100u) << row.path;
        EXPECT_TRUE(s.channels == 1 || s.channels == 2) << row.path;
        EXPECT_EQ(s.rate, 44100) << row.path;
        int peak = 0;
        size_t clipped = 0;
        double energy = 0;
        for (int16_t v : s.samples) {
            peak = std::max(peak, std::abs(int(v)));
            // Counts samples at either end of the 16-bit range; a single one fails the file.
            clipped += (v >= 32767 || v <= -32767);
            energy += double(v) * v;
        }
        // The peak alone would let one loud click in a silent file pass; the RMS asks for loudness
        // over the whole length.
        const double rms = std::sqrt(energy / s.samples.size());
        EXPECT_GT(peak, 8000) << row.path << " is nearly silent";
        EXPECT_GT(rms, 300.0) << row.path << " is nearly silent";
        EXPECT_EQ(clipped, 0u) << row.path << " clips";
        // Music rows are in this list too, and they may run longer.
        if (row.kind == "sound") {
            EXPECT_LT(s.Seconds(), 4.0) << row.path;
        }
    }
}

// Looping music: at least 30 s, and the step from the last frame back to the
// first is no bigger than the steps around it.
TEST(GeneratedAssets, MusicLoopsJoinWithoutAJump) {
    for (const auto& row : Listed("music")) {
        Sound s;
        std::string error;
        ASSERT_TRUE(ReadWav(GeneratedPath(row.path), s, error)) << error;
        EXPECT_GE(s.Seconds(), 30.0) << row.path;
        // Samples are interleaved, so 60000 samples in stereo are 30000 frames.
        const size_t frames = s.samples.size() / s.channels;
        // Keeps the 256 frames read from each end within the file.
        ASSERT_GT(frames, 1000u);
        for (int c = 0; c < s.channels; ++c) {
            auto at = [&](size_t frame) { return int(s.samples[frame * s.channels + c]); };
            int local = 0;
            // Finds the largest step between neighbouring frames in the first 256 and the last 256
            // frames, separately for each channel.
            for (size_t f = 1; f < 256; ++f) {
                local = std::max(local, std::abs(at(f) - at(f - 1)));
                local = std::max(local, std::abs(at(frames - f) - at(frames - f - 1)));
            }
            const int join = std::abs(at(0) - at(frames - 1));
            // With a largest step of 100 the join may be up to 264. The fixed 64 leaves some room
            // when both ends are nearly silent and local is close to 0.
            EXPECT_LE(join, 2 * local + 64) << row.path << " channel " << c;
        }
    }
}

}  // namespace
