/*
 * Runs movement, turning, folding and link effects tick by tick on sprite groups and compares the
 * recorded positions, angles, scales, opacity and sounds with fixed expectations. The usual path
 * is bed.MakeGroup, then RunEffect, which takes over the effect and returns one TickState per
 * tick, so tick n sits at index n - 1. Xs, Ys, EndTick and SoundTicks reduce those states to what
 * a test compares. Tests that must look between ticks, or at the link sprites, call SetEffect and
 * TickEffect on the group themselves. Expected pixels are whole numbers with the fraction cut off,
 * so a change in rounding breaks them even when the path stays the same.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/effects/eased_move.h"
#include "engine/effects/eased_move_and_scale.h"
#include "engine/effects/fade_in.h"
#include "engine/effects/hop.h"
#include "engine/effects/move_and_spin.h"
#include "engine/effects/move_to.h"
#include "engine/effects/move_with_bounce.h"
#include "engine/effects/quarter_turn_left.h"
#include "engine/effects/quarter_turn_right.h"
#include "engine/effects/slide_and_fold.h"
#include "engine/effects/unfold_and_slide.h"
#include "engine/link_overlay.h"
#include "tests/engine/effect_test_bed.h"
#include "tests/support/test_images.h"

namespace {

// Keeps one entry per tick in tick order, so a caller can cut the result to the ticks it lists and
// compare it as a whole.
std::vector<int> Xs(const std::vector<TickState>& states) {
    std::vector<int> xs;
    for (const TickState& state : states) {
        xs.push_back(state.position.x);
    }
    return xs;
}

std::vector<int> Ys(const std::vector<TickState>& states) {
    std::vector<int> ys;
    for (const TickState& state : states) {
        ys.push_back(state.position.y);
    }
    return ys;
}

// gtest builds a new fixture for each test, so groups, sounds and sprites made through bed do not
// carry over from one test to the next.
class MotionEffectsTest : public ::testing::Test {
protected:
    MotionEffectsTest() {
        // These are the names the tests hand to the effects and later look up with SoundTicks.
        bed.LoadSound("Start", 1);
        bed.LoadSound("Arrive", 2);
        bed.LoadSound("Ting", 3);
    }

    EffectTestBed bed;
};

TEST_F(MotionEffectsTest, QuarterTurns) {
    struct Case {
        const char* name;
        float startAngle;
        std::unique_ptr<Effect> effect;
        std::vector<float> angles;
    };
    // Case holds a unique_ptr and cannot be copied, which rules out filling the vector from an
    // initializer list. The loop below takes each case by non-const reference because it moves the
    // effect out.
    std::vector<Case> cases;
    // 90 degrees over 5 ticks is 18 a tick. Going below 0 wraps round, so the first step from 0
    // gives 342.
    cases.push_back({"left from 0", 0.0f, std::make_unique<QuarterTurnLeft>(5), {342, 324, 306, 288, 270}});
    cases.push_back({"left from 90", 90.0f, std::make_unique<QuarterTurnLeft>(5), {72, 54, 36, 18, 0}});
    cases.push_back(
        {"right from 300, never reduced", 300.0f, std::make_unique<QuarterTurnRight>(5), {318, 336, 354, 372, 390}});
    // Two ticks are listed so that the second one shows that a finished turn adds nothing more.
    cases.push_back({"left of no duration ends at once", 0.0f, std::make_unique<QuarterTurnLeft>(0), {270, 270}});
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto group = bed.MakeGroup(64, 64, 100, 100);
        group->SetAngle(c.startAngle);
        const auto states = RunEffect(bed, *group, std::move(c.effect), static_cast<int>(c.angles.size()));
        for (std::size_t i = 0; i < c.angles.size(); ++i) {
            EXPECT_NEAR(states[i].angle, c.angles[i], 1e-3) << "tick " << i + 1;
        }
        EXPECT_FALSE(states.back().running);
    }
}

// Guards against rounding errors that add up from turn to turn. The angle is read by its whole
// part, so even 269.99 would read as 269 and count as a mismatch.
TEST_F(MotionEffectsTest, AHundredThousandQuarterTurnsLeftStillReadAsWholeQuarters) {
    auto group = bed.MakeGroup(64, 64, 100, 100);
    // The first turn goes from 0 to 270 and the fourth is back at 0, hence the index turn % 4.
    const int expected[4] = {270, 180, 90, 0};
    int mismatches = 0;
    for (int turn = 0; turn < 100000; ++turn) {
        group->SetEffect(std::make_unique<QuarterTurnLeft>(5));
        for (int tick = 0; tick < 5; ++tick) {
            group->TickEffect();
        }
        // As a tile reads its side order: the whole part, brought into 0..360.
        int whole = static_cast<int>(group->GetAngle());
        while (whole < 0) {
            whole += 360;
        }
        while (whole >= 360) {
            whole -= 360;
        }
        if (whole != expected[turn % 4]) {
            ++mismatches;
            ADD_FAILURE() << "turn " << turn + 1 << " reads " << group->GetAngle();
            // Stops after six reports, since an angle that has drifted would probably fail on the
            // later turns too.
            if (mismatches > 5) {
                break;
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST_F(MotionEffectsTest, MoveToCoversItsRateEveryTickAndSoundsOnArrival) {
    struct Case {
        const char* name;
        Point destination;
        int delay;
        int speed;
        std::vector<int> xs;
        // The tick on which the effect stops running, which is also the only tick with the arrival
        // sound. With a delay of 3 and four steps of 25 px it is 3 + 4 = 7.
        int endTick;
    };
    const std::vector<Case> cases = {
        {"100 px at 25", {100, 0}, 0, 25, {25, 50, 75, 100}, 4},
        {"rate capped at 100", {100, 0}, 0, 200, {100}, 1},
        {"to its own place", {0, 0}, 0, 25, {0}, 1},
        {"delay 3", {100, 0}, 3, 25, {0, 0, 0, 25, 50, 75, 100}, 7},
        {"speed 0 counts as 1", {2, 0}, 0, 0, {1, 2}, 2},
        {"to the left", {-100, 0}, 0, 25, {-25, -50, -75, -100}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto group = bed.MakeGroup(10, 10, 0, 0);
        // Runs one tick past the list, so an effect that ends late or sounds twice is still
        // noticed. The resize below drops the extra position.
        const auto states = RunEffect(
            bed, *group, std::make_unique<MoveTo>(c.destination.x, c.destination.y, c.delay, c.speed, "Arrive"),
            static_cast<int>(c.xs.size()) + 1);
        std::vector<int> xs = Xs(states);
        xs.resize(c.xs.size());
        EXPECT_EQ(xs, c.xs);
        EXPECT_EQ(EndTick(states), c.endTick);
        EXPECT_EQ(SoundTicks(states, "Arrive"), std::vector<int>{c.endTick});
    }
}

TEST_F(MotionEffectsTest, EasedMovesEaseInAndOut) {
    struct Case {
        const char* name;
        int distance;
        // The first values fit half a cosine wave over T = 4: 100 * (1 - cos 45°) / 2 is 14.6, cut
        // to 14. Tick 4 still shows 99, and tick 5 sets the exact destination, which makes 5 the
        // end tick.
        std::vector<int> xs;
        int endTick;
        // Empty for the 10 px move: 10 / 25 is raised to T = 1, and 1 = n + 2 would need a tick of
        // -1, so the sound is not played.
        std::vector<int> arrivalTicks;
    };
    // The arrival sound plays when trunc(T) = n + 2, two ticks before the end
    // of the ease (T = 4 at 100 px and speed 25).
    const std::vector<Case> cases = {
        {"100 px at 25", 100, {14, 50, 85, 99, 100}, 5, {2}},
        {"10 px at 25: T is at least 1", 10, {9, 10}, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto group = bed.MakeGroup(10, 10, 0, 0);
        const auto states = RunEffect(bed, *group, std::make_unique<EasedMove>(c.distance, 0, 0, 25, "Start", "Arrive"),
                                      static_cast<int>(c.xs.size()) + 1);
        std::vector<int> xs = Xs(states);
        xs.resize(c.xs.size());
        EXPECT_EQ(xs, c.xs);
        EXPECT_EQ(EndTick(states), c.endTick);
        EXPECT_EQ(SoundTicks(states, "Start"), std::vector<int>{1});
        EXPECT_EQ(SoundTicks(states, "Arrive"), c.arrivalTicks);
    }
}

// The position follows the same curve as EasedMove, but the fourth tick already sets the exact end
// values, so the effect ends on tick 4 and not 5. The scale loses an equal share each tick: from 1
// to 0.5 in four ticks is 0.125 a tick.
TEST_F(MotionEffectsTest, EasedMoveAndScaleScalesLinearlyWhileItEases) {
    auto group = bed.MakeGroup(10, 10, 0, 0);
    const auto states = RunEffect(bed, *group, std::make_unique<EasedMoveAndScale>(100, 0, 0.5f, 0.5f, 0, 25), 5);
    EXPECT_EQ(Xs(states), (std::vector<int>{14, 50, 85, 100, 100}));
    EXPECT_FLOAT_EQ(states[0].scale.x, 0.875f);
    EXPECT_FLOAT_EQ(states[1].scale.y, 0.75f);
    EXPECT_FLOAT_EQ(states[2].scale.x, 0.625f);
    EXPECT_EQ(EndTick(states), 4);
    EXPECT_EQ(states[3].scale, (ScaleXY{0.5f, 0.5f}));
}

TEST_F(MotionEffectsTest, MoveWithBounceSwingsAboutItsDestination) {
    struct Case {
        const char* name;
        Point from;
        Point to;
        std::vector<int> xs;
        std::vector<int> ys;
    };
    // The first four values ease towards the destination; from the fifth on the group swings about
    // it. The fraction is cut towards zero, so one and the same swing of about -2.5 px shows as 97
    // around 100 but as -2 around 0. That is why the list for the move to the left is no mirror
    // image of the one to the right.
    const std::vector<Case> cases = {
        {"right by 100",
         {0, 0},
         {100, 0},
         {9, 34, 65, 90, 104, 102, 97, 97, 99, 101, 100, 99, 99, 100, 100},
         std::vector<int>(15, 0)},
        // The swing factor is always positive: a move to the left first
        // swings back to the right.
        {"left by 100", {100, 0}, {0, 0}, {90, 65, 34, 9, 4, 2, -2, -2, 0, 1, 0, 0, 0, 0, 0}, std::vector<int>(15, 0)},
        {"down by 100",
         {0, 0},
         {0, 100},
         std::vector<int>(15, 0),
         {9, 34, 65, 90, 104, 102, 97, 97, 99, 101, 100, 99, 99, 100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto group = bed.MakeGroup(10, 10, c.from.x, c.from.y);
        const auto states =
            RunEffect(bed, *group, std::make_unique<MoveWithBounce>(c.to.x, c.to.y, 0, 20, "Start", "Arrive"), 16);
        std::vector<int> xs = Xs(states);
        std::vector<int> ys = Ys(states);
        xs.resize(15);
        ys.resize(15);
        EXPECT_EQ(xs, c.xs);
        EXPECT_EQ(ys, c.ys);
        EXPECT_EQ(EndTick(states), 15);
        EXPECT_EQ(SoundTicks(states, "Start"), std::vector<int>{1});
        EXPECT_EQ(SoundTicks(states, "Arrive"), std::vector<int>{6});
    }
}

TEST_F(MotionEffectsTest, MoveWithBounceStartsAfreshWhenRestarted) {
    auto group = bed.MakeGroup(10, 10, 0, 0);
    auto effect = std::make_unique<MoveWithBounce>(100, 0, 0, 20);
    // Taken before the move below. The object stays where it is when its unique_ptr is moved, and
    // the test relies on the group keeping the effect after it has ended.
    Effect* bounce = effect.get();
    RunEffect(bed, *group, std::move(effect), 15);
    group->SetPosition(0, 0);
    // The effect has run to its end and was last in its swinging phase. Start must put it back to
    // the easing phase, so four ticks later x is 90, the fourth value of the move to the right by
    // 100.
    bounce->Start(group.get());
    for (int tick = 0; tick < 4; ++tick) {
        group->TickEffect();
    }
    EXPECT_EQ(group->GetPosition().x, 90);  // moving again, not bouncing
}

TEST_F(MotionEffectsTest, MoveAndSpinTurnsWhileItMovesLinearly) {
    auto group = bed.MakeGroup(10, 10, 0, 0);
    const auto states = RunEffect(bed, *group, std::make_unique<MoveAndSpin>(100, 50, 45.0f, 0, 15), 15);
    // 45 degrees over 15 ticks is 3 a tick, turned to the left from 0.
    EXPECT_NEAR(states[0].angle, 357.0f, 1e-3);
    EXPECT_EQ(states[2].position, (Point{19, 9}));  // a float rate of 6.6666665 percent
    EXPECT_EQ(EndTick(states), 15);
    // Fifteen steps at that rate add up to slightly less than 100 percent, which would be cut to
    // 99 and 49, so the last tick has to set the destination itself.
    EXPECT_EQ(states[14].position, (Point{100, 50}));
    EXPECT_NEAR(states[14].angle, 315.0f, 1e-3);
}

TEST_F(MotionEffectsTest, HopSwingsTwiceAndComesBackToRest) {
    // Both signs must give the same offsets: the group first goes down, towards larger y, whatever
    // the sign of the amplitude.
    for (const int amplitude : {20, -20}) {
        SCOPED_TRACE(amplitude);
        auto group = bed.MakeGroup(10, 10, 50, 200);
        const auto states = RunEffect(bed, *group, std::make_unique<Hop>(amplitude, 0, 20, "Ting"), 20);
        std::vector<int> offsets;
        for (const int y : Ys(states)) {
            offsets.push_back(y - 200);
        }
        // The offset is back at 0 every fifth tick, so 20 ticks hold two full swings of ten. The
        // peaks shrink from 17 over -12 and 7 to -2.
        EXPECT_EQ(offsets, (std::vector<int>{11, 17, 16, 9, 0, -8, -12, -11, -6, 0, 5, 7, 6, 3, 0, -2, -2, -1, 0, 0}));
        EXPECT_EQ(EndTick(states), 20);
        EXPECT_EQ(SoundTicks(states, "Ting"), std::vector<int>{1});
    }
}

// The delay is 10 and the duration 20, with half the duration for opening and half for sliding.
// While opening, the group starts 37 px below its place, at 176 + 37 = 213, and rises 3.7 px a
// tick back to 176. It then slides to 171 at half a pixel a tick; the first half pixel is cut off,
// so tick 21 still reads 176.
TEST_F(MotionEffectsTest, UnfoldAndSlideOpensThenSlidesUpwardsLinearly) {
    auto group = bed.MakeGroup(100, 40, 30, 176);
    const auto states = RunEffect(bed, *group, std::make_unique<UnfoldAndSlide>(171, 37, 10, 20, "Ting"), 31);
    std::vector<int> ys = Ys(states);
    // Ticks 10 to 30, which are indices 9 to 29.
    const std::vector<int> fromTickTen(ys.begin() + 9, ys.begin() + 30);
    EXPECT_EQ(fromTickTen, (std::vector<int>{213, 209, 205, 201, 198, 194, 190, 187, 183, 179, 176,
                                             176, 175, 175, 174, 174, 173, 173, 172, 172, 171}));
    // The counter is 0 on tick 10, the last tick of the delay, so opacity starts at 0 there and
    // gains 10 a tick until it reaches 100 on tick 20.
    for (int n = 0; n < 10; ++n) {
        EXPECT_EQ(states[static_cast<std::size_t>(9 + n)].alpha, n * 10) << "counter " << n;
    }
    EXPECT_EQ(states[19].alpha, 100);
    EXPECT_EQ(EndTick(states), 30);
    EXPECT_EQ(SoundTicks(states, "Ting"), std::vector<int>{11});
    EXPECT_EQ(states[29].scale, (ScaleXY{1.0f, 1.0f}));
    EXPECT_EQ(states[29].position.x, 30);
}

// The 37 px shift seen in the upward case is not applied when the destination lies below the
// start. After 5 of the 10 opening ticks the scale is 0.5 and y is still 100; the slide then
// covers 40 px in ten ticks.
TEST_F(MotionEffectsTest, UnfoldAndSlideDownwardsStaysPutWhileItOpens) {
    auto group = bed.MakeGroup(100, 40, 0, 100);
    const auto states = RunEffect(bed, *group, std::make_unique<UnfoldAndSlide>(140, 37, 0, 20), 20);
    EXPECT_EQ(states[4].position.y, 100);
    EXPECT_NEAR(states[4].scale.y, 0.5f, 1e-6);
    EXPECT_EQ(states[14].position.y, 120);
    EXPECT_EQ(states[19].position.y, 140);
}

TEST_F(MotionEffectsTest, SlideAndFoldSlidesThenClosesAndFades) {
    auto group = bed.MakeGroup(100, 40, 0, 100);
    const auto states = RunEffect(bed, *group, std::make_unique<SlideAndFold>(200, 37, 0, 20), 20);
    EXPECT_EQ(states[4].position.y, 150);
    EXPECT_EQ(states[4].alpha, 100);
    EXPECT_NEAR(states[14].scale.y, 0.5f, 1e-6);
    EXPECT_EQ(states[14].alpha, 50);
    // Half folded, the group has moved half of the 37 px: 200 + 18.5, cut to 218.
    EXPECT_EQ(states[14].position.y, 218);
    EXPECT_EQ(EndTick(states), 20);
    EXPECT_EQ(states[19].alpha, 0);
    EXPECT_EQ(states[19].scale, (ScaleXY{1.0f, 0.0f}));
    // The last tick sets y back to the destination and does not leave it at 200 + 37, so an effect
    // that follows starts from the right place.
    EXPECT_EQ(states[19].position.y, 200);
}

// Each of these effects spreads its work over a duration, so 0 must be handled before any
// division. Ending on tick 1 shows that such an effect finishes at once and does not hang.
TEST_F(MotionEffectsTest, ZeroDurationsEndOnTheFirstTickWithoutDividingByZero) {
    std::vector<std::unique_ptr<Effect>> effects;
    effects.push_back(std::make_unique<MoveAndSpin>(10, 10, 45.0f, 0, 0));
    effects.push_back(std::make_unique<Hop>(20, 0, 0));
    effects.push_back(std::make_unique<UnfoldAndSlide>(50, 37, 0, 0));
    effects.push_back(std::make_unique<SlideAndFold>(50, 37, 0, 0));
    effects.push_back(std::make_unique<LinkOverlay>(0, 0));
    for (auto& effect : effects) {
        auto group = bed.MakeGroup(10, 10, 0, 0);
        EXPECT_EQ(EndTick(RunEffect(bed, *group, std::move(effect), 2)), 1);
    }
}

// The images must exist before MakeOverlay runs, because AddLink creates the sprites at once and a
// picture that cannot be loaded gives handle 0.
class LinkOverlayTest : public MotionEffectsTest {
protected:
    LinkOverlayTest() {
        WriteSolidPng("Data/Images/CarreLinkNord1.png", 64, 64, 0xFFFFFFFFu);
        WriteSolidPng("Data/Images/CarreLinkEst02.png", 64, 64, 0xFFFFFFFFu);
    }

    // Adds the links while the overlay still belongs to the test, in the order given, so
    // GetLinkSprites()[i] belongs to types[i].
    std::unique_ptr<LinkOverlay> MakeOverlay(int duration, std::vector<int> types) {
        auto overlay = std::make_unique<LinkOverlay>(0, duration);
        for (const int type : types) {
            overlay->AddLink(type);
        }
        return overlay;
    }
};

TEST_F(LinkOverlayTest, LinksArePlacedOnTheTargetAndFadedIn) {
    auto group = bed.MakeGroup(64, 64, 100, 120);
    group->SetScale(0.5f, 0.5f);
    auto overlay = MakeOverlay(10, {1, 13, 6});
    EXPECT_EQ(overlay->GetLinkCount(), 3);
    // The handles are copied out here because the overlay moves into the group below and is out of
    // reach afterwards. A link without an image keeps its place as handle 0, so the indices still
    // match the types.
    const std::vector<SpriteHandle> links = overlay->GetLinkSprites();
    ASSERT_EQ(links.size(), 3u);
    EXPECT_NE(links[0], 0);
    EXPECT_EQ(links[1], 0);  // type 13 has no image
    EXPECT_NE(links[2], 0);

    // Setting the effect already gives the links the position and scale of the group, with opacity
    // 0, before the first tick.
    group->SetEffect(std::move(overlay));
    EXPECT_EQ(bed.Record(links[0]).x, 100);
    EXPECT_EQ(bed.Record(links[0]).y, 120);
    EXPECT_EQ(bed.Record(links[0]).scaleX, 0.5f);
    EXPECT_EQ(bed.Record(links[0]).alpha, 0);
    // One tick of ten is 10 percent of 255, which is 25.5, cut to 25.
    group->TickEffect();
    EXPECT_EQ(bed.Record(links[0]).alpha, 25);  // 10 percent
    for (int tick = 2; tick <= 10; ++tick) {
        group->TickEffect();
    }
    EXPECT_FALSE(group->IsEffectRunning());
    EXPECT_EQ(bed.Record(links[2]).alpha, 255);
}

TEST_F(LinkOverlayTest, ASuppressedTargetLeavesTheLinksInvisible) {
    auto group = bed.MakeGroup(64, 64, 100, 120);
    group->SuppressLinkOverlay();
    auto overlay = MakeOverlay(10, {1});
    const SpriteHandle link = overlay->GetLinkSprites()[0];
    group->SetEffect(std::move(overlay));
    // Goes two ticks past the duration of 10, so the end of the effect is covered as well.
    for (int tick = 1; tick <= 12; ++tick) {
        group->TickEffect();
        EXPECT_EQ(bed.Record(link).alpha, 0) << "tick " << tick;
    }
    // The detached effect is held in a variable because its link sprites disappear when it is
    // destroyed, and the last check needs the sprite to exist.
    const std::unique_ptr<Effect> detached = group->DetachEffect();
    EXPECT_EQ(bed.Record(link).alpha, 0);
}

TEST_F(LinkOverlayTest, LinksVanishWithTheEffectAlsoWhenItIsReplaced) {
    auto group = bed.MakeGroup(64, 64);
    // The group may own sprites too, so the test compares with this count and not with 0.
    const int before = bed.GetRenderer().GetSpriteCount();
    group->SetEffect(MakeOverlay(10, {1, 6}));
    EXPECT_EQ(bed.GetRenderer().GetSpriteCount(), before + 2);
    // A clone makes link sprites of its own, two more here, and takes only those with it when it
    // is destroyed.
    std::unique_ptr<Effect> clone = group->GetEffect()->Clone();
    EXPECT_EQ(bed.GetRenderer().GetSpriteCount(), before + 4);
    clone.reset();
    EXPECT_EQ(bed.GetRenderer().GetSpriteCount(), before + 2);
    group->SetEffect(std::make_unique<FadeIn>(0, 5, 100, 0));
    EXPECT_EQ(bed.GetRenderer().GetSpriteCount(), before);
}

}  // namespace
