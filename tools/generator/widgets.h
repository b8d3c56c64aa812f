// Interface pieces built from the canvas helpers: buttons, cards, key caps.
#pragma once

#include <string>

#include "canvas.h"
#include "text_painter.h"

namespace art {

// A glossy pill button with its words; the highlight glows round the same
// button, which sits centred in the larger highlight canvas.
// `wordsSize` 0 sizes the words by the button's height.
void Button(Canvas& canvas, Box box, Rgb colour, const std::string& words, bool highlight, double wordsSize = 0);

// The style and box of a button's words, for sizing a row of buttons alike.
TextStyle ButtonWordsStyle(Box box, Rgb colour, bool highlight);
Box ButtonWordsBox(Box box);

// A tutorial card: cream panel with a coloured header strip and the rule.
void Card(Canvas& canvas, Box box, const std::string& words);

// A keyboard key cap with a label (pressed: lit and lower).
void KeyCap(Canvas& canvas, Box box, const std::string& label, bool pressed);

// A soft glow of `colour` round what `shape` draws.
void Glow(Canvas& canvas, const ShapeFn& shape, double radius, Rgb colour, double alpha);

// A frame ring with a transparent inside.
void FrameRing(Canvas& canvas, Box outer, double thickness, double radius, Rgb colour);

// A frame body: what `outer` fills minus what `hole` fills, bevelled, with a
// drop shadow; the hole stays fully transparent.
void CutOutFrame(Canvas& canvas, const ShapeFn& outer, const ShapeFn& hole, Rgb colour);

// The size row of another image (the plain image of a highlight), if listed.
struct AssetRow;
const AssetRow* FindAsset(const std::string& name);

}  // namespace art
