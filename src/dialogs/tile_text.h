#pragma once
// The tile text the area screen hands the sortie and improvement dialogs: the area, the row and the
// column of a map tile joined by ":" ("3:2:7").

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/numbers.h"
#include "foundation/split_text.h"
#include "kingdom/mng_kingdom.h"

namespace ruvo {

struct TileAddress {
    int16_t area = 0;
    int16_t row = 0;
    int16_t col = 0;
};

// The tile a text names: exactly three whole numbers; nothing for any other text.
inline std::optional<TileAddress> ReadTileText(std::string_view text) {
    const std::vector<std::string_view> parts = SplitText(text, ':');
    if (parts.size() != 3) return std::nullopt;
    const auto area = ParseInt16(parts[0]);
    const auto row = ParseInt16(parts[1]);
    const auto col = ParseInt16(parts[2]);
    if (!area || !row || !col) return std::nullopt;
    return TileAddress{*area, *row, *col};
}

// The map tile at the address, or null when the map has none there.
inline const clsTile* FindMapTile(const clsMngKingdom& kingdom, const TileAddress& at) {
    for (const clsTile& tile : kingdom.Tiles()) {
        if (tile.PropArea() == at.area && tile.PropRow() == at.row && tile.PropCol() == at.col) return &tile;
    }
    return nullptr;
}

}  // namespace ruvo
