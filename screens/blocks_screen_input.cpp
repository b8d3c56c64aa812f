// Picking up, dragging, dropping and turning tiles and monsters.
#include <algorithm>
#include <climits>

#include "board/grid.h"
#include "board/piece_quarter_turn_left.h"
#include "board/tile_base.h"
#include "board/tile_group.h"
#include "engine/effects/fade_out.h"
#include "engine/effects/quarter_turn_left.h"
#include "engine/renderer.h"
#include "screens/blocks_screen.h"
#include "screens/blocks_screen_layout.h"
#include "screens/tuto_pop_up.h"

using namespace blocks_layout;

namespace {

constexpr unsigned kEscape = 27;
// A monster is dragged once the pointer is more than a cell from the press.
constexpr int kMonsterDragDistanceSquared = 64 * 64;

bool FarFrom(Point from, int x, int y) {
    const int dx = x - from.x;
    const int dy = y - from.y;
    return dx * dx + dy * dy > kMonsterDragDistanceSquared;
}

bool SameRect(const HitRect& a, const HitRect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

bool BlocksScreen::CellIsFree(int px, int py, Point* cellOut) const {
    CGrid* board = GetBoard();
    Point cell;
    if (board == nullptr || !board->PixelToCell(px, py, cell)) return false;
    if (!board->IsCellPlayable(cell.x, cell.y) || board->FindTileAtCell(cell.x, cell.y, nullptr)) return false;
    if (cellOut != nullptr) *cellOut = cell;
    return true;
}

int BlocksScreen::FirstMonsterCellFault(const TileGroup& group) const {
    CGrid* board = GetBoard();
    std::vector<Point> centres;
    group.GetTileCentres(centres);
    for (const Point& centre : centres) {
        Point cell;
        if (board == nullptr || !board->PixelToCell(centre.x, centre.y, cell) || !board->IsCellPlayable(cell.x, cell.y))
            return 1;
        if (board->FindTileAtCell(cell.x, cell.y, nullptr)) return 2;
    }
    return 0;
}

void BlocksScreen::SnapMonsterToCell(TileGroup& group, int probeOffset) {
    CGrid* board = GetBoard();
    Point cell;
    const Point topLeft = group.GetPosition();
    if (board != nullptr && board->PixelToCell(topLeft.x + probeOffset, topLeft.y + probeOffset, cell)) {
        const Point pixel = board->CellToPixel(cell.x, cell.y);
        group.SetPosition(pixel.x, pixel.y);
    }
    CentrePictures(group.GetMonsterId(), group.GetCentre());
}

int BlocksScreen::HalfCell() const {
    const CGrid* board = GetBoard();
    return board != nullptr ? board->GetCellSize() / 2 : 0;
}

void BlocksScreen::CentrePictures(int monsterId, Point centre) {
    if (monsterId < 1 || monsterId > static_cast<int>(pictures_.size())) return;
    for (auto& picture : pictures_[monsterId - 1])
        if (picture && picture->GetGroup()) picture->GetGroup()->SetCentre(centre.x, centre.y);
}

void BlocksScreen::BringPicturesToFront(int monsterId) {
    if (g_Renderer == nullptr || monsterId < 1 || monsterId > static_cast<int>(pictures_.size())) return;
    for (auto& picture : pictures_[monsterId - 1])
        if (picture && picture->GetSprite() != 0) g_Renderer->BringToFront(picture->GetSprite());
}

void BlocksScreen::ClearHold() {
    originRect_ = {};
    holding_ = dragging_ = sticky_ = false;
    pressPoint_ = {};
    heldTile_ = nullptr;
}

void BlocksScreen::DropMonster() {
    std::unique_ptr<TileGroup>& owner = HeldMonsterOwner();
    std::vector<std::unique_ptr<TileBase>> tiles;
    owner->ReleaseTiles(tiles);
    for (auto& tile : tiles) {
        // The cells were all tested free; a tile the board refuses is kept
        // off it rather than lost.
        if (!GetBoard()->DropTile(tile, false, nullptr)) discardedTile_ = std::move(tile);
    }
    owner.reset();
    heldMonster_ = nullptr;
    ClearHold();
    MarkBoardChanged();
}

void BlocksScreen::TurnHeldMonster() {
    heldMonster_->SetAnimation(std::make_unique<PieceQuarterTurnLeft>(10));
    const int id = heldMonster_->GetMonsterId();
    if (id < 1 || id > static_cast<int>(pictures_.size())) return;
    for (auto& picture : pictures_[id - 1])
        if (picture) picture->SetEffect(std::make_unique<QuarterTurnLeft>(10));
}

void BlocksScreen::ShowNotValidSign(int x, int y) {
    SpriteGroup* group = notValid_.GetGroup();
    if (group == nullptr) return;
    notValid_.DropEffect();
    notValid_.SetPosition({std::min(x - kNotValidLeft, kNotValidMaxX), std::min(y, kNotValidMaxY)});
    if (g_Renderer != nullptr) g_Renderer->BringToFront(notValid_.GetSprite());
    group->SetAlpha(100);
    notValid_.SetEffect(std::make_unique<FadeOut>(0, 100));
}

void BlocksScreen::OnLButtonDown(unsigned /*flags*/, int x, int y) {
    // A press does not ask the help screen: a piece under the pointer is
    // taken all the same, and goes down on a release once the help is gone.
    // Once the level is ending nothing new is lifted off the fading board,
    // where it could only stay in hand until the screen closes; a piece held
    // when the level ended can still be put down (releases are taken).
    if (tutoPopUp_ || holding_ || resultState_ != ResultState::Playing) return;
    PickUp(x, y);
}

void BlocksScreen::OnLButtonDblClk(unsigned flags, int x, int y) {
    OnLButtonDown(flags, x, y);
}

void BlocksScreen::PickUp(int x, int y) {
    if (waitingTile_ && !waitingTile_->IsAnimating()) {
        const Point at = waitingTile_->GetPosition();
        const HitRect square{at.x, at.y, at.x + 64, at.y + 64};
        const bool hit = IsTimed() ? square.Contains(x, y) && at.x >= kClockColumnTakeX : waitingSpot_.Contains(x, y);
        if (hit) {
            if (IsTimed() && !noMismatch_) {
                ShowNotValidSign(x, y);
            } else {
                Play("Take");
                heldTile_ = waitingTile_.get();
                heldTile_->BringToFront();
                originRect_ = IsTimed() ? square : waitingSpot_;
                holding_ = true;
            }
        }
    }
    if (!holding_ && waitingMonster_ && waitingMonster_->HitTest(x, y) && !waitingMonster_->IsAnimationRunning()) {
        Play("Take");
        originRect_ = monsterBox_;
        heldMonster_ = waitingMonster_.get();
        pressPoint_ = {x, y};
        holding_ = true;
        heldMonsterCentre_ = heldMonster_->GetCentre();
    }
    if (!holding_ && heldMonster_ == nullptr) PickUpBoardTile(x, y);
}

void BlocksScreen::PickUpBoardTile(int x, int y) {
    CGrid* board = GetBoard();
    int index = 0;
    Point cell;
    if (board == nullptr || !board->GetTileAtPixel(x, y, &index) || !board->GetTileCell(index, cell) ||
        !board->IsTileMovableAt(cell.x, cell.y))
        return;
    Point under;
    if (!board->PixelToCell(x, y, under)) return;
    std::unique_ptr<TileBase> tile = board->RemoveTileAt(under.x, under.y);
    if (!tile) return;
    const Point pixel = board->CellToPixel(cell.x, cell.y);
    const int s = board->GetCellSize();
    originRect_ = {pixel.x, pixel.y, pixel.x + s, pixel.y + s};
    pressPoint_ = {x, y};
    holding_ = true;
    Play("Take");

    const int monsterId = tile->GetMonsterId();
    if (monsterId == 0) {
        liftedTile_ = std::move(tile);
        heldTile_ = liftedTile_.get();
        heldTile_->BringToFront();
        return;
    }
    // A monster tile lifts its whole monster, laid out as it lay. The board
    // hands the other tiles over into a list of its own, which it empties
    // first: the pressed tile goes in front of them afterwards.
    std::vector<std::unique_ptr<TileBase>> others;
    board->RemoveMonsterTiles(monsterId, others);
    std::vector<std::unique_ptr<TileBase>> tiles;
    tiles.reserve(others.size() + 1);
    tiles.push_back(std::move(tile));
    for (auto& other : others) tiles.push_back(std::move(other));
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    std::vector<Point> cells;
    for (const auto& t : tiles) {
        const Point at = t->GetPosition();
        minX = std::min(minX, at.x), minY = std::min(minY, at.y);
        maxX = std::max(maxX, at.x), maxY = std::max(maxY, at.y);
        const Point centre = t->GetCentre();
        Point c;
        board->PixelToCell(centre.x, centre.y, c);
        cells.push_back(c);
    }
    const Point centre{(minX + maxX + s) / 2, (minY + maxY + s) / 2};
    liftedMonster_ = std::make_unique<TileGroup>(monsterId);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        TileBase* raw = tiles[i].get();
        liftedMonster_->AddTile(std::move(tiles[i]), cells[i].x - cells[0].x, cells[i].y - cells[0].y);
        if (i > 0) raw->BringToFront();
    }
    liftedMonster_->SetCentre(centre.x, centre.y);
    heldMonster_ = liftedMonster_.get();
    heldMonsterCentre_ = centre;
    CentrePictures(monsterId, centre);
    BringPicturesToFront(monsterId);
}

void BlocksScreen::OnMouseMove(unsigned /*flags*/, int x, int y) {
    if (tutoPopUp_) return;
    if (menuRect_.Contains(x, y) && resultState_ == ResultState::Playing) {
        if (!menuHover_) Play("MouseOver");
        menuHover_ = true;
    } else {
        menuHover_ = false;
    }
    if (!holding_) return;

    const bool startsDrag = (waitingTile_ && !originRect_.Contains(x, y)) ||
                            (waitingMonster_ && FarFrom(pressPoint_, x, y)) ||
                            (heldTile_ != nullptr && !originRect_.Contains(x, y)) ||
                            (heldMonster_ != nullptr && FarFrom(pressPoint_, x, y));
    if (startsDrag) {
        dragging_ = true;
        // A timed waiting tile that is dragged away stops rising.
        if (IsTimed() && heldTile_ != nullptr && heldTile_ == waitingTile_.get()) liftedTile_ = std::move(waitingTile_);
    }

    CGrid* board = GetBoard();
    if (heldTile_ != nullptr && board != nullptr) {
        Point cell;
        if (CellIsFree(x, y, &cell)) {
            const Point pixel = board->CellToPixel(cell.x, cell.y);
            heldTile_->SetPosition(pixel.x, pixel.y);
        } else if (!(IsTimed() && originRect_.Contains(x, y) && x >= kClockColumnTakeX)) {
            const int half = board->GetCellSize() / 2;
            heldTile_->SetPosition(x - half, y - half);
        }
    }
    if (heldMonster_ != nullptr && dragging_ && !heldMonster_->IsAnimationRunning()) {
        heldMonster_->SetCentre(x, y);
        CentrePictures(heldMonster_->GetMonsterId(), {x, y});
        if (FirstMonsterCellFault(*heldMonster_) == 0) SnapMonsterToCell(*heldMonster_, HalfCell());
    }
}

void BlocksScreen::OnLButtonUp(unsigned flags, int x, int y) {
    if (tutoPopUp_) {
        tutoPopUp_->OnLButtonUp(flags, x, y);
        return;
    }
    if (helpScreen_) {
        helpScreen_->OnLButtonUp(flags, x, y);
        return;
    }
    if (menuHover_) {
        Play("Clic");
        SetCommand("Menu");
        return;
    }
    if (heldTile_ != nullptr) {
        ReleaseTile(x, y);
    } else if (heldMonster_ != nullptr) {
        ReleaseMonster(x, y);
    }
}

void BlocksScreen::ReleaseTile(int x, int y) {
    CGrid* board = GetBoard();
    std::unique_ptr<TileBase>& owner = HeldTileOwner();
    if (board == nullptr || !owner) return;
    const bool fromWaitingSpot = SameRect(originRect_, waitingSpot_);
    if (dragging_) {
        Point cell;
        if (CellIsFree(x, y, &cell) && board->PlaceTile(owner, cell.x, cell.y, false, nullptr)) {
            MarkBoardChanged();
            ClearHold();
            return;
        }
        Play("Bad");
        if (IsTimed()) {
            // The tile stays on the pointer; the tick puts it down as soon
            // as it lies on a free cell.
            if (sticky_) {
                heldTile_->QueueEffect(std::make_unique<QuarterTurnLeft>(5), false);
            } else {
                sticky_ = true;
            }
            return;
        }
        heldTile_->SetPosition(originRect_.left, originRect_.top);
        if (!fromWaitingSpot) {
            if (!board->DropTile(owner, false, nullptr)) return;
            MarkBoardChanged();
        }
        ClearHold();
        return;
    }
    // A click turns the tile where it is.
    Point cell;
    if (board->PixelToCell(x, y, cell)) {
        if (owner.get() == liftedTile_.get()) board->DropTile(owner, false, nullptr);
        board->RotateTileAt(cell.x, cell.y);
    } else {
        if (waitingTile_) waitingTile_->QueueEffect(std::make_unique<QuarterTurnLeft>(5), false);
        if (fromWaitingSpot) heldTile_->SetPosition(originRect_.left, originRect_.top);
    }
    MarkBoardChanged();
    ClearHold();
}

void BlocksScreen::ReleaseMonster(int x, int y) {
    TileGroup& group = *heldMonster_;
    if (!dragging_) {
        if (group.IsAnimationRunning()) return;
        TurnHeldMonster();
        ClearHold();
        return;
    }
    if (group.IsAnimationRunning()) {
        // Still turning: its tiles are between cells, where the board would
        // refuse them. It stays on the pointer and goes down once turned.
        sticky_ = true;
        return;
    }
    SnapMonsterToCell(group, HalfCell());
    const int fault = FirstMonsterCellFault(group);
    if (fault == 0) {
        DropMonster();
        return;
    }
    group.SetCentre(x, y);
    CentrePictures(group.GetMonsterId(), {x, y});
    if (fault == 1 && heldMonster_ == waitingMonster_.get()) {
        Play("Bad");
        group.SetCentre(heldMonsterCentre_.x, heldMonsterCentre_.y);
        CentrePictures(group.GetMonsterId(), heldMonsterCentre_);
        heldMonster_ = nullptr;
        ClearHold();
        MarkBoardChanged();
        return;
    }
    if (sticky_) {
        TurnHeldMonster();
    } else {
        sticky_ = true;
    }
}

void BlocksScreen::OnRButtonUp(unsigned /*flags*/, int /*x*/, int /*y*/) {}

void BlocksScreen::OnRButtonDown(unsigned flags, int x, int y) {
    OnRButtonUp(flags, x, y);
}

void BlocksScreen::OnKeyUp(unsigned key, unsigned repeatCount, unsigned flags) {
    if (tutoPopUp_) {
        tutoPopUp_->OnKeyUp(key, repeatCount, flags);
        return;
    }
    if (key == kEscape && !helpScreen_) SetCommand("Menu");
}

void BlocksScreen::OnKeyDown(unsigned /*key*/, unsigned /*repeatCount*/, unsigned /*flags*/) {}
