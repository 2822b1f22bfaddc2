/*
 * Reads one chronicle milestone from table 22, rejecting kinds outside 1 to 9 and negative weeks.
 * It writes the milestone's reached state as save text.
 */
#include "kingdom/history.h"

#include "foundation/errors.h"
#include "foundation/table_fields.h"

namespace ruvo {

void clsHistory::SetData(std::string_view strData, int line_number) {
    const TableFields fields(strData, kTable, line_number);
    id_ = fields.Int16(0, "ID");
    text_ = fields.Text(1, "History");
    type_ = fields.Int32(2, "HistoryType");
    value_ = fields.Int32(3, "Value");
    turn_ = fields.Int32(4, "Turn");
    // A freshly read line always starts unreached (count 0), while the week keeps the table's
    // value until SetHistory or Init replaces it.
    count_ = 0;
    if (type_ < 1 || type_ > 9) throw TableError(kTable, line_number, "HistoryType", "kinds are 1 to 9");
    if (turn_ < 0) throw TableError(kTable, line_number, "Turn", "must not be negative");
}

std::string clsHistory::GetSaveData() const {
    // Only the ID, week and count are saved. The text, kind and value come back from the table.
    return std::to_string(id_) + ";" + std::to_string(turn_) + ";" + std::to_string(count_);
}

}  // namespace ruvo
