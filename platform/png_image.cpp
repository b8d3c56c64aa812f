#include "platform/png_image.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/load_failure_log.h"
#include "platform/regular_file.h"

namespace platform {

namespace {

struct CloseStream {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};

}  // namespace

bool LoadPngImage(const std::string& path, RgbaImage& image) {
    RegularFile file = RegularFile::Open(path);
    if (!file.IsOpen()) {
        LogImageFailure(path, file.Reason());
        return false;
    }
    // Read from the stream until the last row: libpng does not close a
    // stream it was given.
    const std::unique_ptr<std::FILE, CloseStream> stream(file.ReleaseAsStream());
    if (stream == nullptr) {
        LogImageFailure(path, std::string("cannot be read: ") + std::strerror(errno));
        return false;
    }
    // The simplified API expands palette, grey, tRNS and 16-bit input to RGBA
    // and reports errors by return value, never by longjmp through our frames.
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_stdio(&png, stream.get()) == 0) {
        LogImageFailure(path, png.message);
        png_image_free(&png);
        return false;
    }
    png.format = PNG_FORMAT_RGBA;
    // Checked before a pixel is allocated: the header alone sets the cost.
    constexpr png_uint_32 kMaxSide = kMaxImageSide;
    if (png.width == 0 || png.height == 0 || png.width > kMaxSide || png.height > kMaxSide) {
        LogImageFailure(path, std::to_string(png.width) + " by " + std::to_string(png.height) +
                                  " pixels, more than the " + std::to_string(kMaxImageSide) +
                                  " the game takes on a side");
        png_image_free(&png);
        return false;
    }
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(png));
    if (png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr) == 0) {
        LogImageFailure(path, png.message);
        png_image_free(&png);
        return false;
    }
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        if (pixels[i] == 0 && pixels[i + 1] == 0 && pixels[i + 2] == 0 && pixels[i + 3] == 255) {
            pixels[i + 3] = 0;
        }
    }
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.pixels = std::move(pixels);
    return true;
}

bool WritePngImage(const std::string& path, const RgbaImage& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
        return false;
    }
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    const int ok = png_image_write_to_file(&png, path.c_str(), 0, image.pixels.data(), 0, nullptr);
    png_image_free(&png);
    return ok != 0;
}

}  // namespace platform
