// Every screen and overlay of the game at rest, through the hub as a player
// meets them: no picture of words lies under a later picture, and what sits
// on a panel stays on it. The frames are kept under the build folder
// (layout_renders/) for a look.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/frame_counter.h"
#include "flow/game.h"
#include "flow/roster_file.h"
#include "player/player.h"
#include "tests/flow/layout_check.h"
#include "tests/support/headless_engine.h"
#include "tests/support/menu_clicks.h"
#include "tests/support/random_source.h"
#include "tests/support/temp_workdir.h"

namespace {

constexpr unsigned kEscape = 27;

// A panel: its pictures (one or more, together) and what lies on it.
struct Panel {
    std::vector<std::string> pictures;
    std::vector<std::string> onIt;
};

class ScreenLayoutTest : public ::testing::Test {
protected:
    ScreenLayoutTest() { g_FrameCounter = 0; }
    ~ScreenLayoutTest() override { game.reset(); }

    // One player with `won` levels won in every mode (enough from 16 on for
    // the timed pages), every tutorial card seen; `rival` adds a second
    // player ahead of the first in Puzzle.
    static void WriteRoster(int won, bool rival = false) {
        Roster roster;
        roster.push_back(MakePlayer("ann", won, 100));
        if (rival) roster.push_back(MakePlayer("zoe", won + 4, 700));
        ASSERT_EQ(RosterFile().Save(roster), 0);
    }
    static std::unique_ptr<Player> MakePlayer(const std::string& name, int won, int score) {
        auto player = std::make_unique<Player>(name);
        for (int flag = 0; flag < kTutoFlagCount; ++flag) player->SetTutoFlag(static_cast<TutoFlag>(flag), false);
        for (PlayerMode mode : {PlayerMode::Puzzle, PlayerMode::Stacks, PlayerMode::Monsters, PlayerMode::TimedPuzzle,
                                PlayerMode::TimedMonsters}) {
            for (int i = 0; i < won; ++i) player->RecordScore(mode, score + 37 * i);
        }
        return player;
    }
    void Start() { game = std::make_unique<Game>(); }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) game->Update();
    }
    void Click(Point at) {
        game->OnMouseMove(0, at.x, at.y);
        game->OnLButtonUp(0, at.x, at.y);
        // The pointer leaves, so that no hover stays lit in the frame.
        game->OnMouseMove(0, 1023, 384);
    }
    std::string ScreenName() const {
        return game->GetCurrentScreen() != nullptr ? game->GetCurrentScreen()->GetName() : "";
    }
    // Draws the frame, keeps it, and checks it with its panels.
    // An overlay is checked from its first picture on (`from`): the screen
    // under it is hidden, not covered.
    void Check(const std::string& scene, const std::vector<Panel>& panels = {}, const std::string& from = "") {
        SCOPED_TRACE(scene);
        engine.GetRenderer().Render();
        LayoutCheck check(engine.GetRenderBackend());
        check.SavePng(LayoutRenderFolder() / (scene + ".png"));
        if (!from.empty()) {
            EXPECT_TRUE(check.Shows(from)) << from;
        }
        for (const std::string& line : check.CoveredTexts(from)) ADD_FAILURE() << line;
        for (const Panel& panel : panels) {
            for (const std::string& line : check.OutsidePanel(panel.pictures, panel.onIt)) ADD_FAILURE() << line;
        }
    }

    ScopedRandomSource random{FixedSequence(11)};
    TempWorkdir workdir;
    HeadlessEngine engine;
    std::unique_ptr<Game> game;
};

// The player choice's panel and what stands on it; the menu under it is
// hidden, so only the panel's own pictures are looked at.
const Panel kChoicePanel = {{"CadreJeuPuzzle.png"},
                            {"ChoosePlayer.png", "EditBox.png", "ArrowUp.png", "ArrowDown.png", "EnterNewName.png",
                             "ButtonOK.png", "NameLetter*"}};

TEST_F(ScreenLayoutTest, ThePlayerChoiceOnAFirstStartAndForAnotherPlayer) {
    Start();
    Ticks(400);
    ASSERT_NE(game->GetPlayerChoice(), nullptr);
    Check("player_choice", {kChoicePanel}, "CadreJeuPuzzle.png");
    engine.GetRenderer().Render();
    EXPECT_EQ(LayoutCheck(engine.GetRenderBackend()).SeeThrough("CadreJeuPuzzle.png", "CadreJeuPuzzle.png"), "");

    // A second start: the welcome line's "click here" opens the choice with
    // the roster's player shown.
    game.reset();
    WriteRoster(3);
    Start();
    ASSERT_TRUE(WaitForMenu(*game));
    Ticks(100);
    Click({500, 740});
    Ticks(300);
    ASSERT_NE(game->GetPlayerChoice(), nullptr);
    Check("player_choice_choosing", {kChoicePanel}, "CadreJeuPuzzle.png");
    engine.GetRenderer().Render();
    EXPECT_EQ(LayoutCheck(engine.GetRenderBackend()).SeeThrough("CadreJeuPuzzle.png", "CadreJeuPuzzle.png"), "");
}

// The pop-up menu's panel, with its items or its volume options.
const Panel kPopUpPanel = {
    {"PopUp_Fond.png"},
    {"PopUp_*", "ButtonOK.png", "SoundFXVolume.png", "MusicVolume.png", "VolumeRail.png", "VolumeCursor.png"}};

TEST_F(ScreenLayoutTest, TheMenuPagesAndTheOptions) {
    WriteRoster(16);
    Start();
    ASSERT_TRUE(WaitForMenu(*game));
    Ticks(300);
    Check("menu_main_page");
    const std::pair<const char*, Point> pages[] = {{"puzzle", kPuzzleGameAt},
                                                   {"timed_puzzle", kTimedPuzzleGameAt},
                                                   {"monsters", kMonstersGameAt},
                                                   {"timed_monsters", kTimedMonstersGameAt},
                                                   {"stacks", {530, 400}}};
    for (const auto& [name, at] : pages) {
        Click(at);
        game->Update();
        ASSERT_TRUE(WaitForMenu(*game)) << name;
        Ticks(200);
        Check(std::string("menu_page_") + name);
        Click({150, 720});  // the page's Menu button
        game->Update();
        ASSERT_TRUE(WaitForMenu(*game)) << name;
        Ticks(100);
    }
    Click({150, 720});  // Options on the main page
    Ticks(200);
    ASSERT_NE(game->GetPopUp(), nullptr);
    Check("menu_options", {kPopUpPanel});
}

// The score screen in one of its states, each a test of its own for ctest to
// run beside the others.
struct ScoreScreenCase {
    const char* scene;
    int won;
    bool rival;
    bool askReset;
    // The sixteenth level's announcement of the timed game stands over
    // the chart for a while, then fades: the screen rests after it.
    int ticks = 400;
};

// How a case reads in the list of tests.
void PrintTo(const ScoreScreenCase& c, std::ostream* os) {
    *os << c.scene;
}

class ScreenLayoutScoreTest : public ScreenLayoutTest, public ::testing::WithParamInterface<ScoreScreenCase> {};

TEST_P(ScreenLayoutScoreTest, TheScoreScreenInItsState) {
    const Panel panel{{"CadreJeuPuzzle.png", "FondScore.png"},
                      {"YourScore.png",
                       "HighScore.png",
                       "CadreYourValue.png",
                       "CadreHighValue.png",
                       "CadreHighName.png",
                       "YourLastLevelWas.png",
                       "Step.png",
                       "SlightlyBelow.png",
                       "BetterThanHighScore.png",
                       "NewHighScore.png",
                       "YouCanReset.png",
                       "GameFinished.png",
                       "BestScoreInfinite.png",
                       "StepNbInfinite.png",
                       "UnlockNewGame.png",
                       "ButtonOK.png",
                       "ResetGame.png",
                       "AboutToReset.png",
                       "Yes.png",
                       "No.png",
                       "Dot.png",
                       "BigDot.png",
                       "HighScoreStar.png",
                       "BigHighScoreStar.png"}};
    const ScoreScreenCase& c = GetParam();
    WriteRoster(c.won, c.rival);
    Start();
    ASSERT_TRUE(WaitForMenu(*game));
    game->ShowScoreCurves(ScoreType::Puzzle);
    Ticks(c.ticks);
    ASSERT_NE(game->GetScoreScreen(), nullptr);
    if (c.askReset) {
        Click({823, 661});
        Ticks(60);
    }
    Check(c.scene, {panel}, "FondEllipse.png");
    // Nothing of the menu page under the score screen shows inside its panel.
    engine.GetRenderer().Render();
    EXPECT_EQ(LayoutCheck(engine.GetRenderBackend()).SeeThrough("CadreJeuPuzzle.png", "FondEllipse.png"), "");
}

INSTANTIATE_TEST_SUITE_P(States, ScreenLayoutScoreTest,
                         ::testing::Values(ScoreScreenCase{"score_reference", 6, false, false},
                                           ScoreScreenCase{"score_reset_question", 6, false, true},
                                           ScoreScreenCase{"score_best_player", 9, true, false},
                                           ScoreScreenCase{"score_timed_game_opened", 16, false, false, 900},
                                           ScoreScreenCase{"score_all_levels", 36, false, false},
                                           ScoreScreenCase{"score_endless_level", 37, false, false}),
                         [](const ::testing::TestParamInfo<ScoreScreenCase>& info) {
                             return std::string(info.param.scene);
                         });

// Each game from its first level: the help screen at rest, the game with its
// panels, then the pop-up menu over it.
class ScreenLayoutGameTest : public ScreenLayoutTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ScreenLayoutGameTest, ItsHelpScreenTheGameAndThePopUp) {
    const std::string mode = GetParam();
    WriteRoster(16);
    // Level 0 of the mode: its record keeps the won levels of the others.
    {
        Roster roster = RosterFile().Read();
        const PlayerMode which = mode == "puzzle"           ? PlayerMode::Puzzle
                                 : mode == "timed_puzzle"   ? PlayerMode::TimedPuzzle
                                 : mode == "monsters"       ? PlayerMode::Monsters
                                 : mode == "timed_monsters" ? PlayerMode::TimedMonsters
                                                            : PlayerMode::Stacks;
        roster.front()->Reset(which);
        ASSERT_EQ(RosterFile().Save(roster), 0);
    }
    Start();
    ASSERT_TRUE(WaitForMenu(*game));
    const Point button = mode == "puzzle"           ? kPuzzleGameAt
                         : mode == "timed_puzzle"   ? kTimedPuzzleGameAt
                         : mode == "monsters"       ? kMonstersGameAt
                         : mode == "timed_monsters" ? kTimedMonstersGameAt
                                                    : Point{530, 400};
    Click(button);
    game->Update();
    ASSERT_TRUE(WaitForMenu(*game));
    Click(kMenuPlayAt);
    for (int i = 0; i < 2000 && ScreenName() == "MasterScreen"; ++i) game->Update();
    ASSERT_NE(ScreenName(), "MasterScreen");
    Ticks(600);
    Check("help_" + mode);
    Click({512, 384});
    Ticks(400);
    Check("game_" + mode);
    game->OnKeyUp(kEscape, 1, 0);
    Ticks(120);
    ASSERT_NE(game->GetPopUp(), nullptr);
    Check("pop_up_" + mode, {kPopUpPanel});
}

INSTANTIATE_TEST_SUITE_P(Games, ScreenLayoutGameTest,
                         ::testing::Values("puzzle", "timed_puzzle", "monsters", "timed_monsters", "stacks"));

}  // namespace
