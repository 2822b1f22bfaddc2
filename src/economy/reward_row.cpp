/*
 * Reads a reward row from table `table` (ID, point threshold, item ID and received flag), refusing
 * a threshold outside 1 to 100000 or an item ID below 1.
 */
#include "economy/reward_row.h"

#include "foundation/errors.h"
#include "foundation/table_fields.h"

namespace ruvo {

void clsRewardRow::SetData(std::string_view strData, int table, int line_number) {
    const TableFields fields(strData, table, line_number);
    id_ = fields.Int16(0, "ID");
    threshold_ = fields.Int32(1, "Point");
    item_id_ = fields.Int16(2, "ItemName");
    received_ = fields.Boolean(3, "FLG");
    if (threshold_ < 1 || threshold_ > 100000) {
        throw TableError(table, line_number, "Point", "must be 1 to 100000");
    }
    if (item_id_ < 1) throw TableError(table, line_number, "ItemName", "must be an item ID");
}

}  // namespace ruvo
