// Play-screen furniture: score badges, counters, bars, clock pieces, markers
// and the small pictures of the help demos.
#include <cmath>
#include <string>

#include "jewels.h"
#include "names.h"
#include "painters.h"
#include "tile_art.h"
#include "widgets.h"

namespace art {
namespace {

// Paints the watch from back to front. All positions and nearly all line widths are shares of r
// around the centre (cx, cy), so one routine serves every watch image. The crown is the highest
// point, 1.45 r above the centre, so a caller has to leave that much room at the top but little
// more than r on the other sides. With relief it adds the cast shadow, the glass reflection and
// the embossed rim; without it the same watch stays flat.
void Stopwatch(Canvas& canvas, double cx, double cy, double r, bool relief) {
    cairo_t* cr = canvas.Cr();
    const Rgb metal = FromBytes(250, 190, 50);
    // Crown and side buttons first, behind the body.
    RoundedRect(cr, {cx - r * 0.18, cy - r * 1.32, r * 0.36, r * 0.32}, r * 0.06);
    FillWith(cr, VerticalGradient(cy - r * 1.32, cy - r, Lighter(metal, 0.5), Darker(metal, 0.3)));
    RoundedRect(cr, {cx - r * 0.3, cy - r * 1.45, r * 0.6, r * 0.17}, r * 0.08);
    FillWith(cr, VerticalGradient(cy - r * 1.45, cy - r * 1.28, Lighter(metal, 0.6), Darker(metal, 0.2)));
    for (int side : {-1, 1}) {
        cairo_save(cr);
        // This point lies about 1.06 r from the centre, and the 45 degree turn makes the button
        // point outwards. Its inner end reaches in to about 0.94 r, so the body drawn later covers
        // the joint.
        cairo_translate(cr, cx + side * r * 0.72, cy - r * 0.78);
        cairo_rotate(cr, side * M_PI / 4);
        RoundedRect(cr, {-r * 0.11, -r * 0.18, r * 0.22, r * 0.3}, r * 0.05);
        FillWith(cr, VerticalGradient(-r * 0.2, r * 0.1, Lighter(metal, 0.4), Darker(metal, 0.3)));
        cairo_restore(cr);
    }
    // Drawn after the buttons and before the body: the shadow falls on the buttons, and the body
    // then hides most of it.
    if (relief)
        SoftShadow(
            canvas,
            [&](cairo_t* m) {
                cairo_arc(m, cx, cy, r, 0, 2 * M_PI);
                cairo_fill(m);
            },
            r * 0.06, r * 0.1, r * 0.15, FromBytes(10, 6, 30), 0.55);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    FillWith(cr, Gradient3(cx - r, cy - r, cx + r, cy + r, Lighter(metal, 0.6), metal, Darker(metal, 0.45)));
    // The fill used up the circle, so it is built again for the outline.
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    SetColour(cr, Darker(metal, 0.7));
    cairo_set_line_width(cr, std::max(1.0, r * 0.05));
    cairo_stroke(cr);
    const double face = r * 0.8;
    // The inner circle is shifted up and to the left, so the dial is brightest on the same side as
    // the metal around it.
    cairo_pattern_t* f = cairo_pattern_create_radial(cx - face * 0.3, cy - face * 0.3, face * 0.1, cx, cy, face);
    cairo_pattern_add_color_stop_rgb(f, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(f, 1, 0.86, 0.88, 0.95);
    cairo_arc(cr, cx, cy, face, 0, 2 * M_PI);
    FillWith(cr, f);
    for (int i = 0; i < 12; ++i) {
        // Twelve marks, 30 degrees apart. Those at 12, 3, 6 and 9 o'clock (i divisible by 3) start
        // at 0.74 of the face instead of 0.84 and so come out longer. They all go into one path
        // and are stroked together.
        const double a = i * M_PI / 6;
        const double inner = face * (i % 3 == 0 ? 0.74 : 0.84);
        cairo_move_to(cr, cx + inner * std::cos(a), cy + inner * std::sin(a));
        cairo_line_to(cr, cx + face * 0.93 * std::cos(a), cy + face * 0.93 * std::sin(a));
    }
    SetColour(cr, FromBytes(60, 60, 90));
    cairo_set_line_width(cr, std::max(1.0, r * 0.05));
    cairo_stroke(cr);
    // A red sector of time running out, and the hand.
    cairo_move_to(cr, cx, cy);
    // Angles grow clockwise because y points down: the sector starts at 12 o'clock and covers 0.6
    // pi, or 108 degrees, to where a minute hand would show 18. The arc is joined to the centre
    // point set just before, which makes it a wedge. The hand below uses the same end angle, so
    // both must change together.
    cairo_arc(cr, cx, cy, face * 0.6, -M_PI / 2, -M_PI / 2 + M_PI * 0.6);
    cairo_close_path(cr);
    SetColour(cr, FromBytes(255, 80, 60), 0.35);
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + face * 0.62 * std::cos(-M_PI / 2 + M_PI * 0.6),
                  cy + face * 0.62 * std::sin(-M_PI / 2 + M_PI * 0.6));
    SetColour(cr, FromBytes(220, 40, 30));
    cairo_set_line_width(cr, std::max(1.5, r * 0.08));
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r * 0.08, 0, 2 * M_PI);
    SetColour(cr, FromBytes(60, 60, 90));
    cairo_fill(cr);
    if (relief) {  // glass reflection
        // The clip keeps the reflection on the dial: its circle is larger than the face and
        // reaches down to 0.2 face below the middle. Restoring drops the clip; otherwise the rim
        // strokes below, which lie outside the face, would be cut away.
        cairo_save(cr);
        cairo_arc(cr, cx, cy, face, 0, 2 * M_PI);
        cairo_clip(cr);
        cairo_arc(cr, cx - face * 0.3, cy - face * 0.9, face * 1.1, 0, 2 * M_PI);
        SetColour(cr, kWhite, 0.3);
        cairo_fill(cr);
        cairo_restore(cr);
        // An embossed rim: lit at the top left, in shade at the bottom right.
        cairo_set_line_width(cr, std::max(1.5, r * 0.09));
        // The two half circles run at 0.9 r, midway between the face (0.8 r) and the edge, and
        // meet at the bottom left and the top right.
        cairo_arc(cr, cx, cy, r * 0.9, M_PI * 0.75, M_PI * 1.75);
        SetColour(cr, kWhite, 0.7);
        cairo_stroke(cr);
        cairo_arc(cr, cx, cy, r * 0.9, -M_PI * 0.25, M_PI * 0.75);
        SetColour(cr, Darker(metal, 0.6), 0.6);
        cairo_stroke(cr);
    }
}

// All three shades are derived from the one base colour, so badges of different colours share one
// look.
void ColourBadge(Canvas& canvas, Box b, Rgb colour) {
    PanelLook look{Lighter(colour, 0.35), Darker(colour, 0.3), Darker(colour, 0.7), 12, 3, 0.4, 0.4};
    GlossyPanel(canvas, b, look);
}

// Callers paint their panel first, since the window lies on top of it. The outline is built twice
// because the fill uses it up; the second one carries the thin light edge.
void DarkWindow(cairo_t* cr, Box b, double radius) {
    RoundedRect(cr, b, radius);
    FillWith(cr, VerticalGradient(b.y, b.y + b.h, FromBytes(20, 16, 60), FromBytes(50, 44, 110), 0.85));
    RoundedRect(cr, b, radius);
    SetColour(cr, kWhite, 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// Both modes use the same box and button shape, so the pressed button lines up with the full mouse
// when their images have the same size. With pressedOnly, just the glow and the gold button are
// drawn and the rest of the canvas is left as it is.
void Mouse(Canvas& canvas, bool pressedOnly) {
    cairo_t* cr = canvas.Cr();
    const Box b = canvas.Bounds().Inset(4);
    auto body = [&](cairo_t* c) { RoundedRect(c, b, b.w / 2); };
    auto leftButton = [&](cairo_t* c) {  // fills the left button in the current source
        cairo_save(c);
        body(c);
        cairo_clip(c);
        // Clipping to the body gives the button its rounded corner. It stops 1 px short of the
        // middle to leave room for the dividing line: in an image 40 px wide the box runs from x 4
        // to 36, the button from 4 to 19, and the 2 px line covers 19 to 21.
        cairo_rectangle(c, b.x, b.y, b.w / 2 - 1, b.h * 0.42);
        cairo_fill(c);
        cairo_restore(c);
    };
    if (pressedOnly) {
        Glow(canvas, leftButton, 4, FromBytes(255, 220, 60), 0.9);
        cairo_pattern_t* gold =
            VerticalGradient(b.y, b.y + b.h * 0.42, FromBytes(255, 236, 140), FromBytes(245, 170, 20));
        cairo_set_source(cr, gold);  // the source keeps its own reference
        cairo_pattern_destroy(gold);
        leftButton(cr);
        return;
    }
    SoftShadow(
        canvas,
        [&](cairo_t* m) {
            body(m);
            cairo_fill(m);
        },
        2, 3, 4, FromBytes(10, 6, 30), 0.5);
    body(cr);
    FillWith(cr, Gradient3(b.x, b.y, b.x + b.w, b.y + b.h, kWhite, FromBytes(220, 224, 236), FromBytes(170, 176, 200)));
    body(cr);
    SetColour(cr, FromBytes(50, 50, 80));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Both lines reuse the colour and width of the outline. The cross line lies at 0.42 of the
    // height, the same share that leftButton fills, so the two values have to change together.
    cairo_move_to(cr, b.Cx(), b.y);
    cairo_line_to(cr, b.Cx(), b.y + b.h * 0.42);
    cairo_move_to(cr, b.x, b.y + b.h * 0.42);
    cairo_line_to(cr, b.x + b.w, b.y + b.h * 0.42);
    cairo_stroke(cr);
}

// (x, y) is the tip. The shape spans 17 by 26 units scaled by s, while the outline stays 1.6 px
// wide at any scale. The help cursor, at (2, 2) with s = 1.05, ends near x 20 and y 29; its 2 px
// margin leaves room for the outer half of the outline.
void Pointer(cairo_t* cr, double x, double y, double s) {
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y + 22 * s);
    cairo_line_to(cr, x + 6 * s, y + 17 * s);
    cairo_line_to(cr, x + 10 * s, y + 26 * s);
    cairo_line_to(cr, x + 14 * s, y + 24 * s);
    cairo_line_to(cr, x + 10 * s, y + 15 * s);
    cairo_line_to(cr, x + 17 * s, y + 15 * s);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, kWhite);
    cairo_fill_preserve(cr);
    SetColour(cr, FromBytes(30, 30, 50));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

void Hand(Canvas& canvas) {
    cairo_t* cr = canvas.Cr();
    const double w = canvas.Width(), h = canvas.Height();
    // The four figures overlap in one path. Filled together they merge into one hand, while the
    // stroke follows each outline in full, so lines also show where fingers and palm overlap.
    auto shape = [&](cairo_t* c) {
        RoundedRect(c, {w * 0.36, h * 0.02, w * 0.2, h * 0.55}, w * 0.1);  // finger
        RoundedRect(c, {w * 0.2, h * 0.4, w * 0.66, h * 0.56}, w * 0.2);   // palm
        RoundedRect(c, {w * 0.56, h * 0.36, w * 0.15, h * 0.3}, w * 0.07);
        RoundedRect(c, {w * 0.7, h * 0.42, w * 0.14, h * 0.28}, w * 0.07);
    };
    SoftShadow(
        canvas,
        [&](cairo_t* m) {
            shape(m);
            cairo_fill(m);
        },
        2, 2, 3, FromBytes(10, 6, 30), 0.5);
    shape(cr);
    // The last argument keeps the path, so the stroke below outlines the same shape without
    // building it again.
    FillWith(cr, VerticalGradient(0, h, FromBytes(255, 226, 196), FromBytes(236, 176, 130)), true);
    SetColour(cr, FromBytes(120, 70, 40));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

}  // namespace

// Picks the picture by name: a branch paints its image and returns true at once, so the order of
// the tests counts only where names share a beginning. A false result lets PaintImage go on to the
// next painter. Branches with fixed coordinates rely on the image size that the catalogue gives,
// while those built on w and h adapt to it.
bool PaintHud(const AssetRow& row, Canvas& canvas) {
    const std::string& n = row.name;
    cairo_t* cr = canvas.Cr();
    const Box box = canvas.Bounds();
    const double w = box.w, h = box.h;
    if (n == "FondGrille") {
        // The outer gradient runs from light to dark and the inner one from dark to light, which
        // makes the cell look sunken.
        cairo_rectangle(cr, 0, 0, 64, 64);
        FillWith(cr, VerticalGradient(0, 64, FromBytes(44, 52, 110), FromBytes(26, 30, 76)));
        RoundedRect(cr, {3, 3, 58, 58}, 6);
        FillWith(cr, VerticalGradient(3, 61, FromBytes(34, 40, 96), FromBytes(52, 62, 128)));
        // Half-pixel coordinates put the 1 px line exactly on one row of pixels: centred on 3.5 it
        // covers 3 to 4, so the straight sides stay sharp.
        RoundedRect(cr, {3.5, 3.5, 57, 57}, 6);
        SetColour(cr, FromBytes(90, 104, 180), 0.6);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        return true;
    }
    if (n == "StarPuzzle" || n == "MiniStar") {
        // The last argument grows with the image but never drops below 0.8: a width of 48 gives 2,
        // while 16 would give 0.67 and is raised to 0.8.
        DrawStar(cr, w / 2, h / 2 + h * 0.03, w * 0.46, kGold, std::max(0.8, w / 24));
        return true;
    }
    if (n == "StarCounter") {
        // The glow goes first, so the star covers its middle and the halo shows around it.
        Glow(
            canvas,
            [&](cairo_t* m) {
                StarPath(m, 32, 33, 26, 12, 5);
                cairo_fill(m);
            },
            8, FromBytes(255, 220, 90), 0.8);
        DrawStar(cr, 32, 34, 25, kGold, 1.8);
        return true;
    }
    if (n == "RoundFX") {
        // Two strokes on the same circle, a wide faint one and a narrow solid one on top, give a
        // bright ring with a soft edge. The wide one reaches 28 + 3 = 31 from the centre at 32, so
        // it stays inside a 64 px image.
        cairo_arc(cr, 32, 32, 28, 0, 2 * M_PI);
        cairo_set_line_width(cr, 6);
        SetColour(cr, kWhite, 0.35);
        cairo_stroke(cr);
        cairo_arc(cr, 32, 32, 28, 0, 2 * M_PI);
        cairo_set_line_width(cr, 2.5);
        SetColour(cr, kWhite);
        cairo_stroke(cr);
        return true;
    }
    if (n == "PuzzleHelpCursor") {
        const double cx = w / 2, cy = h / 2;
        for (int k = 0; k < 2; ++k) {
            // The two rings have radii of 0.44 and 0.27 of the width. Each path is kept after the
            // broad orange stroke, so the thin pale line runs along its middle.
            cairo_arc(cr, cx, cy, w * (0.44 - k * 0.17), 0, 2 * M_PI);
            cairo_set_line_width(cr, 5);
            SetColour(cr, FromBytes(255, 150, 20), 0.8);
            cairo_stroke_preserve(cr);
            cairo_set_line_width(cr, 2.5);
            SetColour(cr, FromBytes(255, 245, 160));
            cairo_stroke(cr);
        }
        cairo_arc(cr, cx, cy, w * 0.08, 0, 2 * M_PI);
        SetColour(cr, FromBytes(255, 230, 120));
        cairo_fill(cr);
        return true;
    }
    if (n == "GrandPionCarre") {
        Canvas tile(64, 64);
        PaintTile(tile, {0, 0, 0, 0});
        cairo_save(cr);
        RoundedRect(cr, box.Inset(4), 24);
        cairo_clip(cr);
        cairo_scale(cr, (w - 8) / 64, (h - 8) / 64);
        // The offset is in tile units because the scale is already in force, and it comes out as 4
        // px in the image: for w = 136 the scale is 2 and the offset 2. The clip was set before
        // scaling, so its corner radius of 24 is in image pixels.
        cairo_set_source_surface(cr, tile.Surface(), 4 * 64 / (w - 8), 4 * 64 / (h - 8));
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        return true;
    }
    if (auto d = NumberAfter(n, "Score")) {
        // The number in the name is used directly as the index, here and in the other numbered
        // families, so it must lie within kPalette.
        const Rgb c = kPalette[*d];
        // The digits sit at (+32, +3), more places reach further left: a wide
        // window on top, the word under it.
        ColourBadge(canvas, box.Inset(1), c);
        DarkWindow(cr, {6, 2, w - 12, 40}, 9);
        TextStyle s;
        s.size = 15;
        s.outline = Darker(c, 0.8);
        s.outlineWidth = 2;
        s.shadowAlpha = 0.4;
        s.shadowDy = 1.5;
        // The word starts at x 20, clear of the left star, which spans x 6 to 18; the right side
        // mirrors this.
        DrawWords(canvas, row.words, {20, 41, w - 40, h - 42}, s);
        DrawStar(cr, 12, h - 8, 6, kGold, 0.8);
        DrawStar(cr, w - 12, h - 8, 6, kGold, 0.8);
        return true;
    }
    if (n == "TimeBonus") {
        PanelLook look{FromBytes(90, 200, 255), FromBytes(30, 90, 200), FromBytes(16, 30, 100), 16, 3, 0.4, 0.35};
        GlossyPanel(canvas, {4, 2, w - 8, 86}, look);
        // The window begins at y 42, just below the word's box, which ends at 41, and closes at
        // 84, inside the panel's lower edge at 88.
        DarkWindow(cr, {28, 42, 68, 42}, 8);
        TextStyle s = TitleStyle(22);
        DrawWords(canvas, row.words, {8, 5, w - 16, 36}, s);
        return true;
    }
    if (n == "BadFitPanel") {
        GlossyBall(cr, 16, 16, 14, FromBytes(240, 40, 30));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, 16, 8);
        // The bar of the exclamation mark. The round caps of the 4 px line add 2 px at each end,
        // so it covers y 6 to 20 and leaves a small gap above the dot, which starts at 21.3. The
        // dot is filled with the same white.
        cairo_line_to(cr, 16, 18);
        SetColour(cr, kWhite);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        cairo_arc(cr, 16, 23.5, 2.2, 0, 2 * M_PI);
        cairo_fill(cr);
        return true;
    }
    if (n == "TableauDeChasse") {
        PanelLook look{FromBytes(130, 90, 60), FromBytes(80, 50, 30), FromBytes(50, 28, 14), 18, 4, 0.25, 0.5};
        GlossyPanel(canvas, box.Inset(3), look);
        // The objective counter stands over the board's top: the title goes at
        // the bottom, below the slots.
        DrawWords(canvas, row.words, {10, h - 52, w - 20, 42}, TitleStyle(32));
        for (int i = 0; i < 6; ++i) {
            // The slots zigzag between x 44 and 124, each 55 px lower than the last. The loop ends
            // early when a slot would come too close to the title, which starts at h - 52: in an
            // image 300 px high the circles at y 90, 145 and 200 fit, while the one at 255 would
            // reach 285, past the limit of 244.
            const double cx = 44 + 80 * (i % 2), cy = 90 + 55 * i;
            if (cy + 30 > h - 56) break;
            cairo_arc(cr, cx, cy, 30, 0, 2 * M_PI);
            FillWith(cr, VerticalGradient(cy - 30, cy + 30, FromBytes(50, 30, 16), FromBytes(110, 76, 50), 0.8));
            cairo_arc(cr, cx, cy, 30, 0, 2 * M_PI);
            SetColour(cr, FromBytes(230, 190, 120), 0.6);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
        return true;
    }
    if (n == "TC_Chrono3D" || n == "GameLogo_Chrono3D") {
        // The factors leave room for the crown. When the height is the limit, h = 100 gives r = 82
        // * 0.44 = 36.1: the crown starts at 56 - 52.3 = 3.7 and the body ends at 92.1. A narrow
        // image can only make r smaller.
        Stopwatch(canvas, w / 2, h * 0.56, std::min(w, h * 0.82) * 0.44, true);
        return true;
    }
    if (n == "GameLogo_Chrono") {
        Stopwatch(canvas, w / 2, h * 0.56, std::min(w, h * 0.82) * 0.44, false);
        return true;
    }
    if (n == "TC_PetitChrono3D") {
        // Fixed numbers instead of shares of the image: the crown's top lies at 45 - 1.45 * 28 =
        // 4.4 and the body ends at y 73.
        Stopwatch(canvas, 36, 45, 28, true);
        return true;
    }
    if (n == "TC_TdMEmpreinte") {
        // This has the same centre as the small stopwatch above, and its radius of 20 fits within
        // that watch's face of 0.8 * 28 = 22.4. Moving one without the other would put them out of
        // line.
        cairo_arc(cr, 36, 45, 20, 0, 2 * M_PI);
        cairo_pattern_t* p = cairo_pattern_create_radial(36, 41, 4, 36, 45, 20);
        cairo_pattern_add_color_stop_rgba(p, 0, 0.05, 0.05, 0.2, 0.75);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.2, 0.2, 0.45, 0.55);
        FillWith(cr, p);
        cairo_arc(cr, 36, 45, 20, 0, 2 * M_PI);
        SetColour(cr, FromBytes(255, 220, 120), 0.8);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        return true;
    }
    if (n == "TC_TdMBckg") {
        GlossyBall(cr, 20, 20, 18, FromBytes(60, 90, 200));
        return true;
    }
    if (n == "TC_TdM") {
        cairo_save(cr);
        cairo_translate(cr, 20, 20);
        cairo_move_to(cr, 0, -16);
        cairo_line_to(cr, 7, 2);
        cairo_line_to(cr, 0, 14);
        cairo_line_to(cr, -7, 2);
        cairo_close_path(cr);
        // The path survives the restore, since cairo stores its points already transformed.
        // Dropping the translation here lets the gradient and the dot below use plain image
        // coordinates.
        cairo_restore(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        SetColour(cr, FromBytes(120, 20, 10));
        cairo_set_line_width(cr, 3);
        // The outline is stroked before the fill, which then covers its inner half: 1.5 of the 3
        // px remain visible around the shape.
        cairo_stroke_preserve(cr);
        FillWith(cr, VerticalGradient(4, 36, FromBytes(255, 240, 140), FromBytes(255, 120, 30)));
        cairo_arc(cr, 20, 22, 3, 0, 2 * M_PI);
        SetColour(cr, kWhite);
        cairo_fill(cr);
        return true;
    }
    if (n == "TC_Barre") {
        // The inset leaves a height of h - 2, so a radius of h / 2 - 1 is exactly half of it and
        // the ends become full half circles.
        RoundedRect(cr, box.Inset(1), h / 2 - 1);
        FillWith(cr, Gradient3(0, 0, 0, h, FromBytes(255, 170, 150), FromBytes(220, 40, 30), FromBytes(120, 10, 10)),
                 true);
        SetColour(cr, FromBytes(70, 6, 6));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        RoundedRect(cr, {17, 5, 80, 11}, 5);
        SetColour(cr, FromBytes(50, 6, 10), 0.7);
        cairo_fill(cr);
        return true;
    }
    if (auto k = NumberAfter(n, "TC_Stripes")) {
        cairo_save(cr);
        RoundedRect(cr, box, h / 2);
        cairo_clip(cr);
        cairo_rectangle(cr, 0, 0, w, h);
        SetColour(cr, FromBytes(255, 80, 40));
        cairo_fill(cr);
        const double period = 13, shift = *k;  // one pixel per frame over a 13 px period
        // Each stripe is a parallelogram 6 px wide that leans right by h over the height h, a 45
        // degree slant. Along the bottom edge frame 0 has stripes at x 0 and 13, frame 1 at 1 and
        // 14, and frame 12 at -1 and 12, one step before frame 0 again, so a cycle of 13 frames
        // runs on without a jump. The loop starts two periods to the left so that stripes also
        // enter from that side.
        for (double x = -period * 2 + shift; x < w + period; x += period) {
            cairo_move_to(cr, x, h);
            cairo_line_to(cr, x + 6, h);
            cairo_line_to(cr, x + 6 + h, 0);
            cairo_line_to(cr, x + h, 0);
            cairo_close_path(cr);
        }
        SetColour(cr, FromBytes(255, 230, 90));
        cairo_fill(cr);
        // A light wash over the upper 40 percent, still inside the rounded clip, gives the stripes
        // their gloss.
        cairo_rectangle(cr, 0, 0, w, h / 2.5);
        SetColour(cr, kWhite, 0.3);
        cairo_fill(cr);
        cairo_restore(cr);
        return true;
    }
    if (n == "TC_BouleDroite") {
        GlossyBall(cr, w / 2, h / 2, std::min(w, h) / 2 - 1, FromBytes(220, 40, 30));
        return true;
    }
    // FondProgressBarCentre begins the same way and has its own branch below, which is reached
    // only because NumberAfter finds no number in "Centre".
    if (auto d = NumberAfter(n, "FondProgressBar")) {
        const Rgb c = kPalette[*d];
        cairo_rectangle(cr, 0, 0, w, h);
        FillWith(cr, Gradient3(0, 0, 0, h, Lighter(c, 0.5), c, Darker(c, 0.45)));
        // The light band at the top, the dark one at the bottom and the faint gloss lie over the
        // gradient, so they have to come after it.
        cairo_rectangle(cr, 0, 0, w, 3);
        SetColour(cr, Lighter(c, 0.7));
        cairo_fill(cr);
        cairo_rectangle(cr, 0, h - 3, w, 3);
        SetColour(cr, Darker(c, 0.6));
        cairo_fill(cr);
        cairo_rectangle(cr, 0, 3, w, h * 0.35);
        SetColour(cr, kWhite, 0.18);
        cairo_fill(cr);
        return true;
    }
    if (n == "FondProgressBarCentre") {
        RoundedRect(cr, {10, 13, w - 20, 24}, 12);
        FillWith(cr, VerticalGradient(13, 37, FromBytes(10, 10, 40), FromBytes(40, 40, 90), 0.7));
        RoundedRect(cr, {10, 13, w - 20, 24}, 12);
        SetColour(cr, kWhite, 0.6);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        return true;
    }
    if (auto d = NumberAfter(n, "MiniGemme")) {
        DrawGem(cr, 8, 8, 6.5, kPalette[*d]);
        return true;
    }
    if (n == "MiniBomb") {
        DrawBomb(canvas, 7.5, 9.5, 5);
        return true;
    }
    if (n == "MiniBlack") {
        Canvas tile(64, 64);
        PaintTile(tile, {-1, -1, -1, -1});
        cairo_scale(cr, 14.0 / 64, 14.0 / 64);
        // The offset is in tile units again: 64 / 14 of them make 1 px after scaling, so the small
        // tile covers 1 to 15 in both directions. The scale is not undone, which does no harm
        // because the branch returns right after painting.
        cairo_set_source_surface(cr, tile.Surface(), 1 * 64 / 14.0, 1 * 64 / 14.0);
        cairo_paint(cr);
        return true;
    }
    if (n == "MiniDepart") {
        GlossyBall(cr, 8, 8, 6.5, FromBytes(60, 210, 70));
        return true;
    }
    if (n == "MiniArrivee") {
        cairo_rectangle(cr, 2, 1, 1.6, 14);
        SetColour(cr, FromBytes(60, 50, 40));
        cairo_fill(cr);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) {
                // Four by three squares of 2.8 px, starting at the pole's right edge (2 + 1.6 =
                // 3.6). Squares with an odd x + y are dark, so the top left one is white. Together
                // they measure 11.2 by 8.4, the size of the frame drawn below; change the squares
                // and the frame together.
                cairo_rectangle(cr, 3.6 + x * 2.8, 1.5 + y * 2.8, 2.8, 2.8);
                SetColour(cr, (x + y) % 2 ? FromBytes(30, 30, 40) : kWhite);
                cairo_fill(cr);
            }
        cairo_rectangle(cr, 3.6, 1.5, 11.2, 8.4);
        SetColour(cr, FromBytes(30, 30, 40));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        return true;
    }
    // Both families share one layout and differ in their words and colour. The window ends at y
    // 113 and the words start at 114, running to 4 px above the image's bottom.
    for (const char* label : {"LinesLeft", "MonstersLeft"})
        if (auto d = NumberAfter(n, label)) {
            const Rgb c = kPalette[*d];
            ColourBadge(canvas, box.Inset(2), c);
            DarkWindow(cr, {7, 17, 96, 96}, 12);
            TextStyle s;
            s.size = 18;
            s.outline = Darker(c, 0.8);
            s.outlineWidth = 2;
            DrawWords(canvas, row.words, {6, 114, w - 12, h - 118}, s);
            return true;
        }
    if (n == "TilesLeft") {
        PanelLook look{FromBytes(120, 200, 255), FromBytes(40, 100, 210), FromBytes(20, 40, 110), 22, 3, 0.4, 0.4};
        GlossyPanel(canvas, box.Inset(3), look);
        DarkWindow(cr, {12, 13, 28, 45}, 8);
        DrawWords(canvas, row.words, {48, 8, w - 60, h - 16}, TitleStyle(30));
        return true;
    }
    if (n == "LevelBar") {
        PanelLook look{FromBytes(70, 80, 150), FromBytes(30, 34, 90), FromBytes(200, 200, 255), 14, 2.5, 0.3, 0.45};
        GlossyPanel(canvas, box.Inset(1), look);
        // Nine windows, each 76 px wide with 80 px from one to the next, which leaves gaps of 4.
        // The last one spans x 645 to 721, so the image has to be wider than that.
        for (int i = 0; i < 9; ++i) DarkWindow(cr, {5.0 + 80 * i, 5, 76, h - 10}, 10);
        return true;
    }
    if (StartsWith(n, "Box")) {
        static const char* const kNames[] = {"InfraRed", "Red",    "Orange", "Yellow",     "Green",
                                             "Blue",     "Indigo", "Violet", "UltraViolet"};
        // The position in kNames is also the index into kSpectrum, so the two lists must keep the
        // same order: BoxGreen gives i = 4. The whole rest of the name is compared, so BoxInfraRed
        // does not match "Red". An unknown ending falls through to the tests below.
        for (int i = 0; i < 9; ++i)
            if (n.substr(3) == kNames[i]) {
                ColourBadge(canvas, box.Inset(2), kSpectrum[i]);
                return true;
            }
    }
    if (n == "LevelCursor") {
        DrawArrow(cr, w / 2, 2, 0, -1, 20, kGold);
        RoundedRect(cr, {w / 2 - 6, 16, 12, h - 19}, 4);
        FillWith(cr, VerticalGradient(16, h, Lighter(kGold, 0.4), Darker(kGold, 0.3)), true);
        SetColour(cr, Darker(kGold, 0.7));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        return true;
    }
    if (n == "EditBox") {
        FrameRing(canvas, box.Inset(3), 10, 20, FromBytes(80, 150, 255));
        return true;
    }
    if (n == "CadreHighName" || n == "CadreYourValue" || n == "CadreHighValue") {
        const Rgb c =
            n == "CadreYourValue" ? FromBytes(60, 200, 80) : (n == "CadreHighValue" ? FromBytes(240, 70, 60) : kGold);
        if (n == "CadreHighName") {
            FrameRing(canvas, box.Inset(2), 6, 12, c);
            return true;
        }
        // The value's frame is placed by its image's centre on the digits, whose
        // label lies 10 px above or 4 px below them: a slim ring round the
        // digits alone, in the middle of the image.
        const Box ring = {w / 2 - 27, h / 2 - 12, 54, 24};
        // A dark plate under the small digits, so that they read on the chart's
        // grid and curves.
        RoundedRect(cr, ring.Inset(2), 6);
        SetColour(cr, FromBytes(10, 12, 40), 0.6);
        cairo_fill(cr);
        // The ring is drawn after the plate, which is 2 px smaller on each side and so does not
        // stick out beyond it.
        FrameRing(canvas, ring, 2, 8, c);
        return true;
    }
    if (n == "ArrowUp" || n == "ArrowDown") {
        // The two buttons differ only in the arrow, which this flag mirrors: its point is set 7 px
        // from the top or from the bottom, and its direction along y is -1 or 1.
        const bool up = n == "ArrowUp";
        Glow(
            canvas,
            [&](cairo_t* m) {
                RoundedRect(m, box.Inset(3), 12);
                cairo_fill(m);
            },
            3, FromBytes(10, 6, 30), 0.3);
        Button(canvas, box.Inset(2), FromBytes(40, 150, 240), "", false);
        DrawArrow(cr, w / 2, up ? 7 : h - 7, 0, up ? -1 : 1, 24, FromBytes(255, 255, 255));
        return true;
    }
    if (n == "Dot" || n == "BigDot") {
        GlossyBall(cr, w / 2, h / 2, w / 2 - 2, FromBytes(60, 210, 70));
        return true;
    }
    if (n == "HighScoreStar" || n == "BigHighScoreStar") {
        DrawStar(cr, w / 2, h / 2 + 1, w / 2 - 1.5, FromBytes(255, 90, 60), std::max(0.8, w / 28));
        return true;
    }
    if (n == "VolumeRail") {
        RoundedRect(cr, {6, 2, 12, h - 4}, 6);
        // The path is kept for the dark outline below. The fill changes from orange at the top to
        // green at the bottom, and a pale strip left of the middle adds the shine.
        FillWith(cr, VerticalGradient(2, h - 2, FromBytes(255, 120, 60), FromBytes(60, 200, 90)), true);
        SetColour(cr, FromBytes(30, 24, 70));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        RoundedRect(cr, {9, 6, 4, h - 12}, 2);
        SetColour(cr, kWhite, 0.35);
        cairo_fill(cr);
        return true;
    }
    if (n == "VolumeCursor") {
        Button(canvas, box.Inset(2), FromBytes(250, 180, 40), "", false);
        // Three upright grip lines, 7 px apart around the middle, collected in one path and
        // stroked together after the loop. They keep 11 px away from the top and bottom edges.
        for (int i = -1; i <= 1; ++i) {
            cairo_move_to(cr, w / 2 + i * 7, 11);
            cairo_line_to(cr, w / 2 + i * 7, h - 11);
        }
        SetColour(cr, Darker(kGold, 0.6));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        return true;
    }
    if (n == "HelpMonstersQ1Cursor") {
        Pointer(cr, 2, 2, 1.05);
        return true;
    }
    if (n == "HelpMonstersQ1Mouse") {
        Mouse(canvas, false);
        return true;
    }
    if (n == "HelpMonstersQ1MouseLeftClick") {
        Mouse(canvas, true);
        return true;
    }
    if (n == "HelpStacksQ2SpaceBar" || n == "HelpStacksQ2HighlightSpace") {
        KeyCap(canvas, box, "Space", n == "HelpStacksQ2HighlightSpace");
        return true;
    }
    if (n == "HelpStacksQ2ArrowKeys") {
        for (int k = 0; k < 3; ++k) {
            // Three keys of 36 px side by side, so the image needs a width of 108. From left to
            // right they point left, down and right. The arrow is placed 8 px from the key's
            // centre in its own direction and 1 px up: for k = 2 the centre is at x 90 and the
            // arrow at 98, with y at h / 2 - 1.
            KeyCap(canvas, {36.0 * k, 0, 36, h}, "", false);
            const double cx = 36.0 * k + 18, cy = h / 2;
            const double dx = k == 0 ? -1 : (k == 2 ? 1 : 0), dy = k == 1 ? 1 : 0;
            DrawArrow(cr, cx + dx * 8, cy + dy * 8 - 1, dx, dy, 14, FromBytes(60, 80, 200));
        }
        return true;
    }
    if (n == "HelpStacksQ2HighlightKey") {
        // A glowing rim and a light wash: the pressed key's arrow still shows.
        Glow(
            canvas,
            [&](cairo_t* m) {
                // The shape is stroked and not filled, so the glow stays on the rim and the middle
                // gets just the light wash painted next.
                RoundedRect(m, box.Inset(3), 8);
                cairo_set_line_width(m, 4);
                cairo_stroke(m);
            },
            3, FromBytes(255, 220, 60), 0.9);
        RoundedRect(cr, box.Inset(4), 7);
        FillWith(cr, VerticalGradient(4, h - 4, FromBytes(255, 245, 180), FromBytes(255, 190, 40), 0.3));
        return true;
    }
    if (n == "HelpStacksQ2Hand") {
        Hand(canvas);
        return true;
    }
    return false;
}

}  // namespace art
