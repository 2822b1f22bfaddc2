/*
 * Turns a cell text into a fixed-point number in ten-thousandths, or nothing, and orders two texts
 * by UTF-16 code units. GridSortNumber gathers the sign, digits, fraction length and exponent into
 * one digit string. It then shifts that string by a power of ten and rounds half to even on the
 * decimal digits themselves, with no floating point. CompareGridTexts runs two Utf16Units readers
 * in step, each decoding UTF-8 into code units.
 */
#include "controls/grid_sort_rules.h"

#include <algorithm>
#include <limits>
#include <string>

namespace ruvo::controls {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The UTF-16 code units of a UTF-8 text, one at a time.
class Utf16Units {
public:
    explicit Utf16Units(std::string_view text) : text_(text) {}

    // False at the end.
    bool Next(uint16_t& unit) {
        if (pending_low_ != 0) {
            unit = pending_low_;
            pending_low_ = 0;
            return true;
        }
        if (pos_ >= text_.size()) return false;
        const char32_t cp = DecodeOne();
        // A code point above U+FFFF comes out over two calls: the high surrogate now, and the low
        // one kept in pending_low_ for the next call. For U+1F600, 0xF600 >> 10 gives 0xD83D and
        // 0xF600 & 0x3FF gives 0xDE00.
        if (cp >= 0x10000) {
            unit = static_cast<uint16_t>(0xD800 + ((cp - 0x10000) >> 10));
            pending_low_ = static_cast<uint16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            unit = static_cast<uint16_t>(cp);
        }
        return true;
    }

private:
    // Bytes below 0xC0 stand for themselves; a text that ends in the middle of a sequence returns
    // the bits read so far.
    char32_t DecodeOne() {
        const auto lead = static_cast<unsigned char>(text_[pos_++]);
        int extra = 0;
        char32_t cp = lead;
        if (lead >= 0xF0) {
            extra = 3;
            cp = lead & 0x07;
        } else if (lead >= 0xE0) {
            extra = 2;
            cp = lead & 0x0F;
        } else if (lead >= 0xC0) {
            extra = 1;
            cp = lead & 0x1F;
        }
        for (; extra > 0 && pos_ < text_.size(); --extra) cp = (cp << 6) | (static_cast<unsigned char>(text_[pos_++]) & 0x3F);
        return cp;
    }

    std::string_view text_;
    size_t pos_ = 0;
    uint16_t pending_low_ = 0;
};

}  // namespace

std::optional<int64_t> GridSortNumber(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);

    // Read sign, digits (separators dropped) and exponent exactly, so the rounding to four
    // decimals works on the decimal digits themselves.
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::string digits;
    int fraction_digits = 0;
    // Separators are not checked for groups of three: "1,2" reads as 12, while "1,", ",1" and
    // "1,,2" are rejected.
    while (i < text.size() && (IsDigit(text[i]) || text[i] == ',')) {
        // A separator stands between digits.
        if (text[i] == ',' && (digits.empty() || i + 1 >= text.size() || !IsDigit(text[i + 1]))) return std::nullopt;
        if (text[i] != ',') digits += text[i];
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            digits += text[i++];
            ++fraction_digits;
        }
    }
    // Digits on either side of the point are enough: "5." and ".5" are numbers, but "." and "-"
    // alone are not.
    if (digits.empty()) return std::nullopt;
    int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool exponent_negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) exponent_negative = text[i++] == '-';
        if (i >= text.size() || !IsDigit(text[i])) return std::nullopt;
        while (i < text.size() && IsDigit(text[i])) {
            // Clamping keeps the product from overflowing; an exponent that large is already far
            // outside the range kept.
            exponent = std::min<int64_t>(exponent * 10 + (text[i++] - '0'), 100000);
        }
        if (exponent_negative) exponent = -exponent;
    }
    if (i != text.size()) return std::nullopt;

    // The value in ten-thousandths is digits x 10^shift.
    const size_t first = digits.find_first_not_of('0');
    // All-zero digits give 0 before any range check, so "-0" and "0e99999" are both 0.
    if (first == std::string::npos) return 0;
    digits.erase(0, first);
    // For "1.25e1" the digits are "125", with two fraction digits and exponent 1. So shift = 1 - 2
    // + 4 = 3 and the result is 125000, that is 12.5.
    const int64_t shift = exponent - fraction_digits + 4;
    constexpr int kMaxDigits = 19;
    if (static_cast<int64_t>(digits.size()) + shift > kMaxDigits) return std::nullopt;

    std::string whole = digits;
    bool round_up = false;
    if (shift >= 0) {
        whole.append(static_cast<size_t>(shift), '0');
    } else {
        // For "0.00015" the digits are "15" once the leading zeros go, and shift is -1. So "1" is
        // kept and "5" dropped, and an exact half on an odd 1 rounds up to 2. When kept is zero or
        // less, the dropped part is padded with leading zeros and whole is empty, which counts as
        // even.
        const int64_t kept = static_cast<int64_t>(digits.size()) + shift;
        whole = kept > 0 ? digits.substr(0, static_cast<size_t>(kept)) : "";
        const std::string dropped = kept > 0 ? digits.substr(static_cast<size_t>(kept))
                                             : std::string(static_cast<size_t>(-kept), '0') + digits;
        // Half to even: above a half rounds up, exactly a half rounds to the even neighbour.
        const bool above_half = dropped[0] > '5' || (dropped[0] == '5' && dropped.find_first_not_of('0', 1) != std::string::npos);
        const bool exactly_half = dropped[0] == '5' && !above_half;
        const bool odd = !whole.empty() && (whole.back() - '0') % 2 == 1;
        round_up = above_half || (exactly_half && odd);
    }
    uint64_t value = 0;
    for (char d : whole) value = value * 10 + static_cast<uint64_t>(d - '0');
    if (round_up) ++value;
    if (value > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
    return negative ? -static_cast<int64_t>(value) : static_cast<int64_t>(value);
}

int CompareGridTexts(std::string_view a, std::string_view b) {
    Utf16Units left(a);
    Utf16Units right(b);
    while (true) {
        uint16_t x = 0;
        uint16_t y = 0;
        const bool more_left = left.Next(x);
        const bool more_right = right.Next(y);
        // When one reader runs dry first, the other text is the larger; two that run dry together
        // are equal.
        if (!more_left || !more_right) return more_left ? 1 : (more_right ? -1 : 0);
        if (x != y) return x < y ? -1 : 1;
    }
}

}  // namespace ruvo::controls
