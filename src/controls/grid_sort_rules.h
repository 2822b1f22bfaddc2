#pragma once
// How the grid compares two cells when it sorts: cells that both read as numbers compare as
// numbers, any other pair as texts.
//
// A number is the whole text: blanks around it, a sign, digits (with "," between digits as
// thousands separators), a decimal point, an exponent. Its value is kept to four decimal places,
// rounded half to even, so "1.00001" and "1.00002" are equal. A value beyond the range of that
// fixed point (about 9.2 x 10^14) sorts as text. The digits are read exactly, so a half is a
// half: "0.00015" rounds to 0.0002 and "0.00025" to 0.0002.
//
// Texts compare by their UTF-16 code units in order, case-sensitive and without any language's
// rules; a text that begins another is the smaller.

#include <cstdint>
#include <optional>
#include <string_view>

namespace ruvo::controls {

// The value in ten-thousandths, or nothing when the text is not a number.
std::optional<int64_t> GridSortNumber(std::string_view text);

// -1, 0 or 1 as a is below, equal to or above b.
int CompareGridTexts(std::string_view a, std::string_view b);

}  // namespace ruvo::controls
