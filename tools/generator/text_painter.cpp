/*
 * Draws words as large as their box allows, with outline, shadow, gradient and gloss. Fit calls
 * Build with smaller and smaller sizes until the ink fits, then works out where the layout has to
 * start for that ink to land in place. DrawWords paints from the result, WordsPath only adds the
 * letter shapes to a cairo path, and SharedSize runs Fit over several boxes to find one size for
 * them all. The style functions return a TextStyle that a caller can adjust before passing it on.
 */
#include "text_painter.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace art {
namespace {

// InitText spells this name again in its font description, so both must change together.
constexpr const char* kFace = "Comfortaa";

// Owns one reference to the PangoLayout. A copy would release it twice, so it is passed by
// reference.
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

// The words laid out at the largest size that fits, placed by their ink so
// they look centred whatever the font's line gaps.
struct Fitted {
    Layout l;
    // ox and oy are where Pango starts the layout; x and y are the top left of the ink, which is
    // offset from that point.
    double ox = 0, oy = 0, x = 0, y = 0, size = 0;
};

void Fit(Fitted& f, cairo_t* cr, const std::string& text, Box box, const TextStyle& style) {
    // Only a shadow that falls right or down takes room from the box; its blur is not counted.
    const double sx = std::max(0.0, style.shadowAlpha > 0 ? style.shadowDx : 0);
    const double sy = std::max(0.0, style.shadowAlpha > 0 ? style.shadowDy : 0);
    const double availW = box.w - 2 * style.outlineWidth - sx;
    const double availH = box.h - 2 * style.outlineWidth - sy;
    double size = style.size;
    // Each round shrinks the size by 4%, as in 100, 96, 92.16, and stops at the first size of 5 or
    // less even if the words still overflow. The loop leaves straight after Build, so the layout
    // in f.l matches the size stored.
    for (;;) {
        Build(f.l, cr, text, style, size, availW);
        const bool fits =
            f.l.ink.width <= availW && f.l.ink.height <= availH && (!style.wrap || f.l.logical.width <= availW + 1);
        if (fits || size <= 5) break;
        size *= 0.96;
    }
    f.size = size;
    const auto& ink = f.l.ink;
    f.x = box.x + style.outlineWidth;
    // The ink and its shadow are centred together: in a box from 0 to 100, ink 60 wide with sx at
    // 2 starts at 19, so the pair spans 19 to 81.
    if (style.align == 1) f.x = box.Cx() - ink.width / 2.0 - sx / 2;
    if (style.align == 2) f.x = box.x + box.w - style.outlineWidth - sx - ink.width;
    f.y = box.y + style.outlineWidth;
    if (style.valign == 1) f.y = box.Cy() - ink.height / 2.0 - sy / 2;
    if (style.valign == 2) f.y = box.y + box.h - style.outlineWidth - sy - ink.height;
    f.ox = f.x - ink.x;
    f.oy = f.y - ink.y;
    if (style.valign == 3) {
        // Glyphs of a family stand on one line, whatever their own ink.
        const double baseline = pango_layout_get_baseline(f.l.layout) / double(PANGO_SCALE);
        f.oy = box.y + box.h - style.outlineWidth - sy - style.baselineRaise - baseline;
        f.y = f.oy + ink.y;
    }
}

}  // namespace

void InitText() {
    Canvas warm(8, 8);
    Layout l;
    Build(l, warm.Cr(), "Orvane", TextStyle{}, 12, 100);
    // A missing face falls back silently to another font: say so.
    PangoFontMap* map = pango_cairo_font_map_get_default();
    PangoContext* context = pango_font_map_create_context(map);
    PangoFontDescription* wanted = pango_font_description_from_string("Comfortaa Bold 12");
    if (PangoFont* font = pango_font_map_load_font(map, context, wanted)) {
        PangoFontDescription* got = pango_font_describe(font);
        // The family string belongs to got, so got is freed only after the message.
        const char* family = pango_font_description_get_family(got);
        if (!family || std::string(family) != kFace)
            std::fprintf(stderr, "art: the %s face is not installed (Debian: fonts-comfortaa); words use %s\n", kFace,
                         family ? family : "a fallback font");
        pango_font_description_free(got);
        g_object_unref(font);
    }
    pango_font_description_free(wanted);
    g_object_unref(context);
}

double WordsPath(Canvas& canvas, cairo_t* cr, const std::string& text, Box box, const TextStyle& style) {
    Fitted f;
    Fit(f, canvas.Cr(), text, box, style);
    // The fit is measured on the canvas but the path goes into cr, which may be another context.
    // Nothing is painted here; using the path is left to the caller.
    cairo_move_to(cr, f.ox, f.oy);
    pango_cairo_layout_path(cr, f.l.layout);
    return f.size;
}

double DescenderDepth(Canvas& canvas, const std::string& glyphs, const TextStyle& style) {
    double depth = 0;
    // This works byte by byte, so glyphs has to be plain ASCII. With the baseline at 20, ink from
    // 8 to 23 gives a depth of 3.
    for (char c : glyphs) {
        Layout l;
        Build(l, canvas.Cr(), std::string(1, c), style, style.size, 1000);
        const double baseline = pango_layout_get_baseline(l.layout) / double(PANGO_SCALE);
        depth = std::max(depth, l.ink.y + l.ink.height - baseline);
    }
    return depth;
}

double SharedSize(Canvas& canvas, const std::vector<std::pair<std::string, Box>>& texts, TextStyle style) {
    Fitted f;
    for (const auto& [text, box] : texts) {
        Fit(f, canvas.Cr(), text, box, style);
        style.size = f.size;  // each fit starts from the size the others allow
    }
    return style.size;
}

// The words' box as it lands in the image, through any transform in force.
static void NoteWordsBox(Canvas& canvas, cairo_t* cr, Box box) {
    double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
    // All four corners are needed because a rotation can make any of them the extreme one.
    for (const auto& [x0, y0] :
         {std::pair{box.x, box.y}, {box.x + box.w, box.y}, {box.x, box.y + box.h}, {box.x + box.w, box.y + box.h}}) {
        double x = x0, y = y0;
        cairo_user_to_device(cr, &x, &y);
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    canvas.NoteWords({minX, minY, maxX - minX, maxY - minY});
}

double DrawWords(Canvas& canvas, const std::string& text, Box box, const TextStyle& style) {
    if (text.empty()) return 0;
    cairo_t* cr = canvas.Cr();
    Fitted f;
    Fit(f, cr, text, box, style);
    // Words shrunk from 40 to 10 keep half their outline, not a quarter. Fit reserved the full
    // width, so the thinner line still fits.
    const double ow = style.outlineWidth * std::sqrt(f.size / style.size);  // thinner outline on shrunk words
    auto path = [&](cairo_t* c) {
        cairo_move_to(c, f.ox, f.oy);
        pango_cairo_layout_path(c, f.l.layout);
    };
    if (style.shadowAlpha > 0) {
        SoftShadow(
            canvas,
            [&](cairo_t* m) {
                path(m);
                cairo_set_line_width(m, 2 * ow + 1);
                cairo_set_line_join(m, CAIRO_LINE_JOIN_ROUND);
                cairo_stroke_preserve(m);
                cairo_fill(m);
            },
            style.shadowDx, style.shadowDy, style.shadowBlur, style.shadowColour, style.shadowAlpha);
    }
    if (ow > 0) {
        path(cr);
        // A stroke straddles the edge, so double width leaves ow outside; the fill painted later
        // covers the inner half. The stroke also uses up the path, which is why it is built again
        // for the fill.
        cairo_set_line_width(cr, 2 * ow);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        SetColour(cr, style.outline);
        cairo_stroke(cr);
    }
    NoteWordsBox(canvas, cr, {f.x - ow, f.y - ow, f.l.ink.width + 2 * ow, f.l.ink.height + 2 * ow});
    path(cr);
    // The path has to outlive this fill: the gloss clips to it, and without gloss it is cleared so
    // that the next drawing doesn't pick it up.
    FillWith(cr, VerticalGradient(f.y, f.y + f.l.ink.height, style.top, style.bottom), true);
    if (style.gloss > 0) {
        cairo_save(cr);
        cairo_clip(cr);
        cairo_rectangle(cr, f.x - 2, f.y - 2, f.l.ink.width + 4, f.l.ink.height * 0.45 + 2);
        SetColour(cr, kWhite, style.gloss);
        cairo_fill(cr);
        cairo_restore(cr);
    } else {
        cairo_new_path(cr);
    }
    return f.size;
}

TextStyle TitleStyle(double size) {
    TextStyle s;
    s.size = size;
    s.top = FromBytes(255, 252, 226);
    s.bottom = FromBytes(255, 196, 40);
    s.outline = FromBytes(92, 30, 20);
    // The floors keep the trim visible on small titles: at size 48 the outline is 4, at 20 it
    // stays at 2 instead of 1.67.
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
    // Outline and shadow are fixed here, not shares of the size as in the two styles above.
    s.outlineWidth = 1.2;
    s.shadowAlpha = 0.18;
    s.shadowDx = 0.8;
    s.shadowDy = 1.2;
    s.shadowBlur = 1.5;
    // With wrap set, Fit breaks lines at the box width and shrinks the text until the whole block
    // fits the height.
    s.wrap = true;
    s.lineSpacing = 1.0;
    return s;
}

}  // namespace art
