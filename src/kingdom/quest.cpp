/*
 * Reads one line of the request table into a clsQuest and rejects values out of range. Area and
 * Land are required only for a subjugation. GetData then hands single fields back as text, chosen
 * by a numeric selector.
 */
#include "kingdom/quest.h"

#include "foundation/errors.h"
#include "foundation/table_fields.h"

namespace ruvo {

// All eleven fields are read before any check, so a malformed field throws from TableFields before
// the range checks run.
void clsQuest::SetData(std::string_view strData, int line_number) {
    const TableFields fields(strData, kTable, line_number);
    id_ = fields.Int16(0, "ID");
    rank_ = fields.Int16(1, "Rank");
    type_ = fields.Text(2, "QuestType");
    name_ = fields.Text(3, "QuestName");
    item_ = fields.Int16(4, "QuestItem");
    value_ = fields.Int32(5, "Value");
    money_ = fields.Int32(6, "Money");
    contribution_ = fields.Int16(7, "Contribution");
    month_ = fields.Int32(8, "Month");
    area_ = fields.Int16(9, "Area");
    land_ = fields.Int16(10, "Land");
    // ID 0 is "no request chosen yet".
    if (id_ < 1) throw TableError(kTable, line_number, "ID", "request IDs start at 1");
    if (rank_ < 0 || rank_ > 8) throw TableError(kTable, line_number, "Rank", "ranks are 0 to 8");
    const bool delivery = type_ == kQuestDelivery;
    const bool subjugation = type_ == kQuestSubjugation;
    if (!delivery && !subjugation) throw TableError(kTable, line_number, "QuestType", "must be 納品 or 討伐");
    if (item_ < 1) throw TableError(kTable, line_number, "QuestItem", "a goods or monster ID from 1");
    if (value_ < 1) {
        // Value counts goods for a delivery and weeks for a subjugation, so the error text follows
        // the type.
        throw TableError(kTable, line_number, "Value", delivery ? "a quantity of at least 1" : "at least 1 week");
    }
    if (money_ < 0) throw TableError(kTable, line_number, "Money", "must not be negative");
    if (contribution_ < 0) throw TableError(kTable, line_number, "Contribution", "must not be negative");
    // Month is a bit set of twelve months: 4095 is 2^12 − 1, all twelve bits set. The value 0 is
    // refused because it would name no month at all.
    if (month_ < 1 || month_ > 4095) throw TableError(kTable, line_number, "Month", "month bits 1 to 12, at least one");
    // A delivery's Area and Land are not checked and may hold any value.
    if (subjugation && (area_ < 1 || area_ > 10)) {
        throw TableError(kTable, line_number, "Area", "the monster's area, 1 to 10");
    }
    if (subjugation && (land_ < 1 || land_ > 8)) {
        throw TableError(kTable, line_number, "Land", "the land type of the fight, 1 to 8");
    }
}

// Selectors 1 to 8 map to fields in a fixed order that differs from the table order, for example 6
// is the land, 7 the name and 8 the area. Rank and month have no selector, and any other selector
// gives an empty text.
std::string clsQuest::GetData(int16_t Target) const {
    switch (Target) {
        case 1: return type_;
        case 2: return std::to_string(item_);
        case 3: return std::to_string(value_);
        case 4: return std::to_string(money_);
        case 5: return std::to_string(contribution_);
        case 6: return std::to_string(land_);
        case 7: return name_;
        case 8: return std::to_string(area_);
        default: return "";
    }
}

}  // namespace ruvo
