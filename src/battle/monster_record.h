#pragma once
// A monster that parties meet while exploring or hunt on a request: its strength rank, strengths,
// speed and the item it may drop. Its name is also the name of its picture. One line of game-data
// table 9; a monster record never changes after loading.

#include <cstdint>
#include <string>
#include <string_view>

namespace ruvo {

inline constexpr int16_t kMonsterTable = 9;

// Whether the image archive holds a monster picture of that name (the twenty monster entries).
bool IsMonsterPictureName(std::string_view name);

class clsMonster {
public:
    int16_t PropID() const { return id_; }
    const std::string& PropMonsterName() const { return name_; }
    int16_t PropRank() const { return rank_; }
    int16_t PropOffense() const { return offense_; }
    int16_t PropDefense() const { return defense_; }
    int16_t PropSpeed() const { return speed_; }
    int16_t PropDropItem() const { return drop_item_; }

    // Fills the 7 fields from one line of table 9 (line_number from 1, for the error). Throws
    // TableError naming the field when the line has not exactly 7 fields or one does not read,
    // when Rank or Offense is negative or Defense below 1 (a blow divides by it), or when the
    // name has no monster picture (the first fight with it would fail).
    void SetData(std::string_view strData, int line_number);

private:
    int16_t id_ = 0;
    std::string name_;
    int16_t rank_ = 0;
    int16_t offense_ = 0;
    int16_t defense_ = 0;
    int16_t speed_ = 0;
    int16_t drop_item_ = 0;
};

}  // namespace ruvo
