/*
 * Drives a TimerQueue from a VirtualClock that starts 256 ms before its 32-bit millisecond count
 * wraps, so the timings cross the wrap. The tests check that a Timer ticks only while enabled,
 * turns missed intervals into one tick, restarts its interval when enabled again, is not
 * re-entered by a handler that pumps, and may be destroyed from a tick.
 */
#include "platform/timer.h"

#include <gtest/gtest.h>

#include <memory>

namespace ruvo::platform {
namespace {

struct TimerTest : ::testing::Test {
    // Advances the clock in 10 ms steps, running the due ticks after each, as the pump does.
    void Run(uint32_t milliseconds) {
        // A duration that is not a multiple of 10 is rounded up to the next step, so Run(5)
        // advances 10 ms and Run(0) advances nothing.
        for (uint32_t t = 0; t < milliseconds; t += 10) {
            clock.Advance(10);
            queue.RunDue();
        }
    }

    VirtualClock clock{0xFFFFFF00u};  // close to the wrap of the millisecond clock
    TimerQueue queue{clock};
    int ticks = 0;
};

TEST_F(TimerTest, TicksEveryIntervalWhileEnabledAcrossTheClockWrap) {
    Timer timer(queue, 200, [&] { ++ticks; });
    Run(400);
    EXPECT_EQ(ticks, 0);  // a new timer is disabled
    timer.Enabled(true);
    Run(1000);
    // 1000 ms at a 200 ms interval gives ticks at 200, 400, 600, 800 and 1000.
    EXPECT_EQ(ticks, 5);
    timer.Enabled(false);
    Run(1000);
    EXPECT_EQ(ticks, 5);
}

TEST_F(TimerTest, MissedIntervalsGiveOneTick) {
    Timer timer(queue, 300, [&] { ++ticks; });
    timer.Enabled(true);
    // One jump of 1000 ms spans three 300 ms intervals but gives one tick, and the next interval
    // counts from that run: nothing after 290 more ms, a tick at 300.
    clock.Advance(1000);
    queue.RunDue();
    EXPECT_EQ(ticks, 1);
    Run(290);
    EXPECT_EQ(ticks, 1);
    Run(10);
    EXPECT_EQ(ticks, 2);
}

TEST_F(TimerTest, EnablingAgainRestartsTheInterval) {
    Timer timer(queue, 200, [&] { ++ticks; });
    timer.Enabled(true);
    Run(150);
    // Enabling at 150 ms restarts the count, so nothing is due at 300 ms and the tick comes at 350
    // ms.
    timer.Enabled(true);
    Run(150);
    EXPECT_EQ(ticks, 0);
    Run(50);
    EXPECT_EQ(ticks, 1);
}

TEST_F(TimerTest, ATickThatWaitsIsNotEnteredAgain) {
    Timer timer(queue, 10, [&] {
        ++ticks;
        Run(100);  // the handler waits, pumping
    });
    timer.Enabled(true);
    // The handler's nested Run(100) passes ten intervals, yet the count stays 1.
    Run(10);
    EXPECT_EQ(ticks, 1);
}

TEST_F(TimerTest, ATickMayDestroyItsOwnTimerOrAnother) {
    std::unique_ptr<Timer> self;
    std::unique_ptr<Timer> other;
    self = std::make_unique<Timer>(queue, 10, [&] {
        self.reset();
        other.reset();
    });
    other = std::make_unique<Timer>(queue, 10, [&] { ++ticks; });
    self->Enabled(true);
    other->Enabled(true);
    // Both timers are due at 10 ms, and self's handler destroys both, so other's tick never runs
    // and ticks stays 0.
    Run(10);
    EXPECT_EQ(self, nullptr);
    EXPECT_EQ(ticks, 0);
}

}  // namespace
}  // namespace ruvo::platform
