#pragma once

#include <cstdint>

#include "platform/game_surface.h"
#include "platform/input_event.h"

namespace platform {

// Turns window events into the game's eight input calls as the game was made
// to hear them: the key-downs of Tab, the arrows, Enter and Escape are kept
// back (Enter and Escape never close anything), the Down arrow gives exactly
// one key-down (40, 0, 0) per new press, every other key gives its key-downs,
// auto-repeats included; every key gives its key-up; keys typed with Alt are
// the system's. A second left press close in time and place to the first is a
// double click instead of a press. Positions are clamped into the surface.
class InputTranslator {
public:
    static constexpr std::uint32_t kDoubleClickMs = 500;
    static constexpr int kDoubleClickDistance = 4;

    void Translate(const InputEvent& event, InputSink& sink);

private:
    struct Press {
        bool armed = false;  // a press that a second one may pair with
        MouseButton button = MouseButton::Left;
        std::uint32_t timeMs = 0;
        int x = 0;
        int y = 0;
    };

    void TranslateKey(const InputEvent& event, InputSink& sink) const;
    void TranslateMouse(const InputEvent& event, InputSink& sink);
    bool IsSecondClick(const InputEvent& event, int x, int y) const;
    unsigned MouseFlags(const InputEvent& event) const;

    unsigned buttonsDown_ = 0;  // kMouseLeft | kMouseRight | kMouseMiddle
    Press lastPress_;
};

}  // namespace platform
