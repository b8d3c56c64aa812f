/*
 * Paints small vector ornaments with cairo, each built up from back to front: a dark rim or shadow
 * first, then the shaded body, then the highlights. Callers give a centre or a tip plus a size,
 * and nearly every inner measure is a fraction of that size. Cairo's fill and stroke use up the
 * current path, so a shape that needs both an outline and a filling either builds its path twice
 * or uses a preserve call. DrawGem finishes by calling DrawSparkle, which also works alone.
 */
#include "jewels.h"

#include <cmath>

namespace art {

// The same eight directions serve for every layer; only the radius changes, so rim, facets, table
// and spokes line up.
void DrawGem(cairo_t* cr, double cx, double cy, double r, Rgb colour) {
    constexpr int kSides = 8;
    auto corner = [&](double radius, int i, double turn) {
        // Angles start straight up, since y grows downwards. With the half-step turn of 22.5
        // degrees, corner 0 lies at -67.5 and corner 7 at -112.5, which gives the gem a flat top
        // edge.
        const double a = -M_PI / 2 + turn + i * 2 * M_PI / kSides;
        return std::pair<double, double>{cx + radius * std::cos(a), cy + radius * std::sin(a)};
    };
    const double turn = M_PI / kSides;
    // Outline glow so the gem stands out on any side colour.
    cairo_new_path(cr);
    for (int i = 0; i < kSides; ++i) {
        auto [x, y] = corner(r + 2, i, turn);
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    SetColour(cr, Darker(colour, 0.75), 0.95);
    cairo_fill(cr);
    // Crown facets between the outer rim and the table, each lit by its angle.
    for (int i = 0; i < kSides; ++i) {
        auto [x0, y0] = corner(r, i, turn);
        auto [x1, y1] = corner(r, i + 1, turn);
        // The inner corners come back in reverse order, so the four points form a simple quad and
        // not a crossed one.
        auto [x2, y2] = corner(r * 0.55, i + 1, turn);
        auto [x3, y3] = corner(r * 0.55, i, turn);
        const double mid = -M_PI / 2 + turn + (i + 0.5) * 2 * M_PI / kSides;
        // Facet 6 faces -135 degrees, so lit is 1 and it is lightened by 0.55. Facet 2 faces the
        // opposite way, so lit is 0 and it is darkened by 0.45.
        const double lit = 0.5 + 0.5 * std::cos(mid - (-M_PI * 0.75));  // light from the top-left
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_line_to(cr, x2, y2);
        cairo_line_to(cr, x3, y3);
        cairo_close_path(cr);
        SetColour(cr, lit > 0.5 ? Lighter(colour, (lit - 0.5) * 1.1) : Darker(colour, (0.5 - lit) * 0.9));
        cairo_fill(cr);
    }
    // Table: a gradient octagon with a bright streak.
    cairo_new_path(cr);
    for (int i = 0; i < kSides; ++i) {
        auto [x, y] = corner(r * 0.55, i, turn);
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    FillWith(cr, Gradient3(cx - r, cy - r, cx + r, cy + r, Lighter(colour, 0.55), colour, Darker(colour, 0.25)));
    cairo_set_line_width(cr, std::max(0.8, r * 0.05));
    // The spokes cover the seams between facets. They share one path and one stroke.
    for (int i = 0; i < kSides; ++i) {
        auto [x0, y0] = corner(r, i, turn);
        auto [x1, y1] = corner(r * 0.55, i, turn);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
    }
    SetColour(cr, Lighter(colour, 0.5), 0.5);
    cairo_stroke(cr);
    DrawSparkle(cr, cx - r * 0.3, cy - r * 0.35, r * 0.45, 0.95);
}

// The path must be empty on entry, because cairo_arc draws a line from any current point to the
// start of its circle.
void DrawSparkle(cairo_t* cr, double cx, double cy, double r, double alpha) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0.9 * alpha);
    cairo_pattern_add_color_stop_rgba(glow, 0.3, 1, 0.98, 0.85, 0.35 * alpha);
    // Alpha reaches zero exactly at r, so the disc shows no edge.
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.95, 0.7, 0);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    FillWith(cr, glow);
    cairo_new_path(cr);
    const double w = r * 0.16;
    cairo_move_to(cr, cx, cy - r);
    // Both control points sit near the centre, which pinches the sides into four thin rays. With r
    // = 100 the curve passes about (24.5, -24.5) from the centre, where a straight side would pass
    // (50, -50).
    cairo_curve_to(cr, cx + w, cy - w, cx + w, cy - w, cx + r, cy);
    cairo_curve_to(cr, cx + w, cy + w, cx + w, cy + w, cx, cy + r);
    cairo_curve_to(cr, cx - w, cy + w, cx - w, cy + w, cx - r, cy);
    cairo_curve_to(cr, cx - w, cy - w, cx - w, cy - w, cx, cy - r);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, alpha);
    cairo_fill(cr);
}

void DrawStar(cairo_t* cr, double cx, double cy, double r, Rgb colour, double outline) {
    StarPath(cr, cx, cy, r, r * 0.48, 5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // A stroke is centred on its path and the star is filled over the inner half, so an outline of
    // 3 needs a width of 6 to show 3 outside.
    cairo_set_line_width(cr, outline * 2);
    SetColour(cr, Darker(colour, 0.7));
    cairo_stroke(cr);
    StarPath(cr, cx, cy, r, r * 0.48, 5);
    FillWith(cr, Gradient3(cx, cy - r, cx, cy + r, Lighter(colour, 0.7), colour, Darker(colour, 0.3)));
    // Upper facets lighter: a folded, bevelled star.
    for (int i = 0; i < 5; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / 5;
        // Each triangle runs from the centre to a tip and on to the next notch, so one half of
        // every point is lightened. The 0.48 must stay equal to the inner ratio given to StarPath.
        const double b = a + M_PI / 5;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        cairo_line_to(cr, cx + r * 0.48 * std::cos(b), cy + r * 0.48 * std::sin(b));
        cairo_close_path(cr);
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.28);
    cairo_fill(cr);
}

// The spark's glow reaches 1.98 r above the centre and 1.6 r to its right, so the canvas needs
// more room there than the ball alone takes.
void DrawBomb(Canvas& canvas, double cx, double cy, double r) {
    cairo_t* cr = canvas.Cr();
    SoftShadow(
        canvas,
        [&](cairo_t* m) {
            cairo_arc(m, cx, cy, r, 0, 2 * M_PI);
            cairo_fill(m);
        },
        1.5, 2.5, 4, FromBytes(10, 6, 20), 0.5);
    // Fuse: a curved cord from the cap, with a spark at its end.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The cord starts about 0.92 r from the centre, just inside the ball, so the ball drawn later
    // hides its lower end and the cap covers the joint.
    cairo_move_to(cr, cx + r * 0.45, cy - r * 0.8);
    cairo_curve_to(cr, cx + r * 0.7, cy - r * 1.25, cx + r * 1.05, cy - r * 1.0, cx + r * 1.0, cy - r * 1.35);
    cairo_set_line_width(cr, std::max(1.5, r * 0.16));
    SetColour(cr, FromBytes(150, 110, 60));
    cairo_stroke(cr);
    GlossyBall(cr, cx, cy, r, FromBytes(58, 62, 88));
    cairo_save(cr);
    // Moving the origin to the cord's start lets the cap be a rectangle centred on zero that tilts
    // about its own middle.
    cairo_translate(cr, cx + r * 0.45, cy - r * 0.8);
    cairo_rotate(cr, 0.6);
    RoundedRect(cr, {-r * 0.25, -r * 0.18, r * 0.5, r * 0.36}, r * 0.08);
    SetColour(cr, FromBytes(120, 126, 150));
    cairo_fill_preserve(cr);
    SetColour(cr, FromBytes(30, 30, 50));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
    const double sx = cx + r * 1.0, sy = cy - r * 1.38;
    cairo_pattern_t* glow = cairo_pattern_create_radial(sx, sy, 0, sx, sy, r * 0.6);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 0.8, 1);
    cairo_pattern_add_color_stop_rgba(glow, 0.4, 1, 0.7, 0.1, 0.8);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.3, 0, 0);
    cairo_arc(cr, sx, sy, r * 0.6, 0, 2 * M_PI);
    FillWith(cr, glow);
    StarPath(cr, sx, sy, r * 0.42, r * 0.14, 6, 0.2);
    SetColour(cr, FromBytes(255, 250, 200));
    cairo_fill(cr);
}

void DrawArrow(cairo_t* cr, double x, double y, double dx, double dy, double size, Rgb colour) {
    const double len = std::hypot(dx, dy);
    // Scaling to unit length makes size alone set the head's dimensions. Pointing up with size 10,
    // the wings end 6.2 to each side and 10 below the tip, and the notch lies 7.2 below it.
    dx /= len;
    dy /= len;
    const double px = -dy, py = dx;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x - dx * size + px * size * 0.62, y - dy * size + py * size * 0.62);
    cairo_line_to(cr, x - dx * size * 0.72, y - dy * size * 0.72);
    cairo_line_to(cr, x - dx * size - px * size * 0.62, y - dy * size - py * size * 0.62);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, std::max(1.5, size * 0.16));
    SetColour(cr, Darker(colour, 0.7));
    // The fill comes second and covers the inner half of this stroke, leaving the dark edge
    // outside.
    cairo_stroke_preserve(cr);
    FillWith(cr, VerticalGradient(y - size, y + size, Lighter(colour, 0.5), colour));
}

}  // namespace art
