// The line search of the Stacks well: a chain of blank triangles through the
// tiles from the left wall to the right wall. The triangles are numbered with
// the link search from the left wall's seeds, the cheapest right-wall end is
// traced back, and a cheap enough chain is a line whose tiles leave the board;
// a dearer one is shown as pulsing green ghost links.

#include <algorithm>

#include "board/cell_sides.h"
#include "board/gem.h"
#include "board/rule_tables.h"
#include "board/square_grid.h"
#include "board/tile_base.h"
#include "engine/effect.h"
#include "engine/effects/shrink_and_vanish.h"
#include "engine/link_overlay.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "engine/sequence.h"
#include "engine/sound_manager.h"

namespace {

constexpr int kBlankSeed = 1001;
constexpr int kColouredSeed = 20001;
constexpr int kReached = 1000;
// At most this much: 100 steps through blank triangles, or one dear step.
constexpr int kLineCost = 100;

// The triangles of a cell are looked at in this order.
constexpr int kChainOrder[4] = {0, 2, 1, 3};  // north, south, east, west

// The chain-link mask of a side in the chain: bit 0 when the first of its two
// touching triangles is in the chain too, bit 1 when the second is.
template <typename InChain>
int ChainMask(int side, InChain inChain) {
    return (inChain(kTouchingSides[side][0]) ? 1 : 0) | (inChain(kTouchingSides[side][1]) ? 2 : 0);
}

}  // namespace

bool CSquareGrid::TraceChain(int best, int mark, int& seed) {
    // Each step marks one more triangle, so a chain longer than the board has
    // triangles cannot be one.
    const int limit = static_cast<int>(edges_.size());
    int v = best - 1;
    bool firstScan = true;
    for (int steps = 0; v != kBlankSeed && v != kColouredSeed; ++steps) {
        if (steps > limit || v <= kReached) {
            return false;
        }
        int next = v;
        for (int y = 0; y < rows_ && next == v; ++y) {
            for (int x = 0; x < columns_ && next == v; ++x) {
                const int found = TraceLinkStep(x, y, v, mark);
                if (found != 0) next = found;
            }
        }
        if (next == v) {
            // Nothing at best - 1: the end was entered at a cost of 100.
            if (!firstScan) return false;
            v = best - kLineCost;
        } else {
            v = next;
        }
        firstScan = false;
    }
    seed = v;
    return true;
}

void CSquareGrid::RemoveLineTiles(int mark, bool shortOverlay) {
    if (g_SoundManager != nullptr) g_SoundManager->Play("Line");
    if (g_Renderer != nullptr) {
        for (SpriteHandle sprite : linkSprites_) {
            if (sprite != 0) g_Renderer->DeleteSprite(sprite);
        }
    }
    linkSprites_.clear();
    linkPulse_.clear();

    for (int i = static_cast<int>(tiles_.size()) - 1; i >= 0; --i) {
        if (!tiles_[i]) continue;
        const Point cell = tileCells_[i];
        if (!IsCellPlayable(cell.x, cell.y)) continue;
        const auto inChain = [&](int side) { return edges_[EdgeIndex(cell.x, cell.y, side)] == mark; };
        if (!inChain(0) && !inChain(1) && !inChain(2) && !inChain(3)) continue;

        TileBase& tile = *tiles_[i];
        auto overlay = std::make_unique<LinkOverlay>(0, shortOverlay ? 2 : 50);
        for (int side : kChainOrder) {
            if (!inChain(side)) continue;
            const int mask = ChainMask(side, inChain);
            if (mask != 0) overlay->AddLink(kChainLinks[side][mask - 1].linkType);
        }
        if (tile.HasGem()) pendingGems_.push_back(tile.TakeGem());
        const bool withOverlay = overlay->GetLinkCount() > 0;
        auto shrink = std::make_unique<ShrinkAndVanish>(0, 15);
        if (withOverlay) {
            auto sequence = std::make_unique<Sequence>();
            sequence->Add(std::move(overlay));
            sequence->Add(std::move(shrink));
            tile.QueueEffect(std::move(sequence), true);
        } else {
            tile.QueueEffect(std::move(shrink), true);
        }
        // The pop-up waits until the links have shown.
        const int delay = withOverlay ? RandomInt(10) + 50 : RandomInt(10);
        DrawBonus(10, tile.GetCentre(), 1, delay, "Ting");
        stacksPoints_ += 10;
        puzzlePoints_ += 10;
        monstersPoints_ += 10;
        TakeTileOffBoard(i);
    }
}

void CSquareGrid::ReplaceGhostLinks(int mark) {
    const std::size_t oldCount = linkSprites_.size();
    if (g_Renderer != nullptr) {
        for (int x = 0; x < columns_; ++x) {
            for (int y = 0; y < rows_; ++y) {
                if (!IsCellPlayable(x, y)) continue;
                const auto inChain = [&](int side) { return edges_[EdgeIndex(x, y, side)] == mark; };
                for (int side : kChainOrder) {
                    // Only sides that were blank show: an empty cell or a
                    // coloured side in the chain is what is still missing.
                    if (!inChain(side) || savedEdges_[EdgeIndex(x, y, side)] != 0) continue;
                    const int mask = ChainMask(side, inChain);
                    if (mask == 0) continue;
                    const Point at = CellToPixel(x, y);
                    const SpriteHandle ghost = MakeEffectSprite(std::string(kChainLinks[side][mask - 1].ghostImage),
                                                                at.x, at.y, 0xFFFFFFFFu, 192);
                    linkSprites_.push_back(ghost);
                    linkPulse_.push_back(1);
                }
            }
        }
    }
    // The new ghost replaces the old one, made before the old is deleted.
    for (int i = static_cast<int>(oldCount) - 1; i >= 0; --i) {
        if (linkSprites_[i] != 0 && g_Renderer != nullptr) g_Renderer->DeleteSprite(linkSprites_[i]);
        linkSprites_.erase(linkSprites_.begin() + i);
        linkPulse_.erase(linkPulse_.begin() + i);
    }
}

bool CSquareGrid::EliminateLines(bool shortOverlay) {
    for (auto& tile : tiles_) {
        if (tile) tile->FinishEffects();
    }
    SaveEdges();

    for (int x = 0; x < columns_; ++x) {
        for (int y = 0; y < rows_; ++y) {
            int index = 0;
            if (GetCellKind(x, y) != kCellKindBorder || !FindBorderTriangle(x, y, 1, &index)) continue;
            int& seed = edges_[EdgeIndex(x, y, 1)];
            seed = seed == 0 ? kBlankSeed : kColouredSeed;
        }
    }

    // Relax until a pass writes nothing; every write lowers a number, so this
    // ends within one pass per triangle. The floor row is never relaxed.
    int largest = 0;
    const int passLimit = static_cast<int>(edges_.size()) + 1;
    for (int pass = 0; pass < passLimit; ++pass) {
        bool written = false;
        for (int x = 0; x < columns_; ++x) {
            for (int y = 0; y + 1 < rows_; ++y) {
                const int value = PropagateLinkValues(x, y);
                if (value != 0) {
                    written = true;
                    largest = std::max(largest, value);
                }
            }
        }
        if (!written) break;
    }
    const int mark = largest + 1;

    // The cheapest reached end on the right wall; of equal ones the lowest.
    int best = 0;
    int end = -1;
    for (int x = 0; x < columns_; ++x) {
        for (int y = 0; y < rows_; ++y) {
            int index = 0;
            if (GetCellKind(x, y) != kCellKindBorder || !FindBorderTriangle(x, y, 3, &index)) continue;
            const int value = edges_[EdgeIndex(x, y, 3)];
            if (value > kReached && (end < 0 || value <= best)) {
                best = value;
                end = EdgeIndex(x, y, 3);
            }
        }
    }
    if (end < 0) {
        RestoreEdges();
        return false;
    }
    edges_[end] = mark;

    int seed = 0;
    bool line = false;
    if (TraceChain(best, mark, seed)) {
        // A chain that costs at most 100 is a line.
        line = static_cast<unsigned>(best - seed - 1) < static_cast<unsigned>(kLineCost);
        if (line) {
            RemoveLineTiles(mark, shortOverlay);
        } else {
            ReplaceGhostLinks(mark);
        }
    }
    // The removed tiles' colours stay in the edge array until it is rebuilt.
    RestoreEdges();
    return line;
}
