/*
 * Pairs SDL key codes with Windows virtual-key numbers for the keys that no simple range covers.
 * Several SDL keys may share one number: left and right Shift both give vk::kShift, and Return and
 * keypad Enter both give vk::kEnter, so the table cannot be turned round to find a single SDL key.
 * Numpad digits and function keys count up from the first of their row, so SDLK_KP_3 gives
 * vk::kNumpad0 + 3.
 */
#pragma once

#include <SDL.h>

#include "platform/virtual_keys.h"

namespace platform {

// SDL sets bit 30 in the codes of keys that have no character, such as SDLK_F1, so the codes are
// too sparse to index an array and are matched by value instead.
struct SdlVirtualKey {
    SDL_Keycode sdl;
    unsigned virtualKey;
};

// SDL key codes and the Windows virtual-key numbers they stand for. Letters
// and digits are mapped by range in the translation itself.
inline constexpr SdlVirtualKey kSdlVirtualKeys[] = {
    {SDLK_BACKSPACE, vk::kBackspace},
    {SDLK_TAB, vk::kTab},
    {SDLK_RETURN, vk::kEnter},
    {SDLK_KP_ENTER, vk::kEnter},
    {SDLK_LSHIFT, vk::kShift},
    {SDLK_RSHIFT, vk::kShift},
    {SDLK_LCTRL, vk::kControl},
    {SDLK_RCTRL, vk::kControl},
    {SDLK_LALT, vk::kAlt},
    {SDLK_RALT, vk::kAlt},
    {SDLK_PAUSE, vk::kPause},
    {SDLK_CAPSLOCK, vk::kCapsLock},
    {SDLK_ESCAPE, vk::kEscape},
    {SDLK_SPACE, vk::kSpace},
    {SDLK_PAGEUP, vk::kPageUp},
    {SDLK_PAGEDOWN, vk::kPageDown},
    {SDLK_END, vk::kEnd},
    {SDLK_HOME, vk::kHome},
    {SDLK_LEFT, vk::kLeft},
    {SDLK_UP, vk::kUp},
    {SDLK_RIGHT, vk::kRight},
    {SDLK_DOWN, vk::kDown},
    {SDLK_INSERT, vk::kInsert},
    {SDLK_DELETE, vk::kDelete},
    {SDLK_KP_0, vk::kNumpad0},
    {SDLK_KP_1, vk::kNumpad0 + 1},
    {SDLK_KP_2, vk::kNumpad0 + 2},
    {SDLK_KP_3, vk::kNumpad0 + 3},
    {SDLK_KP_4, vk::kNumpad0 + 4},
    {SDLK_KP_5, vk::kNumpad0 + 5},
    {SDLK_KP_6, vk::kNumpad0 + 6},
    {SDLK_KP_7, vk::kNumpad0 + 7},
    {SDLK_KP_8, vk::kNumpad0 + 8},
    {SDLK_KP_9, vk::kNumpad0 + 9},
    {SDLK_KP_MULTIPLY, 106},
    {SDLK_KP_PLUS, 107},
    {SDLK_KP_MINUS, 109},
    {SDLK_KP_PERIOD, 110},
    {SDLK_KP_DIVIDE, 111},
    {SDLK_F1, vk::kF1},
    {SDLK_F2, vk::kF1 + 1},
    {SDLK_F3, vk::kF1 + 2},
    {SDLK_F4, vk::kF1 + 3},
    {SDLK_F5, vk::kF1 + 4},
    {SDLK_F6, vk::kF1 + 5},
    {SDLK_F7, vk::kF1 + 6},
    {SDLK_F8, vk::kF1 + 7},
    {SDLK_F9, vk::kF1 + 8},
    {SDLK_F10, vk::kF1 + 9},
    {SDLK_F11, vk::kF1 + 10},
    {SDLK_F12, vk::kF1 + 11},
    {SDLK_SEMICOLON, 186},
    {SDLK_EQUALS, 187},
    {SDLK_COMMA, 188},
    {SDLK_MINUS, 189},
    {SDLK_PERIOD, 190},
};

}  // namespace platform
