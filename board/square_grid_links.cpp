// The per-cell steps of the line search: a cheapest-path numbering of the
// triangles from the left wall (path numbers above 1000 in the edge array,
// real values in the saved copy) and the trace back from the right wall.
// Entering a blank triangle costs 1; a missing or coloured one costs 100.

#include <algorithm>

#include "board/cell_sides.h"
#include "board/square_grid.h"

namespace {

constexpr int kReached = 1000;

bool InRange(int value, int low, int high) {
    return static_cast<unsigned>(value - low) <= static_cast<unsigned>(high - low);
}

}  // namespace

int CSquareGrid::PropagateLinkValues(int x, int y) {
    if (!IsInGrid(x, y) || savedEdges_.size() != edges_.size()) {
        return 0;
    }
    int written = 0;
    const auto write = [&](int triangle, int value) {
        edges_[triangle] = value;
        written = std::max(written, value);
    };
    constexpr int kOrder[4] = {0, 2, 3, 1};  // north, south, west, east
    for (int side : kOrder) {
        const int t = EdgeIndex(x, y, side);
        const int a = FacingEdgeIndex(x, y, side);
        const int p = EdgeIndex(x, y, kTouchingSides[side][0]);
        const int q = EdgeIndex(x, y, kTouchingSides[side][1]);
        const int real = savedEdges_[t];
        const int candidates[3] = {a, p, q};

        if (real == 0 || real == -1) {
            const int cost = real == 0 ? 1 : 100;
            for (int c : candidates) {
                if (c < 0 || edges_[c] <= kReached) continue;
                if (edges_[t] == real || edges_[c] + cost < edges_[t]) write(t, edges_[c] + cost);
            }
        }
        // A coloured side is crossed only where it borders an empty cell, and
        // only between that cell and a blank side of its own tile.
        if (InRange(real, 1, 999) && a >= 0) {
            const auto better = [&](int from) { return InRange(edges_[t], 1, 999) || edges_[from] + 100 < edges_[t]; };
            if (edges_[a] > kReached && savedEdges_[a] == -1 && (savedEdges_[p] == 0 || savedEdges_[q] == 0) &&
                better(a)) {
                write(t, edges_[a] + 100);
            }
            for (int c : {p, q}) {
                if (edges_[c] > kReached && savedEdges_[c] == 0 && savedEdges_[a] == -1 && better(c)) {
                    write(t, edges_[c] + 100);
                }
            }
        }
        // A coloured right-wall triangle is reached from the tile side next to it.
        int wall = 0;
        if (side == 3 && x > 0 && FindBorderTriangle(x, y, 3, &wall) && InRange(real, 1, 99) && edges_[a] > kReached &&
            (InRange(edges_[t], 1, 99) || edges_[a] + 100 < edges_[t])) {
            write(t, edges_[a] + 100);
        }
    }
    return written;
}

int CSquareGrid::TraceLinkStep(int x, int y, int v, int mark) {
    if (!IsInGrid(x, y)) {
        return v;
    }
    const auto w = [&](int side) { return edges_[EdgeIndex(x, y, side)]; };
    const auto across = [&](int side) {
        const int facing = FacingEdgeIndex(x, y, side);
        return facing >= 0 ? edges_[facing] : -1;
    };
    constexpr int kOrder[4] = {0, 2, 3, 1};  // north, south, west, east
    bool flags[4] = {};
    bool any = false;
    for (int side : kOrder) {
        const int p = kTouchingSides[side][0];
        const int q = kTouchingSides[side][1];
        flags[side] = w(side) == v &&
                      (w(p) == mark || w(q) == mark || (FacingEdgeIndex(x, y, side) >= 0 && across(side) == mark));
        any = any || flags[side];
    }
    if (!any) {
        return v;
    }
    // Same-cell predecessors before those across an edge; a step of 1 before
    // a step of 100.
    for (int side : kOrder) {
        if (!flags[side]) continue;
        const int p = kTouchingSides[side][0];
        const int q = kTouchingSides[side][1];
        for (int step : {1, 100}) {
            if (w(p) == v - step || w(q) == v - step) {
                edges_[EdgeIndex(x, y, side)] = mark;
                return v - step;
            }
        }
    }
    for (int side : kOrder) {
        if (!flags[side] || FacingEdgeIndex(x, y, side) < 0) continue;
        for (int step : {1, 100}) {
            if (across(side) == v - step) {
                edges_[EdgeIndex(x, y, side)] = mark;
                return v - step;
            }
        }
    }
    return v;
}
