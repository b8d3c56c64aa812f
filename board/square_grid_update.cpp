// The board's per-tick update: pulsing ghost links, the board effects and
// their reaping, the cell stars, the turning border ring, the bonus stars,
// then the tiles on and leaving the board.

#include <algorithm>

#include "board/border_triangle.h"
#include "board/gem.h"
#include "board/square_grid.h"
#include "board/tile_base.h"
#include "engine/effects/fade_in.h"
#include "engine/effects/spin.h"
#include "engine/profiler.h"
#include "engine/profiler_sections.h"
#include "engine/renderer.h"
#include "engine/sequence.h"
#include "engine/sound_manager.h"
#include "engine/sprite_group.h"

// Advances the board's moving parts by one tick, between a profiler begin and end that an early
// return would leave unpaired. The ending flag set by FadeOutBoard blanks the ghost links and
// stops new cell stars, while triangles, bonus holders and the base grid keep running so that
// their effects can finish.
void CSquareGrid::Update() {
    ProfilerBegin(ToIndex(ProfilerSection::GridUpdate));

    // Ghost links pulse with the parity of their alpha as the direction:
    // 128, 132, ..., 252, 255, 251, ..., 131, 127, 128.
    if (g_Renderer != nullptr) {
        for (std::size_t i = 0; i < linkSprites_.size(); ++i) {
            SpriteRecord& record = g_Renderer->GetSprite(linkSprites_[i]);
            if (endingFlag_) {
                record.alpha = 0;
            } else if (linkPulse_[i] == 1) {
                // Widened to int because 252 + 4 would wrap to 0 in the alpha byte.
                int alpha = record.alpha;
                if (alpha % 2 == 0) {
                    alpha += 4;
                    // The cap is odd, which turns the pulse downwards on the next tick. A new
                    // ghost starts at an even 192 and so brightens first.
                    if (alpha > 254) alpha = 255;
                } else {
                    alpha -= 4;
                    // 127 itself passes; one tick later 123 becomes 128, which is even, and the
                    // climb starts again.
                    if (alpha < 127) alpha = 128;
                }
                record.alpha = static_cast<std::uint8_t>(alpha);
            }
        }
    }

    ReapBoardEffects();

    // The size test guards the lookup by cell index below, as the star list may be shorter than
    // the grid.
    if (static_cast<int>(cellStars_.size()) >= rows_ * columns_ && !endingFlag_) {
        for (int x = 0; x < columns_; ++x) {
            for (int y = 0; y < rows_; ++y) {
                const int index = CellIndex(x, y);
                SpriteGroup* star = cellStars_[index].get();
                // A star that still has an effect is passed over, or the fade-in and its sound
                // would start again on every tick.
                if (cellMarks_[index] != 1 || star == nullptr || !star->HasNoEffect()) continue;
                auto sequence = std::make_unique<Sequence>();
                sequence->Add(std::make_unique<FadeIn>(0, 15, 100, 0));
                sequence->Add(std::make_unique<Spin>(2, false));
                star->SetEffect(std::move(sequence));
                if (g_SoundManager != nullptr) g_SoundManager->Play("Line");
            }
        }
    }

    if (starsOnTop_ && g_Renderer != nullptr) {
        for (SpriteHandle star : starSprites_) {
            if (star != 0) g_Renderer->BringToFront(star);
        }
    }

    // A triangle is only redrawn while it is being moved.
    for (int i = static_cast<int>(borderTriangles_.size()) - 1; i >= 0; --i) {
        if (borderTriangles_[i]->IsEffectRunning()) {
            borderTriangles_[i]->Update();
        } else {
            borderTriangles_[i]->DetachEffect();
        }
    }

    for (int i = static_cast<int>(bonusHolders_.size()) - 1; i >= 0; --i) {
        if (bonusHolders_[i]->IsEffectRunning()) {
            bonusHolders_[i]->TickEffect();
        } else {
            bonusHolders_[i]->DetachEffect();
        }
    }

    CGrid::Update();
    ProfilerEnd(ToIndex(ProfilerSection::GridUpdate));
}
