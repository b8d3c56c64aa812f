#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/grid.h"

class BorderTriangle;
class Effect;
class SpriteGroup;

// The one board of the game: square cells of 64 pixels, each split into four
// coloured triangles, framed by a ring of border cells whose triangles point
// into the board.
class CSquareGrid : public CGrid {
public:
    static constexpr int kCellKindOutside = 0;
    static constexpr int kCellKindBorder = 1;
    static constexpr int kCellKindPlayable = 2;

    // The blank percentage goes into all four blank percentages; the value
    // after the black percentage is not used (the Stacks screen passes its
    // bomb percentage there).
    CSquareGrid(int columns, int rows, int originX, int originY, int colourCount, int topColour, int rightColour,
                int bottomColour, int leftColour, const std::vector<Point>& topList,
                const std::vector<Point>& rightList, const std::vector<Point>& bottomList,
                const std::vector<Point>& leftList, int blankPercent, int blackPercent, int unused, bool puzzleMode);
    ~CSquareGrid() override;

    bool CreateTileAt(int x, int y, bool random) override;
    bool DropTile(std::unique_ptr<TileBase>& tile, bool resolve, bool* matched) override;
    bool PlaceTile(std::unique_ptr<TileBase>& tile, int x, int y, bool resolve, bool* matched) override;
    std::unique_ptr<TileBase> RemoveTileAt(int x, int y) override;
    std::unique_ptr<TileBase> NewTile(bool uniform, int colour, bool withGem, bool allowFourEqual) override;
    std::unique_ptr<TileBase> NewTileWithBlankSides(const std::vector<int>& sides, bool uniform, int colour) override;
    std::unique_ptr<TileBase> NewBombTile(int bombKind, bool allowBlank, int colour) override;
    std::unique_ptr<TileBase> NewBlackTile() override;
    void CreateTilesFromEdgeArray() override;
    void RemoveMonsterTiles(int monsterId, std::vector<std::unique_ptr<TileBase>>& out) override;

    Point CellToPixel(int x, int y) const override;
    bool PixelToCell(int px, int py, Point& cell) const override;
    bool GetTileCell(int i, Point& cell) const override;
    bool GetTileAtPixel(int px, int py, int* index) const override;
    bool FindTileAtCell(int x, int y, int* index) const override;
    int GetColumnX(int column) const override;
    int GetTop() const override;
    int GetBottom() const override;
    int GetLeft() const override;
    int GetRight() const override;
    int GetRightBound() const override;
    int GetCellSize() const override;
    int GetTopPlayableRow() const override;
    int GetTopRowFirstColumn() const override;
    int GetTopRowLastColumn() const override;

    bool IsCellBlocked(int x, int y) const override;
    bool CanTileBeAt(const TileBase* tile) const override;
    bool IsTileMovableAt(int x, int y) const override;
    bool IsTilePlacedByPlayerAt(int x, int y) const override;

    void ResolveTile(int x, int y, std::vector<Point>& points, std::vector<int>& colours, std::vector<int>& pointValues,
                     bool* matched) override;
    // Despite its name, newStarCell receives the pixel position (top left) of
    // the cell where a star was lit, not its cell coordinates.
    int CaptureFittingTiles(bool markCells, bool popSound, Point* newStarCell) override;
    int PropagateLinkValues(int x, int y) override;
    int TraceLinkStep(int x, int y, int v, int mark) override;
    bool EliminateLines(bool shortOverlay) override;
    bool ApplyGravity(int direction, int spare, int delay) override;
    bool PushTileIn(int side, TileBase* tile) override;
    void RebuildEdgeArray(bool resolve) override;
    // Answers true when NO edge is mismatched, false when some are; the
    // points of the mismatched edges, if any, are filled in all the same.
    bool FindMismatchedEdges(std::vector<Point>& points) const override;
    void RefreshMarkedTiles() override;
    bool GetBorderPath(int x1, int y1, int x2, int y2, std::vector<Point>& points,
                       std::vector<int>& sides) const override;
    bool RotateTileAt(int x, int y) override;
    void GenerateSolvedColours() override;
    void GenerateUnsolvedColours(int oneBlankPercent, int twoBlankPercent) override;

    bool IsBusy() const override;
    void Update() override;

    void ApplyBorderColours(bool keepOnlyContrasting) override;
    void SetColourCount(int count) override;
    void SetOneBlankPercent(int percent) override;
    void SetTwoBlankPercent(int percent) override;
    void SetThreeBlankPercent(int percent) override;
    void SetFourBlankPercent(int percent) override;
    void SetBlackPercent(int percent) override;
    bool ExplodeBombs(bool markCells, bool colourBorder) override;
    bool CollectGems(std::vector<std::unique_ptr<Gem>>& gems) override;

    int TakeStacksPoints() override;
    int TakePuzzlePoints() override;
    int TakeMonstersPoints() override;
    int AwardEmptyCellBonus() override;
    int AwardEmptyCellBonusMonsters() override;

    void ClearEffects() override;
    void MarkCell(int x, int y) override;
    void UnmarkCell(int x, int y) override;
    bool IsCellPlayable(int x, int y) const override;
    bool IsBorderCell(int x, int y) const override;
    bool FindBorderTriangle(int x, int y, int side, int* index) const override;
    void RotateBorderRing() override;
    int GetColourCount() const override;
    void TakePendingEvents(std::vector<std::unique_ptr<Gem>>& gems) override;
    int CountRunningStars() const override;
    int CountPlayableCells() const override;
    int GetTileCount() const override;
    void CountTilesPerMonster(std::vector<int>& counts) const override;
    Point FindRandomFreeCell(int colourKey) const override;
    void InitMonsterTracking() override;
    int DetroyMonstersIfAny() override;
    bool IsEffectRunning() const override;
    void FadeOutBoard(bool flag) override;
    void SetStarsOnTop(bool onTop) override;
    Point FindFittingPiece(bool* isMonster) const override;
    SpriteHandle GetFirstLinkSprite() const override;
    bool ShowHint() override;

    // Board effects drawn by the rules passes: a climbing "+value" pop-up and
    // a growing ring.
    void DrawBonus(int value, Point at, int colour, int delay, const std::string& sound);
    void DrawRoundFX(Point centre, int colour, int delay, bool popSound);

    // Views of the board for tests and benchmarks, and the edge-array access
    // the line search works with.
    int GetRows() const { return rows_; }
    int GetColumns() const { return columns_; }
    int GetOriginX() const { return originX_; }
    int GetOriginY() const { return originY_; }
    int GetCellKind(int x, int y) const;  // kCellKindOutside for a cell outside the grid
    bool IsCellMarked(int x, int y) const;
    // The colour value of one triangle of the edge array; -1 outside the grid.
    int GetEdge(int x, int y, int side) const;
    void SetEdge(int x, int y, int side, int value);
    const std::vector<int>& GetEdges() const { return edges_; }
    // The link search numbers the triangles in the edge array itself and reads
    // their real values from this copy; RestoreEdges puts them back.
    void SaveEdges();
    void RestoreEdges();
    TileBase* GetTile(int i) const;
    int GetTileSerial(int i) const;
    int GetBorderTriangleCount() const { return static_cast<int>(borderTriangles_.size()); }
    BorderTriangle* GetBorderTriangle(int i) const;
    Point GetBorderTriangleCell(int i) const;
    struct RingSlot {
        Point position;  // top-left pixel of the triangle's cell at construction
        int direction;
        Point nextPosition;  // the clockwise successor's
        int nextDirection;
    };
    int GetRingSlotCount() const { return static_cast<int>(ringDirections_.size()); }
    RingSlot GetRingSlot(int i) const;
    int GetEffectCount() const { return static_cast<int>(effectHolders_.size()); }
    std::vector<SpriteHandle> GetEffectSprites(int holder) const;
    const Effect* GetEffect(int holder) const;

private:
    bool IsInGrid(int x, int y) const { return x >= 0 && x < columns_ && y >= 0 && y < rows_; }
    int CellIndex(int x, int y) const { return x * rows_ + y; }
    int EdgeIndex(int x, int y, int side) const { return CellIndex(x, y) * 4 + side; }
    // The triangle of the neighbouring cell that faces side `side` of (x, y),
    // as an index into the edge array; -1 when the neighbour lies outside.
    int FacingEdgeIndex(int x, int y, int side) const;
    // The facing rule shared by the fitting passes: neither side black, the
    // facing triangle present, and the two equal or one of them blank.
    static bool SideFits(int own, int facing);
    int RandomColour() const;

    void MarkCellsFromLists(const std::vector<Point>& topList, const std::vector<Point>& rightList,
                            const std::vector<Point>& bottomList, const std::vector<Point>& leftList);
    void ColourBorderEdges(const std::vector<Point>& list, int side, int colour);
    void CreateBorderTriangles();
    void BuildRingTables();
    void CreateCellDecorations();
    // Takes a tile onto the board at (x, y): position, the three parallel
    // lists and its serial.
    void AddBoardTile(std::unique_ptr<TileBase> tile, int x, int y);
    // Takes board tile `index` out of the three parallel lists.
    std::unique_ptr<TileBase> DetachBoardTile(int index);
    void WriteTileSides(const TileBase& tile, int x, int y);
    std::unique_ptr<TileBase> MakeTile(int north, int east, int south, int west, int bombKind, bool withGem) const;
    void FillCellColours(int x, int y, int oneBlankPercent, int twoBlankPercent, bool avoidFourEqual);
    bool SettleCellColours(int x, int y, int oneBlankPercent, int twoBlankPercent);

    // Board effects: the sprites become layers of a new holder carrying the
    // effect; the update deletes holder and sprites once the effect stops.
    // `prepare` places or scales the holder before its effect starts.
    void AddBoardEffect(const std::vector<SpriteHandle>& sprites, std::unique_ptr<Effect> effect,
                        const std::function<void(SpriteGroup&)>& prepare = {});
    // A board sprite placed and tinted; 0 when the image could not be made.
    static SpriteHandle MakeEffectSprite(const std::string& path, int x, int y, std::uint32_t tint, std::uint8_t alpha);
    void AddRoundRing(Point centre, int colour, int delay, const std::string& sound, std::uint8_t alpha);
    void ReapBoardEffects();
    void DrawMatchEffects(const std::vector<Point>& points, const std::vector<int>& colours,
                          const std::vector<int>& pointValues, bool placing);

    // The rules passes' shared steps.
    // The capture rule: all four sides of the tile on (x, y) fit what faces them.
    bool IsTileComplete(int x, int y) const;
    // Blank border triangles next to the tile on (x, y) take its side colours
    // (never black); with `log` each recolouring is written to the debug log.
    void ColourBorderNextTo(int x, int y, const TileBase& tile, bool log);
    // Moves board tile `index` to the leaving tiles, with its cell and serial.
    void TakeTileOffBoard(int index);
    // Drops the emptied entries of the tile lists, from the last to the first.
    void DropEmptyTileEntries();
    void CountMonsterHit(int monsterId, Point cell);
    struct BombVictim {
        int tile;    // index in tiles_
        int rank;    // (rank + 2) * 5 is its fade delay
        int colour;  // of the bomb that destroyed it, for its pop-up
    };
    void ShowExplosionRings(Point topLeft, int delay);
    void BlastAround(Point cell, int bombKind, int rankOffset, int colour, std::vector<BombVictim>& victims);
    int AwardEmptyCells(int& counter, bool numbersToFront);
    // Follows a chain back from the marked end; false when it cannot be
    // followed. `seed` receives the wall value it started from.
    bool TraceChain(int best, int mark, int& seed);
    void RemoveLineTiles(int mark, bool shortOverlay);
    void ReplaceGhostLinks(int mark);
    bool HintSidePasses(int x, int y, int side, int value) const;
    void ShowHintCursors(Point cell);

    int cellSize_ = 64;
    int rows_ = 0;
    int columns_ = 0;
    int originX_ = 0;
    int originY_ = 0;
    int colourCount_ = 0;
    std::vector<Point> tileCells_;  // parallel to tiles_
    std::vector<int> edges_;
    std::vector<std::uint8_t> cellMarks_;
    int placementCounter_ = 0;
    int oneBlankPercent_ = 0;
    int twoBlankPercent_ = 0;
    int threeBlankPercent_ = 0;
    int fourBlankPercent_ = 0;
    int blackPercent_ = 0;
    std::vector<SpriteHandle> cellBackgroundSprites_;
    std::vector<SpriteHandle> starSprites_;
    int bottomColour_ = 0;
    int leftColour_ = 0;
    int rightColour_ = 0;
    int topColour_ = 0;
    std::vector<int> cellKinds_;
    std::vector<std::unique_ptr<BorderTriangle>> borderTriangles_;
    std::vector<Point> borderTriangleCells_;  // parallel to borderTriangles_
    std::vector<SpriteHandle> effectSprites_;
    std::vector<std::unique_ptr<SpriteGroup>> effectHolders_;
    std::vector<int> effectFirstSprite_;  // parallel to effectHolders_
    std::vector<int> effectLastSprite_;
    std::vector<SpriteHandle> bonusSprites_;
    std::vector<std::unique_ptr<SpriteGroup>> bonusHolders_;
    int stacksPoints_ = 0;
    int puzzlePoints_ = 0;
    int monstersPoints_ = 0;
    // One entry per border triangle as it was at construction.
    std::vector<int> ringDirections_;
    std::vector<int> ringNextDirections_;
    std::vector<Point> ringPositions_;
    std::vector<Point> ringNextPositions_;
    std::vector<std::unique_ptr<Gem>> pendingGems_;
    std::vector<int> monsterSizes_;
    std::vector<int> monsterHits_;
    std::vector<Point> hitCells_;
    std::vector<int> hitIds_;
    bool puzzleMode_ = false;
    bool starsOnTop_ = true;
    bool endingFlag_ = false;
    std::vector<SpriteHandle> linkSprites_;
    std::vector<int> linkPulse_;
    std::vector<int> savedEdges_;
};
