#pragma once
// The main window's position as the settings file keeps it: "Left" and "Top" in twips, 15 to a
// pixel on the game's 96-dots-per-inch screen.

#include <cstdint>
#include <optional>
#include <span>

#include "platform/node.h"
#include "platform/surface.h"

namespace ruvo {

// The pixel position of a saved one; nothing when either number is not one a screen coordinate
// can hold (a damaged or hand-edited file), checked before any conversion: the window then keeps
// its design position.
std::optional<platform::Point> WindowPositionFromTwips(float left, float top);

// The strip at a window's top-left that must lie on a display for the player to see the window and
// drag it back: a saved position that leaves less of it in view is no place to open the window.
inline constexpr int kReachableStripWidth = 100;
inline constexpr int kReachableStripHeight = 30;

// Whether a window at this position (its top-left pixel) has its whole reachable strip inside the
// usable bounds of one of the displays. No display listed, no place.
bool ReachableOnSomeDisplay(platform::Point position, std::span<const platform::Rect> usable_bounds);

// The twips of one pixel coordinate, as the file keeps it.
int64_t TwipsFromPixels(int pixels);

}  // namespace ruvo
