/*
 * Tests line breaking, alignment, vertical placement, dropping of lines and measurement in
 * LayoutText and MeasureText, along with IsFullWidth. Every case uses GridMetrics, whose fixed
 * advances and 10-pixel lines make each expected position a simple sum. LayoutText takes the
 * metrics, narrow text, a rectangle and format flags, and returns lines whose text, x, y and width
 * are checked; LineTexts reduces the lines to their texts.
 */
#include "platform/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::platform {
namespace {

namespace tf = text_format;

// Round advances: 5 pixels for a half-width character, 10 for a full-width one; lines of 10.
class GridMetrics final : public TextMetrics {
public:
    int LineHeight() const override { return 10; }
    // Full-width characters advance 10 and all others 5, so widths below can be counted by hand.
    int Advance(char32_t ch) override { return IsFullWidth(ch) ? 10 : 5; }
};

std::vector<std::u32string> LineTexts(const std::vector<LaidOutLine>& lines) {
    std::vector<std::u32string> texts;
    for (const auto& line : lines) texts.push_back(line.text);
    return texts;
}

TEST(IsFullWidth, DoubleByteCharactersOnly) {
    EXPECT_FALSE(IsFullWidth(U'A'));
    EXPECT_FALSE(IsFullWidth(U'ｱ'));  // half-width katakana is single-byte
    EXPECT_TRUE(IsFullWidth(U'ア'));
    EXPECT_TRUE(IsFullWidth(U'、'));
    EXPECT_TRUE(IsFullWidth(U'Ａ'));
}

TEST(LayoutText, LineBreaking) {
    struct Case {
        const char* name;
        std::string text;
        int width;
        uint32_t format;
        std::vector<std::u32string> expected;
    };
    const uint32_t wrap = tf::kWordBreak;
    const uint32_t wrap_edit = tf::kWordBreak | tf::kEditControl;
    // At width 20, "aaa bbb" fits "aaa " (20) but not "aaa b" (25), so it breaks at the space.
    // With edit control, "abcdefghij" is cut every four half-width characters (20 pixels).
    const std::vector<Case> cases = {
        {"words wrap at the space, which vanishes", "aaa bbb", 20, wrap, {U"aaa", U"bbb"}},
        {"a run of spaces vanishes at the break", "aaaa   bbbb", 20, wrap, {U"aaaa", U"bbbb"}},
        {"spaces inside a line stay", "a b c", 25, wrap, {U"a b c"}},
        {"full-width characters break anywhere", "日本語テキスト", 30, wrap, {U"日本語", U"テキス", U"ト"}},
        {"break before a full-width character", "abc日", 20, wrap, {U"abc", U"日"}},
        {"break after a full-width character", "日abc", 20, wrap, {U"日", U"abc"}},
        {"half-width katakana is one word", "ｱｲｳｴｵｶ", 10, wrap, {U"ｱｲｳｴｵｶ"}},
        {"a long word stays whole without edit control", "abcdefgh x", 20, wrap, {U"abcdefgh", U"x"}},
        {"edit control breaks a long word", "abcdefghij", 20, wrap_edit, {U"abcd", U"efgh", U"ij"}},
        {"edit control prefers the space", "ab cdefgh", 20, wrap_edit, {U"ab", U"cdef", U"gh"}},
        {"line ends start new lines", "ab\r\ncd\ne\rf", 100, 0, {U"ab", U"cd", U"e", U"f"}},
        {"an empty line between two", "a\r\n\r\nb", 100, wrap, {U"a", U"", U"b"}},
        {"single line drops line ends", "ab\r\ncd", 100, tf::kSingleLine, {U"abcd"}},
        {"single line never wraps", "aaa bbb", 10, tf::kSingleLine | wrap, {U"aaa bbb"}},
        {"no wrap without the flag", "aaa bbb", 10, 0, {U"aaa bbb"}},
        {"ampersand is drawn as it is", "&File", 100, 0, {U"&File"}},
        {"empty text is one empty line", "", 100, wrap, {U""}},
    };
    GridMetrics metrics;
    for (const auto& c : cases) {
        // The 1000-pixel height keeps any line from being dropped for lying below the rectangle.
        const auto lines = LayoutText(metrics, c.text, {0, 0, c.width, 1000}, c.format);
        EXPECT_EQ(LineTexts(lines), c.expected) << c.name;
    }
}

TEST(LayoutText, HorizontalAlignment) {
    GridMetrics metrics;
    const Rect rect{10, 20, 100, 50};
    struct Case {
        uint32_t format;
        int x;
    };
    // "abc日" measures 15 + 10 = 25. Centring halves with integer division, 10 + 75/2 = 47, and
    // right alignment gives 110 - 25 = 85.
    for (const auto& c : {Case{tf::kLeft, 10}, Case{tf::kCenter, 10 + (100 - 25) / 2}, Case{tf::kRight, 110 - 25}}) {
        const auto lines = LayoutText(metrics, "abc日", rect, c.format);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].x, c.x) << c.format;
        EXPECT_EQ(lines[0].width, 25);
    }
    // Each wrapped line is aligned on its own.
    const auto lines = LayoutText(metrics, "日本語 ab", {0, 0, 30, 100}, tf::kRight | tf::kWordBreak);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].x, 0);
    EXPECT_EQ(lines[1].x, 20);
    EXPECT_EQ(lines[1].y, 10);
}

TEST(LayoutText, VerticalPlacementOnlyWithSingleLine) {
    GridMetrics metrics;
    const Rect rect{0, 5, 100, 31};
    struct Case {
        uint32_t format;
        int y;
    };
    // Vertical flags act only together with kSingleLine. Centring gives 5 + (31 - 10)/2 = 15 and
    // bottom gives 36 - 10 = 26; without kSingleLine the line stays at the top, 5.
    const std::vector<Case> cases = {
        {tf::kSingleLine, 5},
        {tf::kSingleLine | tf::kVCenter, 5 + (31 - 10) / 2},
        {tf::kSingleLine | tf::kBottom, 36 - 10},
        {tf::kVCenter, 5},
        {tf::kBottom | tf::kWordBreak, 5},
    };
    for (const auto& c : cases) {
        const auto lines = LayoutText(metrics, "abc", rect, c.format);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].y, c.y) << c.format;
    }
}

TEST(LayoutText, LinesBelowTheRectangleAndPartialLines) {
    GridMetrics metrics;
    const std::string text = "a\nb\nc\nd";
    // 25 pixels show lines at 0 and 10 fully and the one at 20 in part.
    EXPECT_EQ(LineTexts(LayoutText(metrics, text, {0, 0, 50, 25}, tf::kWordBreak)),
              (std::vector<std::u32string>{U"a", U"b", U"c"}));
    // With edit control the partly shown line at 20 is dropped, leaving a and b. Line d at 30
    // starts below the rectangle in both cases.
    EXPECT_EQ(LineTexts(LayoutText(metrics, text, {0, 0, 50, 25}, tf::kWordBreak | tf::kEditControl)),
              (std::vector<std::u32string>{U"a", U"b"}));
    // The first line stands even where it cannot show whole.
    EXPECT_EQ(LineTexts(LayoutText(metrics, text, {0, 0, 50, 4}, tf::kWordBreak | tf::kEditControl)),
              (std::vector<std::u32string>{U"a"}));
}

TEST(MeasureText, WidthOfLongestLineAndHeightOfAll) {
    GridMetrics metrics;
    // "abc日本" is 15 + 20 = 35 wide. Two lines measure 20 high with the widest at 20, and three
    // wrapped lines are 30 by 30. Empty text still counts one line, 10 high.
    EXPECT_EQ(MeasureText(metrics, "abc日本", 0, tf::kSingleLine), (TextExtent{35, 10}));
    EXPECT_EQ(MeasureText(metrics, "ab\r\nabcd", 0, 0), (TextExtent{20, 20}));
    EXPECT_EQ(MeasureText(metrics, "日本語テキスト", 30, tf::kWordBreak), (TextExtent{30, 30}));
    EXPECT_EQ(MeasureText(metrics, "", 0, tf::kSingleLine), (TextExtent{0, 10}));
}

}  // namespace
}  // namespace ruvo::platform
