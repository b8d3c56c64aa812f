// Placement and removal of tiles, tile lookups, cell marks, the busy tests and
// the end-of-level fade-out.

#include <algorithm>

#include "board/border_triangle.h"
#include "board/gem.h"
#include "board/square_grid.h"
#include "board/tile_base.h"
#include "engine/effect.h"
#include "engine/effects/fade_out.h"
#include "engine/effects/quarter_turn_left.h"
#include "engine/profiler.h"
#include "engine/profiler_sections.h"
#include "engine/random.h"
#include "engine/sprite_group.h"

// Keeps the board's tile records and the edge array in step. A tile lives at the same index in
// tiles_, tileSerials_ and tileCells_, so adding and detaching always touch all three. A drop runs
// from pixel to cell in DropTile, then through the checks in PlaceTile, the append, the copying of
// the side colours into the edge array and, if asked, the match resolution. Removal goes the other
// way: detach the tile, then blank its four edges. Lookups are linear scans, and an index they
// give holds only until the next add or detach.
void CSquareGrid::AddBoardTile(std::unique_ptr<TileBase> tile, int x, int y) {
    const Point pixel = CellToPixel(x, y);
    tile->SetPosition(pixel.x, pixel.y);
    tiles_.push_back(std::move(tile));
    ++placementCounter_;
    tileSerials_.push_back(placementCounter_);
    tileCells_.push_back({x, y});
}

// The index must be valid, as nothing here checks it. Erasing moves every later tile down by one,
// so indexes above it go stale. The edge array is left alone; RemoveTileAt and RemoveMonsterTiles
// blank the sides themselves.
std::unique_ptr<TileBase> CSquareGrid::DetachBoardTile(int index) {
    std::unique_ptr<TileBase> tile = std::move(tiles_[index]);
    tiles_.erase(tiles_.begin() + index);
    tileSerials_.erase(tileSerials_.begin() + index);
    tileCells_.erase(tileCells_.begin() + index);
    return tile;
}

// A tile that reports fewer than four sides leaves the remaining edges of the cell as they were,
// and extra entries are ignored.
void CSquareGrid::WriteTileSides(const TileBase& tile, int x, int y) {
    std::vector<int> sides;
    tile.GetSides(sides);
    for (int side = 0; side < 4 && side < static_cast<int>(sides.size()); ++side) {
        SetEdge(x, y, side, sides[side]);
    }
}

// Ownership passes to the board only on success: after false the caller still holds the tile. With
// resolve off, matched is never written, so the caller must set it beforehand.
bool CSquareGrid::PlaceTile(std::unique_ptr<TileBase>& tile, int x, int y, bool resolve, bool* matched) {
    if (!tile || FindTileAtCell(x, y, nullptr) || !IsCellPlayable(x, y)) {
        return false;
    }
    // The reference is taken before the move because the pointer is null afterwards, while the
    // tile itself stays at the same address inside tiles_. It is not used after the sides are
    // written, since resolving may change the board.
    const TileBase& placed = *tile;
    AddBoardTile(std::move(tile), x, y);
    WriteTileSides(placed, x, y);
    if (!resolve) {
        return true;
    }
    std::vector<Point> points;
    std::vector<int> colours;
    std::vector<int> pointValues;
    ResolveTile(x, y, points, colours, pointValues, matched);
    DrawMatchEffects(points, colours, pointValues, true);
    return true;
}

bool CSquareGrid::DropTile(std::unique_ptr<TileBase>& tile, bool resolve, bool* matched) {
    if (!tile) {
        return false;
    }
    // The cell under the tile's centre decides, not the one under its position. A centre outside
    // the grid leaves the tile with the caller.
    const Point centre = tile->GetCentre();
    Point cell;
    if (!PixelToCell(centre.x, centre.y, cell)) {
        return false;
    }
    return PlaceTile(tile, cell.x, cell.y, resolve, matched);
}

std::unique_ptr<TileBase> CSquareGrid::RemoveTileAt(int x, int y) {
    int index = 0;
    if (!FindTileAtCell(x, y, &index)) {
        return nullptr;
    }
    std::unique_ptr<TileBase> tile = DetachBoardTile(index);
    // Blank, not missing: the emptied cell fits its neighbours until the
    // edge array is rebuilt.
    for (int side = 0; side < 4; ++side) SetEdge(x, y, side, 0);
    return tile;
}

void CSquareGrid::RemoveMonsterTiles(int monsterId, std::vector<std::unique_ptr<TileBase>>& out) {
    out.clear();
    // Backwards, because detaching shifts only the later tiles, which have been visited already.
    // The output is therefore in falling index order: matches at 1 and 3 come out as 3, then 1.
    for (int i = static_cast<int>(tiles_.size()) - 1; i >= 0; --i) {
        if (!tiles_[i] || tiles_[i]->GetMonsterId() != monsterId) {
            continue;
        }
        const Point cell = tileCells_[i];
        for (int side = 0; side < 4; ++side) SetEdge(cell.x, cell.y, side, 0);
        out.push_back(DetachBoardTile(i));
    }
}

bool CSquareGrid::RotateTileAt(int x, int y) {
    int index = 0;
    if (!FindTileAtCell(x, y, &index)) {
        return false;
    }
    // Quarter turns leave the bomb and the gem upright.
    return tiles_[index]->QueueEffect(std::make_unique<QuarterTurnLeft>(5), false);
}

// Pass a null index when only the presence of a tile matters. On false the index is not written.
// An unplayable cell counts as having no tile, whatever tileCells_ says.
bool CSquareGrid::FindTileAtCell(int x, int y, int* index) const {
    if (!IsCellPlayable(x, y)) {
        return false;
    }
    for (std::size_t i = 0; i < tileCells_.size(); ++i) {
        if (tileCells_[i].x == x && tileCells_[i].y == y && tiles_[i]) {
            if (index != nullptr) *index = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

bool CSquareGrid::GetTileAtPixel(int px, int py, int* index) const {
    Point cell;
    return PixelToCell(px, py, cell) && FindTileAtCell(cell.x, cell.y, index);
}

bool CSquareGrid::GetTileCell(int i, Point& cell) const {
    // The cast turns a negative index into a huge number, so one comparison rejects both ends of
    // the range.
    if (static_cast<unsigned>(i) >= tiles_.size()) {
        return false;
    }
    cell = tileCells_[i];
    return true;
}

int CSquareGrid::GetTileCount() const {
    return static_cast<int>(tiles_.size());
}

bool CSquareGrid::IsTileMovableAt(int x, int y) const {
    int index = 0;
    return FindTileAtCell(x, y, &index) && tiles_[index]->IsMovable();
}

bool CSquareGrid::IsTilePlacedByPlayerAt(int x, int y) const {
    int index = 0;
    return FindTileAtCell(x, y, &index) && tiles_[index]->IsPlacedByPlayer();
}

// The grid test must stay first: it stops the kind lookup from being made with coordinates off the
// grid. Border cells are blocked too, as only the playable kind passes.
bool CSquareGrid::IsCellBlocked(int x, int y) const {
    // Negative coordinates are as blocked as those past the right and bottom.
    return !IsInGrid(x, y) || cellKinds_[CellIndex(x, y)] != kCellKindPlayable;
}

// Unlike FindTileAtCell, this refuses a null index and answers false, so even a plain presence
// test must pass a variable.
bool CSquareGrid::FindBorderTriangle(int x, int y, int side, int* index) const {
    if (index == nullptr) {
        return false;
    }
    for (std::size_t i = 0; i < borderTriangles_.size(); ++i) {
        if (borderTriangleCells_[i].x == x && borderTriangleCells_[i].y == y &&
            borderTriangles_[i]->GetDirection() == side) {
            *index = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

// Zero is also the answer when no cell is playable, so it does not prove that row 0 has one.
int CSquareGrid::GetTopPlayableRow() const {
    for (int y = 0; y < rows_; ++y) {
        for (int x = 0; x < columns_; ++x) {
            if (IsCellPlayable(x, y)) return y;
        }
    }
    return 0;
}

int CSquareGrid::GetTopRowFirstColumn() const {
    const int row = GetTopPlayableRow();
    for (int x = 0; x < columns_; ++x) {
        if (IsCellPlayable(x, row)) return x;
    }
    return 0;
}

int CSquareGrid::GetTopRowLastColumn() const {
    const int row = GetTopPlayableRow();
    // Stops at the first gap, so playable columns 2, 3 and 5 give 3. With no playable cell on the
    // board the scan starts at column 0 and gives -1, one less than the first column.
    for (int x = GetTopRowFirstColumn(); x < columns_; ++x) {
        if (!IsCellPlayable(x, row)) return x - 1;
    }
    return columns_ - 1;
}

SpriteHandle CSquareGrid::GetFirstLinkSprite() const {
    return linkSprites_.empty() ? 0 : linkSprites_.front();
}

void CSquareGrid::MarkCell(int x, int y) {
    if (FindTileAtCell(x, y, nullptr)) cellMarks_[CellIndex(x, y)] = 1;
}

void CSquareGrid::UnmarkCell(int x, int y) {
    if (FindTileAtCell(x, y, nullptr)) cellMarks_[CellIndex(x, y)] = 0;
}

void CSquareGrid::RefreshMarkedTiles() {
    for (auto& tile : tiles_) {
        if (tile) tile->ResetBaseTint();
    }
    for (int x = 0; x < columns_; ++x) {
        for (int y = 0; y < rows_; ++y) {
            int index = 0;
            // Removing a tile does not clear the cell's mark, so the tile has to be looked up
            // again here.
            if (cellMarks_[CellIndex(x, y)] != 0 && FindTileAtCell(x, y, &index)) {
                tiles_[index]->DarkenBase();
            }
        }
    }
}

void CSquareGrid::CountTilesPerMonster(std::vector<int>& counts) const {
    // The counts are indexed by monster id. Slot 0 stays zero because ids of 0 or less are
    // skipped, and unused ids in between get zero: ids 1, 3, 3 give 0, 1, 0, 2.
    counts.assign(1, 0);
    for (const auto& tile : tiles_) {
        if (!tile) continue;
        const int id = tile->GetMonsterId();
        if (id <= 0) continue;
        if (static_cast<int>(counts.size()) <= id) counts.resize(id + 1, 0);
        ++counts[id];
    }
}

// Call this once the tiles are on the board, since the sizes are counted from them. The hit counts
// get the same length so that one id indexes both arrays.
void CSquareGrid::InitMonsterTracking() {
    CountTilesPerMonster(monsterSizes_);
    monsterHits_.assign(monsterSizes_.size(), 0);
    hitCells_.clear();
    hitIds_.clear();
}

void CSquareGrid::TakePendingEvents(std::vector<std::unique_ptr<Gem>>& gems) {
    for (auto& gem : pendingGems_) {
        gems.push_back(std::move(gem));
    }
    // The moved-from entries are null by now; clearing them means each gem is handed over once.
    // The gems already in the caller's list are kept.
    pendingGems_.clear();
}

bool CSquareGrid::IsBusy() const {
    if (CGrid::IsBusy()) {
        return true;
    }
    // The board tiles were asked already by the base test.
    const auto running = [](const auto& holder) { return holder && holder->IsEffectRunning(); };
    return std::any_of(bonusHolders_.begin(), bonusHolders_.end(), running) ||
           std::any_of(borderTriangles_.begin(), borderTriangles_.end(), running);
}

// Asks effectHolders_ alone, so moving tiles, border triangles and bonus holders do not count
// here.
bool CSquareGrid::IsEffectRunning() const {
    return std::any_of(effectHolders_.begin(), effectHolders_.end(),
                       [](const auto& holder) { return holder && holder->IsEffectRunning(); });
}

int CSquareGrid::CountRunningStars() const {
    return static_cast<int>(std::count_if(cellStars_.begin(), cellStars_.end(),
                                          [](const auto& star) { return star && star->IsEffectRunning(); }));
}

void CSquareGrid::FadeOutBoard(bool /*flag*/) {
    // From here on Update hides the ghost links and starts no more cell stars.
    endingFlag_ = true;
    for (auto& triangle : borderTriangles_) {
        triangle->DetachEffect();
        triangle->SetEffect(std::make_unique<FadeOut>(0, 20));
    }
    for (auto& background : cellBackgrounds_) {
        if (!background) continue;
        background->DetachEffect();
        background->SetEffect(std::make_unique<FadeOut>(0, 20));
    }
    for (auto& tile : tiles_) {
        if (!tile) continue;
        // Finishing comes before queueing; the other way round it would be applied to the fade as
        // well.
        tile->FinishEffects();
        tile->QueueEffect(std::make_unique<FadeOut>(0, 20), true);
    }
    for (auto& star : cellStars_) {
        if (!star) continue;
        star->DetachEffect();
        star->SetEffect(std::make_unique<FadeOut>(100, 50));
    }
}
