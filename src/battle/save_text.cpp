/*
 * Cuts battle save texts at a separator, reads their numbers and Booleans strictly, and rewrites
 * names so they cannot break the save text; every reader that fails throws the same GameError
 * through one shared helper.
 */
#include "battle/save_text.h"

#include "foundation/errors.h"
#include "foundation/numbers.h"
#include "foundation/text_conversion.h"

namespace ruvo {

// Each pass takes the text up to the next separator and the remainder is the last piece, so "a;;b"
// gives "a", "", "b". The pieces view the caller's text, which must outlive them.
std::vector<std::string_view> SplitText(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (true) {
        const auto at = text.find(separator);
        pieces.push_back(text.substr(0, at));
        if (at == std::string_view::npos) break;
        text.remove_prefix(at + 1);
    }
    return pieces;
}

namespace {
[[noreturn]] void Refuse(std::string_view what, std::string_view text) {
    throw GameError("battle save: " + std::string(what) + " does not read: \"" + std::string(text) + "\"");
}
}  // namespace

int16_t SaveInt16(std::string_view text, std::string_view what) {
    if (const auto value = ParseInt16(text)) return *value;
    Refuse(what, text);
}

int32_t SaveInt32(std::string_view text, std::string_view what) {
    if (const auto value = ParseInt32(text)) return *value;
    Refuse(what, text);
}

bool SaveBoolean(std::string_view text, std::string_view what) {
    // The save writes "True" and "False"; no spaces are allowed around them.
    if (TrimSpaces(text) == text) {
        if (const auto value = TextToBoolean(text)) return *value;
    }
    Refuse(what, text);
}

std::string SafeSaveName(std::string_view name) {
    std::string safe;
    safe.reserve(name.size());
    for (const char c : name) {
        // Line breaks are replaced too, so a name cannot end a save line early.
        if (c == ',' || c == '/' || c == ':' || c == ';' || c == '\r' || c == '\n') {
            safe += "・";
        } else {
            safe += c;
        }
    }
    return safe;
}

}  // namespace ruvo
