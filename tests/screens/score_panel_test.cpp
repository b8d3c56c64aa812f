/*
 * Drives a ScorePanel tick by tick and checks what it shows: the drop of the badges, the fade and
 * layout of the digits, the count towards a target, the cycling of badge colours and the final
 * layout. Time is measured in Update calls, so expected positions and opacities are tied to tick
 * counts. The usual order is Make, Settle to get past the opening, Add to set a target, then a
 * loop while IsCounting or IsBusy holds. The last two tests build their own panel, one without a
 * fixture and one with pictures removed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "screens/score_panel.h"
#include "tests/screens/panel_fixture.h"

namespace {

// The badges come to rest at this point, and the expected digit positions are written as offsets
// from it.
constexpr int kX = 51;
constexpr int kY = 175;

class ScorePanelTest : public PanelTest {
protected:
    void Make(int colours = 3, bool wide = false) { panel = std::make_unique<ScorePanel>(colours, kX, kY, wide); }
    void Run(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            panel->Update();
        }
    }
    // Updates until the badges have dropped in and the digits have faded in.
    void Settle() {
        int ticks = 0;
        // Both conditions are needed: IsBusy turns false on the tick the badges land, when the
        // digits are only at opacity 5. The limit makes a panel that never settles fail instead of
        // looping for ever.
        while ((panel->IsBusy() || panel->GetDigitOpacity() < 255) && ticks < 1000) {
            panel->Update();
            ++ticks;
        }
        ASSERT_LT(ticks, 1000);
    }
    // The digits shown, highest place first, with their places' x.
    std::vector<std::pair<int, int>> Shown() {
        std::vector<std::pair<int, int>> shown;
        const auto& digits = panel->GetDigitSprites();
        // Sprites come in tens, units first, so index % 10 is the digit and index / 10 the place.
        // Walking backwards gives reading order: for 120 the visible sprites are 21, 12 and 0,
        // which yield 1, 2 and 0.
        for (int i = static_cast<int>(digits.size()) - 1; i >= 0; --i) {
            if (Alpha(digits[static_cast<std::size_t>(i)]) > 0) {
                shown.emplace_back(i % 10, Position(digits[static_cast<std::size_t>(i)]).x);
            }
        }
        return shown;
    }

    // As a member of the derived class, the panel is destroyed before anything PanelTest holds.
    std::unique_ptr<ScorePanel> panel;
};

TEST_F(ScorePanelTest, BadgesDropInThenTheDigitsFadeInShowingThreePlaces) {
    Make();
    const auto& badges = panel->GetBadges();
    ASSERT_EQ(badges.size(), 7u);
    for (std::size_t i = 0; i < badges.size(); ++i) {
        EXPECT_EQ(Position(badges[i]), (Point{kX, -52}));
        // Colour 1 uses digit 3 here: its badge is the third.
        EXPECT_EQ(Alpha(badges[i]), i == 2 ? 255 : 0) << i;
    }
    ASSERT_EQ(panel->GetDigitSprites().size(), 30u);
    EXPECT_EQ(Position(panel->GetDigitSprites()[0]), (Point{kX + 72, kY + 3}));
    EXPECT_EQ(Position(panel->GetDigitSprites()[10]), (Point{kX + 52, kY + 3}));
    EXPECT_EQ(Position(panel->GetDigitSprites()[20]), (Point{kX + 32, kY + 3}));

    while (panel->IsBusy()) {
        ASSERT_EQ(panel->GetDigitOpacity(), 0) << "the digits wait for the badges";
        panel->Update();
    }
    // The tick on which the badges land is the digits' first.
    EXPECT_EQ(panel->GetDigitOpacity(), 5);
    EXPECT_EQ(Position(badges[2]), (Point{kX, kY}));
    // Opacity rises by 5 a tick: 5 + 49 * 5 = 250, and one more tick reaches 255.
    Run(49);
    EXPECT_EQ(panel->GetDigitOpacity(), 250);
    Run(1);
    EXPECT_EQ(panel->GetDigitOpacity(), 255);
    const std::vector<std::pair<int, int>> zeros{{0, kX + 32}, {0, kX + 52}, {0, kX + 72}};
    EXPECT_EQ(Shown(), zeros);
    EXPECT_EQ(Alpha(panel->GetDigitSprites()[0]), 255);
}

TEST_F(ScorePanelTest, TheDisplayRunsUpByThreesFarFromTheTargetThenByOnes) {
    Make();
    Settle();
    panel->Add(120);
    std::vector<int> values;
    while (panel->IsCounting()) {
        panel->Update();
        values.push_back(panel->GetValue());
    }
    // 24 steps of 3 reach 72, where 120 > 72 + 50 no longer holds, and 48 steps of 1 cover the
    // rest: 24 + 48 = 72 ticks.
    ASSERT_EQ(values.size(), 72u);
    EXPECT_EQ(values[0], 3);
    EXPECT_EQ(values[23], 72);  // the last step of 3 starts at 69, as 120 > 69 + 50
    EXPECT_EQ(values[24], 73);
    EXPECT_EQ(values.back(), 120);
    EXPECT_EQ(panel->GetTarget(), 120);
    const std::vector<std::pair<int, int>> shown{{1, kX + 32}, {2, kX + 52}, {0, kX + 72}};
    EXPECT_EQ(Shown(), shown);
}

TEST_F(ScorePanelTest, TheBadgesThrobWhileCountingUnlessToldNotTo) {
    for (const bool throb : {true, false}) {
        SCOPED_TRACE(throb);
        Make();
        Settle();
        panel->SetThrobWhileCounting(throb);
        // 40 is within 50 of zero, so the count goes by ones and the loop lasts 40 ticks. More
        // than 30 busy ticks therefore means throbbing for most of the count, not one short pulse.
        panel->Add(40);
        int busyTicks = 0;
        while (panel->IsCounting()) {
            panel->Update();
            busyTicks += panel->IsBusy() ? 1 : 0;
        }
        EXPECT_EQ(panel->GetValue(), 40);
        if (throb) {
            EXPECT_GT(busyTicks, 30);  // a new throb follows each one that ends
        } else {
            EXPECT_EQ(busyTicks, 0);
        }
    }
}

// Places are 20 apart. Three of them stand at offsets 32 to 72 and four at 22 to 82, so the middle
// stays at 52 while every existing place shifts right by 10.
TEST_F(ScorePanelTest, AFourthPlaceGrowsAtOneThousandKeepingTheNumberCentred) {
    Make();
    Settle();
    panel->Add(999);
    while (panel->IsCounting()) {
        panel->Update();
    }
    EXPECT_EQ(panel->GetDigitSprites().size(), 30u);
    panel->Add(1);
    // A single step of 1 takes 999 to 1000, so this one Update must both change the value and add
    // the ten sprites of the new place.
    panel->Update();
    ASSERT_EQ(panel->GetValue(), 1000);
    ASSERT_EQ(panel->GetDigitSprites().size(), 40u);
    const std::vector<std::pair<int, int>> shown{{1, kX + 22}, {0, kX + 42}, {0, kX + 62}, {0, kX + 82}};
    EXPECT_EQ(Shown(), shown);
    for (const SpriteHandle digit : panel->GetDigitSprites()) {
        EXPECT_EQ(Position(digit).y, kY + 3);
    }
    EXPECT_EQ(panel->GetDigitGroup()->GetLayerCount(), 40);
}

TEST_F(ScorePanelTest, SmallValuesShowLeadingZeros) {
    Make();
    Settle();
    panel->Add(7);
    Run(7);
    const std::vector<std::pair<int, int>> shown{{0, kX + 32}, {0, kX + 52}, {7, kX + 72}};
    EXPECT_EQ(Shown(), shown);
}

// A colour change takes 128 ticks, checked here at 43, 86 and 128. The two badges overlap, so the
// lower one is made opaque while the upper one still covers it, and only then does the upper one
// fade; no gap shows between them.
TEST_F(ScorePanelTest, BadgesCycleThroughTheColoursOnceStarted) {
    // Colours 1, 2, 3 use the badges of digits 3, 1 and 5.
    Make(3);
    Settle();
    const auto& badges = panel->GetBadges();
    // 200 ticks is longer than one 128-tick change, so cycling that had begun by itself would show
    // up here.
    Run(200);
    EXPECT_EQ(panel->GetCurrentColour(), 1) << "no cycling before it is started";
    panel->StartBadgeCycling();
    Run(43);
    EXPECT_EQ(Alpha(badges[2]), 255);
    EXPECT_EQ(Alpha(badges[0]), 255);
    Run(43);  // badge 3 is drawn over badge 1, so it fades out to uncover it
    EXPECT_EQ(Alpha(badges[2]), 0);
    Run(42);
    EXPECT_EQ(panel->GetCurrentColour(), 2);
    EXPECT_EQ(Alpha(badges[2]), 0);
    EXPECT_EQ(Alpha(badges[0]), 255);
    Run(128);  // badge 5 is drawn over badge 1: it fades in
    EXPECT_EQ(panel->GetCurrentColour(), 3);
    EXPECT_EQ(Alpha(badges[4]), 255);
    EXPECT_EQ(Alpha(badges[0]), 0);
    Run(128);
    EXPECT_EQ(panel->GetCurrentColour(), 1);
}

TEST_F(ScorePanelTest, TheFinalLayoutMovesBadgesAndDigitsTogetherThenShowsTheFinalWords) {
    struct Case {
        bool wide;
        Point spot;
        Point words;
    };
    for (const Case& c : {Case{false, {436, 340}, {386, 262}}, Case{true, {536, 340}, {486, 262}}}) {
        SCOPED_TRACE(c.wide);
        Make(3, c.wide);
        Settle();
        panel->Add(25);
        // The throb has to end as well as the count, or the IsBusy check after MoveToFinalLayout
        // could pass on a leftover throb instead of the move.
        while (panel->IsCounting() || panel->IsBusy()) {
            panel->Update();
        }
        panel->MoveToFinalLayout();
        EXPECT_TRUE(panel->IsBusy());
        while (panel->IsBusy()) {
            panel->Update();
        }
        EXPECT_EQ(panel->GetPanelPosition(), c.spot);
        EXPECT_EQ(Position(panel->GetBadges()[2]), c.spot);
        // The units and hundreds keep the offsets 72 and 32 they had at the first spot, which
        // shows that the digits travelled with the badges.
        EXPECT_EQ(Position(panel->GetDigitSprites()[0]), (Point{c.spot.x + 72, c.spot.y + 3}));
        EXPECT_EQ(Position(panel->GetDigitSprites()[20]), (Point{c.spot.x + 32, c.spot.y + 3}));
        // Badges, then digits, were brought over everything else.
        const auto order = engine.GetRenderer().GetDrawOrder();
        EXPECT_EQ(order.back(), panel->GetDigitSprites().back());

        EXPECT_EQ(Alpha(panel->GetFinalSprite()), 0);
        panel->ShowFinalScore();
        int ticks = 0;
        while (panel->IsBusy()) {
            panel->Update();
            ++ticks;
        }
        EXPECT_EQ(ticks, 100);  // the badges' final throb
        EXPECT_EQ(Alpha(panel->GetFinalSprite()), 255);
        EXPECT_EQ(Position(panel->GetFinalSprite()), c.words);
        EXPECT_EQ(Sprite(panel->GetFinalSprite()).scaleX, 1.0f);
    }
}

// A plain TEST has no fixture to set up an engine. With nothing to animate, counting starts on the
// first Update and the calls for the final layout leave the panel idle.
TEST(ScorePanelWithoutRenderer, CountsAndIsNeverBusy) {
    ScorePanel panel(3, kX, kY, false);
    EXPECT_FALSE(panel.IsBusy());
    panel.Add(60);
    int ticks = 0;
    while (panel.IsCounting()) {
        panel.Update();
        ++ticks;
    }
    EXPECT_EQ(panel.GetValue(), 60);
    // Steps of 3 run from 0 to 12, as 60 > 9 + 50 but not 12 + 50; the other 48 points go by ones.
    EXPECT_EQ(ticks, 4 + 48);
    panel.MoveToFinalLayout();
    panel.ShowFinalScore();
    EXPECT_FALSE(panel.IsBusy());
}

class ScorePanelMissingPictures : public MissingPictureTest {};

TEST_F(ScorePanelMissingPictures, MissingBadgesAndDigitsAreLoggedAndHoldNothingUp) {
    Remove({"Score1.png", "Score2.png", "Score3.png", "Score4.png", "Score5.png", "Score6.png", "Score7.png", "0c0.png",
            "FinalScore.png"});
    ScorePanel panel(3, kX, kY, false);
    int ticks = 0;
    panel.Add(1000);
    // Counting to 1000 takes 317 steps of 3 to 951 and 49 of 1, so 2000 ticks leave ample room and
    // reaching the limit means the panel is stuck.
    while ((panel.IsBusy() || panel.IsCounting()) && ticks < 2000) {
        panel.Update();
        ++ticks;
    }
    EXPECT_LT(ticks, 2000);
    EXPECT_EQ(panel.GetValue(), 1000);
    EXPECT_EQ(panel.GetDigitSprites().size(), 40u);
    // The units' 1 stands where a full number's would.
    EXPECT_EQ(Position(panel.GetDigitSprites()[1]), (Point{kX + 82, kY + 3}));
    panel.MoveToFinalLayout();
    panel.ShowFinalScore();
    ticks = 0;
    while (panel.IsBusy() && ticks < 2000) {
        panel.Update();
        ++ticks;
    }
    EXPECT_LT(ticks, 2000);
    const std::string log = LogText();
    EXPECT_NE(log.find("Picture missing: Data/Images/Score1.png\n"), std::string::npos);
    EXPECT_NE(log.find("Picture missing: Data/Images/0c0.png\n"), std::string::npos);
    EXPECT_NE(log.find("Picture missing: Data/Images/FinalScore.png\n"), std::string::npos);
}

}  // namespace
