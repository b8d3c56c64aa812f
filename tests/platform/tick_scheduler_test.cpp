/*
 * Checks the pacing of game ticks and the spread of clock-derived seeds without waiting in real
 * time. The scheduler reads time through a function given to its constructor, so a test moves a
 * plain counter and then asks which ticks have come due. RunFor plays the main loop over that
 * counter. The seed test stands apart and passes its clock readings in directly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>

#include "platform/tick_scheduler.h"

namespace {

class FakeClock {
public:
    std::uint64_t now = 1000;
    platform::TickScheduler::Clock Get() {
        // The function reads this object's counter through its address, so the clock must outlive
        // the scheduler and stay where it is.
        return [this] { return now; };
    }
};

// Advances the clock one millisecond at a time, counting due ticks.
int RunFor(platform::TickScheduler& scheduler, FakeClock& clock, int milliseconds) {
    int ticks = 0;
    for (int i = 0; i < milliseconds; ++i) {
        ++clock.now;
        // A loop rather than a single test, so that two ticks falling due in one millisecond would
        // both be counted.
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
    // The clock moves before each poll, so the tick due at exactly 1000 ms counts: 1000 / 20 = 50.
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
        // After the 25 ms stall the clock stands 45 ms from the start, so ticks fall at 60, 80 and
        // so on to 240: ten within 200 ms.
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
    // Runs started a nanosecond, a microsecond, a millisecond or whole
    // seconds apart, late in 2026 and past 2038, each get a seed of their own.
    for (const std::int64_t base : {std::int64_t{1797638400}, std::int64_t{2300000000}}) {
        SCOPED_TRACE(base);
        std::set<std::pair<std::int64_t, long>> readings;
        for (long step : {1L, 1000L, 1000000L}) {
            for (long i = 0; i < 300; ++i) {
                // The three steps share the reading at i = 0, which the set keeps once: 898
                // readings here, 1198 with the seconds below.
                readings.insert({base, 123456789 + i * step});
            }
        }
        for (std::int64_t second = 1; second <= 300; ++second) {
            readings.insert({base + second, 123456789});
        }
        std::set<unsigned> seeds;
        for (const auto& [seconds, nanoseconds] : readings) {
            seeds.insert(platform::SeedOfClockReading(seconds, nanoseconds));
        }
        EXPECT_EQ(seeds.size(), readings.size());
    }
}

}  // namespace
