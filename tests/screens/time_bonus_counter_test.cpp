/*
 * Checks a bonus that starts between 100 and 999, counts down during play and at a win, and is
 * drawn with one sprite for each digit in each of three places. The tests change the value first
 * and call Update before reading the digits, which also follow the picture's fade and throb.
 * OnPlayTick and RunDown take their rhythm from the global frame counter, which the tests set by
 * hand. Two tests take away the renderer or the picture to show what still works without them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/effects/fade_in.h"
#include "engine/effects/throb.h"
#include "engine/frame_counter.h"
#include "screens/time_bonus_counter.h"
#include "tests/screens/panel_fixture.h"

namespace {

class TimeBonusCounterTest : public PanelTest {
protected:
    // Some tests use the global frame counter as their loop variable; without the restore its last
    // value would leak into later tests.
    TimeBonusCounterTest() { savedFrame_ = g_FrameCounter; }
    ~TimeBonusCounterTest() override { g_FrameCounter = savedFrame_; }

    // The digit shown in each place, hundreds first; -1 where none shows.
    std::vector<int> Shown(const TimeBonusCounter& bonus) {
        std::vector<int> shown(3, -1);
        const auto& digits = bonus.GetDigitSprites();
        for (std::size_t i = 0; i < digits.size(); ++i) {
            if (Alpha(digits[i]) > 0) {
                // Sprites lie in blocks of ten, units first, and the index within a block is the
                // digit. For 375 the visible indices are 5, 17 and 23, which fill places 2, 1 and
                // 0 and read {3, 7, 5}.
                shown[2 - i / 10] = static_cast<int>(i % 10);
            }
        }
        return shown;
    }
    void ShowBonus(TimeBonusCounter& bonus) {
        bonus.SetEffect(std::make_unique<FadeIn>(0, 20, 100, 0));
        // Twenty updates match the length of the fade, so the digits are fully opaque on return.
        for (int i = 0; i < 20; ++i) {
            bonus.Update();
        }
    }

private:
    int savedFrame_;
};

TEST_F(TimeBonusCounterTest, TheValueIsBroughtIntoOneHundredToNineHundredAndNinetyNine) {
    struct Case {
        int given;
        int held;
    };
    // Covers both limits, the values one step beyond them and a negative start.
    for (const Case& c : {Case{1700, 999}, Case{40, 100}, Case{1000, 999}, Case{999, 999}, Case{100, 100},
                          Case{99, 100}, Case{-5, 100}, Case{375, 375}}) {
        EXPECT_EQ(TimeBonusCounter(861, 13, c.given).GetValue(), c.held) << c.given;
    }
}

TEST_F(TimeBonusCounterTest, PictureAndDigitsStandInPlaceAndShowOnlyWithThePictureFade) {
    TimeBonusCounter bonus(861, 677, 375);
    EXPECT_EQ(Position(bonus.GetImage()), (Point{861, 677}));
    const auto& digits = bonus.GetDigitSprites();
    ASSERT_EQ(digits.size(), 30u);
    // The units stand rightmost, and each higher place is 20 pixels further left.
    EXPECT_EQ(Position(digits[0]), (Point{933, 721}));
    EXPECT_EQ(Position(digits[10]), (Point{913, 721}));
    EXPECT_EQ(Position(digits[29]), (Point{893, 721}));
    bonus.Update();
    EXPECT_EQ(Shown(bonus), (std::vector<int>{-1, -1, -1})) << "hidden until faded in";
    bonus.SetEffect(std::make_unique<FadeIn>(0, 20, 100, 0));
    for (int i = 0; i < 10; ++i) {
        bonus.Update();
    }
    EXPECT_EQ(Alpha(digits[5]), Alpha(bonus.GetImage()));
    // Ten of the twenty ticks give half of 255, cut down to 127.
    EXPECT_EQ(Alpha(digits[5]), 127);
    for (int i = 0; i < 10; ++i) {
        bonus.Update();
    }
    EXPECT_EQ(Shown(bonus), (std::vector<int>{3, 7, 5}));
    EXPECT_EQ(Alpha(digits[5]), 255);
    // A 6 in the units place is not part of 375, so the fade has to leave it hidden.
    EXPECT_EQ(Alpha(digits[6]), 0);
}

TEST_F(TimeBonusCounterTest, DecrementStopsAtZeroAndTheValueAlwaysShowsThreeDigits) {
    TimeBonusCounter bonus(861, 13, 100);
    ShowBonus(bonus);
    for (int i = 0; i < 50; ++i) {
        bonus.Decrement();
    }
    bonus.Update();
    EXPECT_EQ(Shown(bonus), (std::vector<int>{0, 5, 0}));
    // Only 50 points are left, so the last ten of these calls meet a value of zero and must not
    // take it below.
    for (int i = 0; i < 60; ++i) {
        bonus.Decrement();
    }
    EXPECT_EQ(bonus.GetValue(), 0);
    bonus.Update();
    EXPECT_EQ(Shown(bonus), (std::vector<int>{0, 0, 0}));
}

TEST_F(TimeBonusCounterTest, DuringPlayItLosesOnePointOnEveryFiftiethFrame) {
    TimeBonusCounter bonus(861, 13, 300);
    std::vector<int> lostOn;
    // The global counter is itself the loop variable, so OnPlayTick sees frames 1 to 200 in turn.
    // Four of them are multiples of 50, hence 296.
    for (g_FrameCounter = 1; g_FrameCounter <= 200; ++g_FrameCounter) {
        const int before = bonus.GetValue();
        bonus.OnPlayTick();
        if (bonus.GetValue() != before) {
            lostOn.push_back(g_FrameCounter);
        }
    }
    EXPECT_EQ(lostOn, (std::vector<int>{50, 100, 150, 200}));
    EXPECT_EQ(bonus.GetValue(), 296);
}

TEST_F(TimeBonusCounterTest, AtAWinThreeHundredAndSeventyFiveRunsDownInOneHundredAndFifteenTicks) {
    LoadSound("Ting", 2);
    TimeBonusCounter bonus(861, 13, 375);
    std::vector<int> values;
    // The value falls by 5 a tick down to 50 and by 1 from there: 65 ticks from 375 to 50, then 50
    // more to zero, 115 together. The frame limit ends the loop if the value stops falling.
    for (g_FrameCounter = 1; bonus.GetValue() > 0 && g_FrameCounter < 1000; ++g_FrameCounter) {
        bonus.RunDown();
        values.push_back(bonus.GetValue());
    }
    ASSERT_EQ(values.size(), 115u);
    EXPECT_EQ(values[0], 370);
    EXPECT_EQ(values[64], 50);  // 65 ticks of five points
    EXPECT_EQ(values[65], 49);
    EXPECT_EQ(values.back(), 0);
    // Frames 20, 40, ..., 100: one "Ting" on each.
    EXPECT_EQ(Plays("Ting"), 5);
    bonus.RunDown();
    EXPECT_EQ(bonus.GetValue(), 0);
    // Frame 120 is the next multiple of 20 and would ring if any bonus were left.
    g_FrameCounter = 120;
    bonus.RunDown();
    EXPECT_EQ(Plays("Ting"), 5) << "silent once the bonus is gone";
}

TEST_F(TimeBonusCounterTest, ANullEffectKeepsTheRunningOne) {
    TimeBonusCounter bonus(861, 13, 300);
    bonus.SetEffect(std::make_unique<FadeIn>(0, 20, 100, 0));
    // Kept to compare identity: an effect put in place of this one would have another address.
    Effect* running = bonus.GetGroup()->GetEffect();
    bonus.SetEffect(nullptr);
    EXPECT_EQ(bonus.GetGroup()->GetEffect(), running);
    EXPECT_TRUE(bonus.GetGroup()->IsEffectRunning());
}

TEST_F(TimeBonusCounterTest, WhileThePictureThrobsTheDigitsSpreadWithIt) {
    TimeBonusCounter bonus(861, 13, 375);
    ShowBonus(bonus);
    bonus.SetEffect(std::make_unique<Throb>(0, 100, 10));
    bool spread = false;
    for (int tick = 0; tick < 100; ++tick) {
        bonus.Update();
        const float s = Sprite(bonus.GetImage()).scaleX;
        // Ticks at rest are skipped, so spread turns true only if the throb really changed the
        // scale. Without that the test could pass with no position checked.
        if (s == 1.0f) {
            continue;
        }
        spread = true;
        // At a scale of 1.25 the advance is 25, dx is 7 and dy is 4, each cut to a whole number.
        // The units then stand at 861 + 32 + 50 - 7 = 936 and the hundreds at 886, both at height
        // 53.
        const int advance = static_cast<int>(20.0 * s);
        const int dx = static_cast<int>(30.0 * (s - 1.0));
        const int dy = static_cast<int>(18.5 * (s - 1.0));
        // One sprite from each place, none of them visible for 375: hidden digits have to move
        // along too.
        for (int i : {0, 15, 29}) {
            const int place = i / 10;
            EXPECT_EQ(Position(bonus.GetDigitSprites()[static_cast<std::size_t>(i)]),
                      (Point{861 + 32 + (2 - place) * advance - dx, 13 + 44 - dy}))
                << "tick " << tick << " digit " << i;
        }
    }
    EXPECT_TRUE(spread);
    // The throb has ended: everything is back in place.
    EXPECT_EQ(Position(bonus.GetImage()), (Point{861, 13}));
    EXPECT_EQ(Position(bonus.GetDigitSprites()[0]), (Point{933, 57}));
}

TEST(TimeBonusCounterWithoutRenderer, CountsWithoutPictures) {
    TimeBonusCounter bonus(861, 13, 250);
    // With no group to hold it, the effect has nowhere to go, and the call must still be harmless
    // to the count.
    bonus.SetEffect(std::make_unique<FadeIn>(0, 20, 100, 0));
    bonus.Update();
    bonus.Decrement();
    EXPECT_EQ(bonus.GetValue(), 249);
    EXPECT_EQ(bonus.GetGroup(), nullptr);
}

class TimeBonusMissingPicture : public MissingPictureTest {};

TEST_F(TimeBonusMissingPicture, WithoutItsPictureTheDigitsFollowTheFadeAndStayInPlace) {
    Remove({"TimeBonus.png"});
    TimeBonusCounter bonus(861, 13, 375);
    EXPECT_EQ(bonus.GetImage(), 0);
    EXPECT_EQ(Position(bonus.GetDigitSprites()[0]), (Point{933, 57}));
    bonus.Update();
    EXPECT_EQ(Alpha(bonus.GetDigitSprites()[5]), 0);
    bonus.SetEffect(std::make_unique<FadeIn>(0, 20, 100, 0));
    for (int i = 0; i < 20; ++i) {
        bonus.Update();
    }
    EXPECT_EQ(Alpha(bonus.GetDigitSprites()[5]), 255);
    // Index 27 is a 7 in the hundreds place and 23 is a 3; only the 3 belongs to 375.
    EXPECT_EQ(Alpha(bonus.GetDigitSprites()[27]), 0);
    EXPECT_EQ(Alpha(bonus.GetDigitSprites()[23]), 255);
    EXPECT_NE(LogText().find("Picture missing: Data/Images/TimeBonus.png\n"), std::string::npos);
}

}  // namespace
