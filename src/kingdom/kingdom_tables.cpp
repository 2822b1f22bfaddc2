// Loading the kingdom's eight game-data tables, with the checks that tie their records together.
#include "foundation/errors.h"
#include "foundation/keyed_table.h"
#include "kingdom/mng_kingdom.h"

namespace ruvo {

namespace {

// Checks of one line of an unkeyed table against the lines of the same table read before it.
void CheckAgainstEarlier(const clsAreaItem& item, const std::vector<clsAreaItem>& earlier, int line_number) {
    // An area holds 40 tiles: a 41st item would find no free tile at a new game.
    int in_area = 0;
    for (const clsAreaItem& other : earlier) in_area += other.PropAreaID() == item.PropAreaID() ? 1 : 0;
    if (in_area >= 40) {
        throw TableError(clsAreaItem::kTable, line_number, "AreaID",
                         "area " + std::to_string(item.PropAreaID()) + " has no room for more than 40 items");
    }
}

void CheckAgainstEarlier(const clsMenu& menu, const std::vector<clsMenu>& earlier, int line_number) {
    // A sub-menu strip has six cells.
    int entries = 0;
    for (const clsMenu& other : earlier) entries += other.PropMSGType() == menu.PropMSGType() ? 1 : 0;
    if (entries >= 6) {
        throw TableError(clsMenu::kTable, line_number, "MSGType", menu.PropMSGType() + " has no room for a seventh entry");
    }
}

void CheckAgainstEarlier(const clsHistory& history, const std::vector<clsHistory>& earlier, int line_number) {
    // The exact kinds stamp the first milestone of a value: a second one would never be reached.
    const int32_t type = history.PropHistoryType();
    for (const clsHistory& other : earlier) {
        if (other.PropID() == history.PropID()) {
            throw TableError(clsHistory::kTable, line_number, "ID", "the ID " + std::to_string(history.PropID()) + " is used twice");
        }
        if (type >= 2 && type <= 5 && other.PropHistoryType() == type && other.PropValue() == history.PropValue()) {
            throw TableError(clsHistory::kTable, line_number, "Value",
                             "kind " + std::to_string(type) + " already has a milestone for " + std::to_string(history.PropValue()));
        }
    }
}

}  // namespace

// Checks of one record of a keyed table against the tables loaded before it (tables arrive in the
// order 1, 3, 8, 13, 16, 17, 19, 22). Records checked on their own only need their own SetData.
template <typename Record>
void clsMngKingdom::CheckRecord(const Record&, int) const {}

template <>
void clsMngKingdom::CheckRecord(const clsQuest& quest, int line_number) const {
    if (quest.PropQuestType() == kQuestSubjugation && !areas_.Empty() && FindArea(quest.PropArea()) == nullptr) {
        throw TableError(clsQuest::kTable, line_number, "Area", "no area has the ID " + std::to_string(quest.PropArea()));
    }
}

template <>
void clsMngKingdom::CheckRecord(const clsConstructImage& image, int line_number) const {
    if (!constructs_.Empty() && FindConstruct(image.PropID()) == nullptr) {
        throw TableError(clsConstructImage::kTable, line_number, "ID",
                         "no building type has the ID " + std::to_string(image.PropID()));
    }
}

template <typename Record>
void clsMngKingdom::LoadKeyed(KeyedCollection<Record>& records, const std::string& data, int table) {
    records = ReadKeyedTable<Record>(
        data, table, [] { return Record(); }, [this](const Record& record, int line_number) { CheckRecord(record, line_number); });
}

// Like the keyed tables, the whole table replaces the records, or a bad line leaves them as they were.
template <typename Record>
void clsMngKingdom::LoadOrdered(std::vector<Record>& records, const std::string& data) {
    std::vector<Record> loaded;
    for (const auto& [line_number, line] : TableLines(data)) {
        Record record;
        record.SetData(line, line_number);
        CheckAgainstEarlier(record, loaded, line_number);
        loaded.push_back(std::move(record));
    }
    records = std::move(loaded);
}

void clsMngKingdom::SetData(int16_t Index, const std::string& Data) {
    switch (Index) {
        case clsConstruct::kTable: {
            LoadKeyed(constructs_, Data, Index);
            // Remember each type's line, so that a later table can point at it.
            construct_lines_.clear();
            std::size_t position = 0;
            for (const TableLine& line : TableLines(Data)) construct_lines_[constructs_.At(position++).PropID()] = line.number;
            break;
        }
        case clsLand::kTable: LoadKeyed(lands_, Data, Index); break;
        case clsArea::kTable: LoadKeyed(areas_, Data, Index); break;
        case clsQuest::kTable: LoadKeyed(quests_, Data, Index); break;
        case clsAreaItem::kTable: LoadOrdered(area_items_, Data); break;
        case clsMenu::kTable: LoadOrdered(menus_, Data); break;
        case clsConstructImage::kTable:
            LoadKeyed(construct_images_, Data, Index);
            // Every building type is drawn from its picture cell.
            for (const clsConstruct& type : constructs_) {
                if (!construct_images_.Contains(IdKey(type.PropID()))) {
                    throw TableError(clsConstruct::kTable, construct_lines_[type.PropID()], "ID",
                                     "building type " + std::to_string(type.PropID()) + " has no picture in table 19");
                }
            }
            break;
        case clsHistory::kTable: LoadOrdered(histories_, Data); break;
        default: break;
    }
}

}  // namespace ruvo
