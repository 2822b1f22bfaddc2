#pragma once
// Where an info field's text is drawn so that it always shows whole. The screens' fields have
// fixed rectangles and sizes, made for the values of a young kingdom; a late game's money,
// population or contribution no longer fits, and a right-aligned text cut at its left edge shows
// wrong numbers ("51人(83%)" for 14551 people). A text that fits its field is drawn as designed.
// A longer one first takes the free room beside its field, toward the side its alignment leaves
// open (the left of a right-aligned field, both sides of a centred one, the right of a left-
// aligned one), then smaller sizes down to the smallest the game's fonts take.

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/font_library.h"
#include "platform/surface.h"

namespace ruvo {

struct FieldText {
    platform::Rect rect;
    int16_t size = 0;
    bool operator==(const FieldText&) const = default;
};

// The room a field may spread into: its own rows of the area it lies in, between the nearest
// rectangles taken by other things drawn beside it (labels, other fields, bars), one pixel apart
// from them; something that reaches into the field leaves no room on its side. Only what lies
// beside the field counts: things above or below it do not. The room always holds the field.
platform::Rect FieldRoom(const platform::Rect& field, const platform::Rect& area, std::span<const platform::Rect> taken);

// The rectangle and size to draw the text with: the field and its size when the text fits;
// else the field widened inside the room (keeping its aligned edge, or its centre), at the
// largest size from `size` down to 8 points at which the text fits. When even that cannot hold
// the text, the whole room at 8 points. `format` is the field's text-format flags.
FieldText FitFieldText(platform::FontLibrary& fonts, std::string_view face, std::string_view text,
                       const platform::Rect& field, int16_t size, uint32_t format, const platform::Rect& room);

}  // namespace ruvo
