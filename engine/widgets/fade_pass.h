#pragma once

#include "engine/sprite_record.h"

class MenuPicture;
class SpriteGroup;

// One tick of a fade over a list of pictures, each moved by a fixed amount
// towards 0 (negative amounts) or a cap. A step that lands within the bounds,
// the bound itself included, leaves the pass unfinished; a step clamped at a
// bound does not. So the pass is complete on the first tick on which every
// element was already at its bound (or nothing was stepped).
class FadePass {
public:
    // A grouped picture: its group opacity (percent) moves. Going down it is
    // stepped only while its sprite shows, so pictures that never appeared
    // do not hold the pass up.
    void StepGroup(MenuPicture& picture, int amount, int cap = 100);
    // The same for a group of several layers, shown by its first one.
    void StepGroup(SpriteGroup* group, int amount, int cap = 100);
    // A plain sprite: its alpha byte moves.
    void StepSprite(SpriteHandle sprite, int amount, int cap = 255);
    void StepPictureSprite(const MenuPicture& picture, int amount, int cap = 255);
    bool IsComplete() const { return !unfinished_; }

private:
    int Step(int value, int amount, int cap);

    bool unfinished_ = false;
};
