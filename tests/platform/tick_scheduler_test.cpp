#include <gtest/gtest.h>

#include <cstdint>

#include "platform/tick_scheduler.h"

namespace {

class FakeClock {
public:
    std::uint64_t now = 1000;
    platform::TickScheduler::Clock Get() {
        return [this] { return now; };
    }
};

// Advances the clock one millisecond at a time, counting due ticks.
int RunFor(platform::TickScheduler& scheduler, FakeClock& clock, int milliseconds) {
    int ticks = 0;
    for (int i = 0; i < milliseconds; ++i) {
        ++clock.now;
        while (scheduler.TakeDueTick()) {
            ++ticks;
        }
    }
    return ticks;
}

TEST(TickScheduler, FiftyTicksASecond) {
    FakeClock clock;
    platform::TickScheduler scheduler(clock.Get());
    EXPECT_FALSE(scheduler.TakeDueTick());
    EXPECT_EQ(scheduler.MillisecondsUntilDue(), 20u);
    EXPECT_EQ(RunFor(scheduler, clock, 1000), 50);
}

TEST(TickScheduler, LateTicksAreNotCaughtUp) {
    struct Case {
        int stallMs;
        int ticksRightAfter;
    };
    for (const Case c : {Case{25, 1}, Case{100, 1}, Case{1000, 1}}) {
        SCOPED_TRACE(c.stallMs);
        FakeClock clock;
        platform::TickScheduler scheduler(clock.Get());
        clock.now += 20;
        ASSERT_TRUE(scheduler.TakeDueTick());
        // The tick itself takes stallMs.
        clock.now += static_cast<std::uint64_t>(c.stallMs);
        int burst = 0;
        while (scheduler.TakeDueTick()) {
            ++burst;
        }
        EXPECT_EQ(burst, c.ticksRightAfter);
        // Then the schedule goes on at its own pace from the grid.
        EXPECT_GT(scheduler.MillisecondsUntilDue(), 0u);
        EXPECT_LE(scheduler.MillisecondsUntilDue(), 20u);
        EXPECT_EQ(RunFor(scheduler, clock, 200), 10);
    }
}

TEST(TickScheduler, WaitShrinksTowardsTheTick) {
    FakeClock clock;
    platform::TickScheduler scheduler(clock.Get());
    clock.now += 15;
    EXPECT_EQ(scheduler.MillisecondsUntilDue(), 5u);
    clock.now += 5;
    EXPECT_EQ(scheduler.MillisecondsUntilDue(), 0u);
    EXPECT_TRUE(scheduler.TakeDueTick());
    EXPECT_EQ(scheduler.MillisecondsUntilDue(), 20u);
}

TEST(ClockSeed, DiffersFromRunToRun) {
    // Two seeds read a moment apart stand in for two runs.
    const unsigned first = platform::ClockSeed();
    unsigned second = first;
    for (int i = 0; i < 1000 && second == first; ++i) {
        second = platform::ClockSeed();
    }
    EXPECT_NE(first, second);
}

}  // namespace
