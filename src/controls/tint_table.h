#pragma once
// TintDC (foundation/dc_drawing.h) by table. A tint maps each channel value 0..255 to one result,
// so a control that tints a large picture on every repaint computes the 3 x 256 results once with
// TintDC's own formula and looks the pixels up: the same pixels, several times faster.

#include <cstdint>

#include "platform/surface.h"

namespace ruvo::controls {

// Keeps percent per cent of the picture and mixes in the rest of the colour (an RGB value, red in
// the low byte); a percent outside 0..100 leaves the picture as it is.
void TintByTable(platform::Surface& dc, uint32_t color, int16_t percent);

// dst becomes a copy of src tinted so, in one pass (a copy untinted for a percent outside 0..100).
void TintCopyByTable(platform::Surface& dst, const platform::Surface& src, uint32_t color, int16_t percent);

}  // namespace ruvo::controls
