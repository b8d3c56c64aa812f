// The level build of the Puzzle screen: the board full of tiles, where the
// waiting tile waits on each side, the panels and the items on the progress
// bar, and the clock of the timed game.

#include <cstdlib>
#include <string>

#include "board/square_grid.h"
#include "engine/effects/eased_move.h"
#include "engine/effects/fade_in.h"
#include "engine/effects/zoom_down.h"
#include "engine/profiler.h"
#include "engine/profiler_sections.h"
#include "engine/renderer.h"
#include "engine/widgets/menu_tools.h"
#include "platform/debug_log.h"
#include "screens/progress_bar.h"
#include "screens/puzzle_screen.h"
#include "screens/puzzle_screen_layout.h"
#include "screens/score_panel.h"
#include "screens/time_bonus_counter.h"

using namespace puzzle_layout;

std::unique_ptr<CGrid> PuzzleScreen::MakeBoard(int columns, int rows, int originX, int originY, int colourCount) {
    // The ring starts blank.
    return std::make_unique<CSquareGrid>(columns, rows, originX, originY, colourCount, 0, 0, 0, 0, topList_, rightList_,
                                         bottomList_, leftList_, 0, 0, 0, true);
}

void PuzzleScreen::BuildLevel() {
    const int colourCount = level_->colourCount;
    // Every cell is 64 pixels, so the board is centred on the frame's centre.
    std::unique_ptr<CGrid> board =
        MakeBoard(columns_, rows_, kBoardCentre.x - columns_ * 32, kBoardCentre.y - rows_ * 32, colourCount);
    board->SetOneBlankPercent(level_->oneBlankPercent);
    board->SetTwoBlankPercent(level_->twoBlankPercent);
    board->SetThreeBlankPercent(0);
    board->SetFourBlankPercent(0);
    board->GenerateUnsolvedColours(level_->oneBlankPercent, level_->twoBlankPercent);
    SetBoard(std::move(board));
    CGrid& grid = *GetBoard();
    grid.CreateTilesFromEdgeArray();
    BuildEntryPoints();

    scorePanel_ = std::make_unique<ScorePanel>(colourCount, kScorePanelAt.x, kScorePanelAt.y, true);
    // One step per playable cell: the bar is full when every cell has its star.
    const int steps = grid.CountPlayableCells();
    ProfilerBegin(ToIndex(ProfilerSection::ProgressBar));
    progressBar_ = std::make_unique<ProgressBar>(steps, kBoardCentre.x, colourCount);
    ProfilerEnd(ToIndex(ProfilerSection::ProgressBar));
    PlaceProgressItems();

    int bonus = steps * colourCount * kTimeBonusPerCellAndColour;
    if (bonus % kTimeBonusRounding != 0) {
        bonus += kTimeBonusRounding - bonus % kTimeBonusRounding;
    }
    timeBonus_ = std::make_unique<TimeBonusCounter>(kTimeBonusAt.x, kTimeBonusAt.y, bonus);

    if (g_Renderer != nullptr) {
        if (IsTimed()) {
            BuildClockImages();
        }
        waitingTile_ = grid.NewTile(false, 0, false, false);
        entrySide_ = 0;
        waitingTile_->SetPosition(entryPoints_[0].x, kOffScreenTop);
        waitingTile_->QueueEffect(std::make_unique<EasedMove>(entryPoints_[0].x, entryPoints_[0].y, 0, kSlideInSpeed),
                                  true);
        if (IsTimed()) {
            BuildClockPath();
        }
        gameOver_.Create(kGameOver, kGameOverAt);
    }
    scorePanel_->StartBadgeCycling();
    progressBar_->StartColourCycling();
}

void PuzzleScreen::BuildEntryPoints() {
    const CGrid& grid = *GetBoard();
    const int top = grid.GetTop();
    const int bottom = grid.GetBottom();
    const int left = grid.GetLeft();
    const int right = grid.GetRight();
    const int c = grid.GetCellSize();
    // Each lies on a border or outside cell, so that a tile waiting there is
    // never taken for one that has arrived; near the screen's edges they move
    // inwards to stay in sight.
    entryPoints_[0] = {(left + right) / 2 - c / 2, top - c + (top < 150 ? 25 : 0)};
    entryPoints_[1] = {right - (right > 874 ? 20 : 0), (top + bottom) / 2 - c / 2};
    entryPoints_[2] = {(left + right) / 2 - c / 2, bottom - (bottom > 600 ? 15 : 0)};
    entryPoints_[3] = {left - c + (left < 300 ? 20 : 0), (top + bottom) / 2 - c / 2};
}

void PuzzleScreen::PlaceProgressItems() {
    ProgressBar& bar = *progressBar_;
    const int steps = bar.GetStepCount();
    const int colourCount = level_->colourCount;
    const int gap = steps / (colourCount + 1);
    for (int colour = 1; colour <= colourCount; ++colour) {
        bar.PlaceGem(colour * gap, colour);
    }
    // Bombs and black pawns after the gems: one that meets a taken step moves
    // on to the next free one, and the last step never carries one.
    const auto placeEvery = [&](int interval, void (ProgressBar::*place)(int)) {
        if (interval <= 0 || interval >= steps) {
            return;
        }
        int s = interval;
        while (s < steps) {
            if (bar.HasItem(s)) {
                ++s;
            } else {
                (bar.*place)(s);
                s += interval;
            }
        }
    };
    placeEvery(level_->bombInterval, &ProgressBar::PlaceBomb);
    placeEvery(level_->blackInterval, &ProgressBar::PlaceBlack);
}

void PuzzleScreen::BuildClockImages() {
    for (std::size_t i = 0; i < kClockImages.size(); ++i) {
        clockSprites_[i] = MakeMenuSprite(kClockImages[i], {0, 0});
    }
    handGroup_ = std::make_unique<SpriteGroup>();
    handGroup_->AddLayer(clockSprites_[0]);
    handGroup_->AddLayer(clockSprites_[3]);
    chronoGroup_ = std::make_unique<SpriteGroup>();
    chronoGroup_->AddLayer(clockSprites_[1]);
    chronoGroup_->AddLayer(clockSprites_[2]);
    ChooseClockCells();
    if (!hasClockCells_) {
        return;
    }
    const Point top = GetBoard()->CellToPixel(clockTopCell_.x, clockTopCell_.y);
    const Point chrono{top.x + kChronoOffset.x, top.y + kChronoOffset.y};
    chronoGroup_->SetPosition(chrono.x, chrono.y);
    // Entry point 0 keeps clear of the chrono, to its right or to its left.
    const int h = chrono.x;
    Point& entry = entryPoints_[0];
    if (entry.x > h && entry.x - h < kChronoClearRight) {
        entry.x = h + kChronoClearRight;
    }
    if (entry.x <= h && h - entry.x < kChronoClearLeft) {
        entry.x = h - kChronoClearLeft;
    }
}

void PuzzleScreen::ChooseClockCells() {
    const CGrid& grid = *GetBoard();
    // The cell nearest the board's vertical centre line, the upper (or, at the
    // bottom, the lower) one first, and of two at the same distance the one
    // left of the line: the last cell chosen wins.
    const auto choose = [&](const std::vector<Point>& list, bool top, Point& chosen) {
        int bestDistance = 1024;
        int bestY = top ? 768 : 0;
        bool hasLeft = false;
        int leftDistance = 0;
        bool found = false;
        for (const Point& cell : list) {
            const Point at = grid.CellToPixel(cell.x, cell.y);
            const int d = std::abs(at.x - kBoardCentre.x);
            const bool rowOk = top ? at.y <= bestY : at.y >= bestY;
            if (d <= bestDistance && rowOk && !(hasLeft && leftDistance <= d)) {
                bestDistance = d;
                bestY = at.y;
                if (at.x < kBoardCentre.x) {
                    hasLeft = true;
                    leftDistance = d;
                }
                chosen = cell;
                found = true;
            }
        }
        return found;
    };
    const bool hasTop = choose(topList_, true, clockTopCell_);
    const bool hasBottom = choose(bottomList_, false, clockBottomCell_);
    hasClockCells_ = hasTop && hasBottom;
}

void PuzzleScreen::BuildClockPath() {
    clockPath_.clear();
    std::vector<int> directions;
    if (hasClockCells_) {
        GetBoard()->GetBorderPath(clockTopCell_.x, clockTopCell_.y, clockBottomCell_.x, clockBottomCell_.y, clockPath_,
                                  directions);
    }
    // Straightened, so that the hand runs in horizontal and vertical lines.
    for (int i = static_cast<int>(clockPath_.size()) - 2; i >= 0; --i) {
        const Point a = clockPath_[i];
        const Point b = clockPath_[i + 1];
        if (a == b) {
            clockPath_.erase(clockPath_.begin() + i);
            directions.erase(directions.begin() + i);
        } else if (a.x != b.x && a.y != b.y) {
            const bool vertical = directions[i] == 0 || directions[i] == 2;
            const Point corner = vertical ? Point{b.x, a.y} : Point{a.x, b.y};
            clockPath_.insert(clockPath_.begin() + i + 1, corner);
            directions.insert(directions.begin() + i + 1, directions[i]);
        }
    }
    const Point chrono = chronoGroup_->GetPosition();
    const Point goal{chrono.x + kChronoPoint.x, chrono.y + kChronoPoint.y};
    if (clockPath_.empty()) {
        // No way round the ring from the chrono: the hand stands on the
        // chrono and never runs, so the level plays without a clock.
        platform::WriteDebugLine("Timed Puzzle: no border path for the clock on layout " +
                                 std::to_string(level_->layout) + "; the clock does not run");
        clockPath_.push_back(goal);
    }
    clockPath_[0] = goal;
    clockPosition_ = static_cast<int>(clockPath_.size()) - 1;
    const Point last = clockPath_.back();
    handGroup_->SetPosition(last.x - kHandOffset.x, last.y - kHandOffset.y);
}
