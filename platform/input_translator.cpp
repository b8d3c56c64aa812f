/*
 * Turns each window event into at most one call on the sink. Key events go through TranslateKey,
 * which keeps no state; mouse events go through TranslateMouse, which remembers the held buttons
 * and the last press. Events must arrive in the order they happened, because the mouse flags and
 * double clicks depend on the presses and releases seen before.
 */
#include "platform/input_translator.h"

#include <algorithm>
#include <cstdlib>

#include "platform/virtual_keys.h"

namespace platform {

namespace {

bool IsDialogKey(unsigned key) {
    return key == vk::kTab || key == vk::kEnter || key == vk::kEscape || key == vk::kLeft || key == vk::kUp ||
           key == vk::kRight || key == vk::kDown;
}

bool IsSystemKey(const InputEvent& event) {
    return event.alt || event.key == vk::kAlt || event.key == vk::kF10;
}

unsigned ButtonFlag(MouseButton button) {
    switch (button) {
    case MouseButton::Left:
        return kMouseLeft;
    case MouseButton::Right:
        return kMouseRight;
    case MouseButton::Middle:
        return kMouseMiddle;
    }
    return 0;
}

}  // namespace

void InputTranslator::Translate(const InputEvent& event, InputSink& sink) {
    switch (event.kind) {
    case InputEvent::Kind::KeyDown:
    case InputEvent::Kind::KeyUp:
        TranslateKey(event, sink);
        break;
    case InputEvent::Kind::ButtonDown:
    case InputEvent::Kind::ButtonUp:
    case InputEvent::Kind::MouseMove:
        TranslateMouse(event, sink);
        break;
    }
}

void InputTranslator::TranslateKey(const InputEvent& event, InputSink& sink) const {
    // Tested before the kind of event, so a key released while Alt is down gives no key-up either.
    if (IsSystemKey(event)) {
        return;
    }
    // Comes before the tests for Down and the dialog keys: those hold back key-downs only, and
    // their key-ups still pass.
    if (event.kind == InputEvent::Kind::KeyUp) {
        sink.OnKeyUp(event.key, 1, kKeyWasDown | kKeyReleased);
        return;
    }
    // Must stay ahead of IsDialogKey, which also names Down and would drop it.
    if (event.key == vk::kDown) {
        // Down reaches the game through a shortcut that takes first presses
        // without Shift or Control only.
        if (!event.repeat && !event.shift && !event.control) {
            sink.OnKeyDown(vk::kDown, 0, 0);
        }
        return;
    }
    if (IsDialogKey(event.key)) {
        return;
    }
    sink.OnKeyDown(event.key, 1, event.repeat ? kKeyWasDown : 0);
}

// The left button held with Shift gives 0x0001 | 0x0004 = 0x0005.
unsigned InputTranslator::MouseFlags(const InputEvent& event) const {
    return buttonsDown_ | (event.shift ? kMouseShift : 0) | (event.control ? kMouseControl : 0);
}

// Both limits are inclusive: 500 ms and 4 pixels on each axis. The unsigned difference survives a
// wrap of the clock: a press at 0xFFFFFFF0 and one at 0x00000010 are 32 ms apart.
bool InputTranslator::IsSecondClick(const InputEvent& event, int x, int y) const {
    return lastPress_.armed && lastPress_.button == event.button &&
           event.timeMs - lastPress_.timeMs <= kDoubleClickMs && std::abs(x - lastPress_.x) <= kDoubleClickDistance &&
           std::abs(y - lastPress_.y) <= kDoubleClickDistance;
}

void InputTranslator::TranslateMouse(const InputEvent& event, InputSink& sink) {
    // A position in a letterbox bar lands on the nearest edge, 0 to 1023 across and 0 to 767 down.
    const int x = std::clamp(event.x, 0, kSurfaceWidth - 1);
    const int y = std::clamp(event.y, 0, kSurfaceHeight - 1);
    switch (event.kind) {
    case InputEvent::Kind::MouseMove:
        sink.OnMouseMove(MouseFlags(event), x, y);
        break;
    case InputEvent::Kind::ButtonDown: {
        // Set before the flags are made, so a press reports its own button as held.
        buttonsDown_ |= ButtonFlag(event.button);
        // Must be asked before lastPress_ is overwritten. Four fast left presses give down, double
        // click, down, double click. A press of another button in between also replaces lastPress_
        // and breaks the pair.
        const bool second = IsSecondClick(event, x, y);
        // After a double click the next press starts a new pair.
        lastPress_ = Press{!second, event.button, event.timeMs, x, y};
        const unsigned flags = MouseFlags(event);
        if (event.button == MouseButton::Left) {
            if (second) {
                sink.OnLButtonDblClk(flags, x, y);
            } else {
                sink.OnLButtonDown(flags, x, y);
            }
        } else if (event.button == MouseButton::Right && !second) {
            // The window has no right double-click handler: the second
            // press of a fast right pair reaches nobody.
            sink.OnRButtonDown(flags, x, y);
        }
        break;
    }
    case InputEvent::Kind::ButtonUp: {
        // Cleared before the flags are made, so a release no longer reports its own button, only
        // those still held.
        buttonsDown_ &= ~ButtonFlag(event.button);
        const unsigned flags = MouseFlags(event);
        if (event.button == MouseButton::Left) {
            sink.OnLButtonUp(flags, x, y);
        } else if (event.button == MouseButton::Right) {
            sink.OnRButtonUp(flags, x, y);
        }
        break;
    }
    default:
        break;
    }
}

}  // namespace platform
