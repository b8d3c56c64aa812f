#include "board/tile_stack.h"

#include <algorithm>

#include "board/free_tiles.h"
#include "board/grid.h"
#include "board/tile_base.h"
#include "engine/effect.h"
#include "engine/effects/move_to.h"
#include "engine/random.h"
#include "engine/sound_manager.h"
#include "platform/game_surface.h"

namespace {

// Tiles rise into place from just below the picture.
constexpr int kBelowScreen = platform::kSurfaceHeight;
// A spacing rule the capacity cannot meet would draw for ever: the place is
// given up after this many draws and the fill has one special tile fewer.
constexpr int kMaxPlaceDraws = 1000;

// Draws a place from 5 to capacity - 2 that `allowed` accepts; -1 when none
// turns up.
template <typename Allowed>
int DrawPlace(int capacity, Allowed allowed) {
    if (capacity <= 6) {
        return -1;
    }
    for (int draw = 0; draw < kMaxPlaceDraws; ++draw) {
        const int place = RandomInt(capacity - 5) + 5;
        if (place < capacity - 1 && allowed(place)) return place;
    }
    return -1;
}

}  // namespace

TileStack::TileStack(CGrid* board, int capacity, int columns, int left, int top, int right, int bottom, int bombPercent,
                     int blackCount)
    : left_(left),
      top_(top),
      right_(right),
      bottom_(bottom),
      columns_(std::max(columns, 1)),
      capacity_(std::max(capacity, 0)),
      board_(board) {
    Generate(bombPercent, blackCount);
    if (g_SoundManager != nullptr) {
        g_SoundManager->Load("Data/Sounds/Stack.wav", "Stack", 0);
    }
}

TileStack::~TileStack() {
    tiles_.clear();
    if (g_SoundManager != nullptr) {
        g_SoundManager->Unload("Stack");
    }
}

void TileStack::Generate(int bombPercent, int blackCount) {
    const int n = capacity_;
    tiles_.clear();
    std::vector<bool> black(n, false);
    std::vector<bool> bomb(n, false);
    const auto apart = [n](const std::vector<bool>& flags, int place) {
        return !flags[place] && (place == 0 || !flags[place - 1]) && (place + 1 >= n || !flags[place + 1]);
    };
    // Blacks and bombs never stand side by side, nor in the first five places
    // or the last.
    for (int i = 0; i < blackCount; ++i) {
        const int place = DrawPlace(n, [&](int p) { return apart(black, p); });
        if (place >= 0) black[place] = true;
    }
    for (int i = 0; i < bombPercent * n / 100; ++i) {
        const int place = DrawPlace(n, [&](int p) { return apart(bomb, p) && !black[p]; });
        if (place >= 0) bomb[place] = true;
    }
    // Made from the last place to the first, so the front tile is drawn on top.
    tiles_.resize(n);
    for (int place = n - 1; place >= 0 && board_ != nullptr; --place) {
        if (black[place]) {
            tiles_[place] = board_->NewBlackTile();
        } else if (bomb[place]) {
            tiles_[place] = board_->NewBombTile(4, true, 0);
        } else {
            tiles_[place] = board_->NewTile(false, 0, false, true);
        }
    }
    if (board_ == nullptr) tiles_.clear();

    // The column heights follow the float steps of n / columns, so they may
    // differ by one.
    columnStarts_.assign(1, 0);
    const float perColumn = static_cast<float>(n) / static_cast<float>(columns_);
    float h = perColumn;
    for (int k = 0; k < n && static_cast<int>(columnStarts_.size()) < columns_; ++k) {
        if (k >= static_cast<int>(h)) {
            columnStarts_.push_back(k);
            h += perColumn;
        }
    }

    const int s = board_ != nullptr ? board_->GetCellSize() : 64;
    horizontalStep_ = 2 * s;
    if (right_ - left_ < s + (columns_ - 1) * 2 * s && columns_ > 1) {
        horizontalStep_ = (right_ - left_ - s) / (columns_ - 1);
    }
    verticalStep_ = 2 * s / 3;
    const int tilesPerColumn = n / columns_;
    if (tilesPerColumn > 0 && bottom_ - top_ < s + tilesPerColumn * verticalStep_) {
        verticalStep_ = (bottom_ - top_ - s) / tilesPerColumn;
    }
}

int TileStack::RefillIfEmpty(int bombPercent, int blackCount) {
    if (tiles_.empty()) {
        Generate(bombPercent, blackCount);
    }
    return GetTileCount();
}

TileBase* TileStack::GetTile(int i) const {
    return i >= 0 && i < GetTileCount() ? tiles_[i].get() : nullptr;
}

Point TileStack::GetSlot(int i) const {
    // The live columns stand side by side from the left edge of the rectangle.
    int column = -1;
    int start = 0;
    for (int c = 0; c < static_cast<int>(columnStarts_.size()); ++c) {
        if (columnStarts_[c] < 0 || columnStarts_[c] > i) continue;
        ++column;
        start = columnStarts_[c];
    }
    column = std::max(column, 0);
    return {left_ + column * horizontalStep_, top_ + (i - start) * verticalStep_};
}

int TileStack::GetColumnNumber() const {
    return 1 + static_cast<int>(std::count(columnStarts_.begin(), columnStarts_.end(), -1));
}

void TileStack::PutGemTile(int n, int colour) {
    if (n < 1 || n > GetTileCount() || !tiles_[n - 1] || board_ == nullptr) {
        return;
    }
    tiles_[n - 1] = board_->NewTile(true, colour, true, true);
}

void TileStack::DealIn() {
    for (int i = GetTileCount() - 1; i >= 0; --i) {
        if (tiles_[i]) tiles_[i]->BringToFront();
    }
    const int columnCount = static_cast<int>(columnStarts_.size());
    const auto nextLive = [&](int after) {
        for (int c = after + 1; c < columnCount; ++c) {
            if (columnStarts_[c] >= 0) return c;
        }
        return -1;
    };
    int column = nextLive(-1);
    if (column < 0) {
        return;
    }
    int next = nextLive(column);
    for (int i = 0; i < GetTileCount(); ++i) {
        while (next >= 0 && i >= columnStarts_[next]) {
            column = next;
            next = nextLive(column);
        }
        TileBase* tile = tiles_[i].get();
        if (tile == nullptr || tile->IsAnimating()) continue;
        const int place = i - columnStarts_[column];
        const int x = left_ + column * horizontalStep_;
        tile->SetPosition(x, kBelowScreen);
        tile->QueueEffect(
            std::make_unique<MoveTo>(x, top_ + place * verticalStep_, 10 * place, 20, column == 0 ? "Stack" : ""),
            true);
        busy_ = true;
    }
}

void TileStack::Update() {
    if (!UpdateFreeTiles(tiles_)) busy_ = false;
}

std::unique_ptr<TileBase> TileStack::PopTile() {
    if (busy_ || tiles_.empty()) {
        return nullptr;
    }
    std::unique_ptr<TileBase> front = std::move(tiles_.front());
    tiles_.erase(tiles_.begin());

    const int columnCount = static_cast<int>(columnStarts_.size());
    int frontColumn = 0;
    while (frontColumn < columnCount && columnStarts_[frontColumn] < 0) ++frontColumn;
    bool usedUp = false;
    int end = GetTileCount();
    if (frontColumn < columnCount) {
        const int frontStart = columnStarts_[frontColumn];
        bool endFound = false;
        for (int c = frontColumn + 1; c < columnCount; ++c) {
            if (columnStarts_[c] < 0) continue;
            --columnStarts_[c];
            if (columnStarts_[c] == frontStart && !usedUp) {
                usedUp = true;
                columnStarts_[frontColumn] = -1;
            }
            if (!endFound) {
                end = columnStarts_[c];
                endFound = true;
            }
        }
    }
    // Each move aims at the tile's slot rather than one step from where it
    // stands, so a pop during the previous move does not shift the column.
    const auto moveToSlot = [&](int i) {
        if (!tiles_[i]) return;
        const Point slot = GetSlot(i);
        tiles_[i]->QueueEffect(std::make_unique<MoveTo>(slot.x, slot.y, 0, 5), true);
    };
    for (int i = 0; i < end; ++i) moveToSlot(i);
    if (usedUp) {
        for (int i = end; i < GetTileCount(); ++i) moveToSlot(i);
    }
    return front;
}

void TileStack::FadeOutAll() {
    FadeOutFreeTiles(tiles_);
}
