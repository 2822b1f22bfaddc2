#include "foundation/text_conversion.h"

#include <cmath>
#include <limits>

#include "foundation/keyed_collection.h"
#include "foundation/numbers.h"

namespace ruvo {
namespace {

std::optional<double> TextToNumber(std::string_view text) {
    text = TrimSpaces(text);
    // One leading plus sign is allowed; the strict reader takes only a minus.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) return std::nullopt;
    }
    return ParseDouble(text);
}

template <typename Whole>
std::optional<Whole> TextToWhole(std::string_view text) {
    const std::optional<double> number = TextToNumber(text);
    if (!number) return std::nullopt;
    // nearbyint rounds halves to even in the default rounding mode; the range check is done on
    // the rounded double, before any conversion could overflow.
    const double rounded = std::nearbyint(*number);
    if (rounded < std::numeric_limits<Whole>::min() || rounded > std::numeric_limits<Whole>::max()) {
        return std::nullopt;
    }
    return static_cast<Whole>(rounded);
}

}  // namespace

std::string_view TrimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<bool> TextToBoolean(std::string_view text) {
    const std::string_view trimmed = TrimSpaces(text);
    if (FoldKeyCase(trimmed) == "true") return true;
    if (FoldKeyCase(trimmed) == "false") return false;
    const std::optional<double> number = TextToNumber(trimmed);
    if (!number) return std::nullopt;
    return *number != 0.0;
}

std::optional<int16_t> TextToInt16(std::string_view text) { return TextToWhole<int16_t>(text); }

std::optional<int32_t> TextToInt32(std::string_view text) { return TextToWhole<int32_t>(text); }

std::optional<float> TextToSingle(std::string_view text) {
    const std::optional<double> number = TextToNumber(text);
    if (!number || std::fabs(*number) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*number);
}

}  // namespace ruvo
