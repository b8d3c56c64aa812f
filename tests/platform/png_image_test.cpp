#include <gtest/gtest.h>

#include <cstdio>

#include "platform/png_image.h"
#include "platform/render_backend.h"
#include "tests/support/temp_workdir.h"

namespace {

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
    image.width = static_cast<int>(std::size(cases));
    image.height = 1;
    for (const Case& c : cases) {
        image.pixels.insert(image.pixels.end(), c.in, c.in + 4);
    }
    ASSERT_TRUE(platform::WritePngImage("Keyed.png", image));

    platform::RgbaImage read;
    ASSERT_TRUE(platform::LoadPngImage("Keyed.png", read));
    ASSERT_EQ(read.width, image.width);
    ASSERT_EQ(read.height, 1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        for (std::size_t channel = 0; channel < 4; ++channel) {
            EXPECT_EQ(read.pixels[i * 4 + channel], cases[i].out[channel]);
        }
    }
}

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
        int width = -1;
        int height = -1;
        EXPECT_FALSE(platform::ReadImageSize(path, width, height));
        EXPECT_EQ(width, -1);
    }
}

}  // namespace
