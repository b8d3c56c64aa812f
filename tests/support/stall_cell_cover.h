#pragma once

#include <vector>

// Whether every free cell of a stalled board can be given something at once:
// a tile of a kind that fits there, a tile of a monster with a place over it,
// or nothing, with no source used more often than it has tiles (the empty
// source: as many cells as may stay empty). It is a matching of cells to
// sources, looser than the board (a monster's tiles are matched one by one,
// not as its shape), so a cover that cannot be made proves that no
// arrangement exists from there.
class StallCellCover {
public:
    // Sources with how many cells each may take; no cell allowed anything yet.
    void Reset(int cells, const std::vector<int>& capacity);
    void Allow(int cell, int source) { options_[cell].push_back(source); }
    // True when every cell gets one of the sources it allows.
    bool CoversAll();

private:
    bool Augment(int cell);

    std::vector<std::vector<int>> options_;
    std::vector<int> capacity_;
    std::vector<int> load_;
    std::vector<int> sourceOf_;
    std::vector<int> seenAt_;
    int round_ = 0;
};
