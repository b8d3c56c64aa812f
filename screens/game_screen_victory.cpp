// The end of a victory, the same in the three games: once the win picture
// has zoomed in, the score panel takes its final layout, the whole time bonus
// goes into the score while its counter runs down, the final score is shown,
// the win picture fades and "GameWon" is left for the hub.

#include "engine/command_words.h"
#include "engine/effects/fade_out.h"
#include "engine/effects/throb.h"
#include "engine/widgets/menu_tools.h"
#include "screens/game_screen.h"
#include "screens/game_screen_effects.h"
#include "screens/game_screen_layout.h"
#include "screens/score_panel.h"
#include "screens/time_bonus_counter.h"

using namespace game_effects;
using namespace game_layout;

VictoryStep GameScreen::UpdateVictoryEnd(VictoryStep step, BonusCountDown countDown) {
    // Each step may be followed by the next in the same tick.
    if (step == VictoryStep::WinPictureZooming && !winPicture_.IsEffectRunning() && !HoldsVictoryStep(step)) {
        scorePanel_->MoveToFinalLayout();
        step = VictoryStep::ScoreToFinalLayout;
        OnVictoryStepReached(step);
    }
    if (step == VictoryStep::ScoreToFinalLayout && !scorePanel_->IsBusy()) {
        // The whole bonus goes to the target at once; the display runs up to
        // it, without throbbing, while the counter runs down.
        scorePanel_->SetThrobWhileCounting(false);
        scorePanel_->Add(timeBonus_->GetValue());
        PlayMenuSound("Bonus");
        timeBonus_->SetEffect(std::make_unique<Throb>(kNoDelay, kThrobTicks, kThrobBeats));
        step = VictoryStep::BonusCountingDown;
    }
    if (step == VictoryStep::BonusCountingDown) {
        bool counted = false;
        if (countDown == BonusCountDown::EndsAtOnce) {
            timeBonus_->RunDown();
            counted = timeBonus_->GetValue() == 0;
        } else if (timeBonus_->GetValue() > 0) {
            timeBonus_->RunDown();
        } else {
            counted = true;
        }
        if (counted) {
            scorePanel_->SetThrobWhileCounting(true);
            step = VictoryStep::ScoreCountingUp;
        }
    }
    if (step == VictoryStep::ScoreCountingUp && !scorePanel_->IsBusy()) {
        PlayMenuSound("Victory");
        scorePanel_->ShowFinalScore();
        step = VictoryStep::FinalScoreShown;
    }
    if (step == VictoryStep::FinalScoreShown && !scorePanel_->IsBusy() && !HoldsVictoryStep(step)) {
        winPicture_.SetEffect(std::make_unique<FadeOut>(kWinFadeDelay, kWinFadeTicks));
        step = VictoryStep::WinPictureFading;
        OnVictoryStepReached(step);
    }
    if (step == VictoryStep::WinPictureFading && !winPicture_.IsEffectRunning() && !HoldsVictoryStep(step)) {
        SetCommand(command::kGameWon);
        step = VictoryStep::Won;
    }
    return step;
}
