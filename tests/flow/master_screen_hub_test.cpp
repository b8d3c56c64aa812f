// The main menu and the player choice as the game's own hub drives them: the first
// start, a change of player, and the Quit button's way out.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/frame_counter.h"
#include "flow/choose_player_screen.h"
#include "flow/game.h"
#include "flow/master_screen.h"
#include "flow/roster_file.h"
#include "tests/support/master_screen_test_bed.h"

namespace {

// Plays whole sessions against a real Game through its mouse, key and Update entry points, then
// compares what the menu shows with what the roster file holds. A test that needs known players
// writes them with SaveRoster before it creates the Game; the first-start test writes none and so
// lands in name entry. From there clicks and counted ticks move the game between the player
// choice, the main page and a game page. The disk is read back with RosterFile at the end, which
// shows that a change went further than memory.
class MenuHubTest : public MenuTestBed {
protected:
    // Ends the game first, while the test bed of the base class still stands.
    ~MenuHubTest() override { game.reset(); }

    // Being an ASSERT, a failed save ends only this helper; the calling test runs on.
    static void SaveRoster(const std::vector<std::string>& names) {
        Roster roster;
        for (const std::string& name : names) {
            roster.push_back(std::make_unique<Player>(name));
        }
        ASSERT_EQ(RosterFile().Save(roster), 0);
    }
    // Works only while the menu is the current screen. The screen is looked up afresh on each
    // call, so nothing is held across a change of screen.
    MasterScreen& Menu() {
        auto* menu = dynamic_cast<MasterScreen*>(game->GetCurrentScreen());
        EXPECT_NE(menu, nullptr);
        return *menu;
    }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) {
            game->Update();
        }
    }
    void Click(int x, int y) {
        game->OnMouseMove(0, x, y);
        game->OnLButtonUp(0, x, y);
    }
    // The state is asked before each tick, so a menu that is already interactive is not moved on.
    // The cap turns a stuck menu into a failure instead of an endless loop.
    void TickUntilMenuIsInteractive() {
        for (int i = 0; i < 2000 && Menu().GetState() != MasterScreen::MenuState::Interactive; ++i) {
            game->Update();
        }
        ASSERT_EQ(Menu().GetState(), MasterScreen::MenuState::Interactive);
    }
    void TickUntilChoiceCloses() {
        for (int i = 0; i < 300 && game->GetPlayerChoice() != nullptr; ++i) {
            game->Update();
        }
        ASSERT_EQ(game->GetPlayerChoice(), nullptr);
    }

    std::unique_ptr<Game> game;
};

TEST_F(MenuHubTest, AFirstStartOpensNameEntryOverTheWaitingMenu) {
    game = std::make_unique<Game>();
    game->Update();
    auto* choice = dynamic_cast<ChoosePlayerScreen*>(game->GetPlayerChoice());
    ASSERT_NE(choice, nullptr);
    EXPECT_TRUE(choice->IsEntering());
    Ticks(80);
    // The menu behind waits with its intro until a player has been chosen.
    EXPECT_EQ(Menu().GetIntroStage(), 0);
    EXPECT_FALSE(Menu().GetIntroLogo().Exists());

    // The letters stand in rows of six, 100 pixels apart across and 67 down. 'n' is number 13:
    // column 1, row 2, so the click goes to (362, 429).
    for (const char letter : std::string("ann")) {
        const int i = letter - 'a';
        Click(262 + 100 * (i % 6), 265 + 67 * (i / 6) + 30);
    }
    game->OnKeyUp(13, 1, 0);  // keys are not the panel's
    Ticks(12);
    Click(500, 640);
    TickUntilChoiceCloses();

    const Roster saved = RosterFile().Read();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0]->GetName(), "ann");
    EXPECT_EQ(Menu().GetDisplayedName(), "ann");
    // Now the logos and the main page's entry run.
    game->Update();
    EXPECT_EQ(ImageOf(Menu().GetIntroLogo().GetSprite()), "Data/Images/LogoDunmarrow.png");
    TickUntilMenuIsInteractive();
    EXPECT_EQ(PositionOf(Menu().GetNameLetters()[0]).y, 664);
}

TEST_F(MenuHubTest, ClickHereChangesThePlayer) {
    SaveRoster({"ann", "bob"});
    game = std::make_unique<Game>();
    TickUntilMenuIsInteractive();
    EXPECT_EQ(Menu().GetDisplayedName(), "ann");
    Click(400, 740);
    // The click only leaves a word with the menu; the hub acts on it in this tick and opens the
    // choice.
    game->Update();
    ASSERT_NE(game->GetPlayerChoice(), nullptr);
    Ticks(80);
    Click(700, 210);  // down: bob comes first
    Ticks(40);
    Click(500, 640);
    TickUntilChoiceCloses();
    EXPECT_EQ(Menu().GetDisplayedName(), "bob");
    // The chosen player has moved to the front of the file, where "ann" was saved.
    EXPECT_EQ(RosterFile().Read()[0]->GetName(), "bob");
    TickUntilMenuIsInteractive();
    EXPECT_FALSE(Menu().GetIntroLogo().Exists());
    EXPECT_EQ(AlphaOf(Menu().GetNameLetters()[0]), 255);
}

TEST_F(MenuHubTest, AGameButtonOpensItsPageAndPlayAsksForTheLevel) {
    SaveRoster({"ann"});
    game = std::make_unique<Game>();
    TickUntilMenuIsInteractive();
    Click(800, 300);
    Ticks(1);
    EXPECT_EQ(Menu().GetPage(), MenuPage::Puzzle);
    TickUntilMenuIsInteractive();
    Click(800, 720);
    // Either outcome counts as launched, so the wait below ends whether or not the hub has
    // replaced the menu.
    const auto launched = [this] {
        const auto* menu = dynamic_cast<const MasterScreen*>(game->GetCurrentScreen());
        return menu == nullptr || menu->GetPendingCommand() == "PlayPuzzle";
    };
    for (int i = 0; i < 200 && !launched(); ++i) {
        game->Update();
    }
    // The hub opens the level where a Puzzle screen exists; else the word waits.
    if (dynamic_cast<const MasterScreen*>(game->GetCurrentScreen()) == nullptr) {
        EXPECT_EQ(game->GetCurrentScreen()->GetName(), "PuzzleScreen");
    } else {
        EXPECT_EQ(Menu().GetPendingCommand(), "PlayPuzzle");
    }
}

using MenuHubDeathTest = MenuHubTest;

TEST_F(MenuHubDeathTest, QuitLeavesAtOnceButSavesTheRosterFirst) {
    SaveRoster({"ann"});
    // The statement runs in a child process, so this process never has a Game. No tick follows the
    // click on Quit: the exit has to come from within the click itself.
    EXPECT_EXIT(
        {
            game = std::make_unique<Game>();
            TickUntilMenuIsInteractive();
            // Something that changed since the last save.
            game->GetRoster()[0]->SetTutoFlag(TutoFlag::TutoPuzzleStar, false);
            Click(800, 720);
        },
        ::testing::ExitedWithCode(0), "");
    // The flag was cleared only in the child's memory; the file is the one way it can reach this
    // process.
    const Roster saved = RosterFile().Read();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_FALSE(saved[0]->GetTutoFlag(TutoFlag::TutoPuzzleStar));
}

}  // namespace
