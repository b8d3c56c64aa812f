// Without their pictures (no Data folder) the pop-up menu, its volume panel
// and the score screen still open, answer and close.

#include <gtest/gtest.h>

#include <vector>

#include "flow/pop_up.h"
#include "flow/reference_curve.h"
#include "flow/score_screen.h"
#include "flow/score_screen_layout.h"
#include "tests/support/headless_engine.h"
#include "tests/support/temp_workdir.h"

namespace {

TEST(OverlaysMissingArtTest, ThePopUpOpensAnswersAndClosesWithoutAnyPicture) {
    // Locals are destroyed in reverse order, so the engine goes first and the working directory
    // outlasts it.
    TempWorkdir workdir(TempWorkdir::DataLink::None);
    HeadlessEngine engine;
    PopUp popUp(512, false);
    // The tick cap turns a stage that is never reached into a failed expectation instead of a
    // hang.
    for (int tick = 0; tick < 200 && popUp.GetOpeningStage() != PopUp::OpeningStage::Ready; ++tick) {
        popUp.Update();
    }
    EXPECT_EQ(popUp.GetOpeningStage(), PopUp::OpeningStage::Ready);
    // With the menu centred on 512 the Options item spans 455 to 568 across and 337 to 369 down,
    // so this point hits it with no picture loaded.
    popUp.OnMouseMove(0, 512, 350);
    popUp.OnLButtonUp(0, 512, 350);
    EXPECT_EQ(popUp.TakeCommand(), "Options");
    // No hub runs here, so the test itself answers the word by opening the volume panel.
    popUp.OpenOptions();
    for (int tick = 0; tick < 100 && popUp.GetOptionsMode() != PopUp::OptionsMode::Shown; ++tick) {
        popUp.Update();
    }
    EXPECT_EQ(popUp.GetOptionsMode(), PopUp::OptionsMode::Shown);
    // The cursors still take presses where their pictures would be.
    const HitRect music = popUp.GetMusicCursorRect();
    popUp.OnLButtonDown(0, music.left + 1, music.top + 1);
    // The pointer's height less 191 is the cursor's offset: 600 gives 409, which is held at the
    // rail's end, 317, where the volume is -6050.
    popUp.OnMouseMove(0, music.left + 1, 600);
    EXPECT_EQ(g_SoundManager->GetMusicVolume(), -6050);
    popUp.BeginClose();
    for (int tick = 0; tick < 100 && !popUp.IsClosed(); ++tick) {
        popUp.Update();
    }
    EXPECT_TRUE(popUp.IsClosed());
}

TEST(OverlaysMissingArtTest, TheScoreScreenRunsItsWholeScriptWithoutAnyPicture) {
    TempWorkdir workdir(TempWorkdir::DataLink::None);
    HeadlessEngine engine;
    ScoreScreen screen(ScoreType::Puzzle, {1000, 2000}, ReferenceCurve(ScoreType::Puzzle), "vosk");
    for (int tick = 0; tick < 1000 && screen.GetPresentation() != ScoreScreen::Presentation::Interactive; ++tick) {
        screen.Update();
    }
    EXPECT_EQ(screen.GetPresentation(), ScoreScreen::Presentation::Interactive);
    // One pixel inside the button's top-left corner, taken from the layout constant and so
    // independent of the picture.
    screen.OnMouseMove(0, kScoreOkButton.rect.left + 1, kScoreOkButton.rect.top + 1);
    screen.OnLButtonUp(0, kScoreOkButton.rect.left + 1, kScoreOkButton.rect.top + 1);
    EXPECT_TRUE(screen.IsOkPressed());
    screen.BeginClose();
    for (int tick = 0; tick < 100 && !screen.IsClosed(); ++tick) {
        screen.Update();
    }
    EXPECT_TRUE(screen.IsClosed());
}

}  // namespace
