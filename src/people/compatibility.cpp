/*
 * Reads one occupation's row of table 20. It answers lookups by occupation number, either as the
 * raw value 1..5 or as a difficulty that rises as that value falls.
 */
#include "people/compatibility.h"

#include <string>

#include "foundation/errors.h"
#include "foundation/table_fields.h"

namespace ruvo {
namespace {
constexpr int kCompatibilityTable = 20;
}

int16_t clsCompatibility::GetCompatibility(int16_t TargetOcc) const {
    // Example: a stored 5 gives difficulty 1 and a stored 1 gives 5. An unknown occupation gets 6,
    // harder than any table value allows.
    if (TargetOcc < 1 || TargetOcc > 14) return 6;
    return static_cast<int16_t>(6 - values_[static_cast<std::size_t>(TargetOcc - 1)]);
}

int16_t clsCompatibility::Prop(int16_t occupation) const {
    if (occupation < 1 || occupation > 14) return 0;
    return values_[static_cast<std::size_t>(occupation - 1)];
}

void clsCompatibility::SetData(std::string_view line, int line_number) {
    const TableFields f(line, kCompatibilityTable, line_number);
    id_ = f.Int16(0, "ID");
    if (id_ < 1 || id_ > 14) throw TableError(kCompatibilityTable, line_number, "ID", "outside 1..14");
    // values_[k] holds Prop k+1 and is read from field k+1, because field 0 is the ID.
    for (std::size_t k = 0; k < values_.size(); ++k) {
        const std::string field = "Prop" + std::to_string(k + 1);
        values_[k] = f.Int16(k + 1, field);
        if (values_[k] < 1 || values_[k] > 5) {
            throw TableError(kCompatibilityTable, line_number, field, "outside 1..5");
        }
    }
}

}  // namespace ruvo
