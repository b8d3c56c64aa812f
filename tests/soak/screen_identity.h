#pragma once

#include "engine/screen.h"

// Which screen object is the current one. The hub often makes a new screen
// where the one it has just deleted stood in memory (a restarted level); the
// handle of its background sprite, made by its constructor and never used
// again, tells the two apart.
struct ScreenIdentity {
    const Screen* screen = nullptr;
    SpriteHandle background = 0;

    static ScreenIdentity Of(const Screen* screen) { return {screen, screen != nullptr ? screen->GetBackground() : 0}; }
    bool operator==(const ScreenIdentity&) const = default;
};
