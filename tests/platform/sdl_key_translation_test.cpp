#include <gtest/gtest.h>

#include <cstdint>

#include "platform/sdl_key_translation.h"

namespace {

// SDL key codes are part of SDL's stable interface: printable keys are their
// character, the others their scancode with bit 30 set.
constexpr std::int32_t Scancode(std::int32_t code) {
    return code | (1 << 30);
}

TEST(SdlKeyTranslation, GivesTheWindowsVirtualKeyNumbers) {
    struct Case {
        std::int32_t sdl;
        unsigned virtualKey;
    };
    const Case cases[] = {
        {'a', 65},
        {'q', 81},
        {'z', 90},
        {'0', 48},
        {'9', 57},
        {' ', 32},
        {27, 27},
        {'\r', 13},
        {'\t', 9},
        {'\b', 8},
        {127, 46},
        {Scancode(80), 37},
        {Scancode(82), 38},
        {Scancode(79), 39},
        {Scancode(81), 40},
        {Scancode(88), 13},
        {Scancode(58), 112},
        {Scancode(69), 123},
        {Scancode(225), 16},
        {Scancode(224), 17},
        {Scancode(226), 18},
        {Scancode(98), 96},
        {Scancode(300), 255},
        {'`', 255},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::VirtualKeyOfSdlKey(c.sdl), c.virtualKey) << "SDL key " << c.sdl;
    }
}

}  // namespace
