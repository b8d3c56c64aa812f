#include "tile_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace art {
namespace {

// Exact integer sampling, 8x8 per pixel in units of 1/16 px: a sample on a
// diagonal counts half for each of its two triangles, so the four quarter
// turns of the mask partition every pixel.
std::array<unsigned char, 64 * 64> BuildNorthMask() {
    std::array<unsigned char, 64 * 64> mask{};
    constexpr int kSize = 64 * 16;
    for (int py = 0; py < 64; ++py)
        for (int px = 0; px < 64; ++px) {
            int weight = 0;  // in half samples
            for (int j = 0; j < 8; ++j)
                for (int i = 0; i < 8; ++i) {
                    const int x = px * 16 + 2 * i + 1, y = py * 16 + 2 * j + 1;
                    const int a = x - y, b = (kSize - x) - y;  // both positive inside north
                    if (a < 0 || b < 0) continue;
                    weight += (a == 0 || b == 0) ? 1 : 2;
                }
            mask[py * 64 + px] = static_cast<unsigned char>(std::lround(weight * 255.0 / 128.0));
        }
    return mask;
}

double Clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

// Lighting of one pixel of a side, in the side's own frame (north up).
Rgb ShadeSide(int side, Rgb base, double x, double y, bool dark) {
    // Pixel centre in the north frame.
    double nx = x, ny = y;
    for (int k = 0; k < side; ++k) {
        const double t = nx;
        nx = ny;
        ny = 64 - t;
    }
    static constexpr double kFace[4] = {0.06, -0.03, -0.12, 0.02};
    double light = kFace[side];
    // Outer bevel: a bright lip on the lit sides, a dark one on the shaded sides.
    constexpr double kBevel = 6.0;
    if (ny < kBevel) {
        static constexpr double kLip[4] = {0.5, -0.3, -0.38, 0.36};
        const double t = 1 - ny / kBevel;
        light += kLip[side] * t * t;
    }
    // Seams along the diagonals, so the four colours read as separate faces.
    const double seam = std::min(std::fabs(nx - ny), std::fabs(64 - nx - ny)) / std::sqrt(2.0);
    if (seam < 1.8) light -= 0.22 * (1 - seam / 1.8);
    // Whole-tile lighting in screen space: top lighter, a gloss spot top-left.
    light += 0.05 * (1 - y / 32.0);
    const double dx = x - 22, dy = y - 17;
    light += 0.22 * std::exp(-(dx * dx + dy * dy) / (2 * 11.0 * 11.0));
    if (dark) light *= 0.45;
    Rgb c = base;
    if (light >= 0)
        c = Mix(base, kWhite, Clamp01(light));
    else
        c = Mix(base, FromBytes(8, 6, 20), Clamp01(-light));
    return c;
}

}  // namespace

const std::array<unsigned char, 64 * 64>& NorthMask() {
    static const auto mask = BuildNorthMask();
    return mask;
}

namespace {

cairo_surface_t* MakeSide(int side, Rgb colour, bool dark) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 64);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    const auto& mask = NorthMask();
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Turn the pixel back counterclockwise `side` times into the north frame.
            int mx = x, my = y;
            for (int k = 0; k < side; ++k) {
                const int t = mx;
                mx = my;
                my = 63 - t;
            }
            const int a = mask[my * 64 + mx];
            const Rgb c = ShadeSide(side, colour, x + 0.5, y + 0.5, dark);
            auto* p = reinterpret_cast<uint32_t*>(data + y * stride) + x;
            auto ch = [&](double v) { return uint32_t(std::lround(Clamp01(v) * a)); };
            *p = (uint32_t(a) << 24) | (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
        }
    cairo_surface_mark_dirty(s);
    return s;
}

void PaintSurface(Canvas& canvas, cairo_surface_t* s, double x, double y, double scale) {
    cairo_t* cr = canvas.Cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, s, 0, 0);
    if (scale != 1) cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace

void PaintSide(Canvas& canvas, int side, Rgb colour, double x, double y, double scale) {
    cairo_surface_t* s = MakeSide(side, colour, false);
    PaintSurface(canvas, s, x, y, scale);
    cairo_surface_destroy(s);
}

void PaintTile(Canvas& canvas, const std::array<int, 4>& digits, double x, double y, double scale) {
    // The sides partition the cell, so adding them gives an opaque square.
    cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 64);
    cairo_t* t = cairo_create(tile);
    cairo_set_operator(t, CAIRO_OPERATOR_ADD);
    for (int side = 0; side < 4; ++side) {
        const bool dark = digits[side] < 0;
        const Rgb colour = dark ? FromBytes(34, 34, 40) : kPalette[digits[side]];
        cairo_surface_t* s = MakeSide(side, colour, dark);
        cairo_set_source_surface(t, s, 0, 0);
        cairo_paint(t);
        cairo_surface_destroy(s);
    }
    cairo_destroy(t);
    // Rounding leaves the diagonals a count or two short of opaque: close them.
    cairo_surface_flush(tile);
    unsigned char* data = cairo_image_surface_get_data(tile);
    for (int i = 0; i < 64 * 64; ++i) {
        unsigned char* p = data + i * 4;
        if (p[3] == 0 || p[3] == 255) continue;
        for (int c = 0; c < 3; ++c) p[c] = static_cast<unsigned char>(std::min(255, p[c] * 255 / p[3]));
        p[3] = 255;
    }
    cairo_surface_mark_dirty(tile);
    PaintSurface(canvas, tile, x, y, scale);
    cairo_surface_destroy(tile);
}

}  // namespace art
