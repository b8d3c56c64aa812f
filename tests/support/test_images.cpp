/*
 * Fills an RGBA buffer with one repeated pixel and hands it to the PNG writer, throwing when the
 * write reports failure.
 */
#include "tests/support/test_images.h"

#include <stdexcept>

#include "platform/png_image.h"

std::string WriteSolidPng(const std::string& name, int width, int height, std::uint32_t rgba) {
    platform::RgbaImage image;
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
        // Shifts take the bytes from the top down whatever the machine's byte order: 0x11223344 is
        // stored as 0x11, 0x22, 0x33, 0x44.
        image.pixels[i] = static_cast<std::uint8_t>(rgba >> 24);
        image.pixels[i + 1] = static_cast<std::uint8_t>(rgba >> 16);
        image.pixels[i + 2] = static_cast<std::uint8_t>(rgba >> 8);
        image.pixels[i + 3] = static_cast<std::uint8_t>(rgba);
    }
    if (!platform::WritePngImage(name, image)) {
        throw std::runtime_error("cannot write " + name);
    }
    return name;
}
