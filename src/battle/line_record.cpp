/*
 * Holds one formation read from a 24-field table line and checks the values later code depends on.
 * It serves the formation in two ways. GetLineDetail returns one field by a kind number.
 * GetLineData builds the formation dialog's row, turning the fitness for a land type into a mark
 * and spelling out the status requirement.
 */
#include "battle/line_record.h"

#include "foundation/errors.h"
#include "foundation/table_fields.h"

namespace ruvo {

namespace {

// The person statuses in StatusIndex order, as the requirement text names them.
constexpr std::array<std::string_view, 6> kStatusNames = {"体力", "統率", "武力", "論理", "魅力", "運"};

// How well a formation suits a land type, as the formation dialog marks it.
std::string_view FitnessMark(int32_t fitness) {
    // Fitness 1 to 4 gets its own mark; any other value shows ☆, including the 0 that
    // GetLineDetail returns for a land type outside 1 to 8.
    switch (fitness) {
        case 1: return "×";
        case 2: return "△";
        case 3: return "○";
        case 4: return "◎";
        default: return "☆";
    }
}

}  // namespace

int32_t clsLine::GetLineDetail(int16_t kind, int32_t DataTMP) const {
    switch (kind) {
        case 1: return offense_;
        case 2: return defense_;
        case 3: return cost_;
        case 4: return soldier_;
        // Land types 1 to 8 map to fitness_[0] to fitness_[7], in the order Plain, Meadow, Hill,
        // Marsh, Forest, Sands, Sea, Mountain; any other land type, like any unknown kind, gives
        // 0.
        case 5: return (DataTMP >= 1 && DataTMP <= 8) ? fitness_[DataTMP - 1] : 0;
        // Kinds 6 to 10 give the research thresholds LineLaboratory, Sword, Spear, Bow and Horse,
        // in that order.
        case 6: case 7: case 8: case 9: case 10: return thresholds_[kind - 6];
        case 11: return dead_;
        default: return 0;
    }
}

clsGetGridData clsLine::GetLineData(int16_t land_type) const {
    clsGetGridData row;
    row.SetCols(6);
    row.Data(0, name_);
    row.Data(1, std::to_string(offense_));
    row.Data(2, std::to_string(defense_));
    row.Data(3, std::to_string(cost_));
    row.Data(4, std::to_string(soldier_));
    row.Data(5, std::string(FitnessMark(GetLineDetail(5, land_type))));

    std::string names;
    for (std::size_t k = 0; k < kStatusNames.size(); ++k) {
        // Status is a bit mask over kStatusNames. Worked: status 5 sets bits 0 and 2, so the cell
        // reads 体力、武力 followed by the level clause.
        if ((status_ >> k) & 1) {
            if (!names.empty()) names += "、";
            names += kStatusNames[k];
        }
    }
    // With no bit set, any person may use the formation and condition_ is not shown.
    row.Data(6, names.empty() ? std::string("誰でも使用可能")
                              : names + "のレベルが" + std::to_string(condition_) + "以上");
    return row;
}

void clsLine::SetData(std::string_view strData, int line_number) {
    const TableFields fields(strData, kFormationTable, line_number);
    if (fields.Count() != 24) {
        throw TableError(kFormationTable, line_number, "line",
                         "has " + std::to_string(fields.Count()) + " fields, not 24");
    }
    // Filled into a copy so that a throw on any field leaves this formation as it was.
    clsLine read;
    read.id_ = fields.Int16(0, "ID");
    read.name_ = fields.Text(1, "LineName");
    read.offense_ = fields.Int16(2, "Offense");
    read.defense_ = fields.Int16(3, "Defense");
    read.cost_ = fields.Int16(4, "Cost");
    read.soldier_ = fields.Int16(5, "Soldier");
    constexpr std::array<std::string_view, 8> kFitnessNames = {"Plain", "Meadow", "Hill", "Marsh",
                                                               "Forest", "Sands", "Sea", "Mountain"};
    for (std::size_t i = 0; i < kFitnessNames.size(); ++i) {
        read.fitness_[i] = fields.Int16(6 + i, kFitnessNames[i]);
    }
    constexpr std::array<std::string_view, 5> kThresholdNames = {"LineLaboratory", "Sword", "Spear", "Bow",
                                                                 "Horse"};
    for (std::size_t i = 0; i < kThresholdNames.size(); ++i) {
        read.thresholds_[i] = fields.Int32(14 + i, kThresholdNames[i]);
        // Read as 32 bits so that a value beyond int16 is refused here under its own field name.
        if (read.thresholds_[i] < 0 || read.thresholds_[i] > 32767) {
            throw TableError(kFormationTable, line_number, std::string(kThresholdNames[i]),
                             "research threshold outside 0 to 32767");
        }
    }
    read.dead_ = fields.Int16(19, "Dead");
    read.status_ = fields.Int32(20, "Status");
    read.condition_ = fields.Int16(21, "Condition");
    read.image_col_ = fields.Int16(22, "ImageCol");
    read.open_ = fields.Boolean(23, "OpenFLG");
    if (read.offense_ < 0) {
        throw TableError(kFormationTable, line_number, "Offense", "must not be negative");
    }
    if (read.defense_ < 1) {
        throw TableError(kFormationTable, line_number, "Defense", "must be at least 1 (a blow divides by it)");
    }
    // The formation sheet "陣形一覧" holds 13 cells.
    if (read.image_col_ < 0 || read.image_col_ > 12) {
        throw TableError(kFormationTable, line_number, "ImageCol", "outside the 13 cells 0 to 12");
    }
    *this = std::move(read);
}

}  // namespace ruvo
