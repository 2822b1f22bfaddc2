// Held items: at most 100, each with a serial number that tells two copies apart, and the rows
// of every item list.

#include "economy/mng_item.h"
#include "foundation/bit_operations.h"
#include "foundation/numbers.h"

namespace ruvo {

namespace {
// Once 100 items are held, ItemAdd refuses further items.
constexpr std::size_t kMostHeldItems = 100;

// Maps an item's status name to its slot in GetItemStatus's five-value array. Any other name gives
// -1, and that item adds no value.
int16_t StatusIndex(std::string_view status) {
    if (status == "体力") return 0;
    if (status == "統率") return 1;
    if (status == "武力") return 2;
    if (status == "論理") return 3;
    if (status == "魅力") return 4;
    return -1;
}
}  // namespace

int16_t clsMngItem::GetItemCount() const { return static_cast<int16_t>(held_items_.Count()); }

// Each held row keeps the item ID in column 0 and a serial in column 1, keyed by the serial, so
// two copies of one item stay apart. On refusal nothing changes and the serial does not advance.
bool clsMngItem::ItemAdd(int16_t ItemID) {
    if (held_items_.Count() >= kMostHeldItems) return false;
    clsGetGridData row;
    row.SetCols(1);
    row.Data(0, std::to_string(ItemID));
    row.Data(1, std::to_string(item_serial_));
    held_items_.Add(IdKey(item_serial_), std::move(row));
    ++item_serial_;
    return true;
}

// Takes the held item's serial, not its item ID.
void clsMngItem::ItemSub(int32_t ItemNum) { held_items_.Remove(IdKey(ItemNum)); }

std::string clsMngItem::GetItemName(int16_t ID) const { return item_records_.Item(IdKey(ID)).PropItemName(); }

// The serial goes into column 9 for the item list, or column 10 for the gift, delivery and sale
// lists, so a chosen row names one copy. Other targets carry no serial.
std::vector<clsGetGridData> clsMngItem::GetItemList(std::string_view Target) const {
    std::vector<clsGetGridData> rows;
    for (const clsGetGridData& held : held_items_) {
        const clsItem& item = item_records_.Item("ID" + held.Data(0));
        clsGetGridData row = item.GetListData(Target);
        if (Target == "アイテム一覧") {
            row.Data(9, held.Data(1));
        } else if (Target == "贈物アイテム" || Target == "納品" || Target == "売却") {
            row.Data(10, held.Data(1));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Lists only held items whose tech type matches the technology at the head of the research queue.
// The list is empty when nothing is queued.
std::vector<clsGetGridData> clsMngItem::GetResearchItemList() const {
    std::vector<clsGetGridData> rows;
    const clsTechnology* research = FirstQueued();
    if (research == nullptr || held_items_.Empty()) return rows;
    for (const clsGetGridData& held : held_items_) {
        const clsItem& item = item_records_.Item("ID" + held.Data(0));
        if (item.PropTechType() != research->PropTechType()) continue;
        clsGetGridData row;
        row.SetCols(10);
        row.Data(0, "0");
        row.Data(1, item.PropItemName());
        row.Data(2, item.PropTechType());
        row.Data(3, std::to_string(item.propResearch()));
        row.Data(4, std::to_string(item.PropMoney()));
        row.Data(5, std::to_string(item.PropContribution()));
        row.Data(6, item.PropStatus());
        row.Data(7, std::to_string(item.PropExp()));
        row.Data(8, item.EffectMark(1));
        row.Data(9, item.EffectMark(2));
        row.Data(10, held.Data(1));
        rows.push_back(std::move(row));
    }
    return rows;
}

// Uses the first item with that name. An unknown name or target gives 0.
int32_t clsMngItem::GetSelectItemData(std::string_view ItemName, std::string_view Target) const {
    for (const clsItem& item : item_records_) {
        if (item.PropItemName() != ItemName) continue;
        if (Target == "投入") return item.propResearch();
        if (Target == "売却") return item.PropMoney();
        if (Target == "納品") return item.PropContribution();
        return 0;
    }
    return 0;
}

// Adds into the caller's arrays without resetting them. Effect flags are only ever set to true. An
// empty name leaves both arrays untouched.
void clsMngItem::GetItemStatus(std::string_view ItemName, std::array<int32_t, 5>& ItemStatus,
                               std::array<bool, 2>& ItemEffect) const {
    if (ItemName.empty()) return;
    for (const clsItem& item : item_records_) {
        if (item.PropItemName() != ItemName) continue;
        const int16_t index = StatusIndex(item.PropStatus());
        if (index >= 0) {
            auto& sum = ItemStatus[static_cast<std::size_t>(index)];
            // Widening to 64 bits, then clamping, keeps a large sum from wrapping. For example,
            // 2147483000 plus 1000 stays at 2147483647.
            sum = ClampTo<int32_t>(int64_t{sum} + item.PropExp());
        }
        const clsMethod bits;
        if (bits.BitCheck(item.PropItemEffect(), 1)) ItemEffect[0] = true;
        if (bits.BitCheck(item.PropItemEffect(), 2)) ItemEffect[1] = true;
        return;
    }
}

}  // namespace ruvo
