// The board's per-tick update and the rules passes still to come.
//
// Update is complete. The passes below it are placeholders that report that
// nothing happened (no move, no capture, no line, no bomb, no gem, no bonus,
// no hint) and change nothing, so a screen can already run its settle loop on
// them: gravity, pushing tiles in, capture, monster destruction, lines, bombs,
// gem collection, the empty-cell bonus, the turning border ring and hints.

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
                int alpha = record.alpha;
                if (alpha % 2 == 0) {
                    alpha += 4;
                    if (alpha > 254) alpha = 255;
                } else {
                    alpha -= 4;
                    if (alpha < 127) alpha = 128;
                }
                record.alpha = static_cast<std::uint8_t>(alpha);
            }
        }
    }

    ReapBoardEffects();

    if (static_cast<int>(cellStars_.size()) >= rows_ * columns_ && !endingFlag_) {
        for (int x = 0; x < columns_; ++x) {
            for (int y = 0; y < rows_; ++y) {
                const int index = CellIndex(x, y);
                SpriteGroup* star = cellStars_[index].get();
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

// Placeholder: no tile moves.
bool CSquareGrid::ApplyGravity(int /*direction*/, int /*spare*/, int /*delay*/) {
    return false;
}

// Placeholder: no line has room; the tile stays where it is, still the caller's.
bool CSquareGrid::PushTileIn(int /*side*/, TileBase* /*tile*/) {
    return false;
}

// Placeholder: nothing is captured.
int CSquareGrid::CaptureFittingTiles(bool /*markCells*/, bool /*popSound*/, Point* /*newStarCell*/) {
    return 0;
}

// Placeholder: no monster is destroyed.
int CSquareGrid::DetroyMonstersIfAny() {
    return 0;
}

// Placeholder: no line is found.
bool CSquareGrid::EliminateLines(bool /*shortOverlay*/) {
    return false;
}

// Placeholder: no bomb explodes.
bool CSquareGrid::ExplodeBombs(bool /*markCells*/, bool /*colourBorder*/) {
    return false;
}

// Placeholder: no gem is handed over.
bool CSquareGrid::CollectGems(std::vector<std::unique_ptr<Gem>>& /*gems*/) {
    return false;
}

// Placeholder: no bonus.
int CSquareGrid::AwardEmptyCellBonus() {
    return 0;
}

// Placeholder: no bonus.
int CSquareGrid::AwardEmptyCellBonusMonsters() {
    return 0;
}

// Placeholder: the ring stands still; the edge array is rebuilt as after a turn.
void CSquareGrid::RotateBorderRing() {
    RebuildEdgeArray(false);
}

// Placeholder: no hint is shown.
bool CSquareGrid::ShowHint() {
    return false;
}
