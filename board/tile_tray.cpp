/*
 * Keeps a fixed-length row of owned tiles in which a taken tile leaves a null entry, so place
 * numbers keep their meaning until the next Fill. Fill has the board make the tiles, the Put
 * methods then swap single ones for special tiles, SlideIn sends the row to its resting places,
 * and TakeTile empties it from the back. busy_ is raised by SlideIn and afterwards follows what
 * Update reports.
 */
#include "board/tile_tray.h"

#include <algorithm>

#include "board/free_tiles.h"
#include "board/grid.h"
#include "board/tile_base.h"
#include "engine/effect.h"
#include "engine/effects/move_to.h"
#include "platform/game_surface.h"

namespace {

// Tiles rise into place from just below the picture.
constexpr int kBelowScreen = platform::kSurfaceHeight;

}  // namespace

TileTray::TileTray(CGrid* board, int capacity, int centreX, int centreY)
    : centreX_(centreX), centreY_(centreY), capacity_(std::max(capacity, 0)), board_(board) {}

TileTray::~TileTray() = default;

void TileTray::Fill() {
    places_.clear();
    places_.resize(capacity_);
    // Without a board the row keeps its length but its places are all null, so GetTileCount
    // returns 0.
    if (board_ == nullptr) {
        return;
    }
    for (int i = capacity_ - 1; i >= 0; --i) {
        places_[i] = board_->NewTile(false, 0, false, true);
    }
}

void TileTray::Refill() {
    // Fill starts from an empty row itself.
    Fill();
}

bool TileTray::IsFilledPlace(int place) const {
    return board_ != nullptr && place >= 1 && place <= static_cast<int>(places_.size()) && places_[place - 1];
}

TileBase* TileTray::GetTile(int place) const {
    return place >= 1 && place <= static_cast<int>(places_.size()) ? places_[place - 1].get() : nullptr;
}

void TileTray::PutGemTile(int place, int colour) {
    if (IsFilledPlace(place)) places_[place - 1] = board_->NewTile(true, colour, true, true);
}

void TileTray::PutBombTile(int place) {
    // IsFilledPlace is tested first because HasGem needs a tile to ask; a place already emptied is
    // not filled again here.
    if (IsFilledPlace(place) && !places_[place - 1]->HasGem()) places_[place - 1] = board_->NewBombTile(3, true, 0);
}

void TileTray::PutBlackTile(int place) {
    if (IsFilledPlace(place) && !places_[place - 1]->HasGem()) places_[place - 1] = board_->NewBlackTile();
}

std::unique_ptr<TileBase> TileTray::TakeTile() {
    for (int i = static_cast<int>(places_.size()) - 1; i >= 0; --i) {
        // Moving out of the unique_ptr leaves it null, so the next call goes on to the place
        // before.
        if (places_[i]) return std::move(places_[i]);
    }
    return nullptr;
}

int TileTray::GetTileCount() const {
    return static_cast<int>(
        std::count_if(places_.begin(), places_.end(), [](const auto& tile) { return tile != nullptr; }));
}

void TileTray::SlideIn() {
    for (auto& tile : places_) {
        if (tile) tile->BringToFront();
    }
    const int cell = board_ != nullptr ? board_->GetCellSize() : 64;
    const int count = static_cast<int>(places_.size());
    // Five places and a 64-pixel cell give 2 * 64 / 2 = 64, so the left edges run from centreX_ -
    // 64 in steps of 32.
    const int firstX = centreX_ - (count / 2 * cell) / 2;
    const int restY = centreY_ - cell / 2;
    for (int j = 0; j < count; ++j) {
        // An empty place keeps its gap in the row.
        if (!places_[j]) continue;
        const int x = firstX + j * cell / 2;
        places_[j]->SetPosition(x, kBelowScreen);
        places_[j]->QueueEffect(std::make_unique<MoveTo>(x, restY, 10 * j, 10), true);
    }
    busy_ = true;
}

void TileTray::Update() {
    busy_ = UpdateFreeTiles(places_);
}

void TileTray::FadeOutAll() {
    FadeOutFreeTiles(places_);
}
