#include "economy/produce_attribute.h"

#include "foundation/errors.h"
#include "foundation/table_fields.h"

namespace ruvo {

namespace {
constexpr int kAttributeTable = 21;
constexpr int32_t kDemandBits = 0xFFF;  // bits 1 to 12
}  // namespace

void clsProduceAttribute::SetData(std::string_view strData, int line_number) {
    const TableFields fields(strData, kAttributeTable, line_number);
    id_ = fields.Int16(0, "ID");
    attribute_ = fields.Int32(1, "Attribute");
    if (id_ < 1) throw TableError(kAttributeTable, line_number, "ID", "must be at least 1");
    // Without a demand term the goods kind's demand would divide by zero terms.
    if ((attribute_ & kDemandBits) == 0) {
        throw TableError(kAttributeTable, line_number, "Attribute", "sets none of the demand bits 1 to 12");
    }
}

}  // namespace ruvo
