#pragma once
// What a single-grid list command works on: the rows the managers give for the command word, the
// execute label's caption, whether several rows may be checked, how many rows the grid shows at
// once and the list name its columns are registered under (list_columns.h).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/grid_data.h"
#include "game/game_session.h"

namespace ruvo {

struct ListSelection {
    std::vector<clsGetGridData> rows;
    bool multi_select = false;
    std::string caption = "戻る";
    int16_t visible_rows = 22;
    std::string grid_name;
};

// The selection for a command word of the single-grid list. A word the list does not know gives
// no rows (and the defaults: "戻る", 22 rows, the word as the list name). Changes nothing.
ListSelection GetListData(const GameSession& session, std::string_view Target);

}  // namespace ruvo
