// Every family of pictures. Each painter returns false when the row is not
// one of its own, so the catalogue can ask them in turn.
#pragma once

#include "asset_table.h"
#include "canvas.h"

#include <vector>

namespace art {

bool PaintTiles(const AssetRow& row, Canvas& canvas);     // sides, links, bombs, gems, pawns, demo tiles
bool PaintMonsters(const AssetRow& row, Canvas& canvas);  // the twelve monsters in four turns
bool PaintGlyphs(const AssetRow& row, Canvas& canvas);    // digits, letters, title letters
bool PaintHud(const AssetRow& row, Canvas& canvas);       // panels, counters, bars, clock pieces
bool PaintScreens(const AssetRow& row, Canvas& canvas);   // backgrounds, frames, logos, pictures
bool PaintWords(const AssetRow& row, Canvas& canvas);     // buttons, cards, help texts, labels

// Lets painters look up the size of a related image (the plain one of a highlight).
void SetAssetIndex(const std::vector<AssetRow>& rows);

// Draws one image row; unknown names get a plain labelled panel and a warning.
void PaintImage(const AssetRow& row, Canvas& canvas);

}  // namespace art
