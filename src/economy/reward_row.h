#pragma once
// The rows of the two reward tables: a threshold of a running total of points and the item the
// player receives, once, in the first week the total reaches it. Culture rewards and contribution
// rewards have the same four fields and differ only in the counter they watch.

#include <cstdint>
#include <string_view>

namespace ruvo {

class clsRewardRow {
public:
    // New game: not yet received.
    void Init() { received_ = false; }
    // Marks the reward as received.
    void GetItem() { received_ = true; }

    int16_t PropID() const { return id_; }
    // ID of the reward item (the table names the field as if it held the item's name).
    int16_t PropItemName() const { return item_id_; }
    bool PropFLG() const { return received_; }

    // Fills the row from one line of table `table`; TableError when it does not read or its
    // threshold is not 1 to 100000.
    void SetData(std::string_view strData, int table, int line_number);

protected:
    int32_t Threshold() const { return threshold_; }

private:
    int16_t id_ = 0;
    int32_t threshold_ = 0;
    int16_t item_id_ = 0;
    bool received_ = false;
};

// A row of the culture reward table: its threshold is of the "culture" points.
class clsCultureList : public clsRewardRow {
public:
    int32_t PropCulturePoint() const { return Threshold(); }
    void SetData(std::string_view strData, int line_number) { clsRewardRow::SetData(strData, 11, line_number); }
};

// A row of the contribution reward table: its threshold is of the "totalcontribution" points.
class clsContributionList : public clsRewardRow {
public:
    int32_t PropContributionPoint() const { return Threshold(); }
    void SetData(std::string_view strData, int line_number) { clsRewardRow::SetData(strData, 12, line_number); }
};

}  // namespace ruvo
