#pragma once
// One request of the kingdom (table 13): a delivery of goods ("納品") or the subjugation of a
// monster ("討伐"), for an adventurer rank, in the months its bits allow.

#include <cstdint>
#include <string>
#include <string_view>

namespace ruvo {

inline constexpr std::string_view kQuestDelivery = "納品";
inline constexpr std::string_view kQuestSubjugation = "討伐";

class clsQuest {
public:
    static constexpr int kTable = 13;

    void SetData(std::string_view strData, int line_number);

    // One field as text: 1 type, 2 goods or monster, 3 quantity or weeks, 4 money,
    // 5 contribution, 6 land, 7 name, 8 area; "" for any other target.
    std::string GetData(int16_t Target) const;

    int16_t PropID() const { return id_; }
    int16_t PropRank() const { return rank_; }
    const std::string& PropQuestType() const { return type_; }
    const std::string& PropQuestName() const { return name_; }
    int16_t PropQuestItem() const { return item_; }
    int32_t PropValue() const { return value_; }
    int32_t PropMoney() const { return money_; }
    int16_t PropContribution() const { return contribution_; }
    int32_t PropMonth() const { return month_; }  // bit m-1 for month m
    int16_t PropArea() const { return area_; }
    int16_t propLand() const { return land_; }

    bool AllowsMonth(int16_t month) const { return month >= 1 && month <= 12 && ((month_ >> (month - 1)) & 1) != 0; }

private:
    int16_t id_ = 0;
    int16_t rank_ = 0;
    std::string type_;
    std::string name_;
    int16_t item_ = 0;
    int32_t value_ = 0;
    int32_t money_ = 0;
    int16_t contribution_ = 0;
    int32_t month_ = 0;
    int16_t area_ = 0;
    int16_t land_ = 0;
};

}  // namespace ruvo
