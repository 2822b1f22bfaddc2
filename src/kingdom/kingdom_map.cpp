// The map's queries: areas, tiles and their information texts, exploration, party markers, tile
// items and materials.
#include "foundation/common_routines.h"
#include "foundation/numbers.h"
#include "foundation/split_text.h"
#include "kingdom/mng_kingdom.h"

namespace ruvo {

// Returns 0 for a missing tile, which cannot be told apart from a stored 0.
int16_t clsMngKingdom::GetTileData(int16_t area, int16_t row, int16_t col, int16_t target) const {
    const clsTile* tile = FindTile(area, row, col);
    return tile == nullptr ? 0 : tile->GetTileData(target);
}

// Every output is left untouched when the tile is missing. On an empty tile only lngMax is set, to
// 0, and strConstruct and lngExp keep their previous values. Research progress gains the
// explorer's name and endurance only when a unit marker is set and a human is found on the tile.
// The material is named only at 100% research and only once that material is open.
void clsMngKingdom::GetLandData(int16_t area, int16_t row, int16_t col, std::string& strLand,
                                std::string& strMaterial, std::string& strResearch, std::string& strConstruct,
                                int32_t& lngMax, int32_t& lngExp) const {
    const clsTile* tile = FindTile(area, row, col);
    if (tile == nullptr) return;
    strLand = lands_.Item(IdKey(tile->propLand())).PropLandName();
    strResearch = std::to_string(tile->propResearch()) + "%";
    if (tile->PropUnit() > 0) {
        if (const auto explorer = people_->GetHumanIDASTile(area, row, col)) {
            strResearch += "(" + people_->GetHumanName(*explorer) + ":耐久" +
                           std::to_string(battle_->UnitPhysical(*explorer)) + ")";
        }
    }
    strMaterial = tile->propResearch() == 100 && items_->CheckMaterialOpen(tile->PropMaterial())
                      ? items_->GetMaterialName(tile->PropMaterial())
                      : "";
    if (tile->propConstruct() < 1) {
        lngMax = 0;
        return;
    }
    const clsConstruction& building = constructions_.Item(IdKey(tile->propConstruct()));
    strConstruct = GetConstructName(building.propConstruct());
    // No weeks left means finished, so the level is shown; otherwise the builder and the remaining
    // weeks are.
    if (building.PropBuild() < 1) {
        strConstruct += " Lv" + std::to_string(building.GetLevel());
    } else {
        strConstruct += "(" + people_->GetHumanName(building.propConstructer()) + ":" +
                        std::to_string(building.PropBuild()) + "週)";
    }
    lngExp = building.GetExpPercent();
    // lngExp is a percentage, so the gauge maximum is fixed at 100.
    lngMax = 100;
}

int16_t clsMngKingdom::GetLandImageLeft(int16_t area, int16_t row, int16_t col) const {
    const clsTile* tile = FindTile(area, row, col);
    if (tile == nullptr) return 0;
    const clsLand* land = lands_.Find(IdKey(tile->propLand()));
    return land == nullptr ? 0 : land->PropImageCol();
}

// Searches by land ID rather than by key; the column is multiplied by 80 in 32 bits and clamped.
// Returns 0 when no land matches.
int16_t clsMngKingdom::GetLandImageLeftAsIndex(int16_t index) const {
    for (const clsLand& land : lands_) {
        if (land.PropID() == index) return ClampTo<int16_t>(int32_t{land.PropImageCol()} * 80);
    }
    return 0;
}

std::string clsMngKingdom::GetAreaName(int16_t index) const {
    const clsArea* area = FindArea(index);
    return area == nullptr ? "" : area->propAreaName();
}

// The first area with that exact name decides; 0 when none matches.
int16_t clsMngKingdom::GetAreaID(std::string_view area_name) const {
    for (const clsArea& area : areas_) {
        if (area.propAreaName() == area_name) return area.PropID();
    }
    return 0;
}

std::string clsMngKingdom::AreaDataDetail(int16_t id, int16_t target) const {
    return areas_.Item(IdKey(id)).DataDetail(target);
}

// Closed areas are left out; each open area's line carries its difficulty after the asterisk.
std::string clsMngKingdom::GetAreaTips() const {
    std::string tips;
    for (const clsArea& area : areas_) {
        if (area.PropOpenFLG()) AppendLine(tips, area.propAreaName() + " *" + std::to_string(area.PropDifficult()));
    }
    return tips;
}

// An area with no second monster always gives the first; otherwise the parity of WeeklyRandom
// picks between the two.
int16_t clsMngKingdom::GetMonsterID(int16_t area_id) const {
    const clsArea& area = areas_.Item(IdKey(area_id));
    if (area.PropMonster2() == 0) return area.PropMonster1();
    return WeeklyRandom() % 2 == 0 ? area.PropMonster1() : area.PropMonster2();
}

// Same choice, but the caller's seed decides: an odd seed gives the second monster. A second entry
// below 1 counts as none.
int16_t clsMngKingdom::GetAreaMonster(int16_t area_id, int16_t intSeed) const {
    const clsArea& area = areas_.Item(IdKey(area_id));
    if (area.PropMonster2() < 1) return area.PropMonster1();
    return intSeed % 2 != 0 ? area.PropMonster2() : area.PropMonster1();
}

// Empty when the building has no tile, which includes every capital building.
std::string clsMngKingdom::GetConstructionPlace(int16_t construction_id) const {
    const clsTile* tile = TileOfConstruction(construction_id);
    if (tile == nullptr) return "";
    return GetAreaName(tile->PropArea()) + "の" + std::to_string(tile->PropRow()) + "丁目" +
           std::to_string(tile->PropCol()) + "番地";
}

int16_t clsMngKingdom::GetConstructionArea(int16_t construction_id) const {
    const clsTile* tile = TileOfConstruction(construction_id);
    return tile == nullptr ? 0 : tile->PropArea();
}

// --- Exploration -------------------------------------------------------------------------------

bool clsMngKingdom::TileResearch(int16_t area, int16_t row, int16_t col, int16_t value) {
    // Progress is capped at 100; the map is notified and true is returned on every call that
    // reaches 100, including a repeat call on a tile already complete. Example: 80 + 30 stores 100
    // and returns true. A negative value lowers the progress.
    clsTile* tile = FindTile(area, row, col);
    if (tile == nullptr) return false;
    // Summed in 32 bits: the tile is complete at 100 whatever the gain.
    const int32_t sum = int32_t{tile->propResearch()} + value;
    if (sum >= 100) {
        tile->propResearch(100);
        map_notices_->OpenTile(area, row, col);
        return true;
    }
    tile->propResearch(ClampTo<int16_t>(sum));
    return false;
}

bool clsMngKingdom::GetTileOpen(int16_t area, int16_t row, int16_t col) const {
    const clsTile* tile = FindTile(area, row, col);
    return tile != nullptr && tile->propResearch() == 100;
}

// Counts completed tiles across every area into an int16 counter.
int16_t clsMngKingdom::GetOpenTileNum() const {
    int16_t count = 0;
    for (const clsTile& tile : tiles_) count += tile.propResearch() == 100 ? 1 : 0;
    return count;
}

// Stores LineID as the tile's unit marker, which GetLandData reads when it is above 0. If any of
// the three parts fails to parse, or the tile does not exist, it returns false and changes
// nothing.
bool clsMngKingdom::ResearchArea(std::string_view AreaData, int16_t LineID) {
    const std::vector<std::string_view> address = SplitText(AreaData, ':');  // area:row:col[:...]
    if (address.size() < 3) return false;
    const auto area = ParseInt16(address[0]);
    const auto row = ParseInt16(address[1]);
    const auto col = ParseInt16(address[2]);
    if (!area || !row || !col) return false;
    clsTile* tile = FindTile(*area, *row, *col);
    if (tile == nullptr) return false;
    tile->PropUnit(LineID);
    return true;
}

// Clears the unit marker; a missing tile is ignored.
void clsMngKingdom::SetResearchRetreat(int16_t area, int16_t row, int16_t col) {
    if (clsTile* tile = FindTile(area, row, col)) tile->PropUnit(0);
}

bool clsMngKingdom::CheckTileMaterial(int16_t MaterialIndex, int16_t area, int16_t row, int16_t col) const {
    const clsTile* tile = FindTile(area, row, col);
    return tile != nullptr && tile->PropMaterial() == MaterialIndex;
}

// intLeft is written only when the tile has a material and that material is open.
bool clsMngKingdom::GetTileMaterial(int16_t area, int16_t row, int16_t col, int16_t& intLeft) const {
    const clsTile* tile = FindTile(area, row, col);
    if (tile == nullptr || tile->PropMaterial() < 1 || !items_->CheckMaterialOpen(tile->PropMaterial())) return false;
    intLeft = items_->GetMaterialImageLeft(tile->PropMaterial());
    return true;
}

// ItemID is written whenever the tile is found, even when it is 0 and the result is false.
bool clsMngKingdom::CheckTileItem(int16_t ConstructionID, int16_t& ItemID) const {
    const clsTile* tile = TileOfConstruction(ConstructionID);
    if (tile == nullptr) return false;
    ItemID = tile->PropItem();
    return ItemID > 0;
}

void clsMngKingdom::SetTileItemClear(int16_t area, int16_t row, int16_t col) {
    if (clsTile* tile = FindTile(area, row, col)) tile->ItemClear();
}

// Does nothing for a building without a tile.
void clsMngKingdom::SetTileItemClearAsConstructionID(int16_t ConstructionID) {
    if (clsTile* tile = TileOfConstruction(ConstructionID)) tile->ItemClear();
}

}  // namespace ruvo
