#pragma once

#include "engine/sprite_record.h"

// The words over every screen of a game that found another game running in
// its folder: it plays, but saves nothing, and its player must see that
// before playing a level whose score would be lost.
class FolderInUseWarning {
public:
    // Shows the words when `show` is true and a renderer exists.
    explicit FolderInUseWarning(bool show);
    ~FolderInUseWarning();
    FolderInUseWarning(const FolderInUseWarning&) = delete;
    FolderInUseWarning& operator=(const FolderInUseWarning&) = delete;

    // Every screen and overlay draws its pictures in front of older ones:
    // called once the tick has made them, it keeps the words on top.
    void KeepOnTop();
    SpriteHandle GetSprite() const { return sprite_; }

private:
    SpriteHandle sprite_ = 0;
};
