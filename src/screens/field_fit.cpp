#include "screens/field_fit.h"

#include <algorithm>
#include <optional>
#include <string>

#include "foundation/font_text.h"
#include "platform/text_layout.h"

namespace ruvo {
namespace {

// The smallest size the game's fonts are made at (clsFont holds sizes from 8 points up).
constexpr int16_t kSmallestSize = 8;

int TextWidth(platform::FontLibrary& fonts, std::string_view face, std::string_view text, int16_t size) {
    platform::Font& font = fonts.Get({std::string(face), FontCellHeight(size), false});
    return platform::MeasureText(font, text, 0, platform::text_format::kSingleLine).width;
}

// The field widened to `width` inside the room, keeping the edge or the centre its alignment
// keeps; nothing when the room is too narrow for it.
std::optional<platform::Rect> Widened(const platform::Rect& field, int width, uint32_t format,
                                      const platform::Rect& room) {
    platform::Rect rect = field;
    rect.w = std::max(width, field.w);
    if ((format & platform::text_format::kRight) != 0) {
        rect.x = field.Right() - rect.w;
    } else if ((format & platform::text_format::kCenter) != 0) {
        rect.x = field.x - (rect.w - field.w) / 2;
    }
    if (rect.x < room.x || rect.Right() > room.Right()) return std::nullopt;
    return rect;
}

}  // namespace

platform::Rect FieldRoom(const platform::Rect& field, const platform::Rect& area, std::span<const platform::Rect> taken) {
    int left = area.x;
    int right = area.Right();
    for (const platform::Rect& other : taken) {
        const bool beside = other.y < field.Bottom() && field.y < other.Bottom();
        if (!beside) continue;
        if (other.Right() <= field.x) {
            left = std::max(left, other.Right() + 1);
        } else if (other.x >= field.Right()) {
            right = std::min(right, other.x - 1);
        } else if (other.x + other.Right() < field.x + field.Right()) {
            left = field.x;  // it reaches into the field from the left: no room on that side
        } else {
            right = field.Right();
        }
    }
    left = std::min(left, field.x);
    right = std::max(right, field.Right());
    return {left, field.y, right - left, field.h};
}

FieldText FitFieldText(platform::FontLibrary& fonts, std::string_view face, std::string_view text,
                       const platform::Rect& field, int16_t size, uint32_t format, const platform::Rect& room) {
    for (int16_t points = size; points >= std::min(size, kSmallestSize); --points) {
        const int width = TextWidth(fonts, face, text, points);
        if (width <= field.w && points == size) return {field, size};
        if (const std::optional<platform::Rect> rect = Widened(field, width, format, room)) return {*rect, points};
    }
    return {room, std::min(size, kSmallestSize)};
}

}  // namespace ruvo
