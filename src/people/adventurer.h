#pragma once
// An adventurer rank 0 to 8: its title, the explored tiles and total contribution points needed
// to reach it, and its caps on hired people and soldiers.

#include <cstdint>
#include <string>
#include <string_view>

namespace ruvo {

class clsAdventurer {
public:
    int16_t PropID() const { return id_; }
    int16_t PropRank() const { return rank_; }
    const std::string& PropAdventurerName() const { return name_; }
    int16_t PropTile() const { return tile_; }
    int32_t PropContribution() const { return contribution_; }
    int16_t PropHuman() const { return human_; }
    int16_t PropSoldier() const { return soldier_; }

    // One line of table 15.
    void SetData(std::string_view line, int line_number);

private:
    int16_t id_ = 0;
    int16_t rank_ = 0;
    std::string name_;
    int16_t tile_ = 0;
    int32_t contribution_ = 0;
    int16_t human_ = 0;
    int16_t soldier_ = 0;
};

}  // namespace ruvo
