#pragma once
// A formation (battle line) a party can march in: its strengths, weekly cost and soldiers, its
// fitness for each land type, the research it needs before it is invented, the levels a leader
// needs, and whether it is open (usable for new sorties). One line of game-data table 5.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/grid_data.h"

namespace ruvo {

inline constexpr int16_t kFormationTable = 5;

class clsLine {
public:
    // One numeric field by kind: 1 Offense, 2 Defense, 3 Cost, 4 Soldier, 5 the fitness on land
    // type DataTMP (1 to 8; 0 for any other), 6 to 10 the research thresholds LineLaboratory,
    // Sword, Spear, Bow, Horse, 11 Dead; 0 for any other kind.
    int32_t GetLineDetail(int16_t kind, int32_t DataTMP = 0) const;
    // The formation dialog's row for a tile of that land type: name, offense, defense, cost,
    // soldiers, the fitness as a mark and the leader's requirement.
    clsGetGridData GetLineData(int16_t land_type) const;
    // Opens the formation.
    void GetInitLine() { open_ = true; }
    // Closes the formation.
    void Init() { open_ = false; }

    int16_t PropID() const { return id_; }
    const std::string& PropLineName() const { return name_; }
    int16_t PropOffense() const { return offense_; }
    int16_t PropDefense() const { return defense_; }
    int16_t PropCost() const { return cost_; }
    int16_t PropSoldier() const { return soldier_; }
    int16_t PropPlain() const { return fitness_[0]; }
    int16_t PropMeadow() const { return fitness_[1]; }
    int16_t PropHill() const { return fitness_[2]; }
    int16_t PropMarsh() const { return fitness_[3]; }
    int16_t PropForest() const { return fitness_[4]; }
    int16_t PropSands() const { return fitness_[5]; }
    int16_t PropSea() const { return fitness_[6]; }
    int16_t PropMountain() const { return fitness_[7]; }
    int32_t PropLineLaboratory() const { return thresholds_[0]; }
    int32_t PropSword() const { return thresholds_[1]; }
    int32_t PropSpear() const { return thresholds_[2]; }
    int32_t PropBow() const { return thresholds_[3]; }
    int32_t PropHorse() const { return thresholds_[4]; }
    int16_t PropDead() const { return dead_; }
    int32_t PropStatus() const { return status_; }
    int16_t PropCondition() const { return condition_; }
    int16_t PropImageCol() const { return image_col_; }
    bool PropOpenFLG() const { return open_; }

    // The five research thresholds in the order of the research sums (line, sword, spear, bow,
    // horse).
    const std::array<int32_t, 5>& Thresholds() const { return thresholds_; }

    // Fills the 24 fields from one line of table 5 (line_number from 1, for the error). Throws
    // TableError naming the field when the line has not exactly 24 fields or one does not read,
    // when Offense is negative or Defense below 1 (a blow divides by them), when a research
    // threshold lies outside 0 to 32767 (they are compared as 16-bit numbers), or when ImageCol
    // is not one of the 13 cells of the formation sheet.
    void SetData(std::string_view strData, int line_number);

private:
    int16_t id_ = 0;
    std::string name_;
    int16_t offense_ = 0;
    int16_t defense_ = 0;
    int16_t cost_ = 0;
    int16_t soldier_ = 0;
    std::array<int16_t, 8> fitness_{};  // land types 1 to 8
    std::array<int32_t, 5> thresholds_{};
    int16_t dead_ = 0;
    int32_t status_ = 0;
    int16_t condition_ = 0;
    int16_t image_col_ = 0;
    bool open_ = false;
};

}  // namespace ruvo
