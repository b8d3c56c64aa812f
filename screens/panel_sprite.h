#pragma once

#include <string_view>

#include "engine/geometry.h"
#include "engine/sprite_record.h"

// A hidden (alpha 0) sprite of a game panel at a place; needs the renderer.
// A picture that does not load gives handle 0 and a line in the debug log, so
// the panel goes on without it.
SpriteHandle MakePanelSprite(std::string_view path, Point position);
