/*
 * Drives the pop-up menu directly, without the hub, and checks its layout, its fades tick by tick,
 * its sounds, the words it hands out and its volume panel. Updates move the opening, options and
 * closing stages on; pointer and key events leave a word that the caller takes, and the caller,
 * not the pop-up, then opens the options or begins the close. The volume cursors read their places
 * from the global sound manager when a pop-up is made and write back to it while dragged, so
 * levels have to be set before construction. The last tests take away the devices the pop-up
 * normally works with.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "flow/pop_up.h"
#include "flow/pop_up_layout.h"
#include "flow/volume_scale.h"
#include "tests/support/master_screen_test_bed.h"

namespace {

using Opening = PopUp::OpeningStage;
using Closing = PopUp::ClosingStage;
using Options = PopUp::OptionsMode;

// Indexes into the pop-up's item table, which runs from the bottom of the menu to the top. The
// test of the words ties each index to its place and its word.
constexpr std::size_t kExitToDesktop = 0;
constexpr std::size_t kExitToMainMenu = 1;
constexpr std::size_t kRestartLevel = 2;
constexpr std::size_t kOptions = 3;
constexpr std::size_t kResumeGame = 4;
constexpr std::size_t kHelp = 5;

class PopUpTest : public MenuTestBed {
protected:
    std::unique_ptr<PopUp> Make(int centreX = 512, bool optionsOnly = false) {
        return std::make_unique<PopUp>(centreX, optionsOnly);
    }
    // Ticks until the items have faded in (or the options panel shows);
    // returns the ticks taken.
    int OpenFully(PopUp& popUp) {
        // Also serves a pop-up made for the options alone, which stops at Shown instead of Ready.
        // The cap of 500 keeps a stuck stage from hanging the run.
        int ticks = 0;
        while (popUp.GetOpeningStage() != Opening::Ready && popUp.GetOptionsMode() != Options::Shown && ticks < 500) {
            popUp.Update();
            ++ticks;
        }
        return ticks;
    }
    int ItemAlpha(const PopUp& popUp, std::size_t item) { return AlphaOf(popUp.GetItemImage(item)); }
    int HighlightAlpha(const PopUp& popUp, std::size_t item) { return AlphaOf(popUp.GetItemHighlight(item)); }
    int TestSoundPlays() { return Plays("CaptureTime"); }
};

// The positions are top-left corners of pictures. The right and bottom of the hit area lie just
// outside it: Help, from 578 to 646, is last hit at x 645.
struct ItemPlace {
    std::size_t item;
    const char* image;
    Point position;
    Point highlight;
    HitRect rect;
};

// Every place as it stands over a board centred on x 612, the Puzzle board.
const std::vector<ItemPlace> kItemsAt612 = {
    {kHelp, "Data/Images/PopUp_Help.png", {578, 217}, {567, 212}, {578, 217, 646, 245}},
    {kResumeGame, "Data/Images/PopUp_ResumeGame.png", {516, 279}, {492, 275}, {516, 279, 707, 307}},
    {kOptions, "Data/Images/PopUp_Options.png", {555, 337}, {540, 332}, {555, 337, 668, 369}},
    {kRestartLevel, "Data/Images/PopUp_RestartLevel.png", {511, 400}, {485, 396}, {511, 400, 713, 428}},
    {kExitToMainMenu, "Data/Images/PopUp_ExitToMainMenu.png", {474, 460}, {439, 456}, {474, 460, 750, 487}},
    {kExitToDesktop, "Data/Images/PopUp_ExitToDesktop.png", {496, 518}, {465, 513}, {496, 518, 729, 550}},
};

bool SameRect(const HitRect& a, const HitRect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST_F(PopUpTest, EveryPictureAndHitAreaFollowsTheCentre) {
    // 612 is the Puzzle board's centre, 100 right of the screen's.
    for (const int shift : {0, -100}) {
        SCOPED_TRACE(shift);
        // The table is written for a centre of 612, so the shift of -100 gives the ordinary screen
        // centre of 512. Only x values move; heights stay as they are.
        auto popUp = Make(612 + shift);
        for (const ItemPlace& place : kItemsAt612) {
            SCOPED_TRACE(place.image);
            EXPECT_EQ(ImageOf(popUp->GetItemImage(place.item)), place.image);
            EXPECT_EQ(PositionOf(popUp->GetItemImage(place.item)), (Point{place.position.x + shift, place.position.y}));
            EXPECT_EQ(PositionOf(popUp->GetItemHighlight(place.item)),
                      (Point{place.highlight.x + shift, place.highlight.y}));
            const HitRect r = place.rect;
            EXPECT_TRUE(SameRect(popUp->GetItemRect(place.item), {r.left + shift, r.top, r.right + shift, r.bottom}));
        }
        // A new pop-up has its panel above the screen, at y -422, and the slide brings it down to
        // 173.
        EXPECT_EQ(popUp->GetPanel().GetPosition(), (Point{442 + shift, -422}));
        EXPECT_EQ(PositionOf(popUp->GetOkButton().Picture().GetSprite()), (Point{566 + shift, 526}));
        EXPECT_EQ(PositionOf(popUp->GetOkButton().Highlight()), (Point{563 + shift, 523}));
        EXPECT_TRUE(SameRect(popUp->GetOkRect(), {566 + shift, 526, 657 + shift, 572}));
        EXPECT_EQ(popUp->GetEffectsLabel().GetPosition(), (Point{472 + shift, 194}));
        EXPECT_EQ(popUp->GetMusicLabel().GetPosition(), (Point{638 + shift, 194}));
        EXPECT_EQ(PositionOf(popUp->GetEffectsRail()), (Point{526 + shift, 251}));
        EXPECT_EQ(PositionOf(popUp->GetMusicRail()), (Point{678 + shift, 251}));
        // Default levels: effects -500 at offset 175, music 0 at the top.
        EXPECT_EQ(popUp->GetEffectsCursor().GetPosition(), (Point{510 + shift, 348}));
        // A cursor's top is 173, where the panel lands, plus its offset: 173 + 75 = 248 for the
        // music. The cursors have their final places before the panel has slid in.
        EXPECT_EQ(popUp->GetMusicCursor().GetPosition(), (Point{663 + shift, 248}));
        EXPECT_TRUE(SameRect(popUp->GetEffectsCursorRect(), {510 + shift, 348, 566 + shift, 385}));
        EXPECT_TRUE(SameRect(popUp->GetMusicCursorRect(), {663 + shift, 248, 719 + shift, 285}));
        // The background lands where the table puts it.
        OpenFully(*popUp);
        EXPECT_EQ(popUp->GetPanel().GetPosition(), (Point{442 + shift, 173}));
    }
}

TEST_F(PopUpTest, SlidesInThenFadesItsItemsInTogetherOverThirteenTicks) {
    auto popUp = Make();
    EXPECT_EQ(popUp->GetName(), "PopUp");
    // Sounds made during construction are dropped, so the one Window sound counted below has to
    // come from the slide's updates.
    ClearSounds();
    popUp->Update();
    EXPECT_EQ(popUp->GetOpeningStage(), Opening::Sliding);
    EXPECT_TRUE(popUp->GetPanel().IsEffectRunning());
    // Starts at 1 because one update has already been made.
    int slideTicks = 1;
    while (popUp->GetOpeningStage() == Opening::Sliding && slideTicks < 200) {
        // Looked at before each update, because the update that ends the slide already lifts the
        // items to 20.
        for (std::size_t i = 0; i < kPopUpItems.size(); ++i) {
            ASSERT_EQ(ItemAlpha(*popUp, i), 0);
        }
        popUp->Update();
        ++slideTicks;
    }
    EXPECT_EQ(Plays("Window"), 1);
    // The tick the background lands brings every item to 20, then 20 a tick.
    for (int tick = 1; tick <= 13; ++tick) {
        SCOPED_TRACE(tick);
        // Twelve steps give 240 and the thirteenth would give 260, so it is cut to 255 and the
        // menu becomes Ready on that tick.
        const int expected = std::min(20 * tick, 255);
        for (std::size_t i = 0; i < kPopUpItems.size(); ++i) {
            EXPECT_EQ(ItemAlpha(*popUp, i), expected);
            EXPECT_EQ(HighlightAlpha(*popUp, i), 0);
        }
        EXPECT_EQ(popUp->GetOpeningStage(), tick < 13 ? Opening::ItemsFadingIn : Opening::Ready);
        popUp->Update();
    }
    EXPECT_EQ(popUp->GetPanel().GetPosition(), (Point{342, 173}));
}

TEST_F(PopUpTest, ClosingFadesTheItemsAtFiftyThenTheBackgroundOverTwentyTicks) {
    auto popUp = Make();
    OpenFully(*popUp);
    popUp->BeginClose();
    popUp->BeginClose();  // a second request changes nothing
    EXPECT_EQ(popUp->GetClosingStage(), Closing::ItemsFadingOut);
    // 255, 205, ..., 5 over five ticks; the sixth finds every look faint,
    // takes it to 0 and starts the background's fade.
    const std::vector<int> itemAlphas = {205, 155, 105, 55, 5};
    for (std::size_t tick = 0; tick < itemAlphas.size(); ++tick) {
        popUp->Update();
        EXPECT_EQ(ItemAlpha(*popUp, kHelp), itemAlphas[tick]);
        EXPECT_EQ(popUp->GetClosingStage(), Closing::ItemsFadingOut);
    }
    // At 5 the items are still faintly visible, so the fade needs this one further tick before the
    // background may start.
    popUp->Update();
    EXPECT_EQ(ItemAlpha(*popUp, kHelp), 0);
    EXPECT_EQ(popUp->GetClosingStage(), Closing::BackgroundFading);
    EXPECT_TRUE(popUp->GetPanel().IsEffectRunning());
    // Nineteen ticks have to leave the background still fading; the twentieth, after the loop,
    // closes the pop-up.
    for (int tick = 1; tick < 20; ++tick) {
        popUp->Update();
        ASSERT_EQ(popUp->GetClosingStage(), Closing::BackgroundFading) << tick;
        ASSERT_FALSE(popUp->IsClosed());
    }
    popUp->Update();
    EXPECT_EQ(popUp->GetClosingStage(), Closing::Closed);
    EXPECT_TRUE(popUp->IsClosed());
    EXPECT_EQ(AlphaOf(popUp->GetPanel().GetSprite()), 0);
}

TEST_F(PopUpTest, OneMouseOverFromOutsideAndTheHighlightSwitchesAtOnceWhenReady) {
    auto popUp = Make();
    // Before the items fade in nothing can be hovered.
    popUp->OnMouseMove(0, 512, 230);
    popUp->OnLButtonUp(0, 512, 230);
    EXPECT_EQ(popUp->TakeCommand(), "");
    // The click is heard although it chose nothing.
    EXPECT_EQ(Plays("Clic"), 1);
    OpenFully(*popUp);
    ClearSounds();
    popUp->OnMouseMove(0, 512, 230);  // Help
    EXPECT_EQ(Plays("MouseOver"), 1);
    popUp->OnMouseMove(0, 512, 290);  // straight on to Resume game
    // Still one: the sound marks entering from outside all items, not passing from one item to the
    // next.
    EXPECT_EQ(Plays("MouseOver"), 1);
    popUp->Update();
    EXPECT_EQ(ItemAlpha(*popUp, kResumeGame), 0);
    // The exchange is complete after one update, unlike the OK button, which cross-fades in steps.
    EXPECT_EQ(HighlightAlpha(*popUp, kResumeGame), 255);
    EXPECT_EQ(ItemAlpha(*popUp, kHelp), 255);
    EXPECT_EQ(HighlightAlpha(*popUp, kHelp), 0);
    popUp->OnMouseMove(0, 10, 10);  // out, and back in
    popUp->OnMouseMove(0, 512, 530);
    EXPECT_EQ(Plays("MouseOver"), 2);
    popUp->OnLButtonUp(0, 512, 530);
    EXPECT_EQ(popUp->TakeCommand(), "ExitToDesktop");
}

TEST_F(PopUpTest, EachItemGivesItsOwnWord) {
    auto popUp = Make(612);
    OpenFully(*popUp);
    for (const ItemPlace& place : kItemsAt612) {
        SCOPED_TRACE(place.image);
        // The middle of the item's rectangle, and its top-left corner.
        for (const Point at :
             {Point{(place.rect.left + place.rect.right) / 2, (place.rect.top + place.rect.bottom) / 2},
              Point{place.rect.left, place.rect.top}}) {
            // The pointer is moved to the spot before each release, so that the item under it is
            // the hovered one when the click arrives.
            popUp->OnMouseMove(0, at.x, at.y);
            popUp->OnLButtonUp(0, at.x, at.y);
            EXPECT_EQ(popUp->TakeCommand(), kPopUpItems[place.item].word);
        }
        // The right and bottom edges belong to no item.
        popUp->OnMouseMove(0, place.rect.right, place.rect.top);
        popUp->OnLButtonUp(0, place.rect.right, place.rect.top);
        // An empty word also shows that taking the previous one cleared it.
        EXPECT_EQ(popUp->TakeCommand(), "");
    }
}

TEST_F(PopUpTest, ClicksAndHoversAreIgnoredOnceClosing) {
    auto popUp = Make();
    OpenFully(*popUp);
    // Hovering before the close gives the click below an item it could choose, so the empty word
    // is due to the closing alone.
    popUp->OnMouseMove(0, 512, 470);  // Exit to main menu
    popUp->BeginClose();
    ClearSounds();
    popUp->OnLButtonUp(0, 512, 470);
    popUp->OnMouseMove(0, 512, 230);
    EXPECT_EQ(popUp->TakeCommand(), "");
    EXPECT_EQ(Plays("Clic"), 0);
    EXPECT_EQ(Plays("MouseOver"), 0);
}

TEST_F(PopUpTest, EscapeReleasedResumesInBothModes) {
    for (const bool optionsOnly : {false, true}) {
        SCOPED_TRACE(optionsOnly);
        auto popUp = Make(512, optionsOnly);
        OpenFully(*popUp);
        // Neither pressing Escape nor releasing another key gives a word; the release of Escape
        // does.
        popUp->OnKeyDown(27, 0, 0);
        popUp->OnKeyUp(32, 0, 0);
        EXPECT_EQ(popUp->TakeCommand(), "");
        popUp->OnKeyUp(27, 0, 0);
        EXPECT_EQ(popUp->TakeCommand(), "ResumeGame");
    }
}

TEST_F(PopUpTest, TheOptionsOnlyPanelNeverShowsTheItems) {
    auto popUp = Make(512, true);
    EXPECT_EQ(popUp->GetOptionsMode(), Options::Requested);
    int ticks = 0;
    while (popUp->GetOptionsMode() != Options::Shown && ticks < 300) {
        popUp->Update();
        ++ticks;
        // Checked after each tick, since an item that flashed up briefly would be missed by a look
        // at the end.
        for (std::size_t i = 0; i < kPopUpItems.size(); ++i) {
            ASSERT_EQ(ItemAlpha(*popUp, i), 0);
            ASSERT_EQ(HighlightAlpha(*popUp, i), 0);
        }
    }
    ASSERT_EQ(popUp->GetOptionsMode(), Options::Shown);
    for (int tick = 0; tick < 12; ++tick) {
        popUp->Update();
    }
    // Cursors and labels report opacity out of 100, while rails and buttons are read as sprite
    // alphas out of 255. Both groups are fully visible here.
    EXPECT_EQ(popUp->GetMusicCursor().GetOpacity(), 100);
    EXPECT_EQ(popUp->GetEffectsLabel().GetOpacity(), 100);
    EXPECT_EQ(AlphaOf(popUp->GetMusicRail()), 255);
    EXPECT_EQ(AlphaOf(popUp->GetOkButton().Picture().GetSprite()), 255);
    EXPECT_EQ(AlphaOf(popUp->GetOkButton().Highlight()), 0);
    // Hovering OK cross-fades it by 25 a tick; its click resumes.
    ClearSounds();
    popUp->OnMouseMove(0, 512, 540);
    EXPECT_EQ(Plays("MouseOver"), 1);
    popUp->Update();
    // One step of 25 each way: the picture falls from 255 to 230 as the highlight rises from 0 to
    // 25.
    EXPECT_EQ(AlphaOf(popUp->GetOkButton().Picture().GetSprite()), 230);
    EXPECT_EQ(AlphaOf(popUp->GetOkButton().Highlight()), 25);
    popUp->OnLButtonUp(0, 512, 540);
    EXPECT_EQ(popUp->TakeCommand(), "ResumeGame");
    // Closing leaves the panel's pictures up until the pop-up is deleted.
    popUp->BeginClose();
    for (int tick = 0; tick < 40 && !popUp->IsClosed(); ++tick) {
        popUp->Update();
    }
    EXPECT_TRUE(popUp->IsClosed());
    // The finished close has faded the background but not the panel's own pictures.
    EXPECT_EQ(popUp->GetMusicCursor().GetOpacity(), 100);
}

TEST_F(PopUpTest, TheOptionsItemFadesTheMenuOutAndThePanelIn) {
    auto popUp = Make();
    OpenFully(*popUp);
    popUp->OnMouseMove(0, 512, 350);
    // This update lets the highlight take over from the hovered item's picture. The fade therefore
    // starts with the highlight at 255 and the picture at 0, which the values below rely on.
    popUp->Update();
    popUp->OnLButtonUp(0, 512, 350);
    EXPECT_EQ(popUp->TakeCommand(), "Options");
    popUp->OpenOptions();  // as the hub does on that word
    popUp->Update();
    EXPECT_EQ(popUp->GetOptionsMode(), Options::FadingIn);
    // The bottom item leads the fade by 25 a tick and none stays brighter.
    EXPECT_EQ(ItemAlpha(*popUp, kExitToDesktop), 230);
    EXPECT_EQ(ItemAlpha(*popUp, kHelp), 230);
    EXPECT_EQ(HighlightAlpha(*popUp, kOptions), 230);
    EXPECT_EQ(ItemAlpha(*popUp, kOptions), 0);
    // From 230 at 25 a tick the items reach 0 on the tenth tick, well within these twenty.
    for (int tick = 0; tick < 20; ++tick) {
        popUp->Update();
    }
    EXPECT_EQ(popUp->GetOptionsMode(), Options::Shown);
    for (std::size_t i = 0; i < kPopUpItems.size(); ++i) {
        EXPECT_EQ(ItemAlpha(*popUp, i), 0);
        EXPECT_EQ(HighlightAlpha(*popUp, i), 0);
    }
    // The item words are gone with the items.
    popUp->OnMouseMove(0, 512, 230);
    // The point lies on Help, which would have answered while the menu was up.
    popUp->OnLButtonUp(0, 512, 230);
    EXPECT_EQ(popUp->TakeCommand(), "");
}

// The rail has two scales. Offsets 75 to 250 cost 5 a step, so 175 is -500 and 250 is -875; from
// 251 to 317 a step costs 25, from -4400 down to -6050.
TEST(VolumeScale, EveryVolumeADragSetsMapsBackToItsOffset) {
    struct Case {
        int volume;
        int offset;
    };
    // -875 takes the fine part of the rail; levels no drag sets are clamped
    // into the part their branch covers.
    for (const Case c : {Case{0, 75}, Case{-500, 175}, Case{-875, 250}, Case{-880, 251}, Case{-4400, 251},
                         Case{-6050, 317}, Case{300, 75}, Case{-9000, 317}, Case{INT_MIN, 317}, Case{INT_MAX, 75}}) {
        // The level -880 lies in the gap between the scales and goes to 251, the first coarse
        // offset. The integer limits show that extreme levels end at the rail's ends without
        // overflowing on the way.
        EXPECT_EQ(OffsetOfVolume(c.volume), c.offset) << c.volume;
    }
    for (const Case c : {Case{0, 75}, Case{-875, 250}, Case{-4400, 251}, Case{-6050, 317}, Case{-500, 175}}) {
        EXPECT_EQ(VolumeAtOffset(c.offset), c.volume) << c.offset;
    }
    // Going from offset to volume and back has to be exact at each step, or a cursor would jump
    // when the panel is opened again.
    for (int k = kVolumeOffsetTop; k <= kVolumeOffsetBottom; ++k) {
        ASSERT_EQ(OffsetOfVolume(VolumeAtOffset(k)), k);
    }
}

class PopUpVolumes : public PopUpTest {
protected:
    // The options panel shown, the effects at `effects` and the music at `music`.
    std::unique_ptr<PopUp> OpenPanel(int effects = -500, int music = 0) {
        // Both levels are set before the pop-up is made, because its cursors take their starting
        // offsets from them.
        g_SoundManager->SetEffectsVolume(effects);
        g_SoundManager->SetMusicVolume(music);
        auto popUp = Make(512, true);
        OpenFully(*popUp);
        return popUp;
    }
    // Presses five pixels inside the cursor and moves to the given height. The button stays down,
    // so a caller that wants the drag to end has to release it.
    static void Drag(PopUp& popUp, const HitRect& from, int toY) {
        popUp.OnLButtonDown(0, from.left + 5, from.top + 5);
        popUp.OnMouseMove(0, from.left + 5, toY);
    }
};

TEST_F(PopUpVolumes, DraggingTheMusicCursorSetsTheMusicVolumeAtOnce) {
    // The offset is the pointer's height less 191, held between 75 and 317. So 441 gives 250,
    // while 700 would give 509 and stops at 317, and 100 would give -91 and stops at 75.
    struct Case {
        int pointerY;
        int offset;
        int volume;
    };
    // Above the rail and below it the cursor stays at its ends.
    for (const Case c :
         {Case{441, 250, -875}, Case{442, 251, -4400}, Case{700, 317, -6050}, Case{100, 75, 0}, Case{366, 175, -500}}) {
        SCOPED_TRACE(c.pointerY);
        // A fresh panel for each case also puts both volumes back to their defaults, so no case
        // starts from the last one's drag.
        auto popUp = OpenPanel();
        Drag(*popUp, popUp->GetMusicCursorRect(), c.pointerY);
        EXPECT_EQ(popUp->GetMusicCursorOffset(), c.offset);
        EXPECT_EQ(popUp->GetMusicCursor().GetPosition(), (Point{563, 173 + c.offset}));
        // The hit area travels with the picture and is 37 pixels high, so its bottom is 173 + 37
        // plus the offset.
        EXPECT_TRUE(SameRect(popUp->GetMusicCursorRect(), {563, 173 + c.offset, 619, 210 + c.offset}));
        EXPECT_EQ(g_SoundManager->GetMusicVolume(), c.volume);
        EXPECT_EQ(g_SoundManager->GetEffectsVolume(), -500);
        ClearSounds();
        popUp->OnLButtonUp(0, 568, c.pointerY);
        // Releasing the music cursor plays no test sound; that belongs to the effects cursor.
        EXPECT_EQ(TestSoundPlays(), 0);
        // Moves after the release drag nothing.
        popUp->OnMouseMove(0, 568, 500);
        // A drag still going on would have taken the cursor to 500 - 191 = 309.
        EXPECT_EQ(popUp->GetMusicCursorOffset(), c.offset);
    }
}

TEST_F(PopUpVolumes, OneStepPastTheFinePartDropsToMinus4400) {
    auto popUp = OpenPanel(-500, -875);
    EXPECT_EQ(popUp->GetMusicCursorOffset(), 250);  // reopened after a drag to -875
    // One pixel below offset 250 the coarse scale begins, so the level falls from -875 to -4400 in
    // a single step.
    Drag(*popUp, popUp->GetMusicCursorRect(), 191 + 251);
    EXPECT_EQ(g_SoundManager->GetMusicVolume(), -4400);
}

TEST_F(PopUpVolumes, ReleasingTheEffectsCursorPlaysTheTestSoundAtTheNewLevel) {
    auto popUp = OpenPanel();
    Drag(*popUp, popUp->GetEffectsCursorRect(), 191 + 317);
    EXPECT_EQ(g_SoundManager->GetEffectsVolume(), -6050);
    EXPECT_EQ(g_SoundManager->GetMusicVolume(), 0);
    ClearSounds();
    // The release is far from the cursor and still ends the drag, so the sound does not depend on
    // where the button comes up.
    popUp->OnLButtonUp(0, 0, 0);
    EXPECT_EQ(TestSoundPlays(), 1);
    EXPECT_EQ(Plays("Clic"), 1);
    // The next pop-up shows both where they were left.
    auto reopened = Make(512, true);
    // The new pop-up gets these offsets from the sound manager, which kept the level set by the
    // drag.
    EXPECT_EQ(reopened->GetEffectsCursorOffset(), 317);
    EXPECT_EQ(reopened->GetMusicCursorOffset(), 75);
}

TEST_F(PopUpVolumes, APressOutsideBothCursorsDragsNothing) {
    auto popUp = OpenPanel();
    // This point lies between the two cursors and below both: the effects cursor ends at x 466 and
    // y 385, and the music cursor starts at x 563.
    popUp->OnLButtonDown(0, 512, 400);
    popUp->OnMouseMove(0, 512, 500);
    EXPECT_EQ(popUp->GetEffectsCursorOffset(), 175);
    EXPECT_EQ(popUp->GetMusicCursorOffset(), 75);
}

TEST(PopUpWithoutDevices, TheCursorsStartAtTheTopWithoutASoundManagerAndNothingIsMade) {
    // The globals are kept aside and put back at the end, so that later tests find them as they
    // were. The inner block destroys the pop-up while both are still null, which takes its
    // destructor through the same case.
    SoundManager* previousSounds = g_SoundManager;
    Renderer* previousRenderer = g_Renderer;
    g_SoundManager = nullptr;
    g_Renderer = nullptr;
    {
        PopUp popUp(512, true);
        EXPECT_EQ(popUp.GetEffectsCursorOffset(), 75);
        // An image handle of 0 means that no sprite was made.
        EXPECT_EQ(popUp.GetItemImage(0), 0u);
        for (int tick = 0; tick < 60; ++tick) {
            popUp.Update();
        }
        // With the cursors at offset 75 the effects cursor covers 410 to 466 across and 248 to 285
        // down. The press therefore lands on it, and the drag and the release run without a sound
        // manager.
        popUp.OnLButtonDown(0, 420, 250);
        popUp.OnMouseMove(0, 420, 500);
        popUp.OnLButtonUp(0, 420, 500);
    }
    g_SoundManager = previousSounds;
    g_Renderer = previousRenderer;
}

TEST(PopUpWithoutAudioDevice, ADraggedMusicLevelIsKept) {
    TempWorkdir workdir;
    HeadlessEngine engine(false);
    PopUp popUp(512, true);
    for (int tick = 0; tick < 100 && popUp.GetOptionsMode() != PopUp::OptionsMode::Shown; ++tick) {
        popUp.Update();
    }
    const HitRect music = popUp.GetMusicCursorRect();
    popUp.OnLButtonDown(0, music.left + 1, music.top + 1);
    // Height 191 + 200 gives offset 200, which is 125 steps below the top at -5 each: -625.
    popUp.OnMouseMove(0, music.left + 1, 191 + 200);
    EXPECT_EQ(g_SoundManager->GetMusicVolume(), -625);
    // A second pop-up, made while the first still exists, reads the level back as the same offset,
    // so the sound manager holds it even without a device.
    EXPECT_EQ(PopUp(512, true).GetMusicCursorOffset(), 200);
}

}  // namespace
