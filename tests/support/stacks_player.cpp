/*
 * Plays Stacks through key events alone. After a tick, Act either answers a card, steers a new
 * falling tile or sends the sideways steps that are due. Steer reads the board into a
 * StacksWellModel, passes it to Choose with up to three known pieces, and turns the chosen landing
 * into keys. Choose is a beam search: it plays landings on copies of the model, scores them with
 * Reward and Evaluate, and returns the first move behind the best result. Steer also leaves the
 * plan (slides_, nextSlide_, column_) that SlideWhenDue follows on later ticks, so it has to run
 * first for each tile.
 */
#include "tests/support/stacks_player.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <queue>

#include "board/cell_sides.h"
#include "board/square_grid.h"
#include "board/tile_base.h"
#include "board/tile_stack.h"
#include "flow/game.h"
#include "platform/virtual_keys.h"
#include "screens/stacks_screen.h"

namespace {

// The scales lie far apart so that they do not mix: ordinary scores stay well below the 1e8 of a
// win, and a lost well sits near -1e9.
constexpr double kLost = -1e9;
constexpr double kWon = 1e8;
constexpr double kUnreachable = 1e6;

using Model = StacksWellModel;

// A quarter turn moves each side one place clockwise on screen.
std::array<int, 4> TurnedOnce(const std::array<int, 4>& sides) {
    // With sides stored north, east, south, west, {1, 2, 3, 4} becomes {4, 1, 2, 3}: the old west
    // side now points north.
    return {sides[3], sides[0], sides[1], sides[2]};
}

// How far the well is from its next line: the cheapest chain from wall to
// wall, where a blank side costs nothing, a coloured side that still faces
// an empty cell costs one matching neighbour, an empty cell costs the tiles
// it takes to fill it, and a side that can no longer clear (it faces a
// side it does not match, a wall of another colour, the open row, or is
// black) cannot be crossed.
double ChainCost(const Model& well, const std::array<bool, Model::kMaxColumns * Model::kRows>& reachable) {
    // Each cell is split into four triangles, one per side, and Dijkstra's search runs over them.
    // A triangle's number is (x * kRows + y) * 4 + side, which the loop below takes apart again.
    const int columns = well.GetColumns();
    const auto tri = [](int x, int y, int s) { return (x * Model::kRows + y) * 4 + s; };
    std::array<double, Model::kMaxColumns * Model::kRows> emptyCost{};
    for (int x = 1; x <= columns - 2; ++x) {
        // Counts the empty cells under the current one, down to the nearest tile or the floor,
        // because those fill first. A reachable cell with two of them costs 0.6 + 0.5 * 2 = 1.6;
        // one that no tile can get to costs a flat 8.
        int below = 0;
        for (int y = Model::kBottomRow; y >= Model::kTopRow; --y) {
            if (well.At(x, y).occupied) {
                below = 0;
                continue;
            }
            const bool canReach = reachable[static_cast<std::size_t>(x * Model::kRows + y)];
            emptyCost[static_cast<std::size_t>(x * Model::kRows + y)] = canReach ? 0.6 + 0.5 * below : 8.0;
            ++below;
        }
    }
    // The price of stepping into one triangle. An empty cell charges it for each of its triangles
    // entered, not once for the cell.
    const auto enter = [&](int x, int y, int s) -> double {
        const Model::Cell& cell = well.At(x, y);
        if (!cell.occupied) return emptyCost[static_cast<std::size_t>(x * Model::kRows + y)];
        const int value = cell.sides[static_cast<std::size_t>(s)];
        if (value == 0) return 0;
        if (value == Model::kBlack) return kUnreachable;
        // Facing gives -1 for the open row as well as for an empty cell, so the top row's upward
        // side is ruled out first. This also keeps nx and ny below inside the well.
        if (s == 0 && y == Model::kTopRow) return kUnreachable;
        // A matching pair was already blanked when the well settled, so a colour that still faces
        // something is stuck.
        if (well.Facing(x, y, s) != -1) return kUnreachable;
        // Only a tile that can get to the cell it faces clears it.
        const int nx = x + kSideDx[s];
        const int ny = y + kSideDy[s];
        return reachable[static_cast<std::size_t>(nx * Model::kRows + ny)] ? 1.0 : 8.0;
    };
    std::array<double, Model::kMaxColumns * Model::kRows * 4> cost;
    cost.fill(kUnreachable);
    using Entry = std::pair<double, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    // All west sides of the first column start at once, each at its own price, so one search
    // covers chains from any row.
    for (int y = Model::kTopRow; y <= Model::kBottomRow; ++y) {
        const double c = enter(1, y, 3);
        if (c < kUnreachable) {
            cost[static_cast<std::size_t>(tri(1, y, 3))] = c;
            open.push({c, tri(1, y, 3)});
        }
    }
    while (!open.empty()) {
        const auto [c, t] = open.top();
        open.pop();
        // A triangle is pushed again when a cheaper way to it turns up; its older, dearer entries
        // are dropped here.
        if (c > cost[static_cast<std::size_t>(t)]) continue;
        const int s = t % 4;
        const int y = t / 4 % Model::kRows;
        const int x = t / 4 / Model::kRows;
        // Entries come out cheapest first, so the first east side of the last column ends the
        // search.
        if (s == 1 && x == columns - 2) return c;
        const auto relax = [&](int nx, int ny, int ns) {
            if (!well.IsWellCell(nx, ny)) return;
            const double next = c + enter(nx, ny, ns);
            // A sum of kUnreachable or more is never stored, which makes a stuck side a barrier
            // and not just a dear step.
            if (next >= cost[static_cast<std::size_t>(tri(nx, ny, ns))] || next >= kUnreachable) return;
            cost[static_cast<std::size_t>(tri(nx, ny, ns))] = next;
            open.push({next, tri(nx, ny, ns)});
        };
        relax(x + kSideDx[s], y + kSideDy[s], (s + 2) % 4);
        relax(x, y, kTouchingSides[s][0]);
        relax(x, y, kTouchingSides[s][1]);
    }
    return kUnreachable;
}

// How good a well is to go on from.
double Evaluate(const Model& well) {
    const auto reachable = well.FindReachableCells();
    const int columns = well.GetColumns();
    bool canLand = false;
    double score = 0;
    for (int x = 1; x <= columns - 2; ++x) {
        // A column without tiles keeps this value and so gets height 0.
        int top = Model::kBottomRow + 1;
        for (int y = Model::kTopRow; y <= Model::kBottomRow; ++y) {
            if (well.At(x, y).occupied) {
                top = y;
                break;
            }
        }
        // One column with a free top cell is enough for the next tile to land.
        if (top > Model::kTopRow) canLand = true;
        const int height = Model::kBottomRow + 1 - top;
        score -= 2.0 * height;
        // The penalty grows with the square towards the rim: a column topped at row 3 loses 40, at
        // row 2 160, at row 1 360.
        if (top <= 3) score -= 40.0 * (4 - top) * (4 - top);
    }
    if (!canLand) return kLost;
    const double chain = ChainCost(well, reachable);
    // The cap limits this term to 45 * 40 = 1800, less than the 2500 a line earns, so wells with
    // no chain at all (1e6) still compare by their heights.
    score -= 45.0 * std::min(chain, 40.0);
    return score;
}

double Reward(const Model::Outcome& outcome) {
    return 2500.0 * outcome.lines + 15.0 * outcome.fixedRemoved + 25.0 * outcome.blackRemoved;
}

// The same tiles with the same sides on the same cells.
bool SameTiles(const Model& a, const Model& b) {
    if (a.GetColumns() != b.GetColumns()) return false;
    for (int x = a.FirstColumn(); x <= a.LastColumn(); ++x) {
        for (int y = Model::kTopRow; y <= Model::kBottomRow; ++y) {
            const Model::Cell& p = a.At(x, y);
            const Model::Cell& q = b.At(x, y);
            // Fixed flags and wall colours are not compared, and two empty cells are equal
            // whatever their sides hold.
            if (p.occupied != q.occupied || (p.occupied && (p.sides != q.sides || p.bomb != q.bomb))) return false;
        }
    }
    return true;
}

// One position of the search. It owns a full copy of the well, so a child never changes its
// parent. The rewards add up in gained, while score also values the well as it stands.
struct Node {
    Model well;
    double gained = 0;
    double score = 0;
    int lines = 0;
    // Index into roots of the first landing behind this position; children inherit it with the
    // copy of their parent.
    int root = 0;
    bool over = false;  // won or lost: nothing more to play
};

}  // namespace

StacksPlayer::Choice StacksPlayer::Choose(const Model& well, const std::vector<Piece>& pieces, int linesLeft) {
    Choice best;
    if (pieces.empty()) return best;
    std::vector<Choice> roots;
    int budget = kLandingBudget;
    // How many wells of one depth go on to the next.
    constexpr std::size_t kKept[] = {10, 14};

    const auto expand = [&](const Node& parent, const Piece& piece, bool first, std::vector<Node>& into) {
        const std::vector<Model::Landing> landings = parent.well.FindLandings();
        // No landing loses the game on this branch. For the first piece it also leaves roots
        // empty, and Choose then answers with found still false.
        if (landings.empty()) {
            Node lost = parent;
            lost.over = true;
            lost.score = kLost;
            into.push_back(std::move(lost));
            return;
        }
        std::array<int, 4> sides = piece.sides;
        std::vector<std::array<int, 4>> seen;
        for (int turns = 0; turns < 4; ++turns, sides = TurnedOnce(sides)) {
            // Turns that look alike are played once, with the fewest turns: four equal sides need
            // one pass, a pattern a, b, a, b needs two.
            if (std::find(seen.begin(), seen.end(), sides) != seen.end()) continue;
            seen.push_back(sides);
            for (const Model::Landing& landing : landings) {
                // The first piece ignores the limit, so that all its landings become roots, but
                // still uses it up: 60 landings there leave 1440 for later pieces.
                if (budget <= 0 && !first) return;
                --budget;
                Node child = parent;
                const Model::Outcome outcome = child.well.Land(landing.column, landing.row, sides, piece.bomb);
                child.gained += Reward(outcome);
                child.lines += outcome.lines;
                // Fewer sideways steps late in the fall are less to go wrong.
                if (first) child.gained -= 0.5 * static_cast<double>(landing.slides.size());
                if (child.lines >= linesLeft) {
                    child.over = true;
                    child.score = kWon + child.gained;
                } else {
                    // Only the current well is evaluated; the values of wells passed on the way do
                    // not add up.
                    child.score = child.gained + Evaluate(child.well);
                }
                if (first) {
                    child.root = static_cast<int>(roots.size());
                    roots.push_back({turns, landing, true});
                }
                into.push_back(std::move(child));
            }
        }
    };

    std::vector<Node> level;
    Node start;
    start.well = well;
    expand(start, pieces[0], true, level);
    if (roots.empty()) return best;
    const auto byScore = [](const Node& a, const Node& b) { return a.score > b.score; };
    for (std::size_t depth = 1; depth < pieces.size() && depth <= 2; ++depth) {
        std::stable_sort(level.begin(), level.end(), byScore);
        // A win in front cannot be overtaken by playing on, and a loss in front means that no
        // position scores higher.
        if (level.front().over) break;
        const std::size_t keep = std::min(level.size(), kKept[depth - 1]);
        std::vector<Node> next;
        for (std::size_t i = 0; i < keep; ++i) {
            if (level[i].over) {
                // Finished positions pass on unchanged, so they still compete with the deeper
                // ones.
                next.push_back(level[i]);
                continue;
            }
            expand(level[i], pieces[depth], false, next);
        }
        // Once the budget is spent a level may produce no children; the level before it then
        // decides.
        if (next.empty()) break;
        level = std::move(next);
    }
    // The first of equal scores wins, and the stable sort keeps equal positions in order, so the
    // same input gives the same choice.
    const auto top =
        std::max_element(level.begin(), level.end(), [](const Node& a, const Node& b) { return a.score < b.score; });
    best = roots[static_cast<std::size_t>(top->root)];
    return best;
}

// The key sink keeps a reference to the game, which therefore has to outlive the player.
StacksPlayer::StacksPlayer(Game& game)
    : game_(game), keys_([&game](unsigned key, bool down) {
          if (down) {
              game.OnKeyDown(key, 0, 0);
          } else {
              game.OnKeyUp(key, 1, 0);
          }
      }) {}

// Builds a new model at each call but carries the fixed tiles, matched by address, and the last
// seen wall and floor colours across calls. The first call takes every tile present as fixed, so
// it has to come before any tile lands.
StacksWellModel StacksPlayer::ReadWell(const CSquareGrid& board) {
    const int columns = board.GetColumns();
    std::vector<const TileBase*> present;
    for (int i = 0; i < board.GetTileCount(); ++i) present.push_back(board.GetTile(i));
    if (!lookedAtStart_) {
        lookedAtStart_ = true;
        fixedTiles_ = present;
    }
    // A fixed tile taken away is gone for good.
    std::erase_if(fixedTiles_, [&](const TileBase* tile) {
        return std::find(present.begin(), present.end(), tile) == present.end();
    });
    // Serves only for its IsWellCell test; the real model has to wait for the wall colours.
    Model probe(columns, 0, 0, 0);
    std::vector<std::vector<bool>> occupied(static_cast<std::size_t>(columns), std::vector<bool>(Model::kRows, false));
    for (int i = 0; i < board.GetTileCount(); ++i) {
        Point cell;
        if (board.GetTile(i) != nullptr && board.GetTileCell(i, cell) && probe.IsWellCell(cell.x, cell.y)) {
            occupied[static_cast<std::size_t>(cell.x)][static_cast<std::size_t>(cell.y)] = true;
        }
    }
    // A wall shows its colour next to an empty cell.
    for (int y = Model::kTopRow; y <= Model::kBottomRow; ++y) {
        // Each empty cell overwrites the colour, so the lowest one decides. With the column full,
        // the colour from an earlier call stays.
        if (!occupied[1][static_cast<std::size_t>(y)]) leftWall_ = board.GetEdge(0, y, 1);
        if (!occupied[static_cast<std::size_t>(columns - 2)][static_cast<std::size_t>(y)]) {
            rightWall_ = board.GetEdge(columns - 1, y, 3);
        }
    }
    for (int x = 1; x <= columns - 2; ++x) {
        if (!occupied[static_cast<std::size_t>(x)][Model::kBottomRow]) floor_ = board.GetEdge(x, Model::kRows - 1, 0);
    }
    // A wall or floor not seen yet is still -1 and goes in as 0, blank, which pairs with any
    // colour but black.
    Model well(columns, std::max(leftWall_, 0), std::max(rightWall_, 0), std::max(floor_, 0));
    for (int i = 0; i < board.GetTileCount(); ++i) {
        const TileBase* tile = board.GetTile(i);
        Point cell;
        if (tile == nullptr || !board.GetTileCell(i, cell) || !well.IsWellCell(cell.x, cell.y)) continue;
        std::vector<int> sides;
        tile->GetSides(sides);
        Model::Cell& target = well.At(cell.x, cell.y);
        target.occupied = true;
        target.fixed = std::find(fixedTiles_.begin(), fixedTiles_.end(), tile) != fixedTiles_.end();
        target.bomb = tile->GetBombKind();
        for (std::size_t s = 0; s < 4 && s < sides.size(); ++s) target.sides[s] = sides[s];
    }
    return well;
}

void StacksPlayer::Steer(const StacksScreen& screen, const TileBase& tile) {
    const auto* board = dynamic_cast<const CSquareGrid*>(screen.GetBoard());
    if (board == nullptr) return;
    const Model well = ReadWell(*board);
    const auto piece = [](const TileBase& t) {
        Piece p;
        std::vector<int> read;
        t.GetSides(read);
        for (std::size_t s = 0; s < 4 && s < read.size(); ++s) p.sides[s] = read[s];
        p.bomb = t.GetBombKind();
        return p;
    };
    // The list is in falling order. The stack's front tile is added only behind an incoming tile,
    // so there is no gap in it.
    std::vector<Piece> pieces{piece(tile)};
    if (screen.GetIncomingTile() != nullptr) {
        pieces.push_back(piece(*screen.GetIncomingTile()));
        const TileStack* stack = screen.GetTileStack();
        if (stack != nullptr && stack->GetTileCount() > 0 && stack->GetTile(0) != nullptr) {
            pieces.push_back(piece(*stack->GetTile(0)));
        }
    }
    // Compare before expected_ is overwritten below with the forecast for this tile.
    if (expecting_ && !SameTiles(well, expected_)) ++surprises_;
    const Choice choice = Choose(well, pieces, screen.GetLinesLeft());
    expecting_ = choice.found;
    if (choice.found) {
        // Starting from the well just read, not from the old forecast, keeps one surprise from
        // being counted again at later tiles.
        expected_ = well;
        std::array<int, 4> sides = pieces.front().sides;
        for (int i = 0; i < choice.turns; ++i) sides = TurnedOnce(sides);
        expected_.Land(choice.landing.column, choice.landing.row, sides, pieces.front().bomb);
        // A cell no tile falls straight into lies under a fixed tile.
        if (!choice.landing.slides.empty()) ++slidesUnder_;
    }
    // The tile hangs over the column the screen steers from.
    const int current = (tile.GetPosition().x - board->GetOriginX()) / board->GetCellSize();
    // Without a landing there are no turns or moves, and the tile drops where it hangs.
    const int target = choice.found ? choice.landing.topColumn : current;
    for (int i = 0; i < choice.turns; ++i) keys_(platform::vk::kSpace, false);
    for (int c = current; c > target; --c) keys_(platform::vk::kLeft, false);
    for (int c = current; c < target; ++c) keys_(platform::vk::kRight, false);
    keys_(platform::vk::kDown, true);
    downHeld_ = true;
    slides_ = choice.found ? choice.landing.slides : std::vector<StacksWellModel::Slide>{};
    nextSlide_ = 0;
    column_ = target;
}

void StacksPlayer::SlideWhenDue(const StacksScreen& screen, const TileBase& tile) {
    const auto* board = dynamic_cast<const CSquareGrid*>(screen.GetBoard());
    if (board == nullptr || nextSlide_ >= slides_.size() || tile.IsAnimating()) return;
    const int bottom = tile.GetBottomCentre().y - board->GetOriginY();
    // Integer division rounds towards zero, so without the separate case an edge 10 pixels above
    // the origin would already count as row 0.
    const int row = bottom < 0 ? -1 : bottom / board->GetCellSize();
    const int due = slides_[nextSlide_].row;
    if (row > due) {
        // Too late for the way planned; the tile lands where it falls.
        nextSlide_ = slides_.size();
        return;
    }
    if (row < due) return;
    // Every step of this row at once: the well tests each at the tile's height.
    while (nextSlide_ < slides_.size() && slides_[nextSlide_].row == due) {
        const int to = slides_[nextSlide_].column;
        // A slide names the column to end in, not a direction, so column_ has to follow each step.
        keys_(to < column_ ? platform::vk::kLeft : platform::vk::kRight, false);
        column_ = to;
        ++nextSlide_;
    }
}

void StacksPlayer::Act() {
    const auto* screen = dynamic_cast<const StacksScreen*>(game_.GetCurrentScreen());
    if (screen == nullptr || game_.GetPopUp() != nullptr) return;
    if (const auto* board = dynamic_cast<const CSquareGrid*>(screen->GetBoard()); board != nullptr && !lookedAtStart_) {
        ReadWell(*board);
    }
    const TileBase* falling = screen->GetFallingTile();
    if (falling == nullptr || screen->GetTutoPopUp() != nullptr) {
        // While a card covers a tile that is still falling, Down stays held.
        if (downHeld_ && falling == nullptr) {
            keys_(platform::vk::kDown, false);
            downHeld_ = false;
        }
        // A card over the game closes with Space; without a falling tile the
        // key does nothing else.
        keys_(platform::vk::kSpace, false);
        // Forgetting the tile lets the next one be steered even if it has the same address.
        if (falling == nullptr) handled_ = nullptr;
        return;
    }
    // Each tile is steered once, when its animation is over; its sideways steps wait for later
    // calls.
    if (falling != handled_ && !falling->IsAnimating()) {
        handled_ = falling;
        Steer(*screen, *falling);
        return;
    }
    if (falling == handled_) SlideWhenDue(*screen, *falling);
}
