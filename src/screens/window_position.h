#pragma once
// The main window's position as the settings file keeps it: "Left" and "Top" in twips, 15 to a
// pixel on the game's 96-dots-per-inch screen.

#include <cstdint>
#include <optional>

#include "platform/node.h"

namespace ruvo {

// The pixel position of a saved one; nothing when either number is not one a screen coordinate
// can hold (a damaged or hand-edited file), checked before any conversion: the window then keeps
// its design position.
std::optional<platform::Point> WindowPositionFromTwips(float left, float top);

// The twips of one pixel coordinate, as the file keeps it.
int64_t TwipsFromPixels(int pixels);

}  // namespace ruvo
