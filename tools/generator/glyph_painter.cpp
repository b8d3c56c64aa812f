// Glyph images: the tinted digits, the big objective digits, the letters of
// names and the eight letters of the menu's title word.
#include <cctype>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "names.h"
#include "painters.h"
#include "text_painter.h"
#include "widgets.h"

namespace art {
namespace {

// The menu title, by file number: the files read 2, 1, 3, 4, 5, 7, 6, 8 from
// left to right. The word has eight places and the game's name six letters,
// so "ORVANE" stands between two diamonds: O, diamond, R, V, A, E, N, diamond
// in file order.
constexpr const char* kTitleByFile[9] = {"", "O", "\u25C6", "R", "V", "A", "E", "N", "\u25C6"};
// Each letter in its spectrum colour, by reading position.
Rgb TitleColour(int file) {
    static constexpr int kReadingPosition[9] = {0, 1, 0, 2, 3, 4, 6, 5, 7};
    static constexpr Rgb kColours[8] = {FromBytes(250, 50, 40),  FromBytes(255, 140, 20), FromBytes(255, 220, 30),
                                        FromBytes(50, 210, 60),  FromBytes(30, 200, 240), FromBytes(50, 90, 240),
                                        FromBytes(150, 70, 230), FromBytes(240, 50, 200)};
    return kColours[kReadingPosition[file]];
}

// White glyphs with grey shading, for the digits the code tints.
TextStyle TintableStyle(double size) {
    TextStyle s;
    s.size = size;
    s.top = kWhite;
    s.bottom = FromBytes(206, 206, 206);
    s.outline = FromBytes(80, 80, 80);
    s.shadowColour = FromBytes(24, 24, 24);
    s.outlineWidth = 2.2;
    s.shadowAlpha = 0.35;
    s.shadowDx = 1;
    s.shadowDy = 1.5;
    s.shadowBlur = 2;
    return s;
}

// Every glyph of `set` in its own box (`prefix` + glyph names its image), for
// SharedSize: glyphs drawn at one size keep a number or a name even.
std::vector<std::pair<std::string, Box>> GlyphBoxes(const std::string& set, const std::string& prefix, Box fallback) {
    std::vector<std::pair<std::string, Box>> boxes;
    for (char c : set) {
        const AssetRow* row = prefix.empty() ? nullptr : FindAsset(prefix + c);
        boxes.emplace_back(std::string(1, c), row ? Box{0, 0, double(row->width), double(row->height)} : fallback);
    }
    return boxes;
}

// The tinted digits are narrow (20 px advance): drawn at one shared size on
// a wider canvas, then squeezed into the glyph so they stay tall and bold.
constexpr double kDigitSqueeze = 0.78;

// Draws `paint` on a canvas 1/squeeze times as wide, then squeezes the
// result into `canvas`: tall glyphs in narrow images.
void PaintSqueezed(Canvas& canvas, double squeeze, const std::function<void(Canvas&)>& paint) {
    Canvas wide(int(std::lround(canvas.Width() / squeeze)), canvas.Height());
    paint(wide);
    cairo_t* cr = canvas.Cr();
    cairo_save(cr);
    cairo_scale(cr, squeeze, 1);
    cairo_set_source_surface(cr, wide.Surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

void PaintTintableDigit(Canvas& canvas, const std::string& digit) {
    PaintSqueezed(canvas, kDigitSqueeze, [&](Canvas& wide) {
        TextStyle style = TintableStyle(40);
        style.size = SharedSize(wide, GlyphBoxes("0123456789", "", wide.Bounds()), style);
        DrawWords(wide, digit, wide.Bounds(), style);
    });
}

// The menu places the letters at fixed, uneven points; each glyph is centred
// at its own x in its image so that the word reads with a near-even 72 px
// pitch.
constexpr double kTitleCentre[9] = {0, 37, 64, 41, 58, 53, 92, 65, 51};

// A title letter's box, centred on its glyph's x in its image.
Box TitleBox(int file, double width, double height) {
    const double cx = std::min(kTitleCentre[file], width - 10.0);
    const double half = std::min(cx, width - cx) - 1;
    return {cx - half, 2, 2 * half, height - 10.0};
}

TextStyle LetterStyle(double size, Rgb bottom, Rgb outline) {
    TextStyle s;
    s.size = size;
    s.top = kWhite;
    s.bottom = bottom;
    s.outline = outline;
    s.outlineWidth = 2.5;
    s.shadowDx = 1;
    s.shadowDy = 2;
    return s;
}

void PaintTitleLetter(Canvas& canvas, int file, const std::string& variant) {
    cairo_t* cr = canvas.Cr();
    const std::string letter(kTitleByFile[file]);
    const Rgb colour = TitleColour(file);
    TextStyle fit;
    fit.size = 104;
    fit.outlineWidth = 9;
    fit.shadowAlpha = 0;
    // The eight letters share one size, whatever room each has.
    std::vector<std::pair<std::string, Box>> letters;
    for (int other = 1; other <= 8; ++other)
        if (const AssetRow* row = FindAsset("Title" + std::to_string(other) + "_2D"))
            letters.emplace_back(kTitleByFile[other], TitleBox(other, row->width, row->height));
    fit.size = SharedSize(canvas, letters, fit);
    const Box box = TitleBox(file, canvas.Width(), canvas.Height());
    auto path = [&](cairo_t* c) { WordsPath(canvas, c, letter, box, fit); };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (variant == "_Shadow") {
        SoftShadow(
            canvas,
            [&](cairo_t* m) {
                path(m);
                cairo_set_line_width(m, 8);
                cairo_stroke_preserve(m);
                cairo_fill(m);
            },
            2, 2, 8, FromBytes(12, 8, 36), 0.75);
        return;
    }
    if (variant == "_2DBack") {
        path(cr);
        cairo_set_line_width(cr, 14);
        SetColour(cr, FromBytes(30, 20, 70));
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
        return;
    }
    if (variant == "_3D") {
        // Extrusion towards the bottom-right, then the face.
        for (int k = 6; k >= 1; --k) {
            cairo_save(cr);
            cairo_translate(cr, k * 0.8, k * 1.0);
            path(cr);
            cairo_set_line_width(cr, 8);
            SetColour(cr, Darker(colour, 0.55 + k * 0.03));
            cairo_stroke_preserve(cr);
            cairo_fill(cr);
            cairo_restore(cr);
        }
    }
    path(cr);
    cairo_set_line_width(cr, 8);
    SetColour(cr, variant == "_3D" ? Darker(colour, 0.7) : kWhite);
    cairo_stroke(cr);
    path(cr);
    cairo_set_line_width(cr, 3);
    SetColour(cr, variant == "_3D" ? Lighter(colour, 0.3) : Darker(colour, 0.55));
    cairo_stroke_preserve(cr);
    FillWith(cr, Gradient3(0, 10, 0, canvas.Height() - 10, Lighter(colour, 0.55), colour, Darker(colour, 0.25)), true);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, canvas.Width(), canvas.Height() * 0.42);
    SetColour(cr, kWhite, variant == "_3D" ? 0.35 : 0.22);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The big digits are tall and narrow: drawn at one size on a wider canvas,
// then squeezed into the 38 px glyph so every digit has the same height.
constexpr double kSqueeze = 0.62;

void PaintObjectiveWide(Canvas& canvas, const std::string& glyph, int layer) {
    TextStyle s = TitleStyle(84);
    s.outlineWidth = 4;
    s.gloss = 0.25;
    const Box box = canvas.Bounds().Inset(1);
    if (layer == 0) {
        DrawWords(canvas, glyph, box, s);
        return;
    }
    // Glow layers: ever wider, softer halos of the same glyph.
    static constexpr double kBlur[4] = {0, 3, 6, 10};
    static constexpr Rgb kGlow[4] = {{1, 1, 1}, {1, 1, 0.9}, {1, 0.9, 0.45}, {1, 0.65, 0.2}};
    SoftShadow(
        canvas,
        [&](cairo_t* m) {
            WordsPath(canvas, m, glyph, box, s);
            cairo_set_line_width(m, 2 + layer * 2);
            cairo_set_line_join(m, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(m);
            cairo_fill(m);
        },
        0, 0, kBlur[layer], kGlow[layer], 0.95);
}

void PaintObjective(Canvas& canvas, const std::string& glyph, int layer) {
    PaintSqueezed(canvas, kSqueeze, [&](Canvas& wide) { PaintObjectiveWide(wide, glyph, layer); });
}

}  // namespace

bool PaintGlyphs(const AssetRow& row, Canvas& canvas) {
    const std::string& n = row.name;
    const Box box = canvas.Bounds();
    if (n.size() == 3 && std::isdigit(static_cast<unsigned char>(n[0])) && n.substr(1) == "c0") {
        PaintTintableDigit(canvas, n.substr(0, 1));
        return true;
    }
    if (n == "Plusc0") {
        // Drawn by hand: the font's plus is too thin for a 15 px glyph.
        cairo_t* cr = canvas.Cr();
        auto plus = [&](cairo_t* c) {
            cairo_rectangle(c, 1.5, 17, 12, 4.5);
            cairo_rectangle(c, 5.25, 13.25, 4.5, 12);
        };
        SoftShadow(
            canvas,
            [&](cairo_t* m) {
                plus(m);
                cairo_fill(m);
            },
            1, 1.5, 2, FromBytes(24, 24, 24), 0.35);
        plus(cr);
        cairo_set_line_width(cr, 2.6);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        SetColour(cr, FromBytes(80, 80, 80));
        cairo_stroke(cr);
        plus(cr);
        FillWith(cr, VerticalGradient(13, 26, kWhite, FromBytes(206, 206, 206)));
        return true;
    }
    if (n == "ObjSlash") {
        PaintObjective(canvas, "/", 0);
        return true;
    }
    if (StartsWith(n, "Obj") && n.size() >= 4 && std::isdigit(static_cast<unsigned char>(n[3]))) {
        const int layer = n.size() > 4 ? n.back() - '0' : 0;
        PaintObjective(canvas, n.substr(3, 1), layer);
        return true;
    }
    if (n == "Letter1") return true;                 // a space in a name: nothing to draw
    if (StartsWith(n, "Letter") && n.size() == 7) {  // the welcome line: gold capitals
        TextStyle style = LetterStyle(40, FromBytes(255, 214, 110), FromBytes(80, 36, 20));
        style.size = SharedSize(canvas, GlyphBoxes("ABCDEFGHIJKLMNOPQRSTUVWXYZ", "Letter", box), style);
        DrawWords(canvas, n.substr(6), box, style);
        return true;
    }
    if (StartsWith(n, "NameLetter") && n.size() == 11) {  // names and keys: ice-blue small letters
        // All 26 letters share one size and one baseline. The game stands a
        // tall letter (an image 40 or more high) 10 px higher than a short one,
        // so the line lies at y 30 or 40 of the image, raised by the depth of
        // the descenders: g j p q y are as big as the others and a row of keys
        // or a name reads along one line.
        TextStyle style = LetterStyle(60, FromBytes(190, 225, 255), FromBytes(20, 40, 120));
        style.size = SharedSize(canvas, GlyphBoxes("abcdefghijklmnopqrstuvwxyz", "NameLetter", box), style);
        style.valign = 3;
        style.baselineRaise = std::ceil(DescenderDepth(canvas, "gjpqy", style));
        const double line = canvas.Height() >= 40 ? 40 : 30;
        DrawWords(canvas, n.substr(10), {0, 0, box.w, line}, style);
        return true;
    }
    if (n == "NameLetterSpace" || n == "NameLetterDelete") {
        KeyCap(canvas, box, row.words, false);
        return true;
    }
    if (StartsWith(n, "Title") && n.size() > 6 && std::isdigit(static_cast<unsigned char>(n[5]))) {
        PaintTitleLetter(canvas, n[5] - '0', n.substr(6));
        return true;
    }
    if (StartsWith(n, "StepNb")) {
        cairo_t* cr = canvas.Cr();
        const double r = std::min(box.w, box.h) / 2 - 2;
        GlossyBall(cr, box.Cx(), box.Cy(), r, FromBytes(250, 180, 40));
        TextStyle s = TitleStyle(box.h * 0.8);
        s.top = kWhite;
        s.bottom = FromBytes(255, 240, 200);
        s.outline = FromBytes(120, 50, 10);
        s.outlineWidth = 2.5;
        DrawWords(canvas, row.words, box.Inset(r * 0.3), s);
        return true;
    }
    return false;
}

}  // namespace art
