#pragma once

#include <cstdint>

namespace platform {

enum class MouseButton { Left, Right, Middle };

// One keyboard or mouse event as the window delivers it, already in the game's
// terms: keys as Windows virtual-key numbers, positions in the 1024 by 768
// game surface (possibly outside it when the pointer is in a letterbox bar).
struct InputEvent {
    enum class Kind { KeyDown, KeyUp, ButtonDown, ButtonUp, MouseMove };

    Kind kind = Kind::MouseMove;
    std::uint32_t timeMs = 0;
    unsigned key = 0;     // keys only
    bool repeat = false;  // KeyDown: an auto-repeat of a held key
    MouseButton button = MouseButton::Left;
    int x = 0;
    int y = 0;
    bool shift = false;
    bool control = false;
    bool alt = false;
};

// The eight calls through which the game hears its input: mouse calls take the
// mouse-key flags and a position, key calls a key, a repeat count and the key
// flags, as the Windows handlers did.
class InputSink {
public:
    virtual ~InputSink() = default;
    virtual void OnLButtonDown(unsigned flags, int x, int y) = 0;
    virtual void OnLButtonUp(unsigned flags, int x, int y) = 0;
    virtual void OnLButtonDblClk(unsigned flags, int x, int y) = 0;
    virtual void OnRButtonDown(unsigned flags, int x, int y) = 0;
    virtual void OnRButtonUp(unsigned flags, int x, int y) = 0;
    virtual void OnMouseMove(unsigned flags, int x, int y) = 0;
    virtual void OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags) = 0;
    virtual void OnKeyUp(unsigned key, unsigned repeatCount, unsigned flags) = 0;
};

// Mouse-key flags.
inline constexpr unsigned kMouseLeft = 0x0001;
inline constexpr unsigned kMouseRight = 0x0002;
inline constexpr unsigned kMouseShift = 0x0004;
inline constexpr unsigned kMouseControl = 0x0008;
inline constexpr unsigned kMouseMiddle = 0x0010;

// Key flags: bit 14 is "the key was already down" (an auto-repeat, and every
// key-up), bit 15 "the key is being released".
inline constexpr unsigned kKeyWasDown = 0x4000;
inline constexpr unsigned kKeyReleased = 0x8000;

}  // namespace platform
