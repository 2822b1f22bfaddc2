#include "screens/window_position.h"

#include <gtest/gtest.h>

#include <limits>

namespace ruvo {
namespace {

TEST(WindowPosition, SavedTwipsBecomePixelsOnlyWhenAScreenCanHoldThem) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const struct {
        float left;
        float top;
        std::optional<platform::Point> expected;
    } cases[] = {
        {1500, 750, platform::Point{100, 50}},
        {-1500, 0, platform::Point{-100, 0}},
        {22.5f, 7.5f, platform::Point{2, 0}},  // 1.5 and 0.5 pixels: halves to the even neighbour
        {32767 * 15, -32767 * 15, platform::Point{32767, -32767}},
        {32768 * 15, 0, std::nullopt},
        {0, -32768 * 15, std::nullopt},
        {1e30f, 0, std::nullopt},
        {0, -1e30f, std::nullopt},
        {kInfinity, 0, std::nullopt},
        {0, std::numeric_limits<float>::quiet_NaN(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.left << ", " << c.top);
        EXPECT_EQ(WindowPositionFromTwips(c.left, c.top), c.expected);
    }
}

TEST(WindowPosition, PixelsAreWrittenAsTwips) {
    EXPECT_EQ(TwipsFromPixels(100), 1500);
    EXPECT_EQ(TwipsFromPixels(-32768), -491520);
}

}  // namespace
}  // namespace ruvo
