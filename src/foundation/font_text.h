#pragma once
// Fonts and text on the game's surfaces: the font description of the bar graph, the text-format
// flags the controls' alignment settings stand for, the diagonal gradient behind the dialogs and
// the one routine every screen writes its texts with.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/font_library.h"
#include "platform/surface.h"
#include "platform/text_layout.h"

namespace ruvo {

using platform::Surface;

// Text-format flags (left and top are 0).
inline constexpr int32_t kFormatCenter = static_cast<int32_t>(platform::text_format::kCenter);          // 0x1
inline constexpr int32_t kFormatRight = static_cast<int32_t>(platform::text_format::kRight);            // 0x2
inline constexpr int32_t kFormatVCenter = static_cast<int32_t>(platform::text_format::kVCenter);        // 0x4
inline constexpr int32_t kFormatBottom = static_cast<int32_t>(platform::text_format::kBottom);          // 0x8
inline constexpr int32_t kFormatWordBreak = static_cast<int32_t>(platform::text_format::kWordBreak);    // 0x10
inline constexpr int32_t kFormatSingleLine = static_cast<int32_t>(platform::text_format::kSingleLine);  // 0x20
inline constexpr int32_t kFormatEditControl = static_cast<int32_t>(platform::text_format::kEditControl); // 0x2000

// Every surface of the game has 96 pixels per logical inch.
inline constexpr int32_t kPixelsPerInch = 96;

// Cell height in pixels of a font of the given points: |MulDiv(points, 96, 72)|, so 9 -> 12, 14 -> 19.
int32_t FontCellHeight(int32_t points);

// The bar graph's font description. A new one has every field zero or empty.
class clsFont {
public:
    int16_t size() const { return size_; }
    void size(int16_t points);  // kept within 8 to 72
    const std::string& Name() const { return name_; }
    void Name(std::string face) { name_ = std::move(face); }
    bool Italic() const { return italic_; }
    void Italic(bool italic) { italic_ = italic; }
    bool Bold() const { return bold_; }
    void Bold(bool bold) { bold_ = bold; }

private:
    bool bold_ = false;
    bool italic_ = false;
    int16_t size_ = 0;
    std::string name_;
};

// The font a clsFont describes, ready to be fetched from the font library where text is drawn.
// A description rather than an opened font: the library owns opened fonts, so a control holding
// this has nothing to release and can never hold a font that was closed. Italic is not applied.
platform::FontChoice CreateFontHandle(const clsFont& font);

// Text-format flags of a control's alignment settings: horizontal 2 centre, 3 right, else left;
// single line, else word wrap with edit-control breaking; vertical 2 centre, 1 bottom, else top.
int32_t GetDrawTextFormat(int32_t horizontal, bool single_line, int32_t vertical);

// Diagonal lines from (d, 0) to (d - width, height), d = 0 to 2 * width, shading channel by
// channel from start_color at the top left to end_color at the bottom right. Nothing when width
// or height is 0.
void DrawGradient(Surface& dc, int32_t width, int32_t height, uint32_t start_color, uint32_t end_color);

// How a text is drawn: the face, the size in points, the colour (an RGB value, red in the low
// byte), bold, the text-format flags and whether glyph edges are blended into what lies beneath.
// Text drawn into a key-coloured layer that is masked later must not be antialiased: a blended
// edge mixes the key colour into the glyph's fringe, and the mask then lets that fringe through.
struct TextStyle {
    std::string face;
    int32_t size = 0;
    uint32_t color = 0;
    bool bold = false;
    int32_t format = 0;
    bool antialias = true;
};

// Draws text in the rectangle in the style, clipped to it. A size whose cell height is below one
// pixel draws nothing.
void DrawFontText(platform::FontLibrary& fonts, Surface& dc, std::string_view text, const platform::Rect& rect,
                  const TextStyle& style);

// Draws text in the rectangle (x, y, width, height) with the format flags, in the face at size
// points, bold or not, in color (an RGB value, red in the low byte), antialiased. With
// copy_background the rectangle is first restored from the same place of background (nothing is
// copied when background is null).
void DrawFontText(platform::FontLibrary& fonts, Surface& dc, std::string_view text, int16_t x, int16_t y,
                  int16_t width, int16_t height, int32_t format, int32_t size, uint32_t color, bool bold,
                  bool copy_background, const Surface* background, std::string_view face_name);

}  // namespace ruvo
