/*
 * Tests the layout of single-line value fields on a screen. FieldRoom returns the free span on a
 * field's row, up to the nearest rectangle beside it or the area's edge. FitFieldText takes that
 * span and returns a rectangle and a font size for the text. Its result must keep the field's
 * aligned edge or centre, show the whole text, and keep the largest size that fits. When the text
 * is too long even at the smallest size, the result takes the whole room at size 8.
 */
#include "screens/field_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/font_text.h"
#include "platform/text_layout.h"

namespace ruvo {
namespace {

using platform::Rect;

constexpr const char* kFace = "MS UI Gothic";
constexpr uint32_t kRightAligned = platform::text_format::kRight | platform::text_format::kSingleLine;
constexpr uint32_t kCentred = platform::text_format::kCenter | platform::text_format::kSingleLine;
// Left alignment has no flag of its own here, only the single-line one.
constexpr uint32_t kLeftAligned = platform::text_format::kSingleLine;

TEST(FieldRoom, ReachesToTheNearestThingBesideTheFieldAndNoFurther) {
    const Rect area{16, 10, 238, 230};
    // The area's right edge is 16 + 238 = 254. Each room below runs across the field's row up to
    // that edge, or stops one pixel short of a neighbour. For example, a label at 65 + 32 = 97
    // makes the room start at 98, which leaves 156 pixels up to 254.
    const Rect field{150, 70, 80, 20};
    const struct {
        const char* what;
        std::vector<Rect> taken;
        Rect room;
    } cases[] = {
        {"nothing beside it: the area's width", {}, {16, 70, 238, 20}},
        {"a label on its left", {{65, 70, 32, 20}}, {98, 70, 156, 20}},
        {"the nearer of two labels", {{20, 70, 30, 20}, {65, 72, 32, 16}}, {98, 70, 156, 20}},
        {"a field on its right", {{235, 65, 10, 30}}, {16, 70, 218, 20}},
        {"things above and below do not count", {{20, 50, 120, 20}, {20, 90, 120, 20}}, {16, 70, 238, 20}},
        {"a bar under its left part: no room on the left", {{85, 85, 100, 5}}, {150, 70, 104, 20}},
        {"a label reaching into the field leaves the field itself", {{10, 70, 145, 20}, {231, 70, 20, 20}},
         {150, 70, 80, 20}},
    };
    for (const auto& c : cases) {
        // A failure names its case through `what`.
        EXPECT_EQ(FieldRoom(field, area, c.taken), c.room) << c.what;
    }
}

class FitFieldTextTest : public ::testing::Test {
protected:
    // Measures the text at the cell height FontCellHeight gives for `size`, in the same face and
    // single-line format the fields use.
    int Width(const std::string& text, int16_t size) {
        platform::Font& font = fonts.Get({kFace, FontCellHeight(size), false});
        return platform::MeasureText(font, text, 0, platform::text_format::kSingleLine).width;
    }
    platform::FontLibrary fonts{platform::FaceTable::Standard()};
};

TEST_F(FitFieldTextTest, ATextThatFitsIsDrawnAsTheFieldIsDesigned) {
    const Rect field{150, 70, 80, 20};
    const Rect room{98, 70, 156, 20};
    for (const uint32_t format : {kRightAligned, kCentred, kLeftAligned}) {
        // With 80 pixels being enough at size 12, every alignment gets back the field and the size
        // unchanged.
        EXPECT_EQ(FitFieldText(fonts, kFace, "100人(0%)", field, 12, format, room), (FieldText{field, 12}));
    }
}

// The largest values of a late game in the main screen's fields, with each field's rectangle and
// the room its panel leaves beside it.
TEST_F(FitFieldTextTest, TheLargestValuesShowWholeKeepingTheAlignedEdge) {
    const struct {
        const char* what;
        std::string text;
        Rect field;
        int16_t size;
        uint32_t format;
        Rect room;
    } cases[] = {
        {"population", "10000000人(199%)", {150, 70, 80, 20}, 12, kRightAligned, {98, 70, 156, 20}},
        {"price of land", "100000エニス", {150, 90, 80, 20}, 12, kRightAligned, {98, 90, 156, 20}},
        {"affluence", "999pt(999%)", {150, 110, 80, 20}, 12, kRightAligned, {111, 110, 143, 20}},
        {"money", "2000000000エニス", {55, 380, 125, 20}, 12, kRightAligned, {53, 380, 201, 20}},
        {"pay: no room", "1073741824エニス", {65, 400, 115, 20}, 12, kRightAligned, {65, 400, 189, 20}},
        {"contribution", "100000pt", {55, 460, 65, 20}, 12, kRightAligned, {53, 460, 81, 20}},
        {"culture", "100000pt", {175, 460, 75, 20}, 12, kRightAligned, {168, 460, 86, 20}},
        {"soldiers", "99999/99999", {165, 420, 90, 20}, 12, kRightAligned, {158, 420, 97, 20}},
        {"a centred rank", "伝説に語り継がれる英雄", {55, 360, 135, 20}, 12, kCentred, {53, 360, 201, 20}},
        {"a left-aligned note", "とても長い説明の文章です", {20, 10, 60, 20}, 12, kLeftAligned, {20, 10, 200, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const FieldText fitted = FitFieldText(fonts, kFace, c.text, c.field, c.size, c.format, c.room);
        // Whole, inside the room, over the whole field, on the field's aligned edge or centre.
        EXPECT_LE(Width(c.text, fitted.size), fitted.rect.w);
        EXPECT_GE(fitted.rect.x, c.room.x);
        EXPECT_LE(fitted.rect.Right(), c.room.Right());
        EXPECT_LE(fitted.rect.x, c.field.x);
        EXPECT_GE(fitted.rect.Right(), c.field.Right());
        EXPECT_EQ(fitted.rect.y, c.field.y);
        EXPECT_EQ(fitted.rect.h, c.field.h);
        if (c.format == kRightAligned) {
            EXPECT_EQ(fitted.rect.Right(), c.field.Right());
        }
        if (c.format == kLeftAligned) {
            EXPECT_EQ(fitted.rect.x, c.field.x);
        }
        if (c.format == kCentred) {
            // Comparing x + Right() on both rectangles compares doubled centres, so a difference
            // of at most 1 allows half a pixel of rounding.
            EXPECT_LE(std::abs(fitted.rect.x + fitted.rect.Right() - c.field.x - c.field.Right()), 1);
        }
        // No larger size would have shown it whole in the room.
        EXPECT_LE(fitted.size, c.size);
        // Size 8 is the floor that FitFieldText shrinks to.
        EXPECT_GE(fitted.size, 8);
        if (fitted.size < c.size) {
            // A centred text keeps its centre: it spreads as far as the nearer side of the room allows.
            const int centred_room =
                c.field.w + 2 * std::min(c.field.x - c.room.x, c.room.Right() - c.field.Right());
            // A right-aligned text can only grow leftwards from the field's right edge. For
            // population, that gives 230 - 98 = 132 pixels. A left-aligned text can only grow
            // rightwards from the field's left edge.
            const int room_for_it = c.format == kRightAligned ? c.field.Right() - c.room.x
                                    : c.format == kLeftAligned ? c.room.Right() - c.field.x
                                                               : centred_room;
            // Since one size larger would overflow the room, the chosen size is the largest that
            // fits.
            EXPECT_GT(Width(c.text, static_cast<int16_t>(fitted.size + 1)), room_for_it);
        }
    }
}

TEST_F(FitFieldTextTest, ATextTooLongForTheRoomAtTheSmallestSizeTakesTheWholeRoom) {
    const Rect field{150, 70, 20, 20};
    // Eighty digits cannot fit into 20 pixels at any size, and the room here is only the field
    // itself.
    const std::string text(80, '8');
    // So the result is the whole room at the smallest size, 8.
    EXPECT_EQ(FitFieldText(fonts, kFace, text, field, 12, kRightAligned, field), (FieldText{field, 8}));
}

}  // namespace
}  // namespace ruvo
