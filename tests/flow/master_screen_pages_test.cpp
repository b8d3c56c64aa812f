// The main menu's pages: what a game page shows for the player's level, the
// locks of the timed games, and the words and moves the clicks give.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "flow/master_screen.h"
#include "player/player.h"
#include "tests/support/master_screen_test_bed.h"

namespace {

// Builds a menu directly on the page under test, without logos, for a player whose level has been
// set by recording scores. The tests tick until the page is interactive, then send pointer moves
// and clicks and read the outcome from sprites, sounds, the current page and the command words.
// Clicks that come while a page is being built or a game is launching are tested too, because the
// state decides what a click may do. Quit only raises a counter here, so a test can go on after
// it.
class MasterScreenPagesTest : public MenuTestBed {
protected:
    // One recorded score counts as one won level, so the loop leaves the player at exactly the
    // given level in that mode and untouched in the others.
    static std::unique_ptr<Player> PlayerAt(PlayerMode mode, int level) {
        auto player = std::make_unique<Player>("ann");
        for (int i = 0; i < level; ++i) {
            player->RecordScore(mode, 100);
        }
        return player;
    }
    // The menu gets a bare pointer and the caller keeps the player. The tests declare the player
    // before the menu, so that it is destroyed after it.
    std::unique_ptr<MasterScreen> Menu(Player* player, MenuPage page) {
        auto menu = std::make_unique<MasterScreen>(player, page, false);
        menu->SetQuitAction([this] { ++quits; });
        return menu;
    }
    // Ticks until the page has built itself; the number of ticks it took.
    static int TickUntilInteractive(MasterScreen& menu) {
        // Asks before it ticks: a page that is already interactive gives 0 and is not moved on.
        for (int tick = 0; tick < 1000; ++tick) {
            if (menu.GetState() == MasterScreen::MenuState::Interactive) {
                return tick;
            }
            menu.Update();
        }
        ADD_FAILURE() << "the page never became interactive";
        return -1;
    }
    static void Ticks(MasterScreen& menu, int count) {
        for (int i = 0; i < count; ++i) {
            menu.Update();
        }
    }
    // The move has to come first, because the menu goes by the last reported pointer position and
    // not only by the click's own.
    static void Click(MasterScreen& menu, int x, int y) {
        menu.OnMouseMove(0, x, y);
        menu.OnLButtonUp(0, x, y);
    }

    // Counts the calls of the quit action over a whole test; it is not reset between clicks.
    int quits = 0;
};

// One row of expectations for a page. A colour covers four levels: level 18 is colour step 18 / 4
// = 4 and, with remainder 2, the third step picture. Level 36 lies past the last of these, so it
// keeps colour step 8 and shows the infinite sign instead of a number.
struct GamePageCase {
    MenuPage page;
    PlayerMode mode;
    int level;
    // Starts at 142 and grows by 80 a colour and 16 a level within it. Level 18 gives 142 + 4 * 80
    // + 2 * 16 = 494, and level 36 gives 142 + 8 * 80 + 4 * 16 = 846.
    int cursorX;
    int colourStep;
    std::string levelName;
    int levelNameX;
    std::string stepImage;
    // Its x lies 203 to the right of levelNameX in all rows, as in 274 + 203 = 477, so the two
    // columns have to change together.
    Point stepPosition;
    std::string comment;
    // False only in the row with level 0, where nothing has been won yet.
    bool scoreShown;
};

TEST_F(MasterScreenPagesTest, AGamePageShowsWhereThePlayerStands) {
    const GamePageCase cases[] = {
        {MenuPage::Puzzle,
         PlayerMode::Puzzle,
         0,
         142,
         0,
         "LevelInfraRed",
         274,
         "StepNb1",
         {477, 567},
         "CommentsPuzzleIR",
         false},
        {MenuPage::Puzzle,
         PlayerMode::Puzzle,
         5,
         238,
         1,
         "LevelRed",
         355,
         "StepNb2",
         {558, 567},
         "CommentsPuzzleR",
         true},
        {MenuPage::Puzzle,
         PlayerMode::Puzzle,
         15,
         430,
         3,
         "LevelYellow",
         314,
         "StepNb4",
         {517, 567},
         "CommentsPuzzleJ",
         true},
        {MenuPage::Stacks,
         PlayerMode::Stacks,
         18,
         494,
         4,
         "LevelGreen",
         325,
         "StepNb3",
         {528, 567},
         "CommentsStacksVE",
         true},
        {MenuPage::Monsters,
         PlayerMode::Monsters,
         35,
         830,
         8,
         "LevelUltraViolet",
         239,
         "StepNb4",
         {442, 567},
         "CommentsMonstersUV",
         true},
        {MenuPage::TimedPuzzle,
         PlayerMode::TimedPuzzle,
         36,
         846,
         8,
         "LevelUltraViolet",
         239,
         "StepNbInfinite",
         {442, 567},
         "CommentsInfinite",
         true},
        {MenuPage::TimedMonsters,
         PlayerMode::TimedMonsters,
         9,
         318,
         2,
         "LevelOrange",
         310,
         "StepNb2",
         {513, 567},
         "CommentsTimeChallengeO",
         true},
    };
    for (const GamePageCase& c : cases) {
        SCOPED_TRACE(c.levelName + " level " + std::to_string(c.level));
        // Player and menu are made anew for each row, so no level or fade carries over from the
        // row before.
        auto player = PlayerAt(c.mode, c.level);
        auto menu = Menu(player.get(), c.page);
        // A menu built on a game page shows its backdrop from the first tick.
        EXPECT_EQ(AlphaOf(menu->GetEllipse()), 255);
        TickUntilInteractive(*menu);

        const SpriteHandle cursor = menu->GetLevelCursor().GetSprite();
        EXPECT_EQ(PositionOf(cursor).x, c.cursorX);
        EXPECT_EQ(PositionOf(cursor).y, 411);
        EXPECT_EQ(AlphaOf(cursor), 255);

        const MenuPicture& name = menu->GetLevelName(c.colourStep);
        EXPECT_EQ(ImageOf(name.GetSprite()), "Data/Images/" + c.levelName + ".png");
        EXPECT_EQ(PositionOf(name.GetSprite()), (Point{c.levelNameX, 510}));
        EXPECT_EQ(AlphaOf(name.GetSprite()), 255);
        // The names of the other colours exist all the time and are told apart by alpha alone, so
        // they must be fully transparent.
        for (int other = 0; other < kColourStepCount; ++other) {
            if (other != c.colourStep) {
                EXPECT_EQ(AlphaOf(menu->GetLevelName(other).GetSprite()), 0) << other;
            }
        }

        // The step picture is found by what is visible, not by its index. The count catches a
        // second one showing through.
        int shownSteps = 0;
        for (int s = 0; s < kStepNumberCount; ++s) {
            const SpriteHandle step = menu->GetStepNumber(s).GetSprite();
            if (AlphaOf(step) > 0) {
                ++shownSteps;
                EXPECT_EQ(ImageOf(step), "Data/Images/" + c.stepImage + ".png");
                EXPECT_EQ(PositionOf(step), c.stepPosition);
            }
        }
        EXPECT_EQ(shownSteps, 1);

        // The comment and the buttons are looked at only after these further ticks, when their
        // fade has had time to end.
        Ticks(*menu, 30);
        const SpriteHandle comment = menu->GetComment().GetSprite();
        EXPECT_EQ(ImageOf(comment), "Data/Images/" + c.comment + ".png");
        EXPECT_EQ(PositionOf(comment).x, 512 - static_cast<int>(Sprite(comment).imageWidth) / 2);
        EXPECT_EQ(PositionOf(comment).y, 615);
        EXPECT_EQ(AlphaOf(comment), 255);
        EXPECT_EQ(AlphaOf(menu->GetPlayButton().GetSprite()), 255);
        EXPECT_EQ(AlphaOf(menu->GetMenuButton().GetSprite()), 255);
        // Compares two truth values, so a button shown where it should be hidden fails as well. A
        // half-faded button counts as not shown.
        EXPECT_EQ(AlphaOf(menu->GetScoreButton().GetSprite()) == 255, c.scoreShown);

        // The page's own title and logo stand in the page layout.
        EXPECT_EQ(AlphaOf(menu->GetReliefLetter(0).GetSprite()), 255);
        EXPECT_EQ(AlphaOf(menu->GetFlatLetter(0).GetSprite()), 0);
    }
}

TEST_F(MasterScreenPagesTest, TheCursorAndTheLevelNameArriveWithTheirSounds) {
    auto player = PlayerAt(PlayerMode::Puzzle, 5);
    auto menu = Menu(player.get(), MenuPage::Puzzle);
    // Leaves only the sounds of the page's entry to count. A count of 1 also shows that none of
    // them is started again on later ticks.
    ClearSounds();
    TickUntilInteractive(*menu);
    EXPECT_EQ(Plays("Gamme"), 1);
    EXPECT_EQ(Plays("Shake"), 1);
    EXPECT_EQ(Plays("Ting"), 1);
    EXPECT_EQ(Plays("PreBom"), 1);
    EXPECT_EQ(Plays("Bom"), 1);
}

TEST_F(MasterScreenPagesTest, TheScoreButtonWaitsForAWonLevel) {
    // The two sides of the limit: no level won, and one.
    for (const int level : {0, 1}) {
        SCOPED_TRACE(level);
        auto player = PlayerAt(PlayerMode::Monsters, level);
        auto menu = Menu(player.get(), MenuPage::Monsters);
        TickUntilInteractive(*menu);
        Ticks(*menu, 10);
        Click(*menu, 500, 720);
        // At level 0 the same click gives no word, so the button is dead as well as invisible.
        EXPECT_EQ(menu->TakeCommand(), level > 0 ? "ScoreMonsters" : "");
        EXPECT_EQ(AlphaOf(menu->GetScoreButton().GetSprite()), level > 0 ? 255 : 0);
    }
}

// Wins in baseMode are what open the timed game. The click point serves for hovering too, and
// timedPage is where the click leads once the game is open.
struct LockCase {
    PlayerMode baseMode;
    Point click;
    MenuPage timedPage;
    int timedGame;  // 0 timed Monsters, 1 timed Puzzle
    GameButton button;
};

TEST_F(MasterScreenPagesTest, ATimedGameOpensAfterSixteenWonLevels) {
    const LockCase cases[] = {
        {PlayerMode::Puzzle, {100, 500}, MenuPage::TimedPuzzle, 1, kTimedPuzzleButton},
        {PlayerMode::Monsters, {800, 500}, MenuPage::TimedMonsters, 0, kTimedMonstersButton},
    };
    for (const LockCase& c : cases) {
        // The last level that is still locked and the first that is open.
        for (const int level : {15, 16}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(c.timedPage)) + " at " + std::to_string(level));
            auto player = PlayerAt(c.baseMode, level);
            auto menu = Menu(player.get(), MenuPage::Main);
            TickUntilInteractive(*menu);
            // Hovering is what brings up the lock or the relief logo in place of the plain button.
            // Ten ticks are enough for that change to finish.
            menu->OnMouseMove(0, c.click.x, c.click.y);
            Ticks(*menu, 10);
            const bool open = level > 15;
            EXPECT_EQ(menu->GetLockedImage(c.timedGame).GetOpacity(), open ? 0 : 100);
            EXPECT_EQ(menu->GetReliefLogo(c.button).GetOpacity(), open ? 100 : 0);
            EXPECT_EQ(menu->GetGameButton(c.button).GetOpacity(), 0);

            ClearSounds();
            // No move is needed before this click, as the pointer already rests on the button.
            menu->OnLButtonUp(0, c.click.x, c.click.y);
            EXPECT_EQ(Plays("Clic"), 1);
            // A locked button makes the click sound like any other, but page and state stay as
            // they were.
            EXPECT_EQ(menu->GetPage(), open ? c.timedPage : MenuPage::Main);
            EXPECT_EQ(menu->GetState(),
                      open ? MasterScreen::MenuState::Entering : MasterScreen::MenuState::Interactive);
        }
    }
}

TEST_F(MasterScreenPagesTest, QuitAndPlayShareAPlaceButNotAPage) {
    auto player = PlayerAt(PlayerMode::Puzzle, 3);
    auto menu = Menu(player.get(), MenuPage::Main);
    TickUntilInteractive(*menu);
    Click(*menu, 800, 720);
    // The action only counted, so the menu is still on its main page and can be used further.
    EXPECT_EQ(quits, 1);

    Click(*menu, 800, 300);  // the Puzzle button
    ASSERT_EQ(menu->GetPage(), MenuPage::Puzzle);
    TickUntilInteractive(*menu);
    Click(*menu, 800, 720);
    // The same point now belongs to Play, so the count stays at 1.
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(menu->GetState(), MasterScreen::MenuState::Launching);
    int ticks = 0;
    // The word does not come with the click: the page fades out first, and the cap ends the wait
    // if it never comes.
    while (menu->GetPendingCommand().empty() && ticks < 200) {
        menu->Update();
        ++ticks;
    }
    EXPECT_LT(ticks, 200);
    // While it launches, a click on Menu only clicks.
    Click(*menu, 100, 720);
    EXPECT_EQ(menu->GetPage(), MenuPage::Puzzle);
    EXPECT_EQ(menu->GetState(), MasterScreen::MenuState::Launching);
    EXPECT_EQ(ImageOf(menu->GetLoadingSprite()), "Data/Images/Loading.png");
    EXPECT_EQ(AlphaOf(menu->GetLoadingSprite()), 255);
    EXPECT_EQ(AlphaOf(menu->GetLevelCursor().GetSprite()), 0);
    // The word stays until the hub acts on it, written again every tick.
    for (int i = 0; i < 3; ++i) {
        // Taking the word empties it, and the Update after it writes it again. Three rounds show
        // that this is no one-time repeat.
        EXPECT_EQ(menu->TakeCommand(), "PlayPuzzle");
        menu->Update();
    }
}

TEST_F(MasterScreenPagesTest, TheMainPageGivesItsWords) {
    auto player = PlayerAt(PlayerMode::Puzzle, 0);
    auto menu = Menu(player.get(), MenuPage::Main);
    // Nothing but "Clic" while the page builds itself.
    ClearSounds();
    // The place of the change-player button, clicked too early: the sound plays but no word is
    // left.
    Click(*menu, 400, 740);
    EXPECT_EQ(Plays("Clic"), 1);
    EXPECT_EQ(menu->TakeCommand(), "");

    TickUntilInteractive(*menu);
    Click(*menu, 400, 740);
    EXPECT_EQ(menu->TakeCommand(), "ChangePlayer");
    // Options acts on where the pointer was last reported.
    menu->OnMouseMove(0, 100, 720);
    // The click's own coordinates point away from the button on purpose. Only the move before it
    // lies on Options.
    menu->OnLButtonUp(0, 900, 100);
    EXPECT_EQ(menu->TakeCommand(), "Options");

    Click(*menu, 500, 400);  // Stacks
    EXPECT_EQ(menu->GetPage(), MenuPage::Stacks);
    TickUntilInteractive(*menu);
    Click(*menu, 100, 720);  // back to the main page
    EXPECT_EQ(menu->GetPage(), MenuPage::Main);
    TickUntilInteractive(*menu);
    // The way back fades the game page out and puts the main page back.
    EXPECT_EQ(AlphaOf(menu->GetEllipse()), 0);
    // Everything that belonged to the game page must be gone, or it would show over the main page.
    EXPECT_EQ(AlphaOf(menu->GetLevelCursor().GetSprite()), 0);
    // The relief logo, which also serves as the game page's logo, is back at its main page place.
    EXPECT_EQ(PositionOf(menu->GetReliefLogo(kStacksButton).GetSprite()), (Point{407, 266}));
    EXPECT_EQ(AlphaOf(menu->GetFlatLetter(3).GetSprite()), 255);
}

TEST_F(MasterScreenPagesTest, OnAGamePageTheDecorationsFadeInAndFall) {
    auto player = PlayerAt(PlayerMode::Stacks, 2);
    auto menu = Menu(player.get(), MenuPage::Stacks);
    std::vector<Point> start;
    std::vector<float> startAngle;
    for (int i = 0; i < kDecorationCount; ++i) {
        // Start places and angles are read from the menu and not written down here, so the checks
        // below only measure the change.
        start.push_back(PositionOf(menu->GetDecoration(i).GetSprite()));
        startAngle.push_back(menu->GetDecoration(i).GetGroup()->GetAngle());
        EXPECT_EQ(AlphaOf(menu->GetDecoration(i).GetSprite()), 0);
    }
    Ticks(*menu, 10);
    for (int i = 0; i < kDecorationCount; ++i) {
        SCOPED_TRACE(i);
        const MenuPicture& decoration = menu->GetDecoration(i);
        EXPECT_EQ(decoration.GetOpacity(), 50);
        // Whole-number division: 50 * 255 / 100 is 127, reached at 5 points of opacity a tick.
        EXPECT_EQ(AlphaOf(decoration.GetSprite()), 50 * 255 / 100);
        // The angle check adds 720 because fmod keeps the sign of its first argument. A turn from
        // 340 to 30 is -310, which becomes 410 and then 50, so it does not matter whether the
        // angle wraps.
        const SpriteGroup& group = *decoration.GetGroup();
        // Fallen 30 pixels, or come back in from above the screen.
        EXPECT_TRUE(group.GetPosition().y == start[i].y + 30 || group.GetPosition().y < 0);
        // And turned by 5 degrees a tick.
        EXPECT_NEAR(std::fmod(group.GetAngle() - startAngle[i] + 720.0f, 360.0f), 50.0f, 0.01f);
    }
    // The title comes in relief, without the drop.
    EXPECT_EQ(AlphaOf(menu->GetFlatLetter(0).GetSprite()), 0);
}

TEST_F(MasterScreenPagesTest, HoverSoundsOnlyOnAnInteractivePage) {
    auto player = PlayerAt(PlayerMode::Puzzle, 0);
    auto menu = Menu(player.get(), MenuPage::Main);
    ClearSounds();
    // The pointer is on a button already, but the page is still being built, so this must stay
    // silent.
    menu->OnMouseMove(0, 500, 400);
    EXPECT_EQ(Plays("MouseOver"), 0);
    // Takes the pointer off the button, so that the move after the wait enters it anew.
    menu->OnMouseMove(0, 0, 0);
    TickUntilInteractive(*menu);
    menu->OnMouseMove(0, 500, 400);
    menu->OnMouseMove(0, 510, 400);  // still on the same button
    menu->OnMouseMove(0, 800, 300);  // straight onto another: no sound
    EXPECT_EQ(Plays("MouseOver"), 1);
    // The hover itself has followed to the second button, even though no sound marked the change.
    EXPECT_EQ(menu->GetHoverCode(), kHoverPuzzle);
}

// A hovered button cross-fades into its highlight by 50 alpha a tick and
// back once the mouse has left it.
TEST_F(MasterScreenPagesTest, HoveredButtonsCrossFadeIntoTheirHighlights) {
    auto player = PlayerAt(PlayerMode::Puzzle, 0);
    auto menu = Menu(player.get(), MenuPage::Main);
    TickUntilInteractive(*menu);
    // Lets the buttons settle, so that the fade below starts from exactly 255 and 0.
    Ticks(*menu, 6);
    SpriteHandle highlight = 0;
    // The highlight is looked up in the draw order by its file name; 0 stands for not found.
    for (const SpriteHandle sprite : g_Renderer->GetDrawOrder()) {
        if (ImageOf(sprite) == "Data/Images/ButtonOptionsPopUp.png") {
            highlight = sprite;
        }
    }
    ASSERT_NE(highlight, 0);
    const SpriteHandle button = menu->GetOptionsButton().GetSprite();
    EXPECT_EQ(AlphaOf(button), 255);
    EXPECT_EQ(AlphaOf(highlight), 0);

    menu->OnMouseMove(0, 100, 720);
    // 255 does not divide by 50, so five full steps leave 5 and the sixth stops at 0.
    const std::vector<int> hovered = {205, 155, 105, 55, 5, 0};
    for (int expected : hovered) {
        menu->Update();
        EXPECT_EQ(AlphaOf(button), expected);
        // The two alphas add up to 255 at every step, so one picture gains just what the other
        // loses.
        EXPECT_EQ(AlphaOf(highlight), 255 - expected);
    }
    menu->OnMouseMove(0, 100, 600);
    menu->Update();
    // The first tick off the button already turns the fade round: 0 + 50 and 255 - 50.
    EXPECT_EQ(AlphaOf(button), 50);
    EXPECT_EQ(AlphaOf(highlight), 205);
}

}  // namespace
