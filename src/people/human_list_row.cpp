// The raw rows a person gives the people lists. The manager turns the raw cells (occupation ID,
// age less the appear year) into display texts; see clsMngHuman::GetTalentList.

#include <array>

#include "people/human.h"

namespace ruvo {
namespace {

struct ListLayout {
    std::string_view name;
    int16_t cols;
    bool check;            // cell 0 is the unticked check column "0"
    bool duplicate_occ;    // the cell after the age holds the occupation again (pay in display)
    int16_t first_status;  // first status cell, -1 for none
    std::array<int16_t, kStatusCount> order;
    bool marks;
};

constexpr std::array<ListLayout, 7> kLayouts = {{
    {"捜索", 9, true, false, 4, {3, 0, 1, 2, 4}, false},
    {"解雇", 12, true, true, 5, {0, 1, 2, 3, 4}, true},
    {"登用対象", 10, true, true, 5, {0, 1, 2, 3, 4}, false},
    {"登用", 11, true, false, 4, {4, 0, 1, 2, 3}, true},
    {"贈物人物", 6, true, false, -1, {0, 1, 2, 3, 4}, true},
    {"建設人物", 11, true, false, 4, {2, 0, 1, 3, 4}, true},
    {"編成", 11, true, false, 4, {0, 1, 2, 3, 4}, true},
}};

}  // namespace

clsGetGridData clsHuman::GetListData(std::string_view Target) const {
    clsGetGridData row;
    const std::string occupation = std::to_string(occupation_);
    const std::string age_base = std::to_string(static_cast<int16_t>(age_ - appear_));
    const std::string mark1 = GetHumanEffect(1) ? "○" : "×";
    const std::string mark2 = GetHumanEffect(2) ? "○" : "×";

    if (Target == "人物一覧") {
        row.SetCols(11);
        row.Data(0, name_);
        row.Data(1, occupation);
        row.Data(2, age_base);
        row.Data(3, id_ < 1 ? "0" : occupation);
        for (int16_t s = 0; s < kStatusCount; ++s) {
            row.Data(static_cast<int16_t>(4 + s), std::to_string(GetStatus(s)));
            row.Value(static_cast<int16_t>(4 + s), GetExpPercent(s));
        }
        row.Data(9, mark1);
        row.Data(10, mark2);
        return row;
    }
    for (const ListLayout& layout : kLayouts) {
        if (Target != layout.name) continue;
        row.SetCols(layout.cols);
        row.Data(0, "0");
        row.Data(1, name_);
        row.Data(2, occupation);
        row.Data(3, age_base);
        int16_t cell = 4;
        if (layout.duplicate_occ) row.Data(cell++, occupation);
        if (layout.first_status >= 0) {
            for (const int16_t s : layout.order) {
                row.Data(cell, std::to_string(GetStatus(s)));
                row.Value(cell, GetExpPercent(s));
                ++cell;
            }
        }
        if (layout.marks) {
            row.Data(cell++, mark1);
            row.Data(cell++, mark2);
        }
        row.Data(cell, std::to_string(id_));
        return row;
    }
    return row;
}

}  // namespace ruvo
