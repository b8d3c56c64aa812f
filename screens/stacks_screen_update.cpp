// One tick of the Stacks game: the help screen and the cards, the decor, the
// intro, the supply of tiles, the falling tile with the player's queued moves
// and turns, the landing, the settle pass and the victory and defeat.

#include <algorithm>
#include <string>

#include "board/gem.h"
#include "board/tile_base.h"
#include "board/tile_stack.h"
#include "engine/command_words.h"
#include "engine/effects/eased_move.h"
#include "engine/effects/fade_in.h"
#include "engine/effects/fade_out.h"
#include "engine/effects/move_to.h"
#include "engine/effects/move_with_bounce.h"
#include "engine/effects/quarter_turn_left.h"
#include "engine/effects/throb.h"
#include "engine/effects/zoom_down.h"
#include "engine/frame_counter.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "engine/sequence.h"
#include "engine/sound_manager.h"
#include "engine/widgets/menu_tools.h"
#include "platform/debug_log.h"
#include "platform/game_surface.h"
#include "player/player.h"
#include "screens/game_screen_effects.h"
#include "screens/game_screen_layout.h"
#include "screens/left_counter.h"
#include "screens/objective_counter.h"
#include "screens/score_panel.h"
#include "screens/stacks_screen.h"
#include "screens/stacks_screen_layout.h"
#include "screens/time_bonus_counter.h"
#include "screens/tuto_pop_up.h"

using namespace stacks_layout;
using namespace game_effects;

// The victory's last states carry the numbers of the common steps.
static_assert(ToVictoryStep(StacksScreen::ResultState::YouWin) == VictoryStep::WinPictureZooming &&
              ToVictoryStep(StacksScreen::ResultState::GameWonSent) == VictoryStep::Won);

// One tick. Pictures, board and stack are updated before any rule is tested, so each rule sees
// this tick's state. The early returns then narrow what runs: help or card, waiting for the intro,
// not in play, no lines left.
void StacksScreen::Update() {
    if (HoldForHelpAndCard(introState_ == IntroState::NotStarted && level_->levelNumber == 0)) {
        return;
    }
    // A numbered level starts its intro on the first tick that is not held. Level 0 stays in
    // NotStarted here, since this test needs a number above 0.
    if (introState_ == IntroState::NotStarted && level_->levelNumber > 0) {
        introState_ = IntroState::BannerSliding;
    }
    menuButton_.Picture().TickEffect();
    winPicture_.TickEffect();
    gameOver_.TickEffect();
    UpdateDecorations();
    CGrid* board = GetBoard();
    board->Update();
    OpenLineTutorial();
    gemsBonus_.TickEffect();
    bonusValue_.TickEffect();
    tileStack_->Update();
    emptyBoxes_.TickEffect();
    UpdateGems(FadedGems::GoAtOnce);
    UpdateAllGemsBonus();
    for (const auto& pawn : pawns_) {
        pawn->TickEffect();
    }
    // The board's points are handed over before the panel updates, so they count from this tick
    // on.
    scorePanel_->Add(board->TakeStacksPoints());
    scorePanel_->Update();
    frame_.TickEffect();
    logo_.TickEffect();
    // The time bonus is told that play is on only when the intro is over and no result has been
    // reached.
    UpdateTimeBonus(introState_ == IntroState::Playing && resultState_ == ResultState::Playing);
    // Must come before the return for a result other than Playing: the victory steps have to go on
    // once that return cuts the tick short.
    if (linesLeft_ == 0) {
        UpdateVictory();
    }
    UpdateDefeat();
    // Only the first intro state waits for the deal-in: the banner's slide
    // goes on whether or not the stack is still dealing its tiles in.
    if (!tileStack_->IsBusy() && introState_ == IntroState::NotStarted) {
        return;
    }
    UpdateIntro();
    // Ticked outside play too: after a win or a loss, the fade-out given to the waiting tile still
    // has to run.
    if (incomingTile_) {
        TickTile(*incomingTile_);
    }
    if (introState_ != IntroState::Playing || resultState_ != ResultState::Playing) {
        return;
    }
    // A preset point of (0, 0) means there is none. Asking on every tick is harmless, because the
    // tutorial flag lets the card open once.
    if (presetPoint_.x != 0 || presetPoint_.y != 0) {
        OpenTutorial(static_cast<int>(TutoFlag::TutoStacksFix), "Data/Images/TutoPopUpStacksFix.png",
                     presetPoint_.x + kTutoRight, presetPoint_.y - kTutoAboveTile);
    }
    // With the last line made, the result stays Playing until the board and pictures are idle.
    // Stopping here keeps new tiles from being dealt and another settle pass from starting in the
    // meantime.
    if (linesLeft_ == 0) {
        return;
    }
    // Orders are carried out before the fall, so a tile that starts a turn or a move on this tick
    // does not also drop.
    if (fallingTile_ && !tileStack_->IsBusy()) {
        OpenFallingTileTutorials();
        CarryOutOrders();
    }
    // No tile is supplied until the last landing has settled. settled_ starts as true, which lets
    // the first tile through.
    if (!fallingTile_ && settled_) {
        SupplyTile();
    }
    if (fallingTile_ && !tileStack_->IsBusy() && !fallingTile_->IsAnimating()) {
        FallAndLand();
    }
    // After a landing this can run in the same tick if the board is idle; otherwise it waits for
    // the board's animations to end.
    if (!settled_ && !board->IsBusy()) {
        SettlePass();
    }
    menuButton_.CrossFade(menuHovered_);
}

void StacksScreen::UpdateDecorations() {
    for (MenuPicture& decoration : decorations_) {
        FallDecoration(decoration);
    }
}

bool StacksScreen::OpenTutorial(int flag, const char* image, int x, int y) {
    if (!TakeTutoFlag(static_cast<TutoFlag>(flag))) {
        return false;
    }
    OpenPopUp(image, x, y, false);
    return true;
}

// Replaces whatever card is held without asking, so callers check first that none is open.
void StacksScreen::OpenPopUp(const char* image, int x, int y, bool offsetHint) {
    tutoPopUp_ = std::make_unique<TutoPopUp>(image, x, y, true, offsetHint);
}

// Polled on every tick until a link sprite exists. The flag is only read here and is left for
// OpenTutorial to take, so a tick without a link does not use the card up. A link at (400, 300)
// puts the card at (474, 270).
void StacksScreen::OpenLineTutorial() {
    if (tutoPopUp_ || player_ == nullptr || !player_->GetTutoFlag(TutoFlag::TutoStacksLine)) {
        return;
    }
    const SpriteHandle link = GetBoard()->GetFirstLinkSprite();
    if (link == 0 || g_Renderer == nullptr) {
        return;
    }
    const SpriteRecord& record = g_Renderer->GetSprite(link);
    OpenTutorial(static_cast<int>(TutoFlag::TutoStacksLine), "Data/Images/TutoPopUpStacksLine.png",
                 record.x + kTutoRight, record.y - kTutoAboveLine);
}

// The bonus waits until no gem is moving and the board's effects are over, and is skipped once
// allGemsBonusGiven_ is set. Its worth grows with the number of pawns, one share per colour.
void StacksScreen::UpdateAllGemsBonus() {
    // The pawns need not be still: the bonus cuts short what they play.
    if (!AllColoursCollected() || allGemsBonusGiven_ || AnyGemMoving() || GetBoard()->IsEffectRunning()) {
        return;
    }
    GiveAllGemsBonus(GetPawnCount() * game_layout::kAllGemsPointsPerColour);
}

// Adds the empty-boxes picture to the common check, so that the win and game-over pictures wait
// for it too.
bool StacksScreen::AreBonusPicturesIdle() const {
    return !AreBonusPicturesRunning() && !emptyBoxes_.IsEffectRunning();
}

// Shared by victory and defeat. The falling tile is left to the caller: the victory fades it, the
// defeat deletes it.
void StacksScreen::FadeOutTheGame() {
    GetBoard()->FadeOutBoard(false);
    tileStack_->FadeOutAll();
    if (incomingTile_) {
        incomingTile_->FinishEffects();
        incomingTile_->QueueEffect(std::make_unique<FadeOut>(kNoDelay, kLossFadeTicks), true);
    }
    // The frame may stand in a group with an effect of its own; that one is cancelled before the
    // frame gets its fade.
    if (frame_.GetGroup() != nullptr) {
        frame_.GetGroup()->CancelEffect();
    }
    frame_.SetEffect(std::make_unique<FadeOut>(kNoDelay, kLossFadeTicks));
    RestartMainMusic();
}

// Runs on every tick once no line is left. The first two steps are particular to this game; from
// YouWin on, RunVictoryEnd takes over with the common steps.
void StacksScreen::UpdateVictory() {
    CGrid* board = GetBoard();
    const bool boardIdle = !board->IsBusy() && !board->IsEffectRunning();
    // Waits for the score to stop counting, so the points of the last line are shown before the
    // empty-cell bonus is added.
    if (resultState_ == ResultState::Playing && boardIdle && !scorePanel_->IsCounting() && AreBonusPicturesIdle()) {
        if (g_Renderer != nullptr) {
            g_Renderer->BringToFront(emptyBoxes_.GetSprite());
        }
        auto effect = std::make_unique<Sequence>();
        effect->Add(std::make_unique<FadeIn>(kNoDelay, kEmptyCellsFadeTicks, kFullOpacity, kNoOpacity, "Bonus"));
        effect->Add(std::make_unique<FadeOut>(kEmptyCellsStayTicks, kEmptyCellsFadeTicks));
        emptyBoxes_.SetEffect(std::move(effect));
        board->AwardEmptyCellBonus();
        resultState_ = ResultState::EmptyCellBonus;
    }
    // The board is asked again instead of reusing boardIdle, because awarding the bonus just above
    // can have set it to work.
    if (resultState_ == ResultState::EmptyCellBonus && !board->IsBusy() && !board->IsEffectRunning() &&
        AreBonusPicturesIdle() && !AnyGemMoving()) {
        if (g_Renderer != nullptr) {
            g_Renderer->BringToFront(winPicture_.GetSprite());
        }
        winPicture_.SetEffect(std::make_unique<ZoomDown>(kZoomTicks, kZoomStartScale, kNoDelay, "Victory"));
        if (fallingTile_) {
            fallingTile_->FinishEffects();
            fallingTile_->QueueEffect(std::make_unique<FadeOut>(kNoDelay, kLossFadeTicks), true);
        }
        FadeOutTheGame();
        resultState_ = ResultState::YouWin;
    }
    RunVictoryEnd(resultState_, BonusCountDown::EndsAtOnce);
}

bool StacksScreen::HoldsVictoryStep(VictoryStep step) const {
    // The score panel moves only once the board has faded out.
    return step == VictoryStep::WinPictureZooming && GetBoard()->IsBusy();
}

// Does nothing until FallAndLand sets Lost. It then lets the board, the gems and the bonus
// pictures finish before the game-over picture zooms in.
void StacksScreen::UpdateDefeat() {
    CGrid* board = GetBoard();
    if (resultState_ == ResultState::Lost && !board->IsBusy() && !board->IsEffectRunning() && AreBonusPicturesIdle() &&
        !AnyGemMoving()) {
        if (g_Renderer != nullptr) {
            g_Renderer->BringToFront(gameOver_.GetSprite());
        }
        gameOver_.SetEffect(std::make_unique<ZoomDown>(kZoomTicks, kZoomStartScale, kNoDelay, "Failure"));
        // The tile that could not be put down is still held here; it goes at once, while the
        // waiting tile fades.
        fallingTile_.reset();
        FadeOutTheGame();
        resultState_ = ResultState::GameOverShown;
    }
    if (resultState_ == ResultState::GameOverShown && !gameOver_.IsEffectRunning()) {
        // The first value is a delay: the picture stays 100 ticks and then fades over 10, so the
        // command follows about 110 ticks later.
        gameOver_.SetEffect(std::make_unique<FadeOut>(kGameOverStayTicks, kGameOverFadeTicks));
        resultState_ = ResultState::GameOverFading;
    }
    // Left again on every tick until the hub takes the screen away.
    if (resultState_ == ResultState::GameOverFading && !gameOver_.IsEffectRunning()) {
        SetCommand(command::kGameLost);
    }
}

// A chain of states, each left when its effect has ended. The tests stand in state order, so one
// call can pass through several states. The counters are updated here after the intro as well,
// which is why Update calls this on every tick.
void StacksScreen::UpdateIntro() {
    if (introState_ != IntroState::NotStarted) {
        banner_.TickEffect();
        // The counters do not exist before the banner has come to rest, hence the null tests
        // below. The later states can use them untested, since they are reached only through this
        // block.
        if (!banner_.IsEffectRunning() && introState_ == IntroState::BannerSliding) {
            linesCounter_ = std::make_unique<LeftCounter>(level_->waveColourCounts.at(0), false);
            introState_ = IntroState::CounterBouncing;
            objectiveCounter_ = std::make_unique<ObjectiveCounter>(linesLeft_, linesLeft_, true);
            objectiveCounter_->Place(kObjectiveStart.x, kObjectiveStart.y);
            objectiveCounter_->SetEffect(std::make_unique<MoveWithBounce>(kObjectiveMiddle.x, kObjectiveMiddle.y,
                                                                          kNoDelay, kObjectiveSpeed, "Goal"));
        }
    }
    // Updated before the state tests below, so an effect that ends on this tick moves the intro on
    // at once. The finished effect is then taken off the counter.
    if (objectiveCounter_) {
        objectiveCounter_->Update();
        if (!objectiveCounter_->IsEffectRunning()) {
            objectiveCounter_->TakeEffect();
        }
    }
    if (linesCounter_) {
        linesCounter_->Update();
    }
    if (introState_ == IntroState::CounterBouncing && !objectiveCounter_->IsEffectRunning()) {
        linesCounter_->StartFadeIn();
        banner_.SetEffect(std::make_unique<FadeOut>(kNoDelay, kBannerFadeTicks));
        introState_ = IntroState::LabelFadingIn;
    }
    if (introState_ == IntroState::LabelFadingIn && !linesCounter_->IsFadingIn()) {
        // The resting place depends on the count: 12 lines put the counter at x = 30, 8 lines at x
        // = 53.
        objectiveCounter_->SetEffect(std::make_unique<MoveWithBounce>(ObjectiveX(linesLeft_), kObjectiveY, kNoDelay,
                                                                      kObjectiveSpeed, "Translate"));
        objectiveCounter_->StartHighlight();
        introState_ = IntroState::CounterMoving;
    }
    if (introState_ == IntroState::CounterMoving && !objectiveCounter_->IsEffectRunning()) {
        scorePanel_->StartBadgeCycling();
        linesCounter_->StartCycling();
        introState_ = IntroState::CyclingStarted;
    }
    // Set just above and left again in the same call, so this state never lasts until the next
    // tick.
    if (introState_ == IntroState::CyclingStarted) {
        menuButton_.Picture().SetEffect(
            std::make_unique<FadeIn>(kNoDelay, kPanelFadeInTicks, kFullOpacity, kNoOpacity));
        timeBonus_->SetEffect(std::make_unique<FadeIn>(kNoDelay, kPanelFadeInTicks, kFullOpacity, kNoOpacity));
        introState_ = IntroState::MenuFadingIn;
    }
    // Only the menu button is watched; the time bonus fades over the same number of ticks. Once
    // Playing is set, the rest of Update goes on to the game in this same tick.
    if (introState_ == IntroState::MenuFadingIn && !menuButton_.Picture().IsEffectRunning()) {
        introState_ = IntroState::Playing;
    }
}

void StacksScreen::OpenFallingTileTutorials() {
    const Point at = fallingTile_->GetPosition();
    const bool hasBlankSide = HasBlankSide(*fallingTile_);
    struct Card {
        TutoFlag flag;
        const char* image;
        bool applies;
    };
    // The order is a ranking, as no card opens while another is up. A first tile that carries a
    // gem shows the first-tile card now and the gem card on a later tick, if it still applies.
    const Card cards[] = {
        {TutoFlag::TutoStacksFirst, "Data/Images/TutoPopUpStacksFirst.png", true},
        {TutoFlag::TutoStacksGem, "Data/Images/TutoPopUpStacksGem.png", fallingTile_->HasGem()},
        {TutoFlag::TutoStacksBomb, "Data/Images/TutoPopUpStacksBomb.png", fallingTile_->GetBombKind() != 0},
        {TutoFlag::TutoStacksBlack, "Data/Images/TutoPopUpMonstersBlack.png", fallingTile_->IsBlack()},
        {TutoFlag::TutoStacksWhite, "Data/Images/TutoPopUpMonstersWhite.png", hasBlankSide},
    };
    for (const Card& card : cards) {
        if (card.applies) {
            OpenTutorial(static_cast<int>(card.flag), card.image, at.x + kTutoRight, at.y);
        }
    }
}

// Ticks the falling tile and, once it is at rest, starts the next queued order. As this runs
// before the fall, orders waiting in a row follow each other without the tile dropping in between.
void StacksScreen::CarryOutOrders() {
    fallingTile_->Update();
    if (fallingTile_->IsAnimating()) {
        return;
    }
    fallingTile_->FinishEffects();
    if (orders_.empty()) {
        return;
    }
    // One order a tick at most.
    const AnimationOrder& order = orders_.front();
    if (order.kind == kTurnOrder) {
        fallingTile_->QueueEffect(std::make_unique<QuarterTurnLeft>(order.speed), false);
    } else if (order.kind == kMoveOrder) {
        fallingTile_->QueueEffect(std::make_unique<MoveTo>(order.targetX, order.targetY, 0, order.speed), true);
    } else {
        // Only those two kinds are ever queued; another stays at the head.
        return;
    }
    orders_.pop_front();
}

// Works in two stages: a waiting tile that has arrived becomes the falling one, and the next is
// dealt in the same call. So one tile normally waits above the well while another falls.
void StacksScreen::SupplyTile() {
    if (incomingTile_ && !incomingTile_->IsAnimating()) {
        fallingTile_ = std::move(incomingTile_);
    }
    // The move above leaves incomingTile_ null, so this returns only when a tile is still on its
    // way or the stack is busy.
    if (incomingTile_ || tileStack_->IsBusy()) {
        return;
    }
    std::unique_ptr<TileBase> tile = tileStack_->PopTile();
    if (!tile) {
        // The fill has run out: the next wave starts at the start speed and
        // with no leftover orders.
        fallSpeed_ = baseSpeed_ = startSpeed_;
        orders_.clear();
        // A wave that cannot start is no win: no word is left.
        NextWave();
        // The middle column, where tiles drop: 3 in a well of 7, 4 in a well of 9. It is read
        // after NextWave, in case the width has changed.
        column_ = columns_ / 2;
        return;
    }
    // Up or down to the height of the drop point first, then across to it.
    const Point top = GetBoard()->CellToPixel(columns_ / 2, 0);
    const Point drop{top.x, top.y - kDropHeight};
    auto move = std::make_unique<Sequence>();
    move->Add(std::make_unique<EasedMove>(tile->GetPosition().x, drop.y, kNoDelay, kDealSpeed));
    move->Add(std::make_unique<EasedMove>(drop.x, drop.y, kNoDelay, kDealSpeed));
    tile->QueueEffect(std::move(move), true);
    // Dealing coincides with the previous tile starting its fall, so the speed and column set here
    // are those of the tile now falling.
    fallSpeed_ = baseSpeed_;
    column_ = columns_ / 2;
    // A bomb on it pulses while it waits and falls.
    tile->StartPulse();
    incomingTile_ = std::move(tile);
}

// Tries the step first and asks the board afterwards. If the tile cannot be there, the step is
// taken back and the tile lands where it last fitted; at 12 pixels a tick that can be up to 11
// pixels short of contact.
void StacksScreen::FallAndLand() {
    CGrid* board = GetBoard();
    fallingTile_->MoveBy(0, fallSpeed_);
    if (board->CanTileBeAt(fallingTile_.get())) {
        return;
    }
    // Moves and turns still queued were meant for this tile; left in place, they would be carried
    // out on the next one.
    orders_.clear();
    fallingTile_->CancelEffects();
    fallingTile_->MoveBy(0, -fallSpeed_);
    // Kept because DropTile is handed the owning pointer, while the card below still needs the
    // tile's position.
    TileBase* landed = fallingTile_.get();
    bool matched = false;
    const bool dropped = board->DropTile(fallingTile_, true, &matched);
    if (matched) {
        const Point at = landed->GetPosition();
        OpenTutorial(static_cast<int>(TutoFlag::TutoStacksFit), "Data/Images/TutoPopUpStacksFit.png", at.x + kTutoRight,
                     at.y - kTutoAboveTile);
    }
    if (dropped) {
        // The board owns the tile now.
        fallingTile_.reset();
        settled_ = false;
    } else {
        // Its centre is not over a cell of the well: the stack reached the top.
        resultState_ = ResultState::Lost;
    }
}

// One round of lines, bombs and gems on an idle board. Falling tiles can form new lines, so rounds
// repeat until one finds neither a line nor an explosion; only then is the next tile supplied.
void StacksScreen::SettlePass() {
    CGrid* board = GetBoard();
    platform::WriteDebugLine("RebuildEdgeArray appelé juste avant EliminateLines");
    board->RebuildEdgeArray(true);
    const bool line = board->EliminateLines(IsPlayerOnFirstLevels());
    bool exploded = false;
    // Repeated until no bomb goes off, so bombs set off by others are dealt with in the same pass.
    while (board->ExplodeBombs(true, false)) {
        exploded = true;
        platform::WriteDebugLine("¤¤¤¤¤¤ Une Bombe vient d'exploser");
    }
    TakeBoardGems(0);
    // One pass takes off one line at most, as EliminateLines only answers yes or no.
    if (line) {
        --linesLeft_;
        // A fresh counter is made for each line and placed anew, since the place depends on the
        // count: going from 10 to 9 shifts it from x = 30 to 53.
        objectiveCounter_ = std::make_unique<ObjectiveCounter>(linesLeft_, level_->linesToMake, false);
        objectiveCounter_->SetPosition(ObjectiveX(linesLeft_), kObjectiveY);
        if (linesCounter_) {
            linesCounter_->Throb();
        }
        // The first two levels explain every line, without a flag.
        if (!tutoPopUp_ && IsPlayerOnFirstLevels()) {
            OpenPopUp("Data/Images/TutoPopUpStacksNewLine.png", kTutoNewLineAt.x, kTutoNewLineAt.y, true);
        }
        board->Update();
    }
    if (line || exploded) {
        // The tiles above drop; the pass runs again once the board is idle.
        board->ApplyGravity(0, 1, 50);
    } else {
        // Supply stands before this pass in Update, so the next tile comes on the following tick.
        settled_ = true;
    }
}
