/*
 * Reads one line of table 19, which says which cell of the building sheet holds a type's picture,
 * and rejects rows or columns outside 0 to 409.
 */
#include "kingdom/construct_image.h"

#include "foundation/errors.h"
#include "foundation/table_fields.h"

namespace ruvo {

void clsConstructImage::SetData(std::string_view strData, int line_number) {
    const TableFields fields(strData, kTable, line_number);
    id_ = fields.Int16(0, "ID");
    image_row_ = fields.Int16(1, "ImageRow");
    image_col_ = fields.Int16(2, "ImageCol");
    // Pixel offsets are cell numbers times 80 in 16 bits.
    if (image_row_ < 0 || image_row_ > 409) throw TableError(kTable, line_number, "ImageRow", "a cell row from 0");
    // The bound is 409 because 409 × 80 = 32720 still fits in int16 (maximum 32767), while 410 ×
    // 80 = 32800 would not.
    if (image_col_ < 0 || image_col_ > 409) throw TableError(kTable, line_number, "ImageCol", "a cell column from 0");
}

}  // namespace ruvo
