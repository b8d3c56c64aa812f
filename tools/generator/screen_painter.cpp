// Big pictures: backgrounds, frames, the game logos, the studio logos and
// the small board of the timed Puzzle help.
#include <cmath>
#include <string>

#include "jewels.h"
#include "monster_art.h"
#include "names.h"
#include "painters.h"
#include "random.h"
#include "text_painter.h"
#include "tile_art.h"
#include "widgets.h"

namespace art {
namespace {

// Opaque page: a dark margin and a rounded gradient panel with a gold rim.
// A help page fills its quarter of the screen; the pop-up's panel stands
// alone over the game, so its corners stay clear.
void HelpPage(Canvas& canvas, bool squareCorners) {
    cairo_t* cr = canvas.Cr();
    const Box b = canvas.Bounds();
    // Without square corners nothing is painted outside the rounded panel, so the 6 px margin
    // stays as the canvas had it.
    if (squareCorners) {
        cairo_rectangle(cr, 0, 0, b.w, b.h);
        FillWith(cr, VerticalGradient(0, b.h, FromBytes(24, 26, 80), FromBytes(14, 16, 52)));
    }
    const Box panel = b.Inset(6);
    RoundedRect(cr, panel, 22);
    FillWith(cr, Gradient3(0, panel.y, 0, panel.y + panel.h, FromBytes(86, 130, 230), FromBytes(52, 84, 190),
                           FromBytes(36, 52, 150)));
    // Faint tile grid for texture.
    cairo_save(cr);
    // The grid lines and the sheen are drawn as plain rectangles and full-length lines, so this
    // clip is what trims them to the rounded corners. It is dropped again before the rims, which
    // would otherwise lose part of their antialiased edge.
    RoundedRect(cr, panel, 22);
    cairo_clip(cr);
    // Both sets of lines gather in one path and are stroked once below, so the faint white does
    // not double where they cross.
    for (double x = panel.x + 16; x < panel.x + panel.w; x += 48) {
        cairo_move_to(cr, x, panel.y);
        cairo_line_to(cr, x, panel.y + panel.h);
    }
    for (double y = panel.y + 16; y < panel.y + panel.h; y += 48) {
        cairo_move_to(cr, panel.x, y);
        cairo_line_to(cr, panel.x + panel.w, y);
    }
    SetColour(cr, kWhite, 0.05);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The rectangle ends where the gradient reaches zero alpha, at 40 percent of the panel height,
    // so the sheen has no visible lower edge.
    cairo_rectangle(cr, panel.x, panel.y, panel.w, panel.h * 0.4);
    cairo_pattern_t* sheen = cairo_pattern_create_linear(0, panel.y, 0, panel.y + panel.h * 0.4);
    cairo_pattern_add_color_stop_rgba(sheen, 0, 1, 1, 1, 0.14);
    cairo_pattern_add_color_stop_rgba(sheen, 1, 1, 1, 1, 0);
    FillWith(cr, sheen);
    cairo_restore(cr);
    // A stroke is centred on its path: 3 px wide at an inset of 1.5 puts its outer edge exactly on
    // the panel edge. The thin white line further in runs from 4.5 to 5.5 px, leaving 1.5 px of
    // blue between the two.
    RoundedRect(cr, panel.Inset(1.5), 21);
    SetColour(cr, kGold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    RoundedRect(cr, panel.Inset(5), 18);
    SetColour(cr, kWhite, 0.25);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// One seeded stream feeds the blobs, tiles and twinkles in turn. An extra draw, or a changed loop
// count, therefore moves everything that comes after it in the picture.
void MenuBackground(Canvas& canvas) {
    cairo_t* cr = canvas.Cr();
    const double w = canvas.Width(), h = canvas.Height();
    cairo_rectangle(cr, 0, 0, w, h);
    FillWith(cr, Gradient3(0, 0, 0, h, FromBytes(40, 26, 110), FromBytes(34, 60, 150), FromBytes(20, 110, 150)));
    // Everything below is drawn at x and x +- width so the picture tiles left to right.
    Random r(2024);
    for (int i = 0; i < 7; ++i) {  // soft light blobs
        const double x = r.Uniform() * w, y = r.Uniform() * h, rad = 120 + r.Uniform() * 160;
        // The random values are drawn before this loop so that the three copies are identical. A
        // blob at x = 10 sticks out past the left edge, and its copy at w + 10 supplies the
        // missing part at the right edge.
        for (double dx : {-w, 0.0, w}) {
            cairo_pattern_t* p = cairo_pattern_create_radial(x + dx, y, 0, x + dx, y, rad);
            cairo_pattern_add_color_stop_rgba(p, 0, 0.6, 0.7, 1, 0.16);
            cairo_pattern_add_color_stop_rgba(p, 1, 0.6, 0.7, 1, 0);
            cairo_arc(cr, x + dx, y, rad, 0, 2 * M_PI);
            FillWith(cr, p);
        }
    }
    for (int i = 0; i < 34; ++i) {  // drifting translucent tiles in the palette colours
        const double x = r.Uniform() * w, y = r.Uniform() * h, size = 30 + r.Uniform() * 60;
        const double turn = r.Uniform() * M_PI;
        // Adding 1 skips entry 0, the blank white, and picks from the seven side colours.
        const Rgb c = kPalette[1 + r.Below(7)];
        for (double dx : {-w, 0.0, w}) {
            cairo_save(cr);
            cairo_translate(cr, x + dx, y);
            cairo_rotate(cr, turn);
            RoundedRect(cr, {-size / 2, -size / 2, size, size}, size * 0.18);
            SetColour(cr, c, 0.10);
            // The path is kept through the fill and the stroke because the clip below needs it
            // too. The clip then uses it up, leaving an empty path for the diagonals, which stop
            // at the rounded corners.
            cairo_fill_preserve(cr);
            SetColour(cr, Lighter(c, 0.4), 0.22);
            cairo_set_line_width(cr, 2);
            cairo_stroke_preserve(cr);
            cairo_clip(cr);
            cairo_move_to(cr, -size / 2, -size / 2);
            cairo_line_to(cr, size / 2, size / 2);
            cairo_move_to(cr, size / 2, -size / 2);
            cairo_line_to(cr, -size / 2, size / 2);
            SetColour(cr, Lighter(c, 0.4), 0.12);
            cairo_stroke(cr);
            // Removes the shift, the turn and the clip; without this the next copy would be drawn
            // inside the current tile.
            cairo_restore(cr);
        }
    }
    for (int i = 0; i < 60; ++i) {  // twinkles
        const double x = r.Uniform() * w, y = r.Uniform() * h, rad = 2 + r.Uniform() * 5;
        for (double dx : {-w, 0.0, w}) DrawSparkle(cr, x + dx, y, rad, 0.5);
    }
}

void Ellipse(Canvas& canvas) {
    cairo_t* cr = canvas.Cr();
    const double w = canvas.Width(), h = canvas.Height();
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    // Everything up to the restore works on a unit circle that the scale stretches to the canvas.
    // The gradient is stretched with it, so its last stop falls on the ellipse's edge.
    cairo_scale(cr, w * 0.5, h * 0.5);
    // The inner centre sits 0.1 units up, which is a twentieth of the canvas height, and moves the
    // light spot above the middle. The last stop has zero alpha, so the rim fades out instead of
    // ending in a hard line.
    cairo_pattern_t* p = cairo_pattern_create_radial(0, -0.1, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.80, 0.86, 1.0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.6, 0.50, 0.60, 0.92, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.9, 0.30, 0.36, 0.75, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.22, 0.26, 0.62, 0);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    FillWith(cr, p);
    cairo_restore(cr);
}

// A U-shaped well: two pillars and a floor bar, open at the top.
void WellFrame(Canvas& canvas, double thickness) {
    const double w = canvas.Width(), h = canvas.Height();
    CutOutFrame(
        canvas,
        [&](cairo_t* c) {
            RoundedRect(c, {2, 12, w - 4, h - 14}, 26);
        },
        [&](cairo_t* c) {
            // The opening starts 40 px above the canvas, which pushes its upper rounded corners
            // out of view and leaves the well open. The extra 40 in the height puts its floor at h
            // - thickness.
            RoundedRect(c, {thickness, -40, w - 2 * thickness, h - thickness + 40}, 12);
        },
        FromBytes(70, 100, 220));
    cairo_t* cr = canvas.Cr();
    // The outer shape starts at x = 2 and the opening at `thickness`, so a pillar's middle is
    // thickness / 2 + 1: 19 for a thickness of 36, mirrored on the right.
    for (double x : {thickness / 2 + 1, w - thickness / 2 - 1}) {
        GlossyBall(cr, x, 20, thickness * 0.38, kGold);
        for (double y = 90; y < h - 60; y += 110) GlossyBall(cr, x, y, 6, FromBytes(120, 200, 255));
    }
}

// The board frame: narrow above and below, wide pillars with studs at the sides.
void BoardFrame(Canvas& canvas) {
    const double w = canvas.Width(), h = canvas.Height();
    // The opening is 676 by 648 whatever the canvas size, and the rest is split evenly into
    // borders. The canvas has to be larger than that both ways for a frame to remain.
    const double side = (w - 676) / 2, top = (h - 648) / 2;
    CutOutFrame(
        canvas,
        [&](cairo_t* c) {
            RoundedRect(c, {1, 1, w - 2, h - 2}, 30);
        },
        [&](cairo_t* c) {
            RoundedRect(c, {side, top, w - 2 * side, h - 2 * top}, 12);
        },
        FromBytes(80, 110, 230));
    cairo_t* cr = canvas.Cr();
    for (double x : {side / 2, w - side / 2}) {
        for (int k = 0; k < 5; ++k) {
            // Five studs spaced evenly from y = 60 to h - 60. Even k is gold, so the two ends and
            // the middle match.
            const double y = 60 + k * (h - 120) / 4;
            GlossyBall(cr, x, y, 8, k % 2 ? FromBytes(120, 200, 255) : kGold);
        }
    }
}

void TileRow(Canvas& canvas, double x, double y, double size, std::initializer_list<std::array<int, 4>> tiles) {
    for (const auto& t : tiles) {
        // Tile art is laid out on a 64 px square, so size / 64 turns a wanted size into a scale:
        // 58 px gives about 0.91. x is a local copy, so the caller's position is unchanged.
        PaintTile(canvas, t, x, y, size / 64);
        x += size;
    }
}

void PuzzleLogo(Canvas& canvas, bool relief) {
    cairo_t* cr = canvas.Cr();
    const double w = canvas.Width(), h = canvas.Height();
    // The block is 3 by 2 tiles, 174 by 116 px, centred across and set 6 px below the middle.
    const double size = 58, x0 = (w - 3 * size) / 2, y0 = (h - 2 * size) / 2 + 6;
    if (relief)
        SoftShadow(
            canvas,
            [&](cairo_t* m) {
                RoundedRect(m, {x0, y0, 3 * size, 2 * size}, 8);
                cairo_fill(m);
            },
            4, 6, 8, FromBytes(10, 6, 30), 0.6);
    cairo_save(cr);
    // Shift, turn and shift back rotate the tiles about the canvas centre instead of its corner.
    // The turn of -0.06 radians is roughly 3.4 degrees anticlockwise on screen; the flat logo gets
    // no turn.
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, relief ? -0.06 : 0);
    cairo_translate(cr, -w / 2, -h / 2);
    // Each tile lists its colours as north, east, south, west, and touching sides agree: the first
    // tile's east 3 meets the second's west 3, and its south 2 meets the north 2 of the tile
    // below. Changing one digit means changing its neighbour as well.
    TileRow(canvas, x0, y0, size, {{1, 3, 2, 4}, {4, 2, 5, 3}, {2, 6, 1, 2}});
    TileRow(canvas, x0, y0 + size, size, {{2, 5, 3, 6}, {5, 1, 4, 5}, {1, 4, 6, 1}});
    cairo_restore(cr);
    // Drawn after the restore, so the star stays upright at the centre of the block, where the
    // turn has no effect on the tiles' position.
    DrawStar(cr, x0 + size * 1.5, y0 + size, 20, kGold, 1.8);
    if (relief) DrawSparkle(cr, x0 + size * 2.6, y0 + 6, 14);
}

void MonstersLogo(Canvas& canvas, bool relief) {
    const double w = canvas.Width(), h = canvas.Height();
    // The extra 20 px to the left makes room for the loose tile at the lower right.
    const double size = 60, x0 = (w - 2 * size) / 2 - 20, y0 = (h - 2 * size) / 2;
    if (relief)
        SoftShadow(
            canvas,
            [&](cairo_t* m) {
                // The shadow and the tile rows spell out an L of three cells by hand. They have to
                // agree with the cells of monster type 4, or its outline would not sit on the
                // tiles.
                cairo_rectangle(m, x0, y0, 2 * size, size);
                cairo_rectangle(m, x0, y0 + size, size, size);
                cairo_fill(m);
            },
            4, 6, 8, FromBytes(10, 6, 30), 0.6);
    TileRow(canvas, x0, y0, size, {{2, 0, 0, 2}, {4, 2, 2, 0}});
    TileRow(canvas, x0, y0 + size, size, {{0, 6, 3, 4}});
    // Drawn after the tiles so that the outline and face lie on top of them.
    DrawMonster(canvas, MonsterCells(4, 0), MonsterHead(MonsterCells(4, 0)), MonsterColour(4), x0, y0, size);
    PaintTile(canvas, {3, 1, 5, 2}, x0 + 2 * size + 18, y0 + size + 8, 44.0 / 64);
    if (relief) DrawSparkle(canvas.Cr(), x0 + 2 * size + 36, y0 + size - 2, 12);
}

void StacksLogo(Canvas& canvas, bool relief) {
    cairo_t* cr = canvas.Cr();
    const double w = canvas.Width(), h = canvas.Height();
    // The floor bar is 14 px thick below floorY, so the frame ends 4 px above the bottom of the
    // canvas.
    const double size = 46, wall = 14, x0 = (w - 3 * size) / 2, floorY = h - 18;
    if (relief)
        SoftShadow(
            canvas,
            [&](cairo_t* m) {
                RoundedRect(m, {x0 - wall, 70, 3 * size + 2 * wall, floorY + wall - 70}, 10);
                cairo_fill(m);
            },
            4, 6, 8, FromBytes(10, 6, 30), 0.6);
    // Well walls and floor, open at the top.
    CutOutFrame(
        canvas,
        [&](cairo_t* c) {
            RoundedRect(c, {x0 - wall, 70, 3 * size + 2 * wall, floorY + wall - 70}, 10);
        },
        [&](cairo_t* c) { cairo_rectangle(c, x0, 0, 3 * size, floorY); }, FromBytes(80, 110, 230));
    // Sets the rule explicitly on the shared context, so the fills that follow do not depend on
    // what drawing the frame left behind.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The bottom row is full and the row above it lacks its third tile. The falling tile hangs
    // over that gap, with the arrow centred under it.
    TileRow(canvas, x0, floorY - size, size, {{3, 2, 1, 4}, {1, 5, 2, 2}, {6, 4, 3, 5}});
    TileRow(canvas, x0, floorY - 2 * size, size, {{2, 1, 3, 6}, {5, 3, 1, 1}});
    PaintTile(canvas, {4, 6, 5, 3}, x0 + 2 * size - 8, 8, size / 64);  // the falling tile
    if (relief) {
        DrawArrow(cr, x0 + 2.5 * size - 8, floorY - 2 * size - 14, 0, 1, 16, kGold);
        DrawSparkle(cr, x0 + 2 * size + 30, 10, 12);
    }
}

// (cx, cy) is close to the middle of the whole lock: at s = 1 the shackle reaches about 19.5 above
// it and the body 20 below. Every length is multiplied by s, line widths included.
void Padlock(Canvas& canvas, double cx, double cy, double s) {
    cairo_t* cr = canvas.Cr();
    // With y pointing down, the angles from pi to 2 pi trace the upper half of the circle, and
    // both ends meet the top edge of the body.
    cairo_arc(cr, cx, cy - 6 * s, 11 * s, M_PI, 2 * M_PI);
    cairo_set_line_width(cr, 5 * s);
    SetColour(cr, FromBytes(190, 196, 210));
    cairo_stroke(cr);
    RoundedRect(cr, {cx - 16 * s, cy - 6 * s, 32 * s, 26 * s}, 5 * s);
    FillWith(cr, VerticalGradient(cy - 6 * s, cy + 20 * s, FromBytes(255, 220, 90), FromBytes(200, 130, 20)), true);
    SetColour(cr, FromBytes(100, 60, 10));
    cairo_set_line_width(cr, 1.5 * s);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy + 5 * s, 3.5 * s, 0, 2 * M_PI);
    SetColour(cr, FromBytes(80, 40, 10));
    cairo_fill(cr);
}

void Locked(Canvas& canvas, const AssetRow& row, bool monsters) {
    const double w = canvas.Width(), h = canvas.Height();
    // The logo gets a canvas of its own, so the pixel loop below greys nothing else in the target
    // picture.
    Canvas logo(monsters ? 231 : 237, monsters ? 159 : 185);
    monsters ? MonstersLogo(logo, false) : PuzzleLogo(logo, false);
    // Greyed: the logo's luminance only, faded.
    cairo_surface_t* s = logo.Surface();
    // Cairo requires a flush before its pixels are touched directly, and the mark_dirty after the
    // loop tells it to read them again.
    cairo_surface_flush(s);
    unsigned char* d = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < logo.Height(); ++y)
        for (int x = 0; x < logo.Width(); ++x) {
            unsigned char* p = d + y * stride + x * 4;
            // The bytes are taken as blue, green, red, alpha, the little-endian layout of cairo's
            // ARGB32. The weights add up to 100, so grey cannot exceed 255. Opaque pure red gives
            // 255 * 30 / 100 = 76, then 57 after the fade, with alpha 191.
            const int grey = (p[0] * 11 + p[1] * 59 + p[2] * 30) / 100;
            p[0] = p[1] = p[2] = static_cast<unsigned char>(grey * 3 / 4);
            p[3] = static_cast<unsigned char>(p[3] * 3 / 4);
            // Cairo's colours are premultiplied, so none may be larger than the pixel's alpha; the
            // clamp upholds that after the integer rounding.
            for (int c = 0; c < 3; ++c) p[c] = std::min(p[c], p[3]);
        }
    cairo_surface_mark_dirty(s);
    cairo_t* cr = canvas.Cr();
    cairo_set_source_surface(cr, s, (w - logo.Width()) / 2, 0);
    cairo_paint(cr);
    PanelLook look{FromBytes(90, 90, 120), FromBytes(40, 40, 70), FromBytes(220, 220, 240), 14, 2.5, 0.3, 0.4};
    // The badge covers the lower part of the logo and ends 6 px above the bottom edge.
    const Box badge{8, h - 62, w - 16, 56};
    GlossyPanel(canvas, badge, look);
    Padlock(canvas, badge.x + 26, badge.Cy() - 4, 1.0);
    TextStyle t;
    t.size = 20;
    t.wrap = true;
    t.outlineWidth = 2;
    // The padlock body covers 10 to 42 px from the badge's left edge, so the words start at 50.
    // Taking 56 off the width leaves 6 px free on the right.
    DrawWords(canvas, row.words, {badge.x + 50, badge.y + 4, badge.w - 56, badge.h - 8}, t);
}

void StudioLogo(Canvas& canvas, const std::string& name, bool maker) {
    cairo_t* cr = canvas.Cr();
    const double w = canvas.Width(), h = canvas.Height();
    // The emblem has a fixed pixel size, while its centre and the boxes for the words follow the
    // canvas height.
    const double cx = w / 2, cy = h * 0.34;
    if (maker) {
        // Dunmarrow: a round green hill with a rising sun and a little tower.
        cairo_arc(cr, cx, cy + 10, 56, 0, 2 * M_PI);
        // The gradient runs from cy - 46 to cy + 66, exactly the top and bottom of the disc of
        // radius 56 centred at cy + 10.
        cairo_pattern_t* sky = cairo_pattern_create_linear(0, cy - 46, 0, cy + 66);
        cairo_pattern_add_color_stop_rgb(sky, 0, 1.0, 0.85, 0.45);
        cairo_pattern_add_color_stop_rgb(sky, 1, 1.0, 0.55, 0.35);
        FillWith(cr, sky);
        cairo_save(cr);
        // The hill reaches 70 px to each side, beyond the disc, so the scene is clipped to it. The
        // rim comes after the restore, since under the clip the outer half of its 4 px stroke
        // would vanish.
        cairo_arc(cr, cx, cy + 10, 56, 0, 2 * M_PI);
        cairo_clip(cr);
        cairo_arc(cr, cx + 18, cy - 4, 18, 0, 2 * M_PI);
        SetColour(cr, FromBytes(255, 248, 210));
        cairo_fill(cr);
        cairo_move_to(cr, cx - 70, cy + 70);
        cairo_curve_to(cr, cx - 40, cy + 2, cx + 20, cy + 4, cx + 70, cy + 40);
        cairo_line_to(cr, cx + 70, cy + 80);
        cairo_close_path(cr);
        FillWith(cr, VerticalGradient(cy, cy + 70, FromBytes(110, 210, 90), FromBytes(30, 120, 50)));
        cairo_rectangle(cr, cx - 26, cy - 8, 14, 26);
        SetColour(cr, FromBytes(120, 80, 60));
        cairo_fill(cr);
        cairo_rectangle(cr, cx - 29, cy - 12, 20, 6);
        cairo_fill(cr);
        cairo_restore(cr);
        cairo_arc(cr, cx, cy + 10, 56, 0, 2 * M_PI);
        SetColour(cr, FromBytes(60, 30, 20));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    } else {
        // Tidewell: three waves in a blue drop.
        cairo_move_to(cr, cx, cy - 60);
        // The curves mirror each other about cx: down the right side, round the bottom and back up
        // the left to the tip.
        cairo_curve_to(cr, cx + 30, cy - 20, cx + 52, cy + 6, cx + 52, cy + 28);
        cairo_curve_to(cr, cx + 52, cy + 60, cx - 52, cy + 60, cx - 52, cy + 28);
        cairo_curve_to(cr, cx - 52, cy + 6, cx - 30, cy - 20, cx, cy - 60);
        cairo_close_path(cr);
        FillWith(cr,
                 Gradient3(0, cy - 60, 0, cy + 60, FromBytes(140, 230, 255), FromBytes(40, 150, 240),
                           FromBytes(20, 70, 180)),
                 true);
        SetColour(cr, FromBytes(10, 30, 90));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        for (int k = 0; k < 3; ++k) {
            const double y = cy + 8 + k * 14;
            // A wave is four S-shaped pieces of 20 px each. Every following wave starts 4 px
            // further right, 14 px lower and 0.2 fainter.
            cairo_move_to(cr, cx - 40 + k * 4, y);
            for (int i = 0; i < 4; ++i)
                cairo_curve_to(cr, cx - 40 + k * 4 + i * 20 + 5, y - 8, cx - 40 + k * 4 + i * 20 + 15, y + 8,
                               cx - 40 + k * 4 + (i + 1) * 20, y);
            SetColour(cr, kWhite, 0.85 - k * 0.2);
            cairo_set_line_width(cr, 3.5);
            cairo_stroke(cr);
        }
        DrawSparkle(cr, cx - 18, cy - 18, 12);
    }
    TextStyle s = maker ? TitleStyle(76) : ColouredStyle(FromBytes(90, 200, 255), 76);
    s.gloss = 0.25;
    DrawWords(canvas, name, {10, h * 0.6, w - 20, h * 0.3}, s);
    TextStyle sub;
    sub.size = 20;
    sub.outlineWidth = 2;
    DrawWords(canvas, maker ? "G A M E S" : "P U B L I S H I N G", {10, h * 0.88, w - 20, h * 0.11}, sub);
}

void ScoreChart(Canvas& canvas) {
    cairo_t* cr = canvas.Cr();
    const double w = canvas.Width(), h = canvas.Height();
    cairo_rectangle(cr, 0, 0, w, h);
    FillWith(cr, VerticalGradient(0, h, FromBytes(30, 40, 110), FromBytes(18, 22, 70)));
    // The plot area is fixed at 656 by 300 px; the page behind it and nothing else follows the
    // canvas size. This gives rows of 50 px and columns of about 73 px.
    const double top = 21, base = 321, left = 15, right = 671;
    RoundedRect(cr, {left - 8, top - 10, right - left + 16, base - top + 20}, 12);
    FillWith(cr, VerticalGradient(top, base, FromBytes(50, 70, 160), FromBytes(34, 46, 120)));
    for (int i = 0; i <= 6; ++i) {
        const double y = top + (base - top) * i / 6;
        cairo_move_to(cr, left, y);
        cairo_line_to(cr, right, y);
    }
    // Stroking clears the path, which keeps the row lines at 0.18 apart from the fainter column
    // lines at 0.12.
    SetColour(cr, kWhite, 0.18);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (int i = 0; i <= 9; ++i) {
        const double x = left + (right - left) * i / 9.0;
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x, base);
    }
    SetColour(cr, kWhite, 0.12);
    cairo_stroke(cr);
    for (int i = 0; i < 9; ++i) {  // the colour steps along the bottom
        // Each strip sits under its own grid column, 2 px in from both sides, so neighbours are 4
        // px apart.
        cairo_rectangle(cr, left + (right - left) * i / 9.0 + 2, base + 6, (right - left) / 9.0 - 4, 6);
        SetColour(cr, kSpectrum[i], 0.9);
        cairo_fill(cr);
    }
    // Drawn last, so the gold covers the lowest white row line.
    cairo_move_to(cr, left, base);
    cairo_line_to(cr, right, base);
    SetColour(cr, kGold);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void TimedPuzzleBoard(Canvas& canvas) {
    // A 4 by 5 board: a ring of border triangles round 2 by 3 tiles.
    const double cell = 62;
    // At 62 px a cell the board takes 248 by 310 px, regardless of the canvas size.
    const int cols = 4, rows = 5;
    cairo_t* cr = canvas.Cr();
    Random r(77);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) {
            const bool border = x == 0 || y == 0 || x == cols - 1 || y == rows - 1;
            if (!border) {
                // A braced list is evaluated from left to right, so the four draws reach the sides
                // in a fixed order; as plain function arguments their order would be up to the
                // compiler.
                PaintTile(canvas, {1 + r.Below(5), 1 + r.Below(5), 1 + r.Below(5), 1 + r.Below(5)}, x * cell, y * cell,
                          cell / 64);
                continue;
            }
            cairo_rectangle(cr, x * cell, y * cell, cell, cell);
            SetColour(cr, FromBytes(30, 34, 90));
            cairo_fill(cr);
            // Picks the side that faces the inner tiles: south for the top row, north for the
            // bottom, east for the left column, west for the right. A corner touches no inner
            // tile, so it keeps its plain dark square.
            const int side = y == 0 ? 2 : (y == rows - 1 ? 0 : (x == 0 ? 1 : 3));
            const bool corner = (x == 0 || x == cols - 1) && (y == 0 || y == rows - 1);
            if (!corner) PaintSide(canvas, side, kPalette[1 + r.Below(5)], x * cell, y * cell, cell / 64);
        }
    // Inset by 1 so that the 2 px line stays entirely within the board.
    cairo_rectangle(cr, 1, 1, cols * cell - 2, rows * cell - 2);
    SetColour(cr, kGold);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

}  // namespace

bool PaintScreens(const AssetRow& row, Canvas& canvas) {
    const std::string& n = row.name;
    // Names are compared whole, so a near match falls through to false and another painter can
    // claim the row. The logo names come in pairs, and the last letter D selects the version with
    // shadow and sparkle.
    if (n == "FondMaster")
        MenuBackground(canvas);
    else if (n == "FondEllipse")
        Ellipse(canvas);
    else if (n == "FondHelp" || n == "FondHelpTall" || n == "FondHelpWide")
        HelpPage(canvas, true);
    else if (n == "PopUp_Fond")
        HelpPage(canvas, false);
    else if (n == "FondScore")
        ScoreChart(canvas);
    else if (n == "CadreJeuPuzzle")
        BoardFrame(canvas);
    else if (n == "CadreJeuW5" || n == "CadreJeuW7")
        WellFrame(canvas, 36);
    else if (n == "GameLogo_Puzzle3D" || n == "GameLogo_Puzzle")
        PuzzleLogo(canvas, n.back() == 'D');
    else if (n == "GameLogo_Monsters3D" || n == "GameLogo_Monsters")
        MonstersLogo(canvas, n.back() == 'D');
    else if (n == "GameLogo_Stacks3D" || n == "GameLogo_Stacks")
        StacksLogo(canvas, n.back() == 'D');
    else if (n == "LockedMonsters" || n == "LockedPuzzle")
        Locked(canvas, row, n == "LockedMonsters");
    else if (n == "LogoDunmarrow" || n == "LogoDistri")
        StudioLogo(canvas, row.words, n == "LogoDunmarrow");
    else if (n == "HelpPuzzleTCQ24Grid")
        TimedPuzzleBoard(canvas);
    else
        return false;
    return true;
}

}  // namespace art
