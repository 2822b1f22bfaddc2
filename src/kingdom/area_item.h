#pragma once
// One buried item of the map (table 16): a new game buries it on a random free tile of its area.

#include <cstdint>
#include <string_view>

namespace ruvo {

class clsAreaItem {
public:
    static constexpr int kTable = 16;

    void SetData(std::string_view strData, int line_number);

    int16_t PropAreaID() const { return area_id_; }
    int16_t PropIndex() const { return index_; }  // running number of the line; carried only
    int16_t PropItemID() const { return item_id_; }

private:
    int16_t area_id_ = 0;
    int16_t index_ = 0;
    int16_t item_id_ = 0;
};

}  // namespace ruvo
