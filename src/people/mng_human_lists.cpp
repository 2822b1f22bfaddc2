// The rows of the people lists: which talents each list shows and their display texts.

#include "contracts/kingdom_services.h"
#include "foundation/numbers.h"
#include "people/mng_human.h"

namespace ruvo {
namespace {

int32_t CellNumber(const clsGetGridData& row, int16_t cell) { return ParseInt32(row.Data(cell)).value_or(0); }

}  // namespace

// Builds the grid rows for the list named by Target. Talents are filtered by their action, each
// person's list row is fetched and its coded cells are turned into display texts. For "人物一覧" the
// appeared people are then added after the talents.
std::vector<clsGetGridData> clsMngHuman::GetTalentList(std::string_view Target, bool ExistPlayer) const {
    const int32_t year = kingdom_->GetYear();
    const int32_t cost = kingdom_->GetAffluenceCost();
    const auto occupation_name = [&](clsGetGridData& row, int16_t cell) {
        // The cell holds an occupation ID and is overwritten with that occupation's name.
        row.Data(cell, OccupationNameByID(static_cast<int16_t>(CellNumber(row, cell))));
    };
    const auto current_age = [&](clsGetGridData& row, int16_t cell) {
        // The stored value is an age at the start, shifted by the years passed. For example, 20 in
        // year 3 becomes 22.
        row.Data(cell, std::to_string(CellNumber(row, cell) + year - 1));
    };
    // Replaces an occupation ID with that occupation's weekly pay, salary times affluence cost.
    // For example, salary 3 at cost 100 gives "300". An ID missing from the occupation table gives
    // "0".
    const auto pay = [&](clsGetGridData& row, int16_t cell) {
        const int32_t occupation = CellNumber(row, cell);
        if (occupation <= 0) return;  // the player's "0"
        int64_t saray = 0;
        for (const clsOccupation& o : colOccupation_) {
            if (o.PropID() == occupation) {
                saray = o.PropSaray();
                break;
            }
        }
        row.Data(cell, std::to_string(saray * cost));
    };
    // The same conversions sit in different columns per list. Lists not named here keep their raw
    // cells.
    const auto convert = [&](clsGetGridData& row) {
        if (Target == "人物一覧") {
            occupation_name(row, 1);
            current_age(row, 2);
            pay(row, 3);
        } else if (Target == "捜索" || Target == "登用" || Target == "贈物人物" || Target == "編成" ||
                   Target == "建設人物") {
            occupation_name(row, 2);
            current_age(row, 3);
        } else if (Target == "解雇") {
            occupation_name(row, 2);
            current_age(row, 3);
            pay(row, 4);
        }
    };

    std::vector<clsGetGridData> rows;
    for (const clsActiveHuman& talent : colTalent_) {
        const int32_t action = talent.PropAction();
        bool listed = false;
        // "人物一覧" shows every talent. "贈物人物" shows talents with action 0, 1, 2 or 5. Every other
        // list shows only idle talents (action 0), and leaves out the player when ExistPlayer is
        // set.
        if (Target == "人物一覧") listed = true;
        else if (Target == "贈物人物") listed = action == 0 || action == 1 || action == 2 || action == 5;
        else listed = action == 0 && (talent.PropID() != 0 || !ExistPlayer);
        if (!listed) continue;
        clsGetGridData row = colHuman_.Item(IdKey(talent.PropID())).GetListData(Target);
        convert(row);
        if (Target == "人物一覧") {
            std::string text = talent.GetAction();
            // A positive period is shown after the action text, for example "action(3)".
            if (talent.PropPeriod() > 0) text += "(" + std::to_string(talent.PropPeriod()) + ")";
            row.Data(11, text);
        }
        rows.push_back(std::move(row));
    }
    if (Target == "人物一覧") {
        for (const clsGetGridData& appeared : colAppearHuman_) {
            // Appeared rows hold only the person ID in cell 0, so the person is looked up by "ID"
            // plus that text.
            clsGetGridData row = colHuman_.Item("ID" + appeared.Data(0)).GetListData(Target);
            convert(row);
            row.Data(11, "在野");
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

}  // namespace ruvo
