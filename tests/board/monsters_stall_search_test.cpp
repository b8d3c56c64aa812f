// The search for an arrangement that capture time accepts, mostly on the
// small 3 by 3 board (layout 16, cells (1, 1) to (3, 3)), judged by the
// board's own mismatch test and capture pass.

#include <algorithm>
#include <map>

#include "board/border_triangle.h"
#include "board/cell_sides.h"
#include "engine/random.h"
#include "tests/board/rules_fixture.h"
#include "tests/support/monsters_stall_search.h"
#include "tests/support/random_source.h"

namespace {

using Answer = StallSearchResult::Answer;

StallPiece OffBoard(StallPiece::From from, std::array<int, 4> sides, int place = 0) {
    StallPiece piece;
    piece.from = from;
    piece.place = place;
    piece.cells = {{0, 0}};
    piece.sides = {sides};
    return piece;
}

// The frame triangle on the border cell next to a playable cell, facing it.
void ColourFrame(CSquareGrid& board, Point cell, int side, int colour) {
    const Point border{cell.x + kSideDx[side], cell.y + kSideDy[side]};
    for (int i = 0; i < board.GetBorderTriangleCount(); ++i) {
        BorderTriangle& triangle = *board.GetBorderTriangle(i);
        if (board.GetBorderTriangleCell(i) == border && triangle.GetDirection() == (side + 2) % 4)
            triangle.SetColour(colour);
    }
}

class StallSearchTest : public RulesTest {
protected:
    // Carries the search's moves out on the real board: the board's pieces
    // are lifted, every piece is turned as told with the tile's own turn and
    // put down on its cell. The off-board pieces are made from their sides.
    static void Apply(CSquareGrid& board, const StallPosition& position, const std::vector<StallMove>& moves) {
        std::map<std::pair<int, int>, std::unique_ptr<TileBase>> lifted;
        for (const StallMove& move : moves) {
            const StallPiece& piece = position.pieces[move.piece];
            if (piece.from != StallPiece::From::Board) continue;
            for (Point cell : piece.cells) lifted[{cell.x, cell.y}] = board.RemoveTileAt(cell.x, cell.y);
        }
        for (const StallMove& move : moves) {
            const StallPiece& piece = position.pieces[move.piece];
            const auto placed = PlacedTiles(position, move);
            for (std::size_t j = 0; j < piece.cells.size(); ++j) {
                std::unique_ptr<TileBase> tile;
                if (piece.from == StallPiece::From::Board) {
                    tile = std::move(lifted[{piece.cells[j].x, piece.cells[j].y}]);
                } else {
                    const auto& s = piece.sides[j];
                    tile = std::make_unique<Tile>(s[0], s[1], s[2], s[3], 0, false);
                    tile->SetMonsterId(piece.monsterId);
                }
                ASSERT_NE(tile, nullptr);
                // A tile turns only as a tile turns: the sides it ends with
                // must be one of its own turns.
                int turn = 0;
                const float angle = tile->GetAngle();
                while (turn < 4 && SidesOf(*tile) != std::vector<int>(placed[j].second.begin(), placed[j].second.end()))
                    tile->SetAngle(angle - 90.0f * static_cast<float>(++turn));
                ASSERT_LT(turn, 4) << "not a turn of the tile";
                ASSERT_TRUE(board.PlaceTile(tile, placed[j].first.x, placed[j].first.y, false, nullptr));
            }
        }
        board.RebuildEdgeArray(false);
    }

    // Takes the steps one by one as a player would: a piece on the board is
    // lifted whole from where it lies now, turned with the tiles' own turn
    // and put down on cells that must be free; false when a step cannot be
    // taken.
    static bool TakeSteps(CSquareGrid& board, const StallPosition& position, const std::vector<StallStep>& steps) {
        std::map<int, std::pair<Point, int>> now;  // piece -> first cell, turns so far
        for (const StallStep& step : steps) {
            const StallPiece& piece = position.pieces[step.piece];
            std::vector<std::unique_ptr<TileBase>> tiles;
            int turns = 0;
            if (step.from.x >= 0) {
                turns = now.count(step.piece) ? now[step.piece].second : 0;
                if (now.count(step.piece) && now[step.piece].first != step.from) return false;
                for (const auto& [cell, sides] : PlacedTiles(position, {step.piece, step.from, turns}))
                    tiles.push_back(board.RemoveTileAt(cell.x, cell.y));
            } else {
                for (const auto& s : piece.sides) {
                    tiles.push_back(std::make_unique<Tile>(s[0], s[1], s[2], s[3], 0, false));
                    tiles.back()->SetMonsterId(piece.monsterId);
                }
            }
            turns = (turns + step.turns) % 4;
            const auto placed = PlacedTiles(position, {step.piece, step.to, turns});
            for (std::size_t j = 0; j < tiles.size(); ++j) {
                if (tiles[j] == nullptr) return false;
                const float angle = tiles[j]->GetAngle();
                for (int k = 0;
                     k < 4 && SidesOf(*tiles[j]) != std::vector<int>(placed[j].second.begin(), placed[j].second.end());)
                    tiles[j]->SetAngle(angle - 90.0f * static_cast<float>(++k));
                if (!board.PlaceTile(tiles[j], placed[j].first.x, placed[j].first.y, false, nullptr)) return false;
            }
            now[step.piece] = {step.to, turns};
        }
        board.RebuildEdgeArray(false);
        return true;
    }

    static bool NoMismatch(const CSquareGrid& board) {
        std::vector<Point> points;
        return board.FindMismatchedEdges(points);
    }
};

}  // namespace

TEST_F(StallSearchTest, AStallARearrangementMendsIsFoundAndTheBoardAgrees) {
    auto board = MakeLayoutBoard(16, false);
    ColourFrame(*board, {1, 1}, kNorthSide, 1);
    ColourFrame(*board, {3, 1}, kNorthSide, 2);
    // Each of the top corners shows the other's colour to the frame, and the
    // tile between them clashes with both turned as they are; a monster of
    // two tiles below them, and the dealt tile of a colour of its own.
    Put(*board, 1, 1, 2, 3, 0, 0);
    Put(*board, 2, 1, 0, 1, 0, 2);
    Put(*board, 3, 1, 1, 0, 0, 3);
    Put(*board, 1, 2, 0, 0, 0, 0, 0, false, 1);
    Put(*board, 2, 2, 0, 0, 0, 0, 0, false, 1);
    board->RebuildEdgeArray(false);
    ASSERT_EQ(board->GetEdge(1, 0, kSouthSide), 1);
    ASSERT_FALSE(NoMismatch(*board));

    const StallPosition position = ReadStallPosition(
        *board, {OffBoard(StallPiece::From::Dealt, {3, 3, 3, 3}), OffBoard(StallPiece::From::Tray, {1, 1, 0, 0}, 7)});
    ASSERT_EQ(position.pieces.size(), 6u) << "three tiles, one monster, the dealt tile, one in the tray";
    const StallSearchResult found = SearchStall(position, 100000);
    ASSERT_EQ(found.answer, Answer::Found);
    EXPECT_EQ(found.trayTilesNeeded, 1);
    EXPECT_EQ(found.moves.size(), 6u) << "every piece has its place";
    EXPECT_TRUE(BoardAcceptsArrangement(*board, position, found.moves));
    EXPECT_FALSE(NoMismatch(*board)) << "the board's check leaves the board as it was";

    const std::vector<StallStep> steps = OrderStallMoves(position, found.moves);
    ASSERT_FALSE(steps.empty());
    ASSERT_TRUE(TakeSteps(*board, position, steps));
    EXPECT_TRUE(NoMismatch(*board));
    EXPECT_EQ(board->GetTileCount(), 7);
}

// Two tiles that must swap corners, with one free cell between them that
// neither may keep (its frame shows a fourth colour): one is set aside there
// first, and every step lands on free cells.
TEST_F(StallSearchTest, MovesComeInAnOrderAPlayerCanTake) {
    auto board = MakeLayoutBoard(16, false, 4);
    ColourFrame(*board, {1, 1}, kNorthSide, 1);
    ColourFrame(*board, {2, 1}, kNorthSide, 4);
    ColourFrame(*board, {3, 1}, kNorthSide, 2);
    Put(*board, 1, 1, 2, 3, 3, 3);
    Put(*board, 3, 1, 1, 3, 3, 3);
    for (Point c : {Point{1, 2}, Point{2, 2}, Point{3, 2}, Point{1, 3}, Point{2, 3}, Point{3, 3}})
        Put(*board, c.x, c.y, 0, 0, 0, 0, 0, false, c.y == 3 ? 2 : 0);
    board->RebuildEdgeArray(false);
    ASSERT_FALSE(NoMismatch(*board));
    const StallPosition position = ReadStallPosition(*board);
    const StallSearchResult found = SearchStall(position, 100000);
    ASSERT_EQ(found.answer, Answer::Found);
    const std::vector<StallStep> steps = OrderStallMoves(position, found.moves);
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].to, (Point{2, 1})) << "set aside on the free cell";

    // Kept where it lies, the monster only turns on its own cells.
    const StallSearchResult pinned = SearchStall(position, 100000, false, true);
    ASSERT_EQ(pinned.answer, Answer::Found);
    for (const StallMove& move : pinned.moves) {
        const StallPiece& piece = position.pieces[move.piece];
        if (piece.cells.size() < 2) continue;
        std::vector<Point> cells;
        for (const auto& [cell, sides] : PlacedTiles(position, move)) cells.push_back(cell);
        EXPECT_TRUE(std::is_permutation(cells.begin(), cells.end(), piece.cells.begin()));
    }

    ASSERT_TRUE(TakeSteps(*board, position, steps));
    EXPECT_TRUE(NoMismatch(*board));
    EXPECT_EQ(board->GetTileCount(), 8);
}

// Two monsters of two tiles that must swap rows: neither can go first, so
// with a free row one is set aside whole there and comes back once the other
// has moved. With one free cell they walk round each other, a cell at a
// time, the single tile in the way put on the free cell and brought back;
// with no free cell no order exists and none is given.
TEST_F(StallSearchTest, AMonsterIsSetAsideWholeWhenTwoWaitForEachOther) {
    for (const int free : {2, 1, 0}) {
        SCOPED_TRACE(free == 2 ? "a free row" : free == 1 ? "one free cell" : "no free cell");
        auto board = MakeLayoutBoard(16, false);
        Put(*board, 1, 1, 1, 0, 1, 1, 0, false, 1);
        Put(*board, 2, 1, 1, 1, 1, 0, 0, false, 1);
        Put(*board, 1, 2, 2, 0, 2, 2, 0, false, 2);
        Put(*board, 2, 2, 2, 2, 2, 0, 0, false, 2);
        for (Point c : {Point{3, 1}, Point{3, 2}, Point{3, 3}}) Put(*board, c.x, c.y, 3, 3, 3, 3);
        if (free < 2) Put(*board, 1, 3, 3, 3, 3, 3);
        if (free < 1) Put(*board, 2, 3, 3, 3, 3, 3);
        board->RebuildEdgeArray(false);
        const StallPosition position = ReadStallPosition(*board);
        std::vector<StallMove> moves;
        for (int p = 0; p < static_cast<int>(position.pieces.size()); ++p) {
            const StallPiece& piece = position.pieces[p];
            const int dy = piece.monsterId == 1 ? 1 : piece.monsterId == 2 ? -1 : 0;
            moves.push_back({p, {piece.cells[0].x, piece.cells[0].y + dy}, 0});
        }
        const std::vector<StallStep> steps = OrderStallMoves(position, moves);
        if (free == 0) {
            EXPECT_TRUE(steps.empty());
            continue;
        }
        if (free == 2) {
            ASSERT_EQ(steps.size(), 3u);
        }
        ASSERT_FALSE(steps.empty());
        ASSERT_TRUE(TakeSteps(*board, position, steps));
        for (const auto& [cell, monster] :
             {std::pair{Point{1, 1}, 2}, {Point{2, 1}, 2}, {Point{1, 2}, 1}, {Point{2, 2}, 1}}) {
            int index = -1;
            ASSERT_TRUE(board->FindTileAtCell(cell.x, cell.y, &index));
            EXPECT_EQ(board->GetTile(index)->GetMonsterId(), monster);
        }
        for (const StallMove& move : moves)
            for (const auto& [cell, sides] : PlacedTiles(position, move)) {
                int index = -1;
                ASSERT_TRUE(board->FindTileAtCell(cell.x, cell.y, &index));
                EXPECT_EQ(SidesOf(*board->GetTile(index)), std::vector<int>(sides.begin(), sides.end()));
            }
        EXPECT_EQ(board->GetTileCount(), 9 - free);
    }
}

// Random rearrangements of two monsters of two tiles and a few single tiles
// on a crowded board: every order given is taken step by step on the real
// board and leaves each tile on the cell it was sent to.
TEST_F(StallSearchTest, EveryOrderGivenTakesEachPieceWhereItWasSent) {
    ScopedRandomSource random(FixedSequence(30));
    int ordered = 0;
    for (int round = 0; round < 200; ++round) {
        auto board = MakeLayoutBoard(16, false);
        // Monster 1 across the top left, monster 2 down the right, singles
        // on a random share of the other cells.
        Put(*board, 1, 1, 1, 0, 0, 0, 0, false, 1);
        Put(*board, 2, 1, 0, 1, 0, 0, 0, false, 1);
        Put(*board, 3, 2, 2, 0, 0, 0, 0, false, 2);
        Put(*board, 3, 3, 0, 0, 2, 0, 0, false, 2);
        for (Point c : {Point{3, 1}, Point{1, 2}, Point{2, 2}, Point{1, 3}, Point{2, 3}})
            if (RandomInt(3) != 0) Put(*board, c.x, c.y, 1 + RandomInt(2), 0, 0, 0);
        board->RebuildEdgeArray(false);
        const StallPosition position = ReadStallPosition(*board);
        // A random target for each piece on cells no other target takes.
        std::vector<char> taken(position.columns * position.rows, 0);
        std::vector<StallMove> moves;
        for (int p = 0; p < static_cast<int>(position.pieces.size()); ++p)
            for (int tries = 0; tries < 100; ++tries) {
                const StallMove move{p, {1 + RandomInt(3), 1 + RandomInt(3)}, RandomInt(4)};
                const auto tiles = PlacedTiles(position, move);
                if (std::all_of(tiles.begin(), tiles.end(), [&](const auto& tile) {
                        return position.Playable(tile.first) && !taken[position.Index(tile.first)];
                    })) {
                    for (const auto& tile : tiles) taken[position.Index(tile.first)] = 1;
                    moves.push_back(move);
                    break;
                }
            }
        if (moves.size() != position.pieces.size()) continue;
        const std::vector<StallStep> steps = OrderStallMoves(position, moves);
        if (steps.empty()) continue;
        ++ordered;
        ASSERT_TRUE(TakeSteps(*board, position, steps)) << "round " << round;
        for (const StallMove& move : moves)
            for (const auto& [cell, sides] : PlacedTiles(position, move)) {
                int index = -1;
                ASSERT_TRUE(board->FindTileAtCell(cell.x, cell.y, &index)) << "round " << round;
                const TileBase& tile = *board->GetTile(index);
                EXPECT_EQ(SidesOf(tile), std::vector<int>(sides.begin(), sides.end())) << "round " << round;
                EXPECT_EQ(tile.GetMonsterId(), position.pieces[move.piece].monsterId) << "round " << round;
            }
    }
    EXPECT_GT(ordered, 50);
}

TEST_F(StallSearchTest, AnArrangementThatDestroysTheMonsterIsOneTheCapturePassDestroys) {
    auto board = MakeLayoutBoard(16, false);
    // The monster's red side must face red or blank, and each of its sides
    // a tile: the tray's red tile is the only one that can face it, and the
    // frame is blank all round.
    const auto build = [this](CSquareGrid& on) {
        Put(on, 1, 1, 0, 1, 0, 0, 0, false, 1);
        Put(on, 1, 2, 0, 0, 0, 0, 0, false, 1);
        Put(on, 3, 3, 2, 2, 2, 2);
        on.RebuildEdgeArray(false);
    };
    build(*board);
    const StallPosition position = ReadStallPosition(
        *board, {OffBoard(StallPiece::From::Tray, {3, 3, 3, 3}, 2), OffBoard(StallPiece::From::Tray, {0, 1, 0, 0}, 1)});
    ASSERT_EQ(SearchStall(position, 100000).answer, Answer::Found);
    const StallSearchResult destroying = SearchStall(position, 100000, true);
    ASSERT_EQ(destroying.answer, Answer::Found);
    EXPECT_EQ(destroying.destroyedMonster, 1);
    Apply(*board, position, destroying.moves);
    EXPECT_TRUE(NoMismatch(*board));
    board->InitMonsterTracking();
    board->CaptureFittingTiles(false, false, nullptr);
    EXPECT_EQ(board->DetroyMonstersIfAny(), 1);

    // Without the red tile two tiles are too few to close round the monster.
    auto bare = MakeLayoutBoard(16, false);
    build(*bare);
    const StallPosition without = ReadStallPosition(*bare, {OffBoard(StallPiece::From::Tray, {3, 3, 3, 3}, 2)});
    EXPECT_EQ(SearchStall(without, 100000).answer, Answer::Found);
    const StallSearchResult none = SearchStall(without, 100000, true);
    EXPECT_EQ(none.answer, Answer::None);
    EXPECT_GT(none.nodes, 0);
}

TEST_F(StallSearchTest, DealsNoArrangementCanTakeAndTheBound) {
    struct Case {
        const char* what;
        std::vector<std::array<int, 4>> dealt;  // the dealt tile, then the tray
        long long bound;
        Answer answer;
    };
    // Around a red tile fixed in the centre every cell touches it or the
    // frame, blank but for the triangle above the centre's column.
    const auto blue = [](int n) { return std::vector<std::array<int, 4>>(n, {2, 2, 2, 2}); };
    const auto blank = [](int n) { return std::vector<std::array<int, 4>>(n, {0, 0, 0, 0}); };
    const auto with = [](std::vector<std::array<int, 4>> tiles, int at, int black) {
        tiles.insert(tiles.begin() + at, black, {1000, 1000, 1000, 1000});
        return tiles;
    };
    // Around a red tile fixed in the centre only the corners keep a blue
    // tile away from it.
    const Case cases[] = {
        {"one blue tile goes in a corner", blue(1), 100000, Answer::Found},
        {"four blue tiles take the four corners", blue(4), 100000, Answer::Found},
        {"a fifth blue tile has nowhere to go", blue(5), 100000, Answer::None},
        {"eight blue tiles fill the board round the red one", blue(8), 100000, Answer::None},
        {"eight blank tiles fit anywhere", blank(8), 100000, Answer::Found},
        // Black tiles from the tray are the game's to put down or throw away:
        // they can only spare the search tiles that would fill the board.
        {"five blue tiles among three black ones", with(blue(5), 2, 3), 100000, Answer::None},
        {"the black ones may fill the board before the last blue one", with(blue(5), 4, 4), 100000, Answer::Found},
        {"eight blank tiles with too few nodes to put them down", blank(8), 3, Answer::BoundReached},
    };
    for (const Case& c : cases) {
        auto board = MakeLayoutBoard(16, false);
        std::unique_ptr<TileBase> red = std::make_unique<Tile>(1, 1, 1, 1, 0, false);
        red->Anchor(false);
        ASSERT_TRUE(board->PlaceTile(red, 2, 2, false, nullptr));
        board->RebuildEdgeArray(false);
        std::vector<StallPiece> offBoard;
        for (std::size_t i = 0; i < c.dealt.size(); ++i)
            offBoard.push_back(OffBoard(i == 0 ? StallPiece::From::Dealt : StallPiece::From::Tray, c.dealt[i],
                                        static_cast<int>(c.dealt.size() - i)));
        const StallPosition position = ReadStallPosition(*board, offBoard);
        ASSERT_EQ(position.fixedCells.size(), 1u) << c.what;
        const StallSearchResult result = SearchStall(position, c.bound);
        EXPECT_EQ(result.answer, c.answer) << c.what;
        EXPECT_LE(result.nodes, c.bound) << c.what;
        if (result.answer == Answer::Found) {
            EXPECT_TRUE(BoardAcceptsArrangement(*board, position, result.moves)) << c.what;
            Apply(*board, position, result.moves);
            EXPECT_TRUE(NoMismatch(*board)) << c.what;
        }
    }
}

// The search's notion of a bad fit is the board's: on random boards whose
// tiles are all fixed, it finds the board as it is exactly when the board
// finds no mismatched edge.
TEST_F(StallSearchTest, ItsBadFitIsTheBoardsOnRandomBoards) {
    ScopedRandomSource random(FixedSequence(26));
    int accepted = 0;
    for (int round = 0; round < 300; ++round) {
        auto board = MakeLayoutBoard(16, false, 2);
        for (int x = 1; x <= 3; ++x)
            for (int y = 1; y <= 3; ++y) {
                if (RandomInt(4) == 0) continue;
                const auto side = [] {
                    const int v = RandomInt(8);
                    return v < 3 ? 0 : v < 5 ? 1 : v < 7 ? 2 : 1000;
                };
                std::unique_ptr<TileBase> tile = std::make_unique<Tile>(side(), side(), side(), side(), 0, false);
                tile->Anchor(false);
                board->PlaceTile(tile, x, y, false, nullptr);
            }
        for (int side = 0; side < 4; ++side)
            ColourFrame(*board, {1 + RandomInt(3), 1 + RandomInt(3)}, side, RandomInt(3));
        board->RebuildEdgeArray(false);
        const StallSearchResult result = SearchStall(ReadStallPosition(*board), 1000);
        EXPECT_EQ(result.answer == Answer::Found, NoMismatch(*board)) << "round " << round;
        accepted += result.answer == Answer::Found ? 1 : 0;
    }
    EXPECT_GT(accepted, 20);
    EXPECT_LT(accepted, 280);
}

// Its notion of a monster destroyed is the capture pass's: a monster of two
// tiles waits to go down among fixed tiles of every kind (blank, coloured,
// black) and empty cells; every place and turn of it tried on the real board
// finds the same answers as the search, with and without the monster to
// destroy.
TEST_F(StallSearchTest, ItsDestroyedMonsterIsTheCapturePassesOnRandomBoards) {
    ScopedRandomSource random(FixedSequence(27));
    const auto side = [] {
        const int v = RandomInt(9);
        return v < 4 ? 0 : v < 6 ? 1 : v < 8 ? 2 : 1000;
    };
    int destroyed = 0;
    int quietOnly = 0;
    for (int round = 0; round < 150; ++round) {
        std::vector<std::pair<Point, std::array<int, 4>>> fixed;
        for (int x = 1; x <= 3; ++x)
            for (int y = 1; y <= 3; ++y)
                if (RandomInt(2) == 0) fixed.push_back({{x, y}, {side(), side(), side(), side()}});
        if (fixed.size() > 7) continue;
        StallPiece monster;
        monster.from = StallPiece::From::WaitingMonster;
        monster.monsterId = 1;
        monster.cells = {{0, 0}, {0, 1}};
        monster.sides = {{side(), side(), 0, side()}, {0, side(), side(), side()}};
        const auto build = [&] {
            auto board = MakeLayoutBoard(16, false, 2);
            for (const auto& [cell, s] : fixed) {
                std::unique_ptr<TileBase> tile = std::make_unique<Tile>(s[0], s[1], s[2], s[3], 0, false);
                tile->Anchor(false);
                board->PlaceTile(tile, cell.x, cell.y, false, nullptr);
            }
            board->RebuildEdgeArray(false);
            return board;
        };
        const StallPosition position = ReadStallPosition(*build(), {monster});
        const int piece = static_cast<int>(position.pieces.size()) - 1;

        bool quietOnBoard = false;
        bool destroyedOnBoard = false;
        for (int x = 1; x <= 3; ++x)
            for (int y = 1; y <= 3; ++y)
                for (int turns = 0; turns < 4; ++turns) {
                    const auto tiles = PlacedTiles(position, {piece, {x, y}, turns});
                    auto board = build();
                    bool down = true;
                    for (const auto& [cell, s] : tiles) {
                        std::unique_ptr<TileBase> tile = std::make_unique<Tile>(s[0], s[1], s[2], s[3], 0, false);
                        tile->SetMonsterId(1);
                        down = down && board->PlaceTile(tile, cell.x, cell.y, false, nullptr);
                    }
                    if (!down) continue;
                    board->RebuildEdgeArray(false);
                    if (!NoMismatch(*board)) continue;
                    quietOnBoard = true;
                    board->InitMonsterTracking();
                    board->CaptureFittingTiles(false, false, nullptr);
                    destroyedOnBoard = destroyedOnBoard || board->DetroyMonstersIfAny() == 1;
                }
        EXPECT_EQ(SearchStall(position, 10000).answer == Answer::Found, quietOnBoard) << "round " << round;
        EXPECT_EQ(SearchStall(position, 10000, true).answer == Answer::Found, destroyedOnBoard) << "round " << round;
        EXPECT_EQ(SearchStall(position, 1, true, false, 10000).answer == Answer::Found, destroyedOnBoard)
            << "round " << round;
        destroyed += destroyedOnBoard ? 1 : 0;
        quietOnly += quietOnBoard && !destroyedOnBoard ? 1 : 0;
    }
    EXPECT_GT(destroyed, 5);
    EXPECT_GT(quietOnly, 5);
}

// Against every layout of a few single tiles (two on the board, sometimes a
// third dealt; turns only when the board is full) judged by the board's own
// check: the search finds one exactly when one of them passes.
TEST_F(StallSearchTest, ItFindsALayoutExactlyWhenOneOfAllLayoutsPasses) {
    ScopedRandomSource random(FixedSequence(28));
    const auto side = [] {
        const int v = RandomInt(7);
        return v < 2 ? 0 : v < 4 ? 1 : v < 6 ? 2 : 1000;
    };
    int found = 0;
    int rounds = 0;
    for (int round = 0; round < 120; ++round) {
        auto board = MakeLayoutBoard(16, false, 2);
        std::vector<Point> free;
        for (int x = 1; x <= 3; ++x)
            for (int y = 1; y <= 3; ++y) free.push_back({x, y});
        // Fixed tiles on a random share of the cells (often all but two, a
        // full board), two movable ones after.
        const int fixedCount = RandomInt(3) == 0 ? 7 : RandomInt(8);
        for (int i = 0; i < fixedCount; ++i) {
            const int at = RandomInt(static_cast<int>(free.size()));
            std::unique_ptr<TileBase> tile = std::make_unique<Tile>(side(), side(), side(), side(), 0, false);
            tile->Anchor(false);
            board->PlaceTile(tile, free[at].x, free[at].y, false, nullptr);
            free.erase(free.begin() + at);
        }
        if (free.size() < 2) continue;
        for (int i = 0; i < 2; ++i) Put(*board, free[i].x, free[i].y, side(), side(), side(), side());
        for (int s = 0; s < 4; ++s) ColourFrame(*board, {1 + RandomInt(3), 1 + RandomInt(3)}, s, RandomInt(3));
        board->RebuildEdgeArray(false);
        std::vector<StallPiece> offBoard;
        if (free.size() > 2 && RandomInt(2) == 0)
            offBoard.push_back(OffBoard(StallPiece::From::Dealt, {side(), side(), side(), side()}));
        const StallPosition position = ReadStallPosition(*board, offBoard);
        ASSERT_EQ(position.pieces.size(), 2 + offBoard.size());

        // Every cell for every piece, all different, and every turn.
        const bool full = free.size() == 2;
        const int pieces = static_cast<int>(position.pieces.size());
        bool passes = false;
        std::vector<StallMove> moves(pieces);
        std::vector<int> cell(pieces, 0);
        const int n = static_cast<int>(free.size());
        for (int code = 0; code < n * n * n && !passes; ++code) {
            int rest = code;
            for (int p = 0; p < pieces; ++p) cell[p] = rest % n, rest /= n;
            if (rest != 0 && pieces < 3) continue;
            if (cell[0] == cell[1] || (pieces == 3 && (cell[2] == cell[0] || cell[2] == cell[1]))) continue;
            if (full && (position.pieces[0].cells[0] != free[cell[0]] || position.pieces[1].cells[0] != free[cell[1]]))
                continue;
            for (int turns = 0; turns < (1 << (2 * pieces)) && !passes; ++turns) {
                for (int p = 0; p < pieces; ++p) moves[p] = {p, free[cell[p]], (turns >> (2 * p)) & 3};
                passes = BoardAcceptsArrangement(*board, position, moves);
            }
        }
        const StallSearchResult result = SearchStall(position, 100000);
        EXPECT_NE(result.answer, Answer::BoundReached) << "round " << round;
        EXPECT_EQ(result.answer == Answer::Found, passes) << "round " << round;
        // The deeper search alone finds the same.
        EXPECT_EQ(SearchStall(position, 1, false, false, 100000).answer == Answer::Found, passes) << "round " << round;
        found += passes ? 1 : 0;
        ++rounds;
    }
    EXPECT_GT(found, 10);
    EXPECT_LT(found, rounds - 10);
}

// Four colours that each fit one corner only (its frame shows that colour,
// every other corner another, the edges touch a red tile fixed in the
// centre) and four blank tiles for the edges: the one arrangement there is
// is found by the first search and by the deeper one alone (a first bound of
// one node sends every question there), and the board agrees.
TEST_F(StallSearchTest, TheOneArrangementIsFoundByBothSearches) {
    const Point corners[] = {{1, 1}, {3, 1}, {1, 3}, {3, 3}};
    const auto build = [&] {
        auto board = MakeLayoutBoard(16, false, 6);
        for (int i = 0; i < 4; ++i) {
            ColourFrame(*board, corners[i], corners[i].y == 1 ? kNorthSide : kSouthSide, 2 + i);
            ColourFrame(*board, corners[i], corners[i].x == 1 ? kWestSide : kEastSide, 2 + i);
        }
        std::unique_ptr<TileBase> red = std::make_unique<Tile>(1, 1, 1, 1, 0, false);
        red->Anchor(false);
        EXPECT_TRUE(board->PlaceTile(red, 2, 2, false, nullptr));
        board->RebuildEdgeArray(false);
        return board;
    };
    std::vector<StallPiece> offBoard;
    for (int i = 0; i < 8; ++i) {
        const int colour = i < 4 ? 5 - i : 0;
        offBoard.push_back(OffBoard(i == 0 ? StallPiece::From::Dealt : StallPiece::From::Tray,
                                    {colour, colour, colour, colour}, 8 - i));
    }
    for (const long long first : {100000LL, 1LL}) {
        SCOPED_TRACE(first == 1 ? "the deeper search" : "the first search");
        auto board = build();
        const StallPosition position = ReadStallPosition(*board, offBoard);
        const StallSearchResult found = SearchStall(position, first, false, false, 100000);
        ASSERT_EQ(found.answer, Answer::Found);
        EXPECT_EQ(found.moves.size(), 8u);
        EXPECT_TRUE(BoardAcceptsArrangement(*board, position, found.moves));
        Apply(*board, position, found.moves);
        EXPECT_TRUE(NoMismatch(*board));
        for (int i = 0; i < 4; ++i) {
            int index = -1;
            ASSERT_TRUE(board->FindTileAtCell(corners[i].x, corners[i].y, &index));
            EXPECT_EQ(SidesOf(*board->GetTile(index)), std::vector<int>(4, 2 + i));
        }
    }
}

// A monster of two tiles that clashes with the frame all down the left
// column, walled off from the right one by fixed black tiles: with two cells
// free on the right it can be put down there at once, and the order is
// taken on the real board; with only one free cell it can never get there
// (it takes two new cells at once), and no arrangement a player can reach
// exists, though one does on a board where pieces could jump.
TEST_F(StallSearchTest, AMonsterGoesOnlyWhereItCanGet) {
    for (const bool twoFree : {true, false}) {
        SCOPED_TRACE(twoFree ? "two cells free on the right" : "one cell free");
        auto board = MakeLayoutBoard(16, false);
        for (int y = 1; y <= 3; ++y) {
            ColourFrame(*board, {1, y}, kWestSide, 1);
            std::unique_ptr<TileBase> black = std::make_unique<Tile>(1000, 1000, 1000, 1000, 0, false);
            black->Anchor(false);
            ASSERT_TRUE(board->PlaceTile(black, 2, y, false, nullptr));
        }
        Put(*board, 1, 1, 2, 2, 2, 2, 0, false, 1);
        Put(*board, 1, 2, 2, 2, 2, 2, 0, false, 1);
        Put(*board, 1, 3, 0, 0, 0, 0);
        Put(*board, 3, 3, 0, 0, 0, 0);
        if (!twoFree) Put(*board, 3, 1, 0, 0, 0, 0);
        board->RebuildEdgeArray(false);
        ASSERT_FALSE(NoMismatch(*board));
        const StallPosition position = ReadStallPosition(*board);
        const StallSearchResult result = SearchStall(position, 100000);
        if (!twoFree) {
            EXPECT_EQ(result.answer, Answer::None);
            continue;
        }
        ASSERT_EQ(result.answer, Answer::Found);
        const std::vector<StallStep> steps = OrderStallMoves(position, result.moves);
        ASSERT_FALSE(steps.empty());
        ASSERT_TRUE(TakeSteps(*board, position, steps));
        EXPECT_TRUE(NoMismatch(*board));
        EXPECT_EQ(board->GetTileCount(), 7);
    }
}

// A monster across the top must get to the bottom row through a middle row
// of tiles already where they belong, with one free cell: no piece can be
// set aside for it, so it walks down turned upright a cell at a time, each
// tile in its way put on the free cell and brought back after.
TEST_F(StallSearchTest, AMonsterWalksThroughTilesThatStayWhereTheyAre) {
    auto board = MakeLayoutBoard(16, false);
    Put(*board, 1, 1, 1, 0, 1, 1, 0, false, 1);
    Put(*board, 2, 1, 1, 1, 1, 0, 0, false, 1);
    for (int x = 1; x <= 3; ++x) Put(*board, x, 2, 2, 2, 2, 2);
    Put(*board, 1, 3, 3, 3, 3, 3);
    Put(*board, 2, 3, 4, 4, 4, 4);
    Put(*board, 3, 3, 0, 0, 0, 0);
    board->RebuildEdgeArray(false);
    const StallPosition position = ReadStallPosition(*board);
    // The monster to the bottom row, the two tiles there to its old cells,
    // every other piece where it lies.
    std::vector<StallMove> moves;
    for (int p = 0; p < static_cast<int>(position.pieces.size()); ++p) {
        const StallPiece& piece = position.pieces[p];
        Point to = piece.cells[0];
        if (piece.monsterId == 1) to = {1, 3};
        if (piece.cells[0] == Point{1, 3}) to = {1, 1};
        if (piece.cells[0] == Point{2, 3}) to = {2, 1};
        moves.push_back({p, to, 0});
    }
    const std::vector<StallStep> steps = OrderStallMoves(position, moves);
    ASSERT_FALSE(steps.empty());
    ASSERT_TRUE(TakeSteps(*board, position, steps));
    for (const StallMove& move : moves)
        for (const auto& [cell, sides] : PlacedTiles(position, move)) {
            int index = -1;
            ASSERT_TRUE(board->FindTileAtCell(cell.x, cell.y, &index));
            EXPECT_EQ(SidesOf(*board->GetTile(index)), std::vector<int>(sides.begin(), sides.end()));
            EXPECT_EQ(board->GetTile(index)->GetMonsterId(), position.pieces[move.piece].monsterId);
        }
    EXPECT_EQ(board->GetTileCount(), 8);
}

// A question the first search leaves at its bound is searched again when a
// second bound is given, and the nodes of both are counted: eight blank
// tiles need eight nodes to go down, more than a first bound of three.
TEST_F(StallSearchTest, AQuestionLeftAtTheBoundIsSearchedAgain) {
    auto board = MakeLayoutBoard(16, false);
    board->RebuildEdgeArray(false);
    std::vector<StallPiece> offBoard;
    for (int i = 0; i < 8; ++i)
        offBoard.push_back(OffBoard(i == 0 ? StallPiece::From::Dealt : StallPiece::From::Tray, {0, 0, 0, 0}, 8 - i));
    const StallPosition position = ReadStallPosition(*board, offBoard);
    const StallSearchResult first = SearchStall(position, 3);
    ASSERT_EQ(first.answer, Answer::BoundReached);
    const StallSearchResult again = SearchStall(position, 3, false, false, 3);
    EXPECT_EQ(again.answer, Answer::BoundReached);
    EXPECT_LE(again.nodes, 6);
    const StallSearchResult settled = SearchStall(position, 3, false, false, 1000);
    ASSERT_EQ(settled.answer, Answer::Found);
    EXPECT_GT(settled.nodes, 3);
    EXPECT_EQ(settled.moves.size(), 8u);
    EXPECT_TRUE(BoardAcceptsArrangement(*board, position, settled.moves));
}

// Sixteen tiles of sixteen colours for sixteen cells: fourteen cells stand
// alone among black tiles, two touch, so that no two tiles may share the
// pair. The first search fills the lone cells first, in every way, and
// reaches its bound before it looks at the pair; the second learns from its
// first dead ends that the pair decides and proves at once that no
// arrangement exists. With two tiles of one colour it finds the one for the
// pair instead.
TEST_F(StallSearchTest, TheSecondSearchSettlesWhatTheFirstLeavesAtItsBound) {
    for (const bool twins : {false, true}) {
        SCOPED_TRACE(twins ? "two tiles of one colour" : "sixteen colours");
        auto board = MakeLayoutBoard(1, false);
        int free = 0;
        for (int y = 1; y <= 6; ++y)
            for (int x = 1; x <= 7; ++x) {
                const bool pair = y == 6 && (x == 6 || x == 7);
                if (pair || ((x + y) % 2 == 0 && y <= 4)) {
                    ++free;
                    continue;
                }
                std::unique_ptr<TileBase> black = std::make_unique<Tile>(1000, 1000, 1000, 1000, 0, false);
                black->Anchor(false);
                ASSERT_TRUE(board->PlaceTile(black, x, y, false, nullptr));
            }
        ASSERT_EQ(free, 16);
        board->RebuildEdgeArray(false);
        std::vector<StallPiece> offBoard;
        for (int i = 0; i < free; ++i) {
            const int colour = twins && i == free - 1 ? 1 : 1 + i;
            offBoard.push_back(OffBoard(i == 0 ? StallPiece::From::Dealt : StallPiece::From::Tray,
                                        {colour, colour, colour, colour}, free - i));
        }
        const StallPosition position = ReadStallPosition(*board, offBoard);
        EXPECT_EQ(SearchStall(position, 2000).answer, Answer::BoundReached);
        const StallSearchResult settled = SearchStall(position, 2000, false, false, 2000);
        EXPECT_LE(settled.nodes, 4000);
        if (!twins) {
            EXPECT_EQ(settled.answer, Answer::None);
            continue;
        }
        ASSERT_EQ(settled.answer, Answer::Found);
        EXPECT_TRUE(BoardAcceptsArrangement(*board, position, settled.moves));
    }
}
