#pragma once

namespace platform {

// The game's picture is always this size in pixels; the window scales it to
// the screen with letterbox bars, and mouse positions arrive in it.
inline constexpr int kSurfaceWidth = 1024;
inline constexpr int kSurfaceHeight = 768;

}  // namespace platform
