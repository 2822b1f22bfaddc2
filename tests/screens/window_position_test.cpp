/*
 * Tests how window positions are converted between stored twips and pixels, and when a saved
 * position may be used on the current displays. WindowPositionFromTwips divides by 15 and rounds,
 * and gives no point when the result falls outside -32767 to 32767 or the input is not finite.
 * TwipsFromPixels multiplies by 15. ReachableOnSomeDisplay asks whether a 100 by 30 pixel strip at
 * the position fits inside a single display rectangle. The second test ties these together: any
 * position accepted on some display must read back unchanged after being written as twips.
 */
#include "screens/window_position.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <vector>

namespace ruvo {
namespace {

// At 15 twips per pixel, 1500 and 750 give 100 and 50. The pixel range is symmetric, so -32768 is
// rejected as well as 32768, and huge, infinite or NaN inputs also give no point.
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
    // SCOPED_TRACE puts the input pair into any failure message, so a failing row of the table can
    // be told from the others.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.left << ", " << c.top);
        EXPECT_EQ(WindowPositionFromTwips(c.left, c.top), c.expected);
    }
}

// The strip's size follows from the cases: on a 1024 by 768 display, (924, 738) fits because 924 +
// 100 = 1024 and 738 + 30 = 768, while one more pixel in either direction does not.
TEST(WindowPosition, AWindowOpensWhereItsTopLeftStripLiesWhollyOnOneDisplay) {
    using platform::Point;
    using platform::Rect;
    const std::vector<Rect> one{{0, 0, 1024, 768}};
    // The second display spans x 1920 to 3200 and is 1024 high, so (3100, 994) just fits and y 995
    // does not. A strip at x 1900 covers 1900 to 2000, which lies on both displays and so on
    // neither alone.
    const std::vector<Rect> side_by_side{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    const std::vector<Rect> left_of_main{{-1280, 0, 1280, 1024}, {0, 0, 1920, 1080}};
    const std::vector<Rect> above_main{{0, -1080, 1920, 1080}, {0, 0, 1920, 1080}};
    // The usable area starts at y 27, so a strip at y 26 sticks out above it even though the point
    // is on the screen.
    const std::vector<Rect> top_panel{{0, 27, 1024, 741}};
    const struct {
        const char* what;
        const std::vector<Rect>& displays;
        Point position;
        bool reachable;
    } cases[] = {
        {"the display's corner", one, {0, 0}, true},
        {"centred", one, {112, 84}, true},
        {"the strip just inside the right and bottom edges", one, {924, 738}, true},
        {"one pixel past the right edge", one, {925, 738}, false},
        {"one pixel past the bottom edge", one, {924, 739}, false},
        {"one pixel left of the display", one, {-1, 0}, false},
        {"one pixel above the display", one, {0, -1}, false},
        {"4 x 8 pixels in view (15300, 11400 twips)", one, {1020, 760}, false},
        {"far right and below (450000 twips)", one, {30000, 30000}, false},
        {"far left and above (-300000 twips)", one, {-20000, -20000}, false},
        {"the ends of int", one, {INT_MAX, INT_MAX}, false},
        {"the other ends of int", one, {INT_MIN, INT_MIN}, false},
        {"on the second display", side_by_side, {3100, 994}, true},
        {"below the second, shorter display", side_by_side, {3100, 995}, false},
        // Neither display holds the whole strip: the window opens at its design place.
        {"across the seam", side_by_side, {1900, 0}, false},
        {"the corner of a display left of the main one", left_of_main, {-1280, 0}, true},
        {"just inside its right edge", left_of_main, {-100, 994}, true},
        {"left of it", left_of_main, {-1281, 0}, false},
        {"on a display above the main one", above_main, {500, -1080}, true},
        {"above that", above_main, {500, -1081}, false},
        {"under the desktop's panel", top_panel, {0, 26}, false},
        {"just below the panel", top_panel, {0, 27}, true},
        {"no display listed", {}, {0, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The round trip runs only for reachable cases, because positions far off screen, such as
        // INT_MAX, need not survive conversion to twips.
        EXPECT_EQ(ReachableOnSomeDisplay(c.position, c.displays), c.reachable);
        // Every place a window may open comes back from the settings file exactly.
        if (c.reachable) {
            EXPECT_EQ(WindowPositionFromTwips(static_cast<float>(TwipsFromPixels(c.position.x)),
                                              static_cast<float>(TwipsFromPixels(c.position.y))),
                      c.position);
        }
    }
}

// -32768 pixels times 15 gives -491520 twips. This value is written even though
// WindowPositionFromTwips refuses to read it back.
TEST(WindowPosition, PixelsAreWrittenAsTwips) {
    EXPECT_EQ(TwipsFromPixels(100), 1500);
    EXPECT_EQ(TwipsFromPixels(-32768), -491520);
}

}  // namespace
}  // namespace ruvo
