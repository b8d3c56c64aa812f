// The end of a victory that the three game screens share: the whole time
// bonus goes into the score at once, the counter runs down, and "GameWon" is
// left once; a game that counts down to zero in the tick of its last step
// moves on a tick before one that looks again at the next tick.

#include <gtest/gtest.h>

#include <memory>

#include "engine/command_words.h"
#include "screens/game_screen.h"
#include "screens/score_panel.h"
#include "screens/time_bonus_counter.h"
#include "tests/screens/panel_fixture.h"

namespace {

class VictoryScreen : public GameScreen {
public:
    using GameScreen::BonusCountDown;

    VictoryScreen(int score, int bonus) : GameScreen("VictoryScreen", false, nullptr) {
        scorePanel_ = std::make_unique<ScorePanel>(3, 51, 175, false);
        scorePanel_->Add(score);
        timeBonus_ = std::make_unique<TimeBonusCounter>(861, 13, bonus);
    }

    // One tick as the game screens run it: the panels, then the victory.
    void Update() override {
        scorePanel_->Update();
        timeBonus_->Update();
        step = UpdateVictoryEnd(step, countDown);
    }

    VictoryStep step = VictoryStep::WinPictureZooming;
    BonusCountDown countDown = BonusCountDown::EndsNextTick;
    VictoryStep held = VictoryStep::Won;  // Won: none held
    VictoryStep lastReached = VictoryStep::WinPictureZooming;

protected:
    std::unique_ptr<Screen> MakeHelpScreen(bool) const override { return nullptr; }
    void OnHelpClosed() override {}
    bool HoldsVictoryStep(VictoryStep s) const override { return s == held; }
    void OnVictoryStepReached(VictoryStep s) override { lastReached = s; }
};

class GameScreenVictoryTest : public PanelTest {
protected:
    // Ticks until the step is reached; the number of ticks, or -1.
    static int TicksUntil(VictoryScreen& screen, VictoryStep step, int limit = 3000) {
        for (int tick = 1; tick <= limit; ++tick) {
            screen.Update();
            if (screen.step >= step) return tick;
        }
        return -1;
    }
};

TEST_F(GameScreenVictoryTest, TheBonusIsPouredAtOnceCountedDownAndGameWonIsLeftOnce) {
    VictoryScreen screen(400, 137);
    ASSERT_GT(TicksUntil(screen, VictoryStep::BonusCountingDown), 0);
    EXPECT_EQ(screen.GetScorePanel()->GetTarget(), 537);
    EXPECT_EQ(screen.lastReached, VictoryStep::ScoreToFinalLayout);
    ASSERT_GT(TicksUntil(screen, VictoryStep::Won), 0);
    EXPECT_EQ(screen.GetTimeBonus()->GetValue(), 0);
    EXPECT_EQ(screen.GetScore(), 537);
    EXPECT_EQ(screen.lastReached, VictoryStep::WinPictureFading);
    EXPECT_EQ(screen.TakeCommand(), command::kGameWon);
    screen.Update();
    EXPECT_EQ(screen.step, VictoryStep::Won);
    EXPECT_EQ(screen.TakeCommand(), "");
}

TEST_F(GameScreenVictoryTest, ACountDownThatEndsAtOnceMovesOnInTheTickOfItsLastStep) {
    struct Case {
        VictoryScreen::BonusCountDown countDown;
        int ticksAfterZero;
    };
    for (const Case c :
         {Case{VictoryScreen::BonusCountDown::EndsAtOnce, 0}, Case{VictoryScreen::BonusCountDown::EndsNextTick, 1}}) {
        VictoryScreen screen(0, 120);
        screen.countDown = c.countDown;
        ASSERT_GT(TicksUntil(screen, VictoryStep::BonusCountingDown), 0);
        int zeroTick = -1;
        int movedTick = -1;
        for (int tick = 0; tick < 1000 && movedTick < 0; ++tick) {
            screen.Update();
            if (zeroTick < 0 && screen.GetTimeBonus()->GetValue() == 0) zeroTick = tick;
            if (screen.step > VictoryStep::BonusCountingDown) movedTick = tick;
        }
        ASSERT_GE(zeroTick, 0);
        EXPECT_EQ(movedTick - zeroTick, c.ticksAfterZero);
    }
}

TEST_F(GameScreenVictoryTest, AHeldStepWaitsForTheGameAndNoWordIsLeftMeanwhile) {
    VictoryScreen screen(100, 150);
    screen.held = VictoryStep::FinalScoreShown;
    EXPECT_EQ(TicksUntil(screen, VictoryStep::WinPictureFading, 500), -1);
    EXPECT_EQ(screen.step, VictoryStep::FinalScoreShown);
    EXPECT_EQ(screen.GetPendingCommand(), "");
    screen.held = VictoryStep::Won;
    EXPECT_GT(TicksUntil(screen, VictoryStep::Won), 0);
    EXPECT_EQ(screen.TakeCommand(), command::kGameWon);
}

}  // namespace
