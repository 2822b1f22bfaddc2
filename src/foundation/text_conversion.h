#pragma once
// The loose text conversions that settings values and the play-time text go through, as a player
// may have edited them by hand: spaces around the text are allowed, a fraction rounds to the
// nearest whole number with halves to the even one, a value that does not fit fails. Decimal
// notation only ("12", "-3.5", "+7", "1e3"), independent of the locale.
// Game-data tables and save texts are read strictly instead (foundation/numbers.h).

#include <cstdint>
#include <optional>
#include <string_view>

namespace ruvo {

// "True" and "False" in any letter case, or any number: 0 is false, every other number true.
std::optional<bool> TextToBoolean(std::string_view text);
std::optional<int16_t> TextToInt16(std::string_view text);
std::optional<int32_t> TextToInt32(std::string_view text);
// Single precision; fails when the value is beyond the single-precision range.
std::optional<float> TextToSingle(std::string_view text);

// The text without the spaces and tabs around it.
std::string_view TrimSpaces(std::string_view text);

}  // namespace ruvo
