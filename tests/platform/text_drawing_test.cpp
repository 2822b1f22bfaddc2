// Text drawn with the real font: where the ink lands.

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/font_library.h"
#include "platform/text_layout.h"

namespace ruvo::platform {
namespace {

namespace tf = text_format;

constexpr Pixel kPaper = kWhitePixel;
constexpr Pixel kInk = 0x000000;

// The smallest box holding every pixel that is not paper; empty when there is none.
struct InkBox {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // right and bottom exclusive
    bool Empty() const { return right < 0; }
};

InkBox FindInk(const Surface& surface, Pixel paper = kPaper) {
    InkBox box;
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            if (surface.Get(x, y) == paper) continue;
            box.left = std::min(box.left, x);
            box.top = std::min(box.top, y);
            box.right = std::max(box.right, x + 1);
            box.bottom = std::max(box.bottom, y + 1);
        }
    }
    return box;
}

class TextDrawing : public ::testing::Test {
protected:
    Font& Gothic(int height, bool bold = false) { return fonts_.Get({"MS UI Gothic", height, bold}); }
    FontLibrary fonts_{FaceTable::Standard()};
};

TEST(FaceTable, GameFacesUseIpaPGothicUnlessOverridden) {
    const FaceTable standard = FaceTable::Standard();
    EXPECT_EQ(standard.FileFor("MS UI Gothic"), kIpaPGothicFile);
    EXPECT_EQ(standard.FileFor("ＭＳ Ｐゴシック"), kIpaPGothicFile);
    EXPECT_EQ(standard.FileFor("Some Other Face"), kIpaPGothicFile);

    const FaceTable overridden = FaceTable::Standard("/fonts/mine.ttf");
    EXPECT_EQ(overridden.FileFor("MS UI Gothic"), "/fonts/mine.ttf");
    EXPECT_EQ(overridden.FileFor("Some Other Face"), "/fonts/mine.ttf");

    setenv(kFontFileVariable, "/fonts/from-env.ttf", 1);
    EXPECT_EQ(FaceTable::FromEnvironment().FileFor("ＭＳ Ｐゴシック"), "/fonts/from-env.ttf");
    unsetenv(kFontFileVariable);
    EXPECT_EQ(FaceTable::FromEnvironment().FileFor("ＭＳ Ｐゴシック"), kIpaPGothicFile);
}

TEST_F(TextDrawing, LibraryKeepsOneFontPerFileHeightAndWeight) {
    Font& plain = Gothic(16);
    EXPECT_EQ(&fonts_.Get({"ＭＳ Ｐゴシック", 16, false}), &plain);  // same file
    EXPECT_NE(&Gothic(16, true), &plain);
    EXPECT_NE(&Gothic(17), &plain);
    EXPECT_EQ(plain.LineHeight(), 16);
}

TEST(FontLibrary, MissingFileAndNoHeightAreErrors) {
    FontLibrary fonts(FaceTable::Standard("/nonexistent/font.ttf"));
    EXPECT_THROW(fonts.Get({"MS UI Gothic", 16, false}), FontError);
    FontLibrary good(FaceTable::Standard());
    EXPECT_THROW(good.Get({"MS UI Gothic", 0, false}), std::invalid_argument);
}

TEST_F(TextDrawing, GlyphsStayInsideTheirCell) {
    // Opened at the cell height, the font's Japanese and capitals fit the line. (Latin
    // descenders such as g and j reach a little below it, as the font is drawn.)
    for (const int height : {12, 16, 17, 19, 21}) {
        Surface surface(8 * height, 3 * height);
        DrawText(surface, Gothic(height), "日本語ABC", {0, height, 8 * height, 2 * height}, tf::kLeft, kInk, false);
        const InkBox ink = FindInk(surface);
        EXPECT_GE(ink.top, height) << height;
        EXPECT_LE(ink.bottom, 2 * height) << height;
    }
}

TEST_F(TextDrawing, GlyphsLandWhereTheFontEngineDrawsALine) {
    // A line starting with a glyph that does not reach left of the pen, none rising above the
    // ascent: the engine's own rendering of the line then starts at the pen on the line's top.
    // A and j reach left of their pen position.
    const char* text = "日本語でAjgyp書く";
    TTF_Font* engine_font = TTF_OpenFont(kIpaPGothicFile, 16);
    ASSERT_NE(engine_font, nullptr);
    TTF_SetFontKerning(engine_font, 0);
    SDL_Surface* expected = TTF_RenderUTF8_Blended(engine_font, text, SDL_Color{255, 255, 255, 255});
    ASSERT_NE(expected, nullptr);
    ASSERT_EQ(expected->format->format, SDL_PIXELFORMAT_ARGB8888);

    Surface drawn(200, 30, kBlackPixel);
    DrawText(drawn, Gothic(16), text, {0, 0, 200, 30}, tf::kLeft, kWhitePixel, true);
    int differences = 0;
    for (int y = 0; y < drawn.Height(); ++y) {
        for (int x = 0; x < drawn.Width(); ++x) {
            uint32_t alpha = 0;
            if (x < expected->w && y < expected->h) {
                alpha = static_cast<const uint32_t*>(expected->pixels)[y * expected->pitch / 4 + x] >> 24;
            }
            differences += (drawn.Get(x, y) & 0xFF) != alpha ? 1 : 0;
        }
    }
    EXPECT_EQ(differences, 0);
    SDL_FreeSurface(expected);
    TTF_CloseFont(engine_font);
}

TEST_F(TextDrawing, AlignmentPlacesTheInk) {
    const Rect rect{20, 10, 160, 40};
    Surface left(200, 60), center(200, 60), right(200, 60), middle(200, 60);
    DrawText(left, Gothic(16), "王国の情報", rect, tf::kLeft | tf::kSingleLine, kInk, true);
    DrawText(center, Gothic(16), "王国の情報", rect, tf::kCenter | tf::kSingleLine, kInk, true);
    DrawText(right, Gothic(16), "王国の情報", rect, tf::kRight | tf::kSingleLine, kInk, true);
    DrawText(middle, Gothic(16), "王国の情報", rect, tf::kVCenter | tf::kSingleLine, kInk, true);

    const InkBox l = FindInk(left);
    EXPECT_GE(l.left, rect.x);
    EXPECT_LE(l.left, rect.x + 3);

    const InkBox c = FindInk(center);
    const int margin_left = c.left - rect.x;
    const int margin_right = rect.Right() - c.right;
    EXPECT_LE(std::abs(margin_left - margin_right), 3) << margin_left << " / " << margin_right;

    const InkBox r = FindInk(right);
    EXPECT_LE(r.right, rect.Right());
    EXPECT_GE(r.right, rect.Right() - 3);

    // Vertical centring moves the same ink down by half the room left in the rectangle.
    const InkBox m = FindInk(middle);
    EXPECT_EQ(m.left, l.left);
    EXPECT_EQ(m.top - l.top, (rect.h - 16) / 2);
}

TEST_F(TextDrawing, WrappedJapaneseBreaksBetweenFullWidthCharacters) {
    // Room for three 16-pixel characters a line: six make two lines.
    Surface surface(100, 100);
    DrawText(surface, Gothic(16), "日本語日本語", {0, 0, 52, 100}, tf::kWordBreak | tf::kEditControl, kInk, true);
    const InkBox all = FindInk(surface);
    EXPECT_LE(all.right, 52);
    EXPECT_GT(all.right, 32);  // the third character is on the first line
    EXPECT_LT(all.top, 16);
    EXPECT_GT(all.bottom, 16);
    EXPECT_LE(all.bottom, 32);
}

TEST_F(TextDrawing, TextIsClippedToItsRectangle) {
    Surface surface(120, 40);
    const Rect rect{10, 10, 30, 10};
    DrawText(surface, Gothic(16), "とても長い説明の文章", rect, tf::kLeft | tf::kSingleLine, kInk, true);
    const InkBox ink = FindInk(surface);
    ASSERT_FALSE(ink.Empty());
    EXPECT_GE(ink.left, rect.x);
    EXPECT_GE(ink.top, rect.y);
    EXPECT_LE(ink.right, rect.Right());
    EXPECT_LE(ink.bottom, rect.Bottom());
}

TEST_F(TextDrawing, SharpTextPaintsOnlyTheColour) {
    const Pixel key = 0x010101;
    const Pixel yellow = 0xFFD700;
    Surface sharp(120, 30, key), smooth(120, 30, key);
    DrawText(sharp, Gothic(16), "金貨と銀貨", {0, 0, 120, 30}, tf::kLeft, yellow, false);
    DrawText(smooth, Gothic(16), "金貨と銀貨", {0, 0, 120, 30}, tf::kLeft, yellow, true);
    int sharp_other = 0, sharp_ink = 0, smooth_other = 0;
    for (const Pixel pixel : sharp.Pixels()) {
        sharp_ink += pixel == yellow ? 1 : 0;
        sharp_other += pixel != yellow && pixel != key ? 1 : 0;
    }
    for (const Pixel pixel : smooth.Pixels()) smooth_other += pixel != yellow && pixel != key ? 1 : 0;
    EXPECT_GT(sharp_ink, 50);
    EXPECT_EQ(sharp_other, 0);
    EXPECT_GT(smooth_other, 0);
    // Both renderings put the glyphs in the same place.
    const InkBox a = FindInk(sharp, key);
    const InkBox b = FindInk(smooth, key);
    EXPECT_LE(std::abs(a.left - b.left), 1);
    EXPECT_LE(std::abs(a.top - b.top), 1);
    EXPECT_LE(std::abs(a.right - b.right), 1);
    EXPECT_LE(std::abs(a.bottom - b.bottom), 1);
}

TEST_F(TextDrawing, BoldIsWider) {
    const int plain = MeasureText(Gothic(16), "王国", 0, tf::kSingleLine).width;
    const int bold = MeasureText(Gothic(16, true), "王国", 0, tf::kSingleLine).width;
    EXPECT_EQ(plain, 32);
    EXPECT_GT(bold, plain);
}

}  // namespace
}  // namespace ruvo::platform
