#pragma once
// What the managers tell the map screens while the game runs: an area opened, a tile explored or
// left, a material revealed. The shell (the main window) answers them by redrawing; a game run
// without a window records them. Tests of the managers use small fakes.

#include <cstdint>
#include <string_view>

namespace ruvo {

class MapNotices {
public:
    virtual ~MapNotices() = default;

    // An area has opened: the minimaps of the main and area screens show it.
    virtual void DiscoveryArea(std::string_view area_name) = 0;
    // A tile is fully explored or its party has left: the area screen redraws it.
    virtual void OpenTile(int16_t area, int16_t row, int16_t col) = 0;
    // A material has been revealed: the area screen draws it on the explored tiles that hold it.
    virtual void DiscoveryMaterial(int16_t material_id) = 0;
};

}  // namespace ruvo
