/*
 * Reads one building type from table 1, checks its place and material masks, costs and special
 * types, and builds its row for the two building lists. SetData assigns every field first and then
 * checks them in order, so a line that throws keeps the fields already read. FormatGeneral gives
 * the list rows their decimal columns.
 */
#include "kingdom/construct.h"

#include <cstdio>

#include "foundation/errors.h"
#include "foundation/table_fields.h"

namespace ruvo {
namespace {

// 0x1FF sets bits 1 to 9. Any higher bit in Land or Resource makes SetData throw.
constexpr int32_t kPlaceBits = 0x1FF;     // land types 1 to 8 and the capital
constexpr int32_t kMaterialBits = 0x1FF;  // materials 1 to 9

}  // namespace

// %.15g keeps at most 15 significant digits and drops trailing zeros, so 2.50 becomes "2.5" and
// 3.0 becomes "3". The longest output, such as a negative number with an exponent of 308, fits
// well within 40 characters.
std::string FormatGeneral(double value) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
}

void clsConstruct::SetData(std::string_view strData, int line_number) {
    const TableFields fields(strData, kTable, line_number);
    id_ = fields.Int16(0, "ID");
    name_ = fields.Text(1, "ConstructName");
    tech_left_ = fields.Int16(2, "TechLeft");
    produce_ = fields.Int16(3, "Produce");
    max_produce_ = fields.Int16(4, "MaxProduce");
    land_ = fields.Int32(5, "Land");
    resource_ = fields.Int32(6, "Resource");
    contribution_ = fields.Double(7, "Contribution");
    culture_ = fields.Double(8, "Culture");
    tech_assistance_ = fields.Int32(9, "TechAssistance");
    money_ = fields.Int32(10, "Money");
    running_cost_ = fields.Int32(11, "RunningCost");
    build_cost_ = fields.Int32(12, "BuildCost");
    build_effort_ = fields.Int32(13, "BuildEffort");
    open_ = fields.Boolean(14, "OpenFLG");

    // fail always throws, so SetData stops at the first broken rule and the later checks do not
    // run.
    const auto fail = [line_number](const char* field, const char* problem) {
        throw TableError(kTable, line_number, field, problem);
    };
    if (id_ < 1) fail("ID", "building type IDs start at 1");
    if (max_produce_ < 1) fail("MaxProduce", "the growth at level 10 must be at least 1");
    // A Land of 0x100 (the capital alone) passes, while 0x200 (bit 10) throws.
    if ((land_ & ~kPlaceBits) != 0) fail("Land", "only places 1 to 9 (bits 1 to 9) exist");
    if ((resource_ & ~kMaterialBits) != 0) fail("Resource", "only materials 1 to 9 (bits 1 to 9) exist");
    if (running_cost_ < 0) fail("RunningCost", "must not be negative");
    if (build_cost_ < 0) fail("BuildCost", "must not be negative");
    if (build_effort_ < 1) fail("BuildEffort", "must be above 0");
    if (money_ < 0) fail("Money", "must not be negative");
    // land_ & 0xFF looks only at bits 1 to 8, the tile land types, so a mask with only the capital
    // bit fails here.
    if (id_ == kItemFinderType && (land_ & 0xFF) == 0) fail("Land", "type 13 finds buried items and must stand on tiles");
    if (id_ == kMercenaryType && !MaskHas(land_, kCapitalPlace)) fail("Land", "type 36 stands in the capital (bit 9)");
}

clsGetGridData clsConstruct::GetListData(std::string_view Target) const {
    clsGetGridData row;
    if (Target == "建設") {
        row.SetCols(7);
        row.Data(0, "0");
        row.Data(1, name_);
        row.Data(2, std::to_string(build_cost_));
        row.Data(3, std::to_string(running_cost_));
        row.Data(4, std::to_string(max_produce_));
        row.Data(5, FormatGeneral(contribution_));
        row.Data(6, FormatGeneral(culture_));
        row.Data(7, std::to_string(id_));
    } else if (Target == "建設可能") {
        row.SetCols(8);
        row.Data(0, name_);
        row.Data(1, std::to_string(running_cost_));
        row.Data(2, std::to_string(max_produce_));
        row.Data(3, std::to_string(money_));
        row.Data(4, FormatGeneral(contribution_));
        row.Data(5, FormatGeneral(culture_));
        // "○" when bit 9 allows the type in the capital, "×" otherwise.
        row.Data(6, MaskHas(land_, kCapitalPlace) ? "○" : "×");
        row.Data(7, std::to_string(build_cost_));
        row.Data(8, std::to_string(id_));
    }
    return row;
}

}  // namespace ruvo
