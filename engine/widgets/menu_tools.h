#pragma once

// Small pieces that the main menu and the player choice share.

#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/sprite_record.h"

class Animatable;

// Plays a sound by name when a sound manager exists.
void PlayMenuSound(const char* name);
// A plain sprite made at a place, hidden (alpha 0) unless asked otherwise;
// needs the renderer.
SpriteHandle MakeMenuSprite(std::string_view path, Point position, bool hidden = true);
// The size of the image a sprite shows; needs the renderer.
Size ImageSize(SpriteHandle sprite);
// Alpha bytes of plain sprites; handle 0 (a picture that did not load) is skipped.
inline constexpr int kSpriteOpaque = 255;
int GetSpriteAlpha(SpriteHandle sprite);
void SetSpriteAlpha(SpriteHandle sprite, int alpha);
// Deletes the sprites and empties the list.
void DeleteMenuSprites(std::vector<SpriteHandle>& sprites);
// One tick of the attached effect; an effect that has ended is detached and deleted.
void TickEffectAndDropFinished(Animatable* animatable);
