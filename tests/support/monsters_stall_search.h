#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/geometry.h"

class BlocksScreen;
class CSquareGrid;

// Evidence for a Monsters game that was not won: from the position it ended
// on, is there an arrangement of the pieces that capture time would accept
// (no bad fit on the board, every piece that must be placed placed), and does
// one of them also destroy a monster? The search sees more than a player: it
// knows the tiles still in the tray and the order they come in.

// What a side faces when no playable cell lies across it: a triangle of the
// frame (-1 when the cell there has none), or the outer edge of the grid.
inline constexpr int kOutsideGrid = -2;

struct StallPiece {
    enum class From { Board, Held, Dealt, WaitingMonster, HeldMonster, Tray };
    From from = From::Board;
    // Tray place (1-based) of a tray tile; the monster's id for a monster.
    int place = 0;
    int monsterId = 0;
    // Each tile's cell: on the board for a board piece, else relative to the
    // first tile (a single tile off the board has the one cell (0, 0)).
    std::vector<Point> cells;
    // Each tile's sides as they face now: north, east, south, west.
    std::vector<std::array<int, 4>> sides;
};

struct StallPosition {
    int columns = 0;
    int rows = 0;
    std::vector<char> playable;  // row by row
    // Per playable cell and side, what lies across when it is not a playable
    // cell: a frame triangle's value or kOutsideGrid.
    std::vector<std::array<int, 4>> frame;
    // Tiles that cannot be lifted (black tiles put down by the game).
    std::vector<Point> fixedCells;
    std::vector<std::array<int, 4>> fixedSides;
    // Everything that can still move or must still be put down. Tray tiles
    // come in the order they will be dealt.
    std::vector<StallPiece> pieces;

    int Index(Point c) const { return c.y * columns + c.x; }
    bool Playable(Point c) const { return c.x >= 0 && c.y >= 0 && c.x < columns && c.y < rows && playable[Index(c)]; }
};

// The position as the screen and its board hold it.
StallPosition ReadStallPosition(const BlocksScreen& screen);
// The board alone, with optional pieces waiting off it.
StallPosition ReadStallPosition(const CSquareGrid& board, const std::vector<StallPiece>& offBoard = {});

// Where one piece ends up: its first tile's cell and its clockwise turns.
struct StallMove {
    int piece = 0;
    Point cell{};
    int turns = 0;
};

struct StallSearchResult {
    enum class Answer { Found, None, BoundReached };
    Answer answer = Answer::None;
    long long nodes = 0;
    // Found: where every piece placed goes (the pieces of the tray that
    // capture time does not wait for are left out).
    std::vector<StallMove> moves;
    // The tray tiles the arrangement has to hold before capture time, and
    // the black tiles among the pieces to come, which the game puts down or
    // throws away by itself and the search leaves out.
    int trayTilesNeeded = 0;
    int blackTilesLeftOut = 0;
    // The monster the arrangement destroys (0 for none asked or found).
    int destroyedMonster = 0;
};

// An arrangement without a bad fit; with destroy, one that also makes every
// side of all the tiles of some monster fit. At most maxNodes cells are tried.
// pinMonsters keeps the monsters on the board where they lie (turning in
// place only): their moves need free cells that a crowded board may lack.
// A search that reaches maxNodes is followed, when deeperNodes is given, by
// a second one of at most deeperNodes that chooses first the cells and
// pieces that ended branches most often; the nodes of both are counted.
StallSearchResult SearchStall(const StallPosition& position, long long maxNodes, bool destroy = false,
                              bool pinMonsters = false, long long deeperNodes = 0);

// The sides a piece's tiles have, and their cells, once moved as told.
std::vector<std::pair<Point, std::array<int, 4>>> PlacedTiles(const StallPosition& position, const StallMove& move);
// Their cells alone.
std::vector<Point> PlacedCells(const StallPosition& position, const StallMove& move);

// One step a player can take: lift the piece whose first tile lies on `from`
// (a piece off the board has from (-1, -1)) and put it down with its first
// tile on `to`, turned `turns` quarter turns clockwise.
struct StallStep {
    int piece = 0;
    Point from{-1, -1};
    Point to{};
    int turns = 0;
};

// The moves in an order that puts every piece down on free cells: the
// board's pieces first, a single tile set aside on a free cell where two
// pieces wait for each other's cells, then the pieces still to come in the
// order they come. Empty when no such order is found.
std::vector<StallStep> OrderStallMoves(const StallPosition& position, const std::vector<StallMove>& moves);

// The board's own verdict on an arrangement: its tiles' sides written into the
// edge array (empty cells as no triangle), FindMismatchedEdges asked, the
// edges put back as they were. True when it finds no mismatched edge.
bool BoardAcceptsArrangement(CSquareGrid& board, const StallPosition& position, const std::vector<StallMove>& moves);

// The evidence line of a game not won, e.g. "player's weakness: an
// arrangement without a bad fit exists (...)".
// Each search is bounded as SearchStall's by maxNodes and deeperNodes.
std::string StallEvidence(const BlocksScreen& screen, long long maxNodes, long long deeperNodes = 0);

// The position in a few lines: the board row by row (each cell its sides
// north, east, south, west, "*" for a fixed tile, a letter for a monster's,
// "." for a free cell), then the pieces off the board in the order they go
// down.
std::string DescribeStallPosition(const StallPosition& position);
