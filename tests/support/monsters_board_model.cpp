/*
 * Helpers with which a player searches a copy of the board: they list and turn a monster's cells,
 * test a tile's fit and fingerprint a position. None of them changes the board it is given.
 */
#include "tests/support/monsters_board_model.h"

#include <algorithm>
#include <climits>

std::vector<Point> MonsterCells(const BoardModel& m, int id) {
    std::vector<Point> cells;
    for (int y = 0; y < m.rows; ++y)
        for (int x = 0; x < m.columns; ++x)
            if (m.filled[m.Index({x, y})] && m.monster[m.Index({x, y})] == id) cells.push_back({x, y});
    return cells;
}

bool FitsQuietly(const BoardModel& b, Point c, const std::array<int, 4>& s) {
    for (int side = 0; side < 4; ++side) {
        const Point q{c.x + kSteps[side].x, c.y + kSteps[side].y};
        // A neighbour off the grid sets no condition; the frame is consulted only for a
        // non-playable cell inside it.
        if (!b.Inside(q)) continue;
        if (!b.Playable(q)) {
            const int f = b.frame[b.Index(c)][side];
            if (f != -1 && !Compatible(s[side], f)) return false;
            continue;
        }
        const int j = b.Index(q);
        // The facing side is two steps round: east (1) meets the neighbour's west (3).
        if (b.filled[j] && !Compatible(s[side], b.sides[j][(side + 2) % 4])) return false;
    }
    return true;
}

std::vector<Point> TurnedMonsterCells(std::vector<Point> cells, int turns) {
    for (int k = 0; k < turns; ++k)
        for (Point& c : cells) c = {-c.y, c.x};
    // Turning can make coordinates negative: (0,0), (0,1) becomes (0,0), (-1,0) after one turn,
    // and taking off the corner (-1,0) gives (1,0), (0,0). The cells keep their order in the list.
    const Point corner = BoxCorner(cells);
    for (Point& c : cells) c = {c.x - corner.x, c.y - corner.y};
    return cells;
}

Point BoxCorner(const std::vector<Point>& cells) {
    Point corner{INT_MAX, INT_MAX};
    for (const Point& c : cells) corner = {std::min(corner.x, c.x), std::min(corner.y, c.y)};
    return corner;
}

std::uint64_t BoardFingerprint(const BoardModel& m) {
    std::uint64_t h = 1469598103934665603ull;
    const auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    for (std::size_t i = 0; i < m.filled.size(); ++i) {
        // Empty cells are mixed in too, so that a tile's position affects the value. Bombs, frame
        // and movability do not.
        mix(m.filled[i]);
        if (!m.filled[i]) continue;
        for (int side : m.sides[i]) mix(static_cast<std::uint64_t>(side + 7));
        mix(static_cast<std::uint64_t>(m.monster[i] + 3));
    }
    return h;
}

BoardModel EmptyBoardModel(int columns, int rows) {
    BoardModel m;
    m.columns = columns;
    m.rows = rows;
    const int n = columns * rows;
    m.playable.assign(n, 1), m.filled.assign(n, 0), m.sides.assign(n, {}), m.monster.assign(n, 0);
    m.movable.assign(n, 0), m.frame.assign(n, {-1, -1, -1, -1}), m.bomb.assign(n, 0);
    return m;
}
