#include "text_painter.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace art {
namespace {

constexpr const char* kFace = "Comfortaa";

struct Layout {
  PangoLayout* layout = nullptr;
  PangoRectangle ink{}, logical{};
  ~Layout() {
    if (layout) g_object_unref(layout);
  }
};

void Build(Layout& out, cairo_t* cr, const std::string& text, const TextStyle& style, double size, double width) {
  if (out.layout) g_object_unref(out.layout);
  out.layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, kFace);
  pango_font_description_set_weight(font, style.regularWeight ? PANGO_WEIGHT_NORMAL : PANGO_WEIGHT_BOLD);
  pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
  pango_layout_set_font_description(out.layout, font);
  pango_font_description_free(font);
  pango_layout_set_alignment(out.layout, style.align == 0   ? PANGO_ALIGN_LEFT
                                         : style.align == 2 ? PANGO_ALIGN_RIGHT
                                                            : PANGO_ALIGN_CENTER);
  pango_layout_set_line_spacing(out.layout, float(style.lineSpacing));
  if (style.wrap) {
    pango_layout_set_width(out.layout, int(width * PANGO_SCALE));
    pango_layout_set_wrap(out.layout, PANGO_WRAP_WORD);
  }
  pango_layout_set_text(out.layout, text.c_str(), -1);
  pango_layout_get_pixel_extents(out.layout, &out.ink, &out.logical);
}

}  // namespace

void InitText() {
  Canvas warm(8, 8);
  Layout l;
  Build(l, warm.Cr(), "Orvane", TextStyle{}, 12, 100);
}

double DrawWords(Canvas& canvas, const std::string& text, Box box, const TextStyle& style) {
  if (text.empty()) return 0;
  cairo_t* cr = canvas.Cr();
  const double pad = style.outlineWidth + (style.shadowAlpha > 0 ? std::max(style.shadowDx, style.shadowDy) : 0);
  const double availW = box.w - 2 * style.outlineWidth - std::max(0.0, style.shadowDx);
  const double availH = box.h - 2 * style.outlineWidth - std::max(0.0, style.shadowDy);
  Layout l;
  double size = style.size;
  for (;;) {
    Build(l, cr, text, style, size, availW);
    const bool fits = l.ink.width <= availW && l.ink.height <= availH &&
                      (!style.wrap || l.logical.width <= availW + 1);
    if (fits || size <= 6) break;
    size *= 0.96;
  }
  (void)pad;
  // Place by the ink so words look centred whatever the font's line gaps.
  double x = box.x + style.outlineWidth;
  if (style.align == 1) x = box.Cx() - l.ink.width / 2.0 - std::max(0.0, style.shadowDx) / 2;
  if (style.align == 2) x = box.x + box.w - style.outlineWidth - std::max(0.0, style.shadowDx) - l.ink.width;
  double y = box.y + style.outlineWidth;
  if (style.valign == 1) y = box.Cy() - l.ink.height / 2.0 - std::max(0.0, style.shadowDy) / 2;
  if (style.valign == 2) y = box.y + box.h - style.outlineWidth - std::max(0.0, style.shadowDy) - l.ink.height;
  const double ox = x - l.ink.x, oy = y - l.ink.y;
  if (style.wrap && style.align == 1) {
    // Wrapped lines centre inside the layout width, which starts at the box.
    const double lx = box.x + style.outlineWidth;
    const double shift = (x - l.ink.x) - lx;
    (void)shift;
  }
  const double ow = style.outlineWidth * size / style.size;  // thinner outline on shrunk words
  auto path = [&](cairo_t* c) {
    cairo_move_to(c, ox, oy);
    pango_cairo_layout_path(c, l.layout);
  };
  if (style.shadowAlpha > 0) {
    SoftShadow(canvas,
               [&](cairo_t* m) {
                 path(m);
                 cairo_set_line_width(m, 2 * ow + 1);
                 cairo_set_line_join(m, CAIRO_LINE_JOIN_ROUND);
                 cairo_stroke_preserve(m);
                 cairo_fill(m);
               },
               style.shadowDx, style.shadowDy, style.shadowBlur, FromBytes(10, 6, 30), style.shadowAlpha);
  }
  if (ow > 0) {
    path(cr);
    cairo_set_line_width(cr, 2 * ow);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, style.outline);
    cairo_stroke(cr);
  }
  path(cr);
  FillWith(cr, VerticalGradient(y, y + l.ink.height, style.top, style.bottom), true);
  if (style.gloss > 0) {
    cairo_save(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, x - 2, y - 2, l.ink.width + 4, l.ink.height * 0.45 + 2);
    SetColour(cr, kWhite, style.gloss);
    cairo_fill(cr);
    cairo_restore(cr);
  } else {
    cairo_new_path(cr);
  }
  return size;
}

TextStyle TitleStyle(double size) {
  TextStyle s;
  s.size = size;
  s.top = FromBytes(255, 252, 226);
  s.bottom = FromBytes(255, 196, 40);
  s.outline = FromBytes(92, 30, 20);
  s.outlineWidth = std::max(2.0, size / 12);
  s.shadowDx = std::max(1.5, size / 22);
  s.shadowDy = std::max(2.0, size / 14);
  s.shadowBlur = std::max(2.0, size / 10);
  return s;
}

TextStyle ColouredStyle(Rgb colour, double size) {
  TextStyle s;
  s.size = size;
  s.top = Lighter(colour, 0.45);
  s.bottom = Darker(colour, 0.12);
  s.outline = Darker(colour, 0.78);
  s.outlineWidth = std::max(2.0, size / 13);
  s.shadowDx = std::max(1.5, size / 24);
  s.shadowDy = std::max(2.0, size / 16);
  s.shadowBlur = std::max(2.0, size / 10);
  return s;
}

TextStyle BodyStyle(double size) {
  TextStyle s;
  s.size = size;
  s.top = FromBytes(44, 36, 96);
  s.bottom = FromBytes(28, 22, 70);
  s.outline = FromBytes(255, 255, 255);
  s.outlineWidth = 1.2;
  s.shadowAlpha = 0.18;
  s.shadowDx = 0.8;
  s.shadowDy = 1.2;
  s.shadowBlur = 1.5;
  s.wrap = true;
  s.lineSpacing = 1.0;
  return s;
}

}  // namespace art
