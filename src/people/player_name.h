#pragma once
// The rule for the player's name (and the authored person names): it goes raw into the save
// header and body, so it must not hold their separators "\" "," "/" ":" ";", control characters
// or characters without a CP932 code. The new-game screen refuses such a name with
// kBadNameCharacters; the save loader refuses a saved name that breaks the rule.

#include <string_view>

namespace ruvo {

inline constexpr std::string_view kBadNameCharacters = "名前に使用できない文字が含まれています";

// True when every character of the name may stand in a saved game. The empty name passes: the
// screen refuses it with its own notice.
bool NameCharactersAllowed(std::string_view name);

}  // namespace ruvo
