/*
 * Holds one tile's contents and converts them to save text. SetArea fixes the place once, while
 * Init and SetSaveData overwrite the six contents fields. AddResearch moves exploration toward the
 * 100 percent mark.
 */
#include "kingdom/tile.h"

namespace ruvo {

void clsTile::SetArea(int16_t intArea, int16_t Row, int16_t Col) {
    area_ = intArea;
    row_ = Row;
    col_ = Col;
}

void clsTile::Init() {
    item_ = 0;
    research_ = 0;
    construct_ = 0;
    material_ = 0;
    unit_ = 0;
    land_ = 0;
}

// The target numbers do not follow the save order: land is target 1 here but comes last in the
// save text.
int16_t clsTile::GetTileData(int16_t Target) const {
    switch (Target) {
        case 1: return land_;
        case 2: return research_;
        case 3: return construct_;
        case 4: return material_;
        case 5: return unit_;
        case 6: return item_;
        default: return 0;
    }
}

// Example: research 95 plus 10 makes sum 105, so research becomes 100 and the call answers true.
// Research 40 plus -50 stores -10 and answers false.
bool clsTile::AddResearch(int16_t Value) {
    if (research_ > 99) return false;
    // Summed in 32 bits: a large gain simply completes the tile instead of overflowing.
    const int32_t sum = int32_t{research_} + Value;
    if (sum >= 100) {
        research_ = 100;
        return true;
    }
    // Only a large negative Value can drop the sum below the 16-bit range, and the stored value
    // then stops at -32768 instead of wrapping.
    research_ = static_cast<int16_t>(sum < -32768 ? -32768 : sum);
    return false;
}

std::string clsTile::GetSaveData() const {
    std::string text;
    // The fields are joined by ';' with no trailing separator. SetSaveData takes back only the
    // last six; area, row and col come from SetArea.
    for (const int16_t field : {area_, row_, col_, item_, research_, construct_, material_, unit_, land_}) {
        if (!text.empty()) text += ';';
        text += std::to_string(field);
    }
    return text;
}

void clsTile::SetSaveData(int16_t pItem, int16_t pResearch, int16_t pConstruct, int16_t pMaterial, int16_t pUnit,
                          int16_t pLand) {
    item_ = pItem;
    research_ = pResearch;
    construct_ = pConstruct;
    material_ = pMaterial;
    unit_ = pUnit;
    land_ = pLand;
}

}  // namespace ruvo
