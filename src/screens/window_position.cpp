#include "screens/window_position.h"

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

int64_t TwipsFromPixels(int pixels) { return int64_t{pixels} * kTwipsPerPixel; }

}  // namespace ruvo
