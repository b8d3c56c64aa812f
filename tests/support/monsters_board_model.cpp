#include "tests/support/monsters_board_model.h"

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
        if (!b.Inside(q)) continue;
        if (!b.Playable(q)) {
            const int f = b.frame[b.Index(c)][side];
            if (f != -1 && !Compatible(s[side], f)) return false;
            continue;
        }
        const int j = b.Index(q);
        if (b.filled[j] && !Compatible(s[side], b.sides[j][(side + 2) % 4])) return false;
    }
    return true;
}
