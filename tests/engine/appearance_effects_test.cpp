/*
 * Runs the appearance effects on small test groups and compares opacity, scale, angle, position
 * and sounds with fixed numbers for given ticks. RunEffect returns one state per tick, so
 * states[0] is tick 1 and an index is one less than its tick. EndTick gives the tick on which the
 * effect finished, or 0 if it was still running. An effect's own counter starts at minus its
 * delay, so without a delay tick 1 is counter 1. The fixture holds the shared bed and resets the
 * global frame counter, which synchronised effects read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/effects/blink.h"
#include "engine/effects/climb_and_fade.h"
#include "engine/effects/fade_in.h"
#include "engine/effects/fade_out.h"
#include "engine/effects/grow_and_vanish.h"
#include "engine/effects/pop_in_wobble.h"
#include "engine/effects/pulse.h"
#include "engine/effects/shrink_and_vanish.h"
#include "engine/effects/spin.h"
#include "engine/effects/throb.h"
#include "engine/effects/zoom_down.h"
#include "engine/frame_counter.h"
#include "tests/engine/effect_test_bed.h"
#include "tests/support/random_source.h"

namespace {

// Keeps one entry per tick, in order, so that a whole opacity curve can be compared at once.
std::vector<int> Alphas(const std::vector<TickState>& states) {
    std::vector<int> alphas;
    for (const TickState& state : states) {
        alphas.push_back(state.alpha);
    }
    return alphas;
}

// Rounds to the nearest degree so that small float errors do not disturb a comparison; truncation
// would turn 359.99 into 359.
std::vector<int> WholeAngles(const std::vector<TickState>& states) {
    std::vector<int> angles;
    for (const TickState& state : states) {
        angles.push_back(static_cast<int>(std::lround(state.angle)));
    }
    return angles;
}

// Google Test builds a new fixture for each test, so each one starts with its own bed and a frame
// counter of 0. The destructor clears the global again for tests outside this fixture.
class AppearanceEffectsTest : public ::testing::Test {
protected:
    AppearanceEffectsTest() {
        bed.LoadSound("Ring", 1);
        bed.LoadSound("Shake", 2);
        bed.LoadSound("First", 3);
        bed.LoadSound("Second", 4);
        g_FrameCounter = 0;
    }
    ~AppearanceEffectsTest() override { g_FrameCounter = 0; }

    EffectTestBed bed;
};

TEST_F(AppearanceEffectsTest, OpacityLinesOfTheFades) {
    struct Case {
        const char* name;
        int startAlpha;
        std::unique_ptr<Effect> effect;
        std::vector<int> alphas;  // ticks 1, 2, ...
        int endTick;
    };
    // Filled by push_back because a braced list would copy its elements, and a unique_ptr cannot
    // be copied.
    std::vector<Case> cases;
    // The line climbs (100 - 0) / 10 = 10 a tick, so tick 3 shows 30.
    cases.push_back({"FadeIn (0, 10, 100, 0)",
                     0,
                     std::make_unique<FadeIn>(0, 10, 100, 0),
                     {10, 20, 30, 40, 50, 60, 70, 80, 90, 100},
                     10});
    // A start above the target is capped to the target on every tick.
    cases.push_back({"FadeIn (0, 10, 50, 100)",
                     100,
                     std::make_unique<FadeIn>(0, 10, 50, 100),
                     {50, 50, 50, 50, 50, 50, 50, 50, 50, 50},
                     10});
    // Never raised: an object at 30 percent waits until the line reaches it.
    cases.push_back({"FadeOut (0, 20) from 30",
                     30,
                     std::make_unique<FadeOut>(0, 20),
                     {30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 25, 20, 15, 10, 5, 0},
                     20});
    // The values follow 200 - 10 * tick under a ceiling of 95: tick 10 would be 100 and shows 95,
    // tick 11 shows 90 and tick 20 shows 0.
    cases.push_back({"ClimbAndFade (2, 0, 20)",
                     100,
                     std::make_unique<ClimbAndFade>(2, 0, 20),
                     {95, 95, 95, 95, 95, 95, 95, 95, 95, 95, 90, 80, 70, 60, 50, 40, 30, 20, 10, 0},
                     20});
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto group = bed.MakeGroup(64, 64, 100, 100);
        group->SetAlpha(c.startAlpha);
        // Two ticks beyond the list let a late end show up in EndTick; their opacities are cut off
        // below before the comparison.
        const auto states = RunEffect(bed, *group, std::move(c.effect), static_cast<int>(c.alphas.size()) + 2);
        std::vector<int> alphas = Alphas(states);
        alphas.resize(c.alphas.size());
        EXPECT_EQ(alphas, c.alphas);
        EXPECT_EQ(EndTick(states), c.endTick);
    }
}

TEST_F(AppearanceEffectsTest, ClimbAndFadeRisesByItsStepFromWhereverItIs) {
    auto group = bed.MakeGroup(20, 10, 50, 300);
    // The counter starts at -3, so ticks 3 to 8 are counters 0 to 5: six moves of 2 pixels take y
    // from 300 to 288. The sound comes with counter 1, on tick 4, and the end at 3 + 5 = 8.
    const auto states = RunEffect(bed, *group, std::make_unique<ClimbAndFade>(2, 3, 5, "Ring"), 9);
    // A delay of 3: the climb starts with the counter-0 step on tick 3.
    const std::vector<int> ys = {300, 300, 298, 296, 294, 292, 290, 288, 288};
    for (std::size_t i = 0; i < ys.size(); ++i) {
        EXPECT_EQ(states[i].position.y, ys[i]) << "tick " << i + 1;
    }
    EXPECT_EQ(EndTick(states), 8);
    EXPECT_EQ(SoundTicks(states, "Ring"), std::vector<int>{4});
}

TEST_F(AppearanceEffectsTest, ADelayedFadeOutWaitsForItsDelay) {
    auto group = bed.MakeGroup(64, 64);
    // The counter reaches 0 on tick 50. From there the opacity loses 100 / 20 = 5 a tick, down to
    // 0 on tick 70.
    const auto states = RunEffect(bed, *group, std::make_unique<FadeOut>(50, 20), 71);
    EXPECT_EQ(states[48].alpha, 100);  // tick 49
    EXPECT_EQ(states[50].alpha, 95);   // tick 51, counter 1
    EXPECT_EQ(EndTick(states), 70);
    EXPECT_EQ(states[69].alpha, 0);
}

TEST_F(AppearanceEffectsTest, StoppingADelayedFadeOutHidesAtOnceAndARestartWaitsAgain) {
    auto group = bed.MakeGroup(64, 64);
    group->SetEffect(std::make_unique<FadeOut>(100, 20));
    for (int tick = 0; tick < 5; ++tick) {
        group->TickEffect();
    }
    EXPECT_EQ(group->GetAlpha(), 100);
    // Detaching hands the effect back to the caller and applies its stopped state, opacity 0,
    // although the counter has only reached -95 and no fading has begun.
    std::unique_ptr<Effect> fade = group->DetachEffect();
    EXPECT_EQ(group->GetAlpha(), 0);
    group->SetAlpha(100);
    group->SetEffect(std::move(fade));
    // Attaching the same effect again starts the delay over at -100 instead of going on from -95.
    EXPECT_EQ(group->GetEffect()->GetFrameCounter(), -100);
}

TEST_F(AppearanceEffectsTest, GrowAndVanishLastsNineteenTicksAboutAFixedCentre) {
    auto group = bed.MakeGroup(64, 64, 100, 100);
    const auto states = RunEffect(bed, *group, std::make_unique<GrowAndVanish>(1.0f, 3.0f, 0, 0.1f, "Ring"), 20);
    // Three rising ticks, ten held at 90, then a fall of about 19 a tick that starts at 94, above
    // the held value, and reaches 0 on tick 19.
    const std::vector<int> expected = {18, 37, 56, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 94, 75, 56, 37, 18, 0};
    std::vector<int> alphas = Alphas(states);
    alphas.resize(expected.size());
    EXPECT_EQ(alphas, expected);
    EXPECT_EQ(EndTick(states), 19);
    EXPECT_EQ(SoundTicks(states, "Ring"), std::vector<int>{1});
    // The centre of a 64 by 64 group at 100,100 is 100 + 32 = 132, and growing must not move it.
    EXPECT_EQ(group->GetCentre(), (Point{132, 132}));
    EXPECT_NEAR(states[9].scale.x, 2.0f, 1e-5);  // tick 10
}

TEST_F(AppearanceEffectsTest, GrowAndVanishDurationComesFromTheSinglePrecisionValues) {
    struct Case {
        float start, end, step;
        int duration;
    };
    // The durations fit (end - start) / step cut to a whole number: 4.0 / 0.15 = 26.67 gives 26.
    // The first case looks like 2.0 / 0.1 = 20, but 0.1f is stored slightly above 0.1, so the
    // exact quotient lies just under 20 and gives 19.
    const std::vector<Case> cases = {
        {1.0f, 3.0f, 0.1f, 19},
        {0.25f, 1.2f, 0.05f, 19},
        {1.0f, 5.0f, 0.15f, 26},
        {1.0f, 3.66f, 0.1f, 26},
        {1.0f, 2.33f, 0.05f, 26},
        // No growth possible: the effect ends on its first tick.
        {1.0f, 3.0f, 0.0f, 0},
        {3.0f, 1.0f, 0.1f, 0},
        {2.0f, 2.0f, 0.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " to " << c.end << " by " << c.step);
        auto group = bed.MakeGroup(64, 64, 100, 100);
        auto effect = std::make_unique<GrowAndVanish>(c.start, c.end, 0, c.step);
        // The group takes ownership on the next line; this plain pointer still reaches the effect
        // while the group holds it.
        GrowAndVanish* grow = effect.get();
        group->SetEffect(std::move(effect));
        EXPECT_EQ(grow->GetDuration(), c.duration);
        group->TickEffect();
        EXPECT_EQ(group->IsEffectRunning(), c.duration > 1);
        // Dividing by a step of 0 would give an infinite or undefined value, which would show
        // here.
        EXPECT_TRUE(std::isfinite(group->GetScale().x));
    }
}

TEST_F(AppearanceEffectsTest, BlinkIsATriangleWaveBetweenItsMinimumAndFull) {
    auto group = bed.MakeGroup(64, 64);
    // Half a wave takes 10 ticks, so each tick moves (100 - 40) / 10 = 6: 46 on tick 1, 100 on
    // tick 10, 40 on tick 20, then 46 again.
    const auto states = RunEffect(bed, *group, std::make_unique<Blink>(0, 10, 40), 21);
    const std::vector<int> expected = {46, 52, 58, 64, 70, 76, 82, 88, 94, 100, 94,
                                       88, 82, 76, 70, 64, 58, 52, 46, 40, 46};
    EXPECT_EQ(Alphas(states), expected);
    EXPECT_EQ(EndTick(states), 0);  // never ends by itself
    // Stopping hides the group instead of leaving it at the 46 of the last tick.
    group->DetachEffect();
    EXPECT_EQ(group->GetAlpha(), 0);
}

TEST_F(AppearanceEffectsTest, BlinkPhaseShiftsTheWave) {
    auto group = bed.MakeGroup(64, 64);
    // A phase of 9 puts tick 1 at step 10 of the wave, its peak, so the fall begins on tick 2.
    const auto states = RunEffect(bed, *group, std::make_unique<Blink>(9, 10, 40), 2);
    EXPECT_EQ(Alphas(states), (std::vector<int>{100, 94}));
}

TEST_F(AppearanceEffectsTest, SpinWrapsOnlyAboveAWholeTurn) {
    struct Case {
        const char* name;
        int rate;
        std::vector<std::pair<int, int>> tickAngles;
    };
    // The angle may stand at exactly 360: 36 ticks of 10 reach it, and only the 370 of tick 37
    // wraps to 10. Wrapping at 360 itself would show 0 on ticks 36 and 72.
    const std::vector<Case> cases = {
        {"10 per tick", 10, {{1, 10}, {2, 20}, {35, 350}, {36, 360}, {37, 10}, {72, 360}, {73, 10}}},
        {"negative rate taken by its size", -10, {{1, 10}, {36, 360}, {37, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto group = bed.MakeGroup(64, 64);
        const auto states = RunEffect(bed, *group, std::make_unique<Spin>(c.rate, false), 80);
        for (const auto& [tick, angle] : c.tickAngles) {
            EXPECT_EQ(WholeAngles(states)[static_cast<std::size_t>(tick - 1)], angle) << "tick " << tick;
        }
    }
}

TEST_F(AppearanceEffectsTest, SynchronisedSpinsAndPulsesFollowTheFrameCounter) {
    auto spin = bed.MakeGroup(64, 64);
    // A synchronised spin takes its angle from the global counter, not from its own ticks: 100 *
    // 10 = 1000, less two turns of 360, is 280 after a single tick.
    g_FrameCounter = 100;
    spin->SetEffect(std::make_unique<Spin>(10, true));
    spin->TickEffect();
    EXPECT_NEAR(spin->GetAngle(), 280.0f, 1e-3);  // 1000 degrees

    // Starting at 3 keeps the global counter ahead of the loose pulse's own count. From 0 the two
    // would run in step, and the last check would find no difference.
    g_FrameCounter = 3;
    auto early = bed.MakeGroup(64, 64, 0, 0);
    auto late = bed.MakeGroup(64, 64, 200, 0);
    auto loose = bed.MakeGroup(64, 64, 400, 0);
    early->SetEffect(std::make_unique<Pulse>(20, true, 0.2f));
    loose->SetEffect(std::make_unique<Pulse>(20, false, 0.2f));
    int differences = 0;
    for (int tick = 1; tick <= 30; ++tick) {
        // Raised once before the three ticks, so early and late read the same value in each pass.
        ++g_FrameCounter;
        // This pulse joins six ticks after the early one and must match it from its first tick,
        // which needs a phase taken from the global counter.
        if (tick == 7) {
            late->SetEffect(std::make_unique<Pulse>(20, true, 0.2f));
        }
        early->TickEffect();
        late->TickEffect();
        loose->TickEffect();
        if (tick >= 7) {
            EXPECT_EQ(early->GetScale(), late->GetScale()) << "tick " << tick;
            // Differences are counted, not demanded on each tick, because two shifted waves can
            // cross and be equal there.
            differences += early->GetScale() == loose->GetScale() ? 0 : 1;
        }
        EXPECT_GE(early->GetScale().x, 1.0f);
        EXPECT_LE(early->GetScale().x, 1.2f + 1e-6f);
    }
    EXPECT_GT(differences, 0);
}

TEST_F(AppearanceEffectsTest, PulseBreathesAboutItsStartCentreAndStopsWhereItBegan) {
    auto group = bed.MakeGroup(100, 100, 200, 200);
    // Period 40: the scale peaks at 1 + amplitude after a quarter period.
    const auto states = RunEffect(bed, *group, std::make_unique<Pulse>(40, false, 0.2f), 10);
    // At 1.2 the 100 pixel group is 20 wider, just under 10 on each side. The offset is cut to 9
    // before it is subtracted, so the corner lies at 200 - 9 = 191.
    EXPECT_NEAR(states[9].scale.x, 1.2f, 1e-4);
    EXPECT_EQ(states[9].position, (Point{191, 191}));  // 9.99 pixels, truncated
    // The stop comes at the peak of the swell, so position and scale must really be put back.
    group->DetachEffect();
    EXPECT_EQ(group->GetPosition(), (Point{200, 200}));
    EXPECT_EQ(group->GetScale(), (ScaleXY{1.0f, 1.0f}));
}

TEST_F(AppearanceEffectsTest, ThrobSwellsToHalfAgainItsSizeAndReturns) {
    auto group = bed.MakeGroup(64, 64, 100, 100);
    // A length of 100 with a period of 10 makes ten swells. At 1.5 the 64 pixel group gains just
    // under 16 on each side, cut to 15, so the corner lies at 100 - 15 = 85.
    const auto states = RunEffect(bed, *group, std::make_unique<Throb>(0, 100, 10), 100);
    EXPECT_NEAR(states[4].scale.x, 1.5f, 1e-4);  // tick 5
    EXPECT_EQ(states[4].position, (Point{85, 85}));
    EXPECT_NEAR(states[9].scale.x, 1.0f, 1e-4);  // tick 10
    EXPECT_EQ(EndTick(states), 100);
    EXPECT_EQ(group->GetPosition(), (Point{100, 100}));
    EXPECT_EQ(group->GetScale(), (ScaleXY{1.0f, 1.0f}));
}

TEST_F(AppearanceEffectsTest, PopInWobbleGrowsFadesInAndWobblesEverFasterAndSmaller) {
    auto group = bed.MakeGroup(64, 64, 300, 200);
    // The scale starts from a half and gains 1/30 a tick: 0.5333 on tick 1 and 1 on tick 15, half
    // of the 30 ticks. The opacity gains 10 a tick and is full on tick 10.
    const auto states = RunEffect(bed, *group, std::make_unique<PopInWobble>(30, 8, 0, "Shake"), 30);
    EXPECT_NEAR(states[0].scale.x, 0.5333f, 1e-4);
    EXPECT_NEAR(states[1].scale.x, 0.5667f, 1e-4);
    EXPECT_LT(states[13].scale.x, 1.0f);  // tick 14
    EXPECT_EQ(states[14].scale.x, 1.0f);  // tick 15
    EXPECT_EQ(states[0].alpha, 10);
    EXPECT_EQ(states[8].alpha, 90);
    EXPECT_EQ(states[9].alpha, 100);
    // Only the first ten angles are listed; within them the swings already shrink from 45 to 11
    // degrees.
    const std::vector<int> angles = {0, 22, 45, 22, -22, -45, 11, 11, -11, 7};
    std::vector<int> wobble = WholeAngles(states);
    wobble.resize(angles.size());
    EXPECT_EQ(wobble, angles);
    EXPECT_EQ(SoundTicks(states, "Shake"), std::vector<int>{1});
    EXPECT_EQ(EndTick(states), 30);
    EXPECT_EQ(states.back().position, (Point{300, 200}));
    EXPECT_EQ(states.back().angle, 0.0f);
    EXPECT_EQ(states.back().scale, (ScaleXY{1.0f, 1.0f}));
}

TEST_F(AppearanceEffectsTest, ShrinkAndVanishEndsInvisibleAfterOneToNearlyTwoTurns) {
    // The values fit 100 * e^(-tick / 5) cut to whole numbers: tick 1 gives 81.87, so 81. Tick 15
    // would still give 4, but the last tick must be 0.
    const std::vector<int> opacities15 = {81, 67, 54, 44, 36, 30, 24, 20, 16, 13, 11, 9, 7, 6, 0};
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        // The turn is drawn at random, so several fixed sequences are tried and the angle is
        // checked against bounds, not one value.
        ScopedRandomSource random(FixedSequence(seed));
        auto group = bed.MakeGroup(64, 64, 100, 100);
        group->SetAngle(30.0f);
        const auto states = RunEffect(bed, *group, std::make_unique<ShrinkAndVanish>(0, 20), 21);
        EXPECT_EQ(EndTick(states), 20);
        EXPECT_EQ(states[19].alpha, 0);
        EXPECT_EQ(states[19].scale, (ScaleXY{0.0f, 0.0f}));
        EXPECT_GE(states[19].angle, 30.0f + 360.0f - 1e-3f);
        // 684 degrees is 1.9 turns, added to the 30 the group started with.
        EXPECT_LE(states[19].angle, 30.0f + 684.0f + 1e-3f);
        // On tick 10 of 20 the 64 pixels have become 32, so the corner lies at 132 - 16 = 116.
        EXPECT_EQ(states[9].position, (Point{116, 116}));  // half size about the centre

        auto fifteen = bed.MakeGroup(64, 64);
        EXPECT_EQ(Alphas(RunEffect(bed, *fifteen, std::make_unique<ShrinkAndVanish>(0, 15), 15)), opacities15);
    }
}

TEST_F(AppearanceEffectsTest, ZoomDownFallsFromTheStartScaleAboutItsCentre) {
    auto group = bed.MakeGroup(100, 50, 200, 300);
    // The scale falls from 10 to 1 in 20 equal steps of 0.45, so tick 1 shows 9.55.
    const auto states = RunEffect(bed, *group, std::make_unique<ZoomDown>(20, 10.0f, 0, "First", "Second"), 21);
    EXPECT_NEAR(states[0].scale.x, 9.55f, 1e-4);
    // The offsets are 8.55 * 100 / 2 = 427.5 and 8.55 * 50 / 2 = 213.75, cut to 427 and 213 before
    // they are subtracted: 200 - 427 = -227 and 300 - 213 = 87.
    EXPECT_EQ(states[0].position, (Point{-227, 87}));
    EXPECT_EQ(states[0].alpha, 100);
    EXPECT_EQ(SoundTicks(states, "First"), std::vector<int>{1});
    // The second sound comes two ticks before the end, not with it.
    EXPECT_EQ(SoundTicks(states, "Second"), std::vector<int>{18});
    EXPECT_EQ(EndTick(states), 20);
    EXPECT_EQ(states[19].position, (Point{200, 300}));
    EXPECT_EQ(states[19].scale, (ScaleXY{1.0f, 1.0f}));
}

TEST_F(AppearanceEffectsTest, ZeroDurationsAndPeriodsEndOrRunWithoutDividingByZero) {
    // Each of these has a length of 0 and must finish on its first tick; dividing by that length
    // could leave a scale that is not finite.
    std::vector<std::unique_ptr<Effect>> ending;
    ending.push_back(std::make_unique<ClimbAndFade>(2, 0, 0));
    ending.push_back(std::make_unique<Throb>(0, 0, 10));
    ending.push_back(std::make_unique<PopInWobble>(0, 0, 0));
    ending.push_back(std::make_unique<ShrinkAndVanish>(0, 0));
    ending.push_back(std::make_unique<ZoomDown>(0, 10.0f, 0));
    ending.push_back(std::make_unique<FadeIn>(0, 0, 100, 0));
    ending.push_back(std::make_unique<FadeOut>(0, 0));
    for (auto& effect : ending) {
        auto group = bed.MakeGroup(64, 64, 10, 10);
        const auto states = RunEffect(bed, *group, std::move(effect), 2);
        EXPECT_EQ(EndTick(states), 1);
        EXPECT_TRUE(std::isfinite(group->GetScale().x));
    }
    // These two have a period but no length, so a period of 0 must not end them: EndTick stays 0,
    // and the opacity keeps within 0 to 100.
    std::vector<std::unique_ptr<Effect>> endless;
    endless.push_back(std::make_unique<Blink>(0, 0, 40));
    endless.push_back(std::make_unique<Pulse>(0, false, 0.2f));
    for (auto& effect : endless) {
        auto group = bed.MakeGroup(64, 64, 10, 10);
        const auto states = RunEffect(bed, *group, std::move(effect), 3);
        EXPECT_EQ(EndTick(states), 0);
        EXPECT_TRUE(std::isfinite(group->GetScale().x));
        EXPECT_GE(group->GetAlpha(), 0);
        EXPECT_LE(group->GetAlpha(), 100);
    }
}

TEST_F(AppearanceEffectsTest, ClonesCarryTheConstructionValuesAndReadTheirOwnStart) {
    auto first = bed.MakeGroup(64, 64, 0, 0);
    auto second = bed.MakeGroup(64, 64, 500, 500);
    auto original = std::make_unique<Throb>(0, 100, 10);
    // Cloned before the original is moved into its group, since the local pointer is empty after
    // that.
    std::unique_ptr<Effect> clone = original->Clone();
    first->SetEffect(std::move(original));
    second->SetEffect(std::move(clone));
    for (int i = 0; i < 5; ++i) {
        first->TickEffect();
        second->TickEffect();
    }
    EXPECT_EQ(first->GetScale(), second->GetScale());
    // Both groups are at the peak of 1.5 and shifted by 15, each from its own start: 0 - 15 and
    // 500 - 15. A start shared through the clone would put the second group at -15 too.
    EXPECT_EQ(first->GetPosition(), (Point{-15, -15}));
    EXPECT_EQ(second->GetPosition(), (Point{485, 485}));
}

}  // namespace
