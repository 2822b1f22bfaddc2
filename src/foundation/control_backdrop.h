#pragma once
// Window-level helpers of the drawing routines: the backdrop of a dialog drawn inside the window,
// and placing a dialog above the others.

#include <cstdint>

#include "platform/node.h"
#include "platform/surface.h"

namespace ruvo {

// Copies into destination, which stands for the area (left, top, width, height) of the container,
// the current pictures of the container's visible child nodes that overlap the area strictly
// (touching edges do not overlap), each at its place relative to the area's corner, bottom of the
// z-order first. A node's picture includes its own visible children (a grid with its scroll bar).
// Pixels in the container's coordinates.
void BlitOverlappingControls(const platform::Node& container, platform::Surface& destination, int32_t left,
                             int32_t top, int32_t width, int32_t height);

// On: the dialog becomes top-most, in front of everything. Off: it is no longer top-most and
// stands in front of every node that is not top-most. Either way its place and size stay and it
// is shown. Returns non-zero on success, as the window call did.
int32_t SetTopMost(platform::Node& form, bool on);

}  // namespace ruvo
