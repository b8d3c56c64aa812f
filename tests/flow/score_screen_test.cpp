/*
 * Drives a ScoreScreen tick by tick and checks what it draws, when each part appears and what
 * clicks do. The screen slides in, then passes through PlayerCurve and BestCurve to Interactive; a
 * player who holds the record goes without BestCurve. TicksUntil moves a screen to a stage,
 * FirstShown records when picture groups appear, and Click works the buttons. Pressing OK or
 * confirming the reset only sets a flag: closing starts with BeginClose and then needs further
 * updates until IsClosed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/effects/fade_in.h"
#include "engine/effects/zoom_down.h"
#include "engine/sequence.h"
#include "flow/reference_curve.h"
#include "flow/score_screen.h"
#include "flow/score_screen_layout.h"
#include "tests/support/master_screen_test_bed.h"

namespace {

using Presentation = ScoreScreen::Presentation;
using Closing = ScoreScreen::Closing;

// Running totals, not single scores: the levels brought 1000, 1200, 800, 1100, 900 and 1000.
const std::vector<int> kSixLevels = {1000, 2200, 3000, 4100, 5000, 6000};

// Totals for levels of equal score: Linear(36, 900) runs from 900 to 32400.
std::vector<int> Linear(int count, int step) {
    std::vector<int> curve;
    for (int i = 0; i < count; ++i) {
        curve.push_back(step * (i + 1));
    }
    return curve;
}

class ScoreScreenTest : public MenuTestBed {
protected:
    // Base class constructors run first, so MenuTestBed has to have set up g_SoundManager before
    // this body uses it.
    ScoreScreenTest() {
        // The menu under the score screen loads this one.
        g_SoundManager->Load("Data/Sounds/Bom.wav", "Bom", 0);
    }
    // The type comes after the curves here, unlike in the ScoreScreen constructor, so that it can
    // have a default.
    std::unique_ptr<ScoreScreen> Make(const std::vector<int>& player, const std::vector<int>& best,
                                      ScoreType type = ScoreType::Puzzle, const std::string& name = "vosk") {
        return std::make_unique<ScoreScreen>(type, player, best, name);
    }
    // Returns the number of updates, 0 if the screen is already there and 1000 if it never
    // arrives. Only an exact match stops it: a stage already passed or skipped runs to the limit.
    static int TicksUntil(ScoreScreen& screen, Presentation stage) {
        int ticks = 0;
        while (screen.GetPresentation() != stage && ticks < 1000) {
            screen.Update();
            ++ticks;
        }
        return ticks;
    }
    // An empty group gives an empty string, so a missing picture fails the comparison instead of
    // calling front() on nothing.
    std::string ImageOfFirst(const PictureGroup& group) {
        return group.Sprites().empty() ? "" : ImageOf(group.Sprites().front());
    }
    std::vector<std::string> ImagesOf(const PictureGroup& group) {
        std::vector<std::string> images;
        for (const SpriteHandle sprite : group.Sprites()) {
            images.push_back(ImageOf(sprite));
        }
        return images;
    }
    // Ticks the screen until each group first shows; the tick of each,
    // counted from 1 after the call (-1 for a group that never showed).
    static std::vector<int> FirstShown(ScoreScreen& screen, const std::vector<const PictureGroup*>& groups, int ticks) {
        // Runs the full count of ticks even when all groups have shown, so a test knows exactly
        // how far the screen has moved on; the timeline test adds up its ticks from that.
        std::vector<int> shown(groups.size(), -1);
        for (int tick = 1; tick <= ticks; ++tick) {
            screen.Update();
            for (std::size_t i = 0; i < groups.size(); ++i) {
                if (shown[i] < 0 && groups[i]->IsShown()) {
                    shown[i] = tick;
                }
            }
        }
        return shown;
    }
    // A Sequence chains effects, such as a zoom and the beat after it. A group without an effect
    // gives false, as dynamic_cast turns a null pointer into null.
    static bool IsSequence(const PictureGroup& group) {
        return dynamic_cast<const Sequence*>(group.Group().GetEffect()) != nullptr;
    }
    // Points the pointer at a button and clicks it.
    static void Click(ScoreScreen& screen, const ButtonLayout& button) {
        // Hover first, since a release counts only over a hovered button. No update follows, so
        // tests can check what the click alone changed.
        screen.OnMouseMove(0, button.rect.left + 2, button.rect.top + 2);
        screen.OnLButtonUp(0, button.rect.left + 2, button.rect.top + 2);
    }
};

TEST_F(ScoreScreenTest, SixPuzzleLevelsWonBelowTheReference) {
    auto screen = Make(kSixLevels, ReferenceCurve(ScoreType::Puzzle));
    const auto& points = screen->GetPlayerPoints();
    ASSERT_EQ(points.size(), 6u);
    // The last of the six levels is the big dot, so only five x values are compared. A small dot's
    // sprite starts 12 px left of its chart point: 184 - 12 = 172.
    const std::vector<int> xs = {184, 202, 221, 240, 259};
    for (std::size_t i = 0; i < xs.size(); ++i) {
        EXPECT_EQ(ImageOfFirst(*points[i]), "Data/Images/Dot.png");
        EXPECT_EQ(PositionOf(points[i]->Sprites().front()).x, xs[i] - 12);
    }
    EXPECT_EQ(ImageOfFirst(*points.back()), "Data/Images/BigDot.png");
    EXPECT_EQ(PositionOf(points.back()->Sprites().front()), (Point{257, 384}));
    ASSERT_EQ(screen->GetBestPoints().size(), 36u);
    EXPECT_EQ(ImageOfFirst(*screen->GetBestPoints().back()), "Data/Images/BigHighScoreStar.png");
    EXPECT_EQ(PositionOf(screen->GetYourScoreLabel().Sprites().front()), (Point{177, 427}));
    EXPECT_EQ(PositionOf(screen->GetHighScoreLabel().Sprites().front()), (Point{742, 83}));
    // The level line: "Your last level was" Red, step 2.
    const std::vector<std::string> line = ImagesOf(screen->GetLevelLine());
    EXPECT_EQ(line, (std::vector<std::string>{"Data/Images/YourLastLevelWas.png", "Data/Images/SmallLevelRed.png",
                                              "Data/Images/Step.png", "Data/Images/StepNb2.png"}));
    const auto& lineSprites = screen->GetLevelLine().Sprites();
    EXPECT_EQ(PositionOf(lineSprites[0]), (Point{329, 527}));
    EXPECT_EQ(PositionOf(lineSprites[1]), (Point{538, 524}));
    EXPECT_EQ(PositionOf(lineSprites[2]), (Point{624, 528}));
    EXPECT_EQ(PositionOf(lineSprites[3]), (Point{670, 524}));
    EXPECT_FLOAT_EQ(Sprite(lineSprites[3]).scaleX, 0.67f);
    EXPECT_EQ(ImageOfFirst(screen->GetVerdict()), "Data/Images/SlightlyBelow.png");
    // The verdict is centred on x 512, with the half width rounded down: a picture 301 px wide
    // starts at 512 - 150 = 362.
    const int verdictWidth = static_cast<int>(Sprite(screen->GetVerdict().Sprites().front()).imageWidth);
    EXPECT_EQ(PositionOf(screen->GetVerdict().Sprites().front()), (Point{512 - verdictWidth / 2, 562}));
    EXPECT_TRUE(screen->GetEndlessScore().IsEmpty());
    // The values: the player's 6000 below its label, the record's 36016 above
    // its own, the best at level 6 (6119) under the third anchor.
    EXPECT_EQ(PositionOf(screen->GetPlayerValue().Sprites().front()), (Point{255, 475}));
    EXPECT_EQ(ImageOfFirst(screen->GetPlayerValue()), "Data/Images/6c0.png");
    EXPECT_EQ(PositionOf(screen->GetBestValue().Sprites().front()), (Point{815, 55}));
    EXPECT_EQ(PositionOf(screen->GetValueAtPlayerLevel().Sprites().front()), (Point{257, 350}));
    EXPECT_EQ(PositionOf(screen->GetValueAtPlayerLevelFrame().Sprites().front()), (Point{178, 325}));
    EXPECT_FALSE(screen->HasUnlockAnnouncement());
    // Everything but the panel and the logo waits hidden.
    EXPECT_EQ(AlphaOf(points.front()->Sprites().front()), 0);
    EXPECT_EQ(AlphaOf(screen->GetPanel().Sprites().front()), 255);
    // The panel waits 722 px above its final y of 47, that is at -675, and slides down from there.
    EXPECT_EQ(PositionOf(screen->GetPanel().Sprites().front()), (Point{134, 47 - 722}));
}

TEST_F(ScoreScreenTest, ThePresentationRunsCurveByCurveWithThreeTicksBetweenPoints) {
    auto screen = Make(kSixLevels, ReferenceCurve(ScoreType::Puzzle));
    ClearSounds();
    const int slide = TicksUntil(*screen, Presentation::PlayerCurve);
    EXPECT_GT(slide, 1);
    EXPECT_EQ(PositionOf(screen->GetPanel().Sprites().front()), (Point{134, 47}));
    EXPECT_EQ(PositionOf(screen->GetLogo().Sprites().front()), (Point{11, 9}));
    EXPECT_EQ(Plays("Window"), 2);
    const auto& points = screen->GetPlayerPoints();
    EXPECT_TRUE(IsSequence(*points.back()));
    EXPECT_TRUE(IsSequence(screen->GetYourScoreLabel()));
    EXPECT_TRUE(IsSequence(screen->GetPlayerValueFrame()));
    // A delay of d shows a zoom on tick d (tick 1 without delay): point i
    // after 3 i ticks, the big point after 3 n (n = 5 small points), the
    // label and the value 20 ticks later.
    std::vector<const PictureGroup*> groups;
    for (const auto& point : points) {
        groups.push_back(point.get());
    }
    groups.push_back(&screen->GetYourScoreLabel());
    groups.push_back(&screen->GetPlayerValue());
    groups.push_back(&screen->GetBestPoints().front().operator*());
    // 55 ticks: 15 to the big point, 20 to the label and the value, 20 for the value's fade. A
    // group that fades in shows one tick later than a zoom with the same delay, hence 36 against
    // 35. The best curve's first point is still hidden at the end, hence -1.
    const std::vector<int> shown = FirstShown(*screen, groups, 3 * 5 + 40);
    EXPECT_EQ(shown, (std::vector<int>{1, 3, 6, 9, 12, 15, 35, 36, -1}));
    EXPECT_EQ(Plays("Dot"), 3);
    EXPECT_EQ(Plays("Dot2"), 2);
    EXPECT_EQ(Plays("CaptureTime"), 1);  // "BigDot"
    // The best curve waited for the player's value to have faded in (20 ticks).
    ASSERT_EQ(screen->GetPresentation(), Presentation::BestCurve);
    const auto& best = screen->GetBestPoints();
    // The best at the player's last level beats on after its zoom.
    EXPECT_TRUE(IsSequence(*best[5]));
    EXPECT_FALSE(IsSequence(*best[6]));
    EXPECT_FALSE(IsSequence(*best[4]));
    const std::vector<int> bestShown = FirstShown(
        *screen,
        {best[1].get(), best[34].get(), best[35].get(), &screen->GetHighScoreLabel(), &screen->GetBestValue(),
         &screen->GetValueAtPlayerLevel(), &screen->GetName(), &screen->GetLevelLine()},
        3 * 35 + 10);
    // The tick of the change counts as tick 0 here: five ticks already ran.
    const int before = 3 * 5 + 40 - 35 - 20;
    // Best point i shows on tick 3 i: 3, 102 and 105, the HighScore label together with the big
    // star. The fades come a tick after their delays: 106 after 105 and, for the value at the
    // player's level, 16 after the 15 of best point 5. The level line stays hidden until the
    // screen is interactive.
    EXPECT_EQ(bestShown, (std::vector<int>{3 - before, 102 - before, 105 - before, 105 - before, 106 - before,
                                           16 - before, 106 - before, -1}));
    // The stage ends with the 20-tick fade that follows the big star: 105 + 20 = 125 ticks, of
    // which 115 have run, leaving 10.
    EXPECT_EQ(TicksUntil(*screen, Presentation::Interactive), 3 * 35 + 20 - (3 * 35 + 10) - before);
    EXPECT_EQ(Plays("1Left"), 1);  // "BigStar"
    // Then the level line and the verdict rise by 50 a tick.
    screen->Update();
    // 100 is two steps: one on the tick that made the screen interactive and one now.
    EXPECT_EQ(AlphaOf(screen->GetLevelLine().Sprites().front()), 100);
    EXPECT_EQ(AlphaOf(screen->GetVerdict().Sprites().front()), 100);
}

TEST_F(ScoreScreenTest, APlayerWhoHoldsTheRecordSeesOnlyTheirOwnCurveAndName) {
    struct Case {
        int levels;
        const char* verdict;
    };
    for (const Case c : {Case{36, "Data/Images/NewHighScore.png"}, Case{37, "Data/Images/BestScoreInfinite.png"}}) {
        SCOPED_TRACE(c.levels);
        const std::vector<int> player = Linear(c.levels, 1200);
        // A best curve of zeros marks the player as the record holder; the screen then has no
        // label or value for a best.
        auto screen = Make(player, std::vector<int>(player.size(), 0), ScoreType::Puzzle, "ann");
        EXPECT_TRUE(screen->IsPlayerOnTop());
        EXPECT_TRUE(screen->GetBestPoints().empty());
        EXPECT_TRUE(screen->GetHighScoreLabel().IsEmpty());
        EXPECT_TRUE(screen->GetBestValue().IsEmpty());
        EXPECT_EQ(ImageOfFirst(screen->GetVerdict()), c.verdict);
        EXPECT_EQ(ImagesOf(screen->GetName()),
                  (std::vector<std::string>{"Data/Images/NameLettera.png", "Data/Images/NameLettern.png",
                                            "Data/Images/NameLettern.png"}));
        // Beside the player's big point: at the chart's end, on its left,
        // where the panel has room.
        const Point big = screen->GetChart().PlayerBigPoint();
        EXPECT_LT(PositionOf(screen->GetName().Sprites().back()).x, big.x);
        EXPECT_FLOAT_EQ(Sprite(screen->GetName().Sprites().front()).scaleX, 0.5f);
        TicksUntil(*screen, Presentation::PlayerCurve);
        // The name comes at once, without waiting for a best curve.
        const int nameShown = FirstShown(*screen, {&screen->GetName()}, 200).front();
        // This would stop at BestCurve if the screen entered it. It does not, so the wait runs its
        // full 1000 ticks and the screen is still Interactive.
        TicksUntil(*screen, Presentation::BestCurve);
        EXPECT_EQ(screen->GetPresentation(), Presentation::Interactive);
        const int playerValueDone = 3 * (c.levels - 1) + 20 + 20;
        EXPECT_EQ(nameShown, playerValueDone + 1);
    }
}

TEST_F(ScoreScreenTest, AnEndlessLevelWonAgainstTheThirtySixLevelReference) {
    std::vector<int> player = Linear(36, 900);
    // The 37th total is 32400 + 1234 = 33634. The 36 levels and the endless one are shown apart:
    // 32400 as the player's value, 1234 beside the verdict.
    player.push_back(player.back() + 1234);
    auto screen = Make(player, ReferenceCurve(ScoreType::Puzzle));
    EXPECT_EQ(ImageOfFirst(screen->GetVerdict()), "Data/Images/BestScoreInfinite.png");
    EXPECT_EQ(ImagesOf(screen->GetLevelLine())[1], "Data/Images/SmallLevelUltraViolet.png");
    EXPECT_EQ(ImagesOf(screen->GetLevelLine())[3], "Data/Images/StepNbInfinite.png");
    EXPECT_EQ(PositionOf(screen->GetLevelLine().Sprites().front()), (Point{191, 527}));
    EXPECT_EQ(ImagesOf(screen->GetEndlessScore()),
              (std::vector<std::string>{"Data/Images/1c0.png", "Data/Images/2c0.png", "Data/Images/3c0.png",
                                        "Data/Images/4c0.png"}));
    const int width = static_cast<int>(Sprite(screen->GetVerdict().Sprites().front()).imageWidth);
    EXPECT_EQ(PositionOf(screen->GetVerdict().Sprites().front()), (Point{462 - width / 2, 562}));
    // The digits start 5 px right of the verdict. At a width of 301 the verdict spans 312 to 613,
    // and 467 + 301 - 150 = 618.
    EXPECT_EQ(PositionOf(screen->GetEndlessScore().Sprites().front()), (Point{467 + width - width / 2, 562}));
    // The player's value is the 36-level total, 32400.
    EXPECT_EQ(ImagesOf(screen->GetPlayerValue()).front(), "Data/Images/3c0.png");
    EXPECT_EQ(screen->GetPlayerValue().Sprites().size(), 5u);
    EXPECT_TRUE(screen->GetValueAtPlayerLevel().IsEmpty());
    TicksUntil(*screen, Presentation::Interactive);
    EXPECT_EQ(screen->GetPresentation(), Presentation::Interactive);
}

TEST_F(ScoreScreenTest, TheSixteenthLevelAnnouncesTheTimedGameAndClicksWaitForIt) {
    struct Case {
        ScoreType type;
        bool announced;
        const char* title;
    };
    for (const Case c : {Case{ScoreType::Puzzle, true, "Data/Images/GameTitlePuzzle.png"},
                         Case{ScoreType::Monsters, true, "Data/Images/GameTitleMonsters.png"},
                         Case{ScoreType::TimedPuzzle, false, ""}, Case{ScoreType::Stacks, false, ""}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto screen = Make(Linear(16, 800), ReferenceCurve(c.type), c.type);
        ASSERT_EQ(screen->HasUnlockAnnouncement(), c.announced);
        EXPECT_EQ(screen->GetPlayerPoints().size(), 16u);
        if (!c.announced) {
            continue;
        }
        EXPECT_EQ(ImageOfFirst(screen->GetUnlockText()), "Data/Images/UnlockNewGame.png");
        EXPECT_EQ(ImagesOf(screen->GetUnlockTitles()),
                  (std::vector<std::string>{c.title, "Data/Images/GameTitleTimeChallenge.png"}));
        EXPECT_EQ(PositionOf(screen->GetUnlockChrono().Sprites().front()), (Point{451, 421}));
        TicksUntil(*screen, Presentation::Interactive);
        ASSERT_TRUE(screen->GetUnlockText().IsEffectRunning());
        EXPECT_TRUE(IsSequence(screen->GetUnlockText()));
        ClearSounds();
        int ignored = 0;
        // While the announcement runs, a click on OK must neither press it nor make a sound. The
        // limit of 400 lies above the expected length, so a stuck effect ends in a failed check
        // and not in an endless loop.
        while (screen->GetUnlockText().IsEffectRunning() && ignored < 400) {
            Click(*screen, {"", "", {}, {}, {462, 646, 553, 692}});
            ASSERT_FALSE(screen->IsOkPressed());
            screen->Update();
            ++ignored;
        }
        EXPECT_EQ(Plays("Clic"), 0);
        // The sounds were cleared after the screen became interactive, so Victory belongs to the
        // announcement.
        EXPECT_EQ(Plays("Victory"), 1);
        // Zoom after 20 ticks for 20, fade-out after 180 for 50.
        EXPECT_GT(ignored, 250);
        EXPECT_LT(ignored, 280);
        Click(*screen, {"", "", {}, {}, {462, 646, 553, 692}});
        EXPECT_EQ(Plays("Clic"), 1);
        EXPECT_TRUE(screen->IsOkPressed());
    }
}

TEST_F(ScoreScreenTest, ResetAsksFirstNoTakesTheQuestionBackYesConfirms) {
    auto screen = Make(kSixLevels, ReferenceCurve(ScoreType::Puzzle));
    // Before the screen is ready nothing can be hovered.
    Click(*screen, kResetButton);
    EXPECT_FALSE(screen->IsQuestionShown());
    TicksUntil(*screen, Presentation::Interactive);
    for (int tick = 0; tick < 25; ++tick) {
        screen->Update();
    }
    EXPECT_EQ(AlphaOf(screen->GetResetButton().Picture().GetSprite()), 255);
    ClearSounds();
    // Done by hand instead of through Click, so that the hover sound can be counted before the
    // button is released.
    screen->OnMouseMove(0, 800, 650);
    EXPECT_EQ(Plays("MouseOver"), 1);
    screen->OnLButtonUp(0, 800, 650);
    EXPECT_TRUE(screen->IsQuestionShown());
    // At 50 a tick, the rate at which the verdict rose, five ticks make 250 and the sixth reaches
    // 255.
    for (int tick = 0; tick < 6; ++tick) {
        screen->Update();
    }
    EXPECT_EQ(AlphaOf(screen->GetQuestion().Sprites().front()), 255);
    EXPECT_EQ(AlphaOf(screen->GetResetButton().Picture().GetSprite()), 0);
    EXPECT_EQ(AlphaOf(screen->GetOkButton().Picture().GetSprite()), 0);
    EXPECT_EQ(AlphaOf(screen->GetVerdict().Sprites().front()), 0);
    // OK is hidden under the question and takes no click.
    Click(*screen, kScoreOkButton);
    EXPECT_FALSE(screen->IsOkPressed());
    Click(*screen, kNoButton);
    EXPECT_FALSE(screen->IsQuestionShown());
    EXPECT_FALSE(screen->IsResetConfirmed());
    for (int tick = 0; tick < 6; ++tick) {
        screen->Update();
    }
    EXPECT_EQ(AlphaOf(screen->GetQuestion().Sprites().front()), 0);
    // The pointer still stands on No, so its highlight has to go with the question and not by the
    // pointer leaving.
    EXPECT_EQ(AlphaOf(screen->GetNoButton().Highlight()), 0);
    EXPECT_EQ(AlphaOf(screen->GetVerdict().Sprites().front()), 255);
    Click(*screen, kResetButton);
    // Yes takes the click at once, with no update since the question came up, and it counts as the
    // answer to the reset, not as OK.
    Click(*screen, kYesButton);
    EXPECT_TRUE(screen->IsResetConfirmed());
    EXPECT_FALSE(screen->IsOkPressed());
}

TEST_F(ScoreScreenTest, ClosingFadesEverythingThenTheBackgroundAndTakesNoMoreClicks) {
    auto screen = Make(kSixLevels, ReferenceCurve(ScoreType::Puzzle));
    TicksUntil(*screen, Presentation::Interactive);
    for (int tick = 0; tick < 30; ++tick) {
        screen->Update();
    }
    EXPECT_EQ(AlphaOf(screen->GetBackground()), 255);
    Click(*screen, kScoreOkButton);
    ASSERT_TRUE(screen->IsOkPressed());
    // OK has only set a flag, so the closing is started by hand here. In the hub tests the game's
    // updates lead to it.
    screen->BeginClose();
    EXPECT_TRUE(screen->IsClosing());
    // A reset cannot slip in while the panel closes after OK.
    ClearSounds();
    Click(*screen, kResetButton);
    screen->OnMouseMove(0, 200, 670);
    screen->OnLButtonUp(0, 200, 670);
    EXPECT_FALSE(screen->IsQuestionShown());
    EXPECT_FALSE(screen->IsResetConfirmed());
    EXPECT_EQ(Plays("Clic"), 0);
    screen->Update();
    EXPECT_EQ(screen->GetClosing(), Closing::FadingOut);
    EXPECT_TRUE(screen->GetPanel().IsEffectRunning());
    EXPECT_TRUE(screen->GetPlayerPoints().front()->IsEffectRunning());
    // Starts at 1 for the update above, which began the fade.
    int fade = 1;
    while (screen->GetClosing() == Closing::FadingOut && fade < 100) {
        screen->Update();
        ++fade;
    }
    // Started on the first tick, the ten-tick fade ends on the eleventh.
    EXPECT_EQ(fade, 11);
    EXPECT_EQ(AlphaOf(screen->GetPanel().Sprites().front()), 0);
    EXPECT_EQ(AlphaOf(screen->GetOkButton().Highlight()), 0);
    int background = 0;
    while (!screen->IsClosed() && background < 100) {
        screen->Update();
        ++background;
    }
    // 25 ticks bring it from 255 to 5 and the 26th to 0. With the 11 of the fade that makes 37
    // updates from BeginClose to closed.
    EXPECT_EQ(background, 26);  // 255 down by 10 a tick
    EXPECT_EQ(AlphaOf(screen->GetBackground()), 0);
}

TEST(ScoreScreenWithoutRenderer, LoadsItsSoundsAndRunsWithoutSprites) {
    TempWorkdir workdir;
    HeadlessEngine engine;
    Renderer* previous = g_Renderer;
    // Cleared after the engine is built and put back before it is torn down. The block below ends
    // in between, so the screen's destructor runs without a renderer too.
    g_Renderer = nullptr;
    {
        ScoreScreen screen(ScoreType::Stacks, {100}, std::vector<int>(36, 50), "vosk");
        EXPECT_TRUE(g_SoundManager->IsLoaded("BigStar"));
        for (int tick = 0; tick < 500 && screen.GetPresentation() != ScoreScreen::Presentation::Interactive; ++tick) {
            screen.Update();
        }
        EXPECT_EQ(screen.GetPresentation(), ScoreScreen::Presentation::Interactive);
        screen.BeginClose();
        for (int tick = 0; tick < 100 && !screen.IsClosed(); ++tick) {
            screen.Update();
        }
        EXPECT_TRUE(screen.IsClosed());
    }
    // The destructor has released the sounds that the constructor loaded.
    EXPECT_FALSE(g_SoundManager->IsLoaded("BigStar"));
    g_Renderer = previous;
}

}  // namespace
