/*
 * Asks EGL to keep the back buffer's content across a swap, and tells whether it does. Ask looks
 * up the EGL functions and makes the request for the current draw surface; IsKept then works with
 * the functions, display and surface that Ask stored. A null surface_ means that nothing is kept.
 */
#include "platform/kept_back_buffer.h"

#include <SDL.h>

namespace platform {

namespace {
// From EGL 1.4; written here so that building needs no EGL headers.
constexpr int kEglDraw = 0x3059;
constexpr int kEglSwapBehavior = 0x3093;
constexpr int kEglBufferPreserved = 0x3094;
}  // namespace

// The stored function pointers lead into this library, so it stays loaded as long as the object
// lives.
KeptBackBuffer::~KeptBackBuffer() {
    if (library_ != nullptr) {
        SDL_UnloadObject(library_);
    }
}

bool KeptBackBuffer::Ask() {
    // SDL has loaded the library already when it draws through EGL; when it
    // does not, the current display below is none.
    if (library_ == nullptr) {
        library_ = SDL_LoadObject("libEGL.so.1");
    }
    if (library_ == nullptr) {
        // Doing without EGL is an ordinary outcome here, so no SDL error message is left behind
        // for later callers.
        SDL_ClearError();
        return false;
    }
    const auto getCurrentDisplay =
        reinterpret_cast<GetCurrentDisplay>(SDL_LoadFunction(library_, "eglGetCurrentDisplay"));
    getCurrentSurface_ = reinterpret_cast<GetCurrentSurface>(SDL_LoadFunction(library_, "eglGetCurrentSurface"));
    querySurface_ = reinterpret_cast<QuerySurface>(SDL_LoadFunction(library_, "eglQuerySurface"));
    const auto surfaceAttrib = reinterpret_cast<SurfaceAttrib>(SDL_LoadFunction(library_, "eglSurfaceAttrib"));
    if (getCurrentDisplay == nullptr || getCurrentSurface_ == nullptr || querySurface_ == nullptr ||
        surfaceAttrib == nullptr) {
        SDL_ClearError();
        return false;
    }
    display_ = getCurrentDisplay();
    surface_ = display_ != nullptr ? getCurrentSurface_(kEglDraw) : nullptr;
    if (surface_ == nullptr || surfaceAttrib(display_, surface_, kEglSwapBehavior, kEglBufferPreserved) == 0) {
        surface_ = nullptr;
        return false;
    }
    // The setting is read back, so success rests on what the surface reports and not on the
    // request alone.
    return IsKept();
}

bool KeptBackBuffer::IsKept() const {
    // The setting belongs to one surface: when another has become current, the answer is false
    // until Ask is called again.
    if (surface_ == nullptr || getCurrentSurface_(kEglDraw) != surface_) {
        return false;
    }
    int behaviour = 0;
    return querySurface_(display_, surface_, kEglSwapBehavior, &behaviour) != 0 && behaviour == kEglBufferPreserved;
}

}  // namespace platform
