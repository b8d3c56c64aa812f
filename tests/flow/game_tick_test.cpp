/*
 * Checks what the game does in one tick: which screen is updated, which word is taken and when an
 * overlay opens, pauses play or goes away. Stage screens stand in for the real ones and note their
 * calls in a journal, whose order is compared after each Update(). A word set on a screen waits
 * until a tick asks for it, so tests set it first and tick afterwards. The frame counter moves
 * only in ticks where play goes on, which makes it the measure of a pause.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/sound_manager.h"
#include "flow/master_screen.h"
#include "tests/support/game_test_fixture.h"

namespace {

using Journal = std::vector<std::string>;

// The menu is built first, without a player, and the choice opens over it in the first tick. Until
// someone is chosen no frame is counted and no roster file is written.
TEST_F(GameTest, FirstStartWithoutRosterWaitsForThePlayerChoiceThenHandsThePlayerToTheMenu) {
    Start();
    EXPECT_EQ(stage.Take(), (Journal{"new MasterScreen page=0 intro=1 player=none"}));
    EXPECT_EQ(g_SoundManager->GetMusicName(), "Data/Sounds/MainMusic.wav");
    EXPECT_TRUE(Audio().IsMusicPlaying());
    for (const char* sound : {"Clic", "MouseOver", "Window"}) {
        EXPECT_TRUE(g_SoundManager->IsLoaded(sound)) << sound;
    }

    // The menu's intro waits: only its background moves while the choice is open.
    for (int tick = 0; tick < 3; ++tick) {
        game->Update();
        Journal expected = {"MasterScreen.AnimateBackground", "MasterScreen.FadeOutMenu", "Choice.Update"};
        if (tick == 0) {
            expected.insert(expected.begin(), "new Choice");
        }
        EXPECT_EQ(stage.Take(), expected);
    }
    EXPECT_EQ(g_FrameCounter, 0);
    EXPECT_FALSE(std::filesystem::exists(kRosterFileName));

    // Only leaves the answer with the choice; the next tick acts on it. That one tick removes the
    // choice, hands Ann to the menu, saves the roster and already runs the menu's normal update.
    stage.choice->Choose("Ann");
    game->Update();
    EXPECT_EQ(stage.Take(), (Journal{"MasterScreen.AnimateBackground", "MasterScreen.FadeOutMenu", "Choice.Update",
                                     "~Choice", "MasterScreen.SetPlayer(Ann)", "MasterScreen.ResetState saved=1",
                                     "MasterScreen.SetCovered(0)", "MasterScreen.Update"}));
    EXPECT_EQ(g_FrameCounter, 1);
    EXPECT_EQ(game->GetPlayerChoice(), nullptr);
    const Roster saved = RosterFile().Read();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0]->GetName(), "Ann");
}

// The first player on file becomes the current one, so the order of the roster decides who the
// menu opens for.
TEST_F(GameTest, RosterOnFileOpensTheMenuForItsFirstPlayerAndNoChoice) {
    Roster roster;
    roster.push_back(std::make_unique<Player>("Ann"));
    roster.push_back(std::make_unique<Player>("Bob"));
    ASSERT_EQ(RosterFile().Save(roster), 0);
    Start();
    game->Update();
    EXPECT_EQ(stage.Take(), (Journal{"new MasterScreen page=0 intro=1 player=Ann", "MasterScreen.SetCovered(0)",
                                     "MasterScreen.Update"}));
    ASSERT_EQ(game->GetRoster().size(), 2u);
}

TEST_F(GameTest, OrdinaryTickCoversNothingTakesTheWordAndUpdatesTheScreenOnce) {
    StartWithPlayer();
    Play("PlayPuzzle");
    // Play() may already have run ticks, so the counter is compared with its value here rather
    // than with zero.
    const int frames = g_FrameCounter;
    Ticks(3);
    EXPECT_EQ(stage.Take(), (Journal{"PuzzleScreen.SetCovered(0)", "PuzzleScreen.Update", "PuzzleScreen.SetCovered(0)",
                                     "PuzzleScreen.Update", "PuzzleScreen.SetCovered(0)", "PuzzleScreen.Update"}));
    EXPECT_EQ(g_FrameCounter, frames + 3);
    // An unknown word, or one of another screen's table, is dropped.
    for (const char* word : {"PlayStacks", "menu", "Options", "ResumeGame"}) {
        stage.Get("PuzzleScreen").SetCommand(word);
        game->Update();
        EXPECT_EQ(stage.Take(), (Journal{"PuzzleScreen.SetCovered(0)", "PuzzleScreen.Update"})) << word;
    }
}

// The tick that opens the pop-up still updates the screen below; the pause starts with the next
// one. From then on the screen is only told that it is covered.
TEST_F(GameTest, PopUpPausesTheGameUntilItHasClosed) {
    StartWithPlayer();
    Play("PlayStacks");
    StageScreen& screen = stage.Get("StacksScreen");
    screen.SetCommand("Menu");
    game->Update();
    EXPECT_EQ(stage.Take(),
              (Journal{"StacksScreen.SetCovered(0)", "new PopUp centre=512 options=0", "StacksScreen.Update"}));
    const int frames = g_FrameCounter;
    const int updates = screen.updates;
    screen.SetCommand("GameLost");  // waits: the paused screen is not asked for its word
    for (int tick = 0; tick < 10; ++tick) {
        game->Update();
        EXPECT_EQ(stage.Take(), (Journal{"StacksScreen.SetCovered(1)", "PopUp.Update"}));
    }
    EXPECT_EQ(g_FrameCounter, frames);
    EXPECT_EQ(screen.updates, updates);

    // Escape on the pop-up resumes; the pop-up goes once its closing has ended.
    game->OnKeyUp(27, 1, 0);
    EXPECT_EQ(stage.Take(), (Journal{"PopUp.OnKeyUp(27)"}));
    // Closing spans three ticks: the first begins it, the second runs it and the third deletes the
    // pop-up. None of them counts as a frame, so play resumes in the tick after.
    game->Update();
    EXPECT_EQ(stage.Take(), (Journal{"StacksScreen.SetCovered(1)", "PopUp.Update", "PopUp.BeginClose"}));
    game->Update();
    EXPECT_EQ(stage.Take(), (Journal{"StacksScreen.SetCovered(1)", "PopUp.Update"}));
    game->Update();
    EXPECT_EQ(stage.Take(), (Journal{"StacksScreen.SetCovered(1)", "PopUp.Update", "~PopUp"}));
    EXPECT_EQ(g_FrameCounter, frames);
    // Play goes on, and the word left before the pause is taken now.
    game->Update();
    // The waiting "GameLost" takes effect in the first tick of play, which therefore deletes the
    // stacks screen as well as counting a frame.
    const Journal after = stage.Take();
    EXPECT_EQ(after.front(), "StacksScreen.SetCovered(0)");
    EXPECT_TRUE(Contains(after, "~StacksScreen level=0 player=Ann"));
    EXPECT_EQ(g_FrameCounter, frames + 1);
}

// Unlike the pop-up, the score screen stops the menu in the very tick that opens it, and
// afterwards the menu is not even told that it is covered.
TEST_F(GameTest, ScoreScreenStopsEverythingElseUntilItsOkHasClosedIt) {
    StartWithPlayer();
    stage.Get("MasterScreen").SetCommand("ScoreStacks");
    game->Update();
    EXPECT_EQ(stage.Take(), (Journal{"MasterScreen.SetCovered(0)", "new Score type=1 saved: Ann=0/0/0/0/0"}));
    const int frames = g_FrameCounter;
    // Set while the score screen is open, to show that the word is kept and not lost.
    stage.Get("MasterScreen").SetCommand("PlayPuzzle");
    Ticks(5);
    EXPECT_EQ(stage.Take(), Journal(5, "Score.Update"));
    EXPECT_EQ(g_FrameCounter, frames);

    // OK is noticed in the next tick, which begins the closing before it updates the panel. The
    // third tick finds the closing ended and deletes the panel without another update.
    stage.score->okPressed = true;
    game->Update();
    EXPECT_EQ(stage.Take(), (Journal{"Score.BeginClose", "Score.Update"}));
    game->Update();
    EXPECT_EQ(stage.Take(), (Journal{"Score.Update"}));
    game->Update();
    EXPECT_EQ(stage.Take(), (Journal{"~Score"}));
    EXPECT_EQ(g_FrameCounter, frames);
    // The menu's word waited under the score screen.
    game->Update();
    EXPECT_EQ(CurrentName(), "PuzzleScreen");
}

// Resets only the mode whose scores are shown. The Stacks score recorded here gives that mode a
// level of 1, which must still be there at the end.
TEST_F(GameTest, ConfirmedResetClearsTheShownModeOnEveryTickThenSavesAndReturnsToTheMainPage) {
    StartWithPlayer(PlayerMode::Puzzle, 4);
    Current().RecordScore(PlayerMode::Stacks, 50);
    stage.Get("MasterScreen").SetCommand("ScorePuzzle");
    game->Update();
    ASSERT_NE(stage.score, nullptr);
    EXPECT_EQ(game->GetScoreTypeShown(), ScoreType::Puzzle);
    stage.Take();

    stage.score->resetConfirmed = true;
    game->Update();
    EXPECT_EQ(stage.Take(), (Journal{"Score.BeginClose", "Score.Update"}));
    // A reset mode is back at level 0 with a single zero in its score list, not with an empty
    // list.
    EXPECT_EQ(Current().GetPuzzleLevel(), 0);
    EXPECT_EQ(Current().GetScoreList(PlayerMode::Puzzle), (std::vector<int>{0}));
    // Recorded again while the panel closes: the reset is repeated.
    Current().RecordScore(PlayerMode::Puzzle, 10);
    game->Update();
    EXPECT_EQ(Current().GetPuzzleLevel(), 0);
    EXPECT_EQ(stage.Take(), (Journal{"Score.Update"}));
    // The tick that removes the panel also saves the roster and builds the menu again, this time
    // without its intro.
    game->Update();
    EXPECT_EQ(stage.Take(), (Journal{"~Score", "~MasterScreen", "new MasterScreen page=0 intro=0 player=Ann"}));
    const Roster saved = RosterFile().Read();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0]->GetPuzzleLevel(), 0);
    EXPECT_EQ(saved[0]->GetStacksLevel(), 1);  // the other modes are kept
}

// Cumulative curve of a player who won `won` levels at 100 points each: one
// entry per level won, the endless best counting as the 37th.
std::vector<int> CurveOfWins(int won) {
    std::vector<int> curve;
    // Three wins give 100, 200, 300; forty wins stop at 37 entries, the last of them 3700.
    for (int i = 1; i <= std::min(won, 37); ++i) {
        curve.push_back(100 * i);
    }
    return curve;
}

// Compares the players' totals with the reference curve and passes the best one to the score
// screen along with the current player's own curve. Ann is first in the roster and so is the
// current player.
TEST_F(GameTest, ScoreCurvesAreCumulativeAndTheBestPlayerOfTheRosterBeatsTheReference) {
    struct Case {
        const char* name;
        int currentWon;  // Puzzle levels won by Ann
        int otherWon;    // and by Bob
        bool withReference;
        std::string bestName;
        // Empty when there is neither a reference nor a player past level 36; all zeros when the
        // current player is the best.
        std::vector<int> best;
    };
    std::vector<int> reference(36, 0);
    // The curve is cumulative, so its last entry is the total to beat. Bob's 10 wins make 1000 and
    // fall short of 3000, while 40 wins count as 3700 and beat it.
    reference[35] = 3000;
    const std::vector<Case> cases = {
        {"no reference, nobody past level 36", 3, 10, false, "vosk", {}},
        {"the reference holds", 3, 10, true, "vosk", reference},
        {"another player beats it", 3, 40, true, "Bob", CurveOfWins(40)},
        // Bob's equal total does not beat the current player's.
        {"the current player holds it", 38, 37, true, "Ann", std::vector<int>(37, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            Roster roster;
            roster.push_back(MakePlayer("Ann", PlayerMode::Puzzle, c.currentWon));
            roster.push_back(MakePlayer("Bob", PlayerMode::Puzzle, c.otherWon));
            // Written to the file because the game started below reads its players from there.
            ASSERT_EQ(RosterFile().Save(roster), 0);
        }
        stage.referenceCurve = c.withReference ? reference : std::vector<int>();
        Start();
        game->ShowScoreCurves(ScoreType::Puzzle);
        ASSERT_NE(stage.score, nullptr);
        EXPECT_EQ(stage.score->type, ScoreType::Puzzle);
        // This curve follows the current player in every case, whoever turns out to be the best.
        EXPECT_EQ(stage.score->playerCurve, CurveOfWins(c.currentWon));
        EXPECT_EQ(stage.score->bestName, c.bestName);
        EXPECT_EQ(stage.score->bestCurve, c.best);
        EXPECT_EQ(game->GetBestCurve(), c.best);
        game.reset();
    }
}

// A hub made without factories of its own takes the defaults, so an override set before it is
// built decides which screens it gets.
TEST_F(GameTest, ScreensPutInPlaceOfTheGamesAreTheOnesAHubMakesByItself) {
    OverrideDefaultScreenFactories(stage.Factories());
    game = std::make_unique<Game>();
    // The override outlives the hub's construction, so it is cleared here to keep later hubs from
    // picking it up.
    OverrideDefaultScreenFactories(std::nullopt);
    EXPECT_EQ(CurrentName(), "MasterScreen");
    // Cleared again, the defaults make the game's own menu, not the stand-in.
    const ScreenFactories defaults = DefaultScreenFactories();
    ASSERT_TRUE(defaults.masterScreen);
    // The new menu is a temporary that lives until the end of this statement, so the pointer from
    // get() is still valid during the cast.
    EXPECT_NE(dynamic_cast<MasterScreen*>(defaults.masterScreen(nullptr, 0, false).get()), nullptr);
}

// Empty factories leave the hub without a current screen. Ticks and input must cope with that, and
// no frame is counted.
TEST_F(GameTest, WithoutAnyScreenTheHubDoesNothing) {
    game = std::make_unique<Game>(ScreenFactories{});
    Ticks(3);
    game->OnKeyUp(27, 1, 0);
    game->OnLButtonUp(0, 1, 1);
    EXPECT_EQ(game->GetCurrentScreen(), nullptr);
    EXPECT_EQ(g_FrameCounter, 0);
}

}  // namespace
