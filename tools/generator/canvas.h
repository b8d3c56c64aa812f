// A cairo image surface with the drawing helpers every family of pictures
// shares: rounded shapes, gradients, bevels, glows and blurred shadows.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "palette.h"

namespace art {

struct Box {
    double x, y, w, h;
    Box Inset(double d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
    double Cx() const { return x + w / 2; }
    double Cy() const { return y + h / 2; }
};

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* Cr() const { return cr_; }
    cairo_surface_t* Surface() const { return surface_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    Box Bounds() const { return {0, 0, double(width_), double(height_)}; }

    // Writes the PNG. Exactly opaque black turns transparent when the game
    // loads a texture, so such pixels are lifted to (1,1,1) first.
    void SavePng(const std::string& file);

    // Where words were drawn, in the image's pixels (ink, rim and all): the
    // layout test looks at these, not at the panel round them.
    void NoteWords(Box box) { words_.push_back(box); }
    const std::vector<Box>& Words() const { return words_; }

private:
    std::vector<Box> words_;
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

using ShapeFn = std::function<void(cairo_t*)>;

void SetColour(cairo_t* cr, Rgb c, double alpha = 1.0);
void RoundedRect(cairo_t* cr, Box b, double radius);
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn = 0);

// Linear gradients from top to bottom (or along any line) of two or three stops.
cairo_pattern_t* VerticalGradient(double y0, double y1, Rgb top, Rgb bottom, double alpha = 1.0);
cairo_pattern_t* Gradient3(double x0, double y0, double x1, double y1, Rgb a, Rgb b, Rgb c, double alpha = 1.0);
void FillWith(cairo_t* cr, cairo_pattern_t* pattern, bool preserve = false);

// Paints what `shape` draws (in any colour) as a blurred silhouette of the
// given colour, shifted by (dx, dy): soft shadows and glows.
void SoftShadow(Canvas& canvas, const ShapeFn& shape, double dx, double dy, double blur, Rgb colour, double alpha);

// A glossy panel: vertical gradient body, darker rim, light top highlight.
struct PanelLook {
    Rgb top, bottom, rim;
    double radius = 12;
    double rimWidth = 3;
    double gloss = 0.35;   // strength of the white highlight over the upper half
    double shadow = 0.45;  // alpha of the drop shadow under the panel (0: none)
};
void GlossyPanel(Canvas& canvas, Box b, const PanelLook& look);

// A glossy ball (gem sockets, dots, knobs).
void GlossyBall(cairo_t* cr, double cx, double cy, double r, Rgb colour);

// Blurs the whole surface (premultiplied ARGB) with three box passes.
void BlurSurface(cairo_surface_t* surface, int radius);

}  // namespace art
