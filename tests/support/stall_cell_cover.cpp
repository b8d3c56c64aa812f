#include "tests/support/stall_cell_cover.h"

void StallCellCover::Reset(int cells, const std::vector<int>& capacity) {
    options_.resize(cells);
    for (std::vector<int>& options : options_) options.clear();
    capacity_ = capacity;
    load_.assign(capacity.size(), 0);
    sourceOf_.assign(cells, -1);
    seenAt_.assign(capacity.size(), 0);
    round_ = 0;
}

bool StallCellCover::CoversAll() {
    const int cells = static_cast<int>(options_.size());
    // Greedy first: most cells find a source with room straight away.
    for (int c = 0; c < cells; ++c)
        for (int s : options_[c])
            if (load_[s] < capacity_[s]) {
                sourceOf_[c] = s;
                ++load_[s];
                break;
            }
    for (int c = 0; c < cells; ++c) {
        if (sourceOf_[c] >= 0) continue;
        ++round_;
        if (!Augment(c)) return false;
    }
    return true;
}

// A path that frees a place for `cell`: a source with room, or a cell of a
// full source that can move on to another.
bool StallCellCover::Augment(int cell) {
    for (int s : options_[cell]) {
        if (seenAt_[s] == round_) continue;
        seenAt_[s] = round_;
        if (load_[s] < capacity_[s]) {
            sourceOf_[cell] = s;
            ++load_[s];
            return true;
        }
        for (int other = 0; other < static_cast<int>(sourceOf_.size()); ++other)
            if (other != cell && sourceOf_[other] == s && Augment(other)) {
                sourceOf_[cell] = s;
                return true;
            }
    }
    return false;
}
