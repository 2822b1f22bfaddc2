#pragma once
// One area of the map (table 8): ten areas of 5 x 8 tiles around the capital. An area opens when
// the army's four direction counters reach its four thresholds.

#include <cstdint>
#include <string>
#include <string_view>

namespace ruvo {

// The home area: open from the start, never closed by a new game or a load.
inline constexpr std::string_view kHomeAreaName = "リュシーレ平原";

class clsArea {
public:
    static constexpr int kTable = 8;

    void SetData(std::string_view strData, int line_number);

    int16_t PropID() const { return id_; }
    const std::string& propAreaName() const { return name_; }
    int16_t PropNorth() const { return north_; }
    int16_t PropWest() const { return west_; }
    int16_t PropSouth() const { return south_; }
    int16_t PropEast() const { return east_; }
    int16_t PropMonster1() const { return monster1_; }
    int16_t PropMonster2() const { return monster2_; }
    int16_t PropDistance() const { return distance_; }
    int16_t PropDifficult() const { return difficult_; }
    bool PropOpenFLG() const { return open_; }

    void AreaOpen() { open_ = true; }
    // Closes the area, except the home area, which keeps its flag (open from the table).
    void Init();
    // One field as text: 1 name, 2 north, 3 west, 4 south, 5 east, 6 and 7 the monsters,
    // 8 distance, 9 difficulty; "" for any other target.
    std::string DataDetail(int16_t Target) const;

private:
    int16_t id_ = 0;
    std::string name_;
    int16_t north_ = 0;
    int16_t west_ = 0;
    int16_t south_ = 0;
    int16_t east_ = 0;
    int16_t monster1_ = 0;
    int16_t monster2_ = 0;
    int16_t distance_ = 0;
    int16_t difficult_ = 0;
    bool open_ = false;
};

}  // namespace ruvo
