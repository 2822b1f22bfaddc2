#include "people/player_type.h"

#include <utility>

#include "foundation/errors.h"
#include "foundation/table_fields.h"

namespace ruvo {
namespace {
constexpr int kOriginTable = 18;
// Three bonus points may all go to one status; the level cap is 25.
constexpr int16_t kHighestStartLevel = 25 - 3;
}  // namespace

void clsPlayerType::SetData(std::string_view line, int line_number) {
    const TableFields f(line, kOriginTable, line_number);
    id_ = f.Int16(0, "ID");
    name_ = f.Text(1, "OccName");
    age_ = f.Int16(2, "Age");
    physical_ = f.Int16(3, "Phisical");
    command_ = f.Int16(4, "Command");
    power_ = f.Int16(5, "Power");
    logic_ = f.Int16(6, "Logic");
    charm_ = f.Int16(7, "Charm");
    money_ = f.Int32(8, "Money");
    const std::pair<int16_t, const char*> levels[] = {
        {physical_, "Phisical"}, {command_, "Command"}, {power_, "Power"}, {logic_, "Logic"}, {charm_, "Charm"}};
    for (const auto& [level, field] : levels) {
        if (level < 1 || level > kHighestStartLevel) {
            throw TableError(kOriginTable, line_number, field, "starting level outside 1..22");
        }
    }
    if (age_ < 0 || age_ >= 60) throw TableError(kOriginTable, line_number, "Age", "outside 0..59");
    // The "なし" bonuses add up to 1500 on top of the money.
    if (money_ < 0 || money_ > 2000000000 - 1500) {
        throw TableError(kOriginTable, line_number, "Money", "outside the money range");
    }
}

}  // namespace ruvo
