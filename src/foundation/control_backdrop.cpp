#include "foundation/control_backdrop.h"

#include <algorithm>

namespace ruvo {

void BlitOverlappingControls(const platform::Node& container, platform::Surface& destination, int32_t left,
                             int32_t top, int32_t width, int32_t height) {
    for (const auto& control : container.Children()) {
        if (!control->Visible()) continue;
        const platform::Rect& place = control->Bounds();
        const bool overlaps = place.y + place.h > top && place.x + place.w > left && top + height > place.y &&
                              left + width > place.x;
        if (!overlaps) continue;
        // The rows of the control that lie in the area: from max(t, T) to min(t + h, T + H), put
        // at row max(t, T) - T of the destination; the columns alike.
        const platform::Rect block{std::max(place.x, left) - left, std::max(place.y, top) - top,
                                   std::min(place.Right(), left + width) - std::max(place.x, left),
                                   std::min(place.Bottom(), top + height) - std::max(place.y, top)};
        control->DrawTo(destination, place.x - left, place.y - top, block);
    }
}

int32_t SetTopMost(platform::Node& form, bool on) {
    form.TopMost(on);
    form.Visible(true);
    return 1;
}

}  // namespace ruvo
