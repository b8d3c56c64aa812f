/*
 * Draws with cairo into an in-memory ARGB surface and writes it out as a PNG. The path helpers
 * only leave a path on the context, which the caller then fills or strokes. The gradient helpers
 * return a pattern that the caller owns, and FillWith both paints with it and releases it. Panels
 * are built from these in layers, from the shadow up to the highlight, and a shadow is a blurred
 * mask through which a flat colour is painted.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace art {

// Sizes below 1 become 1. Members are initialised in the order they are declared, so the surface
// and context must stay declared after the sizes they depend on.
Canvas::Canvas(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_)),
      cr_(cairo_create(surface_)) {}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Canvas::SavePng(const std::string& file) {
    // Cairo must finish pending drawing before the pixels are touched directly, and must be told
    // afterwards that they changed; hence the flush here and the mark_dirty below.
    cairo_surface_flush(surface_);
    unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < height_; ++y) {
        // The stride is in bytes, so the row address is worked out before the cast. An ARGB32
        // pixel is a native-endian 32-bit word, so the comparison does not depend on byte order.
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < width_; ++x)
            if (row[x] == 0xFF000000u) row[x] = 0xFF010101u;
    }
    cairo_surface_mark_dirty(surface_);
    if (cairo_surface_write_to_png(surface_, file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file);
}

void SetColour(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void RoundedRect(cairo_t* cr, Box b, double r) {
    // Caps the radius at half the shorter side so that the corners cannot overlap: a 40 x 20 box
    // asked for 12 gets 10.
    r = std::min({r, b.w / 2, b.h / 2});
    // Without a new sub-path, cairo_arc would draw a line from the current point to the first
    // corner. The straight edges come from that same joining between the four arcs.
    cairo_new_sub_path(cr);
    cairo_arc(cr, b.x + b.w - r, b.y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, b.x + b.w - r, b.y + b.h - r, r, 0, M_PI / 2);
    cairo_arc(cr, b.x + r, b.y + b.h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, b.x + r, b.y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate at equal angles, 36 degrees apart for 5 points. Since y grows
        // downwards, -90 degrees puts the first tip at the top when turn is 0.
        const double a = -M_PI / 2 + turn + i * M_PI / points;
        const double r = (i % 2 == 0) ? outer : inner;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

cairo_pattern_t* VerticalGradient(double y0, double y1, Rgb top, Rgb bottom, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, alpha);
    return p;
}

cairo_pattern_t* Gradient3(double x0, double y0, double x1, double y1, Rgb a, Rgb b, Rgb c, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, a.r, a.g, a.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.5, b.r, b.g, b.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, alpha);
    return p;
}

// Takes over the caller's reference, so the pattern must not be used or destroyed again by the
// caller. With preserve the path stays on the context, ready for a stroke.
void FillWith(cairo_t* cr, cairo_pattern_t* pattern, bool preserve) {
    cairo_set_source(cr, pattern);
    if (preserve)
        cairo_fill_preserve(cr);
    else
        cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

// Averages each pixel with its neighbours along rows and then columns; three rounds of this come
// close to a Gaussian blur. The divisor stays the full span at the borders, so whatever lies
// outside counts as transparent and edges fade. A radius below 1 leaves the surface untouched.
void BlurSurface(cairo_surface_t* surface, int radius) {
    if (radius < 1) return;
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    std::vector<int> line(std::max(w, h) * 4);
    const int span = 2 * radius + 1;
    auto pass = [&](bool horizontal) {
        const int count = horizontal ? h : w;
        const int length = horizontal ? w : h;
        for (int i = 0; i < count; ++i) {
            auto px = [&](int j) -> unsigned char* {
                return horizontal ? data + i * stride + j * 4 : data + j * stride + i * 4;
            };
            // The averages must come from the values before this pass, so the line is copied
            // before it is overwritten.
            for (int j = 0; j < length; ++j)
                for (int c = 0; c < 4; ++c) line[j * 4 + c] = px(j)[c];
            int sum[4] = {0, 0, 0, 0};
            // Starts with the window centred one pixel before the line, so each step below adds
            // one pixel and drops one. With radius 1 the sum starts as pixel 0, and step 0 adds
            // pixel 1.
            for (int j = -radius - 1; j < radius; ++j)
                if (j >= 0 && j < length)
                    for (int c = 0; c < 4; ++c) sum[c] += line[j * 4 + c];
            for (int j = 0; j < length; ++j) {
                const int add = j + radius, drop = j - radius - 1;
                for (int c = 0; c < 4; ++c) {
                    if (add < length) sum[c] += line[add * 4 + c];
                    if (drop >= 0) sum[c] -= line[drop * 4 + c];
                    px(j)[c] = static_cast<unsigned char>(sum[c] / span);
                }
            }
        }
    };
    for (int k = 0; k < 3; ++k) {
        pass(true);
        pass(false);
    }
    cairo_surface_mark_dirty(surface);
}

void SoftShadow(Canvas& canvas, const ShapeFn& shape, double dx, double dy, double blur, Rgb colour, double alpha) {
    const int w = canvas.Width(), h = canvas.Height();
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* m = cairo_create(mask);
    // Only the alpha of the mask is used later, so the colour drawn into it does not matter.
    cairo_set_source_rgba(m, 0, 0, 0, 1);
    shape(m);
    cairo_destroy(m);
    // Half the blur is the radius of each pass, at least 1: a blur of 6 gives 3.
    BlurSurface(mask, std::max(1, int(std::lround(blur / 2))));
    cairo_t* cr = canvas.Cr();
    cairo_save(cr);
    // The mask was drawn in plain canvas pixels by a fresh context, so the caller's transform is
    // set aside while it is painted. The offset is in pixels for the same reason.
    cairo_identity_matrix(cr);
    SetColour(cr, colour, alpha);
    cairo_mask_surface(cr, mask, dx, dy);
    cairo_restore(cr);
    cairo_surface_destroy(mask);
}

void GlossyPanel(Canvas& canvas, Box b, const PanelLook& look) {
    cairo_t* cr = canvas.Cr();
    if (look.shadow > 0) {
        SoftShadow(
            canvas,
            [&](cairo_t* m) {
                RoundedRect(m, b, look.radius);
                cairo_fill(m);
            },
            0, 3, 6, FromBytes(8, 6, 30), look.shadow);
    }
    RoundedRect(cr, b, look.radius);
    FillWith(cr, VerticalGradient(b.y, b.y + b.h, look.top, look.bottom));
    // Light inner rim at the top, darker outer rim all round: a soft bevel.
    const double rw = look.rimWidth;
    cairo_set_line_width(cr, rw * 0.8);
    RoundedRect(cr, b.Inset(rw * 1.2), std::max(1.0, look.radius - rw));
    cairo_pattern_t* inner = VerticalGradient(b.y, b.y + b.h, Lighter(look.top, 0.7), look.bottom);
    // The middle stop has no alpha, so the light rim fades out by half height and returns below in
    // the bottom colour.
    cairo_pattern_add_color_stop_rgba(inner, 0.5, look.top.r, look.top.g, look.top.b, 0.0);
    cairo_set_source(cr, inner);
    cairo_stroke(cr);
    cairo_pattern_destroy(inner);
    // A stroke is centred on its path, so an inset of half the width keeps the rim inside the box:
    // width 3 runs from 0 to 3. It is drawn after the inner rim and covers the overlap.
    RoundedRect(cr, b.Inset(rw / 2), look.radius - rw / 2);
    cairo_set_line_width(cr, rw);
    SetColour(cr, look.rim);
    cairo_stroke(cr);
    if (look.gloss > 0) {
        cairo_save(cr);
        RoundedRect(cr, b.Inset(rw), std::max(1.0, look.radius - rw));
        cairo_clip(cr);
        // The highlight covers 48% of the height; the second limit takes over only when the panel
        // is less than about twice as high as its rim.
        const double gh = std::min(b.h * 0.48, b.h - rw);
        RoundedRect(cr, {b.x + rw + 2, b.y + rw + 1, b.w - 2 * rw - 4, gh}, std::max(1.0, look.radius - rw - 1));
        cairo_pattern_t* g = cairo_pattern_create_linear(0, b.y, 0, b.y + gh + rw);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, look.gloss);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, look.gloss * 0.08);
        FillWith(cr, g);
        cairo_restore(cr);
    }
}

void GlossyBall(cairo_t* cr, double cx, double cy, double r, Rgb colour) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r);
    const Rgb hi = Lighter(colour, 0.65), lo = Darker(colour, 0.45);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 0.55, colour.r, colour.g, colour.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    FillWith(cr, p);
    // The fill consumed the circle, so the outline needs it again.
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    SetColour(cr, Darker(colour, 0.6), 0.9);
    cairo_set_line_width(cr, std::max(1.0, r * 0.08));
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, cx - r * 0.28, cy - r * 0.45);
    cairo_scale(cr, r * 0.5, r * 0.28);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // The path keeps its ellipse shape after the restore, while the gradient below is read in
    // unscaled coordinates. For r = 100 the ellipse spans 73 to 17 above the centre, just inside
    // the gradient's 75 to 15.
    cairo_restore(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - r * 0.75, 0, cy - r * 0.15);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.85);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.05);
    FillWith(cr, g);
}

}  // namespace art
