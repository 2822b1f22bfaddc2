/*
 * Checks that sleeping advances the virtual clock and wraps at 32 bits: 0xFFFFFFF0 plus 0x20 reads
 * 0x10.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

namespace ruvo::platform {
namespace {

TEST(VirtualClock, SleepsAdvanceTimeAndWrap) {
    VirtualClock clock(0xFFFFFFF0u);
    clock.Sleep(0x20);
    EXPECT_EQ(clock.Milliseconds(), 0x10u);
}

}  // namespace
}  // namespace ruvo::platform
