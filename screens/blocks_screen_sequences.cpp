// The opening that brings in the goal and the counters, and the two endings:
// the trophy row and the time bonus poured into the score, or the game-over
// picture of the timed game.
#include <algorithm>

#include "board/grid.h"
#include "board/piece_fade_out.h"
#include "board/tile_base.h"
#include "board/tile_group.h"
#include "board/tile_tray.h"
#include "engine/command_words.h"
#include "engine/effects/eased_move.h"
#include "engine/effects/eased_move_and_scale.h"
#include "engine/effects/fade_in.h"
#include "engine/effects/fade_out.h"
#include "engine/effects/hop.h"
#include "engine/effects/move_with_bounce.h"
#include "engine/effects/throb.h"
#include "engine/effects/zoom_down.h"
#include "engine/frame_counter.h"
#include "engine/renderer.h"
#include "engine/sequence.h"
#include "engine/widgets/menu_tools.h"
#include "screens/blocks_screen.h"
#include "screens/blocks_screen_layout.h"
#include "screens/game_screen_effects.h"
#include "screens/left_counter.h"
#include "screens/objective_counter.h"
#include "screens/score_panel.h"
#include "screens/time_bonus_counter.h"

using namespace blocks_layout;
using namespace game_effects;

// The victory's last states carry the numbers of the common steps.
static_assert(ToVictoryStep(BlocksScreen::ResultState::TrophyRow) == VictoryStep::WinPictureZooming &&
              ToVictoryStep(BlocksScreen::ResultState::Won) == VictoryStep::Won);

// The states are tested one after another with separate ifs, so a step whose effect has already
// ended lets the next one start in the same tick. A step begins an effect and names the state that
// waits for it. Playing comes last, and until then Update() returns before PlayStep().
void BlocksScreen::UpdateOpening() {
    if (introState_ == IntroState::GoalPanel && !goalPanel_.IsEffectRunning()) {
        leftCounter_ = std::make_unique<LeftCounter>(level_->colourCount, true);
        introState_ = IntroState::ObjectiveIn;
        // Nothing is caught yet, so the count left equals the level's total. CaptureTime() later
        // replaces this object with one built for the new count.
        objectiveCounter_ = std::make_unique<ObjectiveCounter>(level_->monsterCount, level_->monsterCount, true);
        objectiveCounter_->Place(kObjectiveStart.x, kObjectiveStart.y);
        objectiveCounter_->SetEffect(std::make_unique<MoveWithBounce>(kObjectiveMiddle.x, kObjectiveMiddle.y, kNoDelay,
                                                                      kObjectiveSpeed, "Goal"));
    }
    if (introState_ == IntroState::ObjectiveIn && !objectiveCounter_->IsEffectRunning()) {
        // LabelFadeIn waits for this fade alone. The goal panel's own fade, 30 ticks of delay and
        // 50 of fading, may still be running while the later states go on.
        leftCounter_->StartFadeIn();
        goalPanel_.SetEffect(std::make_unique<FadeOut>(kGoalPanelFadeDelay, kGoalPanelFadeTicks));
        introState_ = IntroState::LabelFadeIn;
    }
    if (introState_ == IntroState::LabelFadeIn && !leftCounter_->IsFadingIn()) {
        introState_ = IntroState::CounterToCorner;
        // A level of 9 monsters sends the counter to (33, 230), one of 10 to (30, 200), to make
        // room for the second digit.
        const Point corner = level_->monsterCount >= kTwoDigitCount ? kObjectiveCornerWide : kObjectiveCorner;
        objectiveCounter_->SetEffect(
            std::make_unique<MoveWithBounce>(corner.x, corner.y, kNoDelay, kObjectiveSpeed, "Translate"));
        objectiveCounter_->StartHighlight();
        if (IsTimed())
            clock_.SetEffect(std::make_unique<ZoomDown>(kZoomTicks, kZoomStartScale, kNoDelay, "PreBom", "Bom"));
    }
    if (introState_ == IntroState::CounterToCorner && !objectiveCounter_->IsEffectRunning()) {
        introState_ = IntroState::TimeBonusIn;
        timeBonus_->SetEffect(std::make_unique<FadeIn>(kNoDelay, kPanelFadeInTicks, kFullOpacity, kNoOpacity));
        if (scorePanel_ && leftCounter_) {
            scorePanel_->StartBadgeCycling();
            leftCounter_->StartCycling();
        }
    }
    // Nothing is waited for here: the state set just above is left again in the same call, so the
    // time bonus and the menu button fade in together.
    if (introState_ == IntroState::TimeBonusIn) {
        menuButton_.Picture().SetEffect(
            std::make_unique<FadeIn>(kNoDelay, kPanelFadeInTicks, kFullOpacity, kNoOpacity));
        introState_ = IntroState::MenuIn;
    }
    if (introState_ == IntroState::MenuIn && !menuButton_.Picture().IsEffectRunning())
        introState_ = IntroState::Playing;
}

void BlocksScreen::UpdateCounters() {
    // The goal panel's effect stands still while the help is awaited, which keeps UpdateOpening()
    // from seeing it end too early.
    if (introState_ > IntroState::WaitingForHelp) goalPanel_.TickEffect();
    if (objectiveCounter_) {
        objectiveCounter_->Update();
        if (!objectiveCounter_->IsEffectRunning()) objectiveCounter_->TakeEffect();
    }
    if (IsTimed()) {
        clock_.TickEffect();
        notValid_.TickEffect();
    }
    if (leftCounter_) leftCounter_->Update();
    menuButton_.Picture().TickEffect();
    // The fade-in must stop once the defeat begins. UpdateDefeat() runs later in the tick and
    // takes the same step off the bar, so the two would cancel out and the bar would not go dark.
    if (IsTimed() && introState_ >= IntroState::TimeBonusIn && resultState_ < ResultState::LossZoom) {
        // Of the stripes, just the current one is raised, because UpdateRisingTile() shows them
        // one at a time. Handle 0 stands in when there are no stripes, so the list is not indexed
        // while empty.
        for (SpriteHandle sprite : {barSprite_, stripes_.empty() ? 0 : stripes_[stripeIndex_], ballSprite_})
            SetSpriteAlpha(sprite, std::min(GetSpriteAlpha(sprite) + kClockBarFadeStep, kSpriteOpaque));
    }
}

void BlocksScreen::UpdateMenuButton() {
    // The button's picture is still under its fade-in effect before Playing, so hovering has no
    // influence on it until then.
    if (introState_ < IntroState::Playing) return;
    menuButton_.CrossFade(menuHovered_);
}

// CheckWin() sets WinZoom at the end of a tick, so this block picks it up on the next one and runs
// once, since it moves the state on. RunVictoryEnd() is called on every tick that gets this far,
// and takes the state from TrophyRow to Won.
void BlocksScreen::UpdateVictory() {
    if (resultState_ == ResultState::WinZoom) {
        if (g_Renderer != nullptr) g_Renderer->BringToFront(winPicture_.GetSprite());
        winPicture_.SetEffect(std::make_unique<ZoomDown>(kZoomTicks, kZoomStartScale, kNoDelay, "Victory"));
        if (CGrid* board = GetBoard()) board->FadeOutBoard(false);
        RestartMainMusic();
        resultState_ = ResultState::TrophyRow;
    }
    RunVictoryEnd(resultState_, BonusCountDown::EndsNextTick);
}

// Picture 0 stands for its monster's four, which get their effects together. What is waited for is
// the move set by PlaceTrophyRow() and the fade set by OnVictoryStepReached(). With no pictures
// the result is false and nothing is held up.
bool BlocksScreen::HoldsVictoryStep(VictoryStep step) const {
    // The win picture fades, and the game is won, once the trophies stand
    // still in their row.
    if (step != VictoryStep::FinalScoreShown && step != VictoryStep::WinPictureFading) return false;
    return std::any_of(pictures_.begin(), pictures_.end(),
                       [](const MonsterPictures& four) { return four[0]->IsEffectRunning(); });
}

// Both the row and the fade are started here on the step's arrival. The fade goes to all four
// pictures of a monster, whichever of them is visible.
void BlocksScreen::OnVictoryStepReached(VictoryStep step) {
    if (step == VictoryStep::ScoreToFinalLayout) PlaceTrophyRow();
    if (step == VictoryStep::WinPictureFading) {
        for (auto& four : pictures_)
            for (auto& picture : four) picture->SetEffect(std::make_unique<FadeOut>(kNoDelay, kTrophyFadeTicks));
    }
}

// Works out the left x of the row by walking back from the middle monster, then walks forward with
// the same step. Three monsters, each 48 wide at half scale, take steps of 2 * 48 + 10 = 106: x
// starts at 488, goes back to 382, and the targets are 382, 488 and 594.
void BlocksScreen::PlaceTrophyRow() {
    const int n = static_cast<int>(pictures_.size());
    if (n == 0) return;
    std::vector<Size> sizes;
    for (int id = 1; id <= n; ++id) sizes.push_back(VisiblePictureSize(id));
    // The pictures are at half scale on the hunting board: a monster takes
    // twice its current width in the row.
    const int m = (n - 1) / 2;
    int x = kTrophyRowX - sizes[m].width / 2;
    for (int i = m - 1; i >= 0; --i) x -= 2 * sizes[i].width + kTrophyGap;
    for (int i = 0; i < n; ++i) {
        const int y = kTrophyRowY - sizes[i].height / 2;
        // The last monster leaves first: with three of them the delays are 110, 80 and 50 ticks.
        const int delay = (n - i - 1) * kTrophyDelayStep + kTrophyFirstDelay;
        for (int k = 0; k < 4; ++k) {
            MenuPicture& picture = *pictures_[i][k];
            // The pictures still carry the move and pulse given by SendMonstersToHuntingBoard().
            // These are dropped first so that they do not work against the new sequence.
            picture.DropEffect();
            auto sequence = std::make_unique<Sequence>();
            sequence->Add(
                std::make_unique<EasedMoveAndScale>(x, y, kTrophyScale, kTrophyScale, delay, kTrophyMoveSpeed));
            sequence->Add(std::make_unique<Hop>(kTrophyHopHeight, kNoDelay, TrophyHopTicks(i, k == 0)));
            picture.SetEffect(std::move(sequence));
        }
        x += 2 * sizes[i].width + kTrophyGap;
    }
}

// Starts from LossZoom, which UpdateRisingTile() sets when the tile reaches the top. As in the
// opening, the states are separate ifs and several can pass in one tick. The order is picture
// zoom, picture drop, bar fade, wait for the waiting tile, then the command.
void BlocksScreen::UpdateDefeat() {
    CGrid* board = GetBoard();
    // The board must have come to rest, and the empty-cells picture must be done, before the board
    // is faded out. Without a board only the picture counts.
    if (resultState_ == ResultState::LossZoom &&
        (board == nullptr || (!board->IsBusy() && !board->IsEffectRunning())) && !emptyCells_.IsEffectRunning()) {
        if (g_Renderer != nullptr) g_Renderer->BringToFront(gameOver_.GetSprite());
        gameOver_.SetEffect(std::make_unique<ZoomDown>(kZoomTicks, kZoomStartScale, kNoDelay, "Failure"));
        if (board != nullptr) board->FadeOutBoard(false);
        tray_->FadeOutAll();
        for (SpriteHandle marker : badFitMarkers_) SetSpriteAlpha(marker, 0);
        // The tile that lost the game is kept in view and throbs in front, while the other pieces
        // fade. Its running effects are finished first so that the throb starts at once.
        if (waitingTile_) {
            waitingTile_->FinishEffects();
            waitingTile_->BringToFront();
            waitingTile_->QueueEffect(std::make_unique<Throb>(kNoDelay, kThrobTicks, kThrobBeats), true);
        }
        // The held tile can be the waiting tile itself. That one has just been given its throb and
        // must not be faded as well.
        if (hold_.tile != nullptr && hold_.tile != waitingTile_.get()) {
            hold_.tile->FinishEffects();
            hold_.tile->QueueEffect(std::make_unique<FadeOut>(kNoDelay, kLossFadeTicks), true);
        }
        // These two pointers are the owners of the monsters still in hand. A held monster that is
        // also the waiting one is therefore handled once.
        for (TileGroup* group : {waitingMonster_.get(), hold_.liftedMonster.get()}) {
            if (group == nullptr) continue;
            group->DetachAnimation();
            group->SetAnimation(std::make_unique<PieceFadeOut>(kNoDelay, kLossFadeTicks));
        }
        frame_.DropEffect();
        frame_.SetEffect(std::make_unique<FadeOut>(kNoDelay, kLossFadeTicks));
        RestartMainMusic();
        resultState_ = ResultState::LossSlide;
    }
    if (resultState_ == ResultState::LossSlide && !gameOver_.IsEffectRunning() &&
        (!waitingTile_ || !waitingTile_->IsAnimating())) {
        // The drop is measured from where the picture stands: from y 105 it goes down to 305.
        const Point at = gameOver_.GetPosition();
        gameOver_.SetEffect(
            std::make_unique<EasedMove>(at.x, at.y + kGameOverDrop, kGameOverDropDelay, kGameOverDropSpeed));
        if (waitingTile_) waitingTile_->QueueEffect(std::make_unique<FadeOut>(kNoDelay, kLossLastFadeTicks), true);
        if (!clock_.IsEffectRunning()) clock_.SetEffect(std::make_unique<FadeOut>(kNoDelay, kLossLastFadeTicks));
        if (!notValid_.IsEffectRunning() && notValid_.GetSpriteAlpha() > 0)
            notValid_.SetEffect(std::make_unique<FadeOut>(kNoDelay, kLossLastFadeTicks));
        resultState_ = ResultState::LossFadeBar;
    }
    if (resultState_ == ResultState::LossFadeBar) {
        // Without the bar picture there is nothing to fade: the defeat goes on.
        if (barSprite_ == 0 || g_Renderer == nullptr) {
            resultState_ = ResultState::LossWaitTile;
        } else {
            // The alpha goes down by 10 a tick and the state changes on the first negative value,
            // which is clamped: from 25 it runs 15, 5, then -5 becomes 0 and the fade is over.
            int a = GetSpriteAlpha(barSprite_) - kClockBarFadeStep;
            if (a < 0) {
                a = 0;
                resultState_ = ResultState::LossWaitTile;
            }
            SetSpriteAlpha(barSprite_, a);
            SetSpriteAlpha(ballSprite_, a);
            // Alpha is only ever lowered here. Hidden stripes and the hidden orientations of a
            // monster stand at a lower alpha already, and setting them to the bar's value would
            // make them appear.
            for (SpriteHandle stripe : stripes_)
                if (GetSpriteAlpha(stripe) > a) SetSpriteAlpha(stripe, a);
            for (auto& four : pictures_)
                for (auto& picture : four)
                    if (picture->GetSprite() != 0 && picture->GetSpriteAlpha() > a) picture->SetSpriteAlpha(a);
        }
    }
    // Waits for the fade queued on the waiting tile in LossSlide.
    if (resultState_ == ResultState::LossWaitTile && (!waitingTile_ || !waitingTile_->IsAnimating()))
        resultState_ = ResultState::SendLost;
    // The state does not change after this, so the command is set again on each further tick the
    // screen is updated.
    if (resultState_ == ResultState::SendLost && !gameOver_.IsEffectRunning()) SetCommand(command::kGameLost);
}
