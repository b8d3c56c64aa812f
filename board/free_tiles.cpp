/*
 * Drives rows of tiles that sit outside the grid, one full pass over the row per call.
 */
#include "board/free_tiles.h"

#include "board/tile_base.h"
#include "engine/effect.h"
#include "engine/effects/fade_out.h"

bool UpdateFreeTiles(std::vector<std::unique_ptr<TileBase>>& tiles) {
    bool animating = false;
    for (auto& tile : tiles) {
        if (!tile) continue;
        tile->Update();
        // Asked after Update, so a tile that stops in this tick no longer counts as animating and
        // is finished at once.
        if (tile->IsAnimating()) {
            animating = true;
        } else {
            tile->FinishEffects();
        }
    }
    return animating;
}

void FadeOutFreeTiles(std::vector<std::unique_ptr<TileBase>>& tiles) {
    for (auto& tile : tiles) {
        if (!tile) continue;
        tile->FinishEffects();
        tile->QueueEffect(std::make_unique<FadeOut>(0, 50), true);
    }
}
