// The Monsters rules, once per tick: waves, dealing, black tiles, capture
// time, the rising tile of the timed game and the win.
#include <algorithm>
#include <cmath>

#include "board/cell_sides.h"
#include "board/gem.h"
#include "board/grid.h"
#include "board/monster_shapes.h"
#include "board/monsters_gone.h"
#include "board/piece_move_with_bounce.h"
#include "board/tile_base.h"
#include "board/tile_group.h"
#include "board/tile_tray.h"
#include "engine/command_words.h"
#include "engine/effects/eased_move.h"
#include "engine/effects/eased_move_and_scale.h"
#include "engine/effects/fade_in.h"
#include "engine/effects/fade_out.h"
#include "engine/effects/move_with_bounce.h"
#include "engine/effects/pulse.h"
#include "engine/effects/shrink_and_vanish.h"
#include "engine/effects/throb.h"
#include "engine/effects/zoom_down.h"
#include "engine/frame_counter.h"
#include "engine/int_to_string.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "engine/sequence.h"
#include "engine/widgets/menu_tools.h"
#include "platform/game_surface.h"
#include "player/player.h"
#include "screens/blocks_screen.h"
#include "screens/blocks_screen_layout.h"
#include "screens/game_screen_effects.h"
#include "screens/game_screen_layout.h"
#include "screens/left_counter.h"
#include "screens/objective_counter.h"
#include "screens/score_panel.h"
#include "screens/tiles_left_panel.h"
#include "screens/time_bonus_counter.h"
#include "screens/tuto_pop_up.h"

using namespace blocks_layout;
using namespace game_effects;

namespace {

// The two tables run in parallel, by the picture number used in CreateMonster(). The last entry
// pairs "_270" with -90 degrees, which is the same direction.
constexpr const char* kOrientationSuffixes[4] = {"", "_90", "_180", "_270"};
constexpr float kOrientationAngles[4] = {0.0f, 90.0f, 180.0f, -90.0f};

// Takes over both effects; the second one plays after the first.
std::unique_ptr<Effect> InSequence(std::unique_ptr<Effect> first, std::unique_ptr<Effect> second) {
    auto sequence = std::make_unique<Sequence>();
    sequence->Add(std::move(first));
    sequence->Add(std::move(second));
    return sequence;
}

}  // namespace

// Runs one tick. Animations, opening, counters and endings go on in every state, and the rules in
// PlayStep() come last, behind a gate on the state. A result set by the rules is therefore acted
// on by UpdateVictory() or UpdateDefeat() in the next tick.
void BlocksScreen::Update() {
    // When held, the whole tick is skipped, effects included. Level 0 waits for the help here;
    // levels above 0 go straight on to the goal panel with the next line.
    if (HoldForHelpAndCard(introState_ == IntroState::WaitingForHelp && level_->levelNumber == 0)) return;
    if (introState_ == IntroState::WaitingForHelp && level_->levelNumber > 0) introState_ = IntroState::GoalPanel;

    UpdateAnimations();
    UpdateGems(FadedGems::GoNextTick);
    UpdateAllGemsBonus();
    for (auto& pawn : pawns_) pawn->TickEffect();
    tray_->Update();
    UpdateTimeBonus(introState_ >= IntroState::Playing && resultState_ == ResultState::Playing);
    UpdateOpening();
    UpdateCounters();
    UpdateVictory();
    UpdateDefeat();
    // Points the board has gathered are added before the panel updates, so the panel counts them
    // in the same tick.
    if (CGrid* board = GetBoard()) scorePanel_->Add(board->TakeMonstersPoints());
    scorePanel_->Update();
    frame_.TickEffect();
    if (CGrid* board = GetBoard()) board->Update();
    UpdateMenuButton();
    // This relies on the order of the states: play and victory lie up to Won, the defeat after it.
    // During the defeat the monster pictures' effects are not ticked, and UpdateDefeat() sets
    // their alpha directly instead.
    if (resultState_ <= ResultState::Won) {
        UpdateMonsterPictures();
    } else {
        // The pieces still in hand play their defeat fades too.
        for (TileBase* tile : {waitingTile_.get(), hold_.liftedTile.get()}) {
            if (tile != nullptr) TickTile(*tile);
        }
        for (TileGroup* group : {waitingMonster_.get(), hold_.liftedMonster.get()})
            if (group != nullptr) group->Update();
    }
    // The rules need the opening finished and the result still open; everything above also serves
    // the opening and the endings.
    if (introState_ < IntroState::Playing || resultState_ != ResultState::Playing) return;
    PlayStep();
}

void BlocksScreen::UpdateAnimations() {
    logo_.TickEffect();
    gameOver_.TickEffect();
    // A discarded tile is kept just for its last effects and is freed on the tick TickTile()
    // reports them over.
    if (discardedTile_ && !TickTile(*discardedTile_)) discardedTile_.reset();
    tilesLeftPanel_->Update();
    winPicture_.TickEffect();
    huntingBoard_.TickEffect();
    for (auto& decoration : decorations_) FallDecoration(*decoration);
    gemsBonus_.TickEffect();
    bonusValue_.TickEffect();
    emptyCells_.TickEffect();
}

// Waits until gems, pawns and board effects have all come to rest before paying. The bonus is the
// per-colour points times the number of pawns. An empty colour list is turned away explicitly, so
// a level without colours gets nothing.
void BlocksScreen::UpdateAllGemsBonus() {
    if (allGemsBonusGiven_ || colourCollected_.empty() || !AllColoursCollected() || AnyGemMoving() || !ArePawnsIdle())
        return;
    if (CGrid* board = GetBoard(); board != nullptr && board->IsEffectRunning()) return;
    GiveAllGemsBonus(GetPawnCount() * game_layout::kAllGemsPointsPerColour);
}

// Ticks the pictures, makes those of the waiting monster follow it, and blends them while a
// monster turns. A monster's pictures sit at its id minus one.
void BlocksScreen::UpdateMonsterPictures() {
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        MonsterPictures& four = pictures_[i];
        for (auto& picture : four) picture->TickEffect();
        // While a picture has an effect of its own, such as the arrival slide, it is left to that
        // effect. Afterwards it is centred on the waiting monster; a centre of (0, 0) counts as no
        // position.
        if (!four[0]->IsEffectRunning() && waitingMonster_ &&
            waitingMonster_->GetMonsterId() == static_cast<int>(i) + 1) {
            const Point centre = waitingMonster_->GetCentre();
            if (centre.x != 0 || centre.y != 0) CentrePictures(static_cast<int>(i) + 1, centre);
        }
        // Once play is over the angle no longer sets the opacity, otherwise it would overwrite the
        // fades of the ending on every tick.
        if (resultState_ != ResultState::Playing || four[0]->GetGroup() == nullptr) continue;
        // The picture of the monster's new side fades in over the second
        // half of each quarter turn; the rows run in order, ends included.
        float a = std::fmod(four[0]->GetGroup()->GetAngle(), 360.0f);
        // std::fmod keeps the sign, so -90 has to become 270 to fall into one of the rows.
        if (a < 0.0f) a += 360.0f;
        // A row blends over the 45 degrees above its low angle. At 300 the last row gives 30 * 100
        // / 45 = 66, so picture 0 gets 66 and picture 1 the rest. At exactly 270 two rows match,
        // and they agree: both leave picture 1 at full opacity and hide the other.
        const struct {
            float low;
            int out;
            int in;
        } kRows[4] = {{0.0f, 0, 3}, {90.0f, 3, 2}, {180.0f, 2, 1}, {270.0f, 1, 0}};
        for (const auto& row : kRows) {
            if (a < row.low || a > row.low + kQuarterTurnDegrees) continue;
            const int v = std::min(static_cast<int>((a - row.low) * 100.0f / kPictureFadeDegrees), kFullOpacity);
            four[row.out]->SetOpacity(kFullOpacity - v);
            four[row.in]->SetOpacity(v);
        }
    }
}

// The order matters. Sticky tiles go down before the board is judged, the judging comes before a
// new deal, and ProgressWave() reads the noMismatch_ that UpdateMismatchMarkers() has just set.
// CheckWin() is last, after the wave steps that pay the final bonus.
void BlocksScreen::PlayStep() {
    FitTutorial();
    PutDownStickyTimedTile();
    // The board is judged only while it is idle, and no more once the last monster is gone.
    if (CGrid* board = GetBoard(); board != nullptr && !allMonstersGone_ && !board->IsBusy()) CaptureTime();
    if (IsTimed()) UpdateRisingTile();
    // UpdateRisingTile() may just have lost the level; no tile may be dealt or placed after that.
    if (resultState_ != ResultState::Playing) return;
    UpdateWaitingTile();
    UpdateHeldPieces();
    UpdateMismatchMarkers();
    ProgressWave();
    CheckWin();
}

// Offered in the untimed game alone, with no other card open and its flag still set. The flag is
// taken only after a fitting piece has been found, so the card is not used up on a tick that has
// nothing to point at.
void BlocksScreen::FitTutorial() {
    CGrid* board = GetBoard();
    if (board == nullptr || IsTimed() || tutoPopUp_ || player_ == nullptr ||
        !player_->GetTutoFlag(TutoFlag::TutoMonstersFit))
        return;
    bool monster = false;
    const Point at = board->FindFittingPiece(&monster);
    // (0, 0) means that no piece fits.
    if (at.x == 0 && at.y == 0) return;
    TakeTutorial(TutoFlag::TutoMonstersFit);
    OpenTutorial(monster ? "Data/Images/TutoPopUpMonstersFitMonster.png" : "Data/Images/TutoPopUpMonstersFitTile.png",
                 at.x + kTutoRight, at.y);
}

// In the timed game a sticky tile needs no second click: it goes down as soon as its centre is
// over a free cell that accepts it. If the board refuses it, the hold is left untouched and the
// next tick tries again.
void BlocksScreen::PutDownStickyTimedTile() {
    if (!IsTimed() || hold_.tile == nullptr || !hold_.sticky) return;
    const Point centre = hold_.tile->GetCentre();
    Point cell;
    if (!CellIsFree(centre.x, centre.y, &cell)) return;
    if (!GetBoard()->PlaceTile(HeldTileOwner(), cell.x, cell.y, false, nullptr)) return;
    MarkBoardChanged();
    ClearHold();
}

// Judges the board and, while monsters remain, starts the next wave. It is called on each idle
// tick and mostly returns early: it needs matching edges, empty hands, and either a used-up tray
// or a full board. Then bombs, gems, fitting tiles and monsters are dealt with in that order, the
// counters follow, and the tray is refilled.
void BlocksScreen::CaptureTime() {
    CGrid* board = GetBoard();
    // The rebuild is put off until here, so several changes cost one rebuild. It has to come
    // before the mismatch search, which would otherwise judge old edges.
    if (rebuildEdges_) {
        board->RebuildEdgeArray(false);
        rebuildEdges_ = false;
    }
    std::vector<Point> mismatches;
    // The call returns true when there is no mismatch. A piece in hand also delays the judging, as
    // its place on the board is still open.
    if (!board->FindMismatchedEdges(mismatches) || hold_.tile != nullptr || hold_.monster != nullptr) return;
    // The tray counts as used up only when the last tile has also left the waiting spot.
    const bool trayUsedUp = tray_->GetTileCount() == 0 && !waitingTile_;
    const bool boardFull = board->GetTileCount() == board->CountPlayableCells();
    if (!trayUsedUp && !(boardFull && !fullBoardJudged_)) return;

    ++captureTimes_;
    board->InitMonsterTracking();
    // The work is done in the condition: the call is repeated until it returns false, so bombs are
    // finished before tiles are captured and counted.
    while (board->ExplodeBombs(false, true)) {
    }
    TakeBoardGems(kPawnThrobDelay);
    board->CaptureFittingTiles(false, false, nullptr);
    board->RebuildEdgeArray(false);
    // Counted just before the destruction and again just after. The difference tells how many
    // tiles the vanished monsters had, which can no longer be asked of the board afterwards.
    std::vector<int> tilesBefore;
    board->CountTilesPerMonster(tilesBefore);
    const int destroyed = board->DetroyMonstersIfAny();
    std::vector<int> tilesPerMonster;
    board->CountTilesPerMonster(tilesPerMonster);
    CountDestroyedMonsterTiles(tilesBefore, tilesPerMonster);
    // A full board that this pass leaves full is not judged again until
    // something on it changes: judged on every idle tick, it would show
    // "NoMonsterToCapture" and play "Failure" on every one of them.
    fullBoardJudged_ = board->GetTileCount() == board->CountPlayableCells();

    const int gone = CountMonstersGone(tilesPerMonster);
    if (destroyed >= 1) {
        // A full board can be judged with tiles left in the tray; the sound is then left out.
        if (tray_->GetTileCount() == 0) Play("CaptureTime");
        if (TakeTutorial(TutoFlag::TutoMonstersCapture))
            OpenTutorial("Data/Images/TutoPopUpMonstersCapture.png", kTutoBefore.x, kTutoBefore.y);
        tilesLeftPanel_->ShowCaptureTime("", "");
    } else {
        if (TakeTutorial(TutoFlag::TutoMonstersNoMonsters))
            OpenTutorial("Data/Images/TutoPopUpMonstersNoMonsters.png", kTutoNoMonsters.x, kTutoNoMonsters.y, true);
        tilesLeftPanel_->ShowNoMonsterToCapture("", "Failure");
    }

    const int left = level_->monsterCount - gone;
    monstersLeft_ = left;
    // The counter is replaced only when the number has changed, so the throb marks a real change.
    // Below ten it stands at x 33, from ten on at x 20.
    if (objectiveCounter_ && objectiveCounter_->GetCurrent() != left) {
        objectiveCounter_ = std::make_unique<ObjectiveCounter>(left, level_->monsterCount, false);
        objectiveCounter_->SetPosition(left < kTwoDigitCount ? kObjectiveCorner.x : kObjectiveCornerTwoDigitsX,
                                       kObjectiveCorner.y);
        if (leftCounter_) leftCounter_->Throb();
    }
    if (gone >= level_->monsterCount) allMonstersGone_ = true;

    SendMonstersToHuntingBoard(tilesPerMonster);

    // The refill also takes place after a full board with tiles left in the tray. newWaveDue_ then
    // stops ProgressWave() from dealing until the next monster has been created.
    if (!allMonstersGone_) {
        tray_->Refill();
        StockTray(nextMonsterId_);
        newWaveDue_ = true;
    }
}

// Adds the earlier tile count of each monster that has none left. Index 0 is skipped, as monster
// ids start at 1. A shorter second list means the same as a zero: {5, 4, 3} followed by {5, 0}
// adds 4 for id 1 and 3 for id 2.
void BlocksScreen::CountDestroyedMonsterTiles(const std::vector<int>& tilesBefore, const std::vector<int>& tilesAfter) {
    for (std::size_t id = 1; id < tilesBefore.size(); ++id)
        if (id >= tilesAfter.size() || tilesAfter[id] == 0) monsterTilesDestroyed_ += tilesBefore[id];
}

// The pieces in hand are counted through their owners. hold_.monster is not used, because it can
// point at the waiting monster, whose tiles would then be counted twice.
BlocksScreen::MonsterTileCount BlocksScreen::CountMonsterTiles() const {
    MonsterTileCount count;
    count.made = monsterTilesMade_;
    count.destroyed = monsterTilesDestroyed_;
    if (const CGrid* board = GetBoard()) {
        std::vector<int> perMonster;
        board->CountTilesPerMonster(perMonster);
        for (std::size_t id = 1; id < perMonster.size(); ++id) count.onBoard += perMonster[id];
    }
    if (waitingMonster_) count.inHand += waitingMonster_->GetTileCount();
    if (hold_.liftedMonster) count.inHand += hold_.liftedMonster->GetTileCount();
    return count;
}

int BlocksScreen::CountMonstersGone(const std::vector<int>& tilesPerMonster) const {
    // Monsters in hand have no tiles on the board, so their ids are passed along to tell them from
    // destroyed ones. The leading :: below is needed to reach the free function; without it the
    // name would find this method.
    std::vector<int> inHand;
    if (waitingMonster_) inHand.push_back(waitingMonster_->GetMonsterId());
    if (hold_.monster != nullptr) inHand.push_back(hold_.monster->GetMonsterId());
    return ::CountMonstersGone(tilesPerMonster, nextMonsterId_, inHand);
}

// Takes the first of pictures 0 to 2 that shows at all, and picture 3 if none does. In the middle
// of a blend the lower number wins. The size is empty when the picture has no group.
Size BlocksScreen::VisiblePictureSize(int monsterId) const {
    const MonsterPictures& four = pictures_[monsterId - 1];
    for (int k = 0; k < 3; ++k)
        if (four[k]->GetGroup() != nullptr && four[k]->GetOpacity() > 0) return four[k]->GetGroup()->GetSize();
    return four[3]->GetGroup() != nullptr ? four[3]->GetGroup()->GetSize() : Size{};
}

void BlocksScreen::SendMonstersToHuntingBoard(const std::vector<int>& tilesPerMonster) {
    const int s = static_cast<int>(tilesPerMonster.size());
    // Goes over the monsters that have come into the game so far. One that still waits or still
    // has tiles on the board stays where it is.
    for (int i = 0; i + 1 < nextMonsterId_ && i < static_cast<int>(pictures_.size()); ++i) {
        const int id = i + 1;
        if (waitingMonster_ && waitingMonster_->GetMonsterId() == id) continue;
        if (id < s && tilesPerMonster[id] != 0) continue;
        MonsterPictures& four = pictures_[i];
        // A picture left of the board is already at its slot. Without this test a later capture
        // would send it off again and restart its pulse.
        if (four[0]->GetGroup() == nullptr || four[0]->GetPosition().x < GetBoard()->GetLeft()) continue;
        const Size size = VisiblePictureSize(id);
        // Centred on its slot at half size: a quarter of its size left and up.
        const int x = kHuntingColumnStep * (1 + i % 2) - (size.width / 2) / 2 - kHuntingSlotShiftX;
        const int y = kHuntingFirstRowY + kHuntingRowStep * i - (size.height / 2) / 2;
        for (auto& picture : four) {
            picture->SetEffect(InSequence(
                std::make_unique<EasedMoveAndScale>(x, y, kHuntingScale, kHuntingScale, kNoDelay, kHuntingMoveSpeed),
                std::make_unique<Pulse>(kHuntingPulsePeriod, /*synchronised=*/false, kHuntingPulseAmplitude)));
            if (g_Renderer != nullptr && picture->GetSprite() != 0) g_Renderer->BringToFront(picture->GetSprite());
        }
    }
}

// Tests for the loss, rings the bell, lifts the tile, then drives the stripes and the clock by the
// tile's height. With no waiting tile the height is taken as the bottom of the column, so the
// clock runs at its calmest.
void BlocksScreen::UpdateRisingTile() {
    ++tickCounter_;
    const int y = waitingTile_ ? waitingTile_->GetPosition().y : kClockBottom;
    // A black tile flies to its cell and does not climb the column, so its height must neither
    // ring the bell nor lose the level.
    if (waitingTile_ && waitingTile_->IsBlack()) return;
    if (y <= kClockTop) {
        resultState_ = ResultState::LossZoom;
        return;
    }
    // The gap shrinks with the height: y 474 gives 209 * 49 / 210 + 1 = 49, y 370 gives 25, and y
    // 266 gives 1. The one added at the end keeps the gap above zero.
    if (y < kBellLine) TickBell(((y - kClockTop) * kBellSlowestGap) / (kBellLine - kClockTop) + 1);
    const int period = RisingTicksPerPixel(level_->clockSpeed);
    // The period is tested before the division, so a zero cannot reach it. Clock speed 2 moves the
    // tile up one pixel every 4 ticks, speed 1 on every tick.
    if (waitingTile_ && period > 0 && tickCounter_ % period == 0) waitingTile_->MoveBy(0, -1);

    if (g_Renderer == nullptr) return;
    // r runs from 100 at the bottom of the column to 0 at its top.
    const int r = static_cast<int>(static_cast<float>(y - kClockTop) * kClockRatePerPixel);
    // The stripes start to move only when the first one has been faded in by UpdateCounters().
    // Fractions gather in the accumulator: at r = 100 a tick adds 3 - 2.9 = 0.1, so a stripe lasts
    // about ten ticks, while at r = 0 a tick skips ahead by three.
    if (!stripes_.empty() && GetSpriteAlpha(stripes_[stripeIndex_]) == kSpriteOpaque) {
        SetSpriteAlpha(stripes_[stripeIndex_], 0);
        stripeAccumulator_ += kStripeStepAtTop - static_cast<float>(r) * kStripeStepPerRate;
        stripeIndex_ = static_cast<int>(stripeAccumulator_);
        if (stripeIndex_ >= kStripeCount) {
            stripeIndex_ = 0;
            stripeAccumulator_ = 0.0f;
        }
        SetSpriteAlpha(stripes_[stripeIndex_], kSpriteOpaque);
    }
    if (clock_.GetSprite() == 0) return;
    // The factor is 1.011 at r = 0 and about 1.003 at r = 100, so the clock beats faster near the
    // top. It multiplies while growing and divides while shrinking.
    const float k = (1.0f - std::sin(static_cast<float>(r) * kClockBeatPhasePerRate)) * kClockBeatGain + kClockBeatBase;
    SpriteRecord& record = g_Renderer->GetSprite(clock_.GetSprite());
    if (clockPulse_ == ClockPulse::Growing) {
        record.scaleX *= k;
        record.scaleY *= k;
    } else {
        record.scaleX /= k;
        record.scaleY /= k;
    }
    // The picture is moved left and up by half of what it has grown, which keeps its middle in
    // place: at scale 1.1 that is 6 pixels each way.
    record.x = kClock.x - static_cast<int>((record.scaleX - 1.0f) * kClockHalfWidth);
    record.y = kClock.y - static_cast<int>((record.scaleY - 1.0f) * kClockHalfHeight);
    // The direction turns after a limit has been passed, so the scale can overshoot it by part of
    // a step.
    if (clockPulse_ == ClockPulse::Growing && record.scaleX > kClockBeatMaxScale) clockPulse_ = ClockPulse::Shrinking;
    if (clockPulse_ != ClockPulse::Growing && record.scaleX < kClockBeatMinScale) clockPulse_ = ClockPulse::Growing;
}

// Offers the tutorial cards for a tile that has come to rest, then puts down a black tile whose
// flight has ended.
void BlocksScreen::UpdateWaitingTile() {
    if (waitingTile_) {
        if (!TickTile(*waitingTile_)) {
            const Point at = waitingTile_->GetPosition();
            const bool white = HasBlankSide(*waitingTile_);
            // At most one card is offered a tick. In the later branches the tile's property is
            // tested before TakeTutorial(), so a card is not used up on a tile it does not
            // describe.
            if (TakeTutorial(TutoFlag::TutoMonstersTile)) {
                OpenTutorial("Data/Images/TutoPopUpMonstersTile.png", waitingSpot_.left - kTutoLeft, waitingSpot_.top);
            } else if (waitingTile_->HasGem() && TakeTutorial(TutoFlag::TutoMonstersGem)) {
                OpenTutorial("Data/Images/TutoPopUpMonstersGem.png", at.x - kTutoLeft, at.y);
            } else if (waitingTile_->GetBombKind() != 0 && TakeTutorial(TutoFlag::TutoMonstersBomb)) {
                OpenTutorial("Data/Images/TutoPopUpMonstersBomb.png", at.x - kTutoLeft, at.y);
            } else if (white && TakeTutorial(TutoFlag::TutoMonstersWhite)) {
                OpenTutorial("Data/Images/TutoPopUpMonstersWhite.png", waitingSpot_.left - kTutoLeft, waitingSpot_.top);
            }
        }
    }
    // dropPending_ is set by DealTile() for black tiles alone; other tiles wait here for the
    // player.
    if (!dropPending_ || !waitingTile_ || waitingTile_->IsAnimating()) return;
    const Point centre = waitingTile_->GetCentre();
    Point cell;
    if (CellIsFree(centre.x, centre.y, &cell)) {
        // The position is read before PlaceTile(), which is handed the owning pointer, because the
        // card below still needs it.
        const Point at = waitingTile_->GetPosition();
        waitingTile_->Anchor(true);
        if (GetBoard()->PlaceTile(waitingTile_, cell.x, cell.y, false, nullptr)) {
            if (TakeTutorial(TutoFlag::TutoMonstersBlack))
                OpenTutorial("Data/Images/TutoPopUpMonstersBlack.png", at.x + kTutoRight, at.y);
            MarkBoardChanged();
            dropPending_ = false;
            return;
        }
    }
    // The cell was taken while the tile travelled: it looks for another,
    // and leaves the game when there is none. Kept where it stopped, as the
    // waiting tile, a black tile that no one can take would hold an untimed
    // wave for good.
    if (SendBlackTileToFreeCell(*waitingTile_)) return;
    dropPending_ = false;
    // The move leaves waitingTile_ empty, which lets ProgressWave() deal the next tile.
    DiscardTile(std::move(waitingTile_));
}

void BlocksScreen::UpdateHeldPieces() {
    // When the held tile is the waiting one, UpdateWaitingTile() has already ticked it, and a
    // second tick would play its effects at double speed.
    if (hold_.tile != nullptr && hold_.tile != waitingTile_.get()) {
        TickTile(*hold_.tile);
    }
    if (waitingMonster_) {
        waitingMonster_->Update();
        // An animation that has ended but is still attached marks the moment it finishes.
        // Detaching it makes this branch run once per animation.
        if (!waitingMonster_->IsAnimationRunning() && waitingMonster_->GetAnimation() != nullptr) {
            waitingMonster_->DetachAnimation();
            if (TakeTutorial(TutoFlag::TutoMonstersMonster))
                OpenTutorial("Data/Images/TutoPopUpMonstersMonster.png", monsterBox_.left - kTutoLeft, monsterBox_.top);
        }
    }
    if (hold_.monster == nullptr) return;
    // This monster was picked up but not lifted off its box, so it is still owned by
    // waitingMonster_ and was updated above. Once let go and at rest, only the hold is cleared.
    if (hold_.monster == waitingMonster_.get()) {
        if (!hold_.monster->IsAnimationRunning() && !hold_.IsHolding() && !hold_.sticky) {
            hold_.monster = nullptr;
            ClearHold();
            MarkBoardChanged();
        }
        return;
    }
    TileGroup& group = *hold_.monster;
    group.Update();
    if (group.IsAnimationRunning()) return;
    if (group.GetAnimation() != nullptr) group.DetachAnimation();
    // A monster the player is dragging is left alone; one that was let go, or is sticky, is tried
    // on the board.
    if (hold_.IsHolding() && !hold_.sticky) return;
    // A turned or sticky monster goes down on the cells nearest to it.
    const Point p0 = group.GetPosition();
    group.MoveBy(kMonsterSnapNudge, kMonsterSnapNudge);
    SnapMonsterToCell(group, 0);
    // 0 means that the cells under the monster raise no objection, and the monster goes down.
    if (FirstMonsterCellFault(group) == 0) {
        DropMonster();
        return;
    }
    // The trial move is taken back, so the monster stays where the player sees it, and its
    // pictures are centred on it again.
    group.SetPosition(p0.x, p0.y);
    CentrePictures(group.GetMonsterId(), group.GetCentre());
    // A monster that was turned by a click is back in hand; one being
    // dragged stays dragged.
    if (!hold_.IsHolding()) hold_.phase = HoldPhase::Pressed;
    // Being sticky, the monster passes the test above on later ticks and is tried again wherever
    // it has been moved to.
    hold_.sticky = true;
}

void BlocksScreen::UpdateMismatchMarkers() {
    CGrid* board = GetBoard();
    if (board == nullptr) return;
    std::vector<Point> mids;
    // This is worked out even without a renderer, since ProgressWave() depends on it. When the
    // last monster is gone the list stays empty, which removes the remaining markers.
    noMismatch_ = allMonstersGone_ ? true : board->FindMismatchedEdges(mids);
    if (g_Renderer == nullptr) return;
    // Markers are kept from tick to tick, and the list is only shortened or lengthened to match
    // the number of mismatches.
    while (badFitMarkers_.size() > mids.size()) {
        g_Renderer->DeleteSprite(badFitMarkers_.back());
        badFitMarkers_.pop_back();
    }
    while (badFitMarkers_.size() < mids.size())
        badFitMarkers_.push_back(MakeMenuSprite("Data/Images/BadFitPanel.png", {0, 0}, false));
    // The cosine plus one lies between 0 and 2, so the scale runs from 1 to 1.5. The offset d then
    // runs from 16 to 24 pixels, which keeps the marker's middle on the mismatched edge.
    const float f = (std::cos(static_cast<float>(g_FrameCounter) * kBadFitBeatRate) + 1.0f) * kBadFitBeatGrowth + 1.0f;
    const int d = static_cast<int>(f * kBadFitHalfSize);
    for (std::size_t j = 0; j < badFitMarkers_.size(); ++j) {
        g_Renderer->BringToFront(badFitMarkers_[j]);
        SpriteRecord& record = g_Renderer->GetSprite(badFitMarkers_[j]);
        record.x = mids[j].x - d;
        record.y = mids[j].y - d;
        record.scaleX = record.scaleY = f;
    }
    if (!badFitMarkers_.empty() && TakeTutorial(TutoFlag::TutoMonstersSign)) {
        const SpriteRecord& first = g_Renderer->GetSprite(badFitMarkers_[0]);
        OpenTutorial("Data/Images/TutoPopUpMonstersSign.png", first.x + kTutoSignRight, first.y);
    }
}

// Walks from one wave to the next: Dealing, TrayRefilling, EmptyCellBonus, MonsterDue, then
// Dealing again once CreateMonster() has run. With no new wave due it deals a tile instead. After
// the last monster the bonus phases still run, but nothing more is dealt.
void BlocksScreen::ProgressWave() {
    // The timed game goes on with mismatches on the board and a tile in hand; the untimed game
    // waits until both are cleared.
    const bool anythingPending = IsTimed() ? (waitingMonster_ || hold_.monster != nullptr || waitingTile_)
                                           : (!noMismatch_ || waitingTile_ || hold_.tile != nullptr ||
                                              waitingMonster_ || hold_.monster != nullptr);
    if (anythingPending) return;
    CGrid* board = GetBoard();
    // A busy tray shows that the refill started by CaptureTime() is under way. The next step waits
    // for it to end and for the bonus pictures and the panel to finish.
    if (wavePhase_ == WavePhase::Dealing && ((newWaveDue_ && tray_->IsBusy()) || allMonstersGone_))
        wavePhase_ = WavePhase::TrayRefilling;
    if (wavePhase_ == WavePhase::TrayRefilling && ((newWaveDue_ && !tray_->IsBusy()) || allMonstersGone_) &&
        !AreBonusPicturesRunning() && !tilesLeftPanel_->IsAnimating()) {
        if (g_Renderer != nullptr) g_Renderer->BringToFront(emptyCells_.GetSprite());
        emptyCells_.SetEffect(
            InSequence(std::make_unique<FadeIn>(kNoDelay, kEmptyCellsFadeTicks, kFullOpacity, kNoOpacity, "Bonus"),
                       std::make_unique<FadeOut>(kEmptyCellsStayTicks, kEmptyCellsFadeTicks)));
        if (board != nullptr) board->AwardEmptyCellBonusMonsters();
        wavePhase_ = WavePhase::EmptyCellBonus;
    }
    // The points are taken only when the board has come to rest after the award made in the
    // previous phase.
    if (wavePhase_ == WavePhase::EmptyCellBonus && (newWaveDue_ || allMonstersGone_) && board != nullptr &&
        !board->IsBusy() && !board->IsEffectRunning()) {
        scorePanel_->Add(board->TakeMonstersPoints());
        board->ClearEffects();
        wavePhase_ = WavePhase::MonsterDue;
    }
    if (allMonstersGone_) return;
    int type = 0;
    if (newWaveDue_ && wavePhase_ == WavePhase::MonsterDue) {
        // Monster ids start at 1, the level's list at 0.
        const int index = nextMonsterId_ - 1;
        if (index < static_cast<int>(level_->monsterTypes.size())) {
            type = level_->monsterTypes[index];
        } else {
            // No monster is left to show: the waves go on with tiles only.
            newWaveDue_ = false;
            wavePhase_ = WavePhase::Dealing;
        }
    }
    // With a wave still due no tile is dealt. In the case just above, where the list has run out,
    // the flag is already cleared and a tile is dealt in this same tick.
    if (newWaveDue_) {
        if (wavePhase_ == WavePhase::MonsterDue) CreateMonster(type);
        return;
    }
    DealTile();
}

// Builds the next monster from its shape, lets it slide into its box, and gives it four pictures
// that travel along. It ends the wave change by clearing newWaveDue_ and returning to Dealing.
void BlocksScreen::CreateMonster(int type) {
    CGrid* board = GetBoard();
    if (board == nullptr) return;
    auto group = std::make_unique<TileGroup>(nextMonsterId_);
    std::vector<Point> cells;
    GetMonsterShape(type, cells);
    for (const Point& cell : cells) {
        // The inner edges of a monster are blank.
        std::vector<int> inner;
        // For the two cells (0, 0) and (1, 0) the first gets a blank east side and the second a
        // blank west side. Sides without a neighbour in the shape are not listed.
        for (const Point& other : cells) {
            if (other.x == cell.x && other.y == cell.y - 1) inner.push_back(kNorthSide);
            if (other.x == cell.x && other.y == cell.y + 1) inner.push_back(kSouthSide);
            if (other.x == cell.x - 1 && other.y == cell.y) inner.push_back(kWestSide);
            if (other.x == cell.x + 1 && other.y == cell.y) inner.push_back(kEastSide);
        }
        group->AddTile(board->NewTileWithBlankSides(inner, false, 0), cell.x, cell.y);
    }
    const std::string arrival = "Monstre" + IntToString(RandomInt(kArrivalSoundCount) + 1);
    const Size size = group->GetSize();
    const int s = board->GetCellSize();
    // Centres the monster in its box of 3 by 3 cells: with cells of 64 a monster 128 wide is set
    // in by (192 - 128) / 2 = 32.
    const int targetX = monsterBox_.left + (kMonsterBoxCells * s - size.width) / 2;
    const int targetY = monsterBox_.top + (kMonsterBoxCells * s - size.height) / 2;
    // It slides in from the right edge of the screen.
    group->SetPosition(platform::kSurfaceWidth, targetY);
    group->SetAnimation(
        std::make_unique<PieceMoveWithBounce>(targetX, targetY, kNoDelay, kMonsterArrivalSpeed, "", arrival));
    // Read after the group has been placed at the screen edge. The pictures start from the same
    // point with the same target and speed, so they stay on the monster during the slide.
    const Point start = group->GetPosition();

    pictures_.resize(nextMonsterId_);
    MonsterPictures& four = pictures_[nextMonsterId_ - 1];
    for (int k = 0; k < 4; ++k) {
        four[k] =
            MakePicture("Data/Images/Monster" + IntToString(type) + kOrientationSuffixes[k] + ".png", start.x, start.y);
        if (SpriteGroup* pictureGroup = four[k]->GetGroup()) {
            pictureGroup->SetAngle(kOrientationAngles[k]);
            // A monster arrives upright, so picture 0 is the visible one; the others appear
            // through the blend in UpdateMonsterPictures().
            pictureGroup->SetAlpha(k == 0 ? kFullOpacity : kNoOpacity);
        }
        four[k]->SetEffect(std::make_unique<MoveWithBounce>(targetX, targetY, kNoDelay, kMonsterArrivalSpeed));
    }
    // Counted before the move on the next line, which empties group.
    monsterTilesMade_ += group->GetTileCount();
    waitingMonster_ = std::move(group);
    ++nextMonsterId_;
    newWaveDue_ = false;
    wavePhase_ = WavePhase::Dealing;
}

void BlocksScreen::DealTile() {
    // The count is taken before the tile leaves the tray and so includes it: the last tile is
    // announced as "1Left". An empty tray is silent, and the method returns when no tile comes
    // out.
    const int n = tray_->GetTileCount();
    if (n >= 1 && n <= kTilesCalledOut) {
        Play(IntToString(n) + "Left");
        tilesLeftPanel_->Show(n);
        if (TakeTutorial(TutoFlag::TutoMonstersBefore))
            OpenTutorial("Data/Images/TutoPopUpMonstersBefore.png", kTutoBefore.x, kTutoBefore.y);
    } else if (n > kTilesCalledOut) {
        Play("NewTile");
    }
    std::unique_ptr<TileBase> tile = tray_->TakeTile();
    if (!tile) return;
    if (tile->GetBombKind() != 0) tile->StartPulse();
    std::vector<int> sides;
    tile->GetSides(sides);
    const int y = tile->GetPosition().y;
    // The first side alone decides whether the tile is treated as black.
    if (!sides.empty() && sides[0] == kBlackSide) {
        if (SendBlackTileToFreeCell(*tile)) {
            waitingTile_ = std::move(tile);
            dropPending_ = true;
        } else {
            DiscardTile(std::move(tile));
        }
        return;
    }
    // In the timed game the tile slides along its own row to the clock column, where
    // UpdateRisingTile() makes it climb. Otherwise it goes sideways first and then to the waiting
    // spot's height.
    if (IsTimed()) {
        tile->QueueEffect(std::make_unique<EasedMove>(kClockColumnX, y, kNoDelay, kDealSpeed), true);
    } else {
        tile->QueueEffect(
            InSequence(std::make_unique<EasedMove>(waitingSpot_.left, y, kNoDelay, kDealSpeed),
                       std::make_unique<EasedMove>(waitingSpot_.left, waitingSpot_.top, kNoDelay, kDealSpeed)),
            true);
    }
    waitingTile_ = std::move(tile);
}

// Only starts the flight and does not reserve the cell, which is why UpdateWaitingTile() checks
// for a free cell on arrival. A cell of (0, 0) means there is none; the tile is then left as it
// was.
bool BlocksScreen::SendBlackTileToFreeCell(TileBase& tile) {
    CGrid* board = GetBoard();
    const Point cell = board->FindRandomFreeCell(kBlackSide);
    if (cell.x == 0 && cell.y == 0) return false;
    const Point pixel = board->CellToPixel(cell.x, cell.y);
    tile.QueueEffect(
        std::make_unique<EasedMove>(pixel.x, pixel.y, kNoDelay, IsTimed() ? kTimedBlackTileSpeed : kBlackTileSpeed),
        true);
    return true;
}

// There is room for one discarded tile. An earlier one still on its way has its effects finished
// and is freed by the assignment at the end; UpdateAnimations() frees the new one once it has
// vanished.
void BlocksScreen::DiscardTile(std::unique_ptr<TileBase> tile) {
    if (discardedTile_) discardedTile_->FinishEffects();
    const int y = tile->GetPosition().y;
    tile->QueueEffect(InSequence(std::make_unique<EasedMove>(waitingSpot_.left, y, kNoDelay, kDealSpeed),
                                 std::make_unique<ShrinkAndVanish>(kNoDelay, kDiscardVanishTicks)),
                      true);
    discardedTile_ = std::move(tile);
}

// The win waits until the panel, the score, the board and the bonus pictures are all at rest, so
// the victory does not cut off the last bonus.
void BlocksScreen::CheckWin() {
    CGrid* board = GetBoard();
    if (!allMonstersGone_ || tilesLeftPanel_->IsAnimating() || scorePanel_->IsCounting()) return;
    if (board != nullptr && (board->IsEffectRunning() || board->IsBusy())) return;
    if (AreBonusPicturesRunning() || emptyCells_.IsEffectRunning()) return;
    resultState_ = ResultState::WinZoom;
}
