/*
 * Turns font and alignment settings into what the platform layer draws with. Point sizes become
 * pixel cell heights at 96 pixels per inch, alignment settings become text-format flags, and both
 * DrawFontText forms end in one font-library fetch and one platform::DrawText call. DrawGradient
 * fills a dialog background with diagonal lines whose colour moves channel by channel from the
 * start colour to the end colour.
 */
#include "foundation/font_text.h"

#include <array>
#include <cstdlib>

#include "foundation/dc_drawing.h"
#include "foundation/numbers.h"

namespace ruvo {

// MulDiv(12, 96, 72) is 16; abs keeps a negative point size from giving a negative height.
int32_t FontCellHeight(int32_t points) { return std::abs(MulDiv(points, kPixelsPerInch, 72)); }

void clsFont::size(int16_t points) {
    // A size of 5 is stored as 8, and 100 as 72.
    size_ = points < 8 ? int16_t{8} : (points > 72 ? int16_t{72} : points);
}

platform::FontChoice CreateFontHandle(const clsFont& font) {
    return {font.Name(), FontCellHeight(font.size()), font.Bold()};
}

int32_t GetDrawTextFormat(int32_t horizontal, bool single_line, int32_t vertical) {
    int32_t format = 0;
    if (horizontal == 2) format |= kFormatCenter;
    if (horizontal == 3) format |= kFormatRight;
    // Single line and word break exclude each other. Horizontal 3, multi-line and vertical 2 give
    // Right | WordBreak | EditControl | VCenter, that is 0x2016.
    format |= single_line ? kFormatSingleLine : (kFormatWordBreak | kFormatEditControl);
    if (vertical == 2) format |= kFormatVCenter;
    if (vertical == 1) format |= kFormatBottom;
    return format;
}

void DrawGradient(Surface& dc, int32_t width, int32_t height, uint32_t start_color, uint32_t end_color) {
    if (width == 0 || height == 0) return;
    std::array<uint8_t, 4> start{};
    std::array<uint8_t, 4> end{};
    ColorToBytes(start_color, start);
    ColorToBytes(end_color, end);
    const auto steps = static_cast<int16_t>(2 * width);
    if (steps <= 0) return;  // a negative width draws no line
    std::array<double, 3> step{};
    // Each channel is stepped over 2 * width intervals. With width 2 there are 4 steps, so a
    // channel going from 0 to 255 takes 0, 63.75, 127.5, 191.25 and 255, which round half to even
    // to 0, 64, 128, 191 and 255.
    for (int j = 0; j < 3; ++j) step[j] = (end[j] - start[j]) / static_cast<double>(steps);

    for (int d = 0; d <= steps; ++d) {
        std::array<uint32_t, 3> bytes{};  // blue, green, red
        for (int j = 0; j < 3; ++j) bytes[j] = static_cast<uint32_t>(RoundHalfEven(start[j] + d * step[j]));
        const uint32_t color = bytes[2] | (bytes[1] << 8) | (bytes[0] << 16);
        // Each line slants left by width over its height, so lines d = 0 to 2 * width sweep from
        // the top-left corner past the bottom-right one. Byte index 2 goes into the colour's low
        // byte.
        DrawLine(dc, color, static_cast<int16_t>(d), 0, static_cast<int16_t>(d - width), static_cast<int16_t>(height));
    }
}

void DrawFontText(platform::FontLibrary& fonts, Surface& dc, std::string_view text, const platform::Rect& rect,
                  const TextStyle& style) {
    const int32_t cell_height = FontCellHeight(style.size);
    if (cell_height < 1) return;  // a font of no height shows nothing
    platform::Font& font = fonts.Get({style.face, cell_height, style.bold});
    platform::DrawText(dc, font, text, rect, static_cast<uint32_t>(style.format), platform::PixelFromColor(style.color),
                       style.antialias);
}

void DrawFontText(platform::FontLibrary& fonts, Surface& dc, std::string_view text, int16_t x, int16_t y,
                  int16_t width, int16_t height, int32_t format, int32_t size, uint32_t color, bool bold,
                  bool copy_background, const Surface* background, std::string_view face_name) {
    if (copy_background && background != nullptr) {
        // The rectangle is restored from the same place in background, which wipes earlier text
        // before the new text is blended over it.
        platform::BitBlt(dc, x, y, width, height, *background, x, y);
    }
    // This form always antialiases. Text for a key-coloured layer that is masked later needs the
    // TextStyle form with antialias set to false.
    DrawFontText(fonts, dc, text, {x, y, width, height},
                 TextStyle{std::string(face_name), size, color, bold, format, true});
}

}  // namespace ruvo
