// Words in the game's face: a rounded bold font with a gradient fill, an
// outline and a soft shadow, fitted into a box.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "canvas.h"

namespace art {

struct TextStyle {
    double size = 28;  // largest pixel size; shrunk until the words fit
    Rgb top = kWhite;  // fill gradient, top to bottom of the ink
    Rgb bottom = FromBytes(214, 226, 255);
    Rgb outline = kInk;
    double outlineWidth = 3;    // 0: no outline
    double shadowAlpha = 0.55;  // 0: no shadow
    double shadowDx = 1.5, shadowDy = 2.5, shadowBlur = 3;
    Rgb shadowColour = FromBytes(10, 6, 30);
    bool wrap = false;           // break lines at the box width
    double lineSpacing = 0.95;   // multiple of the font's line height
    int align = 1;               // 0 left, 1 centre, 2 right
    int valign = 1;              // 0 top, 1 middle, 2 bottom, 3 baseline (see baselineRaise)
    double baselineRaise = 0;    // valign 3: the baseline this far above the box's bottom edge
    bool regularWeight = false;  // bold unless asked
    double gloss = 0.0;          // white highlight over the upper half of the ink
};

// Draws `text` inside `box`; returns the pixel size used.
double DrawWords(Canvas& canvas, const std::string& text, Box box, const TextStyle& style);

// Appends the outline path of the fitted words to `cr` (which may draw on
// another surface of the same size); returns the pixel size used.
double WordsPath(Canvas& canvas, cairo_t* cr, const std::string& text, Box box, const TextStyle& style);

// The largest size (at most style.size) at which every pair of words and box
// fits: a family of images drawn at it shares one size.
double SharedSize(Canvas& canvas, const std::vector<std::pair<std::string, Box>>& texts, TextStyle style);

// How far the deepest of the glyphs reaches below the baseline at the
// style's size, in pixels.
double DescenderDepth(Canvas& canvas, const std::string& glyphs, const TextStyle& style);

// Style presets.
TextStyle TitleStyle(double size);                 // white-gold words for titles and banners
TextStyle ColouredStyle(Rgb colour, double size);  // words in one colour (level names, labels)
TextStyle BodyStyle(double size);                  // dark words on light cards

// Must be called once before drawing from several threads.
void InitText();

}  // namespace art
