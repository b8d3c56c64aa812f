#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/sprite_record.h"

class SpriteGroup;

// (width, height) of the key image of a lower-case letter "a" to "z" on the
// name keyboard; any other text gives (0, 0).
Size GetLetterSize(const std::string& letter);
// The height class of a lower-case letter: kTallLetterClass for the tall
// ones, which stand 10 pixels higher than the short ones; 0 for any other text.
inline constexpr int kTallLetterClass = 40;
int LetterHeightClass(const std::string& letter);

// Builds one sprite per letter of a name ("Data/Images/NameLetter" + letter +
// ".png", upper case counting as lower case), placed at unscaled positions on
// one baseline while the advance is scaled, appends the handles and adds the
// sprites to the group. Returns (advance, height of the first letter); the
// tallest letter's height goes to outHeight. Does nothing and returns (0, 0)
// without a group, without a handle array, with a non-empty one or without a
// renderer.
Size MakeNameSprites(const std::string& name, SpriteGroup* group, std::vector<SpriteHandle>* handles, int* outHeight,
                     float scale);

// Builds one hidden sprite per decimal digit ("Data/Images/" + digit +
// "c0.png"), tinted with g_Palette[paletteIndex], 20 pixels apart at scale 1.
// Returns (width, height); the same guards as MakeNameSprites.
Size MakeNumberSprites(unsigned value, int paletteIndex, SpriteGroup* group, std::vector<SpriteHandle>* handles,
                       float scale);
