#pragma once
// The main window's procedures that the managers call, mostly while a turn runs: a fight or the
// retreat question on the turn screen, and notices that make the map screens redraw. The main
// window derives from this class; tests of the managers use a small fake of it.

#include <cstdint>
#include <string_view>

namespace ruvo {

class clsUnit;  // a party or a monster in a fight; battle/unit.h defines it

class MainWindowServices {
public:
    virtual ~MainWindowServices() = default;

    // --- Requests during a turn ---------------------------------------------------------------
    // Runs one fight on the turn screen, a hunt when subjugate is True; returns when it is over,
    // the outcome left in both units' durability.
    virtual void Battle(clsUnit& player, clsUnit& monster, int16_t area_id, bool subjugate) = 0;
    // Asks the player whether the own exploring party, at that durability and tile exploration
    // percent, goes on; True to go on.
    virtual bool PlayerRetreat(int16_t physical, int16_t research) = 0;

    // --- Map notices --------------------------------------------------------------------------
    // An area has opened: the minimaps of the main and area screens show it.
    virtual void DiscoveryArea(std::string_view area_name) = 0;
    // A tile is fully explored or its party has left: the area screen redraws it.
    virtual void OpenTile(int16_t area, int16_t row, int16_t col) = 0;
    // A material has been revealed: the area screen draws it on the explored tiles that hold it.
    virtual void DiscoveryMaterial(int16_t material_id) = 0;
};

}  // namespace ruvo
