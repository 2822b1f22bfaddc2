/*
 * Refuses control bytes, DEL and the save separators byte by byte, then requires the whole name to
 * convert to CP932.
 */
#include "people/player_name.h"

#include "platform/encoding.h"

namespace ruvo {

bool NameCharactersAllowed(std::string_view name) {
    for (const unsigned char c : name) {
        if (c < 0x20 || c == 0x7F) return false;
        if (c == '\\' || c == ',' || c == '/' || c == ':' || c == ';') return false;
    }
    return platform::Cp932FromUtf8(name).has_value();
}

}  // namespace ruvo
