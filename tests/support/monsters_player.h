#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "tests/support/monsters_move_search.h"

class BlocksScreen;
class CSquareGrid;
struct BoardModel;
struct MonsterPlan;
struct PoolTile;
class TileBase;
class TileGroup;

// A headless Monsters player for tests and the level runs. It reads only what
// a player sees (the screen's waiting and held pieces, the board's tiles and
// their sides) and answers with the mouse: presses, moves and releases at
// pixel positions, sent through the three calls it is given. Each tick it
// does at most one thing and then waits for the pieces to come to rest.
class MonstersPlayer {
public:
    struct Mouse {
        std::function<void(int x, int y)> move;
        std::function<void(int x, int y)> down;
        std::function<void(int x, int y)> up;
    };

    explicit MonstersPlayer(Mouse mouse) : mouse_(std::move(mouse)) {}

    void Act(const BlocksScreen& screen);

    // The moves the player tries on a copy of the board: turn a single tile
    // where it lies, move a single tile and turn it there, or move a whole
    // monster.
    enum class MoveKind { Turn, MoveTile, MoveMonster };

    // The sides a tile shows after `turns` quarter turns clockwise on screen
    // (one click each).
    static std::vector<int> TurnedSides(const std::vector<int>& sides, int turns);

    // The board as the player sees it, three text lines a row of cells: each
    // tile's sides (0 blank, 1..7 a colour, B black) round its monster's
    // letter (a for monster 1, '.' a single tile), '_' a free cell, what the
    // frame shows beside a playable cell, '#' elsewhere.
    static std::string DescribeBoard(const CSquareGrid& board);

    // The board as the player sees it, as plain values its searches work on.
    static BoardModel SeenBoard(const CSquareGrid& board);

    // Moves to make before anything of its own (a test hands the player a
    // plan and checks where the pieces land); whether some are left.
    void Follow(std::vector<SearchMove> moves) { plan_ = std::move(moves); }
    bool HasPlan() const { return !plan_.empty(); }

private:
    struct Target {
        Point cell;
        int turns = 0;
        int score = 0;
        bool found = false;
    };

    void Click(Point at);
    void Drag(Point from, Point to);
    // Drags from a pixel onto a cell, then gives the piece `turns` quarter
    // turns there, one a look.
    void DropAt(const CSquareGrid& board, Point from, Point cell, int turns);
    // Gives the tile on `cell` `turns` quarter turns (at least one), one a look.
    void TurnAt(const CSquareGrid& board, Point cell, int turns);
    bool PlaceMonster(const BlocksScreen& screen, const CSquareGrid& board, const TileGroup& monster);
    // Gives the waiting monster one quarter turn when `turns` is above 0
    // (true), else drags it so that its top-left cell lands on `cell`.
    bool TurnOrSetDownMonster(const CSquareGrid& board, const TileGroup& monster, Point cell, int turns);
    bool PlaceTile(const BlocksScreen& screen, const CSquareGrid& board, const TileBase& tile);
    bool MendMismatch(const CSquareGrid& board);
    // One move towards a board on which every side of a monster fits, found
    // by a search of the single tiles and the waiting tile round it; false
    // when there is none to make.
    bool FollowMonsterPlan(const CSquareGrid& board, const TileBase* waiting);
    // The next move of a plan found on `m` for the tiles of `pool`; no tile
    // steps aside onto `reserved`.
    bool MakePlanMove(const CSquareGrid& board, const BoardModel& m, const std::vector<PoolTile>& pool,
                      const MonsterPlan& plan, const TileBase* waiting, Point reserved);
    // The next move of the plan being followed; false (and the plan
    // dropped) when the board is no longer as it expects.
    bool FollowSchedule(const CSquareGrid& board, const TileBase* waiting);
    // Moves single tiles so that the waiting tile has a spot without a bad
    // fit, found by a search of a fixed number of nodes.
    bool MakeRoomByShuffle(const CSquareGrid& board, const TileBase& tile);
    bool PutDownHeldPiece(const BlocksScreen& screen, const CSquareGrid& board);
    // Carries the monster on the pointer so that its bounding box's top-left
    // lands on `cell`, and lets it go there.
    void SetDownHeldMonster(const CSquareGrid& board, const TileGroup& monster, Point cell);
    Target BestCellFor(const CSquareGrid& board, const std::vector<int>& sides,
                       const std::vector<Point>& avoid = {}) const;
    // Moves a single tile out of the spot where the monster would fit best.
    bool ClearSpotForMonster(const CSquareGrid& board, const TileGroup& monster);
    Target LeastBadCellFor(const CSquareGrid& board, const std::vector<int>& sides) const;
    // Moves a single tile out of a cell where a tile of these sides fits.
    bool MakeRoomFor(const CSquareGrid& board, const std::vector<int>& sides);

    // A move found on a copy of the board, made with the mouse: Turn turns
    // the tile at `from`, MoveTile moves it to `to` and turns it there,
    // MoveMonster moves the monster lying on `cells` by the offset `to`.
    void MakeMove(const CSquareGrid& board, MoveKind kind, Point from, Point to, int turns,
                  const std::vector<Point>& cells);
    // The waiting tile or monster set down where the fewest bad fits remain
    // after one more board move; false when no spot leaves none.
    bool PlaceTileMended(const CSquareGrid& board, const TileBase& tile, bool anyway);
    bool PlaceMonsterMended(const CSquareGrid& board, const TileGroup& monster, bool anyway);
    // Moves a single tile out of the spot that the fewest keep the waiting
    // monster from, or turns the monster when no spot can be cleared.
    bool MakeRoomForMonster(const CSquareGrid& board, const TileGroup& monster);

    // Searches the player's own moves for the piece waiting now (or, with
    // none, for a board with fewer bad fits) and starts on the best found;
    // false when the search has nothing to offer.
    bool SearchAndMove(const BlocksScreen& screen, const CSquareGrid& board);
    // The next move of the searched plan; false (and the plan dropped) when
    // the board no longer lets it be made.
    bool FollowPlan(const BlocksScreen& screen, const CSquareGrid& board);
    // A bad fit that the searches above cannot mend, or a waiting tile or
    // monster they find no spot for without one: a search of every
    // arrangement of the board's pieces (and the waiting piece) for one
    // without a bad fit, followed as a plan. A piece that no arrangement
    // takes is put down where the fewest bad fits remain. False when there
    // is nothing to do.
    bool RepairByArrangement(const BlocksScreen& screen, const CSquareGrid& board);

    // The moves still to make of the last search, and the board and piece
    // that the last search found nothing for.
    std::vector<SearchMove> plan_;
    std::uint64_t fruitlessSearch_ = 0;
    // The piece the deep searches were for, and how many it has had.
    std::uint64_t searchedPiece_ = 0;
    int deepSearches_ = 0;
    int mendSearches_ = 0;
    // The piece the layout searches were for, and how many it has had.
    std::uint64_t repairPiece_ = 0;
    int repairSearches_ = 0;
    // Boards (with the waiting piece) that the layout search found no way
    // out of.
    std::set<std::uint64_t> fruitlessRepairs_;
    // The last board (with the waiting piece) that no layout of its pieces
    // and the piece leaves without a bad fit.
    std::uint64_t hopelessBoard_ = 0;
    // The last board (with the wave's last tile) searched for a layout that
    // destroys a monster.
    std::uint64_t destroySearch_ = 0;
    bool timed_ = false;
    // Looks in a row that found a bad fit on the board.
    int stuckMends_ = 0;
    // Boards the timed search for a mend has already left.
    std::set<std::uint64_t> seenBoards_;
    Mouse mouse_;
    // Looks at the waiting monster in its box since it came.
    int monsterTurnsInBox_ = 0;
    int wait_ = 0;
    // The last plan's tiles round the monster (cell, sides), tried first by
    // the next search so that the plan holds from move to move.
    std::vector<std::pair<Point, std::array<int, 4>>> planMemory_;
    // Moves made for the present waiting tile, and the board and tile that
    // the last search found no plan for.
    std::uint64_t planTile_ = 0;
    // The piece waiting at this look (see PieceShown).
    std::uint64_t shownPiece_ = 0;
    int planMoves_ = 0;
    std::uint64_t fruitlessBoard_ = 0;
    // The moves of the plan being followed, each with the sides the tile
    // shows before it (from -1, -1: the waiting tile).
    struct ScheduledMove {
        Point from;
        Point to;
        int turns = 0;
        std::array<int, 4> sides{};
    };
    std::vector<ScheduledMove> schedule_;
    // Quarter turns still to give a tile just put down, and its cell.
    int pendingTurns_ = 0;
    Point pendingCell_;
};
