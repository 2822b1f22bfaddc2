/*
 * Reads one line of table 8 into an area, rejects out-of-range values, closes the area on Init
 * unless it is the home area, and returns single fields as text by number. SetData fills the
 * fields before it checks them, so a line that throws TableError leaves the fields it already read
 * in place. Init and DataDetail read only what SetData stored.
 */
#include "kingdom/area.h"

#include "foundation/errors.h"
#include "foundation/table_fields.h"

namespace ruvo {
namespace {

// Both bounds are inclusive: with West's maximum of 250, the values 0 and 250 pass and 251 throws,
// and the message names that maximum.
void CheckThreshold(int16_t value, int16_t maximum, int line_number, const char* field) {
    // A threshold above the counter's maximum could never be reached.
    if (value < 0 || value > maximum) {
        throw TableError(clsArea::kTable, line_number, field,
                         "must lie from 0 to the direction's maximum " + std::to_string(maximum));
    }
}

}  // namespace

void clsArea::SetData(std::string_view strData, int line_number) {
    const TableFields fields(strData, kTable, line_number);
    id_ = fields.Int16(0, "ID");
    name_ = fields.Text(1, "AreaName");
    north_ = fields.Int16(2, "North");
    west_ = fields.Int16(3, "West");
    south_ = fields.Int16(4, "South");
    east_ = fields.Int16(5, "East");
    monster1_ = fields.Int16(6, "Monster1");
    monster2_ = fields.Int16(7, "Monster2");
    distance_ = fields.Int16(8, "Distance");
    difficult_ = fields.Int16(9, "Difficult");
    open_ = fields.Boolean(10, "OpenFLG");
    if (id_ < 1 || id_ > 10) throw TableError(kTable, line_number, "ID", "areas are 1 to 10");
    // The four maximums differ: north and east allow up to 2500, west 250 and south 100.
    CheckThreshold(north_, 2500, line_number, "North");
    CheckThreshold(west_, 250, line_number, "West");
    CheckThreshold(south_, 100, line_number, "South");
    CheckThreshold(east_, 2500, line_number, "East");
    if (monster1_ < 1) throw TableError(kTable, line_number, "Monster1", "every area sends a monster");
    // Monster2 may be 0, while Monster1 must name a monster.
    if (monster2_ < 0) throw TableError(kTable, line_number, "Monster2", "0 or a monster ID");
    if (difficult_ < 1) throw TableError(kTable, line_number, "Difficult", "must be at least 1");
}

void clsArea::Init() {
    // The home area is found by its name, not by its ID, so a table row under any other name is
    // closed here.
    if (name_ != kHomeAreaName) open_ = false;
}

// The ID and the open flag have no target number, so they cannot be read through here.
std::string clsArea::DataDetail(int16_t Target) const {
    switch (Target) {
        case 1: return name_;
        case 2: return std::to_string(north_);
        case 3: return std::to_string(west_);
        case 4: return std::to_string(south_);
        case 5: return std::to_string(east_);
        case 6: return std::to_string(monster1_);
        case 7: return std::to_string(monster2_);
        case 8: return std::to_string(distance_);
        case 9: return std::to_string(difficult_);
        default: return "";
    }
}

}  // namespace ruvo
