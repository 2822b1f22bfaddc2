// Building types (names, opening by technology, pictures) and the sums over placed buildings:
// contribution, culture, battle and science levels, capital count and the monthly upkeep.
#include "foundation/numbers.h"
#include "kingdom/mng_kingdom.h"

namespace ruvo {

// An unknown ID gives "".
std::string clsMngKingdom::GetConstructName(int16_t construct_id) const {
    const clsConstruct* type = FindConstruct(construct_id);
    return type == nullptr ? "" : type->PropConstructName();
}

// Only the first type with this ID is opened. An unknown ID changes nothing.
void clsMngKingdom::OpenConstruct(int16_t id) {
    for (clsConstruct& type : constructs_) {
        if (type.PropID() == id) {
            type.OpenConstruct();
            return;
        }
    }
}

// Opens every type that waits on this technology and adds a line for each to tips. Each line is
// preceded by CR-LF, and tips is not cleared, so the caller's earlier text stays in front.
void clsMngKingdom::TurnTechLeftConstruct(int16_t technology_id, std::string& tips) {
    for (clsConstruct& type : constructs_) {
        if (type.PropTechLeft() != technology_id) continue;
        tips += "\r\n" + type.PropConstructName() + "が建設可能になりました";
        type.OpenConstruct();
    }
}

// Only describes the types: nothing is opened. When no type waits on the technology, tips is left
// untouched and the result is false.
bool clsMngKingdom::GetTechLeftConstruct(int16_t technology_id, std::string& tips) const {
    bool any = false;
    for (const clsConstruct& type : constructs_) {
        if (type.PropTechLeft() != technology_id) continue;
        any = true;
        tips += "\r\n" + type.PropConstructName() + "を建設可能";
    }
    return any;
}

// The index is used as an ID key into the images, and the result is in pixels (cell × 80). For
// example, column 3, row 2 gives left 240 and top 160.
void clsMngKingdom::GetConstructImageAsIndex(int16_t construct_index, int16_t& intLeft, int16_t& intTop) const {
    const clsConstructImage& image = construct_images_.Item(IdKey(construct_index));
    intLeft = static_cast<int16_t>(image.PropImageCol() * 80);
    intTop = static_cast<int16_t>(image.PropImageRow() * 80);
}

// Unlike the method above, this returns cell numbers, not pixels. It goes from the tile to the
// placed building to that building's type, and then to the image with the type's ID. It returns
// false when there is no tile, no building on it, or no image for the type.
bool clsMngKingdom::GetConstructImage(int16_t area, int16_t row, int16_t col, int16_t& intLeft,
                                      int16_t& intTop) const {
    const clsTile* tile = FindTile(area, row, col);
    if (tile == nullptr || tile->propConstruct() < 1) return false;
    const int16_t type = constructions_.Item(IdKey(tile->propConstruct())).propConstruct();
    for (const clsConstructImage& image : construct_images_) {
        if (image.PropID() == type) {
            intLeft = image.PropImageCol();
            intTop = image.PropImageRow();
            return true;
        }
    }
    return false;
}

// --- Sums over the placed buildings ------------------------------------------------------------

double clsMngKingdom::GetTotalLevelASContribution() const {
    // Only finished buildings with a positive rate count, each adding level × rate. For example, a
    // level 3 building with rate 0.5 adds 1.5.
    double total = 0;
    for (const clsConstruction& building : constructions_) {
        if (!building.Finished()) continue;
        const double rate = TypeOf(building).PropContribution();
        if (rate > 0) total += building.GetLevel() * rate;
    }
    return total;
}

double clsMngKingdom::GetTotalLevelASCulture() const {
    double total = 0;
    for (const clsConstruction& building : constructions_) {
        if (!building.Finished()) continue;
        const double rate = TypeOf(building).PropCulture();
        if (rate > 0) total += building.GetLevel() * rate;
    }
    return total;
}

// Keeps the highest level of each battle type, at slot type − 16 (type 16 goes to slot 0, type 20
// to slot 4). levels is not reset first, so the values it enters with act as a floor.
void clsMngKingdom::GetBattleConstruct(std::array<int32_t, 5>& levels) const {
    for (const clsConstruction& building : constructions_) {
        const int16_t type = building.propConstruct();
        if (!building.Finished() || type < kFirstBattleType || type > kLastBattleType) continue;
        int32_t& slot = levels[static_cast<std::size_t>(type - kFirstBattleType)];
        if (slot < building.GetLevel()) slot = building.GetLevel();
    }
}

// Adds levels to whatever levels already holds, instead of taking the highest, and clamps each
// slot to the int32 range.
void clsMngKingdom::GetTotalLevelASBattle(std::array<int32_t, 5>& levels) const {
    for (const clsConstruction& building : constructions_) {
        const int16_t type = building.propConstruct();
        if (!building.Finished() || type < kFirstBattleType || type > kLastBattleType) continue;
        int32_t& slot = levels[static_cast<std::size_t>(type - kFirstBattleType)];
        slot = ClampTo<int32_t>(int64_t{slot} + building.GetLevel());
    }
}

int16_t clsMngKingdom::GetTotalLevelASScience() const {
    int32_t total = 0;
    for (const clsConstruction& building : constructions_) {
        if (building.Finished() && building.propConstruct() == kScienceType) total += building.GetLevel();
    }
    return ClampTo<int16_t>(total);
}

// Counts every building in the capital, finished or still being built.
int16_t clsMngKingdom::GetCityConstructionCount() const {
    int32_t count = 0;
    for (const clsConstruction& building : constructions_) count += building.PropLandType() == kSiteCapital ? 1 : 0;
    return ClampTo<int16_t>(count);
}

// Includes unfinished buildings as well.
int32_t clsMngKingdom::GetTotalConstructionLevel() const {
    int64_t total = 0;
    for (const clsConstruction& building : constructions_) total += building.GetLevel();
    return ClampTo<int32_t>(total);
}

// Upkeep is charged only for finished buildings, but the capital count that offsets the land also
// includes buildings still under construction.
int32_t clsMngKingdom::GetTotalConstructCost() const {
    int64_t total = 0;
    int64_t capital = 0;
    for (const clsConstruction& building : constructions_) {
        if (building.Finished()) total += TypeOf(building).PropRunningCost();
        if (building.PropLandType() == kSiteCapital) ++capital;
    }
    // Every owned plot without a building costs half the land price.
    const int64_t land = people_->DataGetAsLong("land");
    // With 5 plots of land, 3 capital buildings and a land price of 100, this adds 2 × 50 = 100.
    // When the land does not exceed the building count, nothing is added.
    if (land > capital) total += (land - capital) * (price_of_land_.GetData() / 2);
    return ClampTo<int32_t>(total);
}

}  // namespace ruvo
