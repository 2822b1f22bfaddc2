#pragma once
// Number conversions used the same way everywhere: fractions become whole numbers with halves to
// the even neighbour; MulDiv alone rounds halves away from zero; texts read strictly.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace ruvo {

// Nearest whole number, a half going to the even neighbour (1.5 -> 2, 2.5 -> 2, -0.5 -> 0).
int64_t RoundHalfEven(double value);

// a * b / c, rounded to the nearest whole number with halves away from zero; c == 0 gives -1.
int32_t MulDiv(int32_t a, int32_t b, int32_t c);

// Clamps a wide value into the range of a narrower whole-number type.
template <typename Narrow>
Narrow ClampTo(int64_t value) {
    constexpr int64_t lo = std::numeric_limits<Narrow>::min();
    constexpr int64_t hi = std::numeric_limits<Narrow>::max();
    return static_cast<Narrow>(value < lo ? lo : (value > hi ? hi : value));
}

// Strict, locale-independent reading of plain decimal whole numbers ("-12", "7"): no spaces, no
// fraction, nothing after the digits; nothing when the text does not read or does not fit.
std::optional<int64_t> ParseWhole(std::string_view text);
std::optional<int16_t> ParseInt16(std::string_view text);
std::optional<int32_t> ParseInt32(std::string_view text);

// Strict decimal fraction ("1.25", "-3", "2e3"); nothing when the text does not read.
std::optional<double> ParseDouble(std::string_view text);

}  // namespace ruvo
