#include "tests/support/stacks_player.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <limits>

#include "board/square_grid.h"
#include "board/tile_base.h"
#include "flow/game.h"
#include "screens/stacks_screen.h"

namespace {

constexpr unsigned kSpace = 32;
constexpr unsigned kLeft = 37;
constexpr unsigned kRight = 39;
constexpr unsigned kDown = 40;
constexpr int kBlack = 1000;
constexpr int kFloorRow = 9;
constexpr int kDx[4] = {0, 1, 0, -1};
constexpr int kDy[4] = {-1, 0, 1, 0};

// A quarter turn moves each side one place clockwise on screen.
std::array<int, 4> TurnedOnce(const std::array<int, 4>& sides) {
    return {sides[3], sides[0], sides[1], sides[2]};
}

bool Clears(int own, int facing) {
    if (own == kBlack || facing == kBlack || own < 0 || facing < 0) return false;
    return (own == facing || own == 0 || facing == 0) && !(own == 0 && facing == 0);
}

}  // namespace

StacksPlayer::StacksPlayer(Game& game)
    : game_(game), keys_([&game](unsigned key, bool down) {
          if (down) {
              game.OnKeyDown(key, 0, 0);
          } else {
              game.OnKeyUp(key, 1, 0);
          }
      }) {}

StacksPlayer::Well StacksPlayer::ReadWell(const CSquareGrid& board) const {
    Well well(static_cast<std::size_t>(board.GetColumns()), std::vector<Cell>(kFloorRow + 1));
    for (int i = 0; i < board.GetTileCount(); ++i) {
        const TileBase* tile = board.GetTile(i);
        Point cell;
        if (tile == nullptr || !board.GetTileCell(i, cell)) continue;
        std::vector<int> sides;
        tile->GetSides(sides);
        Cell& target = well[static_cast<std::size_t>(cell.x)][static_cast<std::size_t>(cell.y)];
        target.occupied = true;
        for (int s = 0; s < 4 && s < static_cast<int>(sides.size()); ++s) target.sides[static_cast<std::size_t>(s)] = sides[static_cast<std::size_t>(s)];
    }
    return well;
}

int StacksPlayer::ChainCost(const Well& well, const CSquareGrid& board) const {
    // Triangles of the inner cells, rows 1 to 8; a step onto a blank triangle
    // of a tile is free, a coloured one or an empty cell costs what it would
    // take to clear or fill it.
    const int columns = board.GetColumns();
    const auto index = [&](int x, int y, int s) { return ((x * (kFloorRow + 1)) + y) * 4 + s; };
    const int size = columns * (kFloorRow + 1) * 4;
    std::vector<int> cost(static_cast<std::size_t>(size), std::numeric_limits<int>::max());
    std::deque<std::pair<int, int>> open;  // (triangle, cost) as a small Dijkstra with a deque
    // An empty cell under a tile (a fixed one hangs in the air) cannot be
    // filled until a line takes that tile away.
    std::vector<int> topOccupied(static_cast<std::size_t>(columns), kFloorRow);
    for (int x = 0; x < columns; ++x) {
        for (int y = kFloorRow - 1; y >= 1; --y) {
            if (well[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)].occupied) topOccupied[static_cast<std::size_t>(x)] = y;
        }
    }
    const auto stepCost = [&](int x, int y, int s) {
        const Cell& cell = well[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
        if (!cell.occupied) return y > topOccupied[static_cast<std::size_t>(x)] ? 8 : 1;
        const int value = cell.sides[static_cast<std::size_t>(s)];
        return value == 0 ? 0 : value == kBlack ? 6 : 1;
    };
    for (int y = 1; y < kFloorRow; ++y) {
        const int wall = board.GetEdge(0, y, 1);
        const int c = (wall == 0 ? 0 : 2) + stepCost(1, y, 3);
        const int i = index(1, y, 3);
        if (c < cost[static_cast<std::size_t>(i)]) {
            cost[static_cast<std::size_t>(i)] = c;
            open.push_back({i, c});
        }
    }
    int best = std::numeric_limits<int>::max();
    while (!open.empty()) {
        auto it = std::min_element(open.begin(), open.end(), [](auto a, auto b) { return a.second < b.second; });
        const auto [i, c] = *it;
        open.erase(it);
        if (c > cost[static_cast<std::size_t>(i)] || c >= best) continue;
        const int s = i % 4;
        const int y = (i / 4) % (kFloorRow + 1);
        const int x = i / 4 / (kFloorRow + 1);
        if (x == columns - 2 && s == 1) {
            const int wall = board.GetEdge(columns - 1, y, 3);
            best = std::min(best, c + (wall == 0 ? 0 : 2));
        }
        std::array<std::array<int, 3>, 3> next{};
        int count = 0;
        // The two triangles it touches in its own cell, and the facing one.
        next[count++] = {x, y, (s + 1) % 4};
        next[count++] = {x, y, (s + 3) % 4};
        next[count++] = {x + kDx[s], y + kDy[s], (s + 2) % 4};
        for (int k = 0; k < count; ++k) {
            const auto [nx, ny, ns] = next[static_cast<std::size_t>(k)];
            if (nx < 1 || nx > columns - 2 || ny < 1 || ny >= kFloorRow) continue;
            const int nc = c + stepCost(nx, ny, ns);
            const int ni = index(nx, ny, ns);
            if (nc < cost[static_cast<std::size_t>(ni)]) {
                cost[static_cast<std::size_t>(ni)] = nc;
                open.push_back({ni, nc});
            }
        }
    }
    return best;
}

double StacksPlayer::Evaluate(const Well& wellIn, const CSquareGrid& board, int column,
                              const std::array<int, 4>& sides) const {
    const int columns = board.GetColumns();
    int row = kFloorRow - 1;
    for (int y = 1; y < kFloorRow; ++y) {
        if (wellIn[static_cast<std::size_t>(column)][static_cast<std::size_t>(y)].occupied) {
            row = y - 1;
            break;
        }
    }
    if (row < 1) return -1e9;  // the tile would rest above the well: lost
    Well well = wellIn;
    Cell& placed = well[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
    placed.occupied = true;
    placed.sides = sides;
    int cleared = 0;
    for (int s : {0, 2, 3, 1}) {
        const int nx = column + kDx[s];
        const int ny = row + kDy[s];
        const int opposite = (s + 2) % 4;
        int facing = -1;
        bool onTile = false;
        if (nx >= 1 && nx <= columns - 2 && ny >= 1 && ny < kFloorRow) {
            const Cell& n = well[static_cast<std::size_t>(nx)][static_cast<std::size_t>(ny)];
            if (n.occupied) {
                facing = n.sides[static_cast<std::size_t>(opposite)];
                onTile = true;
            }
        } else if (nx == 0 || nx == columns - 1 || ny == kFloorRow) {
            facing = board.GetEdge(nx, ny, opposite);
        }
        int& own = placed.sides[static_cast<std::size_t>(s)];
        if (!Clears(own, facing)) continue;
        cleared += (own != 0) + (facing != 0);
        own = 0;
        if (onTile) well[static_cast<std::size_t>(nx)][static_cast<std::size_t>(ny)].sides[static_cast<std::size_t>(opposite)] = 0;
    }
    const int chain = ChainCost(well, board);
    int heightSum = 0;
    int highest = 0;
    for (int x = 1; x <= columns - 2; ++x) {
        int h = 0;
        for (int y = 1; y < kFloorRow; ++y) {
            if (well[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)].occupied) {
                h = kFloorRow - y;
                break;
            }
        }
        heightSum += h;
        highest = std::max(highest, h);
    }
    int leftColour = 0;
    for (int v : placed.sides) leftColour += (v != 0 && v != kBlack) ? 1 : 0;
    double score = 0;
    if (chain == 0) score += 5000 + 50 * row;
    score -= 40.0 * std::min(chain, 30);
    score += 6.0 * cleared;
    score -= 4.0 * leftColour;
    score -= 3.0 * heightSum + 8.0 * highest * highest / 4.0;
    if (row == 1) score -= 3000;
    return score;
}

void StacksPlayer::Steer(const StacksScreen& screen, const TileBase& tile) {
    const auto* board = dynamic_cast<const CSquareGrid*>(screen.GetBoard());
    if (board == nullptr) return;
    const Well well = ReadWell(*board);
    std::vector<int> read;
    tile.GetSides(read);
    std::array<int, 4> sides{};
    for (std::size_t s = 0; s < 4 && s < read.size(); ++s) sides[s] = read[s];
    // The tile hangs over the column the screen steers from.
    const int current = (tile.GetPosition().x - board->GetOriginX()) / board->GetCellSize();
    double bestScore = -1e18;
    int bestPresses = 0;
    int bestColumn = current;
    int bestTurns = 0;
    std::array<int, 4> turned = sides;
    for (int turns = 0; turns < 4; ++turns) {
        for (int column = 1; column <= board->GetColumns() - 2; ++column) {
            const double score = Evaluate(well, *board, column, turned);
            // Of equal places, the one with fewer key presses.
            const int presses = turns + std::abs(column - current);
            if (score > bestScore || (score == bestScore && presses < bestPresses)) {
                bestScore = score;
                bestPresses = presses;
                bestColumn = column;
                bestTurns = turns;
            }
        }
        turned = TurnedOnce(turned);
    }
    for (int i = 0; i < bestTurns; ++i) keys_(kSpace, false);
    for (int c = current; c > bestColumn; --c) keys_(kLeft, false);
    for (int c = current; c < bestColumn; ++c) keys_(kRight, false);
    keys_(kDown, true);
    downHeld_ = true;
}

void StacksPlayer::Act() {
    const auto* screen = dynamic_cast<const StacksScreen*>(game_.GetCurrentScreen());
    if (screen == nullptr || game_.GetPopUp() != nullptr) return;
    const TileBase* falling = screen->GetFallingTile();
    if (falling == nullptr) {
        if (downHeld_) {
            keys_(kDown, false);
            downHeld_ = false;
        }
        // A card over the game closes with Space; without a falling tile the
        // key does nothing else.
        keys_(kSpace, false);
        handled_ = nullptr;
        return;
    }
    if (falling != handled_ && !falling->IsAnimating()) {
        handled_ = falling;
        Steer(*screen, *falling);
    }
}
