/*
 * Shared number conversions: rounding, a scaled multiply-divide, and strict text parsing built on
 * std::from_chars.
 */
#include "foundation/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace ruvo {

int64_t RoundHalfEven(double value) {
    // nearbyint honours the default rounding mode, which rounds halves to even.
    return static_cast<int64_t>(std::nearbyint(value));
}

int32_t MulDiv(int32_t a, int32_t b, int32_t c) {
    if (c == 0) return -1;
    // Two int32 values always multiply within int64, so the product cannot overflow.
    const int64_t product = static_cast<int64_t>(a) * b;
    int64_t quotient = product / c;
    const int64_t remainder = product % c;
    // Round the remainder half away from zero.
    if (2 * std::llabs(remainder) >= std::llabs(static_cast<int64_t>(c))) {
        quotient += ((product < 0) != (c < 0)) ? -1 : 1;
    }
    // A quotient beyond int32 is clamped, so MulDiv(INT32_MAX, 2, 1) gives INT32_MAX.
    return ClampTo<int32_t>(quotient);
}

std::optional<int64_t> ParseWhole(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    int64_t value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // from_chars stops at the first character it cannot read, so end != last refuses trailing text
    // such as "12a".
    if (error != std::errc() || end != last) return std::nullopt;
    return value;
}

std::optional<int16_t> ParseInt16(std::string_view text) {
    const auto value = ParseWhole(text);
    if (!value || *value < INT16_MIN || *value > INT16_MAX) return std::nullopt;
    return static_cast<int16_t>(*value);
}

std::optional<int32_t> ParseInt32(std::string_view text) {
    const auto value = ParseWhole(text);
    if (!value || *value < INT32_MIN || *value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(*value);
}

std::optional<double> ParseDouble(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // from_chars reads "inf" and "nan", which isfinite then refuses.
    if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace ruvo
