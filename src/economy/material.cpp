#include "economy/material.h"

#include "foundation/errors.h"
#include "foundation/table_fields.h"

namespace ruvo {

void clsMaterial::SetData(std::string_view strData, int line_number) {
    constexpr int kMaterialTable = 4;
    const TableFields fields(strData, kMaterialTable, line_number);
    id_ = fields.Int16(0, "ID");
    tech_left_ = fields.Int16(1, "TechLeft");
    open_ = fields.Boolean(2, "OpenFLG");
    image_col_ = fields.Int16(3, "ImageCol");
    // ID 0 stands for a tile without a material, so no record may carry it.
    if (id_ < 1) throw TableError(kMaterialTable, line_number, "ID", "must be at least 1");
    if (image_col_ < 0) throw TableError(kMaterialTable, line_number, "ImageCol", "must not be negative");
}

}  // namespace ruvo
