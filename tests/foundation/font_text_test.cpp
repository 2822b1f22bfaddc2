/*
 * Checks the text and font helpers: alignment settings turned into draw-text flag bits, point
 * sizes turned into pixel heights at 96 per inch, and the defaults and size clamp of clsFont. It
 * also covers the font choice built from a clsFont, gradient lines, and DrawFontText drawing on
 * surfaces through a FontLibrary made from the standard face table. Text tests count the pixels of
 * one colour inside a rectangle instead of comparing glyphs, so they check where drawing lands and
 * in which colours, not exact shapes.
 */
#include "foundation/font_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace ruvo {
namespace {

using platform::Pixel;

TEST(GetDrawTextFormat, AlignmentSettingsToFlags) {
    struct Case {
        int32_t horizontal;
        bool single_line;
        int32_t vertical;
        int32_t expected;
    };
    // Expected values are built from bits: 0x20 with a single line and 0x2010 without; horizontal
    // 2 adds 0x1 and 3 adds 0x2; vertical 2 adds 0x4 and 1 adds 0x8; horizontal 0 and 1 and
    // vertical 0 add nothing.
    const std::vector<Case> cases = {
        {2, true, 2, 0x25},
        {1, false, 0, 0x2010},
        {3, false, 1, 0x2010 | 0x2 | 0x8},
        {3, true, 0, 0x22},
        {0, true, 1, 0x28},
        {7, true, 5, 0x20},  // unknown values mean left and top
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetDrawTextFormat(c.horizontal, c.single_line, c.vertical), c.expected)
            << c.horizontal << ", " << c.single_line << ", " << c.vertical;
    }
}

TEST(FontCellHeight, PointsAt96PixelsPerInchHalvesAwayFromZero) {
    // Points * 96 / 72, rounded half away from zero: 13 → 17.33 → 17, 14 → 18.67 → 19, 16 → 21.33
    // → 21; -12 gives 16 as well.
    const std::vector<std::pair<int32_t, int32_t>> cases = {{9, 12}, {12, 16}, {13, 17}, {14, 19}, {16, 21}, {-12, 16}};
    for (const auto& [points, pixels] : cases) EXPECT_EQ(FontCellHeight(points), pixels) << points;
}

TEST(clsFont, NewIsEmptyAndSizeIsClamped) {
    clsFont font;
    EXPECT_EQ(font.size(), 0);
    EXPECT_EQ(font.Name(), "");
    EXPECT_FALSE(font.Italic());
    EXPECT_FALSE(font.Bold());
    // Sizes below 8 become 8 and sizes above 72 become 72.
    for (const auto& [given, kept] : std::vector<std::pair<int16_t, int16_t>>{{5, 8}, {8, 8}, {30, 30}, {72, 72}, {100, 72}}) {
        font.size(given);
        EXPECT_EQ(font.size(), kept) << given;
    }
}

TEST(CreateFontHandle, DescribesTheFontIgnoringItalic) {
    clsFont font;
    font.Name("MS UI Gothic");
    font.size(9);
    font.Bold(true);
    font.Italic(true);
    // Size 9 turns into height 12 as in FontCellHeight; bold is carried, and setting italic
    // changes nothing in the choice.
    EXPECT_EQ(CreateFontHandle(font), (platform::FontChoice{"MS UI Gothic", 12, true}));
}

TEST(DrawGradient, TwiceTheWidthPlusOneLinesFromStartToEndColour) {
    // Colour bytes climb by 10, 20 and 30 a line: red 0 -> 80, green 0 -> 160, blue 0 -> 240.
    const uint32_t start = 0x000000;
    const uint32_t end = 0xF0A050;  // RGB value: red 0x50, green 0xA0, blue 0xF0
    Surface dc(20, 4, platform::kWhitePixel);
    // The 4 x 4 size is passed apart from the 20 x 4 surface, and the lines are laid out from that
    // size: 2 * 4 + 1 = 9 lines.
    DrawGradient(dc, 4, 4, start, end);
    // Line d starts at (d, 0); the surface is wide enough to show every start.
    for (int d = 0; d <= 8; ++d) {
        const Pixel expected = (static_cast<Pixel>(10 * d) << 16) | (static_cast<Pixel>(20 * d) << 8) | (30 * d);
        EXPECT_EQ(dc.Get(d, 0), expected) << "line " << d;
    }
    EXPECT_EQ(dc.Get(0, 0), platform::PixelFromColor(start));
    EXPECT_EQ(dc.Get(8, 0), platform::PixelFromColor(end));
    EXPECT_EQ(dc.Get(9, 0), platform::kWhitePixel);  // no tenth line
}

TEST(DrawGradient, NothingForZeroHeightOrWidth) {
    for (const auto& [w, h] : std::vector<std::pair<int32_t, int32_t>>{{4, 0}, {0, 4}}) {
        Surface dc(10, 10);
        // A zero height or a zero width draws nothing, so all 100 pixels stay white.
        DrawGradient(dc, w, h, 0x000000, 0xFFFFFF);
        EXPECT_EQ(dc.Pixels(), std::vector<Pixel>(100, platform::kWhitePixel)) << w << " x " << h;
    }
}

class DrawFontTextTest : public ::testing::Test {
protected:
    // Counts the pixels equal to `pixel` inside area; Right() and Bottom() are exclusive.
    int Count(const Surface& surface, Pixel pixel, const platform::Rect& area) {
        int count = 0;
        for (int y = area.y; y < area.Bottom(); ++y) {
            for (int x = area.x; x < area.Right(); ++x) count += surface.Get(x, y) == pixel ? 1 : 0;
        }
        return count;
    }
    // Built from the standard face table, so named faces such as MS UI Gothic render here.
    platform::FontLibrary fonts_{platform::FaceTable::Standard()};
};

TEST_F(DrawFontTextTest, CopiesTheBackgroundFirstOnlyWhenAsked) {
    const Pixel backdrop = 0x203040;
    const Pixel old_text = 0x999999;
    const Surface background(100, 40, backdrop);
    const platform::Rect rect{10, 5, 60, 20};
    const uint32_t red = 0x0000FF;  // RGB value
    // 0x25 by the flag table above: horizontal 2, single line, vertical 2.
    const int32_t format = GetDrawTextFormat(2, true, 2);

    for (const bool copy : {false, true}) {
        Surface dc(100, 40, old_text);
        // The flag before &background copies the background's rectangle into dc before the text is
        // drawn; each run starts from old_text grey, so copied pixels show as the backdrop.
        DrawFontText(fonts_, dc, "王国", 10, 5, 60, 20, format, 12, red, false, copy, &background, "MS UI Gothic");
        EXPECT_GT(Count(dc, 0xFF0000, rect), 20) << "text drawn in red, copy " << copy;
        const int shown_backdrop = Count(dc, backdrop, rect);
        if (copy) {
            // With the copy, more than half of the 1200 pixels show the backdrop; without it none
            // do, because the text lands on old_text.
            EXPECT_GT(shown_backdrop, 60 * 20 / 2);
        } else {
            EXPECT_EQ(shown_backdrop, 0);
        }
        // Outside the rectangle nothing changes either way.
        EXPECT_EQ(Count(dc, old_text, {0, 0, 100, 5}), 100 * 5);
        EXPECT_EQ(Count(dc, old_text, {70, 0, 30, 40}), 30 * 40);
    }
}

TEST_F(DrawFontTextTest, BoldTextCoversMore) {
    Surface plain(120, 30), bold(120, 30);
    // Colour 0 draws black, and with the copy off a null background is passed.
    DrawFontText(fonts_, plain, "建設", 0, 0, 120, 30, 0x20, 14, 0, false, false, nullptr, "MS UI Gothic");
    DrawFontText(fonts_, bold, "建設", 0, 0, 120, 30, 0x20, 14, 0, true, false, nullptr, "MS UI Gothic");
    const platform::Rect all{0, 0, 120, 30};
    EXPECT_LT(Count(plain, platform::kWhitePixel, all), 120 * 30);
    EXPECT_LT(Count(bold, platform::kWhitePixel, all), Count(plain, platform::kWhitePixel, all));
}

TEST_F(DrawFontTextTest, TextStyleDrawsSharpGlyphsForKeyColouredLayers) {
    // Into a layer of the key colour RGB(1, 1, 1): without antialiasing every pixel is either the
    // text colour or still the key, so a mask made from the key keeps no fringe.
    const Pixel key = 0x010101;
    const Pixel yellow_pixel = 0xFFFF00;
    const platform::Rect rect{0, 0, 120, 30};
    for (const bool antialias : {false, true}) {
        Surface layer(120, 30, key);
        // The RGB value 0x00FFFF has full red and green, so it appears as pixel 0xFFFF00.
        DrawFontText(fonts_, layer, "王国の歴史", rect,
                     TextStyle{"MS UI Gothic", 12, 0x00FFFF, false, GetDrawTextFormat(1, true, 2), antialias});
        const int text = Count(layer, yellow_pixel, rect);
        const int untouched = Count(layer, key, rect);
        EXPECT_GT(text, 40) << antialias;
        if (antialias) {
            EXPECT_LT(text + untouched, 120 * 30) << "blended edges";
        } else {
            EXPECT_EQ(text + untouched, 120 * 30);
        }
    }
}

TEST_F(DrawFontTextTest, TextStyleOfNoHeightDrawsNothing) {
    Surface dc(50, 20);
    // Height 0 draws nothing even with antialiasing on: all 1000 pixels stay white.
    DrawFontText(fonts_, dc, "王", {0, 0, 50, 20}, TextStyle{"MS UI Gothic", 0, 0, false, 0, true});
    EXPECT_EQ(Count(dc, platform::kWhitePixel, {0, 0, 50, 20}), 50 * 20);
}

}  // namespace
}  // namespace ruvo
