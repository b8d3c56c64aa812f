// The main menu's first start: the logos, the title drop, the welcome line
// with the player's name, and the menu fading behind the player choice.

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "flow/master_screen.h"
#include "player/player.h"
#include "tests/support/master_screen_test_bed.h"

namespace {

// Drives a MasterScreen directly, without the hub, through its intro and the building of the main
// page. The constructor's last argument decides whether the logos and title drop come first or the
// page is built without them. Update moves the script on and a click cuts a logo short, while
// FadeOutMenu with AnimateBackground stands in for Update when the menu lies behind the player
// choice. The tests read sprite images, positions and alphas, so they fix the timing and layout
// that a player sees.
class MasterScreenIntroTest : public MenuTestBed {
protected:
    // Ticks before it asks, so a condition that already holds still costs one Update and gives 1.
    // The result is the number of updates made, or -1 with a recorded failure once the limit is
    // reached.
    static int TickUntil(MasterScreen& menu, const std::function<bool()>& done, int limit = 1000) {
        for (int tick = 1; tick <= limit; ++tick) {
            menu.Update();
            if (done()) {
                return tick;
            }
        }
        ADD_FAILURE() << "never happened";
        return -1;
    }
};

TEST_F(MasterScreenIntroTest, TheLogosComeOneAfterTheOtherAndAClickEndsEach) {
    Player player("ann");
    MasterScreen menu(&player, MenuPage::Main, true);
    menu.Update();
    // The same MenuPicture carries both logos in turn, so this reference still serves after the
    // image has changed.
    const MenuPicture& logo = menu.GetIntroLogo();
    ASSERT_EQ(ImageOf(logo.GetSprite()), "Data/Images/LogoDunmarrow.png");
    const SpriteRecord& first = Sprite(logo.GetSprite());
    // Centred on a screen of 1024 by 768, whose middle is (512, 384).
    EXPECT_EQ(first.x, 512 - static_cast<int>(first.imageWidth) / 2);
    EXPECT_EQ(first.y, 384 - static_cast<int>(first.imageHeight) / 2);

    // 50 ticks in, 100 shown, 20 out, counted from the tick after the logo
    // was made; the second logo in the tick the first one ends.
    const int second = TickUntil(menu, [&] { return ImageOf(logo.GetSprite()) == "Data/Images/LogoDistri.png"; });
    EXPECT_EQ(second, 170);
    EXPECT_EQ(menu.GetIntroStage(), 2);
    // Nothing of the menu moves meanwhile.
    EXPECT_EQ(AlphaOf(menu.GetFlatLetter(0).GetSprite()), 0);

    // The click itself only makes the logo invisible. The next Update removes it and moves the
    // stage from 2 to 3.
    menu.OnLButtonUp(0, 10, 10);
    EXPECT_EQ(AlphaOf(logo.GetSprite()), 0);
    menu.Update();
    EXPECT_FALSE(menu.GetIntroLogo().Exists());
    EXPECT_EQ(menu.GetIntroStage(), 3);
}

TEST_F(MasterScreenIntroTest, AClickDuringTheFirstLogoBringsTheSecondOnTheNextTick) {
    MasterScreen menu(nullptr, MenuPage::Main, true);
    // Ten ticks are still inside the 50 of the fade-in, so a logo can be skipped before it is
    // fully shown. Without the click the second one would come at tick 171, not 11.
    for (int i = 0; i < 10; ++i) {
        menu.Update();
    }
    menu.OnLButtonUp(0, 10, 10);
    menu.Update();
    EXPECT_EQ(ImageOf(menu.GetIntroLogo().GetSprite()), "Data/Images/LogoDistri.png");
}

TEST_F(MasterScreenIntroTest, TheTitleLettersDropThreeTicksApartInTheirOrder) {
    Player player("ann");
    MasterScreen menu(&player, MenuPage::Main, true);
    // Skip both logos.
    menu.Update();
    // A logo exists only after an Update, so each click needs one before it. The Update that
    // follows the second click is the first one of the loop below.
    menu.OnLButtonUp(0, 10, 10);
    menu.Update();
    menu.OnLButtonUp(0, 10, 10);
    ClearSounds();

    // The tick on which each flat letter leaves its place above the screen.
    std::array<int, kTitleLetterCount> started{};
    // -1 marks a letter that has not moved yet; real ticks count from 1.
    started.fill(-1);
    for (int tick = 1; tick <= 120; ++tick) {
        menu.Update();
        for (int i = 0; i < kTitleLetterCount; ++i) {
            // The letters wait at y = -200, and only the first departure from there is noted.
            if (started[i] < 0 && PositionOf(menu.GetFlatLetter(i).GetSprite()).y != -200) {
                started[i] = tick;
            }
        }
    }
    // Not quite left to right by index: letter 1 falls before 0, and 6 before 5. Letter 6 is sixth
    // in line, so it starts 15 ticks after letter 1, and letter 5 follows at 18.
    const int order[] = {1, 0, 2, 3, 4, 6, 5, 7};
    for (int k = 0; k < kTitleLetterCount; ++k) {
        SCOPED_TRACE(k);
        const int i = order[k];
        EXPECT_EQ(started[i], started[order[0]] + 3 * k);
        EXPECT_FALSE(menu.GetFlatLetter(i).IsEffectRunning());
        EXPECT_EQ(PositionOf(menu.GetFlatLetter(i).GetSprite()), kTitleLetters[i].a);
        EXPECT_EQ(AlphaOf(menu.GetFlatLetter(i).GetSprite()), 255);
        EXPECT_EQ(PositionOf(menu.GetBackLetter(i).GetSprite()), kTitleLetters[i].b);
        EXPECT_EQ(AlphaOf(menu.GetBackLetter(i).GetSprite()), 255);
    }
    // One chime for the whole title, not one per letter.
    EXPECT_EQ(Plays("Chime"), 1);
    EXPECT_EQ(Plays("Window"), 1);  // the welcome line rises after the title
}

TEST_F(MasterScreenIntroTest, TheMainPageBecomesInteractiveOnlyOnceEverythingHasLanded) {
    Player player("bob");
    MasterScreen menu(&player, MenuPage::Main, true);
    TickUntil(menu, [&] { return menu.GetState() == MasterScreen::MenuState::Interactive; });
    EXPECT_FALSE(menu.HasIntro());
    EXPECT_EQ(PositionOf(menu.GetWelcome().GetSprite()), (Point{424, 626}));
    EXPECT_EQ(PositionOf(menu.GetClickHere().GetSprite()), (Point{379, 721}));
    EXPECT_EQ(AlphaOf(menu.GetOptionsButton().GetSprite()), 255);
    EXPECT_EQ(AlphaOf(menu.GetQuitButton().GetSprite()), 255);
    // Opacity runs from 0 to 100 where sprite alpha runs from 0 to 255, so both checks here mean
    // fully shown.
    EXPECT_EQ(menu.GetGameButton(kStacksButton).GetOpacity(), 100);
    EXPECT_EQ(AlphaOf(menu.GetGameButton(kTimedPuzzleButton).GetSprite()), 255);
}

TEST_F(MasterScreenIntroTest, TheWelcomeNameIsBuiltFromCapitalLetters) {
    Player player("ab1c");
    MasterScreen menu(&player, MenuPage::Main, false);
    EXPECT_EQ(menu.GetDisplayedName(), "ab1c");
    // A letter moves the next one on by its width less 2, and the line is centred on 512: 512 - 87
    // / 2 = 469. A is 35 wide, so B stands at 469 + 33 = 502; B is 30 wide, which gives 530. The
    // digit adds no width, so C steps back 2 pixels to 528.
    EXPECT_EQ(menu.GetDisplayedNameWidth(), 87);
    const std::vector<SpriteHandle>& letters = menu.GetNameLetters();
    ASSERT_EQ(letters.size(), 4u);
    const std::string images[] = {"LetterA", "LetterB", "Letter1", "LetterC"};
    const int xs[] = {469, 502, 530, 528};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ImageOf(letters[i]), "Data/Images/" + images[i] + ".png");
        EXPECT_EQ(PositionOf(letters[i]), (Point{xs[i], 664}));
    }
}

// The explicit length of 11 takes in both the written zero byte and the literal's own terminator,
// which a plain C string would lose. Three bytes are letters and eight are not, so the width is 96
// - 22 + 2 = 76.
TEST_F(MasterScreenIntroTest, NoOtherByteOfANameBecomesPartOfAPath) {
    // Names come from the roster file, which anyone can edit.
    Player player(std::string("Z/../x\xe9 q\0", 11));
    MasterScreen menu(&player, MenuPage::Main, false);
    std::vector<std::string> images;
    for (const SpriteHandle letter : menu.GetNameLetters()) {
        images.push_back(ImageOf(letter));
    }
    const std::vector<std::string> expected = {"Data/Images/LetterZ.png", "Data/Images/LetterX.png",
                                               "Data/Images/LetterQ.png"};
    EXPECT_EQ(images, expected);
    // Each other character still moves the next letter 2 pixels left.
    EXPECT_EQ(menu.GetDisplayedNameWidth(), 30 + 33 + 33 - 2 * 11 + 2);
}

TEST_F(MasterScreenIntroTest, ANewPlayerRebuildsOnlyTheName) {
    Player first("ann");
    Player second("zoe");
    MasterScreen menu(&first, MenuPage::Main, false);
    // Kept to show that SetPlayer leaves the welcome picture alone; a rebuilt one would be a new
    // sprite.
    const SpriteHandle welcome = menu.GetWelcome().GetSprite();
    menu.SetPlayer(nullptr);  // ignored
    EXPECT_EQ(menu.GetDisplayedName(), "ann");
    menu.SetPlayer(&second);
    EXPECT_EQ(menu.GetWelcome().GetSprite(), welcome);
    EXPECT_EQ(menu.GetDisplayedName(), "zoe");
    ASSERT_EQ(menu.GetNameLetters().size(), 3u);
    EXPECT_EQ(ImageOf(menu.GetNameLetters()[0]), "Data/Images/LetterZ.png");
}

TEST_F(MasterScreenIntroTest, BehindThePlayerChoiceTheWelcomeFadesTwiceAsFast) {
    Player player("ann");
    MasterScreen menu(&player, MenuPage::Main, false);
    TickUntil(menu, [&] { return menu.GetState() == MasterScreen::MenuState::Interactive; });
    // No Update runs here, just the two calls that keep a covered menu going.
    for (int i = 0; i < 3; ++i) {
        menu.FadeOutMenu();
        menu.AnimateBackground();
    }
    // Three rounds at 50 take the welcome line to 105, while the rest loses 25 a round and stands
    // at 180.
    EXPECT_EQ(AlphaOf(menu.GetWelcome().GetSprite()), 255 - 150);
    EXPECT_EQ(AlphaOf(menu.GetNameLetters()[0]), 255 - 75);
    EXPECT_EQ(AlphaOf(menu.GetFlatLetter(2).GetSprite()), 255 - 75);
    EXPECT_EQ(AlphaOf(menu.GetQuitButton().GetSprite()), 255 - 75);
    // Fading does not touch the state, so the menu still counts as interactive while half gone. It
    // takes ResetState to have the page built again.
    EXPECT_EQ(menu.GetState(), MasterScreen::MenuState::Interactive);

    // The choice closes: the main page builds itself again, without the logos.
    menu.ResetState();
    TickUntil(menu, [&] { return menu.GetState() == MasterScreen::MenuState::Interactive; });
    EXPECT_FALSE(menu.GetIntroLogo().Exists());
    EXPECT_EQ(AlphaOf(menu.GetWelcome().GetSprite()), 255);
    EXPECT_EQ(AlphaOf(menu.GetFlatLetter(2).GetSprite()), 255);
}

TEST_F(MasterScreenIntroTest, TheBackgroundScrollsWithoutASeam) {
    MasterScreen menu(nullptr, MenuPage::Main, false);
    // The background moves 2 pixels a tick and its copy stays 1024 behind, so the two together
    // fill the screen. After 511 ticks they stand at 1022 and -2; the next tick would reach 1024
    // and starts over at 0 and -1024.
    for (int i = 0; i < 511; ++i) {
        menu.AnimateBackground();
    }
    EXPECT_EQ(PositionOf(menu.GetBackground()).x, 1022);
    EXPECT_EQ(PositionOf(menu.GetBackgroundCopy()).x, -2);
    menu.AnimateBackground();
    EXPECT_EQ(PositionOf(menu.GetBackground()).x, 0);
    EXPECT_EQ(PositionOf(menu.GetBackgroundCopy()).x, -1024);
}

}  // namespace
