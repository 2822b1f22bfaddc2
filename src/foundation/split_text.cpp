/*
 * Cuts a text into views of the pieces between separators: n separators give n + 1 pieces, so
 * "a,,b" gives "a", "" and "b".
 */
#include "foundation/split_text.h"

namespace ruvo {

std::vector<std::string_view> SplitText(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (true) {
        const auto at = text.find(separator);
        pieces.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return pieces;
        text.remove_prefix(at + 1);
    }
}

}  // namespace ruvo
