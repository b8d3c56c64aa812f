/*
 * Runs the game with its score screen from the opening to the return to the menu. Each test first
 * writes a roster file, then calls StartWithRealScoreScreen to build the game, and then drives it
 * by commands, clicks and updates. Results are read from the player in memory, from the roster
 * file, from the open screen and from the stage's journal, which Take returns and empties.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "flow/reference_curve.h"
#include "flow/score_screen.h"
#include "flow/score_screen_layout.h"
#include "tests/support/game_test_fixture.h"

namespace {

// The hub with the real score screen and the built-in best curves over
// stand-in screens.
class ScoreScreenHubTest : public GameTest {
protected:
    // Swaps two of the stage's factories for the true score screen and the built-in curves. The
    // score screen factory still writes its "new ScoreScreen" entry, so tests can see whose record
    // was passed. The first update and Take clear the start-up entries from the journal.
    void StartWithRealScoreScreen() {
        ScreenFactories factories = stage.Factories();
        factories.scoreScreen = [this](ScoreType type, const std::vector<int>& playerCurve,
                                       const std::vector<int>& bestCurve,
                                       const std::string& bestName) -> std::unique_ptr<ScoreOverlay> {
            stage.Note("new ScoreScreen best=" + bestName);
            return std::make_unique<ScoreScreen>(type, playerCurve, bestCurve, bestName);
        };
        factories.referenceCurve = ReferenceCurve;
        game = std::make_unique<Game>(factories);
        game->Update();
        stage.Take();
    }
    // Null when no score screen is open. Tests ask again after updates instead of keeping the
    // pointer, because the game lets go of the screen once it has closed.
    ScoreScreen* Open() const { return dynamic_cast<ScoreScreen*>(game->GetScoreScreen()); }
    // Gives up after 1000 ticks, so a presentation that stalls cannot hang the run.
    void TickUntilInteractive() {
        for (int tick = 0;
             tick < 1000 && Open() != nullptr && Open()->GetPresentation() != ScoreScreen::Presentation::Interactive;
             ++tick) {
            game->Update();
        }
        ASSERT_NE(Open(), nullptr);
    }
    // The move comes first because a button takes a click only while hovered, and the update lets
    // the game act on what the click set.
    void Click(const ButtonLayout& button) {
        game->OnMouseMove(0, button.rect.left + 3, button.rect.top + 3);
        game->OnLButtonUp(0, button.rect.left + 3, button.rect.top + 3);
        game->Update();
    }
    // Returns 200 if the screen never closes. A full close takes 37 updates (11 of fade, 26 of
    // background), and Click has already spent some of them, so the tests ask only for more than
    // 20.
    int TicksUntilClosed() {
        int ticks = 0;
        while (game->GetScoreScreen() != nullptr && ticks < 200) {
            game->Update();
            ++ticks;
        }
        return ticks;
    }
};

TEST_F(ScoreScreenHubTest, AConfirmedResetClearsTheModeSavesAndOpensTheMainPage) {
    WritePlayer("Ann", PlayerMode::Puzzle, 6);
    StartWithRealScoreScreen();
    stage.Get("MasterScreen").SetCommand("ScorePuzzle");
    game->Update();
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(Contains(stage.Take(), "new ScoreScreen best=vosk"));
    TickUntilInteractive();
    Click(kResetButton);
    EXPECT_TRUE(Open()->IsQuestionShown());
    Click(kNoButton);
    EXPECT_FALSE(Open()->IsQuestionShown());
    Click(kResetButton);
    Click(kYesButton);
    ASSERT_TRUE(Open()->IsResetConfirmed());
    // The mode is reset at once, the file only once the panel has closed.
    EXPECT_EQ(Current().GetPuzzleLevel(), 0);
    EXPECT_EQ(RosterFile().Read().front()->GetPuzzleLevel(), 6);
    // Empties the journal, so the MasterScreen entry found later must come from the closing.
    stage.Take();
    EXPECT_GT(TicksUntilClosed(), 20);
    EXPECT_EQ(RosterFile().Read().front()->GetPuzzleLevel(), 0);
    const auto journal = stage.Take();
    EXPECT_TRUE(Contains(journal, "new MasterScreen page=0 intro=0 player=Ann"));
    EXPECT_EQ(CurrentName(), "MasterScreen");
}

TEST_F(ScoreScreenHubTest, OkClosesWithoutTouchingTheRoster) {
    WritePlayer("Ann", PlayerMode::Monsters, 3);
    StartWithRealScoreScreen();
    const std::string before = FileText();
    stage.Get("MasterScreen").SetCommand("ScoreMonsters");
    game->Update();
    TickUntilInteractive();
    const int menuUpdates = stage.Get("MasterScreen").updates;
    Click(kScoreOkButton);
    EXPECT_TRUE(Open()->IsOkPressed());
    // A reset clicked while the panel closes after OK does nothing.
    Click(kResetButton);
    Click(kYesButton);
    EXPECT_GT(TicksUntilClosed(), 20);
    EXPECT_EQ(Current().GetMonstersLevel(), 3);
    EXPECT_EQ(FileText(), before);
    // The menu behind stood still until the panel had gone.
    EXPECT_EQ(stage.Get("MasterScreen").updates, menuUpdates);
    // The update that removes the screen does not reach the menu yet; this one does.
    game->Update();
    EXPECT_EQ(stage.Get("MasterScreen").updates, menuUpdates + 1);
}

TEST_F(ScoreScreenHubTest, AWonLevelOpensTheScoreScreenOverTheModesPage) {
    WritePlayer("Ann", PlayerMode::Puzzle, 5);
    StartWithRealScoreScreen();
    Play("PlayPuzzle");
    StageScreen& puzzle = stage.Get("PuzzleScreen");
    puzzle.score = 1500;
    puzzle.SetCommand("GameWon");
    game->Update();
    ASSERT_NE(Open(), nullptr);
    // Recorded and saved before the screen opened: six levels now.
    EXPECT_EQ(RosterFile().Read().front()->GetPuzzleLevel(), 6);
    EXPECT_EQ(Open()->GetPlayerPoints().size(), 6u);
    // WritePlayer gave five levels of 100 points, so the curve ends at 500 + 1500 = 2000.
    EXPECT_EQ(Open()->GetChart().LastPlayerValue(), 5 * 100 + 1500);
    EXPECT_TRUE(Contains(stage.Take(), "new MasterScreen page=5 intro=1 player=Ann"));
}

TEST_F(ScoreScreenHubTest, OfTwoPlayersTiedOverThirtySixLevelsTheFirstInTheRosterHoldsTheRecord) {
    {
        Roster roster;
        roster.push_back(MakePlayer("Ann", PlayerMode::Puzzle, 6));
        // 36 levels of 1100 each: 39600, above the reference's 36016.
        roster.push_back(std::make_unique<Player>("Bea"));
        roster.push_back(std::make_unique<Player>("Cid"));
        for (int level = 0; level < 36; ++level) {
            roster[1]->RecordScore(PlayerMode::Puzzle, 1100);
            // Cid scores 1135, then 34 times 1100, then 1065: also 39600. Cid's total leads Bea's
            // by 35 after every level but the last, so Bea is found only if the totals after 36
            // levels are compared and a tie goes to the earlier player.
            roster[2]->RecordScore(PlayerMode::Puzzle, level == 0 ? 1100 + 35 : 1100 - (level == 35 ? 35 : 0));
        }
        ASSERT_EQ(RosterFile().Save(roster), 0);
    }
    StartWithRealScoreScreen();
    game->ShowScoreCurves(ScoreType::Puzzle);
    EXPECT_TRUE(Contains(stage.Take(), "new ScoreScreen best=Bea"));
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Open()->GetChart().LastBestValue(), 39600);
    EXPECT_FALSE(Open()->IsPlayerOnTop());
    // The record holder's name stands beside the best curve's big point, on
    // its left at the chart's end, where the panel has room.
    EXPECT_EQ(Open()->GetName().Sprites().size(), 3u);
    EXPECT_LT(g_Renderer->GetSprite(Open()->GetName().Sprites().back()).x, Open()->GetChart().BestBigPoint().x);
}

TEST_F(ScoreScreenHubTest, TheCurrentPlayersOwnRecordComesAsZeros) {
    {
        Roster roster;
        roster.push_back(std::make_unique<Player>("Ann"));
        for (int level = 0; level < 37; ++level) {
            roster[0]->RecordScore(PlayerMode::Stacks, 2000);
        }
        ASSERT_EQ(RosterFile().Save(roster), 0);
    }
    StartWithRealScoreScreen();
    game->ShowScoreCurves(ScoreType::Stacks);
    ASSERT_NE(Open(), nullptr);
    // Zeros, as many as the player has levels, stand for the player's own record: the screen then
    // takes the player as on top and draws no best curve. The 36-level total of 72000 beats the
    // reference's 47319.
    EXPECT_EQ(game->GetBestCurve(), std::vector<int>(37, 0));
    EXPECT_TRUE(Open()->IsPlayerOnTop());
    EXPECT_TRUE(Open()->GetBestPoints().empty());
    EXPECT_EQ(g_Renderer->GetTexturePath(g_Renderer->GetSprite(Open()->GetVerdict().Sprites().front()).textureIndex),
              "Data/Images/BestScoreInfinite.png");
}

TEST_F(ScoreScreenHubTest, TheLargestScoresAddUpWithoutWrapping) {
    {
        Roster roster;
        roster.push_back(std::make_unique<Player>("Ann"));
        for (int level = 0; level < 37; ++level) {
            roster[0]->RecordScore(PlayerMode::Monsters, kMaxScore);
        }
        ASSERT_EQ(RosterFile().Save(roster), 0);
    }
    StartWithRealScoreScreen();
    game->ShowScoreCurves(ScoreType::Monsters);
    ASSERT_NE(Open(), nullptr);
    // The 36-level total of 720,000,000 below makes kMaxScore 20,000,000, so 37 levels come to
    // 740,000,000, which a 32-bit int still holds.
    EXPECT_EQ(Open()->GetChart().LastPlayerValue(), 37 * kMaxScore);
    EXPECT_EQ(Open()->GetChart().EndlessScore(), kMaxScore);
    // Nine digits of 720,000,000, the 36-level total.
    EXPECT_EQ(Open()->GetPlayerValue().Sprites().size(), 9u);
    TickUntilInteractive();
}

}  // namespace
