#pragma once
// A proposal to the kingdom: "消費" proposals bias the product factors, "進路" proposals steer
// the army, "補助" proposals turn contribution points into money. The player selects proposals
// for the coming weeks; the selection is saved with the game.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/grid_data.h"

namespace ruvo {

class clsProposal {
public:
    // A new game: nothing selected.
    void DataInit() { selected_ = false; }
    // Save text: ID;selected.
    std::string GetSaveData() const;
    void SetSaveData(bool blSelected) { selected_ = blSelected; }
    // A field as text: 1 type, 2 rank, 3 text, 4 cost, 5 money, 6 tips, 7 "True"/"False" for the
    // selection; "" for any other number.
    std::string GetData(int32_t Target) const;
    // The row of the proposals list: "1"/"0" selected, text, cost, ID.
    clsGetGridData GetList() const;

    bool PropSelected() const { return selected_; }
    void PropSelected(bool value) { selected_ = value; }
    int16_t PropID() const { return id_; }
    const std::string& PropProposalType() const { return type_; }
    int16_t PropRank() const { return rank_; }
    const std::string& PropProposal() const { return text_; }
    int16_t PropConsume() const { return consume_; }
    int32_t PropPositive() const { return positive_; }
    int32_t PropNegative() const { return negative_; }
    int32_t PropMoney() const { return money_; }
    const std::string& PropTips() const { return tips_; }

    // One line of table 14.
    void SetData(std::string_view line, int line_number);

private:
    int16_t id_ = 0;
    std::string type_;
    int16_t rank_ = 0;
    std::string text_;
    int16_t consume_ = 0;
    int32_t positive_ = 0;
    int32_t negative_ = 0;
    int32_t money_ = 0;
    std::string tips_;
    bool selected_ = false;
};

}  // namespace ruvo
