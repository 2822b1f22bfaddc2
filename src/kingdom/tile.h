#pragma once
// One of the 400 map tiles: its place (area 1 to 10, row 1 to 5, column 1 to 8) and what lies on
// it: land type, material, buried item, exploration percent, the building standing on it and the
// formation of the party exploring it.

#include <cstdint>
#include <string>

namespace ruvo {

class clsTile {
public:
    // Sets the tile's place; used only when the tiles are created.
    void SetArea(int16_t intArea, int16_t Row, int16_t Col);
    // Clears everything but the place.
    void Init();
    void ItemClear() { item_ = 0; }
    // One field: 1 land, 2 exploration percent, 3 building, 4 material, 5 party formation,
    // 6 buried item; 0 for any other target.
    int16_t GetTileData(int16_t Target) const;
    // Adds exploration below 100 percent, stopping at 100; true when the tile has just become
    // fully explored. A tile already at 100 percent stays as it is and answers false.
    bool AddResearch(int16_t Value);

    // "area;row;col;item;research;construct;material;unit;land"
    std::string GetSaveData() const;
    void SetSaveData(int16_t pItem, int16_t pResearch, int16_t pConstruct, int16_t pMaterial, int16_t pUnit,
                     int16_t pLand);

    int16_t PropArea() const { return area_; }
    int16_t PropRow() const { return row_; }
    int16_t PropCol() const { return col_; }
    int16_t PropItem() const { return item_; }
    void PropItem(int16_t v) { item_ = v; }
    int16_t propResearch() const { return research_; }
    void propResearch(int16_t v) { research_ = v; }
    int16_t propConstruct() const { return construct_; }
    void propConstruct(int16_t v) { construct_ = v; }
    int16_t PropMaterial() const { return material_; }
    void PropMaterial(int16_t v) { material_ = v; }
    int16_t PropUnit() const { return unit_; }
    void PropUnit(int16_t v) { unit_ = v; }
    int16_t propLand() const { return land_; }
    void propLand(int16_t v) { land_ = v; }

private:
    int16_t area_ = 0;
    int16_t row_ = 0;
    int16_t col_ = 0;
    int16_t item_ = 0;
    int16_t research_ = 0;
    int16_t construct_ = 0;
    int16_t material_ = 0;
    int16_t unit_ = 0;
    int16_t land_ = 0;
};

}  // namespace ruvo
