#pragma once

#include <memory>
#include <vector>

class TileBase;

// Rows of tiles held off the board (the Stacks supply, the Monsters tray);
// empty entries are skipped.

// One tick of every tile; a tile that has stopped gives up its finished
// effects. True while some tile still animates.
bool UpdateFreeTiles(std::vector<std::unique_ptr<TileBase>>& tiles);
// The end-of-level fade of every tile, from wherever its effects stood.
void FadeOutFreeTiles(std::vector<std::unique_ptr<TileBase>>& tiles);
