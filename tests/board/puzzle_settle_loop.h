#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "board/gem.h"
#include "board/square_grid.h"
#include "board/tile.h"
#include "board/tile_base.h"
#include "engine/effects/eased_move.h"

// The Puzzle game's settle steps as its screen drives them, without the
// screen: quarter turns taken one per tick, the edge array rebuilt while all
// is still, the waiting tile placed where it has arrived and the next one
// slid in from the next side, gravity and the push from the entry side, then
// bombs, captures and gems, and the border ring turned after every pass that
// captured or exploded something. Every fifth new tile is a bomb (every
// other one blank) and every seventh a gem tile, as the progress bar would
// hand them out.
class PuzzleSettleLoop {
public:
    struct Counts {
        int turns = 0;
        int placements = 0;
        int pushes = 0;
        int slides = 0;
        int captures = 0;
        int explosions = 0;
        int ringTurns = 0;
        int gems = 0;
        int points = 0;
    };

    explicit PuzzleSettleLoop(CSquareGrid& board) : board_(board) {
        const int top = board.GetTop();
        const int bottom = board.GetBottom();
        const int left = board.GetLeft();
        const int right = board.GetRight();
        const int c = board.GetCellSize();
        entryPoints_[0] = {(left + right) / 2 - c / 2, top - c + (top < 150 ? 25 : 0)};
        entryPoints_[1] = {right - (right > 874 ? 20 : 0), (top + bottom) / 2 - c / 2};
        entryPoints_[2] = {(left + right) / 2 - c / 2, bottom - (bottom > 600 ? 15 : 0)};
        entryPoints_[3] = {left - c + (left < 300 ? 20 : 0), (top + bottom) / 2 - c / 2};
        waiting_ = board.NewTile(false, 0, false, false);
        SlideIn();
    }

    void Turn(Point cell) { orders_.push_back(cell); }

    // The board, the waiting tile and the order queue are all still.
    bool IsIdle() const {
        return orders_.empty() && !moveFlag_ && !board_.IsBusy() && (!waiting_ || !waiting_->IsAnimating());
    }

    void Tick() {
        board_.Update();
        if (!orders_.empty()) {
            const Point cell = orders_.front();
            orders_.pop_front();
            if (board_.RotateTileAt(cell.x, cell.y)) ++counts_.turns;
            moveFlag_ = true;
        }
        if (waiting_ && !board_.IsBusy() && !waiting_->IsAnimating()) board_.RebuildEdgeArray(false);
        if (waiting_) {
            waiting_->Update();
            if (!waiting_->IsAnimating()) waiting_->FinishEffects();
            if (!board_.IsBusy() && !waiting_->IsAnimating()) board_.RebuildEdgeArray(false);
        }
        counts_.points += board_.TakePuzzlePoints();
        if (moveFlag_ && waiting_ && !board_.IsBusy() && !waiting_->IsAnimating()) Settle();
    }

    const Counts& GetCounts() const { return counts_; }
    const TileBase* GetWaitingTile() const { return waiting_.get(); }
    int GetEntrySide() const { return entrySide_; }

private:
    void SlideIn() {
        static constexpr Point kOffScreen[4] = {{0, -100}, {1124, 0}, {0, 868}, {-100, 0}};
        const Point entry = entryPoints_[entrySide_];
        const bool vertical = entrySide_ % 2 == 0;
        waiting_->SetPosition(vertical ? entry.x : kOffScreen[entrySide_].x,
                              vertical ? kOffScreen[entrySide_].y : entry.y);
        waiting_->QueueEffect(std::make_unique<EasedMove>(entry.x, entry.y, 0, 25), true);
    }

    std::unique_ptr<TileBase> NextTile() {
        ++made_;
        if (made_ % 5 == 0) {
            // Half of them blank, so that they fit wherever they land.
            std::unique_ptr<TileBase> bomb =
                made_ % 10 == 5 ? std::make_unique<Tile>(0, 0, 0, 0, 3, false) : board_.NewBombTile(3, false, 0);
            bomb->StartPulse();
            return bomb;
        }
        if (made_ % 7 == 0) return board_.NewTile(true, made_ % board_.GetColourCount() + 1, true, true);
        return board_.NewTile(false, 0, false, false);
    }

    void Settle() {
        const Point at = waiting_->GetPosition();
        Point cell;
        if (board_.PixelToCell(at.x, at.y, cell) && board_.IsCellPlayable(cell.x, cell.y) &&
            board_.PlaceTile(waiting_, cell.x, cell.y, false, nullptr)) {
            ++counts_.placements;
            entrySide_ = (entrySide_ + 1) % 4;
            waiting_ = NextTile();
            SlideIn();
        }
        if (waiting_->IsAnimating()) {
            return;
        }
        const bool moved = board_.ApplyGravity(entrySide_, 0, 30);
        const bool pushed = board_.PushTileIn(entrySide_, waiting_.get());
        counts_.slides += moved;
        counts_.pushes += pushed;
        if (moved || pushed) {
            return;
        }
        bool exploded = false;
        while (board_.ExplodeBombs(true, true)) {
            exploded = true;
            ++counts_.explosions;
        }
        Point star;
        const int captured = board_.CaptureFittingTiles(true, true, &star);
        counts_.captures += captured;
        const std::size_t before = gems_.size();
        board_.CollectGems(gems_);
        counts_.gems += static_cast<int>(gems_.size() - before);
        if (captured == 0 && !exploded) {
            moveFlag_ = false;
            return;
        }
        board_.RotateBorderRing();
        ++counts_.ringTurns;
    }

    CSquareGrid& board_;
    Point entryPoints_[4];
    int entrySide_ = 0;
    std::unique_ptr<TileBase> waiting_;
    std::deque<Point> orders_;
    bool moveFlag_ = false;
    int made_ = 0;
    std::vector<std::unique_ptr<Gem>> gems_;
    Counts counts_;
};
