#pragma once

namespace platform {

// Puts input into SDL's event queue as if the desktop had sent it, so that a
// test program driving the real window goes through the same translation as
// a player's mouse and keyboard. Positions are window pixels (the game
// surface's own when the window is 1024 by 768). Needs an open Window.
void PushMouseMove(int x, int y);
// The left button pressed (down) or released at a position.
void PushLeftButton(bool down, int x, int y);
// A key by its virtual-key number (letters, digits, Escape, Space, Return,
// Backspace, the arrows);
// false when no SDL key translates to it.
bool PushKey(bool down, unsigned virtualKey);

}  // namespace platform
