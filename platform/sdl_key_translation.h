#pragma once

#include <cstdint>

namespace platform {

// The Windows virtual-key number of an SDL key code (SDL_Keycode's value):
// letters give their upper-case code, keys without a number give vk::kOther.
unsigned VirtualKeyOfSdlKey(std::int32_t sdlKey);

}  // namespace platform
