// Picking up, dragging, dropping and turning tiles and monsters.
#include <algorithm>
#include <climits>

#include "board/grid.h"
#include "board/piece_quarter_turn_left.h"
#include "board/tile_base.h"
#include "board/tile_group.h"
#include "engine/command_words.h"
#include "engine/effects/fade_out.h"
#include "engine/effects/quarter_turn_left.h"
#include "engine/renderer.h"
#include "platform/virtual_keys.h"
#include "screens/blocks_screen.h"
#include "screens/blocks_screen_layout.h"
#include "screens/game_screen_effects.h"
#include "screens/tuto_pop_up.h"

using namespace blocks_layout;
using namespace game_effects;

namespace {

// A monster is dragged once the pointer is more than a cell from the press.
constexpr int kMonsterDragDistanceSquared = 64 * 64;

// Compares squares, so no root is needed, and the limit itself does not count as far: 64 pixels
// straight across gives 4096 and is still a click, 65 gives 4225 and is a drag. Diagonally, 45 by
// 45 gives 4050 and stays a click, while 46 by 46 gives 4232.
bool FarFrom(Point from, int x, int y) {
    const int dx = x - from.x;
    const int dy = y - from.y;
    return dx * dx + dy * dy > kMonsterDragDistanceSquared;
}

bool SameRect(const HitRect& a, const HitRect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

// Free means on the board, playable and without a tile; with no board nothing is free. The cell is
// written to cellOut only on success, so callers must not read it after a false return.
bool BlocksScreen::CellIsFree(int px, int py, Point* cellOut) const {
    CGrid* board = GetBoard();
    Point cell;
    if (board == nullptr || !board->PixelToCell(px, py, cell)) return false;
    if (!board->IsCellPlayable(cell.x, cell.y) || board->FindTileAtCell(cell.x, cell.y, nullptr)) return false;
    if (cellOut != nullptr) *cellOut = cell;
    return true;
}

// Stops at the first faulty tile, so a monster that is partly off the board and partly over taken
// cells reports whichever its tile order meets first. A missing board counts as fault 1, so a
// result of 0 for a group with tiles also tells the caller that the board exists.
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

// With cells of 64 and a probe of 32, a group lying 20 pixels past a cell's corner probes at 52
// and snaps back to that cell; one lying 40 past probes at 72 and snaps on to the next. If the
// probe misses the board the group stays put, but its pictures are centred on it either way.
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

// Ids start at 1 and the list at 0, hence the shift; id 0, carried by tiles that belong to no
// monster, is turned away here. All four orientations move together, so whichever one is showing
// lies over the tiles.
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

// Leaves hold_.monster alone on purpose: a clicked monster must stay the held one until its turn
// ends, so callers that are finished with it null the pointer themselves. The owning liftedTile
// and liftedMonster are not touched either, so a piece must be handed to its new owner before this
// is called.
void BlocksScreen::ClearHold() {
    hold_.origin = {};
    hold_.phase = HoldPhase::None;
    hold_.sticky = false;
    hold_.pressPoint = {};
    hold_.tile = nullptr;
}

// Call only when FirstMonsterCellFault has just returned 0, since the board is used here without a
// null test. The tiles pass to the board one by one and the emptied group is then destroyed.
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
    // The group this pointed to has just been destroyed and ClearHold does not reset it, so it has
    // to be nulled here.
    hold_.monster = nullptr;
    ClearHold();
    MarkBoardChanged();
}

// The tile group and its pictures get the same number of ticks, so that both finish the quarter
// turn together. A monster without pictures still turns its tiles.
void BlocksScreen::TurnHeldMonster() {
    hold_.monster->SetAnimation(std::make_unique<PieceQuarterTurnLeft>(kMonsterTurnTicks));
    const int id = hold_.monster->GetMonsterId();
    if (id < 1 || id > static_cast<int>(pictures_.size())) return;
    for (auto& picture : pictures_[id - 1])
        if (picture) picture->SetEffect(std::make_unique<QuarterTurnLeft>(kMonsterTurnTicks));
}

void BlocksScreen::ShowNotValidSign(int x, int y) {
    SpriteGroup* group = notValid_.GetGroup();
    if (group == nullptr) return;
    // An earlier fade may still be running; it is dropped and the alpha set again below, so a
    // repeated press starts the sign afresh.
    notValid_.DropEffect();
    notValid_.SetPosition({std::min(x - kNotValidLeft, kNotValidMaxX), std::min(y, kNotValidMaxY)});
    if (g_Renderer != nullptr) g_Renderer->BringToFront(notValid_.GetSprite());
    group->SetAlpha(100);
    notValid_.SetEffect(std::make_unique<FadeOut>(kNoDelay, kNotValidFadeTicks));
}

void BlocksScreen::OnLButtonDown(unsigned /*flags*/, int x, int y) {
    // A press does not ask the help screen: a piece under the pointer is
    // taken all the same, and goes down on a release once the help is gone.
    // Once the level is ending nothing new is lifted off the fading board,
    // where it could only stay in hand until the screen closes; a piece held
    // when the level ended can still be put down (releases are taken).
    if (tutoPopUp_ || hold_.IsHolding() || resultState_ != ResultState::Playing) return;
    PickUp(x, y);
}

// Windows reports the second press of a quick pair as a double click instead of a button down.
// Passing it on lets two fast clicks turn a piece twice.
void BlocksScreen::OnLButtonDblClk(unsigned flags, int x, int y) {
    OnLButtonDown(flags, x, y);
}

// Tries the waiting tile, then the waiting monster, then the board, and the first that accepts the
// press ends the search. A piece that is still moving is passed over.
void BlocksScreen::PickUp(int x, int y) {
    if (waitingTile_ && !waitingTile_->IsAnimating()) {
        const Point at = waitingTile_->GetPosition();
        const HitRect square{at.x, at.y, at.x + 64, at.y + 64};
        // The timed tile climbs, so its hit square is taken from where it is now, and it can be
        // taken only once it has reached the clock column. The untimed tile is taken by its fixed
        // spot.
        const bool hit = IsTimed() ? square.Contains(x, y) && at.x >= kClockColumnTakeX : waitingSpot_.Contains(x, y);
        if (hit) {
            // In the timed game a mismatched edge on the board blocks taking the next tile. The
            // press shows the sign and sets no hold.
            if (IsTimed() && !noMismatch_) {
                ShowNotValidSign(x, y);
            } else {
                Play("Take");
                hold_.tile = waitingTile_.get();
                hold_.tile->BringToFront();
                hold_.origin = IsTimed() ? square : waitingSpot_;
                hold_.phase = HoldPhase::Pressed;
            }
        }
    }
    if (!hold_.IsHolding() && waitingMonster_ && waitingMonster_->HitTest(x, y) &&
        !waitingMonster_->IsAnimationRunning()) {
        Play("Take");
        hold_.origin = monsterBox_;
        hold_.monster = waitingMonster_.get();
        hold_.pressPoint = {x, y};
        hold_.phase = HoldPhase::Pressed;
        hold_.monsterCentre = hold_.monster->GetCentre();
    }
    // hold_.monster can be set with nothing in hand while a clicked monster turns. Lifting a board
    // piece then could overwrite liftedMonster, which may still own the turning one.
    if (!hold_.IsHolding() && hold_.monster == nullptr) PickUpBoardTile(x, y);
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
    // The hold is filled in only after the board has really given up the tile, so each early
    // return above leaves both the board and the hold as they were.
    std::unique_ptr<TileBase> tile = board->RemoveTileAt(under.x, under.y);
    if (!tile) return;
    const Point pixel = board->CellToPixel(cell.x, cell.y);
    const int s = board->GetCellSize();
    hold_.origin = {pixel.x, pixel.y, pixel.x + s, pixel.y + s};
    hold_.pressPoint = {x, y};
    hold_.phase = HoldPhase::Pressed;
    Play("Take");

    const int monsterId = tile->GetMonsterId();
    if (monsterId == 0) {
        hold_.liftedTile = std::move(tile);
        hold_.tile = hold_.liftedTile.get();
        hold_.tile->BringToFront();
        return;
    }
    // A monster tile lifts its whole monster, laid out as it lay. The board
    // empties the list before it hands the other tiles over, so the pressed
    // tile goes in front of them afterwards.
    std::vector<std::unique_ptr<TileBase>> tiles;
    board->RemoveMonsterTiles(monsterId, tiles);
    tiles.insert(tiles.begin(), std::move(tile));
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
    // Positions are top-left corners, so one cell size is added to reach the far edge before
    // halving. Two tiles side by side at x 128 and 192 with cells of 64 give (128 + 192 + 64) / 2
    // = 192, the edge they share.
    const Point centre{(minX + maxX + s) / 2, (minY + maxY + s) / 2};
    hold_.liftedMonster = std::make_unique<TileGroup>(monsterId);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        // Taken before the move, because tiles[i] is empty once the group owns the tile. Offsets
        // are counted from the pressed tile, which is first in the list and so sits at (0, 0).
        TileBase* raw = tiles[i].get();
        hold_.liftedMonster->AddTile(std::move(tiles[i]), cells[i].x - cells[0].x, cells[i].y - cells[0].y);
        if (i > 0) raw->BringToFront();
    }
    hold_.liftedMonster->SetCentre(centre.x, centre.y);
    hold_.monster = hold_.liftedMonster.get();
    hold_.monsterCentre = centre;
    CentrePictures(monsterId, centre);
    // Done last, so the pictures end up above the tiles that were just raised.
    BringPicturesToFront(monsterId);
}

void BlocksScreen::OnMouseMove(unsigned /*flags*/, int x, int y) {
    if (tutoPopUp_) return;
    UpdateMenuHover(x, y, resultState_ == ResultState::Playing);
    if (!hold_.IsHolding()) return;

    const bool startsDrag = (waitingTile_ && !hold_.origin.Contains(x, y)) ||
                            (waitingMonster_ && FarFrom(hold_.pressPoint, x, y)) ||
                            (hold_.tile != nullptr && !hold_.origin.Contains(x, y)) ||
                            (hold_.monster != nullptr && FarFrom(hold_.pressPoint, x, y));
    // A tile becomes a drag as soon as the pointer leaves the square it came from. The phase is
    // not set back when the pointer returns, so a release there is treated as a drop and not as a
    // click.
    if (startsDrag) {
        hold_.phase = HoldPhase::Dragged;
        // A timed waiting tile that is dragged away stops rising.
        if (IsTimed() && hold_.tile != nullptr && hold_.tile == waitingTile_.get())
            hold_.liftedTile = std::move(waitingTile_);
    }

    CGrid* board = GetBoard();
    if (hold_.tile != nullptr && board != nullptr) {
        Point cell;
        // The tile jumps to the free cell under the pointer as a preview and otherwise hangs
        // centred on the pointer. A tile lifted off the board finds its own cell free, so a small
        // movement during a click leaves it in place. A timed tile still inside its origin in the
        // clock column is not moved.
        if (CellIsFree(x, y, &cell)) {
            const Point pixel = board->CellToPixel(cell.x, cell.y);
            hold_.tile->SetPosition(pixel.x, pixel.y);
        } else if (!(IsTimed() && hold_.origin.Contains(x, y) && x >= kClockColumnTakeX)) {
            const int half = board->GetCellSize() / 2;
            hold_.tile->SetPosition(x - half, y - half);
        }
    }
    if (hold_.monster != nullptr && hold_.IsDragged() && !hold_.monster->IsAnimationRunning()) {
        // The group is centred on the pointer first, so the cell test judges where the player
        // points and not the last snapped place. It snaps only if all its tiles fit.
        hold_.monster->SetCentre(x, y);
        CentrePictures(hold_.monster->GetMonsterId(), {x, y});
        if (FirstMonsterCellFault(*hold_.monster) == 0) SnapMonsterToCell(*hold_.monster, HalfCell());
    }
}

void BlocksScreen::OnLButtonUp(unsigned flags, int x, int y) {
    // An open card or the help screen gets the release first. A release over the menu button is
    // used up too, and a piece in hand stays there.
    if (CardTakesLButtonUp(flags, x, y) || HelpTakesLButtonUp(flags, x, y)) return;
    if (menuHovered_) {
        Play("Clic");
        SetCommand(command::kMenu);
        return;
    }
    // The tile goes first because a monster that is still turning may also be set in the hold.
    if (hold_.tile != nullptr) {
        ReleaseTile(x, y);
    } else if (hold_.monster != nullptr) {
        ReleaseMonster(x, y);
    }
}

// Ends the hold in one of three ways: a drag onto a free cell places the tile, a failed drag
// returns it or keeps it on the pointer, and a click turns it.
void BlocksScreen::ReleaseTile(int x, int y) {
    CGrid* board = GetBoard();
    std::unique_ptr<TileBase>& owner = HeldTileOwner();
    if (board == nullptr || !owner) return;
    const bool fromWaitingSpot = SameRect(hold_.origin, waitingSpot_);
    if (hold_.IsDragged()) {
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
            if (hold_.sticky) {
                hold_.tile->QueueEffect(std::make_unique<QuarterTurnLeft>(kTileTurnTicks), false);
            } else {
                hold_.sticky = true;
            }
            return;
        }
        hold_.tile->SetPosition(hold_.origin.left, hold_.origin.top);
        // A waiting tile only needs its position back, but a tile from the board must also be
        // given back to the cell it left. If the board refuses it, the hold is kept and the tile
        // stays in hand.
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
        // The board can only turn a tile it holds, so a lifted one is put back before RotateTileAt
        // looks for it.
        if (owner.get() == hold_.liftedTile.get()) board->DropTile(owner, false, nullptr);
        board->RotateTileAt(cell.x, cell.y);
    } else {
        if (waitingTile_) waitingTile_->QueueEffect(std::make_unique<QuarterTurnLeft>(kTileTurnTicks), false);
        if (fromWaitingSpot) hold_.tile->SetPosition(hold_.origin.left, hold_.origin.top);
    }
    MarkBoardChanged();
    ClearHold();
}

void BlocksScreen::ReleaseMonster(int x, int y) {
    TileGroup& group = *hold_.monster;
    if (!hold_.IsDragged()) {
        // A clicked monster stays set in the hold while it turns, so another release can arrive
        // here; it must not restart the turn.
        if (group.IsAnimationRunning()) return;
        TurnHeldMonster();
        ClearHold();
        return;
    }
    if (group.IsAnimationRunning()) {
        // Still turning: its tiles are between cells, where the board would
        // refuse them. It stays on the pointer and goes down once turned.
        hold_.sticky = true;
        return;
    }
    SnapMonsterToCell(group, HalfCell());
    const int fault = FirstMonsterCellFault(group);
    if (fault == 0) {
        DropMonster();
        return;
    }
    // The drop failed, so the trial snap is undone and the monster goes back under the pointer.
    group.SetCentre(x, y);
    CentrePictures(group.GetMonsterId(), {x, y});
    // Only the waiting monster has a box to return to, and only when a tile is off the playable
    // cells. Over a taken cell, or when lifted from the board, it stays on the pointer: the first
    // failure makes it sticky and later ones turn it.
    if (fault == 1 && hold_.monster == waitingMonster_.get()) {
        Play("Bad");
        group.SetCentre(hold_.monsterCentre.x, hold_.monsterCentre.y);
        CentrePictures(group.GetMonsterId(), hold_.monsterCentre);
        hold_.monster = nullptr;
        ClearHold();
        MarkBoardChanged();
        return;
    }
    if (hold_.sticky) {
        TurnHeldMonster();
    } else {
        hold_.sticky = true;
    }
}

void BlocksScreen::OnKeyUp(unsigned key, unsigned repeatCount, unsigned flags) {
    if (CardTakesKeyUp(key, repeatCount, flags)) return;
    if (key == platform::vk::kEscape && !helpScreen_) SetCommand(command::kMenu);
}
