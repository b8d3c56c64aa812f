// The Puzzle screen in play: quarter turns, the settle loop, the victory and
// defeat sequences, the clock.

#include "tests/screens/puzzle_screen_test_bed.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "board/board_layout.h"
#include "platform/debug_log.h"
#include "screens/progress_bar.h"
#include "screens/score_panel.h"
#include "screens/time_bonus_counter.h"
#include "screens/tuto_pop_up.h"

namespace {

using Result = PuzzleScreen::ResultState;

// Turns every tile of the board into a black pawn: nothing fits any more
// and no quarter turn can change that.
void BlackenBoard(CSquareGrid& board) {
    for (int x = 0; x < board.GetColumns(); ++x) {
        for (int y = 0; y < board.GetRows(); ++y) {
            if (!board.IsCellPlayable(x, y)) continue;
            // The old tile goes first so that the cell is empty when the black one is placed.
            board.RemoveTileAt(x, y);
            std::unique_ptr<TileBase> black = board.NewBlackTile();
            // A failed ASSERT leaves this helper only, and the calling test goes on. It also needs
            // the function to return void.
            ASSERT_TRUE(board.PlaceTile(black, x, y, false, nullptr));
        }
    }
}

// Follows one capture through its whole chain: queued turns, the star, the refill from the next
// side and the end of the move. Each wait has its own limit, so a stage that hangs fails at that
// stage.
TEST_F(PuzzleScreenTest, AClickTurnsATileThatIsCapturedAndTheBoardFillsUpFromTheNextSide) {
    Make(8);
    ASSERT_TRUE(TickUntilPlaying());
    // FindMove reads the board as it stands, so tiles must have stopped moving before it is asked.
    ASSERT_TRUE(TickUntil([&] { return !screen->IsMoveUnderWay() && !Board()->IsBusy(); }, 300));
    const std::optional<PuzzlePlayer::Move> move = PuzzlePlayer::FindMove(*Board());
    ASSERT_TRUE(move.has_value());
    // The cell must have a tile and no star yet, or the capture would not raise the star count
    // that the wait below depends on.
    ASSERT_FALSE(Board()->IsCellMarked(move->cell.x, move->cell.y));
    ASSERT_TRUE(Board()->FindTileAtCell(move->cell.x, move->cell.y, nullptr));
    const int tiles = Board()->GetTileCount();
    const int stars = Board()->CountRunningStars();
    Ticks(10);
    const int idleBefore = screen->GetIdleCounter();
    ASSERT_GT(idleBefore, 0);

    const Point at = Board()->CellToPixel(move->cell.x, move->cell.y);
    // One click asks for one quarter turn, so a move of three turns needs three clicks. Adding 32
    // aims at the middle of the cell.
    for (int i = 0; i < move->turns; ++i) Click({at.x + 32, at.y + 32});
    EXPECT_EQ(screen->GetQueuedOrderCount(), move->turns);
    // One order a tick, each a quarter turn of 5 ticks.
    Tick();
    EXPECT_EQ(screen->GetQueuedOrderCount(), move->turns - 1);
    EXPECT_TRUE(screen->IsMoveUnderWay());
    // The capture takes the tile off, lights its star and turns the ring.
    ASSERT_TRUE(TickUntil([&] { return Board()->CountRunningStars() > stars; }, 5 * move->turns + 20));
    EXPECT_TRUE(Board()->IsCellMarked(move->cell.x, move->cell.y));
    EXPECT_LT(Board()->GetTileCount(), tiles);
    EXPECT_LT(screen->GetIdleCounter(), 5 * move->turns + 20);
    EXPECT_NE(screen->GetCapturePoint(), (Point{0, 0}));

    // Gravity, the push and the placement; then the next tile comes from the
    // right: it starts off screen and eases onto entry point 1.
    ASSERT_TRUE(TickUntil([&] { return screen->GetEntrySide() == 1; }, 300));
    const TileBase* next = screen->GetWaitingTile();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->IsAnimating());
    EXPECT_GT(next->GetPosition().x, 944);
    EXPECT_EQ(next->GetPosition().y, 332);
    ASSERT_TRUE(TickUntil([&] { return !screen->GetWaitingTile()->IsAnimating(); }, 100));
    EXPECT_EQ(screen->GetWaitingTile()->GetPosition(), (Point{944, 332}));
    // The board fills up again and the move ends.
    ASSERT_TRUE(TickUntil([&] { return !screen->IsMoveUnderWay(); }, 3000));
    // The captured tile has been replaced, so the count is back at its value before the click.
    EXPECT_EQ(Board()->GetTileCount(), tiles);
}

// The bot plays the level to its end while the test notes each special tile as it comes in.
// Comparing the whole list checks the order and also that no item is missing or comes twice.
TEST_F(PuzzleScreenTest, TheProgressBarsItemsComeAsWaitingTilesInTheOrderOfTheirSteps) {
    Make(8);
    PuzzlePlayer bot;
    // Items of level 8: gems of colours 1 and 2 at steps 6 and 12, a black
    // pawn at 14, a bomb at 16 and a gem of colour 3 at 18.
    const std::vector<std::string> items = {"gem 1", "gem 2", "black", "bomb", "gem 3"};
    std::vector<std::string> seen;
    // A new waiting tile comes with every change of entry side.
    int side = 0;
    // The loop ends with the first command word, which the level gives when it is won or lost. The
    // count is a limit for a game that does not end.
    for (int i = 0; i < 60000 && screen->TakeCommand().empty(); ++i) {
        const TileBase* tile = screen->GetWaitingTile();
        if (tile != nullptr && screen->GetEntrySide() != side) {
            side = screen->GetEntrySide();
            std::vector<int> sides;
            tile->GetSides(sides);
            if (tile->HasGem()) {
                // Builds a list of four copies of the first side's colour, so all four sides must
                // match it.
                EXPECT_EQ(sides, std::vector<int>(4, sides[0]));  // one colour all round
                seen.push_back("gem " + std::to_string(sides[0]));
            } else if (tile->GetBombKind() != 0) {
                EXPECT_EQ(tile->GetBombKind(), 3);
                seen.push_back("bomb");
            } else if (tile->IsBlack()) {
                seen.push_back("black");
            }
        }
        // The bot clicks after the tile has been noted, and the tick then carries out what was
        // queued.
        for (const Point at : bot.NextClicks(Board())) Click(at);
        Tick();
    }
    EXPECT_EQ(seen, items);
}

TEST_F(PuzzleScreenTest, AQuarterTurnShowsTheSidesThePlayerExpects) {
    Make(8);
    ASSERT_TRUE(TickUntilPlaying());
    ASSERT_TRUE(TickUntil([&] { return !screen->IsMoveUnderWay() && !Board()->IsBusy(); }, 300));
    // A tile that no single turn captures.
    for (int i = 0; i < Board()->GetTileCount(); ++i) {
        Point cell;
        ASSERT_TRUE(Board()->GetTileCell(i, cell));
        std::vector<int> sides;
        Board()->GetTile(i)->GetSides(sides);
        const std::optional<PuzzlePlayer::Move> move = PuzzlePlayer::FindMove(*Board());
        // Passes over the cell of the move FindMove has picked, since turning that tile could take
        // it off the board before its sides are read again.
        if (move && move->cell == cell) continue;
        const Point at = Board()->CellToPixel(cell.x, cell.y);
        Click({at.x + 32, at.y + 32});
        // A quarter turn takes 5 ticks, so 8 are enough for it to finish.
        Ticks(8);
        std::vector<int> turned;
        Board()->GetTile(i)->GetSides(turned);
        EXPECT_EQ(turned, PuzzlePlayer::TurnedSides(sides, 1));
        // One turned tile is enough; the loop is there just to find it.
        return;
    }
}

// The victory runs through a chain of waits. The test plays until the first of them, then ticks on
// and notes each state it can see from outside.
TEST_F(PuzzleScreenTest, AWonLevelRunsTheVictorySequenceStateByStateAndSaysGameWonOnce) {
    Make(8);
    PuzzlePlayer bot;
    ASSERT_TRUE(TickUntil(
        [&] {
            // The condition is tried again as the game ticks on, so the bot can play from inside
            // it.
            for (const Point at : bot.NextClicks(Board())) Click(at);
            return screen->GetResultState() != Result::Playing;
        },
        60000));
    ASSERT_EQ(screen->GetResultState(), Result::AwaitBoardForVictory);
    EXPECT_EQ(screen->GetProgressBar()->GetStep(), 27);
    EXPECT_FALSE(screen->GetScorePanel()->IsCounting());
    // Drops the sounds made during play, so the counts at the end are those of the victory alone.
    TakeSounds();
    std::vector<Result> seen{screen->GetResultState()};
    int wonWords = 0;
    int bonusAtCountDown = -1;
    for (int i = 0; i < 3000 && seen.back() != Result::Won; ++i) {
        // Taken before the tick, so this catches a word said too early. The word that comes with
        // the last state ends the loop untaken and is left for the check below.
        if (screen->TakeCommand() == "GameWon") ++wonWords;
        Tick();
        if (screen->GetResultState() != seen.back()) {
            seen.push_back(screen->GetResultState());
            // The bonus is read as the countdown comes into view. It must be above 0 here and 0 at
            // the end, which shows that it was really counted down.
            if (seen.back() == Result::CountingDownBonus) bonusAtCountDown = screen->GetTimeBonus()->GetValue();
        }
    }
    const std::vector<Result> expected = {
        Result::AwaitBoardForVictory, Result::AwaitWinPicture, Result::AwaitFinalLayout, Result::CountingDownBonus,
        Result::AwaitScoreArrival,    Result::AwaitScoreStill, Result::AwaitWinFadeOut,  Result::Won};
    // A state whose wait is already met runs in the tick of the one before.
    for (const Result state : seen) {
        EXPECT_NE(std::find(expected.begin(), expected.end(), state), expected.end());
    }
    // States may be passed over but not visited backwards. This relies on the enum listing them in
    // the order in which they run.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.back(), Result::Won);
    EXPECT_EQ(screen->TakeCommand(), "GameWon");
    // Further ticks must not say the word again, unlike the defeat word, which is repeated.
    Ticks(20);
    EXPECT_EQ(screen->TakeCommand(), "");
    EXPECT_EQ(wonWords, 0);
    EXPECT_GT(bonusAtCountDown, 0);
    EXPECT_EQ(screen->GetTimeBonus()->GetValue(), 0);
    EXPECT_FALSE(screen->GetScorePanel()->IsCounting());
    EXPECT_EQ(screen->GetWaitingTile(), nullptr);
    const std::vector<std::string> sounds = TakeSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Data/Sounds/Victory.wav"), 2);
    EXPECT_TRUE(Has(sounds, "Data/Sounds/Bonus.wav"));
    EXPECT_TRUE(Has(sounds, "Data/Sounds/Ting.wav"));
    EXPECT_EQ(engine.GetAudio().GetMusicPath(), "Data/Sounds/MainMusic.wav");
    // The pointer over the menu button no longer hovers it.
    screen->OnMouseMove(0, 40, 710);
    EXPECT_FALSE(screen->IsMenuHovered());
}

// With nothing but black tiles there is no move to hint at, so when the idle counter reaches its
// limit the level is lost instead.
TEST_F(PuzzleScreenTest, UntimedBoardWithoutAHintIsLostAfterSevenHundredFiftyIdleTicks) {
    Make(8);
    ASSERT_TRUE(TickUntilPlaying());
    ASSERT_TRUE(TickUntil([&] { return !screen->IsMoveUnderWay() && !Board()->IsBusy(); }, 300));
    BlackenBoard(*Board());
    // The counter goes back to 0 on the tick that reaches the limit, and the result has been
    // decided in that same tick.
    ASSERT_TRUE(TickUntil([&] { return screen->GetIdleCounter() == 0; }, 1000));
    EXPECT_EQ(screen->GetResultState(), Result::AwaitBoardForDefeat);
    ASSERT_TRUE(TickUntil([&] { return screen->GetResultState() == Result::AwaitGameOver; }, 200));
    ASSERT_TRUE(screen->GetNoValidMove().Exists());
    const SpriteRecord& sign = Record(screen->GetNoValidMove().GetSprite());
    EXPECT_EQ(ImageOf(screen->GetNoValidMove().GetSprite()), "Data/Images/NoValidMove.png");
    // GetPendingCommand looks at the word without taking it, so it is still there for TakeCommand
    // below.
    ASSERT_TRUE(TickUntil([&] { return screen->GetPendingCommand() == "GameLost"; }, 500));
    // The sign's centre has to end on the middle of the 1024 x 768 screen.
    EXPECT_EQ(sign.x + static_cast<int>(sign.imageWidth) / 2, 512);
    EXPECT_EQ(sign.y + static_cast<int>(sign.imageHeight) / 2, 384);
    // Left again on every tick until the hub acts on it.
    EXPECT_EQ(screen->TakeCommand(), "GameLost");
    Tick();
    EXPECT_EQ(screen->TakeCommand(), "GameLost");
}

TEST_F(PuzzleScreenTest, ABoardWithAHintShowsItInsteadOfLosing) {
    Make(8);
    ASSERT_TRUE(TickUntilPlaying());
    ASSERT_TRUE(TickUntil([&] { return !screen->IsMoveUnderWay() && !Board()->IsBusy(); }, 300));
    // The count before the hint, since other effects may already be running on the board.
    const int effects = Board()->GetEffectCount();
    ASSERT_TRUE(TickUntil([&] { return screen->GetIdleCounter() == 0; }, 1000));
    EXPECT_EQ(screen->GetResultState(), Result::Playing);
    EXPECT_GE(Board()->GetEffectCount(), effects + 5);  // the hint's five cursors
    // Starting from 0, this many ticks bring the counter to one below the limit. The next tick
    // sets it straight back to 0, so it does not read kIdleLimit from outside.
    Ticks(PuzzleScreen::kIdleLimit - 1);
    EXPECT_EQ(screen->GetIdleCounter(), PuzzleScreen::kIdleLimit - 1);
    Tick();
    EXPECT_EQ(screen->GetIdleCounter(), 0);
    EXPECT_EQ(screen->GetResultState(), Result::Playing);
}

// The hand glides from one point of its path to the next in 25, 113 or 200
// ticks by the level's clock speed, its top-left 20 pixels up and left of
// the point it has reached on the way, truncated.
TEST_F(PuzzleScreenTest, TheTimedHandTakesItsStepsAtTheClockSpeed) {
    struct Case {
        int clockSpeed;
        int ticksAStep;
    };
    // Each pass makes a fresh screen, so the speeds do not affect one another. The middle value
    // comes from 200 - (175 >> 1) = 200 - 87 = 113.
    for (const Case& c : {Case{1, 25}, Case{2, 113}, Case{3, 200}}) {
        SCOPED_TRACE(testing::Message() << "clock speed " << c.clockSpeed);
        Make(0, true);
        level->clockSpeed = c.clockSpeed;  // read as the clock runs, not before
        Tick();
        Click({512, 384});  // closes the help
        ASSERT_TRUE(TickUntilPlaying());
        const std::vector<Point> path = screen->GetClockPath();
        const int n = static_cast<int>(path.size());
        ASSERT_GE(n, 3);
        // The hand starts at n - 1. Waiting for n - 2 begins the measurement exactly at the start
        // of a step, whatever part of the first step the intro used up. The limit is the slowest
        // step plus 50 ticks.
        ASSERT_TRUE(TickUntil([&] { return screen->GetClockPosition() == n - 2; }, 200 + 50));
        const Point from = path[static_cast<std::size_t>(n - 2)];
        const Point to = path[static_cast<std::size_t>(n - 3)];
        const auto hand = [&] {
            const Point at = screen->GetHandGroup()->GetPosition();
            // Undoes the 20 pixel offset of the picture, so the result can be compared with the
            // path's own points.
            return Point{at.x + 20, at.y + 20};
        };
        EXPECT_EQ(hand(), from);
        // Stops one tick short of the full step: until then the position keeps its old index, and
        // the Tick() after the loop must change it.
        for (int tick = 1; tick < c.ticksAStep; ++tick) {
            Tick();
            ASSERT_EQ(screen->GetClockPosition(), n - 2) << "tick " << tick;
            // Worked in floating point and truncated towards zero.
            const float share = static_cast<float>(tick) / static_cast<float>(c.ticksAStep);
            const auto along = [&](int a, int b) {
                // The sum is truncated, not the offset. Going from 612 to 548, tick 10 of 25 gives
                // 612 - 25.6 = 586.4, so 586; cutting the offset first would give 587.
                return static_cast<int>(static_cast<float>(a) + static_cast<float>(b - a) * share);
            };
            const Point expected{along(from.x, to.x), along(from.y, to.y)};
            ASSERT_EQ(hand(), expected) << "tick " << tick;
        }
        Tick();
        EXPECT_EQ(screen->GetClockPosition(), n - 3);
        EXPECT_EQ(hand(), to);
    }
}

TEST_F(PuzzleScreenTest, TimedLevelZeroWithoutInputIsLostWhenTheHandReachesTheChrono) {
    Make(0, true);
    Tick();
    Click({512, 384});  // closes the help
    ASSERT_TRUE(TickUntilPlaying());
    const int n = static_cast<int>(screen->GetClockPath().size());
    const int stepTicks = screen->GetClockStepTicks();
    EXPECT_EQ(stepTicks, 200);
    TakeSounds();
    // A path of n points has n - 1 steps, so n times the step length leaves one whole step to
    // spare.
    ASSERT_TRUE(TickUntil([&] { return screen->GetResultState() != Result::Playing; }, n * stepTicks));
    EXPECT_EQ(screen->GetClockPosition(), 0);
    EXPECT_EQ(screen->GetResultState(), Result::AwaitBoardForDefeat);
    // The bells rang on the way, both of them.
    const std::vector<std::string> sounds = TakeSounds();
    EXPECT_TRUE(Has(sounds, "Data/Sounds/Bell1Low.wav"));
    EXPECT_TRUE(Has(sounds, "Data/Sounds/Bell2Low.wav"));
    // The first defeat state is entered by hand, because the wait above has already reached it.
    // The later ones are added whenever the state differs from the last one noted.
    std::vector<Result> seen{screen->GetResultState()};
    ASSERT_TRUE(TickUntil(
        [&] {
            if (screen->GetResultState() != seen.back()) seen.push_back(screen->GetResultState());
            return screen->GetPendingCommand() == "GameLost";
        },
        500));
    // The comparison is exact, so each state must last until the end of a tick to be seen. A timed
    // defeat also waits for the clock to fade out.
    EXPECT_EQ(seen,
              (std::vector<Result>{Result::AwaitBoardForDefeat, Result::AwaitGameOver, Result::AwaitClockFadeOut}));
    EXPECT_EQ(screen->GetClockPosition(), 0);
}

TEST_F(PuzzleScreenTest, ACaptureSetsTheClockBackOnePoint) {
    Make(3, true);
    ASSERT_TRUE(TickUntilPlaying());
    ASSERT_TRUE(TickUntil([&] { return !screen->IsMoveUnderWay() && !Board()->IsBusy(); }, 300));
    // Let the hand leave its start first.
    const int last = static_cast<int>(screen->GetClockPath().size()) - 1;
    // The index counts down, so last - 2 means two steps have been made. The limit allows three.
    ASSERT_TRUE(TickUntil([&] { return screen->GetClockPosition() == last - 2; }, 3 * screen->GetClockStepTicks()));
    const std::optional<PuzzlePlayer::Move> move = PuzzlePlayer::FindMove(*Board());
    ASSERT_TRUE(move.has_value());
    const Point at = Board()->CellToPixel(move->cell.x, move->cell.y);
    for (int i = 0; i < move->turns; ++i) Click({at.x + 32, at.y + 32});
    const int stars = Board()->CountRunningStars();
    ASSERT_TRUE(TickUntil([&] { return Board()->CountRunningStars() > stars; }, 40));
    // Setting back means a higher index: one point back from last - 2 is last - 1.
    EXPECT_GE(screen->GetClockPosition(), last - 1);
    EXPECT_TRUE(screen->GetHandGroup()->IsEffectRunning());  // on its way back
}

// A board that finds no way round its ring.
class PathlessGrid : public CSquareGrid {
public:
    using CSquareGrid::CSquareGrid;
    // Overrides the search for the way round the board: both lists are emptied and false is
    // returned, whatever points are asked for.
    bool GetBorderPath(int, int, int, int, std::vector<Point>& points, std::vector<int>& sides) const override {
        points.clear();
        sides.clear();
        return false;
    }
};

// Differs from the real screen only in the board it makes, so the rest of the level build and the
// clock run as usual on a board without a path.
class PathlessPuzzleScreen : public PuzzleScreen {
public:
    using PuzzleScreen::PuzzleScreen;

protected:
    std::unique_ptr<CGrid> MakeBoard(int columns, int rows, int originX, int originY, int colourCount) override {
        std::vector<Point> top, right, bottom, left;
        int r = 0;
        int c = 0;
        // Fills the four edge lists for layout 3, while columns and rows come from the caller. The
        // test sets the level to the same layout, and the two must agree for the lists to fit the
        // board.
        BuildBoardLayout(3, r, c, top, right, bottom, left);
        return std::make_unique<PathlessGrid>(columns, rows, originX, originY, colourCount, 0, 0, 0, 0, top, right,
                                              bottom, left, 0, 0, 0, true);
    }
};

TEST_F(PuzzleScreenTest, WithoutABorderPathTheClockStandsOnTheChronoAndNeverRuns) {
    platform::OpenDebugLog("Debug.txt");
    // The level and screen are made by hand because the screen has to be the subclass above.
    level = BuildPuzzleLevel(3, true);
    level->layout = 3;
    screen = std::make_unique<PathlessPuzzleScreen>(level.get(), &player, true);
    ASSERT_TRUE(TickUntilPlaying());
    Ticks(3000);
    // The log is closed before it is read back below, so that its text is complete in the file.
    platform::CloseDebugLog();
    ASSERT_NE(screen->GetBoard(), nullptr);
    ASSERT_EQ(screen->GetClockPath().size(), 1u);
    // On a normal path, arriving at index 0 loses the level. Here 0 is the only index there is,
    // and after 3000 ticks the game must still be in play.
    EXPECT_EQ(screen->GetClockPosition(), 0);
    EXPECT_EQ(screen->GetResultState(), Result::Playing);
    // The hand stands on the chrono's point.
    const Point chrono = screen->GetChronoGroup()->GetPosition();
    EXPECT_EQ(screen->GetClockPath()[0], (Point{chrono.x + 36, chrono.y + 45}));
    EXPECT_EQ(screen->GetHandGroup()->GetPosition(), (Point{chrono.x + 36 - 20, chrono.y + 45 - 20}));
    std::ifstream in("Debug.txt");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("no border path for the clock"), std::string::npos) << text.str();
}

TEST_F(PuzzleScreenTest, TheFirstCardWaitsForTheTileAndHoldsTheGameUntilItIsClosed) {
    // The flag asks for the card to be shown. Opening the card clears it, as checked below, so the
    // card comes once.
    player.SetTutoFlag(TutoFlag::TutoPuzzleFirst, true);
    Make(8);
    ASSERT_TRUE(TickUntil([&] { return screen->GetTutoPopUp() != nullptr; }, 300));
    EXPECT_EQ(screen->GetIntroState(), PuzzleScreen::IntroState::Playing);
    EXPECT_FALSE(screen->GetWaitingTile()->IsAnimating());
    EXPECT_FALSE(player.GetTutoFlag(TutoFlag::TutoPuzzleFirst));
    const SpriteRecord& card = Record(screen->GetTutoPopUp()->GetCardSprite());
    EXPECT_EQ(ImageOf(screen->GetTutoPopUp()->GetCardSprite()), "Data/Images/TutoPopUpPuzzleFirst.png");
    EXPECT_EQ(card.x, 520);
    EXPECT_EQ(card.y, 304);
    // While it is open: no click sound, no order, the game stands still but
    // the idle counter runs.
    const Point cell = Board()->CellToPixel(2, 2);
    TakeSounds();
    Ticks(50);
    // Comes 50 ticks after the sounds were cleared, and the card is still open 41 ticks later, so
    // this click does not close it. The one after those ticks does.
    Click({cell.x + 5, cell.y + 5});
    EXPECT_EQ(screen->GetQueuedOrderCount(), 0);
    EXPECT_FALSE(Has(TakeSounds(), "Data/Sounds/Clic.wav"));
    const int idle = screen->GetIdleCounter();
    Ticks(41);
    EXPECT_EQ(screen->GetIdleCounter(), idle + 41);
    ASSERT_NE(screen->GetTutoPopUp(), nullptr);
    Click({cell.x + 5, cell.y + 5});
    ASSERT_TRUE(TickUntil([&] { return screen->GetTutoPopUp() == nullptr; }, 30));
    // The click that closed the card lay on a cell, yet it must not also turn the tile there.
    EXPECT_EQ(screen->GetQueuedOrderCount(), 0);
}

TEST_F(PuzzleScreenTest, TheStarAndGemCardsOpenWhereTheirTileOrCaptureIs) {
    player.SetTutoFlag(TutoFlag::TutoPuzzleStar, true);
    player.SetTutoFlag(TutoFlag::TutoPuzzleGem, true);
    Make(8);
    PuzzlePlayer bot;
    bool star = false;
    bool gem = false;
    for (int i = 0; i < 60000 && !(star && gem); ++i) {
        const TutoPopUp* card = screen->GetTutoPopUp();
        // Looks at a card before its first shown tick has passed, while the capture point and the
        // waiting tile are still those it was placed by.
        if (card != nullptr && screen->GetTutoPopUp()->GetShownTicks() == 0) {
            const SpriteRecord& at = Record(card->GetCardSprite());
            const std::string image = ImageOf(card->GetCardSprite());
            if (image == "Data/Images/TutoPopUpPuzzleStar.png" && !star) {
                star = true;
                EXPECT_EQ(at.x, screen->GetCapturePoint().x + 74);
                EXPECT_EQ(at.y, screen->GetCapturePoint().y);
                EXPECT_FALSE(player.GetTutoFlag(TutoFlag::TutoPuzzleStar));
            } else if (image == "Data/Images/TutoPopUpStacksGem.png" && !gem) {
                gem = true;
                const Point tile = screen->GetWaitingTile()->GetPosition();
                EXPECT_TRUE(screen->GetWaitingTile()->HasGem());
                const int side = screen->GetEntrySide();
                // The card goes to the right of the tile, except on side 1, where it goes to the
                // left. On side 2 it is also raised by 65: a tile at (580, 524) puts it at (654,
                // 459).
                const Point expected = side == 1   ? Point{tile.x - 201, tile.y}
                                       : side == 2 ? Point{tile.x + 74, tile.y - 65}
                                                   : Point{tile.x + 74, tile.y};
                EXPECT_EQ(Point(at.x, at.y), expected);
            }
        }
        // The star card waits for a move to end: turns only between moves;
        // a card that holds a move is closed by the player's click.
        const std::vector<Point> clicks = bot.NextClicks(Board());
        if (!screen->IsMoveUnderWay() || screen->GetTutoPopUp() != nullptr) {
            for (const Point p : clicks) Click(p);
        }
        Tick();
        // A command means the level is over. If a card has not appeared by then, the checks below
        // fail without waiting for the tick limit.
        if (!screen->TakeCommand().empty()) break;
    }
    EXPECT_TRUE(star);
    EXPECT_TRUE(gem);
}

}  // namespace
