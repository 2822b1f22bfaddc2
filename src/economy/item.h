#pragma once
// An item the player can hold: found, rewarded, then sold, delivered, invested into research or
// given as a gift. One line of the item table.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/grid_data.h"

namespace ruvo {

class clsItem {
public:
    // The row of this item in the lists "アイテム一覧", "売却", "納品" and "贈物アイテム", without the
    // serial cell that the manager fills; a row without cells for any other list.
    clsGetGridData GetListData(std::string_view Target) const;

    int16_t PropID() const { return id_; }
    const std::string& PropItemName() const { return name_; }
    int32_t PropMoney() const { return money_; }
    int16_t PropContribution() const { return contribution_; }
    const std::string& PropTechType() const { return tech_type_; }
    int16_t propResearch() const { return research_; }
    const std::string& PropStatus() const { return status_; }
    int16_t PropExp() const { return exp_; }
    int32_t PropItemEffect() const { return effect_; }
    bool PropOnce() const { return once_; }

    // Fills the record from one line of the item table; TableError when it does not read.
    void SetData(std::string_view strData, int line_number);

    // "○" when the gift effect bit (1 or 2) is set, else "×".
    std::string EffectMark(int16_t bit) const;

private:
    int16_t id_ = 0;
    std::string name_;
    int32_t money_ = 0;
    int16_t contribution_ = 0;
    std::string tech_type_;
    int16_t research_ = 0;
    std::string status_;
    int16_t exp_ = 0;
    int32_t effect_ = 0;
    bool once_ = false;
};

}  // namespace ruvo
