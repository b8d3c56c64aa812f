/*
 * Holds several tiles together as one body that moves, turns and fades. AddTile rebuilds the
 * centre and each tile's offset from it, and records the angle they belong to. SetAngle works out
 * every position from those offsets rather than from the last positions, so truncation does not
 * pile up over many turns. Moves shift the positions, the centre and the top-left corner by the
 * same amount and leave the offsets alone.
 */
#include "board/tile_group.h"

#include <algorithm>
#include <cmath>

#include "board/piece_animation.h"
#include "board/tile_base.h"
#include "engine/safe_math.h"
#include "platform/game_surface.h"

namespace {

// Monsters are laid out on 64-pixel cells whatever the board's cell size.
constexpr int kCell = 64;
constexpr int kHalfCell = 32;
// Slightly less than pi / 180: the turned positions are truncated, and the
// game's monsters land where this factor puts them.
constexpr double kTurnFactor = -0.017452778;

}  // namespace

TileGroup::TileGroup(int monsterId) : monsterId_(monsterId) {}

TileGroup::~TileGroup() = default;

TileBase* TileGroup::GetTile(int i) const {
    return i >= 0 && i < GetTileCount() ? tiles_[i].get() : nullptr;
}

void TileGroup::AddTile(std::unique_ptr<TileBase> tile, int column, int row) {
    if (!tile) {
        return;
    }
    tile->SetMonsterId(monsterId_);
    // The last tile added decides the reference angle, so tiles should share one angle while the
    // group is built.
    referenceAngle_ = tile->GetAngle();
    Point at{column * kCell, row * kCell};
    if (!positions_.empty()) {
        // With the first tile at (320, 128), a tile added at column 1, row 0 goes to (384, 128).
        at.x += positions_[0].x;
        at.y += positions_[0].y;
    }
    tiles_.push_back(std::move(tile));
    positions_.push_back(at);
    for (std::size_t i = 0; i < tiles_.size(); ++i) tiles_[i]->SetPosition(positions_[i].x, positions_[i].y);

    UpdateTopLeft();
    int maxX = 0;
    int maxY = 0;
    for (const Point& p : positions_) {
        maxX = std::max(maxX, p.x + kCell);
        maxY = std::max(maxY, p.y + kCell);
    }
    // Tiles at (320, 128) and (384, 128) span to (448, 192), so the centre is (384, 160) and the
    // offsets become (-32, 0) and (32, 0).
    centre_ = {(topLeft_.x + maxX) / 2, (topLeft_.y + maxY) / 2};
    offsets_.clear();
    for (const Point& p : positions_) {
        offsets_.push_back({p.x - centre_.x + kHalfCell, p.y - centre_.y + kHalfCell});
    }
}

void TileGroup::SetAnimation(std::unique_ptr<PieceAnimation> animation) {
    // The old animation is stopped while it still exists, before the assignment destroys it.
    // Passing null only stops it.
    if (animation_) animation_->Stop();
    animation_ = std::move(animation);
    if (animation_) animation_->Start(this);
}

std::unique_ptr<PieceAnimation> TileGroup::DetachAnimation() {
    if (animation_) animation_->Stop();
    return std::move(animation_);
}

bool TileGroup::IsAnimationRunning() const {
    return animation_ && animation_->IsRunning();
}

void TileGroup::MoveBy(int dx, int dy) {
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        positions_[i].x += dx;
        positions_[i].y += dy;
        tiles_[i]->SetPosition(positions_[i].x, positions_[i].y);
    }
    centre_.x += dx;
    centre_.y += dy;
    topLeft_.x += dx;
    topLeft_.y += dy;
}

void TileGroup::SetPosition(int x, int y) {
    // It is the corner of the box around all tiles that lands on (x, y), not necessarily the first
    // tile.
    MoveBy(x - topLeft_.x, y - topLeft_.y);
}

void TileGroup::SetCentre(int x, int y) {
    MoveBy(x - centre_.x, y - centre_.y);
}

void TileGroup::SetAngle(float degrees) {
    // In double: the truncated positions depend on it.
    const double theta = (static_cast<double>(degrees) - referenceAngle_) * kTurnFactor;
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        const double ox = offsets_[i].x;
        const double oy = offsets_[i].y;
        // With reference angle 0, a turn to 90 takes offset (-32, 0) about centre (384, 160) to
        // just under (384, 192). Truncated that is (383, 191), so the tile's corner is (351, 159).
        positions_[i] = {SafeTrunc(ox * c - oy * s + centre_.x) - kHalfCell,
                         SafeTrunc(ox * s + oy * c + centre_.y) - kHalfCell};
        tiles_[i]->SetPosition(positions_[i].x, positions_[i].y);
        tiles_[i]->SetAngle(degrees);
    }
    // Turning changes the outline but not centre_, so only the corner is found again.
    UpdateTopLeft();
}

void TileGroup::UpdateTopLeft() {
    int minX = platform::kSurfaceWidth;
    int minY = platform::kSurfaceHeight;
    for (const Point& p : positions_) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
    }
    topLeft_ = {minX, minY};
}

float TileGroup::GetAngle() const {
    return tiles_.empty() ? 0.0f : tiles_[0]->GetAngle();
}

void TileGroup::Update() {
    // The animation goes first, so the tiles update from where it has just put them.
    if (animation_) animation_->Tick();
    for (auto& tile : tiles_) tile->Update();
}

bool TileGroup::HitTest(int x, int y) const {
    return std::any_of(tiles_.begin(), tiles_.end(), [&](const auto& tile) {
        const Point at = tile->GetPosition();
        // The right and bottom edges are excluded, so where two tiles touch, a point on the shared
        // edge belongs to one only. Gaps inside the outline do not count as hits.
        return at.x <= x && x < at.x + kCell && at.y <= y && y < at.y + kCell;
    });
}

Size TileGroup::GetSize() const {
    int minX = platform::kSurfaceWidth;
    int minY = platform::kSurfaceHeight;
    int maxX = 0;
    int maxY = 0;
    for (const auto& tile : tiles_) {
        const Point at = tile->GetPosition();
        const Size size = tile->GetSize();
        minX = std::min(minX, at.x);
        minY = std::min(minY, at.y);
        maxX = std::max(maxX, at.x + size.width);
        maxY = std::max(maxY, at.y + size.height);
    }
    return {maxX - minX, maxY - minY};
}

void TileGroup::SetAlpha(int percent) {
    for (auto& tile : tiles_) tile->FadeTo(percent);
    // Keeps the percent last asked for: after 50 and then 80, GetAlpha gives 80 while the tiles
    // stay at 50.
    opacity_ = percent;
}

void TileGroup::GetTileCentres(std::vector<Point>& out) const {
    for (const auto& tile : tiles_) {
        const Point at = tile->GetPosition();
        // Appends to `out` without clearing it.
        out.push_back({at.x + kHalfCell, at.y + kHalfCell});
    }
}

void TileGroup::ReleaseTiles(std::vector<std::unique_ptr<TileBase>>& out) {
    for (auto& tile : tiles_) out.push_back(std::move(tile));
    tiles_.clear();
    // With positions_ empty, the next tile added counts as the first again. The animation and the
    // opacity are kept.
    positions_.clear();
    offsets_.clear();
    centre_ = {};
    topLeft_ = {};
}
