#include "kingdom/area_item.h"

#include "foundation/errors.h"
#include "foundation/table_fields.h"

namespace ruvo {

void clsAreaItem::SetData(std::string_view strData, int line_number) {
    const TableFields fields(strData, kTable, line_number);
    area_id_ = fields.Int16(0, "AreaID");
    index_ = fields.Int16(1, "Index");
    item_id_ = fields.Int16(2, "ItemID");
    // Outside the ten tiled areas there is no tile to bury the item on.
    if (area_id_ < 1 || area_id_ > 10) throw TableError(kTable, line_number, "AreaID", "areas are 1 to 10");
    // Item 0 is what a tile holds when it holds nothing.
    if (item_id_ < 1) throw TableError(kTable, line_number, "ItemID", "item IDs start at 1");
}

}  // namespace ruvo
