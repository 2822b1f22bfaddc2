#pragma once
// Drawing routines on surfaces (the game's device contexts): memory surfaces, colour-key masks,
// fills, lines, borders, tint and blend. Colours are RGB values with red in the low byte.
// Every surface a routine returns belongs to the caller.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/surface.h"

namespace ruvo {

using platform::Surface;

// A new white surface of width x height.
std::unique_ptr<Surface> CreateMemoryDC(int16_t width, int16_t height);

// Mask for the two-step transparent copy (AND the mask, then OR the source): white where the
// source has the key colour, black elsewhere; the key-colour pixels of the source become black.
std::unique_ptr<Surface> CreateMaskDC(Surface& source, int16_t width, int16_t height, uint32_t key_color);
// CreateMaskDC in two steps, for a mask made only when it is first needed: which pixels of the
// width x height mask have the key colour in the source (row by row; none beyond the source),
// those pixels of the source turned black at once...
std::vector<bool> TakeKeyPixels(Surface& source, int16_t width, int16_t height, uint32_t key_color);
// ...and the mask from them.
std::unique_ptr<Surface> MaskFromKeyPixels(const std::vector<bool>& key_pixels, int16_t width, int16_t height);

// Fills x..x+width-1, y..y+height-1.
void DrawFillRect(Surface& dc, uint32_t color, int16_t x, int16_t y, int16_t width, int16_t height);
// A one-pixel line; the end point is not painted.
void DrawLine(Surface& dc, uint32_t color, int16_t x1, int16_t y1, int16_t x2, int16_t y2);
// Outlines the whole surface with a pen of the given width; nothing for 0 or less.
void DrawBorder(Surface& dc, uint32_t color, int16_t pen_width);
void GetDCBitmapSize(const Surface& dc, int32_t& width, int32_t& height);
// Blue, green, red, 0.
void ColorToBytes(uint32_t color, std::array<uint8_t, 4>& bytes);
// Keeps percent per cent of the picture and mixes in the rest of the colour; outside 0..100 nothing.
void TintDC(Surface& dc, uint32_t color, int16_t percent);
// first = percent of second + the rest of first, when 0 < percent < 100 and the sizes match.
void BlendDCs(Surface& first, const Surface& second, int16_t percent);

// Pen routines: a solid pen of the given width and colour; the end point is not painted.
void DrawPenLine(Surface& dc, int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint32_t color, int16_t pen_width);
// Segments (x,y)-(x+w,y), (x,y+h)-(x+w,y+h), (x+w,y)-(x+w,y+h), (x,y)-(x,y+h), in this order.
void DrawRectOutline(Surface& dc, int16_t x, int16_t y, int16_t width, int16_t height, uint32_t color,
                     int16_t pen_width);

}  // namespace ruvo
