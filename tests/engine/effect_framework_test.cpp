/*
 * Checks how an attached effect goes through its start, delay, ticks and end, whether alone,
 * replaced by another or chained in a Sequence. A probe effect writes its calls into a shared log,
 * and the fixture raises the log's tick before it ticks the group, so an entry such as "t5
 * finish1" gives both the moment and the caller. The tests compare that log, or the group's x,
 * with values worked out by hand. Control runs from the group into the effect, which moves the
 * group through its target pointer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/effect.h"
#include "engine/effects/move_to.h"
#include "engine/sequence.h"
#include "engine/sprite_group.h"
#include "tests/engine/effect_test_bed.h"

namespace {

// Records every call with the tick it came on; moves its target right by one
// pixel per update and to x = 1000 + its number as its final state.
struct ProbeLog {
    std::vector<std::string> calls;
    int tick = 0;
};

// Holds the log by reference, so the log must be alive whenever Note may run. Small x values count
// updates, while values above 1000 name the effect that finished last.
class ProbeEffect : public Effect {
public:
    ProbeEffect(ProbeLog& log, int number, int delay, int duration, bool* deleted = nullptr)
        : log_(log), number_(number), delay_(delay), duration_(duration), deleted_(deleted) {}
    ~ProbeEffect() override {
        if (deleted_ != nullptr) {
            *deleted_ = true;
        }
    }

    void Start(Animatable* target) override {
        BeginDelay(delay_);
        // The target's x is noted before the base Start runs, so the entry shows what the previous
        // effect left behind.
        Note("start" + std::to_string(number_) +
             (target != nullptr ? " x" + std::to_string(target->GetPosition().x) : ""));
        Effect::Start(target);
    }
    void Update() override {
        // Delay ticks have a negative counter and leave no entry and no movement. Zero passes, so
        // a delay of 3 with a duration of 5 gives six updates (0 to 5), against five (1 to 5)
        // without a delay.
        if (frameCounter_ < 0) {
            return;
        }
        Note("update" + std::to_string(number_) + " n" + std::to_string(frameCounter_));
        // An undelayed effect never sees counter 0 in an update, but with or without a delay the
        // counter passes 1 once per run.
        if (frameCounter_ == 1) {
            Note("sound" + std::to_string(number_));
        }
        if (target_ != nullptr) {
            target_->MoveBy(1, 0);
        }
    }
    bool IsFinished() const override { return HasReached(duration_); }
    void Finish() override {
        Note("finish" + std::to_string(number_));
        if (target_ != nullptr) {
            target_->SetPosition(1000 + number_, 0);
        }
    }
    std::unique_ptr<Effect> Clone() const override {
        // The copy shares the log but gets no deleted_ pointer, so destroying a clone does not set
        // the original's flag.
        return std::make_unique<ProbeEffect>(log_, number_, delay_, duration_);
    }

private:
    void Note(const std::string& what) { log_.calls.push_back("t" + std::to_string(log_.tick) + " " + what); }

    ProbeLog& log_;
    int number_;
    int delay_;
    int duration_;
    bool* deleted_;
};

class EffectFrameworkTest : public ::testing::Test {
protected:
    void TickGroup(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            // Raised first, so a call made between ticks carries the number of the tick before it:
            // a start ahead of the first tick is t0.
            ++log.tick;
            group->TickEffect();
        }
    }

    // Must precede group, whose initializer builds sprites through it; reverse destruction then
    // releases the group before the engine.
    EffectTestBed bed;
    std::unique_ptr<SpriteGroup> group = bed.MakeGroup(10, 10, 0, 0);
    ProbeLog log;
};

TEST_F(EffectFrameworkTest, WithoutDelayTheFinalStateShowsOnTickD) {
    group->SetEffect(std::make_unique<ProbeEffect>(log, 1, 0, 5));
    // The fifth update and the finish share tick 5, and the sixth tick adds no entry.
    TickGroup(6);
    const std::vector<std::string> expected = {
        "t0 start1 x0",  "t1 update1 n1", "t1 sound1",     "t2 update1 n2",
        "t3 update1 n3", "t4 update1 n4", "t5 update1 n5", "t5 finish1",
    };
    EXPECT_EQ(log.calls, expected);
    EXPECT_FALSE(group->IsEffectRunning());
    EXPECT_FALSE(group->HasNoEffect());  // a finished effect stays attached
}

TEST_F(EffectFrameworkTest, ADelayOfThreeUpdatesCounterZeroOnTickThreeAndEndsOnTickEight) {
    group->SetEffect(std::make_unique<ProbeEffect>(log, 1, 3, 5));
    EXPECT_EQ(group->GetEffect()->GetFrameCounter(), -3);
    TickGroup(9);
    const std::vector<std::string> expected = {
        "t0 start1 x0",  "t3 update1 n0", "t4 update1 n1", "t4 sound1",  "t5 update1 n2",
        "t6 update1 n3", "t7 update1 n4", "t8 update1 n5", "t8 finish1",
    };
    EXPECT_EQ(log.calls, expected);
}

TEST_F(EffectFrameworkTest, AStoppedEffectIgnoresTicksAndARestartReplaysItsDelay) {
    group->SetEffect(std::make_unique<ProbeEffect>(log, 1, 2, 2));
    TickGroup(4);
    ASSERT_FALSE(group->IsEffectRunning());
    // The group still owns the finished effect, so this pointer stays valid for the restart.
    Effect* effect = group->GetEffect();
    log.calls.clear();
    TickGroup(2);
    EXPECT_TRUE(log.calls.empty());

    // Restarted after tick 6, the counter runs -2, -1, 0, 1, 2, which puts the finish on tick 10.
    effect->Start(group.get());
    EXPECT_EQ(effect->GetFrameCounter(), -2);
    TickGroup(4);
    EXPECT_EQ(log.calls.back(), "t10 finish1");
}

TEST_F(EffectFrameworkTest, DetachAppliesTheFinalStateAndCancelLeavesTheLastUpdate) {
    group->SetEffect(std::make_unique<ProbeEffect>(log, 1, 0, 10));
    TickGroup(3);
    std::unique_ptr<Effect> detached = group->DetachEffect();
    ASSERT_NE(detached, nullptr);
    EXPECT_TRUE(group->HasNoEffect());
    EXPECT_FALSE(detached->IsRunning());
    EXPECT_EQ(group->GetPosition().x, 1001);

    // Back to zero so that x counts the second effect's updates: three ticks give 3, while a
    // finish would give 1002.
    group->SetPosition(0, 0);
    group->SetEffect(std::make_unique<ProbeEffect>(log, 2, 0, 10));
    TickGroup(3);
    std::unique_ptr<Effect> cancelled = group->CancelEffect();
    EXPECT_FALSE(cancelled->IsRunning());
    EXPECT_EQ(group->GetPosition().x, 3);
    EXPECT_EQ(group->DetachEffect(), nullptr);
}

TEST_F(EffectFrameworkTest, SetEffectFinishesAndFreesTheReplacedEffectBeforeStartingTheNew) {
    bool firstDeleted = false;
    group->SetEffect(std::make_unique<ProbeEffect>(log, 1, 0, 10, &firstDeleted));
    TickGroup(2);
    log.calls.clear();
    group->SetEffect(std::make_unique<ProbeEffect>(log, 2, 0, 10));
    // The new effect reads the final state the old one left.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"t2 finish1", "t2 start2 x1001"}));
    EXPECT_TRUE(firstDeleted);
}

TEST_F(EffectFrameworkTest, TheAttachedEffectIsFreedWithItsObject) {
    bool deleted = false;
    group->SetEffect(std::make_unique<ProbeEffect>(log, 1, 0, 10, &deleted));
    group.reset();
    EXPECT_TRUE(deleted);
}

TEST_F(EffectFrameworkTest, WithoutATargetTheEffectStillRunsItsCourse) {
    ProbeEffect effect(log, 1, 0, 3);
    effect.Start(nullptr);
    // Ticked directly because no group owns it; the counter still reaches 3 with no object to
    // move.
    for (int i = 0; i < 3; ++i) {
        effect.Tick();
    }
    EXPECT_FALSE(effect.IsRunning());
    EXPECT_EQ(effect.GetTarget(), nullptr);
}

TEST_F(EffectFrameworkTest, SequenceStartsEachChildInTheTickItsPredecessorEnds) {
    auto sequence = std::make_unique<Sequence>();
    sequence->Add(std::make_unique<ProbeEffect>(log, 1, 0, 5));
    sequence->Add(std::make_unique<ProbeEffect>(log, 2, 0, 10));
    group->SetEffect(std::move(sequence));
    TickGroup(5);
    // Child 1 sets x to 1001 in tick 5, and child 2 reads it when it starts in that same tick. Its
    // first update waits for tick 6, so it ends on 5 + 10 = 15.
    EXPECT_EQ(log.calls.back(), "t5 start2 x1001");
    EXPECT_EQ(static_cast<Sequence*>(group->GetEffect())->GetChildCount(), 1);
    const std::size_t seen = log.calls.size();
    TickGroup(1);
    ASSERT_GT(log.calls.size(), seen);
    EXPECT_EQ(log.calls[seen], "t6 update2 n1");
    TickGroup(8);
    EXPECT_TRUE(group->IsEffectRunning());
    TickGroup(1);
    EXPECT_FALSE(group->IsEffectRunning());
    EXPECT_EQ(log.calls.back(), "t15 finish2");
    EXPECT_EQ(group->GetPosition().x, 1002);
}

TEST_F(EffectFrameworkTest, DetachingARunningSequenceLeavesTheLastChildsFinalState) {
    auto sequence = std::make_unique<Sequence>();
    sequence->Add(std::make_unique<ProbeEffect>(log, 1, 0, 5));
    sequence->Add(std::make_unique<ProbeEffect>(log, 2, 0, 5));
    // The delay of 4 does not hold up a detach: this child too is started and finished at tick 2.
    sequence->Add(std::make_unique<ProbeEffect>(log, 3, 4, 5));
    group->SetEffect(std::move(sequence));
    TickGroup(2);
    log.calls.clear();
    group->DetachEffect();
    const std::vector<std::string> expected = {
        "t2 finish1", "t2 start2 x1001", "t2 finish2", "t2 start3 x1002", "t2 finish3",
    };
    EXPECT_EQ(log.calls, expected);
    EXPECT_EQ(group->GetPosition().x, 1003);
}

TEST_F(EffectFrameworkTest, ASequenceCloneHoldsClonesOfTheChildrenStillHeld) {
    auto sequence = std::make_unique<Sequence>();
    sequence->Add(std::make_unique<MoveTo>(100, 0, 0, 50));
    sequence->Add(std::make_unique<MoveTo>(100, 100, 0, 50));
    // Cloned before any tick, so both moves are still held. The first clone goes to (100, 0) and
    // the second on from there, so the end position shows that both ran.
    std::unique_ptr<Effect> clone = sequence->Clone();
    ASSERT_EQ(static_cast<Sequence*>(clone.get())->GetChildCount(), 2);
    group->SetEffect(std::move(clone));
    TickGroup(4);
    EXPECT_FALSE(group->IsEffectRunning());
    EXPECT_EQ(group->GetPosition(), (Point{100, 100}));
}

}  // namespace
