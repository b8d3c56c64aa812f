#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/frame_counter.h"
#include "flow/pop_up.h"
#include "tests/support/board_screen.h"
#include "tests/support/game_test_fixture.h"

namespace {

// The hub with the real pop-up over stand-in screens.
class PopUpHubTest : public GameTest {
protected:
    // Starts a hub for a player at Puzzle level 2, the level the restart test later finds in the
    // journal. The first update and the emptied journal leave start-up entries out of what a test
    // reads.
    void StartWithRealPopUp(bool boardScreens = false) {
        WritePlayer("Ann", PlayerMode::Puzzle, 2);
        ScreenFactories factories = stage.Factories();
        factories.popUp = [](int centreX, bool optionsOnly) -> std::unique_ptr<Screen> {
            return std::make_unique<PopUp>(centreX, optionsOnly);
        };
        if (boardScreens) {
            factories.puzzleScreen = [](const PuzzleLevel&, Player*, bool timed) -> std::unique_ptr<Screen> {
                return std::make_unique<BoardScreen>("PuzzleScreen", timed);
            };
        }
        game = std::make_unique<Game>(factories);
        game->Update();
        stage.Take();
    }
    // Null when no pop-up is open. The tests ask again after each update instead of keeping the
    // pointer, since the hub drops the pop-up once it has closed.
    PopUp* Open() const { return dynamic_cast<PopUp*>(game->GetPopUp()); }
    // Ticks until the pop-up is ready for the pointer.
    void TickUntilReady() {
        // Either end state stops the wait: the items are ready, or the volume panel is shown when
        // the pop-up was opened for the options alone.
        for (int tick = 0; tick < 200 && Open() != nullptr && Open()->GetOpeningStage() != PopUp::OpeningStage::Ready &&
                           Open()->GetOptionsMode() != PopUp::OptionsMode::Shown;
             ++tick) {
            game->Update();
        }
    }
    // Counts the hub updates the closing fades take, giving up at 200.
    int TicksUntilClosed() {
        int ticks = 0;
        while (game->GetPopUp() != nullptr && ticks < 200) {
            game->Update();
            ++ticks;
        }
        return ticks;
    }
};

TEST_F(PopUpHubTest, TheGameStandsStillUnderThePopUpAndGoesOnAfterEscape) {
    StartWithRealPopUp();
    Play("PlayPuzzle");
    StageScreen& puzzle = stage.Get("PuzzleScreen");
    puzzle.SetCommand("Menu");
    game->Update();
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Open()->GetCentreX(), 512);  // the stand-in has no board
    // Taken after the update that opened the pop-up, so a later rise could come only from the
    // sixty ticks below.
    const int updates = puzzle.updates;
    const unsigned frames = g_FrameCounter;
    stage.Take();
    for (int tick = 0; tick < 60; ++tick) {
        game->Update();
        game->OnMouseMove(0, 300, 300);
        game->OnRButtonDown(0, 300, 300);
        game->OnLButtonDown(0, 300, 300);
        game->OnKeyDown(37, 0, 0);
    }
    EXPECT_EQ(puzzle.updates, updates);
    EXPECT_EQ(g_FrameCounter, frames);
    for (const std::string& line : stage.Take()) {
        // Searching backwards from position 0 can match only at the start of the line, so this
        // says that no line begins with an input event of the level.
        EXPECT_EQ(line.rfind("PuzzleScreen.On", 0), std::string::npos) << line;
    }
    game->OnKeyUp(27, 0, 0);
    game->Update();
    ASSERT_NE(Open(), nullptr);  // closing, not gone yet
    EXPECT_EQ(Open()->GetClosingStage(), PopUp::ClosingStage::ItemsFadingOut);
    // The items need six ticks to fade and the background twenty more, so the pop-up outlasts the
    // key by well over 20.
    EXPECT_GT(TicksUntilClosed(), 20);
    game->Update();
    EXPECT_GT(puzzle.updates, updates);
    EXPECT_GT(g_FrameCounter, frames);
}

TEST_F(PopUpHubTest, OverTheBoardThePopUpCentresOnIt) {
    StartWithRealPopUp(true);
    Play("PlayPuzzle");
    ASSERT_EQ(game->GetCurrentScreen()->GetBoardCentreX(), BoardScreen::kCentreX);
    game->GetCurrentScreen()->SetCommand("Menu");
    game->Update();
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Open()->GetCentreX(), 612);
    TickUntilReady();
    // The panel's left edge lies 170 pixels left of the centre: 612 - 170 = 442.
    EXPECT_EQ(Open()->GetPanel().GetPosition(), (Point{442, 173}));
    // The Resume game item, 100 pixels right of the screen's centre.
    game->OnMouseMove(0, 612, 290);
    // Around 512 the item would end at x 607, so a hit at 612 also shows that the hit area moved
    // with the board.
    game->OnLButtonUp(0, 612, 290);
    game->Update();
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Open()->GetClosingStage(), PopUp::ClosingStage::ItemsFadingOut);
}

TEST_F(PopUpHubTest, OptionsFromTheMainMenuOpenTheVolumePanelAloneAndOkClosesIt) {
    StartWithRealPopUp();
    stage.Get("MasterScreen").SetCommand("Options");
    game->Update();
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Open()->GetOptionsMode(), PopUp::OptionsMode::Requested);
    TickUntilReady();
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(g_Renderer->GetSprite(Open()->GetItemImage(static_cast<std::size_t>(i))).alpha, 0);
    }
    // A drag of the music cursor reaches the sound manager.
    const HitRect music = Open()->GetMusicCursorRect();
    game->OnLButtonDown(0, music.left + 3, music.top + 3);
    game->OnMouseMove(0, music.left + 3, 191 + 150);
    // The pointer at 191 + 150 puts the cursor at offset 150. That is 75 steps below the top
    // offset of 75, at -5 a step: -375.
    game->OnLButtonUp(0, music.left + 3, 191 + 150);
    EXPECT_EQ(g_SoundManager->GetMusicVolume(), -375);
    const int menuUpdates = stage.Get("MasterScreen").updates;
    game->OnMouseMove(0, 512, 540);
    game->OnLButtonUp(0, 512, 540);
    EXPECT_GT(TicksUntilClosed(), 20);
    // The menu gets no update even on the tick that removes the pop-up; the next one reaches it
    // again.
    EXPECT_EQ(stage.Get("MasterScreen").updates, menuUpdates);
    game->Update();
    EXPECT_EQ(stage.Get("MasterScreen").updates, menuUpdates + 1);
}

TEST_F(PopUpHubTest, RestartLevelAndHelpLeaveAtOnce) {
    StartWithRealPopUp();
    Play("PlayPuzzle");
    // Help comes first because it keeps the level's screen, while the restart builds a new one.
    // The current screen is therefore fetched afresh in each pass.
    for (const char* word : {"Help", "RestartLevel"}) {
        SCOPED_TRACE(word);
        game->GetCurrentScreen()->SetCommand("Menu");
        game->Update();
        TickUntilReady();
        stage.Take();
        const HitRect rect = word == std::string("Help") ? HitRect{478, 217, 546, 245} : HitRect{411, 400, 613, 428};
        game->OnMouseMove(0, rect.left + 1, rect.top + 1);
        game->OnLButtonUp(0, rect.left + 1, rect.top + 1);
        game->Update();
        // A single update after the click removes the pop-up, with none of the fading that Resume
        // goes through.
        EXPECT_EQ(game->GetPopUp(), nullptr);
        const auto journal = stage.Take();
        EXPECT_TRUE(Contains(
            journal, word == std::string("Help") ? "PuzzleScreen.ShowHelp" : "new PuzzleScreen level=2 player=Ann"));
    }
}

}  // namespace
