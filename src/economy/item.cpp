/*
 * Reads one line of the item table into a record, then renders that record as a grid row for one
 * of four lists. The full item list gets nine cells: the name, the six values and two effect
 * marks. The three check lists get ten cells: a literal "0", the name, the six values in an order
 * set per list, and the two marks. Any other list name gets a row without cells.
 */
#include "economy/item.h"

#include "foundation/bit_operations.h"
#include "foundation/errors.h"
#include "foundation/table_fields.h"

namespace ruvo {

void clsItem::SetData(std::string_view strData, int line_number) {
    // Table number 6 is used both for reading and for every error raised here.
    constexpr int kItemTable = 6;
    const TableFields fields(strData, kItemTable, line_number);
    id_ = fields.Int16(0, "ID");
    name_ = fields.Text(1, "ItemName");
    money_ = fields.Int32(2, "Money");
    contribution_ = fields.Int16(3, "Contribution");
    tech_type_ = fields.Text(4, "TechType");
    research_ = fields.Int16(5, "Research");
    status_ = fields.Text(6, "Status");
    exp_ = fields.Int16(7, "Exp");
    effect_ = fields.Int32(8, "ItemEffect");
    once_ = fields.Boolean(9, "Once");
    // These range checks run only after every field has read, so a field that fails to parse is
    // reported first.
    if (id_ < 1) throw TableError(kItemTable, line_number, "ID", "must be at least 1");
    if (name_.empty()) throw TableError(kItemTable, line_number, "ItemName", "must not be empty");
}

// Bit 1 or 2 of the effect field decides the mark.
std::string clsItem::EffectMark(int16_t bit) const { return clsMethod().BitCheck(effect_, bit) ? "○" : "×"; }

clsGetGridData clsItem::GetListData(std::string_view Target) const {
    clsGetGridData row;
    // The numbers are turned into text once and reused in whichever layout is chosen.
    const std::string money = std::to_string(money_);
    const std::string contribution = std::to_string(contribution_);
    const std::string research = std::to_string(research_);
    const std::string exp = std::to_string(exp_);
    if (Target == "アイテム一覧") {
        row.SetCols(9);
        row.Data(0, name_);
        row.Data(1, money);
        row.Data(2, contribution);
        row.Data(3, tech_type_);
        row.Data(4, research);
        row.Data(5, status_);
        row.Data(6, exp);
        row.Data(7, EffectMark(1));
        row.Data(8, EffectMark(2));
        return row;
    }
    // The three check lists share the layout from cell 8 on and differ in the order of the values.
    const char* const* order = nullptr;
    static constexpr const char* kSale[] = {"money", "contribution", "type", "research", "status", "exp"};
    static constexpr const char* kDelivery[] = {"contribution", "money", "type", "research", "status", "exp"};
    static constexpr const char* kGift[] = {"status", "exp", "money", "contribution", "type", "research"};
    if (Target == "売却") {
        order = kSale;
    } else if (Target == "納品") {
        order = kDelivery;
    } else if (Target == "贈物アイテム") {
        order = kGift;
    } else {
        // An unknown list returns before SetCols, so the row has no cells.
        return row;
    }
    row.SetCols(10);
    row.Data(0, "0");
    row.Data(1, name_);
    // Cell c takes order[c - 2]. For 贈物アイテム, cell 2 holds the status, cell 3 the exp and cell 4
    // the money.
    for (int16_t cell = 2; cell <= 7; ++cell) {
        const std::string_view what = order[cell - 2];
        if (what == "money") row.Data(cell, money);
        if (what == "contribution") row.Data(cell, contribution);
        if (what == "type") row.Data(cell, tech_type_);
        if (what == "research") row.Data(cell, research);
        if (what == "status") row.Data(cell, status_);
        if (what == "exp") row.Data(cell, exp);
    }
    row.Data(8, EffectMark(1));
    row.Data(9, EffectMark(2));
    return row;
}

}  // namespace ruvo
