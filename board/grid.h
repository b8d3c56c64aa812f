#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/sprite_record.h"

class Gem;
class SpriteGroup;
class TileBase;

// The board every game screen holds one of (made as a CSquareGrid): the tile
// factory, placement and removal, cell and pixel geometry, the rules passes,
// the board's own effects and three read-and-clear point counters, one per
// game.
//
// A cell is (x, y) = (column, row), column first everywhere; cell index =
// column * rows + row; triangle index = cell index * 4 + side, sides 0 north,
// 1 east, 2 south, 3 west. Colour values: -1 no triangle, 0 blank, 1..7 a play
// colour, 1000 black.
//
// Tiles are owned by exactly one holder at a time. The factories hand a free
// tile to the caller; PlaceTile and DropTile take it from the caller's pointer
// only when they succeed (on failure the caller still holds it); RemoveTileAt
// and RemoveMonsterTiles hand tiles back.
class CGrid {
public:
    explicit CGrid(bool puzzleBoard);
    virtual ~CGrid();
    CGrid(const CGrid&) = delete;
    CGrid& operator=(const CGrid&) = delete;

    // Tile factory and placement.
    virtual bool CreateTileAt(int x, int y, bool random) = 0;
    virtual bool DropTile(std::unique_ptr<TileBase>& tile, bool resolve, bool* matched) = 0;
    virtual bool PlaceTile(std::unique_ptr<TileBase>& tile, int x, int y, bool resolve, bool* matched) = 0;
    virtual std::unique_ptr<TileBase> RemoveTileAt(int x, int y) = 0;
    virtual std::unique_ptr<TileBase> NewTile(bool uniform, int colour, bool withGem, bool allowFourEqual) = 0;
    virtual std::unique_ptr<TileBase> NewTileWithBlankSides(const std::vector<int>& sides, bool uniform,
                                                            int colour) = 0;
    virtual std::unique_ptr<TileBase> NewBombTile(int bombKind, bool allowBlank, int colour) = 0;
    virtual std::unique_ptr<TileBase> NewBlackTile() = 0;
    virtual void CreateTilesFromEdgeArray() = 0;
    virtual void RemoveMonsterTiles(int monsterId, std::vector<std::unique_ptr<TileBase>>& out) = 0;

    // Geometry.
    virtual Point CellToPixel(int x, int y) const = 0;
    virtual bool PixelToCell(int px, int py, Point& cell) const = 0;
    virtual bool GetTileCell(int i, Point& cell) const = 0;
    virtual bool GetTileAtPixel(int px, int py, int* index) const = 0;
    virtual bool FindTileAtCell(int x, int y, int* index) const = 0;
    virtual int GetColumnX(int column) const = 0;
    virtual int GetTop() const = 0;
    virtual int GetBottom() const = 0;
    // Pixel x of the board's left and right edges.
    virtual int GetLeft() const = 0;
    virtual int GetRight() const = 0;
    virtual int GetRightBound() const = 0;
    virtual int GetCellSize() const = 0;
    virtual int GetTopPlayableRow() const = 0;
    virtual int GetTopRowFirstColumn() const = 0;
    virtual int GetTopRowLastColumn() const = 0;

    // Queries on cells and tiles.
    virtual bool IsCellBlocked(int x, int y) const = 0;
    virtual bool CanTileBeAt(const TileBase* tile) const = 0;
    virtual bool IsTileMovableAt(int x, int y) const = 0;
    virtual bool IsTilePlacedByPlayerAt(int x, int y) const = 0;

    // Rules passes.
    virtual void ResolveTile(int x, int y, std::vector<Point>& points, std::vector<int>& colours,
                             std::vector<int>& pointValues, bool* matched) = 0;
    // Despite its name, newStarCell receives the pixel position (top left) of
    // the cell where a star was lit, not its cell coordinates.
    virtual int CaptureFittingTiles(bool markCells, bool popSound, Point* newStarCell) = 0;
    virtual int PropagateLinkValues(int x, int y) = 0;
    virtual int TraceLinkStep(int x, int y, int v, int mark) = 0;
    virtual bool EliminateLines(bool shortOverlay) = 0;
    virtual bool ApplyGravity(int direction, int spare, int delay) = 0;
    // The tile stays the caller's: it is only sent on its way in, and placed
    // with PlaceTile once it has arrived.
    virtual bool PushTileIn(int side, TileBase* tile) = 0;
    virtual void RebuildEdgeArray(bool resolve) = 0;
    // Answers true when NO edge is mismatched, false when some are; the
    // points of the mismatched edges, if any, are filled in all the same.
    virtual bool FindMismatchedEdges(std::vector<Point>& points) const = 0;
    virtual void RefreshMarkedTiles() = 0;
    virtual bool GetBorderPath(int x1, int y1, int x2, int y2, std::vector<Point>& points,
                               std::vector<int>& sides) const = 0;
    virtual bool RotateTileAt(int x, int y) = 0;
    virtual void GenerateSolvedColours() = 0;
    virtual void GenerateUnsolvedColours(int oneBlankPercent, int twoBlankPercent) = 0;

    // Anything on the board still animating: the board tiles and the tiles
    // leaving it (the square board adds its own conditions).
    virtual bool IsBusy() const;
    // Per-tick update; the square board runs this base part as its last step.
    virtual void Update();

    virtual void ApplyBorderColours(bool keepOnlyContrasting) = 0;
    virtual void SetColourCount(int count) = 0;
    virtual void SetOneBlankPercent(int percent) = 0;
    virtual void SetTwoBlankPercent(int percent) = 0;
    virtual void SetThreeBlankPercent(int percent) = 0;
    virtual void SetFourBlankPercent(int percent) = 0;
    virtual void SetBlackPercent(int percent) = 0;
    virtual bool ExplodeBombs(bool markCells, bool colourBorder) = 0;
    virtual bool CollectGems(std::vector<std::unique_ptr<Gem>>& gems) = 0;

    // Read-and-clear point counters; each screen reads only its own.
    virtual int TakeStacksPoints() = 0;
    virtual int TakePuzzlePoints() = 0;
    virtual int TakeMonstersPoints() = 0;
    virtual int AwardEmptyCellBonus() = 0;
    virtual int AwardEmptyCellBonusMonsters() = 0;

    virtual void ClearEffects() = 0;
    virtual void MarkCell(int x, int y) = 0;
    virtual void UnmarkCell(int x, int y) = 0;
    virtual bool IsCellPlayable(int x, int y) const = 0;
    virtual bool IsBorderCell(int x, int y) const = 0;
    virtual bool FindBorderTriangle(int x, int y, int side, int* index) const = 0;
    virtual void RotateBorderRing() = 0;
    virtual int GetColourCount() const = 0;
    virtual void TakePendingEvents(std::vector<std::unique_ptr<Gem>>& gems) = 0;
    virtual int CountRunningStars() const = 0;
    virtual int CountPlayableCells() const = 0;
    virtual int GetTileCount() const = 0;
    virtual void CountTilesPerMonster(std::vector<int>& counts) const = 0;
    virtual Point FindRandomFreeCell(int colourKey) const = 0;
    virtual void InitMonsterTracking() = 0;
    virtual int DetroyMonstersIfAny() = 0;
    virtual bool IsEffectRunning() const = 0;
    virtual void FadeOutBoard(bool flag) = 0;
    virtual void SetStarsOnTop(bool onTop) = 0;
    virtual Point FindFittingPiece(bool* isMonster) const = 0;
    virtual SpriteHandle GetFirstLinkSprite() const = 0;
    virtual bool ShowHint() = 0;

protected:
    // The tiles lying on the board, owned; entries are briefly empty while a
    // pass takes several tiles off, so every loop skips empty entries.
    std::vector<std::unique_ptr<TileBase>> tiles_;
    // Parallel to tiles_: each tile's placement serial (the first tile gets 1).
    std::vector<int> tileSerials_;
    // Tiles taken off the board that still play their leaving animation.
    std::vector<std::unique_ptr<TileBase>> offBoardTiles_;
    // One entry per cell (cell index); empty for cells that are not playable.
    std::vector<std::unique_ptr<SpriteGroup>> cellBackgrounds_;
    // One entry per cell, made only on Puzzle boards.
    std::vector<std::unique_ptr<SpriteGroup>> cellStars_;
    bool puzzleBoard_ = false;
};
