/*
 * Writes small PNG files into a temporary folder and reads them back through LoadPngImage and
 * ReadImageSize. The tests cover the turning of opaque black into transparency, sizes read from
 * the file, refusal of damaged or oversized pictures, and the log line each refusal leaves. Files
 * that the normal writer could not make, such as a header without pixels, are written byte by
 * byte. Tests that check the log open it before the first load and read its text after the last
 * load they check.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/renderer.h"
#include "platform/debug_log.h"
#include "platform/null_render_backend.h"
#include "platform/png_image.h"
#include "platform/render_backend.h"
#include "tests/support/debug_log_text.h"
#include "tests/support/temp_workdir.h"
#include "tests/support/test_images.h"

namespace {

// Each case is one pixel sent through a write and a load. One step off in a colour channel, or
// alpha 254 instead of 255, is enough to keep a pixel as it was.
TEST(PngImage, OnlyExactlyOpaqueBlackBecomesTransparent) {
    TempWorkdir workdir;
    struct Case {
        std::uint8_t in[4];
        std::uint8_t out[4];
    };
    const Case cases[] = {
        {{0, 0, 0, 255}, {0, 0, 0, 0}},         {{1, 0, 0, 255}, {1, 0, 0, 255}},
        {{0, 0, 1, 255}, {0, 0, 1, 255}},       {{0, 0, 0, 254}, {0, 0, 0, 254}},
        {{0, 0, 0, 0}, {0, 0, 0, 0}},           {{255, 255, 255, 255}, {255, 255, 255, 255}},
        {{10, 20, 30, 128}, {10, 20, 30, 128}},
    };
    platform::RgbaImage image;
    // One row as wide as the table, so pixel i belongs to case i and its bytes start at i * 4.
    // Seven cases make 28 bytes.
    image.width = static_cast<int>(std::size(cases));
    image.height = 1;
    for (const Case& c : cases) {
        image.pixels.insert(image.pixels.end(), c.in, c.in + 4);
    }
    ASSERT_TRUE(platform::WritePngImage("Keyed.png", image));

    platform::RgbaImage read;
    ASSERT_TRUE(platform::LoadPngImage("Keyed.png", read));
    // Stops the test on a wrong size, because the loop below indexes the pixels by case and would
    // run past the end of a smaller picture.
    ASSERT_EQ(read.width, image.width);
    ASSERT_EQ(read.height, 1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        for (std::size_t channel = 0; channel < 4; ++channel) {
            EXPECT_EQ(read.pixels[i * 4 + channel], cases[i].out[channel]);
        }
    }
}

// The sides differ and both are odd, so swapped sides or a size rounded to an even number would
// show.
TEST(PngImage, SizeComesFromTheFileItself) {
    TempWorkdir workdir;
    platform::RgbaImage image;
    image.width = 65;
    image.height = 3;
    image.pixels.assign(65 * 3 * 4, 200);
    ASSERT_TRUE(platform::WritePngImage("Odd.png", image));
    int width = 0;
    int height = 0;
    ASSERT_TRUE(platform::ReadImageSize("Odd.png", width, height));
    EXPECT_EQ(width, 65);
    EXPECT_EQ(height, 3);
}

TEST(PngImage, UnreadableFilesAreRefused) {
    TempWorkdir workdir;
    std::FILE* file = std::fopen("Truncated.png", "wb");
    // Sixteen bytes: the signature, the chunk length 13 and the chunk type. The file ends just
    // before the width, so not even a size can be read from it.
    const unsigned char header[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    std::fwrite(header, 1, sizeof header, file);
    std::fclose(file);
    file = std::fopen("Text.png", "wb");
    std::fputs("hello, not an image at all", file);
    std::fclose(file);

    for (const char* path : {"Missing.png", "Truncated.png", "Text.png", "."}) {
        SCOPED_TRACE(path);
        platform::RgbaImage image;
        EXPECT_FALSE(platform::LoadPngImage(path, image));
        // Starts at -1 to show that a refused file leaves the caller's width untouched.
        int width = -1;
        int height = -1;
        EXPECT_FALSE(platform::ReadImageSize(path, width, height));
        EXPECT_EQ(width, -1);
    }
}

// A PNG signature and header chunk claiming the size given, with no pixels.
void WritePngHeader(const char* path, std::uint32_t width, std::uint32_t height) {
    std::FILE* file = std::fopen(path, "wb");
    const unsigned char start[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    std::fwrite(start, 1, sizeof start, file);
    // PNG stores numbers with the highest byte first, whatever the machine's own order: 16000 is
    // written as 0, 0, 62, 128.
    for (std::uint32_t side : {width, height}) {
        const unsigned char bytes[] = {static_cast<unsigned char>(side >> 24), static_cast<unsigned char>(side >> 16),
                                       static_cast<unsigned char>(side >> 8), static_cast<unsigned char>(side)};
        std::fwrite(bytes, 1, sizeof bytes, file);
    }
    const unsigned char rest[] = {8, 6, 0, 0, 0, 0, 0, 0, 0};  // RGBA, 8 bits; a CRC nobody checks
    std::fwrite(rest, 1, sizeof rest, file);
    std::fclose(file);
}

// The screen is 1024 by 768: a picture more than four times that on a side
// is refused before a pixel of it is allocated, as a missing one is.
TEST(PngImage, PicturesLargerThanTheGameTakesAreRefused) {
    TempWorkdir workdir;
    // Must come before the loads, since the test later looks for their refusals in the log text.
    ASSERT_TRUE(platform::OpenDebugLog("Debug.txt"));
    struct Case {
        int width;
        int height;
        bool taken;
    };
    // Tries each side alone at the limit and one past it, with the other side 1. This shows that
    // the limit holds for width and height separately and not for the area, and keeps the files
    // small.
    for (const Case c : {Case{4096, 1, true}, Case{1, 4096, true}, Case{4097, 1, false}, Case{1, 4097, false}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // The size is part of the name, so the log checks below can tell the refused 4097x1.png
        // from the accepted 4096x1.png.
        const std::string path = WriteSolidPng(std::to_string(c.width) + "x" + std::to_string(c.height) + ".png",
                                               c.width, c.height, 0x102030FF);
        platform::RgbaImage image;
        EXPECT_EQ(platform::LoadPngImage(path, image), c.taken);
        int width = 0;
        int height = 0;
        EXPECT_EQ(platform::ReadImageSize(path, width, height), c.taken);
    }
    // A header is enough here, as the refusal rests on the size it claims. The pixels themselves
    // would take 16000 * 16000 * 4 bytes, about a gigabyte.
    WritePngHeader("Huge.png", 16000, 16000);
    int width = 0;
    int height = 0;
    EXPECT_FALSE(platform::ReadImageSize("Huge.png", width, height));
    platform::RgbaImage image;
    EXPECT_FALSE(platform::LoadPngImage("Huge.png", image));
    EXPECT_TRUE(image.pixels.empty());
    const std::string log = DebugLogText();
    EXPECT_NE(log.find("Image not loaded: Huge.png (16000 by 16000 pixels, more than the 4096"), std::string::npos)
        << log;
    EXPECT_NE(log.find("Image not loaded: 4097x1.png (4097 by 1 pixels"), std::string::npos) << log;
    // An accepted picture leaves no line in the log.
    EXPECT_EQ(log.find("4096x1.png"), std::string::npos);

    // The renderer takes it as a missing picture.
    Renderer renderer;
    // The two results read in opposite ways: Init gives 0 on success, while CreatePicture gives 0
    // for a picture it could not take.
    ASSERT_EQ(renderer.Init(std::make_unique<platform::NullRenderBackend>()), 0);
    EXPECT_EQ(renderer.CreatePicture("Huge.png"), 0);
    EXPECT_EQ(renderer.CreatePicture("1x4097.png"), 0);
    EXPECT_NE(renderer.CreatePicture("1x4096.png"), 0);
    platform::CloseDebugLog();
}

TEST(PngImage, EachFileThatFailsIsLoggedOnceWithItsReason) {
    TempWorkdir workdir;
    ASSERT_TRUE(platform::OpenDebugLog("Debug.txt"));
    std::ofstream("Garbage.png") << "hello, not an image at all";
    WritePngHeader("Header.png", 64, 64);  // a header and no pixels
    std::ofstream("Short.png") << "\x89PNG";
    struct Case {
        const char* path;
        // Looked for anywhere in the logged line, so part of a message will do: "ot a PNG file"
        // matches with a capital or a small n.
        const char* reason;
    };
    const Case cases[] = {
        {"Missing.png", "No such file or directory"},
        {"Garbage.png", "ot a PNG file"},
        {"Short.png", ""},  // the decoder's own words
        {"Header.png", ""},
    };
    // Three rounds with a load and a size query each make six attempts per file, yet the log may
    // hold only one line for it.
    for (int round = 0; round < 3; ++round) {
        for (const Case& c : cases) {
            platform::RgbaImage image;
            EXPECT_FALSE(platform::LoadPngImage(c.path, image));
            int width = 0;
            int height = 0;
            // The result is left unchecked because Header.png does state a size, 64 by 64, even
            // though it has no pixels to load.
            platform::ReadImageSize(c.path, width, height);
        }
    }
    const std::string log = DebugLogText();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string line = std::string("Image not loaded: ") + c.path + " (";
        EXPECT_EQ(CountOccurrences(log, line), 1u) << log;
        const std::size_t at = log.find(line);
        // Has to stop the test here, since substr throws when given npos as its start.
        ASSERT_NE(at, std::string::npos);
        const std::string written = log.substr(at, log.find('\n', at) - at);
        EXPECT_NE(written.find(c.reason), std::string::npos) << written;
        // The line ends with a closing bracket, so being longer than the prefix plus one means at
        // least one character stands between the brackets.
        EXPECT_GT(written.size(), line.size() + 1) << "a reason is given";
    }
}

}  // namespace
