/*
 * Drives a Game one tick at a time: a test leaves a command word on a staged screen, runs Update
 * and compares the journal of calls and the state left behind with what that word must cause.
 * stage.Take() hands over the entries written since the last Take, so tests call it to discard
 * setup noise as well as to check. The order of entries is part of the expectation: merely
 * swapping two calls within a tick fails here. The two case tables feed loops that start a new
 * game per row, and PopUpWordTest adds the steps that first bring a pop-up over a game screen.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/sound_manager.h"
#include "platform/debug_log.h"
#include "tests/support/game_test_fixture.h"

namespace {

using Journal = std::vector<std::string>;

// One row per play word. The screen name is pasted into the expected journal entries, so it has to
// match their spelling exactly.
struct PlayCase {
    const char* word;
    PlayerMode mode;
    const char* screenName;
};

// The screen name cannot be derived from the word: PlayMonsters opens BlocksScreen and
// PlayTimedMonsters opens TimedBlocksScreen.
const std::vector<PlayCase> kPlayCases = {
    {"PlayStacks", PlayerMode::Stacks, "StacksScreen"},
    {"PlayPuzzle", PlayerMode::Puzzle, "PuzzleScreen"},
    {"PlayMonsters", PlayerMode::Monsters, "BlocksScreen"},
    {"PlayTimedPuzzle", PlayerMode::TimedPuzzle, "TimedPuzzleScreen"},
    {"PlayTimedMonsters", PlayerMode::TimedMonsters, "TimedBlocksScreen"},
};

// The level number of the record of a mode, -1 when the hub holds none.
int RecordLevel(const Game& game, PlayerMode mode) {
    // Each getter can return null, so it is tested before levelNumber is read.
    switch (mode) {
    case PlayerMode::Stacks:
        return game.GetStacksLevel() ? game.GetStacksLevel()->levelNumber : -1;
    case PlayerMode::Puzzle:
        return game.GetPuzzleLevel() ? game.GetPuzzleLevel()->levelNumber : -1;
    case PlayerMode::Monsters:
        return game.GetMonstersLevel() ? game.GetMonstersLevel()->levelNumber : -1;
    case PlayerMode::TimedPuzzle:
        return game.GetTimedPuzzleLevel() ? game.GetTimedPuzzleLevel()->levelNumber : -1;
    case PlayerMode::TimedMonsters:
        return game.GetTimedMonstersLevel() ? game.GetTimedMonstersLevel()->levelNumber : -1;
    }
    return -1;
}

// Asks RecordLevel for each number from 0 up to, but not including, kPlayerModeCount, so the modes
// must be numbered from 0 without gaps. A record at level 0 counts too, since only a negative
// result means none.
int RecordCount(const Game& game) {
    int count = 0;
    for (int mode = 0; mode < kPlayerModeCount; ++mode) {
        count += RecordLevel(game, static_cast<PlayerMode>(mode)) >= 0 ? 1 : 0;
    }
    return count;
}

// The menu must be deleted and the game screen built and updated within the one Update that reads
// the word. A record count of 1 beside the matching level shows that no other mode got a record.
TEST_F(GameTest, PlayWordsStartThePlayersLevelOfTheirModeWithTheGameMusic) {
    for (const PlayCase& c : kPlayCases) {
        SCOPED_TRACE(c.word);
        StartWithPlayer(c.mode, 5);
        stage.Get("MasterScreen").SetCommand(c.word);
        game->Update();
        // "TimedPuzzleScreen" splits into "Timed" and "PuzzleScreen"; "StacksScreen" has no prefix
        // and stays whole.
        const std::string timed = std::string(c.screenName).starts_with("Timed") ? "Timed" : "";
        const std::string base = std::string(c.screenName).substr(timed.size());
        EXPECT_EQ(stage.Take(),
                  (Journal{"MasterScreen.SetCovered(0)", "~MasterScreen", "new " + timed + base + " level=5 player=Ann",
                           std::string(c.screenName) + ".Update"}));
        EXPECT_EQ(CurrentName(), c.screenName);
        EXPECT_EQ(RecordLevel(*game, c.mode), 5);
        EXPECT_EQ(RecordCount(*game), 1);
        EXPECT_EQ(g_SoundManager->GetMusicName(), "Data/Sounds/GameMusic.wav");
        EXPECT_TRUE(Audio().IsMusicPlaying());
        game.reset();
    }
}

TEST_F(GameTest, UntimedAndTimedPuzzleRecordsDifferByTheirClock) {
    StartWithPlayer(PlayerMode::Puzzle, 5);
    Play("PlayPuzzle");
    // An ASSERT, because the next line dereferences the record and the test has to stop here if it
    // is null.
    ASSERT_NE(game->GetPuzzleLevel(), nullptr);
    EXPECT_EQ(game->GetPuzzleLevel()->clockSpeed, 0);
    EXPECT_EQ(game->GetTimedPuzzleLevel(), nullptr);
}

TEST_F(GameTest, PlayWordOfAModeWithoutItsGameScreenIsDroppedAndTheMenuStays) {
    StartWithPlayer(PlayerMode::Puzzle, 0, false);
    // Kept to compare identity at the end: a menu that was deleted and rebuilt would have the same
    // name but fail the check.
    StageScreen* menu = &stage.Get("MasterScreen");
    const int loads = MusicLoads();
    for (const PlayCase& c : kPlayCases) {
        menu->SetCommand(c.word);
        game->Update();
        // The Update entry shows that a dropped word does not cost the menu its turn in that tick.
        EXPECT_EQ(stage.Take(), (Journal{"MasterScreen.SetCovered(0)", "MasterScreen.Update"})) << c.word;
    }
    EXPECT_EQ(game->GetCurrentScreen(), menu);
    EXPECT_EQ(RecordCount(*game), 0);
    EXPECT_EQ(MusicLoads(), loads);
    EXPECT_EQ(g_SoundManager->GetMusicName(), "Data/Sounds/MainMusic.wav");
}

// The two words take turns, 25 ticks each, so a game that remembered only the last mode it logged
// would write a line on each tick. The counts demand a memory per mode.
TEST_F(GameTest, APlayWordLeftOnEveryTickIsLoggedOncePerMode) {
    StartWithPlayer(PlayerMode::Puzzle, 0, false);
    StageScreen& menu = stage.Get("MasterScreen");
    ASSERT_TRUE(platform::OpenDebugLog("Debug.txt"));
    // A menu that has launched its game leaves the word again on every tick.
    for (int tick = 0; tick < 50; ++tick) {
        menu.SetCommand(tick % 2 == 0 ? "PlayPuzzle" : "PlayStacks");
        game->Update();
    }
    // Closed before reading, so that the text compared is the finished log.
    platform::CloseDebugLog();
    const std::string log = FileText("Debug.txt");
    auto count = [&log](const std::string& line) {
        int n = 0;
        // The search goes on one character past the last hit. The newline inside the searched text
        // ties a match to the end of a log line.
        for (std::size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) {
            ++n;
        }
        return n;
    };
    EXPECT_EQ(count("No game screen for mode 1: the level does not start\n"), 1);
    EXPECT_EQ(count("No game screen for mode 0: the level does not start\n"), 1);
    EXPECT_EQ(game->GetCurrentScreen(), &menu);
}

// Options leaves the menu its Update in the same tick, while ChangePlayer and the score words end
// the tick once their screen is built. A word the menu does not know changes nothing, and the menu
// just updates.
TEST_F(GameTest, MenuWordsOpenOverlaysAndSayWhetherTheMenuRunsOnInTheTick) {
    struct Case {
        const char* word;
        Journal journal;
    };
    // The score type is not the mode's place in the saved levels: ScorePuzzle gives type 0, yet
    // the puzzle level 2 set up below stands in the second slot of Ann=0/2/0/0/0.
    const std::vector<Case> cases = {
        {"Options", {"MasterScreen.SetCovered(0)", "new PopUp centre=512 options=1", "MasterScreen.Update"}},
        {"ChangePlayer", {"MasterScreen.SetCovered(0)", "new Choice"}},
        {"ScorePuzzle", {"MasterScreen.SetCovered(0)", "new Score type=0 saved: Ann=0/2/0/0/0"}},
        {"ScoreStacks", {"MasterScreen.SetCovered(0)", "new Score type=1 saved: Ann=0/2/0/0/0"}},
        {"ScoreMonsters", {"MasterScreen.SetCovered(0)", "new Score type=2 saved: Ann=0/2/0/0/0"}},
        {"ScoreTimedPuzzle", {"MasterScreen.SetCovered(0)", "new Score type=3 saved: Ann=0/2/0/0/0"}},
        {"ScoreTimedMonsters", {"MasterScreen.SetCovered(0)", "new Score type=4 saved: Ann=0/2/0/0/0"}},
        // Case matters; other screens' words mean nothing here.
        {"options", {"MasterScreen.SetCovered(0)", "MasterScreen.Update"}},
        {"Menu", {"MasterScreen.SetCovered(0)", "MasterScreen.Update"}},
        {"GameWon", {"MasterScreen.SetCovered(0)", "MasterScreen.Update"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        StartWithPlayer(PlayerMode::Puzzle, 2);
        stage.Get("MasterScreen").SetCommand(c.word);
        game->Update();
        EXPECT_EQ(stage.Take(), c.journal);
        game.reset();
        // Throws away whatever deleting the game wrote, so the next row starts with an empty
        // journal.
        stage.Take();
    }
}

TEST_F(GameTest, ChangePlayerOpensOneChoiceThatTakesOnlyReleasesAndMoves) {
    StartWithPlayer();
    stage.Get("MasterScreen").SetCommand("ChangePlayer");
    game->Update();
    ASSERT_NE(stage.choice, nullptr);
    stage.Take();
    game->OnKeyUp(27, 1, 0);
    game->OnKeyDown(40, 0, 0);
    game->OnLButtonDown(0, 5, 6);
    game->OnLButtonUp(0, 5, 6);
    game->OnMouseMove(0, 7, 8);
    // The two key events and the button press leave no entry at all, neither for the choice nor
    // for the menu beneath it.
    EXPECT_EQ(stage.Take(), (Journal{"Choice.OnLButtonUp(5,6)", "Choice.OnMouseMove(7,8)"}));

    // The name is picked up by the next Update. The choice is deleted before the menu receives the
    // player, and the menu, reset and uncovered, still runs in that tick.
    stage.choice->Choose("Bob");
    game->Update();
    EXPECT_EQ(stage.Take(), (Journal{"MasterScreen.AnimateBackground", "MasterScreen.FadeOutMenu", "Choice.Update",
                                     "~Choice", "MasterScreen.SetPlayer(Bob)", "MasterScreen.ResetState saved=1",
                                     "MasterScreen.SetCovered(0)", "MasterScreen.Update"}));
    ASSERT_EQ(game->GetRoster().size(), 2u);
    // The chosen player stands first in the roster, and the file read back below must agree with
    // memory.
    EXPECT_EQ(game->GetRoster()[0]->GetName(), "Bob");
    const Roster saved = RosterFile().Read();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0]->GetName(), "Bob");
}

struct GameScreenCase {
    const char* playWord;
    const char* name;
    PlayerMode mode;
    // Whether SetCovered(1) is called on the screen before the pop-up is built.
    bool coveredFirst;
    // Whether the screen goes without its Update in the tick that opens the pop-up.
    bool menuEndsTick;
    // The page on which the new menu opens after a won or lost level.
    int page;
    // The type the score screen is built with, which differs from the mode's number for Stacks and
    // Puzzle.
    int scoreType;
};

// The two flags are independent of each other: Puzzle is covered first and still updates, Monsters
// is not covered and does not update, TimedPuzzle is covered and does not update.
const std::vector<GameScreenCase> kGameScreenCases = {
    {"PlayStacks", "StacksScreen", PlayerMode::Stacks, false, false, 3, 1},
    {"PlayPuzzle", "PuzzleScreen", PlayerMode::Puzzle, true, false, 5, 0},
    {"PlayMonsters", "BlocksScreen", PlayerMode::Monsters, false, true, 4, 2},
    {"PlayTimedPuzzle", "TimedPuzzleScreen", PlayerMode::TimedPuzzle, true, true, 7, 3},
    {"PlayTimedMonsters", "TimedBlocksScreen", PlayerMode::TimedMonsters, false, false, 6, 4},
};

TEST_F(GameTest, MenuWordOfEachGameScreenOpensThePopUpAsItsRowSays) {
    for (const GameScreenCase& c : kGameScreenCases) {
        SCOPED_TRACE(c.name);
        StartWithPlayer();
        Play(c.playWord);
        const std::string name = c.name;
        stage.Get(name).SetCommand("Menu");
        game->Update();
        // For PuzzleScreen the list grows to SetCovered(0), SetCovered(1), new PopUp, Update; for
        // BlocksScreen it is only SetCovered(0) and new PopUp.
        Journal expected = {name + ".SetCovered(0)"};
        if (c.coveredFirst) {
            expected.push_back(name + ".SetCovered(1)");
        }
        expected.push_back("new PopUp centre=512 options=0");
        if (!c.menuEndsTick) {
            expected.push_back(name + ".Update");
        }
        EXPECT_EQ(stage.Take(), expected);
        ASSERT_NE(game->GetPopUp(), nullptr);
        game.reset();
        stage.Take();
    }
}

// The score screen's entry quotes the saved levels with the new level already in them, so the save
// must come before that screen is built. The old screen is still deleted with level 2, the level
// that was played.
TEST_F(GameTest, WonLevelRecordsTheScoreSavesThenOpensTheScoreScreenOverTheModesMenuPage) {
    for (const GameScreenCase& c : kGameScreenCases) {
        SCOPED_TRACE(c.name);
        StartWithPlayer(c.mode, 2);
        Play(c.playWord);
        const std::string name = c.name;
        stage.Get(name).score = 1234;
        stage.Get(name).SetCommand("GameWon");
        game->Update();
        std::string saved = " Ann=0/0/0/0/0";
        // The first level digit is at index 5, after the space, "Ann" and "=", and each slash
        // moves the next one on by two. For mode 1 the index is 7, which gives " Ann=0/3/0/0/0".
        saved[5 + 2 * static_cast<int>(c.mode)] = '3';
        EXPECT_EQ(stage.Take(), (Journal{name + ".SetCovered(0)", "~" + name + " level=2 player=Ann",
                                         "new MasterScreen page=" + std::to_string(c.page) + " intro=1 player=Ann",
                                         "new Score type=" + std::to_string(c.scoreType) + " saved:" + saved}));
        EXPECT_EQ(Current().GetLevel(c.mode), 3);
        // A player at level 2 starts with {100, 100, 0}, as the lost-level test shows. The win
        // puts 1234 in place of the last 0 and appends a new 0 for level 3.
        EXPECT_EQ(Current().GetScoreList(c.mode), (std::vector<int>{100, 100, 1234, 0}));
        EXPECT_EQ(RecordCount(*game), 0);
        EXPECT_EQ(g_SoundManager->GetMusicName(), "Data/Sounds/MainMusic.wav");
        // Running sums of the finished levels: 100, 100 + 100 = 200, 200 + 1234 = 1434. The open
        // level's 0 adds no point.
        EXPECT_EQ(stage.score->playerCurve, (std::vector<int>{100, 200, 1434}));
        // The new menu waits for the score screen.
        game->Update();
        EXPECT_EQ(stage.Take(), (Journal{"Score.Update"}));
        game.reset();
        stage.Take();
    }
}

TEST_F(GameTest, LostLevelChangesNothingWritesNothingAndRunsTheNewMenuAtOnce) {
    for (const GameScreenCase& c : kGameScreenCases) {
        SCOPED_TRACE(c.name);
        StartWithPlayer(c.mode, 2);
        Play(c.playWord);
        // Read after Play, so anything written while starting the level is already in the text
        // compared later.
        const std::string before = FileText();
        const std::string name = c.name;
        stage.Get(name).score = 1234;
        stage.Get(name).SetCommand("GameLost");
        game->Update();
        // Without a score screen over it, the new menu gets its Update in the same tick, unlike
        // after a win.
        EXPECT_EQ(stage.Take(), (Journal{name + ".SetCovered(0)", "~" + name + " level=2 player=Ann",
                                         "new MasterScreen page=" + std::to_string(c.page) + " intro=1 player=Ann",
                                         "MasterScreen.Update"}));
        EXPECT_EQ(Current().GetLevel(c.mode), 2);
        EXPECT_EQ(Current().GetScoreList(c.mode), (std::vector<int>{100, 100, 0}));
        EXPECT_EQ(FileText(), before);
        EXPECT_EQ(game->GetScoreScreen(), nullptr);
        EXPECT_EQ(RecordCount(*game), 0);
        EXPECT_EQ(g_SoundManager->GetMusicName(), "Data/Sounds/MainMusic.wav");
        game.reset();
        stage.Take();
    }
}

TEST_F(GameTest, WonLevelKeepsTheMenuMusicWhenTheScreenHasAlreadyBroughtItBack) {
    StartWithPlayer();
    Play("PlayPuzzle");
    g_SoundManager->UnloadMusic();
    g_SoundManager->LoadMusic("Data/Sounds/MainMusic.wav");
    // Counted after the reload above, so only a load caused by GameWon itself could change it.
    const int loads = MusicLoads();
    stage.Get("PuzzleScreen").SetCommand("GameWon");
    game->Update();
    EXPECT_EQ(MusicLoads(), loads);
}

// From a game screen with the pop-up open over it.
class PopUpWordTest : public GameTest {
protected:
    // The player is at puzzle level 3 whichever word is played, so another mode starts from its
    // own level. The name must be that of the screen playWord opens. The journal is emptied at the
    // end, so a test sees only what its own word causes.
    void OpenPopUp(const char* playWord, const char* name) {
        StartWithPlayer(PlayerMode::Puzzle, 3);
        Play(playWord);
        stage.Get(name).SetCommand("Menu");
        game->Update();
        stage.Take();
    }
    // One call is one whole tick, so the covered screen's and the pop-up's regular entries come
    // before the effect of the word.
    void Say(const std::string& word) {
        stage.Get("PopUp").SetCommand(word);
        game->Update();
    }
};

TEST_F(PopUpWordTest, ExitToMainMenuRestartsTheMenuMusicDeletesEveryRecordAndOpensTheMainPage) {
    OpenPopUp("PlayPuzzle", "PuzzleScreen");
    // Even when the menu music is already the one loaded.
    g_SoundManager->UnloadMusic();
    g_SoundManager->LoadMusic("Data/Sounds/MainMusic.wav");
    const int loads = MusicLoads();
    Say("ExitToMainMenu");
    EXPECT_EQ(stage.Take(),
              (Journal{"PuzzleScreen.SetCovered(1)", "PopUp.Update", "~PopUp", "~PuzzleScreen level=3 player=Ann",
                       "new MasterScreen page=0 intro=0 player=Ann"}));
    // One load more although the same file was loaded: this word starts the music over, where
    // GameWon leaves it running.
    EXPECT_EQ(MusicLoads(), loads + 1);
    EXPECT_EQ(g_SoundManager->GetMusicName(), "Data/Sounds/MainMusic.wav");
    EXPECT_TRUE(Audio().IsMusicPlaying());
    EXPECT_EQ(RecordCount(*game), 0);
    EXPECT_EQ(game->GetPopUp(), nullptr);
}

TEST_F(PopUpWordTest, RestartLevelRebuildsTheSameKindOfScreenFromThePlayersLevelWithoutTouchingTheMusic) {
    for (const GameScreenCase& c : kGameScreenCases) {
        SCOPED_TRACE(c.name);
        OpenPopUp(c.playWord, c.name);
        const std::string name = c.name;
        // Progress made elsewhere meanwhile is what the restart reads.
        Current().RecordScore(c.mode, 10);
        const int loads = MusicLoads();
        Say("RestartLevel");
        const std::string timed = name.starts_with("Timed") ? "Timed" : "";
        // RecordScore moved the player on by one level, from 3 to 4 for Puzzle and from 0 to 1 for
        // the other modes. The old screen is still deleted with level - 1, so its record must not
        // be replaced before that.
        const int level = c.mode == PlayerMode::Puzzle ? 4 : 1;
        EXPECT_EQ(stage.Take(), (Journal{name + ".SetCovered(1)", "PopUp.Update", "~PopUp",
                                         "~" + name + " level=" + std::to_string(level - 1) + " player=Ann",
                                         "new " + name + " level=" + std::to_string(level) + " player=Ann"}));
        EXPECT_EQ(RecordLevel(*game, c.mode), level);
        EXPECT_EQ(RecordCount(*game), 1);
        EXPECT_EQ(MusicLoads(), loads);
        // The new screen runs from the next tick on.
        game->Update();
        EXPECT_EQ(stage.Take(), (Journal{name + ".SetCovered(0)", name + ".Update"}));
        game.reset();
        stage.Take();
    }
}

TEST_F(PopUpWordTest, RestartLevelOverTheMenuIsIgnoredAndThePopUpStays) {
    StartWithPlayer();
    stage.Get("MasterScreen").SetCommand("Options");
    game->Update();
    stage.Take();
    // The menu lies under this pop-up, so there is no level to rebuild.
    Say("RestartLevel");
    EXPECT_EQ(stage.Take(), (Journal{"MasterScreen.SetCovered(1)", "PopUp.Update"}));
    EXPECT_NE(game->GetPopUp(), nullptr);
}

TEST_F(PopUpWordTest, OptionsResumeHelpAndOtherWords) {
    struct Case {
        const char* word;
        // With 0 the staged pop-up counts as closed straight after BeginClose and is deleted in
        // that tick; with 2 it is still there when the tick ends.
        int closeDelay;
        Journal journal;
        bool popUpStays;
    };
    // Help deletes the pop-up without BeginClose, even with a delay of 5, and only then calls
    // ShowHelp. Play and GameWon mean nothing to the pop-up.
    const std::vector<Case> cases = {
        {"Options", 5, {"PuzzleScreen.SetCovered(1)", "PopUp.Update", "PopUp.OpenOptions"}, true},
        // The closed check follows the call in the same tick.
        {"ResumeGame", 0, {"PuzzleScreen.SetCovered(1)", "PopUp.Update", "PopUp.BeginClose", "~PopUp"}, false},
        {"ResumeGame", 2, {"PuzzleScreen.SetCovered(1)", "PopUp.Update", "PopUp.BeginClose"}, true},
        {"Help", 5, {"PuzzleScreen.SetCovered(1)", "PopUp.Update", "~PopUp", "PuzzleScreen.ShowHelp"}, false},
        {"Play", 5, {"PuzzleScreen.SetCovered(1)", "PopUp.Update"}, true},
        {"GameWon", 5, {"PuzzleScreen.SetCovered(1)", "PopUp.Update"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        OpenPopUp("PlayPuzzle", "PuzzleScreen");
        stage.Get("PopUp").closeDelay = c.closeDelay;
        Say(c.word);
        EXPECT_EQ(stage.Take(), c.journal);
        EXPECT_EQ(game->GetPopUp() != nullptr, c.popUpStays);
        EXPECT_EQ(CurrentName(), "PuzzleScreen");
        game.reset();
        stage.Take();
    }
}

TEST_F(PopUpWordTest, ExitToDesktopSavesTheRosterClosesTheLogAndEndsWithCodeZero) {
    OpenPopUp("PlayPuzzle", "PuzzleScreen");
    ASSERT_TRUE(platform::OpenDebugLog("Debug.txt"));
    // A tutorial card seen since the last save must not come back.
    Current().SetTutoFlag(TutoFlag::TutoPuzzleFirst, false);
    // The block runs in a child process, so the exit does not end the test run, and changes the
    // child makes in memory do not reach this process. Only the files it wrote can be checked
    // afterwards.
    EXPECT_EXIT(
        {
            platform::WriteDebugLine("before the exit");
            Say("ExitToDesktop");
        },
        ::testing::ExitedWithCode(0), "");
    // The exit path ran in the child only, so this process still has its own log open.
    platform::CloseDebugLog();
    const Roster saved = RosterFile().Read();
    ASSERT_EQ(saved.size(), 1u);
    // The flag was changed in memory only, so finding it cleared in the file proves that the exit
    // saved the roster.
    EXPECT_FALSE(saved[0]->GetTutoFlag(TutoFlag::TutoPuzzleFirst));
    EXPECT_NE(FileText("Debug.txt").find("before the exit\n"), std::string::npos);
}

}  // namespace
