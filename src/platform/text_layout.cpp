/*
 * Turns UTF-8 text into positioned lines and paints them. BreakLines decodes the text and splits
 * it at line ends. When word break is on, it then wraps each paragraph greedily by the font's
 * advances. LayoutText places those lines in the rectangle by the alignment flags, and MeasureText
 * sums the same lines. DrawText clips the layout to both the rectangle and the surface, then
 * writes each glyph's coverage, blending partial coverage over the pixels already there. Layout
 * and measuring read only advances and line height, never glyph images.
 */
#include "platform/text_layout.h"

#include <algorithm>

#include "platform/encoding.h"

namespace ruvo::platform {

namespace {

bool HasFlag(uint32_t format, uint32_t flag) { return (format & flag) != 0; }

// The text cut into its lines at CR LF, CR and LF; with single line, one line without them.
std::vector<std::u32string> SplitParagraphs(std::u32string_view chars, bool single_line) {
    // Starts with one empty paragraph, so empty text gives one empty line and a trailing break
    // gives a final empty one: "a\r\nb\n" yields "a", "b" and "".
    std::vector<std::u32string> paragraphs(1);
    for (size_t i = 0; i < chars.size(); ++i) {
        const char32_t ch = chars[i];
        if (ch != U'\r' && ch != U'\n') {
            paragraphs.back().push_back(ch);
            continue;
        }
        // With single line, CR and LF are dropped, not replaced, so "a\nb" becomes "ab".
        if (single_line) continue;
        // Skipping the LF of a CR LF pair makes the pair one break instead of two.
        if (ch == U'\r' && i + 1 < chars.size() && chars[i + 1] == U'\n') ++i;
        paragraphs.emplace_back();
    }
    return paragraphs;
}

int Width(TextMetrics& font, std::u32string_view chars) {
    int width = 0;
    for (const char32_t ch : chars) width += font.Advance(ch);
    return width;
}

// A line may end before position k: after a run of spaces, or beside a full-width character.
bool IsBreak(std::u32string_view chars, size_t k) {
    // Needs 0 < k < chars.size(); WrapParagraph only asks with start < k <= i, and i is inside the
    // text.
    const char32_t before = chars[k - 1];
    const char32_t after = chars[k];
    // Inside a run of spaces there is no break, so the cut falls after the run's last space: in
    // "ab  cd" only k = 4 qualifies.
    return (before == U' ' && after != U' ') || IsFullWidth(before) || IsFullWidth(after);
}

std::u32string WithoutTrailingSpaces(std::u32string_view chars) {
    const size_t end = chars.find_last_not_of(U' ');
    // A line of nothing but spaces gives npos, and so an empty line.
    return std::u32string(chars.substr(0, end == std::u32string_view::npos ? 0 : end + 1));
}

// Greedy word wrap of one paragraph into lines no wider than max_width where breaks allow.
void WrapParagraph(TextMetrics& font, std::u32string_view chars, int max_width, bool break_words,
                   std::vector<std::u32string>& lines) {
    size_t start = 0;
    int width = 0;  // advances of chars[start, i)
    for (size_t i = 0; i < chars.size(); ++i) {
        const char32_t ch = chars[i];
        const int advance = font.Advance(ch);
        // Spaces never push a line over: they hang at its end and vanish at the break.
        while (ch != U' ' && i > start && width + advance > max_width) {
            size_t cut = i;
            while (cut > start && !IsBreak(chars, cut)) --cut;
            if (cut == start) {
                if (!break_words) break;  // the word stays whole and runs past the edge
                // Breaking right before the overflowing character always moves start forward,
                // since i > start.
                cut = i;
            }
            lines.push_back(WithoutTrailingSpaces(chars.substr(start, cut - start)));
            start = cut;
            while (chars[start] == U' ') ++start;  // stops at chars[i], which is no space
            // Recomputed because the cut may lie before i, carrying characters over to the new
            // line.
            width = Width(font, chars.substr(start, i - start));
        }
        width += advance;
    }
    // The rest is always pushed, so an empty paragraph still gives one line; its trailing spaces
    // are kept.
    lines.emplace_back(chars.substr(start));
}

std::vector<std::u32string> BreakLines(TextMetrics& font, std::string_view text, int max_width, uint32_t format) {
    const bool single_line = HasFlag(format, text_format::kSingleLine);
    const auto paragraphs = SplitParagraphs(DecodeUtf8(text), single_line);
    // Without word break the paragraphs come back whole and max_width is not used.
    if (single_line || !HasFlag(format, text_format::kWordBreak)) return paragraphs;
    std::vector<std::u32string> lines;
    for (const auto& paragraph : paragraphs) {
        // The edit-control flag also decides whether an overlong word may be split.
        WrapParagraph(font, paragraph, max_width, HasFlag(format, text_format::kEditControl), lines);
    }
    return lines;
}

Pixel BlendOver(Pixel under, Pixel color, uint8_t coverage) {
    const uint32_t a = coverage;
    Pixel result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const uint32_t fore = (color >> shift) & 0xFF;
        const uint32_t back = (under >> shift) & 0xFF;
        // Rounded per channel: colour 255 over 0 at coverage 128 gives (32640 + 127) / 255 = 128.
        // Only the three colour bytes are built, so the top byte is 0.
        result |= ((fore * a + back * (255 - a) + 127) / 255) << shift;
    }
    return result;
}

void DrawGlyph(Surface& dst, const GlyphImage& glyph, int pen_x, int line_y, const Rect& clip, Pixel color) {
    // The glyph's columns and rows inside the clip, found once.
    const int left = pen_x + glyph.left;
    const int top = line_y + glyph.top;
    // Glyph-relative bounds of the part inside the clip; if end is not past first, the loops draw
    // nothing. The clip lies inside the surface, so rows are indexed directly.
    const int first_x = std::max(0, clip.x - left);
    const int end_x = std::min(glyph.width, clip.Right() - left);
    const int first_y = std::max(0, clip.y - top);
    const int end_y = std::min(glyph.height, clip.Bottom() - top);
    for (int gy = first_y; gy < end_y; ++gy) {
        Pixel* row = dst.Row(top + gy).data();
        for (int gx = first_x; gx < end_x; ++gx) {
            const uint8_t coverage = glyph.At(gx, gy);
            // Full coverage writes the colour exactly, with no blending.
            if (coverage == 0) continue;
            Pixel& pixel = row[left + gx];
            pixel = coverage == 255 ? color : BlendOver(pixel, color, coverage);
        }
    }
}

}  // namespace

// Excludes ASCII (below 0x80) and the half-width katakana block U+FF61 to U+FF9F.
bool IsFullWidth(char32_t ch) { return ch >= 0x80 && !(ch >= 0xFF61 && ch <= 0xFF9F); }

std::vector<LaidOutLine> LayoutText(TextMetrics& font, std::string_view text, const Rect& rect, uint32_t format) {
    const int line_height = font.LineHeight();
    const bool single_line = HasFlag(format, text_format::kSingleLine);
    int y = rect.y;
    if (single_line && HasFlag(format, text_format::kVCenter)) {
        y = rect.y + (rect.h - line_height) / 2;
    } else if (single_line && HasFlag(format, text_format::kBottom)) {
        y = rect.Bottom() - line_height;
    }

    std::vector<LaidOutLine> laid_out;
    for (auto& chars : BreakLines(font, text, rect.w, format)) {
        if (!laid_out.empty()) {
            // Lines past the bottom would be clipped away; edit-control breaking also drops the
            // line that would show only in part. The first line always stands.
            const int bottom = HasFlag(format, text_format::kEditControl) ? y + line_height : y + 1;
            if (bottom > rect.Bottom()) break;
        }
        LaidOutLine line;
        line.width = Width(font, chars);
        line.text = std::move(chars);
        line.y = y;
        if (HasFlag(format, text_format::kCenter)) {
            // A line wider than the rectangle starts left of rect.x.
            line.x = rect.x + (rect.w - line.width) / 2;
        } else if (HasFlag(format, text_format::kRight)) {
            line.x = rect.Right() - line.width;
        } else {
            line.x = rect.x;
        }
        laid_out.push_back(std::move(line));
        y += line_height;
    }
    return laid_out;
}

TextExtent MeasureText(TextMetrics& font, std::string_view text, int width, uint32_t format) {
    TextExtent extent;
    const auto lines = BreakLines(font, text, width, format);
    for (const auto& line : lines) extent.width = std::max(extent.width, Width(font, line));
    // Counts every line, however many the rectangle could show.
    extent.height = static_cast<int>(lines.size()) * font.LineHeight();
    return extent;
}

void DrawText(Surface& dst, Font& font, std::string_view text, const Rect& rect, uint32_t format, Pixel color,
              bool antialias) {
    const int left = std::max(rect.x, 0);
    const int top = std::max(rect.y, 0);
    // The rectangle cut to the surface; DrawGlyph relies on this to index rows without further
    // checks.
    const Rect clip{left, top, std::min(rect.Right(), dst.Width()) - left, std::min(rect.Bottom(), dst.Height()) - top};
    if (clip.w <= 0 || clip.h <= 0) return;
    for (const auto& line : LayoutText(font, text, rect, format)) {
        int pen_x = line.x;
        for (const char32_t ch : line.text) {
            // Masking to 24 bits keeps the unused byte of drawn pixels zero. The pen moves by the
            // same advances layout measured.
            DrawGlyph(dst, font.Glyph(ch, antialias), pen_x, line.y, clip, color & 0xFFFFFF);
            pen_x += font.Advance(ch);
        }
    }
}

}  // namespace ruvo::platform
