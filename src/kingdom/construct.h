#pragma once
// A building type (table 1): everything the kingdom can build, the capital's buildings and the
// tile improvements alike, with its product, growth, places, rewards, costs and open state.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/grid_data.h"

namespace ruvo {

// Place number of the capital in a type's `Land` mask; 1 to 8 are the land types of the tiles.
inline constexpr int16_t kCapitalPlace = 9;

// Types the game treats specially.
inline constexpr int16_t kItemFinderType = 13;      // open from the start; finds buried items
inline constexpr int16_t kFirstBattleType = 16;     // 16 to 20: formation, sword, spear, bow, horse
inline constexpr int16_t kLastBattleType = 20;
inline constexpr int16_t kScienceType = 25;
inline constexpr int16_t kMercenaryType = 36;

// Bit k (value 2^(k-1)) of a mask, k from 1 to 31; any other k is never set.
inline bool MaskHas(int32_t mask, int32_t k) { return k >= 1 && k <= 31 && ((int64_t{mask} >> (k - 1)) & 1) != 0; }

// A double as the game writes it in lists: no trailing zeros (2.5, 3).
std::string FormatGeneral(double value);

class clsConstruct {
public:
    static constexpr int kTable = 1;

    void SetData(std::string_view strData, int line_number);

    void OpenConstruct() { open_ = true; }
    void DataInit() { open_ = false; }
    // The type's row for the list "建設" or "建設可能"; a row without columns for any other list.
    clsGetGridData GetListData(std::string_view Target) const;

    int16_t PropID() const { return id_; }
    const std::string& PropConstructName() const { return name_; }
    int16_t PropTechLeft() const { return tech_left_; }
    int16_t PropProduce() const { return produce_; }
    int16_t PropMaxProduce() const { return max_produce_; }
    int32_t propLand() const { return land_; }
    int32_t PropResource() const { return resource_; }
    double PropContribution() const { return contribution_; }
    double PropCulture() const { return culture_; }
    int32_t PropTechAssistance() const { return tech_assistance_; }
    int32_t PropMoney() const { return money_; }
    int32_t PropRunningCost() const { return running_cost_; }
    int32_t PropBuildCost() const { return build_cost_; }
    int32_t PropBuildEffort() const { return build_effort_; }
    bool PropOpenFLG() const { return open_; }

private:
    int16_t id_ = 0;
    std::string name_;
    int16_t tech_left_ = 0;
    int16_t produce_ = 0;
    int16_t max_produce_ = 0;
    int32_t land_ = 0;
    int32_t resource_ = 0;
    double contribution_ = 0;
    double culture_ = 0;
    int32_t tech_assistance_ = 0;
    int32_t money_ = 0;
    int32_t running_cost_ = 0;
    int32_t build_cost_ = 0;
    int32_t build_effort_ = 0;
    bool open_ = false;
};

}  // namespace ruvo
