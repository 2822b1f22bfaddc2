/*
 * Reads one line of the land-type table into a clsLand and rejects any value the rest of the game
 * cannot use: an ID outside 1 to 8, a material mask beyond nine bits, or a negative picture
 * column.
 */
#include "kingdom/land.h"

#include "foundation/errors.h"
#include "foundation/table_fields.h"

namespace ruvo {
namespace {

// Materials are 1 to 9: a mask with any higher bit names a material that does not exist.
constexpr int32_t kMaterialBits = 0x1FF;

}  // namespace

void clsLand::SetData(std::string_view strData, int line_number) {
    const TableFields fields(strData, kTable, line_number);
    id_ = fields.Int16(0, "ID");
    name_ = fields.Text(1, "LandName");
    material_ = fields.Int32(2, "Material");
    rare_material_ = fields.Int32(3, "RheaMaterial");
    image_col_ = fields.Int16(4, "ImageCol");
    if (id_ < 1 || id_ > 8) throw TableError(kTable, line_number, "ID", "land types are 1 to 8");
    // A negative number also sets high bits, so -1 fails; 0x1FF passes and 0x200 does not.
    if ((material_ & ~kMaterialBits) != 0) {
        throw TableError(kTable, line_number, "Material", "only materials 1 to 9 (bits 1 to 9) exist");
    }
    if ((rare_material_ & ~kMaterialBits) != 0) {
        throw TableError(kTable, line_number, "RheaMaterial", "only materials 1 to 9 (bits 1 to 9) exist");
    }
    if (image_col_ < 0) throw TableError(kTable, line_number, "ImageCol", "must not be negative");
}

}  // namespace ruvo
