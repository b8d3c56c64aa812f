/*
 * Paints composite interface pieces from the canvas and text helpers, back to front: glow or
 * shadow first, then the body, then outlines and words. Nothing is kept between calls. Shapes are
 * passed as callbacks because the same outline is needed several times, on the canvas and on the
 * context a shadow helper supplies. The two frames open their middles differently, one by the fill
 * rule and the other by erasing.
 */
#include "widgets.h"

#include <cmath>

#include "asset_table.h"

namespace art {

// Two shadows without offset: a wide one in the colour, then a paler one of half the radius, so
// the light is strongest near the shape. Radius 8 and alpha 0.9 give a second layer of 4 at 0.72.
void Glow(Canvas& canvas, const ShapeFn& shape, double radius, Rgb colour, double alpha) {
    SoftShadow(canvas, shape, 0, 0, radius, colour, alpha);
    SoftShadow(canvas, shape, 0, 0, radius / 2, Lighter(colour, 0.5), alpha * 0.8);
}

TextStyle ButtonWordsStyle(Box box, Rgb colour, bool highlight) {
    TextStyle style;
    style.size = box.h * 0.62;
    style.outline = Darker(colour, 0.75);
    style.outlineWidth = std::max(1.5, box.h / 18);
    style.shadowDy = 2;
    style.shadowDx = 1;
    style.shadowBlur = 2;
    style.top = kWhite;
    style.bottom = highlight ? FromBytes(255, 246, 200) : FromBytes(228, 236, 255);
    return style;
}

Box ButtonWordsBox(Box box) {
    return box.Inset(std::max(4.0, box.h * 0.12));
}

void Button(Canvas& canvas, Box box, Rgb colour, const std::string& words, bool highlight, double wordsSize) {
    // Up to a height of 36 the ends are full half circles; taller buttons keep corners of 18.
    const double radius = std::min(box.h / 2, 18.0);
    if (highlight) {
        Glow(
            canvas,
            [&](cairo_t* m) {
                RoundedRect(m, box, radius);
                cairo_fill(m);
            },
            8, FromBytes(255, 236, 140), 0.9);
        colour = Lighter(colour, 0.22);
    }
    PanelLook look{Lighter(colour, 0.35), Darker(colour, 0.3), Darker(colour, 0.65), radius, 2.5, 0.45, 0};
    GlossyPanel(canvas, box, look);
    TextStyle style = ButtonWordsStyle(box, colour, highlight);
    // A given size is still an upper limit, since DrawWords shrinks words that do not fit.
    if (wordsSize > 0) style.size = wordsSize;
    DrawWords(canvas, words, ButtonWordsBox(box), style);
}

void Card(Canvas& canvas, Box box, const std::string& words) {
    PanelLook look{FromBytes(255, 252, 238), FromBytes(250, 228, 180), FromBytes(196, 120, 40), 12, 2.5, 0.3, 0.35};
    GlossyPanel(canvas, box.Inset(1), look);
    cairo_t* cr = canvas.Cr();
    // A little star badge in the corner says "tip".
    StarPath(cr, box.x + 12, box.y + 12, 8, 3.8, 5);
    SetColour(cr, kGold);
    cairo_fill_preserve(cr);
    SetColour(cr, FromBytes(150, 80, 20));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    TextStyle style = BodyStyle(box.h > 150 ? 22 : 14);
    DrawWords(canvas, words, {box.x + 10, box.y + 9, box.w - 18, box.h - 15}, style);
}

void KeyCap(Canvas& canvas, Box box, const std::string& label, bool pressed) {
    cairo_t* cr = canvas.Cr();
    const double r = std::min(8.0, box.h / 4);
    if (pressed) {
        Glow(
            canvas,
            [&](cairo_t* m) {
                RoundedRect(m, box.Inset(1), r);
                cairo_fill(m);
            },
            5, FromBytes(255, 230, 90), 0.9);
    }
    Box cap = box.Inset(2);
    RoundedRect(cr, cap, r);
    FillWith(cr, VerticalGradient(cap.y, cap.y + cap.h, FromBytes(150, 160, 190), FromBytes(90, 96, 130)));
    // The base shows 1 pixel above the face and 5 below it; pressed, 3 and 3, so the face sits
    // lower in the same cap.
    Box top = {cap.x + 2, cap.y + (pressed ? 3 : 1), cap.w - 4, cap.h - 6};
    RoundedRect(cr, top, r * 0.8);
    FillWith(cr, VerticalGradient(top.y, top.y + top.h, pressed ? FromBytes(255, 244, 180) : FromBytes(250, 250, 255),
                                  pressed ? FromBytes(250, 200, 80) : FromBytes(200, 206, 228)));
    RoundedRect(cr, cap, r);
    SetColour(cr, FromBytes(50, 50, 80));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    if (!label.empty()) {
        TextStyle s = BodyStyle(top.h * 0.6);
        s.wrap = false;
        DrawWords(canvas, label, top.Inset(2), s);
    }
}

void FrameRing(Canvas& canvas, Box outer, double thickness, double radius, Rgb colour) {
    cairo_t* cr = canvas.Cr();
    auto ring = [&](cairo_t* c) {
        // The fill rule belongs to the context, so it is set on whichever one is passed in. The
        // area inside both rectangles counts twice and stays empty, leaving the band.
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        RoundedRect(c, outer, radius);
        RoundedRect(c, outer.Inset(thickness), std::max(2.0, radius - thickness));
    };
    SoftShadow(
        canvas,
        [&](cairo_t* m) {
            ring(m);
            cairo_fill(m);
        },
        2, 4, 8, FromBytes(10, 6, 30), 0.55);
    ring(cr);
    FillWith(cr, Gradient3(outer.x, outer.y, outer.x + outer.w * 0.3, outer.y + outer.h, Lighter(colour, 0.55), colour,
                           Darker(colour, 0.4)));
    // Bevel: light on the outer top edge, dark on the inner edge.
    cairo_set_line_width(cr, 2);
    RoundedRect(cr, outer.Inset(1), radius - 1);
    SetColour(cr, Darker(colour, 0.7));
    cairo_stroke(cr);
    RoundedRect(cr, outer.Inset(thickness - 1), std::max(2.0, radius - thickness + 1));
    SetColour(cr, Darker(colour, 0.75));
    cairo_stroke(cr);
    RoundedRect(cr, outer.Inset(thickness * 0.45), std::max(2.0, radius - thickness * 0.45));
    SetColour(cr, Lighter(colour, 0.6), 0.55);
    cairo_set_line_width(cr, std::max(1.0, thickness * 0.12));
    cairo_stroke(cr);
    // The canvas context keeps its fill rule after this call, so the default is put back for later
    // shapes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// Both callbacks must leave a path without filling it, since the fill, stroke or clip after each
// call uses it. The body gets its own canvas so that it can also serve as the shadow's shape.
void CutOutFrame(Canvas& canvas, const ShapeFn& outer, const ShapeFn& hole, Rgb colour) {
    const double w = canvas.Width(), h = canvas.Height();
    Canvas body(canvas.Width(), canvas.Height());
    cairo_t* b = body.Cr();
    outer(b);
    FillWith(b, Gradient3(0, 0, w * 0.4, h, Lighter(colour, 0.5), colour, Darker(colour, 0.45)));
    outer(b);
    cairo_set_line_width(b, 3);
    SetColour(b, Darker(colour, 0.75));
    cairo_stroke(b);
    cairo_save(b);
    outer(b);
    cairo_clip(b);  // the hole's bevel stays on the body
    hole(b);
    cairo_set_line_width(b, 7);
    SetColour(b, Lighter(colour, 0.55), 0.7);
    cairo_stroke(b);
    hole(b);
    cairo_set_line_width(b, 3);
    SetColour(b, Darker(colour, 0.8));
    cairo_stroke(b);
    // The two strokes straddle the hole's edge; erasing the inside leaves 3.5 of the light line's
    // 7 pixels and 1.5 of the dark line's 3. The restore ends the CLEAR operator.
    cairo_set_operator(b, CAIRO_OPERATOR_CLEAR);
    hole(b);
    cairo_fill(b);
    cairo_restore(b);
    auto paintBody = [&](cairo_t* m) {
        cairo_set_source_surface(m, body.Surface(), 0, 0);
        cairo_paint(m);
    };
    SoftShadow(canvas, paintBody, 2, 4, 8, FromBytes(10, 6, 30), 0.55);
    // The shadow must not darken the hole, which shows the board.
    cairo_t* cr = canvas.Cr();
    // This also erases anything painted in the hole earlier. The body goes on afterwards and is
    // itself empty there.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    hole(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    paintBody(cr);
}

}  // namespace art
