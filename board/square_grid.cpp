/*
 * Builds a board of square cells from four lists of border cells and answers questions about its
 * cells, sides and pixels. Cell kinds, marks and sides lie in flat arrays sized once in the
 * constructor, and nearly all access goes through a grid check that gives a neutral answer outside
 * the board. Construction is a chain: the lists give the cell kinds and the side colours, these
 * give the border triangles, and the triangles give the clockwise ring tables. Sprites come last
 * and are left out when there is no renderer, while the rest of the board still works.
 */
#include "board/square_grid.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "board/border_triangle.h"
#include "board/cell_sides.h"
#include "board/gem.h"
#include "board/tile_base.h"
#include "engine/effects/blink.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "engine/sound_manager.h"
#include "engine/sprite_group.h"
#include "platform/debug_log.h"

namespace {

struct BoardSound {
    const char* name;
    const char* path;
    int channel;
};

// One table serves both the loading in the constructor and the unloading in the destructor, so the
// names cannot drift apart.
constexpr BoardSound kBoardSounds[] = {
    {"Explosion", "Data/Sounds/Explosion.wav", 2}, {"Pop1", "Data/Sounds/Pop1.wav", 0},
    {"Pop2", "Data/Sounds/Pop2.wav", 0},           {"Pop3", "Data/Sounds/Pop3.wav", 0},
    {"Pop4", "Data/Sounds/Pop4.wav", 0},           {"Line", "Data/Sounds/CaptureTime.wav", 4},
};

}  // namespace

// The single blank percentage fills all four blank settings, which the setters can later change
// one by one.
CSquareGrid::CSquareGrid(int columns, int rows, int originX, int originY, int colourCount, int topColour,
                         int rightColour, int bottomColour, int leftColour, const std::vector<Point>& topList,
                         const std::vector<Point>& rightList, const std::vector<Point>& bottomList,
                         const std::vector<Point>& leftList, int blankPercent, int blackPercent, int /*unused*/,
                         bool puzzleMode)
    : CGrid(puzzleMode),
      rows_(std::max(rows, 0)),
      columns_(std::max(columns, 0)),
      originX_(originX),
      originY_(originY),
      colourCount_(colourCount),
      oneBlankPercent_(blankPercent),
      twoBlankPercent_(blankPercent),
      threeBlankPercent_(blankPercent),
      fourBlankPercent_(blankPercent),
      blackPercent_(blackPercent),
      bottomColour_(bottomColour),
      leftColour_(leftColour),
      rightColour_(rightColour),
      topColour_(topColour),
      puzzleMode_(puzzleMode) {
    const int cells = rows_ * columns_;
    // Four sides per cell, where -1 means that the side holds nothing.
    edges_.assign(static_cast<std::size_t>(cells) * 4, -1);
    cellMarks_.assign(cells, 0);
    cellKinds_.assign(cells, kCellKindOutside);

    // The order matters: the triangles need the cell kinds and the side colours, the ring tables
    // need the triangles, and the decorations need to know which cells are playable.
    MarkCellsFromLists(topList, rightList, bottomList, leftList);
    // A wall is coloured on the side that faces into the board, so the top list gets side 2
    // (south), the right list 3 (west), the bottom list 0 (north) and the left list 1 (east).
    ColourBorderEdges(topList, 2, topColour_);
    ColourBorderEdges(rightList, 3, rightColour_);
    ColourBorderEdges(bottomList, 0, bottomColour_);
    ColourBorderEdges(leftList, 1, leftColour_);
    CreateBorderTriangles();
    BuildRingTables();
    CreateCellDecorations();

    if (g_SoundManager != nullptr) {
        for (const BoardSound& sound : kBoardSounds) {
            g_SoundManager->Load(sound.path, sound.name, sound.channel);
        }
    }
}

// The renderer and the sound manager are tested separately, so a board can be destroyed after
// either has gone.
CSquareGrid::~CSquareGrid() {
    borderTriangles_.clear();
    pendingGems_.clear();
    effectHolders_.clear();
    bonusHolders_.clear();
    effectFirstSprite_.clear();
    effectLastSprite_.clear();
    if (g_Renderer != nullptr) {
        for (const auto* list :
             {&effectSprites_, &bonusSprites_, &cellBackgroundSprites_, &starSprites_, &linkSprites_}) {
            for (SpriteHandle handle : *list) {
                // Cells that got no sprite keep the handle 0.
                if (handle != 0) g_Renderer->DeleteSprite(handle);
            }
        }
    }
    if (g_SoundManager != nullptr) {
        for (const BoardSound& sound : kBoardSounds) {
            g_SoundManager->Unload(sound.name);
        }
    }
}

// Works in two passes: the first marks the listed cells as border, the second fills the cells
// between them. The kinds must all start as outside.
void CSquareGrid::MarkCellsFromLists(const std::vector<Point>& topList, const std::vector<Point>& rightList,
                                     const std::vector<Point>& bottomList, const std::vector<Point>& leftList) {
    // A list cell outside the grid would index past the cell arrays: it is
    // left out (and logged), the rest of the board is built as given.
    std::vector<std::uint8_t> inRight(cellKinds_.size(), 0);
    std::vector<std::uint8_t> inLeft(cellKinds_.size(), 0);
    const auto mark = [&](const std::vector<Point>& list, std::vector<std::uint8_t>* flags) {
        for (const Point& cell : list) {
            if (!IsInGrid(cell.x, cell.y)) {
                char line[96];
                std::snprintf(line, sizeof line, "CSquareGrid : case de bordure (%d,%d) hors de la grille, ignorée",
                              cell.x, cell.y);
                platform::WriteDebugLine(line);
                continue;
            }
            cellKinds_[CellIndex(cell.x, cell.y)] = kCellKindBorder;
            if (flags != nullptr) (*flags)[CellIndex(cell.x, cell.y)] = 1;
        }
    };
    mark(topList, nullptr);
    mark(rightList, &inRight);
    mark(bottomList, nullptr);
    mark(leftList, &inLeft);

    // Row by row, a right-list cell closes the playable run and a left-list
    // cell opens one (a cell in both is a one-cell wall between two parts).
    for (int y = 0; y < rows_; ++y) {
        // Each row starts outside, so a row without a left-list cell has no playable cell. With a
        // left cell at x = 0 and a right cell at x = 4, cells 1 to 3 become playable and cell 5
        // stays outside.
        int current = kCellKindOutside;
        for (int x = 0; x < columns_; ++x) {
            const int index = CellIndex(x, y);
            if (cellKinds_[index] == kCellKindBorder) {
                // Right is tested before left so that a cell in both lists ends by opening a run.
                // A cell found only in the top or bottom list leaves the run as it is.
                if (inRight[index]) current = kCellKindOutside;
                if (inLeft[index]) current = kCellKindPlayable;
            } else {
                cellKinds_[index] = current;
            }
        }
    }
}

// Cells outside the grid are passed over without a message, since MarkCellsFromLists has already
// logged them. A cell in two lists gets a colour on two different sides.
void CSquareGrid::ColourBorderEdges(const std::vector<Point>& list, int side, int colour) {
    for (const Point& cell : list) {
        if (IsInGrid(cell.x, cell.y)) {
            edges_[EdgeIndex(cell.x, cell.y, side)] = colour;
        }
    }
}

// Makes one triangle for each side of a border cell that holds a value, so a corner cell in two
// lists yields two. The order of creation is the index used by GetBorderTriangle and GetRingSlot.
void CSquareGrid::CreateBorderTriangles() {
    for (int x = 0; x < columns_; ++x) {
        for (int y = 0; y < rows_; ++y) {
            if (cellKinds_[CellIndex(x, y)] != kCellKindBorder) {
                continue;
            }
            for (int side = 0; side < 4; ++side) {
                const int value = edges_[EdgeIndex(x, y, side)];
                if (value == -1) {
                    continue;
                }
                auto triangle = std::make_unique<BorderTriangle>(value, side);
                const Point pixel = CellToPixel(x, y);
                triangle->SetPosition(pixel.x, pixel.y);
                borderTriangles_.push_back(std::move(triangle));
                // Kept in step with borderTriangles_: the same index gives the triangle and its
                // cell.
                borderTriangleCells_.push_back({x, y});
            }
        }
    }
}

void CSquareGrid::BuildRingTables() {
    // Built from the construction-time cells and sides, so the tables exist
    // (and agree) with or without a renderer.
    const int count = static_cast<int>(borderTriangles_.size());
    for (int i = 0; i < count; ++i) {
        ringPositions_.push_back(CellToPixel(borderTriangleCells_[i].x, borderTriangleCells_[i].y));
        ringDirections_.push_back(borderTriangles_[i]->GetDirection());
    }
    // A plain search by side and exact pixel position. It makes the build quadratic in the number
    // of triangles, but it runs only during construction.
    const auto find = [&](int side, Point at) {
        for (int i = 0; i < count; ++i) {
            if (ringDirections_[i] == side && ringPositions_[i] == at) return i;
        }
        return -1;
    };
    struct Try {
        int side;
        int dx;
        int dy;
    };
    const int s = cellSize_;
    // Per side of the triangle: the next one clockwise along the same border,
    // the inner corner in the same cell, then the outer corner diagonally.
    const Try tries[4][3] = {
        {{0, -s, 0}, {3, 0, 0}, {1, -s, -s}},  // north: bottom border, moving left
        {{1, 0, -s}, {0, 0, 0}, {2, s, -s}},   // east: left border, moving up
        {{2, s, 0}, {1, 0, 0}, {3, s, s}},     // south: top border, moving right
        {{3, 0, s}, {2, 0, 0}, {0, -s, s}},    // west: right border, moving down
    };
    for (int i = 0; i < count; ++i) {
        const Point at = ringPositions_[i];
        int next = -1;
        // The first match wins, so a straight run is preferred to a corner. With s = 40, a north
        // triangle at (200,400) looks for north at (160,400), then west at (200,400), then east at
        // (160,360).
        for (const Try& t : tries[ringDirections_[i]]) {
            next = find(t.side, {at.x + t.dx, at.y + t.dy});
            if (next >= 0) break;
        }
        if (next < 0) next = i;  // no successor: it stays where it is
        // The successor is stored as a position and a direction, not as an index, so a slot can be
        // used without looking up another one.
        ringNextPositions_.push_back(ringPositions_[next]);
        ringNextDirections_.push_back(ringDirections_[next]);
    }
}

// The arrays get their full size before the renderer is tested, so a cell index stays valid
// without one. Cells that are not playable keep a 0 handle and a null group.
void CSquareGrid::CreateCellDecorations() {
    const int cells = rows_ * columns_;
    cellBackgroundSprites_.assign(cells, 0);
    starSprites_.assign(cells, 0);
    cellBackgrounds_.resize(cells);
    cellStars_.resize(cells);
    if (g_Renderer == nullptr) {
        return;
    }
    const int s = cellSize_;
    // The factor is 1/64: a cell of 64 pixels gives scale 1 and one of 32 gives 0.5.
    const float scale = static_cast<float>(s) * 0.015625f;
    for (int x = 0; x < columns_; ++x) {
        for (int y = 0; y < rows_; ++y) {
            if (!IsCellPlayable(x, y)) {
                continue;
            }
            const int index = CellIndex(x, y);
            const SpriteHandle background = g_Renderer->CreatePicture("Data/Images/FondGrille.png");
            SpriteRecord& record = g_Renderer->GetSprite(background);
            record.x = originX_ + x * s;
            record.y = originY_ + y * s;
            record.scaleX = scale;
            record.scaleY = scale;
            cellBackgroundSprites_[index] = background;
            cellBackgrounds_[index] = std::make_unique<SpriteGroup>();
            cellBackgrounds_[index]->AddLayer(background);
            // The phase draw makes the backgrounds shimmer out of step.
            cellBackgrounds_[index]->SetEffect(std::make_unique<Blink>(RandomInt(50) + 1, 50, 0));

            // Only puzzle boards get stars. They are created here for every playable cell but
            // start at alpha 0.
            if (puzzleMode_) {
                const int half = static_cast<int>(static_cast<unsigned>(s) / 2u);
                const SpriteHandle star = g_Renderer->CreatePicture("Data/Images/StarPuzzle.png");
                SpriteRecord& starRecord = g_Renderer->GetSprite(star);
                // Half a cell minus 16 pixels: in a cell of 64 the star is placed 16 pixels in
                // from the cell's corner.
                starRecord.x = originX_ + x * s + half - 16;
                starRecord.y = originY_ + y * s + half - 16;
                starRecord.scaleX = scale;
                starRecord.scaleY = scale;
                starRecord.SetColour(0x00FFFFFFu);
                starSprites_[index] = star;
                cellStars_[index] = std::make_unique<SpriteGroup>();
                cellStars_[index]->AddLayer(star);
                cellStars_[index]->SetAlpha(0);
            }
        }
    }
}

// Gives the top-left pixel of the cell. Nothing is checked, so cells outside the grid also get a
// position.
Point CSquareGrid::CellToPixel(int x, int y) const {
    return {originX_ + x * cellSize_, originY_ + y * cellSize_};
}

// Writes `cell` only when it returns true; otherwise the caller's value stays as it was.
bool CSquareGrid::PixelToCell(int px, int py, Point& cell) const {
    if (cellSize_ == 0) {
        return false;
    }
    // Unsigned differences: a pixel left of or above the origin is far off
    // the board rather than in column or row 0.
    const unsigned column = static_cast<unsigned>(px - originX_) / static_cast<unsigned>(cellSize_);
    const unsigned row = static_cast<unsigned>(py - originY_) / static_cast<unsigned>(cellSize_);
    if (column >= static_cast<unsigned>(columns_) || row >= static_cast<unsigned>(rows_)) {
        return false;
    }
    cell = {static_cast<int>(column), static_cast<int>(row)};
    return true;
}

// The column is not checked; the column count itself gives the same value as GetRight.
int CSquareGrid::GetColumnX(int column) const {
    return column * cellSize_ + originX_;
}
int CSquareGrid::GetTop() const {
    return originY_;
}
// The first pixel row below the board: 10 rows of 40 pixels from an origin of 20 give 420.
int CSquareGrid::GetBottom() const {
    return rows_ * cellSize_ + originY_;
}
int CSquareGrid::GetLeft() const {
    return originX_;
}
int CSquareGrid::GetRight() const {
    return columns_ * cellSize_ + originX_;
}
int CSquareGrid::GetRightBound() const {
    return GetRight();
}
int CSquareGrid::GetCellSize() const {
    return cellSize_;
}

// Stored as given; RandomColour deals with a count below 1.
void CSquareGrid::SetColourCount(int count) {
    colourCount_ = count;
}
void CSquareGrid::SetOneBlankPercent(int percent) {
    oneBlankPercent_ = percent;
}
void CSquareGrid::SetTwoBlankPercent(int percent) {
    twoBlankPercent_ = percent;
}
void CSquareGrid::SetThreeBlankPercent(int percent) {
    threeBlankPercent_ = percent;
}
void CSquareGrid::SetFourBlankPercent(int percent) {
    fourBlankPercent_ = percent;
}
void CSquareGrid::SetBlackPercent(int percent) {
    blackPercent_ = percent;
}
int CSquareGrid::GetColourCount() const {
    return colourCount_;
}
void CSquareGrid::SetStarsOnTop(bool onTop) {
    starsOnTop_ = onTop;
}

// False outside the grid, so neighbours of an edge cell can be tested without a check beforehand.
bool CSquareGrid::IsCellPlayable(int x, int y) const {
    return IsInGrid(x, y) && cellKinds_[CellIndex(x, y)] == kCellKindPlayable;
}

bool CSquareGrid::IsBorderCell(int x, int y) const {
    return IsInGrid(x, y) && cellKinds_[CellIndex(x, y)] == kCellKindBorder;
}

// Scans the whole board on each call.
int CSquareGrid::CountPlayableCells() const {
    return static_cast<int>(std::count(cellKinds_.begin(), cellKinds_.end(), kCellKindPlayable));
}

int CSquareGrid::GetCellKind(int x, int y) const {
    return IsInGrid(x, y) ? cellKinds_[CellIndex(x, y)] : kCellKindOutside;
}

bool CSquareGrid::IsCellMarked(int x, int y) const {
    return IsInGrid(x, y) && cellMarks_[CellIndex(x, y)] != 0;
}

// Outside the grid, or for a side outside 0..3, the answer is the same -1 as for a side that holds
// nothing.
int CSquareGrid::GetEdge(int x, int y, int side) const {
    return IsInGrid(x, y) && side >= 0 && side < 4 ? edges_[EdgeIndex(x, y, side)] : -1;
}

// A cell or side out of range is ignored without a message.
void CSquareGrid::SetEdge(int x, int y, int side, int value) {
    if (IsInGrid(x, y) && side >= 0 && side < 4) {
        edges_[EdgeIndex(x, y, side)] = value;
    }
}

// There is one snapshot: a second save replaces the first.
void CSquareGrid::SaveEdges() {
    savedEdges_ = edges_;
}

void CSquareGrid::RestoreEdges() {
    // Before any save the snapshot is empty and the sides stay as they are. A restore copies the
    // snapshot, so it can be repeated.
    if (savedEdges_.size() == edges_.size()) {
        edges_ = savedEdges_;
    }
}

// The grid keeps ownership of the tile; an index out of range gives null.
TileBase* CSquareGrid::GetTile(int i) const {
    return i >= 0 && i < static_cast<int>(tiles_.size()) ? tiles_[i].get() : nullptr;
}

int CSquareGrid::GetTileSerial(int i) const {
    return i >= 0 && i < static_cast<int>(tileSerials_.size()) ? tileSerials_[i] : 0;
}

BorderTriangle* CSquareGrid::GetBorderTriangle(int i) const {
    return i >= 0 && i < GetBorderTriangleCount() ? borderTriangles_[i].get() : nullptr;
}

// The default point for a bad index can look like a real cell, so the index has to be checked by
// the caller if that matters.
Point CSquareGrid::GetBorderTriangleCell(int i) const {
    return i >= 0 && i < GetBorderTriangleCount() ? borderTriangleCells_[i] : Point{};
}

CSquareGrid::RingSlot CSquareGrid::GetRingSlot(int i) const {
    if (i < 0 || i >= GetRingSlotCount()) {
        return {};
    }
    return {ringPositions_[i], ringDirections_[i], ringNextPositions_[i], ringNextDirections_[i]};
}

// Finds the side of the neighbouring cell that touches this one, or -1 at the grid's rim. East (1)
// of a cell touches west (3) of the cell to its right. `side` is used as an index unchecked and
// must be 0..3.
int CSquareGrid::FacingEdgeIndex(int x, int y, int side) const {
    const int nx = x + kSideDx[side];
    const int ny = y + kSideDy[side];
    if (!IsInGrid(nx, ny)) {
        return -1;
    }
    return EdgeIndex(nx, ny, (side + 2) % 4);
}

// 0 fits any colour, while black and an empty facing side fit nothing. Side 3 fits 3 or 0, but not
// 4 or -1.
bool CSquareGrid::SideFits(int own, int facing) {
    return own != kBlackSide && facing != kBlackSide && facing != -1 && (own == facing || own == 0 || facing == 0);
}

// Gives 1 up to the colour count, so the 0 that fits everything is not drawn. A count of zero or
// less gives colour 1.
int CSquareGrid::RandomColour() const {
    return RandomInt(std::max(colourCount_, 1)) + 1;
}

// Reading also resets the total to 0, so the same points are not handed out twice. The two methods
// below work the same way on their own totals.
int CSquareGrid::TakeStacksPoints() {
    return std::exchange(stacksPoints_, 0);
}

int CSquareGrid::TakePuzzlePoints() {
    return std::exchange(puzzlePoints_, 0);
}

int CSquareGrid::TakeMonstersPoints() {
    return std::exchange(monstersPoints_, 0);
}
