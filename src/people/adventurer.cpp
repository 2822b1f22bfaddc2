/*
 * Parses and range-checks one row of the adventurer rank table. It throws TableError naming the
 * first field found out of range.
 */
#include "people/adventurer.h"

#include "foundation/errors.h"
#include "foundation/table_fields.h"

namespace ruvo {
namespace {
constexpr int kRankTable = 15;
}

void clsAdventurer::SetData(std::string_view line, int line_number) {
    // All seven fields are assigned before any range test runs, so the object is already partly
    // overwritten when a TableError is thrown.
    const TableFields f(line, kRankTable, line_number);
    id_ = f.Int16(0, "ID");
    rank_ = f.Int16(1, "Rank");
    name_ = f.Text(2, "AdventurerName");
    tile_ = f.Int16(3, "Tile");
    contribution_ = f.Int32(4, "Contribution");
    human_ = f.Int16(5, "Human");
    soldier_ = f.Int16(6, "Soldier");
    // The checks run in field order, so when several fields are bad the earliest one is reported.
    if (rank_ < 0 || rank_ > 8) throw TableError(kRankTable, line_number, "Rank", "outside 0..8");
    if (tile_ < 0 || tile_ > 400) throw TableError(kRankTable, line_number, "Tile", "outside 0..400");
    if (contribution_ < 0 || contribution_ > 100000) {
        throw TableError(kRankTable, line_number, "Contribution", "outside 0..100000");
    }
    if (human_ < 0) throw TableError(kRankTable, line_number, "Human", "negative");
    if (soldier_ < 0) throw TableError(kRankTable, line_number, "Soldier", "negative");
}

}  // namespace ruvo
