#include "screens/window_position.h"

#include <algorithm>
#include <cmath>

#include "foundation/numbers.h"
#include "platform/game_window.h"

namespace ruvo {
namespace {

constexpr int kTwipsPerPixel = 15;

// The pixels of a coordinate in twips; nothing for infinity, NaN and everything past a screen.
std::optional<int> PixelsFromTwips(float twips) {
    const double pixels = static_cast<double>(twips) / kTwipsPerPixel;
    if (!(std::abs(pixels) <= platform::GameWindow::kLargestCoordinate)) return std::nullopt;
    return static_cast<int>(RoundHalfEven(pixels));
}

}  // namespace

std::optional<platform::Point> WindowPositionFromTwips(float left, float top) {
    const std::optional<int> x = PixelsFromTwips(left);
    const std::optional<int> y = PixelsFromTwips(top);
    if (!x || !y) return std::nullopt;
    return platform::Point{*x, *y};
}

bool ReachableOnSomeDisplay(platform::Point position, std::span<const platform::Rect> usable_bounds) {
    // In 64 bits, so a position near the ends of int cannot overflow past a display's edge.
    const int64_t left = position.x;
    const int64_t top = position.y;
    return std::ranges::any_of(usable_bounds, [&](const platform::Rect& display) {
        return left >= display.x && top >= display.y && left + kReachableStripWidth <= int64_t{display.x} + display.w &&
               top + kReachableStripHeight <= int64_t{display.y} + display.h;
    });
}

int64_t TwipsFromPixels(int pixels) { return int64_t{pixels} * kTwipsPerPixel; }

}  // namespace ruvo
