/*
 * Maps SDL letter and digit keys by their offset within the range, and other keys through a linear
 * table search where the first match wins.
 */
#include "platform/sdl_key_translation.h"

#include "platform/sdl_virtual_keys.h"

namespace platform {

unsigned VirtualKeyOfSdlKey(std::int32_t sdlKey) {
    if (sdlKey >= SDLK_a && sdlKey <= SDLK_z) {
        // SDLK_c is 2 past SDLK_a, so it gives vk::kA + 2.
        return vk::kA + static_cast<unsigned>(sdlKey - SDLK_a);
    }
    if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9) {
        return vk::k0 + static_cast<unsigned>(sdlKey - SDLK_0);
    }
    for (const SdlVirtualKey& entry : kSdlVirtualKeys) {
        if (entry.sdl == sdlKey) {
            return entry.virtualKey;
        }
    }
    return vk::kOther;
}

}  // namespace platform
