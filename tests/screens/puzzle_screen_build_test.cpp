// The Puzzle screen's decor and level build, and its input handlers.

#include "tests/screens/puzzle_screen_test_bed.h"

#include "screens/progress_bar.h"
#include "screens/time_bonus_counter.h"
#include "screens/tuto_pop_up.h"

namespace {

// The constructor makes only the decor. Board, panels and waiting tile come with the first tick,
// so the board is checked to be null before Tick() and used after it.
TEST_F(PuzzleScreenTest, LevelEightBuildsItsBoardPanelsAndItemsOnTheFirstUpdate) {
    Make(8);
    EXPECT_EQ(screen->GetName(), "PuzzleScreen");
    EXPECT_EQ(screen->GetBoard(), nullptr);
    EXPECT_EQ(screen->GetBoardCentreX(), 512);
    // The decor: three pawns, the bonus picture of three colours.
    ASSERT_EQ(screen->GetPawns().size(), 3u);
    const Point pawns[3] = {{40, 289}, {120, 349}, {40, 409}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Record(screen->GetPawns()[i]->GetSprite()).x, pawns[i].x) << i;
        EXPECT_EQ(Record(screen->GetPawns()[i]->GetSprite()).y, pawns[i].y) << i;
    }
    EXPECT_EQ(ImageOf(screen->GetBonusValue().GetSprite()), "Data/Images/Bonus300.png");
    EXPECT_EQ(Record(screen->GetBonusValue().GetSprite()).x, 552);
    EXPECT_EQ(Record(screen->GetBonusValue().GetSprite()).y, 355);
    EXPECT_EQ(screen->GetDecorations().size(), 30u);

    Tick();
    ASSERT_NE(Board(), nullptr);
    EXPECT_EQ(Board()->GetOriginX(), 260);
    EXPECT_EQ(Board()->GetOriginY(), 204);
    EXPECT_EQ(Board()->CountPlayableCells(), 27);
    EXPECT_EQ(Board()->GetTileCount(), 27);
    // Sides run clockwise from the top: top, right, bottom, left. The points lie evenly about
    // (580, 332), 192 pixels above and below it and 364 to either side.
    const Point entries[4] = {{580, 140}, {944, 332}, {580, 524}, {216, 332}};
    for (int side = 0; side < 4; ++side) {
        EXPECT_EQ(screen->GetEntryPoint(side), entries[side]) << side;
    }
    EXPECT_EQ(screen->GetIntroState(), PuzzleScreen::IntroState::PanelsAppearing);
    const ProgressBar& bar = *screen->GetProgressBar();
    // One step for each playable cell, so this must equal the 27 counted on the board.
    EXPECT_EQ(bar.GetStepCount(), 27);
    // Gems first at every ninth step, then the black pawn at 14 and the bomb
    // at 16; nothing else.
    for (int step = 1; step <= 27; ++step) {
        // Kinds 1 to 3 are gems by colour and sit at steps 6, 12 and 18. A kind of 0 means the
        // step carries no item.
        const int kind = step == 6    ? 1
                         : step == 12 ? 2
                         : step == 18 ? 3
                         : step == 14 ? ProgressBar::kBlack
                         : step == 16 ? ProgressBar::kBomb
                                      : 0;
        EXPECT_EQ(bar.GetItemKind(step), kind) << step;
    }
    EXPECT_EQ(bar.GetFirstStarX(), 383);
    // 27 cells x 3 colours x 7 = 567, raised to 575.
    EXPECT_EQ(screen->GetTimeBonus()->GetValue(), 575);
    // The waiting tile slides down from above the screen onto entry point 0.
    ASSERT_NE(screen->GetWaitingTile(), nullptr);
    // Only y changes during the slide; x has its final value from the start.
    EXPECT_EQ(screen->GetWaitingTile()->GetPosition().x, 580);
    EXPECT_LT(screen->GetWaitingTile()->GetPosition().y, 140);
    ASSERT_TRUE(TickUntil([&] { return !screen->GetWaitingTile()->IsAnimating(); }, 200));
    EXPECT_EQ(screen->GetWaitingTile()->GetPosition(), (Point{580, 140}));
    EXPECT_TRUE(TickUntilPlaying());
}

TEST_F(PuzzleScreenTest, LevelZeroWaitsForItsHelpScreenThenBuildsOnTheNextUpdate) {
    Make(0);
    Tick();
    ASSERT_NE(screen->GetHelpScreen(), nullptr);
    EXPECT_EQ(screen->GetBoard(), nullptr);
    // Fifty further ticks show that it is the open help that holds the build back, not a short
    // delay.
    Ticks(50);
    EXPECT_EQ(screen->GetBoard(), nullptr);
    EXPECT_EQ(screen->GetIntroState(), PuzzleScreen::IntroState::NotStarted);
    // The menu button answers the pointer while the first help is open.
    TakeSounds();
    screen->OnMouseMove(0, 100, 720);
    EXPECT_TRUE(screen->IsMenuHovered());
    EXPECT_TRUE(Has(TakeSounds(), "Data/Sounds/MouseOver.wav"));
    screen->OnMouseMove(0, 700, 500);

    Click({700, 500});
    EXPECT_TRUE(screen->GetPendingCommand().empty());  // the word is the help's
    // Closing takes two ticks: this one removes the help and asks for the start, the next one
    // builds the board. A test that goes on at once after the click needs both.
    Tick();
    EXPECT_EQ(screen->GetHelpScreen(), nullptr);
    EXPECT_EQ(screen->GetIntroState(), PuzzleScreen::IntroState::StartRequested);
    EXPECT_EQ(screen->GetBoard(), nullptr);
    Tick();
    ASSERT_NE(Board(), nullptr);
    const Point entries[4] = {{580, 108}, {836, 332}, {580, 556}, {324, 332}};
    for (int side = 0; side < 4; ++side) {
        EXPECT_EQ(screen->GetEntryPoint(side), entries[side]) << side;
    }
    EXPECT_EQ(screen->GetProgressBar()->GetStepCount(), 20);
    EXPECT_TRUE(screen->GetProgressBar()->HasItem(6));
    EXPECT_TRUE(screen->GetProgressBar()->HasItem(12));
    // The rounding is the one of level 8, up to a multiple of 25. For 20 cells, two colours would
    // give 20 x 2 x 7 = 280, raised to 300.
    EXPECT_EQ(screen->GetTimeBonus()->GetValue(), 300);
    EXPECT_EQ(screen->GetIntroState(), PuzzleScreen::IntroState::PanelsAppearing);
}

TEST_F(PuzzleScreenTest, TimedLevelZeroPutsTheChronoOnTheTopCellAndTheHandAtTheFarEnd) {
    Make(0, true);
    EXPECT_EQ(screen->GetName(), "TimedPuzzleScreen");
    Tick();
    ASSERT_NE(screen->GetHelpScreen(), nullptr);
    Click({10, 10});
    // The first tick closes the help, the second builds the level.
    Ticks(2);
    ASSERT_NE(Board(), nullptr);
    ASSERT_NE(screen->GetChronoGroup(), nullptr);
    EXPECT_EQ(screen->GetChronoGroup()->GetPosition(), (Point{576, 127}));
    // The untimed level has this point at x = 580. Here the chrono takes the place above the
    // middle, so the tiles come in further right.
    EXPECT_EQ(screen->GetEntryPoint(0), (Point{748, 108}));
    const std::vector<Point>& path = screen->GetClockPath();
    ASSERT_GE(path.size(), 3u);
    // The chrono's position plus (36, 45): 576 + 36 = 612 and 127 + 45 = 172.
    EXPECT_EQ(path[0], (Point{612, 172}));
    // Point 0 is the chrono's own; from point 1 on the hand runs in straight
    // horizontal and vertical lines.
    for (std::size_t i = 2; i < path.size(); ++i) {
        // The two comparisons must differ: a slanting step makes both false, a repeated point
        // makes both true, and either fails the check.
        EXPECT_TRUE((path[i].x == path[i - 1].x) != (path[i].y == path[i - 1].y)) << i;
    }

    // The clock position is an index into the path that counts down, from the last point at the
    // start to 0 at the chrono.
    EXPECT_EQ(screen->GetClockPosition(), static_cast<int>(path.size()) - 1);
    EXPECT_EQ(screen->GetHandGroup()->GetPosition(), (Point{path.back().x - 20, path.back().y - 20}));
    // Speed 3 gives 200 - 0 = 200 ticks, speed 2 gives 200 - (175 >> 1) = 200 - 87 = 113, and
    // speed 1 gives 200 - (350 >> 1) = 25. The shift drops the half.
    EXPECT_EQ(screen->GetClockStepTicks(), 200 - (((3 - level->clockSpeed) * 175) >> 1));
}

TEST_F(PuzzleScreenTest, ClicksAndKeysReachTheRightPlace) {
    Make(8);
    ASSERT_TRUE(TickUntilPlaying());
    TakeSounds();
    const Point cell = Board()->CellToPixel(2, 2);

    // A click on a cell queues one quarter turn of it.
    screen->OnLButtonUp(0, cell.x + 10, cell.y + 10);
    ASSERT_EQ(screen->GetQueuedOrderCount(), 1);
    const AnimationOrder& order = *screen->GetFirstOrder();
    EXPECT_EQ(order.kind, "Rotation90Degres");
    EXPECT_EQ(order.cellX, 2);
    EXPECT_EQ(order.cellY, 2);
    EXPECT_EQ(order.speed, 5);
    EXPECT_TRUE(Has(TakeSounds(), "Data/Sounds/Clic.wav"));
    Tick();
    EXPECT_EQ(screen->GetQueuedOrderCount(), 0);

    // Outside the board: a click sound and nothing else.
    screen->OnLButtonUp(0, 5, 5);
    EXPECT_EQ(screen->GetQueuedOrderCount(), 0);
    EXPECT_TRUE(Has(TakeSounds(), "Data/Sounds/Clic.wav"));

    // The menu button's rectangle takes its left and top edges only.
    screen->OnMouseMove(0, 204, 748);
    EXPECT_FALSE(screen->IsMenuHovered());
    screen->OnMouseMove(0, 30, 700);
    EXPECT_TRUE(screen->IsMenuHovered());
    EXPECT_TRUE(Has(TakeSounds(), "Data/Sounds/MouseOver.wav"));
    // The pointer moves within the button, and the sound belongs to entering it, so it must not
    // play again.
    screen->OnMouseMove(0, 31, 701);
    EXPECT_FALSE(Has(TakeSounds(), "Data/Sounds/MouseOver.wav"));
    screen->OnLButtonUp(0, 31, 701);
    EXPECT_EQ(screen->TakeCommand(), "Menu");
    screen->OnMouseMove(0, 500, 10);

    // Key 27 asks for the menu when it is released. Releasing 32 or pressing 27 must leave the
    // command empty, and the earlier TakeCommand has already cleared the old word.
    screen->OnKeyUp(27, 1, 0);
    EXPECT_EQ(screen->TakeCommand(), "Menu");
    screen->OnKeyUp(32, 1, 0);
    screen->OnKeyDown(27, 1, 0);
    EXPECT_EQ(screen->TakeCommand(), "");
}

TEST_F(PuzzleScreenTest, AnOpenHelpScreenTakesTheClicksAndTheGameHearsNoKeys) {
    Make(8);
    ASSERT_TRUE(TickUntilPlaying());
    screen->ShowHelp();
    ASSERT_NE(screen->GetHelpScreen(), nullptr);
    const Point cell = Board()->CellToPixel(2, 2);
    // Kept to show that the waiting tile stands still during the 30 ticks below, so the game is
    // held while the help is open.
    const Point before = screen->GetWaitingTile()->GetPosition();

    screen->OnKeyUp(27, 1, 0);
    EXPECT_EQ(screen->GetPendingCommand(), "");
    // The menu button still answers the pointer through the help.
    TakeSounds();
    screen->OnMouseMove(0, 40, 710);
    EXPECT_TRUE(screen->IsMenuHovered());
    EXPECT_TRUE(Has(TakeSounds(), "Data/Sounds/MouseOver.wav"));
    Ticks(30);
    EXPECT_EQ(screen->GetWaitingTile()->GetPosition(), before);
    // A click there, hovered or not, goes to the help alone.
    screen->OnLButtonUp(0, 40, 710);
    EXPECT_EQ(screen->GetPendingCommand(), "");
    screen->OnLButtonUp(0, cell.x + 5, cell.y + 5);
    EXPECT_EQ(screen->GetQueuedOrderCount(), 0);
    EXPECT_EQ(screen->GetHelpScreen()->GetPendingCommand(), "Play");
    Tick();
    EXPECT_EQ(screen->GetHelpScreen(), nullptr);
    // Nothing is rebuilt; play goes on.
    EXPECT_EQ(screen->GetIntroState(), PuzzleScreen::IntroState::Playing);
    screen->OnKeyUp(27, 1, 0);
    EXPECT_EQ(screen->TakeCommand(), "Menu");
}

TEST_F(PuzzleScreenTest, DeletingTheScreenGivesBackEverySpriteAndSound) {
    // Counted before the screen exists, so the same number must come back once it is deleted.
    const int spritesBefore = engine.GetRenderer().GetSpriteCount();
    Make(8, true);
    ASSERT_TRUE(TickUntilPlaying());
    // Shows that the screen really made sprites and loaded its bell; otherwise the checks after
    // the reset would prove nothing.
    EXPECT_GT(engine.GetRenderer().GetSpriteCount(), spritesBefore + 40);
    EXPECT_TRUE(engine.GetSoundManager().IsLoaded("Bell2"));
    screen.reset();
    EXPECT_EQ(engine.GetRenderer().GetSpriteCount(), spritesBefore);
    EXPECT_FALSE(engine.GetSoundManager().IsLoaded("Gemme"));
    EXPECT_FALSE(engine.GetSoundManager().IsLoaded("Bell2"));
    // This sound must outlive the screen, so the screen may not simply unload everything the sound
    // manager holds.
    EXPECT_TRUE(engine.GetSoundManager().IsLoaded("Clic"));
}

}  // namespace
