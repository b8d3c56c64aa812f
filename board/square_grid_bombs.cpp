// Bombs going off, on the board when they fit and off it once they have been
// taken away, and the gems handed to the screen.

#include <algorithm>
#include <map>

#include "board/board_colours.h"
#include "board/gem.h"
#include "board/rule_tables.h"
#include "board/square_grid.h"
#include "board/tile_base.h"
#include "engine/effect.h"
#include "engine/effects/fade_out.h"
#include "engine/effects/grow_and_vanish.h"
#include "engine/palette.h"
#include "engine/renderer.h"

namespace {

constexpr int kLargeSurround = 4;
// Victims of a bomb that left the board fade after those of a bomb on it.
constexpr int kOffBoardRank = 8;
constexpr int kOffBoardRingDelay = 20;

// The pop-ups of a blast take the bomb's own colour (its north side).
int BombColour(const TileBase& bomb) {
    std::vector<int> sides;
    bomb.GetSides(sides);
    return !sides.empty() && IsDrawableColour(sides[0]) ? sides[0] : 0;
}

}  // namespace

void CSquareGrid::ShowExplosionRings(Point topLeft, int delay) {
    if (g_Renderer == nullptr) {
        return;
    }
    for (const ExplosionRing& ring : kExplosionRings) {
        const std::uint32_t tint = ring.paletteEntry >= 0 ? GetPaletteColour(ring.paletteEntry) : ring.argb;
        const SpriteHandle sprite = MakeEffectSprite("Data/Images/RoundFX.png", topLeft.x, topLeft.y, tint, 0);
        AddBoardEffect({sprite}, std::make_unique<GrowAndVanish>(1.0f, ring.endScale, delay, ring.scaleStep,
                                                                 std::string(ring.sound)));
    }
}

void CSquareGrid::BlastAround(Point cell, int bombKind, int rankOffset, int colour, std::vector<BombVictim>& victims) {
    const int reach = bombKind == kLargeSurround ? 2 : 1;
    for (int dx = -reach; dx <= reach; ++dx) {
        for (int dy = -reach; dy <= reach; ++dy) {
            const int distance = dx * dx + dy * dy;
            if (distance == 0 || distance >= 5) continue;
            int index = 0;
            if (!FindTileAtCell(cell.x + dx, cell.y + dy, &index)) continue;
            const int monsterId = tiles_[index]->GetMonsterId();
            if (monsterId > 0) {
                // A monster is not blown up; the blast counts as a hit.
                CountMonsterHit(monsterId, {cell.x + dx, cell.y + dy});
            } else {
                victims.push_back({index, distance + rankOffset, colour});
            }
        }
    }
}

bool CSquareGrid::ExplodeBombs(bool markCells, bool colourBorder) {
    std::vector<BombVictim> victims;
    // A bomb tile that left the board (captured, in a line or blown up) goes
    // off where it lies, once.
    for (auto& tile : offBoardTiles_) {
        if (!tile || tile->GetBombKind() == 0) continue;
        const Point at = tile->GetPosition();
        Point cell;
        if (!PixelToCell(at.x, at.y, cell)) continue;
        const int kind = tile->GetBombKind();
        tile->ClearBomb();
        ShowExplosionRings(at, kOffBoardRingDelay);
        BlastAround(cell, kind, kOffBoardRank, BombColour(*tile), victims);
    }
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        TileBase* tile = tiles_[i].get();
        if (tile == nullptr || tile->GetBombKind() == 0) continue;
        const Point cell = tileCells_[i];
        if (!IsTileComplete(cell.x, cell.y)) continue;
        const int kind = tile->GetBombKind();
        const int colour = BombColour(*tile);
        victims.push_back({static_cast<int>(i), 0, colour});
        tile->ClearBomb();
        ShowExplosionRings(tile->GetPosition(), 0);
        BlastAround(cell, kind, 0, colour, victims);
    }

    // A tile in several blasts goes with the earliest.
    std::map<int, BombVictim> merged;
    for (const BombVictim& victim : victims) {
        const auto [entry, inserted] = merged.emplace(victim.tile, victim);
        if (!inserted && victim.rank < entry->second.rank) entry->second = victim;
    }
    // From the highest index down, so the removals leave the others in place.
    for (auto it = merged.rbegin(); it != merged.rend(); ++it) {
        const BombVictim& victim = it->second;
        TileBase& tile = *tiles_[victim.tile];
        const Point cell = tileCells_[victim.tile];
        const int delay = (victim.rank + 2) * 5;
        if (markCells) cellMarks_[CellIndex(cell.x, cell.y)] = 1;
        if (colourBorder) ColourBorderNextTo(cell.x, cell.y, tile, false);
        if (tile.HasGem()) pendingGems_.push_back(tile.TakeGem());
        tile.QueueEffect(std::make_unique<FadeOut>(delay, 10), true);
        DrawBonus(1, tile.GetCentre(), victim.colour, delay, std::string());
        ++stacksPoints_;
        ++puzzlePoints_;
        ++monstersPoints_;
        // A destroyed bomb keeps its bomb and goes off on the next call.
        TakeTileOffBoard(victim.tile);
    }
    return !merged.empty();
}

bool CSquareGrid::CollectGems(std::vector<std::unique_ptr<Gem>>& gems) {
    const std::size_t before = gems.size();
    const auto score = [&](const Gem& gem, Point at) {
        DrawRoundFX(at, gem.GetColour(), 0, false);
        DrawBonus(10, at, gem.GetColour(), 0, std::string());
        stacksPoints_ += 10;
    };
    TakePendingEvents(gems);
    for (std::size_t i = before; i < gems.size(); ++i) {
        if (gems[i]) score(*gems[i], gems[i]->GetCentre());
    }
    // A gem tile gives up its gem once each side lies on the outer edge, or
    // faces its own value or a blank: unlike the capture rule a blank side
    // facing a colour keeps it, and black facing black lets it go.
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        if (!tiles_[i] || !tiles_[i]->HasGem()) continue;
        const Point cell = tileCells_[i];
        bool free = true;
        for (int side = 0; side < 4 && free; ++side) {
            const int facing = FacingEdgeIndex(cell.x, cell.y, side);
            if (facing < 0) continue;
            const int own = edges_[EdgeIndex(cell.x, cell.y, side)];
            free = own == edges_[facing] || edges_[facing] == 0;
        }
        if (!free) continue;
        gems.push_back(tiles_[i]->TakeGem());
        score(*gems.back(), tiles_[i]->GetCentre());
    }
    return gems.size() > before;
}
