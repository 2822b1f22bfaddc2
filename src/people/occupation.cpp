/*
 * Reads and checks one row of occupation table 10, then answers questions about its five
 * aptitudes, pay and effect bits. SetData must fill the record before the other methods give
 * meaningful answers. MostStatus draws from the caller's random source only when several aptitudes
 * tie at the top.
 */
#include "people/occupation.h"

#include "foundation/common_routines.h"
#include "foundation/errors.h"
#include "foundation/table_fields.h"

namespace ruvo {
namespace {
constexpr int kOccupationTable = 10;
}

int16_t clsOccupation::MostStatus(RandomSource& random) const {
    // Levels are tried from 5 down to 1, so aptitude 0 never counts. Example: aptitudes
    // {3,5,2,5,1} list statuses 1 and 3 at level 5, and RandRange(1, 2) picks one of them.
    for (int16_t level = 5; level >= 1; --level) {
        std::array<int16_t, 5> listed{};
        int16_t n = 0;
        for (int16_t s = 0; s < 5; ++s) {
            if (aptitude_[static_cast<std::size_t>(s)] == level) listed[static_cast<std::size_t>(n++)] = s;
        }
        if (n == 1) return listed[0];
        if (n > 1) return listed[static_cast<std::size_t>(RandRange(random, 1, n) - 1)];
    }
    return 0;
}

int16_t clsOccupation::GetBaseStatus(int32_t Target) const {
    if (Target < 0 || Target > 4) return 0;
    return aptitude_[static_cast<std::size_t>(Target)];
}

void clsOccupation::SetData(std::string_view line, int line_number) {
    const TableFields f(line, kOccupationTable, line_number);
    static constexpr std::array<std::string_view, 5> kNames = {"Physical", "Command", "Power", "Logic",
                                                               "Charm"};
    id_ = f.Int16(0, "ID");
    name_ = f.Text(1, "Occupation");
    for (std::size_t s = 0; s < 5; ++s) {
        aptitude_[s] = f.Int16(2 + s, kNames[s]);
        if (aptitude_[s] < 0 || aptitude_[s] > 5) {
            throw TableError(kOccupationTable, line_number, std::string(kNames[s]), "aptitude outside 0..5");
        }
    }
    pay_ = f.Int32(7, "Saray");
    effect_ = f.Int32(8, "OccEffect");
    // The ID is checked only after every field has parsed, so a malformed field is reported before
    // a bad ID.
    if (id_ < 1 || id_ > 14) throw TableError(kOccupationTable, line_number, "ID", "outside 1..14");
    if (pay_ < 0) throw TableError(kOccupationTable, line_number, "Saray", "negative pay");
    // A value of 0..255 allows only the eight low bits.
    if (effect_ < 0 || effect_ > 255) {
        throw TableError(kOccupationTable, line_number, "OccEffect", "bits outside 1..8");
    }
}

}  // namespace ruvo
