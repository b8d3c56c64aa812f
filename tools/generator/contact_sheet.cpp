/*
 * Draws a labelled thumbnail for each image it is given and joins the thumbnails into PNG sheets.
 * The constructor fixes the number of cells, SetCell renders one image into a surface of its own,
 * and Write copies the filled cells onto one sheet and, if asked, onto smaller pages. The object
 * owns the cell surfaces until its destructor releases them. All SetCell calls have to finish
 * before Write, which reads the same vector without a lock.
 */
#include "contact_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "canvas.h"
#include "text_painter.h"

namespace art {

ContactSheet::ContactSheet(size_t count) : cells_(count, nullptr) {}

ContactSheet::~ContactSheet() {
    for (auto* c : cells_)
        if (c) cairo_surface_destroy(c);
}

void ContactSheet::SetCell(size_t index, const std::string& name, int width, int height, cairo_surface_t* image) {
    cairo_surface_t* cell = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kCellW, kCellH);
    cairo_t* cr = cairo_create(cell);
    // A checkerboard shows what is transparent.
    for (int y = 0; y < kThumbH + 8; y += 8)
        for (int x = 0; x < kCellW; x += 8) {
            const bool dark = ((x + y) / 8) % 2;
            cairo_set_source_rgb(cr, dark ? 0.55 : 0.68, dark ? 0.55 : 0.68, dark ? 0.6 : 0.72);
            cairo_rectangle(cr, x, y, 8, 8);
            cairo_fill(cr);
        }
    cairo_set_source_rgb(cr, 0.12, 0.12, 0.16);
    cairo_rectangle(cr, 0, kThumbH + 8, kCellW, kCellH - kThumbH - 8);
    cairo_fill(cr);
    // The tighter side decides, and small images grow at most twofold: 376x64 gives min(2, 0.5, 2)
    // = 0.5, so 188x32.
    const double scale = std::min({2.0, double(kThumbW) / width, double(kThumbH) / height});
    cairo_save(cr);
    cairo_translate(cr, (kCellW - width * scale) / 2, 4 + (kThumbH - height * scale) / 2);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 10.5);
    cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
    cairo_move_to(cr, 3, kThumbH + 20);
    cairo_show_text(cr, name.c_str());
    char size[32];
    std::snprintf(size, sizeof size, "%dx%d", width, height);
    cairo_set_source_rgb(cr, 0.7, 0.75, 0.85);
    cairo_move_to(cr, 3, kThumbH + 33);
    cairo_show_text(cr, size);
    cairo_destroy(cr);
    cells_[index] = cell;
}

void ContactSheet::Write(const std::string& file, const std::string& pageFolder, int perPage) const {
    // Unset cells are dropped and later ones close up, so a place on the sheet need not match the
    // index.
    std::vector<cairo_surface_t*> used;
    for (auto* c : cells_)
        if (c) used.push_back(c);
    auto compose = [&](size_t first, size_t count, int columns, const std::string& out) {
        // Rounds up: 17 cells in 16 columns need 2 rows. Without cells, one row of plain
        // background remains.
        const int rows = int((count + columns - 1) / columns);
        cairo_surface_t* sheet =
            cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns * kCellW, std::max(1, rows) * kCellH);
        cairo_t* cr = cairo_create(sheet);
        cairo_set_source_rgb(cr, 0.2, 0.2, 0.25);
        cairo_paint(cr);
        for (size_t i = 0; i < count; ++i) {
            cairo_set_source_surface(cr, used[first + i], double((i % columns) * kCellW),
                                     double((i / columns) * kCellH));
            cairo_paint(cr);
        }
        cairo_destroy(cr);
        cairo_surface_write_to_png(sheet, out.c_str());
        cairo_surface_destroy(sheet);
    };
    compose(0, used.size(), 16, file);
    if (pageFolder.empty()) return;
    std::filesystem::create_directories(pageFolder);
    // perPage must be above zero, as the loop steps by it. With 50 cells and 24 per page, the
    // third page gets 2.
    for (size_t first = 0, page = 1; first < used.size(); first += perPage, ++page) {
        char name[64];
        std::snprintf(name, sizeof name, "/page%02zu.png", page);
        compose(first, std::min<size_t>(perPage, used.size() - first), 6, pageFolder + name);
    }
}

}  // namespace art
