#pragma once
// The game's text drawing: a text laid out in a rectangle by the format flags the screens use,
// then drawn glyph by glyph onto a surface. Layout works on glyph advances only, so it can be
// measured and tested without drawing.
//
// Rules:
// - Without single line, CR LF, CR and LF each end a line; with single line they are dropped.
// - Word wrap breaks at spaces and before or after any full-width character; the spaces at a
//   break are dropped. A word wider than the rectangle stays whole (it is clipped), unless
//   edit-control breaking is on, which then breaks it between characters.
// - Edit-control breaking also leaves out a line after the first that would show only in part.
// - Vertical centre and bottom act only together with single line; otherwise text starts at the top.
// - Every character is drawn as it is: "&" marks nothing. Drawing clips to the rectangle.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/font_library.h"
#include "platform/surface.h"

namespace ruvo::platform {

// Text-format flags; left and top are 0.
namespace text_format {
inline constexpr uint32_t kLeft = 0x0;
inline constexpr uint32_t kTop = 0x0;
inline constexpr uint32_t kCenter = 0x1;
inline constexpr uint32_t kRight = 0x2;
inline constexpr uint32_t kVCenter = 0x4;
inline constexpr uint32_t kBottom = 0x8;
inline constexpr uint32_t kWordBreak = 0x10;
inline constexpr uint32_t kSingleLine = 0x20;
inline constexpr uint32_t kEditControl = 0x2000;
}  // namespace text_format

// True for the characters that are double-byte in the game's Japanese code page: all but ASCII
// and half-width katakana. Word wrap may break on either side of them.
bool IsFullWidth(char32_t ch);

struct LaidOutLine {
    std::u32string text;
    int x = 0;      // pen position of the first character
    int y = 0;      // top of the line
    int width = 0;  // sum of the advances
};

// The lines of the text placed in the rectangle, top to bottom.
std::vector<LaidOutLine> LayoutText(TextMetrics& font, std::string_view text, const Rect& rect, uint32_t format);

// Width of the longest line and height of all lines, breaking as for a rectangle of the given
// width (with single line or without word wrap the width does not matter).
struct TextExtent {
    int width = 0;
    int height = 0;
    bool operator==(const TextExtent&) const = default;
};
TextExtent MeasureText(TextMetrics& font, std::string_view text, int width, uint32_t format);

// Draws the text in the colour, clipped to the rectangle. Antialiased glyphs blend over the
// pixels beneath; without antialiasing a pixel is either the colour or untouched, which text in
// a key-coloured layer that is masked later needs (a blended fringe would leak the key colour).
void DrawText(Surface& dst, Font& font, std::string_view text, const Rect& rect, uint32_t format, Pixel color,
              bool antialias);

}  // namespace ruvo::platform
