// The capture pass, and the destruction of monsters whose every tile was hit.
// Shared by the rules passes: the capture rule, the border ring taking the
// colours of tiles leaving next to it, and the tiles' way off the board.

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>

#include "board/border_triangle.h"
#include "board/cell_sides.h"
#include "board/gem.h"
#include "board/rule_tables.h"
#include "board/square_grid.h"
#include "board/tile_base.h"
#include "engine/effect.h"
#include "engine/effects/shrink_and_vanish.h"
#include "engine/profiler.h"
#include "engine/profiler_sections.h"
#include "engine/sprite_group.h"
#include "platform/debug_log.h"

namespace {

// Where a captured tile's sides light up, and when, in the order north, east,
// south, west.
constexpr Point kSideOffsets[4] = {{0, -20}, {20, 0}, {0, 20}, {-20, 0}};
constexpr int kSideDelays[4] = {0, 5, 10, 15};

// Chains of many captures double their worth with every tile; the points stop
// growing where an int would overflow.
constexpr long long kPointCap = INT_MAX / 4;

int AddPoints(int counter, long long points) {
    return static_cast<int>(std::min<long long>(static_cast<long long>(counter) + points, INT_MAX));
}

}  // namespace

bool CSquareGrid::IsTileComplete(int x, int y) const {
    for (int side = 0; side < 4; ++side) {
        // A side on the board's outer edge fits without a test.
        const int facing = FacingEdgeIndex(x, y, side);
        if (facing >= 0 && !SideFits(edges_[EdgeIndex(x, y, side)], edges_[facing])) {
            return false;
        }
    }
    return true;
}

void CSquareGrid::ColourBorderNextTo(int x, int y, const TileBase& tile, bool log) {
    std::vector<int> sides;
    tile.GetSides(sides);
    if (sides.size() != 4) {
        return;
    }
    constexpr int kOrder[4] = {0, 2, 3, 1};  // north, south, west, east
    for (int side : kOrder) {
        const int facing = FacingEdgeIndex(x, y, side);
        if (facing < 0 || edges_[facing] != 0 || sides[side] == kBlackSide) continue;
        int index = 0;
        if (!FindBorderTriangle(x + kSideDx[side], y + kSideDy[side], (side + 2) % 4, &index)) continue;
        borderTriangles_[index]->SetColour(sides[side]);
        if (log) {
            char line[128];
            std::snprintf(line, sizeof line, "Dans DetroyMonstersIfAny..., mise du triangle n°%d à la couleur %d",
                          index, sides[side]);
            platform::WriteDebugLine(line);
        }
    }
}

void CSquareGrid::TakeTileOffBoard(int index) {
    offBoardTiles_.push_back(DetachBoardTile(index));
}

void CSquareGrid::DropEmptyTileEntries() {
    for (int i = static_cast<int>(tiles_.size()) - 1; i >= 0; --i) {
        if (!tiles_[i]) DetachBoardTile(i);
    }
}

void CSquareGrid::CountMonsterHit(int monsterId, Point cell) {
    // A monster that joined after the tracking started is counted too; it is
    // only destroyed once the tracking knows its size.
    if (monsterId >= static_cast<int>(monsterHits_.size())) {
        monsterHits_.resize(monsterId + 1, 0);
        monsterSizes_.resize(monsterId + 1, 0);
    }
    ++monsterHits_[monsterId];
    hitCells_.push_back(cell);
    hitIds_.push_back(monsterId);
}

int CSquareGrid::CaptureFittingTiles(bool markCells, bool popSound, Point* newStarCell) {
    // Every tile is judged against the same edge array, so the scan order
    // does not change which tiles are complete.
    std::vector<int> captured;
    for (int x = 0; x < columns_; ++x) {
        for (int y = 0; y < rows_; ++y) {
            int index = 0;
            if (!FindTileAtCell(x, y, &index) || !IsTileComplete(x, y)) continue;
            const int monsterId = tiles_[index]->GetMonsterId();
            if (monsterId > 0) {
                CountMonsterHit(monsterId, {x, y});
                continue;
            }
            captured.push_back(index);
            ColourBorderNextTo(x, y, *tiles_[index], false);
        }
    }

    long long chain = 1;
    for (int index : captured) {
        TileBase& tile = *tiles_[index];
        const Point cell = tileCells_[index];
        const int cellIndex = CellIndex(cell.x, cell.y);
        std::array<long long, 8> multipliers;
        multipliers.fill(1);
        std::array<int, 8> monsterSteps{};
        std::vector<int> sides;
        tile.GetSides(sides);
        sides.resize(4, 0);
        const SpriteGroup* star =
            cellStars_.size() > static_cast<std::size_t>(cellIndex) ? cellStars_[cellIndex].get() : nullptr;
        // A cell whose star already turns has been completed before: it
        // scores nothing more in Puzzle.
        const bool freshStar = star != nullptr && star->HasNoEffect();
        if (freshStar && newStarCell != nullptr) *newStarCell = CellToPixel(cell.x, cell.y);
        const Point centre = tile.GetCentre();
        for (int side = 0; side < 4; ++side) {
            const int colour = sides[side];
            if (colour <= 0 || colour >= static_cast<int>(multipliers.size())) continue;
            ProfilerBegin(ToIndex(ProfilerSection::DrawBonus));
            const Point at{centre.x + kSideOffsets[side].x, centre.y + kSideOffsets[side].y};
            if (puzzleMode_) {
                if (freshStar) {
                    const long long value = std::min(multipliers[colour] * chain * 2, kPointCap);
                    DrawBonus(static_cast<int>(value), at, colour, kSideDelays[side], std::string());
                    puzzlePoints_ = AddPoints(puzzlePoints_, value);
                    multipliers[colour] = std::min(multipliers[colour] * 2, kPointCap);
                }
            } else {
                int& step = monsterSteps[colour];
                const int value = kMonsterSidePoints[step];
                DrawBonus(value, at, colour, kSideDelays[side], std::string());
                monstersPoints_ = AddPoints(monstersPoints_, value);
                step = std::min(step + 1, static_cast<int>(kMonsterSidePoints.size()) - 1);
            }
            DrawRoundFX(at, colour, kSideDelays[side], popSound);
            ProfilerEnd(ToIndex(ProfilerSection::DrawBonus));
        }
        if (tile.HasGem()) pendingGems_.push_back(tile.TakeGem());
        tile.QueueEffect(std::make_unique<ShrinkAndVanish>(0, 15), true);
        offBoardTiles_.push_back(std::move(tiles_[index]));
        if (markCells) cellMarks_[cellIndex] = 1;
        chain = std::min(chain * 2, kPointCap);
    }
    DropEmptyTileEntries();
    return static_cast<int>(captured.size());
}

int CSquareGrid::DetroyMonstersIfAny() {
    // A tile complete over several passes counts once.
    for (std::size_t j = 0; j < hitCells_.size(); ++j) {
        for (std::size_t k = hitCells_.size() - 1; k > j; --k) {
            if (hitCells_[k] != hitCells_[j]) continue;
            const int id = hitIds_[k];
            if (id >= 0 && id < static_cast<int>(monsterHits_.size())) --monsterHits_[id];
            hitCells_.erase(hitCells_.begin() + static_cast<std::ptrdiff_t>(k));
            hitIds_.erase(hitIds_.begin() + static_cast<std::ptrdiff_t>(k));
        }
    }
    // The hits of a monster destroyed earlier stay, so it is counted again
    // until the tracking starts anew.
    int destroyed = 0;
    const int ids = static_cast<int>(std::min(monsterHits_.size(), monsterSizes_.size()));
    for (int id = 0; id < ids; ++id) {
        if (monsterHits_[id] == 0 || monsterHits_[id] != monsterSizes_[id]) continue;
        ++destroyed;
        for (int i = static_cast<int>(tiles_.size()) - 1; i >= 0; --i) {
            if (!tiles_[i] || tiles_[i]->GetMonsterId() != id) continue;
            TileBase& tile = *tiles_[i];
            ColourBorderNextTo(tileCells_[i].x, tileCells_[i].y, tile, true);
            const Point centre = tile.GetCentre();
            // The pop-up shows what the tile scores.
            DrawBonus(10, centre, 1, 0, std::string());
            DrawRoundFX(centre, 1, 0, false);
            monstersPoints_ = AddPoints(monstersPoints_, 10);
            tile.QueueEffect(std::make_unique<ShrinkAndVanish>(0, 15), true);
            TakeTileOffBoard(i);
        }
    }
    return destroyed;
}
