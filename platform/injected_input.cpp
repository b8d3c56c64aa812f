/*
 * Builds SDL mouse and keyboard events by hand and pushes them onto SDL's event queue, where the
 * program's event loop picks them up like real ones. Each is stamped with the current tick count
 * and the window in focus.
 */
#include "platform/injected_input.h"

#include <SDL.h>

#include <initializer_list>

#include "platform/sdl_key_translation.h"

namespace platform {

namespace {

// The window under the mouse comes first, then the one with keyboard focus; 0 stands for no
// window.
Uint32 FocusWindowId() {
    SDL_Window* window = SDL_GetMouseFocus();
    if (window == nullptr) window = SDL_GetKeyboardFocus();
    return window != nullptr ? SDL_GetWindowID(window) : 0;
}

}  // namespace

void PushMouseMove(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.timestamp = SDL_GetTicks();
    event.motion.windowID = FocusWindowId();
    event.motion.x = x;
    event.motion.y = y;
    SDL_PushEvent(&event);
}

void PushLeftButton(bool down, int x, int y) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.timestamp = SDL_GetTicks();
    event.button.windowID = FocusWindowId();
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

// Finds the SDL key by trying candidates through VirtualKeyOfSdlKey, so the answer agrees with the
// translation in the other direction. Named keys are tried first, then digits and letters, whose
// key codes run without gaps.
bool PushKey(bool down, unsigned virtualKey) {
    SDL_Keycode found = SDLK_UNKNOWN;
    for (SDL_Keycode sym :
         {SDLK_ESCAPE, SDLK_SPACE, SDLK_RETURN, SDLK_BACKSPACE, SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_DOWN}) {
        if (VirtualKeyOfSdlKey(sym) == virtualKey) found = sym;
    }
    for (SDL_Keycode sym = SDLK_0; found == SDLK_UNKNOWN && sym <= SDLK_9; ++sym) {
        if (VirtualKeyOfSdlKey(sym) == virtualKey) found = sym;
    }
    for (SDL_Keycode sym = SDLK_a; found == SDLK_UNKNOWN && sym <= SDLK_z; ++sym) {
        if (VirtualKeyOfSdlKey(sym) == virtualKey) found = sym;
    }
    // Nothing is pushed for a key that has no match.
    if (found == SDLK_UNKNOWN) return false;
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.timestamp = SDL_GetTicks();
    event.key.windowID = FocusWindowId();
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = found;
    // The scancode follows the current keyboard layout, since the search yields only a key code.
    event.key.keysym.scancode = SDL_GetScancodeFromKey(found);
    SDL_PushEvent(&event);
    return true;
}

}  // namespace platform
