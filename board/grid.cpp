/*
 * Moves the board's tiles, cell pictures and leaving tiles on by one tick, and tells whether a
 * tile still animates. Leaving tiles have a list of their own, which Update empties as their
 * animations end; IsBusy looks at both tile lists but not at the cell pictures.
 */
#include "board/grid.h"

#include <algorithm>

#include "board/gem.h"
#include "board/tile_base.h"
#include "engine/effect.h"
#include "engine/sprite_group.h"

CGrid::CGrid(bool puzzleBoard) : puzzleBoard_(puzzleBoard) {}

CGrid::~CGrid() {
    cellBackgrounds_.clear();
    cellStars_.clear();
    tiles_.clear();
    offBoardTiles_.clear();
}

void CGrid::Update() {
    for (auto& tile : tiles_) {
        if (!tile) continue;
        tile->Update();
        if (!tile->IsAnimating()) {
            tile->FinishEffects();
        }
    }
    for (auto* holders : {&cellBackgrounds_, &cellStars_}) {
        for (auto& holder : *holders) {
            if (!holder) continue;
            if (holder->IsEffectRunning()) {
                holder->TickEffect();
            } else {
                // The returned effect is not kept, so one that has ended is destroyed here.
                holder->DetachEffect();
            }
        }
    }
    // A leaving tile whose animation ends during this tick is deleted on the
    // next one, so a pass run right after it still finds it.
    for (auto& tile : offBoardTiles_) {
        if (!tile) continue;
        if (tile->IsAnimating()) {
            tile->Update();
        } else {
            tile->FinishEffects();
            tile.reset();
        }
    }
    // Emptied entries are removed only after the loop, since erasing inside it would invalidate
    // its iterators.
    offBoardTiles_.erase(std::remove(offBoardTiles_.begin(), offBoardTiles_.end(), nullptr), offBoardTiles_.end());
}

bool CGrid::IsBusy() const {
    const auto animating = [](const std::unique_ptr<TileBase>& tile) { return tile && tile->IsAnimating(); };
    return std::any_of(tiles_.begin(), tiles_.end(), animating) ||
           std::any_of(offBoardTiles_.begin(), offBoardTiles_.end(), animating);
}
