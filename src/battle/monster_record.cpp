/*
 * Reads one line of the monster table into a clsMonster and requires its name to match one of the
 * monster entries of the picture table. The fields are parsed into a local record that replaces
 * *this only after every check passes, so a throw leaves the object as it was.
 */
#include "battle/monster_record.h"

#include "foundation/archive_layout.h"
#include "foundation/errors.h"
#include "foundation/table_fields.h"

namespace ruvo {

namespace {
// Entries 12 to 31 of the picture table are the monsters, after the two battle backgrounds.
constexpr std::size_t kFirstMonsterPicture = 11;
constexpr std::size_t kMonsterPictures = 20;
// These asserts pin the monster range between the two neighbouring picture entries, so a reordered
// picture table fails to compile instead of misreading names.
static_assert(kImageEntries[kFirstMonsterPicture - 1].name == "背景陸");
static_assert(kImageEntries[kFirstMonsterPicture + kMonsterPictures].name == "スクロール");
}  // namespace

// Compares the name against the 20 entries starting at kFirstMonsterPicture.
bool IsMonsterPictureName(std::string_view name) {
    for (std::size_t i = 0; i < kMonsterPictures; ++i) {
        if (kImageEntries[kFirstMonsterPicture + i].name == name) return true;
    }
    return false;
}

void clsMonster::SetData(std::string_view strData, int line_number) {
    const TableFields fields(strData, kMonsterTable, line_number);
    // Anything other than exactly 7 fields is rejected before any field is read.
    if (fields.Count() != 7) {
        throw TableError(kMonsterTable, line_number, "line", "has " + std::to_string(fields.Count()) + " fields, not 7");
    }
    clsMonster read;
    read.id_ = fields.Int16(0, "ID");
    read.name_ = fields.Text(1, "MonsterName");
    read.rank_ = fields.Int16(2, "Rank");
    read.offense_ = fields.Int16(3, "Offense");
    read.defense_ = fields.Int16(4, "Defense");
    read.speed_ = fields.Int16(5, "Speed");
    read.drop_item_ = fields.Int16(6, "DropItem");
    if (!IsMonsterPictureName(read.name_)) {
        throw TableError(kMonsterTable, line_number, "MonsterName", "no monster picture is named \"" + read.name_ + "\"");
    }
    // A negative rank could field a monster already beaten, a negative offense a blow that
    // divides by zero.
    if (read.rank_ < 0) {
        throw TableError(kMonsterTable, line_number, "Rank", "must not be negative");
    }
    if (read.offense_ < 0) {
        throw TableError(kMonsterTable, line_number, "Offense", "must not be negative");
    }
    if (read.defense_ < 1) {
        throw TableError(kMonsterTable, line_number, "Defense", "must be at least 1 (a blow divides by it)");
    }
    *this = std::move(read);
}

}  // namespace ruvo
