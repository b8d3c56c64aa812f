#pragma once

// Where every input event goes that a tutorial card, a help screen, the
// player choice or the score screen does not listen to: it does nothing.
void EmptyInputHandler(unsigned flags, int x, int y);
void EmptyInputHandler(unsigned key, unsigned repeatCount, unsigned flags);
