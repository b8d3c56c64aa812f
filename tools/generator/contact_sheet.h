// One picture of every image with its name, for reviewing the art.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

namespace art {

class ContactSheet {
public:
    static constexpr int kCellW = 200, kCellH = 160, kThumbW = 188, kThumbH = 128;
    explicit ContactSheet(size_t count);
    ~ContactSheet();
    // Thread-safe for distinct indexes: each cell is its own surface.
    void SetCell(size_t index, const std::string& name, int width, int height, cairo_surface_t* image);
    // Writes the whole sheet, and with a page folder also pages of `perPage` cells.
    void Write(const std::string& file, const std::string& pageFolder, int perPage) const;

private:
    std::vector<cairo_surface_t*> cells_;
};

}  // namespace art
