/*
 * Finds catalogue rows by name and paints a row with the first painter that accepts it, or else
 * with a plain labelled panel.
 */
#include <cstdio>

#include "painters.h"
#include "text_painter.h"
#include "widgets.h"

namespace art {
namespace {
const std::vector<AssetRow>* g_rows = nullptr;
}

void SetAssetIndex(const std::vector<AssetRow>& rows) {
    // Only the address is kept: the vector must outlive every lookup, and growing it can
    // invalidate rows already handed out.
    g_rows = &rows;
}

const AssetRow* FindAsset(const std::string& name) {
    if (g_rows)
        for (const auto& r : *g_rows)
            if (r.name == name) return &r;
    return nullptr;
}

void PaintImage(const AssetRow& row, Canvas& canvas) {
    // A painter returning true stops the chain.
    if (PaintTiles(row, canvas) || PaintMonsters(row, canvas) || PaintGlyphs(row, canvas) || PaintHud(row, canvas) ||
        PaintScreens(row, canvas) || PaintWords(row, canvas))
        return;
    std::fprintf(stderr, "art: no painter for %s, drawing a plain panel\n", row.name.c_str());
    PanelLook look{kSky, kNight, kInk};
    GlossyPanel(canvas, canvas.Bounds().Inset(2), look);
    DrawWords(canvas, row.words.empty() ? row.name : row.words, canvas.Bounds().Inset(6), TitleStyle(24));
}

}  // namespace art
