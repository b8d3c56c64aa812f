#include <cstdio>

#include "painters.h"
#include "text_painter.h"

namespace art {

void PaintImage(const AssetRow& row, Canvas& canvas) {
  if (PaintTiles(row, canvas) || PaintMonsters(row, canvas) || PaintGlyphs(row, canvas) || PaintHud(row, canvas) ||
      PaintScreens(row, canvas) || PaintWords(row, canvas))
    return;
  std::fprintf(stderr, "art: no painter for %s, drawing a plain panel\n", row.name.c_str());
  PanelLook look{kSky, kNight, kInk};
  GlossyPanel(canvas, canvas.Bounds().Inset(2), look);
  DrawWords(canvas, row.words.empty() ? row.name : row.words, canvas.Bounds().Inset(6), TitleStyle(24));
}

}  // namespace art
