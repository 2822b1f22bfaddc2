#pragma once
// The pieces of the battle section of a save: cutting a text at one separator, reading its
// numbers and Booleans strictly, and keeping a name from breaking the text it is written into.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo {

// The pieces between the separators; an empty text is one empty piece.
std::vector<std::string_view> SplitText(std::string_view text, char separator);

// Strict readers for save texts; they throw GameError naming `what` when the text does not read.
int16_t SaveInt16(std::string_view text, std::string_view what);
int32_t SaveInt32(std::string_view text, std::string_view what);
// "True" or "False" in any letter case, or a number (0 false, any other true).
bool SaveBoolean(std::string_view text, std::string_view what);

// The name with every character that separates the save body's parts ("," "/" ":" ";") or lines
// replaced by "・": names are checked when they are chosen, and this keeps a save readable even
// if one slipped through.
std::string SafeSaveName(std::string_view name);

}  // namespace ruvo
