#pragma once

#include <vector>

#include "engine/geometry.h"
#include "engine/sprite_record.h"

// A number drawn with digit pictures, as the score panel and the time bonus
// draw theirs: one hidden picture of each digit 0 to 9 per decimal place,
// entries 10 k to 10 k + 9 for place k (place 0 the units), each shown or
// hidden by its alpha. Needs the renderer.

// Makes the ten pictures of one more place at a spot and appends them.
void AppendDigitPlace(std::vector<SpriteHandle>& sprites, Point position);
// Hides every picture, then shows the digit of each place of the value with
// the alpha, leading zeros included.
void ShowDigits(const std::vector<SpriteHandle>& sprites, int value, int alpha);
// Where the places of a number of that many places go so that its units
// stay at the same centre: place k at (highest.x - 10 + 20 (places - 1 - k),
// highest.y), from the top-left of a digit of the highest old place.
void LayOutDigitPlaces(const std::vector<SpriteHandle>& sprites, Point highest);

// Pixels between two places.
inline constexpr int kDigitAdvance = 20;
