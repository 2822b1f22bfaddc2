/*
 * Checks the frame pacer on a virtual clock 8 ms before its 32-bit wrap. The first Due is true,
 * and the next is true only once 16 ms have passed. A 40 ms gap yields one frame, not two.
 */
#include "platform/frame_pacer.h"

#include <gtest/gtest.h>

namespace ruvo::platform {
namespace {

TEST(FramePacer, AFrameIsDueFirstAndThenOnceAWholeDisplayFrameHasPassed) {
    VirtualClock clock(0xFFFFFFF8u);  // the frames run across the clock's wrap
    FramePacer pacer(clock, 16);
    EXPECT_TRUE(pacer.Due());
    EXPECT_FALSE(pacer.Due()) << "no time has passed";
    clock.Advance(15);
    EXPECT_FALSE(pacer.Due());
    clock.Advance(1);
    EXPECT_TRUE(pacer.Due());
    clock.Advance(40);
    EXPECT_TRUE(pacer.Due()) << "frames missed are not made up";
    EXPECT_FALSE(pacer.Due());
}

}  // namespace
}  // namespace ruvo::platform
