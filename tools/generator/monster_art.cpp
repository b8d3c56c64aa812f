/*
 * Turns a monster type into a colour and a list of grid cells, then paints those cells as one
 * outlined body with a face. MonsterCells keeps the order of the cells when it turns them, so an
 * index that MonsterHead finds on the upright list still names the same cell afterwards.
 * DrawMonster shades the body pixel by pixel from a signed distance, negative inside, on a layer
 * of its own. It lays that over the canvas and then draws horns, eyes and mouth in the head cell,
 * upright whatever the turn.
 */
#include "monster_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "board/monster_shapes.h"

namespace art {
namespace {

bool Has(const Cells& cells, int x, int y) {
    return std::find(cells.begin(), cells.end(), std::pair<int, int>{x, y}) != cells.end();
}

// Signed distance to a box with corners of radius r: the box is shrunk by r, measured, then grown
// again by subtracting r. For a box from 0 to 64 with r = 16, the centre gives -32 and the point
// (0, 0) about 6.6, as the rounding cuts that corner off. r must not exceed half the shorter side.
double BoxDistance(double px, double py, double x0, double y0, double x1, double y1, double r) {
    const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    const double hx = (x1 - x0) / 2 - r, hy = (y1 - y0) / 2 - r;
    const double qx = std::fabs(px - cx) - hx, qy = std::fabs(py - cy) - hy;
    const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    return outside + std::min(std::max(qx, qy), 0.0) - r;
}

}  // namespace

Rgb MonsterColour(int type) {
    static constexpr Rgb kColours[12] = {FromBytes(255, 120, 40), FromBytes(150, 80, 240), FromBytes(40, 190, 90),
                                         FromBytes(255, 70, 140), FromBytes(30, 170, 240), FromBytes(250, 200, 30),
                                         FromBytes(230, 60, 60),  FromBytes(110, 210, 40), FromBytes(200, 90, 255),
                                         FromBytes(30, 200, 200), FromBytes(255, 150, 80), FromBytes(90, 110, 255)};
    // Types count from 1 and wrap, so type 13 has the colour of type 1.
    return kColours[(type - 1) % 12];
}

Cells MonsterCells(int type, int turns) {
    const monster_shapes::Shape& shape = monster_shapes::kShapes[(type - 1) % monster_shapes::kTypeCount];
    Cells cells;
    for (int i = 0; i < shape.size; ++i) cells.emplace_back(shape.cells[i].dx, shape.cells[i].dy);
    // One pass is a quarter turn. The cells (0,0) and (0,1) become (0,0) and (-1,0).
    for (int k = 0; k < turns; ++k)
        for (auto& c : cells) c = {-c.second, c.first};  // clockwise with y down
    int minX = 99, minY = 99;
    for (auto& c : cells) {
        minX = std::min(minX, c.first);
        minY = std::min(minY, c.second);
    }
    // Shifts the shape back so its smallest x and y are 0; the pair above ends as (1,0) and (0,0).
    for (auto& c : cells) c = {c.first - minX, c.second - minY};
    return cells;
}

// Picks a cell in the top row, the one nearest the average x of the whole body; on a tie the
// earlier cell stays. For (0,0), (1,0), (2,0), (1,1) the average is 1, so the result is index 1.
int MonsterHead(const Cells& upright) {
    double sumX = 0;
    for (const auto& c : upright) sumX += c.first;
    const double midX = sumX / upright.size();
    int head = 0;
    for (int i = 1; i < int(upright.size()); ++i) {
        const auto& c = upright[i];
        const auto& h = upright[head];
        if (c.second < h.second || (c.second == h.second && std::fabs(c.first - midX) < std::fabs(h.first - midX)))
            head = i;
    }
    return head;
}

void DrawMonster(Canvas& canvas, const Cells& cells, int headIndex, Rgb colour, double ox, double oy, double cell) {
    // The measures below are written for a cell of 64 pixels and scaled by s.
    const double s = cell / 64.0;
    const int w = canvas.Width(), h = canvas.Height();
    const double round = 16 * s, margin = 1.5 * s, ring = 7 * s;
    // Signed distance to the union of the cells, each cell stretched into its
    // neighbours so the outline runs round the whole body without seams.
    auto distance = [&](double px, double py) {
        double d = 1e9;
        for (const auto& [cx, cy] : cells) {
            double x0 = ox + cx * cell, y0 = oy + cy * cell, x1 = x0 + cell, y1 = y0 + cell;
            // Stretching by the corner radius moves the rounding into the neighbour. A cell from 0
            // to 64 then reaches 80 and its corners only start to curve at 64, so no notch is left
            // at the join.
            if (Has(cells, cx - 1, cy)) x0 -= round;
            if (Has(cells, cx + 1, cy)) x1 += round;
            if (Has(cells, cx, cy - 1)) y0 -= round;
            if (Has(cells, cx, cy + 1)) y1 += round;
            d = std::min(d, BoxDistance(px, py, x0, y0, x1, y1, round));
        }
        // Adding the margin draws the whole outline inwards by 1.5 s.
        return d + margin;
    };
    // Inside, the union distance of the stretched cells can miss a nearer
    // outer edge, so pixels near the outline measure it along eight rays.
    cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    // Cairo requires a flush before its pixels are touched directly, and
    // cairo_image_surface_mark_dirty's counterpart call afterwards.
    cairo_surface_flush(layer);
    unsigned char* data = cairo_image_surface_get_data(layer);
    const int stride = cairo_image_surface_get_stride(layer);
    const Rgb dark = Darker(colour, 0.65), light = Lighter(colour, 0.55);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double d = distance(x + 0.5, y + 0.5);
            // Only the ring uses the exact depth. Deeper pixels all get the same flat tint, so
            // they skip the costly search.
            if (d < 0 && -d < ring + 2) {
                double best = -d;
                static constexpr int kDirs[8][2] = {{1, 0}, {-1, 0}, {0, 1},  {0, -1},
                                                    {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
                for (const auto& dir : kDirs) {
                    // Dividing by the length makes t count pixels on the diagonals too.
                    const double len = std::hypot(dir[0], dir[1]);
                    for (double t = 0.5; t <= ring + 2; t += 0.5)
                        if (distance(x + 0.5 + dir[0] * t / len, y + 0.5 + dir[1] * t / len) >= 0) {
                            best = std::min(best, t);
                            break;
                        }
                }
                d = -best;
            }
            double a = 0;
            Rgb c = colour;
            if (d > -ring - 0.5 && d < 0.5) {
                // Each factor fades one edge of the ring over a pixel: at d = 0 the first is 0.5,
                // and at d = -ring the second is.
                a = std::clamp(0.5 - d, 0.0, 1.0) * std::clamp(ring + 0.5 + d, 0.0, 1.0);
                const double t = -d / ring;  // 0 at the outer edge, 1 at the inner
                // The first quarter of the ring goes from dark to the body colour, the rest up to
                // 60 per cent of the way to light. Halfway in, at t = 0.5, it is 20 per cent.
                c = t < 0.25 ? Mix(dark, colour, t / 0.25) : Mix(colour, light, std::min(1.0, (t - 0.25) / 0.75) * 0.6);
                c = Mix(c, kWhite, 0.25 * std::max(0.0, 1 - (y - oy) / (h * 0.6)));  // lit from above
            } else if (d <= -ring - 0.5) {
                a = 0.10;  // a faint tint of the body over its tiles
                c = colour;
            } else if (d < 4 * s) {
                a = 0.35 * (1 - d / (4 * s));  // soft dark halo outside
                c = FromBytes(20, 10, 40);
            }
            auto* p = reinterpret_cast<uint32_t*>(data + y * stride) + x;
            // ARGB32 holds premultiplied colour, so each channel is scaled by alpha. With a = 0.4
            // and v = 0.5, alpha is 102 and the channel 51.
            auto ch = [&](double v) { return uint32_t(std::lround(std::clamp(v, 0.0, 1.0) * a * 255)); };
            *p = (uint32_t(std::lround(a * 255)) << 24) | (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
        }
    cairo_surface_mark_dirty(layer);
    cairo_t* cr = canvas.Cr();
    cairo_set_source_surface(cr, layer, 0, 0);
    cairo_paint(cr);
    // The context holds its own reference to the layer while it is the source, so this one can be
    // released.
    cairo_surface_destroy(layer);

    // An index out of range falls back to the first or last cell.
    const auto head = cells[std::clamp(headIndex, 0, int(cells.size()) - 1)];
    const double hx = ox + (head.first + 0.5) * cell, hy = oy + (head.second + 0.5) * cell;
    // Horns just inside the top edge, unless the body goes on above the head.
    for (int side : {-1, 1}) {
        // The test does not depend on the side, so break drops both horns together.
        if (Has(cells, head.first, head.second - 1)) break;
        const double bx = hx + side * 17 * s, by = oy + head.second * cell + 8 * s;
        cairo_move_to(cr, bx - 6 * s, by + 4 * s);
        cairo_curve_to(cr, bx - 3 * s, by - 2 * s, bx + side * 2 * s, by - 6 * s, bx + side * 6 * s, by - 6 * s);
        cairo_curve_to(cr, bx + side * 4 * s, by - 1 * s, bx + 6 * s, by + 2 * s, bx + 6 * s, by + 4 * s);
        cairo_close_path(cr);
        FillWith(cr, VerticalGradient(by - 6 * s, by + 4 * s, FromBytes(255, 250, 230), FromBytes(230, 200, 150)),
                 true);
        SetColour(cr, dark);
        cairo_set_line_width(cr, 1.5 * s);
        cairo_stroke(cr);
    }
    for (int side : {-1, 1}) {
        const double ex = hx + side * 11 * s, ey = hy - 8 * s;
        cairo_save(cr);
        cairo_translate(cr, ex, ey);
        cairo_scale(cr, 8.5 * s, 10 * s);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        // Restoring before the stroke keeps the line equally thick all round; the path itself
        // survives the restore.
        cairo_restore(cr);
        SetColour(cr, kWhite);
        cairo_fill_preserve(cr);
        SetColour(cr, dark);
        cairo_set_line_width(cr, 2 * s);
        cairo_stroke(cr);
        cairo_arc(cr, ex + side * 1.5 * s, ey + 2 * s, 4.5 * s, 0, 2 * M_PI);
        SetColour(cr, FromBytes(30, 24, 60));
        cairo_fill(cr);
        // The glint sits up and to the left in both eyes, not mirrored like the pupils, so the
        // light seems to come from one place.
        cairo_arc(cr, ex + side * 1.5 * s - 1.5 * s, ey + 0.5 * s, 1.6 * s, 0, 2 * M_PI);
        SetColour(cr, kWhite);
        cairo_fill(cr);
    }
    // A wide grin with two little teeth.
    cairo_move_to(cr, hx - 12 * s, hy + 7 * s);
    // Closing the path gives a straight upper lip; the curve's lowest point is 14.5 s below the
    // cell's centre.
    cairo_curve_to(cr, hx - 6 * s, hy + 17 * s, hx + 6 * s, hy + 17 * s, hx + 12 * s, hy + 7 * s);
    cairo_close_path(cr);
    SetColour(cr, FromBytes(120, 20, 50));
    cairo_fill_preserve(cr);
    SetColour(cr, dark);
    cairo_set_line_width(cr, 2 * s);
    cairo_stroke(cr);
    for (int side : {-1, 1}) {
        // The teeth start at 8.5 s, just under the lip's line, which covers 6 s to 8 s, so they do
        // not paint over it.
        cairo_move_to(cr, hx + side * 6 * s, hy + 8.5 * s);
        cairo_line_to(cr, hx + side * 2 * s, hy + 8.5 * s);
        cairo_line_to(cr, hx + side * 4 * s, hy + 12.5 * s);
        cairo_close_path(cr);
        SetColour(cr, kWhite);
        cairo_fill(cr);
    }
}

}  // namespace art
