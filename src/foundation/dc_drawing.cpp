/*
 * Implements the drawing routines directly on the pixels of platform surfaces. A pixel holds blue
 * in its low byte, then green and red; the top byte is kept unchanged by tint and blend. Lines and
 * outlines all go through platform::DrawPenSegment. A mask is made in two passes, TakeKeyPixels
 * then MaskFromKeyPixels, which CreateMaskDC runs back to back. Tinting builds a 3 x 256 lookup
 * table once per call; blending works pixel by pixel because the result depends on both surfaces.
 */
#include "foundation/dc_drawing.h"

#include <algorithm>
#include <cmath>

namespace ruvo {

using platform::Pixel;
using platform::PixelFromColor;

namespace {

// The three colour bytes of a pixel, blue first, replaced by change(j, old byte); the unused
// fourth byte stays as it was.
template <typename Change>
Pixel ChangeBytes(Pixel pixel, Change change) {
    Pixel result = pixel & 0xFF000000;
    for (int j = 0; j < 3; ++j) {
        // Byte j of the pixel: j = 0 is blue, 1 green, 2 red.
        const auto old = static_cast<uint8_t>(pixel >> (8 * j));
        result |= static_cast<Pixel>(change(j, old)) << (8 * j);
    }
    return result;
}

// A tint maps each channel value 0..255 to one result: the 3 x 256 results, each already shifted
// into its channel's byte, are worked out once and the pixels looked up.
using TintTable = std::array<std::array<Pixel, 256>, 3>;

TintTable MakeTintTable(uint32_t color, int16_t percent) {
    const double t = percent / 100.0;
    std::array<uint8_t, 4> c{};
    ColorToBytes(color, c);  // blue, green, red: the pixel's bytes from the lowest
    TintTable table{};
    for (int j = 0; j < 3; ++j) {
        for (int old = 0; old < 256; ++old) {
            // E.g. channel 200, percent 25, old 100: 0.75 * 200 + 0.25 * 100 = 175. At 100 per
            // cent every value maps to itself; at 0 every value becomes the colour.
            const auto value = static_cast<uint8_t>(std::floor((1.0 - t) * c[j] + t * old));
            // Stored already shifted, so Tint only needs to OR the three entries together.
            table[j][old] = static_cast<Pixel>(value) << (8 * j);
        }
    }
    return table;
}

Pixel Tint(const TintTable& table, Pixel pixel) {
    return (pixel & 0xFF000000) | table[0][pixel & 0xFF] | table[1][(pixel >> 8) & 0xFF] | table[2][(pixel >> 16) & 0xFF];
}

}  // namespace

std::unique_ptr<Surface> CreateMemoryDC(int16_t width, int16_t height) {
    return std::make_unique<Surface>(width, height);  // a new surface is white
}

std::unique_ptr<Surface> CreateMaskDC(Surface& source, int16_t width, int16_t height, uint32_t key_color) {
    return MaskFromKeyPixels(TakeKeyPixels(source, width, height, key_color), width, height);
}

std::vector<bool> TakeKeyPixels(Surface& source, int16_t width, int16_t height, uint32_t key_color) {
    // A negative width or height counts as 0, so the vector size is never negative.
    const int mask_width = std::max<int>(width, 0);
    std::vector<bool> key_pixels(static_cast<size_t>(mask_width) * static_cast<size_t>(std::max<int>(height, 0)));
    const Pixel key = PixelFromColor(key_color);
    // Beyond the source there is nothing of the key colour: the mask stays black there.
    const int right = std::min(mask_width, source.Width());
    const int bottom = std::min<int>(height, source.Height());
    for (int y = 0; y < bottom; ++y) {
        const auto row = source.Row(y);
        for (int x = 0; x < right; ++x) {
            // Only the low 24 colour bits are compared; the top byte is ignored.
            if ((row[x] & 0xFFFFFF) != key) continue;
            // Row-major with the mask's width, the same order in which MaskFromKeyPixels walks the
            // mask's pixels.
            key_pixels[static_cast<size_t>(y) * mask_width + x] = true;
            // Black adds nothing in the OR step, so only the mask decides what shows through at
            // these pixels.
            row[x] = platform::kBlackPixel;
        }
    }
    return key_pixels;
}

std::unique_ptr<Surface> MaskFromKeyPixels(const std::vector<bool>& key_pixels, int16_t width, int16_t height) {
    auto mask = std::make_unique<Surface>(width, height, platform::kBlackPixel);
    auto& pixels = mask->Pixels();
    // Stops at the shorter of the two, so sizes that differ never read past either one.
    for (size_t i = 0; i < pixels.size() && i < key_pixels.size(); ++i) {
        if (key_pixels[i]) pixels[i] = platform::kWhitePixel;
    }
    return mask;
}

void DrawFillRect(Surface& dc, uint32_t color, int16_t x, int16_t y, int16_t width, int16_t height) {
    dc.Fill({x, y, width, height}, PixelFromColor(color));
}

void DrawLine(Surface& dc, uint32_t color, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    platform::DrawPenSegment(dc, x1, y1, x2, y2, PixelFromColor(color), 1);
}

void DrawBorder(Surface& dc, uint32_t color, int16_t pen_width) {
    if (pen_width <= 0) return;
    int32_t w = 0;
    int32_t h = 0;
    GetDCBitmapSize(dc, w, h);
    const Pixel pixel = PixelFromColor(color);
    platform::DrawPenSegment(dc, 0, 0, w, 0, pixel, pen_width);
    platform::DrawPenSegment(dc, 0, 0, 0, h, pixel, pen_width);
    // The right and bottom segments sit pen_width in from the far edges: for w = 100 and pen 3,
    // the right one runs at x = 97.
    platform::DrawPenSegment(dc, w - pen_width, 0, w - pen_width, h, pixel, pen_width);
    platform::DrawPenSegment(dc, 0, h - pen_width, w - pen_width, h - pen_width, pixel, pen_width);
}

void GetDCBitmapSize(const Surface& dc, int32_t& width, int32_t& height) {
    width = dc.Width();
    height = dc.Height();
}

void ColorToBytes(uint32_t color, std::array<uint8_t, 4>& bytes) {
    // With red in the colour's low byte, color >> 16 is blue, so the bytes come out in the pixel's
    // order.
    bytes = {static_cast<uint8_t>(color >> 16), static_cast<uint8_t>(color >> 8), static_cast<uint8_t>(color), 0};
}

// Our surfaces can always be read, so there is no unreadable-picture case to report here.
void TintDC(Surface& dc, uint32_t color, int16_t percent) {
    if (percent < 0 || percent > 100) return;
    const TintTable table = MakeTintTable(color, percent);
    for (Pixel& pixel : dc.Pixels()) pixel = Tint(table, pixel);
}

void BlendDCs(Surface& first, const Surface& second, int16_t percent) {
    // Both bounds are exclusive, so 100 leaves first unchanged, just as 0 does.
    if (percent <= 0 || percent >= 100) return;
    // Equal sizes make index i the same pixel in both surfaces.
    if (first.Width() != second.Width() || first.Height() != second.Height()) return;
    const double a = percent / 100.0;
    auto& pixels = first.Pixels();
    const auto& others = second.Pixels();
    for (size_t i = 0; i < pixels.size(); ++i) {
        const Pixel other = others[i];
        pixels[i] = ChangeBytes(pixels[i], [&](int j, uint8_t old) {
            const auto theirs = static_cast<uint8_t>(other >> (8 * j));
            // E.g. percent 30, theirs 200, old 100: 60 + 70 = 130.
            return static_cast<uint8_t>(std::floor(a * theirs + (1.0 - a) * old));
        });
    }
}

void DrawPenLine(Surface& dc, int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint32_t color, int16_t pen_width) {
    platform::DrawPenSegment(dc, x1, y1, x2, y2, PixelFromColor(color), pen_width);
}

void DrawRectOutline(Surface& dc, int16_t x, int16_t y, int16_t width, int16_t height, uint32_t color,
                     int16_t pen_width) {
    const int right = x + width;
    const int bottom = y + height;
    const Pixel pixel = PixelFromColor(color);
    // Drawn in the order top, bottom, right, left.
    platform::DrawPenSegment(dc, x, y, right, y, pixel, pen_width);
    platform::DrawPenSegment(dc, x, bottom, right, bottom, pixel, pen_width);
    platform::DrawPenSegment(dc, right, y, right, bottom, pixel, pen_width);
    platform::DrawPenSegment(dc, x, y, x, bottom, pixel, pen_width);
}

}  // namespace ruvo
