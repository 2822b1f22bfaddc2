// Construction: build weeks and prices, placing buildings in the capital and on tiles, the
// builders' weekly progress; then the weekly experience by investment and neighbours, and
// demolition.
#include <cmath>

#include "foundation/common_routines.h"
#include "foundation/numbers.h"
#include "kingdom/mng_kingdom.h"

namespace ruvo {

// Matches by building type rather than by placed ID and answers with the Finished state of the
// first building of that type in iteration order, so a finished copy later in the list is not seen
// if an earlier copy is still being built; false when no building of the type exists.
bool clsMngKingdom::CheckConstruction(int16_t construct_id) const {
    for (const clsConstruction& building : constructions_) {
        if (building.propConstruct() == construct_id) return building.Finished();
    }
    return false;
}

// Matches by the placed building's own ID; false when no building carries it.
bool clsMngKingdom::CheckBuild(int16_t construction_id) const {
    for (const clsConstruction& building : constructions_) {
        if (building.PropID() == construction_id) return building.Finished();
    }
    return false;
}

// Weeks are trunc(work / speed) + 1, with work scaled down by the level and speed growing with
// power; power * 15 is integer arithmetic before the division by 100.0. Example: effort 100, level
// 0, power 10 gives work 100, speed (1.5 + 1.3) * 4 = 11.2, and trunc(8.93) + 1 = 9 weeks. Returns
// 0 for an unknown type.
int16_t clsMngKingdom::CalcBuild(int16_t construct_id, int16_t power) const {
    const clsConstruct* type = FindConstruct(construct_id);
    if (type == nullptr) return 0;
    const int32_t level = people_->GetTechnicalImprovement(8);
    const double work = type->PropBuildEffort() * ((10 - 2 * level) / 10.0);
    const double speed = (power * 15 / 100.0 + 1.3) * 4;
    const int64_t weeks = static_cast<int64_t>(std::trunc(work / speed)) + 1;
    // From construction level 5 on the work vanishes or turns negative: every building still
    // takes one week, or it would never be finished.
    return weeks < 1 ? 1 : ClampTo<int16_t>(weeks);
}

// Returns a multiplier, not a price: 1 less 2.5% for every three points of status 3, with
// fractional thirds kept because the status is a double; the occupation match takes off another
// 0.1. Example: status 9 gives 1 - 0.075 = 0.925, or 0.825 with the occupation. Nothing bounds the
// result below.
double clsMngKingdom::CalcBuildCost(int16_t human_id) const {
    const double logic = people_->GetHumanStatus(human_id, 3);
    double factor = 1 - (logic / 3) * 2.5 / 100;
    if (people_->DataGet("occupation") == "商人") factor -= 0.1;
    return factor;
}

// The product is formed in 64 bits and clamped to int32, so a large area cost cannot wrap; 0 for
// an unknown type.
int32_t clsMngKingdom::GetBuildCost(int16_t construct_id, int16_t area_cost) const {
    const clsConstruct* type = FindConstruct(construct_id);
    if (type == nullptr) return 0;
    return ClampTo<int32_t>(int64_t{area_cost} * type->PropBuildCost());
}

// Shared by both placement paths: the next ID is both the building's ID and its map key. Every
// check runs before anything changes, so a refused call leaves the tile and the counter untouched.
// The counter advances only after a successful Add.
bool clsMngKingdom::Place(int32_t site, int16_t constructer, int16_t construction, int16_t build, clsTile* tile) {
    const std::string key = IdKey(next_construction_id_);
    // The 16-bit ID counter stops at its end; once that ID is taken nothing more can be placed.
    if (next_construction_id_ < 1 || constructions_.Contains(key)) return false;
    // A building placed with no weeks left would be counted finished until its builder's first
    // week took it below 0, and then never finish.
    if (build < 1) return false;
    clsConstruction building(pool_random_);
    building.PropID(next_construction_id_);
    building.propConstruct(construction);
    building.propConstructer(constructer);
    building.PropBuild(build);
    building.PropLandType(site);
    // The tile is linked only for tile sites; capital buildings have no tile, so
    // GetConstructionPlace and Pulldown find none for them.
    if (tile != nullptr) SetTileConstruction(*tile, next_construction_id_);
    constructions_.Add(key, std::move(building));
    next_construction_id_ = ClampTo<int16_t>(int32_t{next_construction_id_} + 1);
    return true;
}

bool clsMngKingdom::ConstructionAsCity(int16_t constructer, int16_t construction, int16_t build) {
    return Place(kSiteCapital, constructer, construction, build, nullptr);
}

bool clsMngKingdom::ConstructionAsTile(int16_t area, int16_t row, int16_t col, int16_t constructer,
                                       int16_t construction, int16_t build) {
    clsTile* tile = FindTile(area, row, col);
    // A tile holds one building; replacing the reference would orphan the old one.
    if (tile == nullptr || tile->propConstruct() > 0) return false;
    return Place(kSiteTile, constructer, construction, build, tile);
}

// Advances only the first building whose builder is id, by one week, and returns at that building
// whether or not it finished, so one builder moves one building per call. message is written only
// on completion; false when the builder has no building or the work continues.
bool clsMngKingdom::ActionBuild(int16_t id, std::string& message) {
    for (clsConstruction& building : constructions_) {
        if (building.propConstructer() != id) continue;
        building.PropBuild(ClampTo<int16_t>(int32_t{building.PropBuild()} - 1));
        if (building.PropBuild() != 0) return false;
        // Clearing the builder to -1 keeps later weekly calls from matching this building again.
        building.propConstructer(-1);
        const std::string done = TypeOf(building).PropConstructName() + "が完成しました";
        if (building.PropLandType() == kSiteTile) {
            // The place text is empty when the tile link is gone, so the message then starts with
            // the comma.
            message = GetConstructionPlace(building.PropID()) + "に建設していた、" + done;
        } else {
            message = "王都に建設していた、" + done;
        }
        return true;
    }
    return false;
}

// --- Investment and demolition -----------------------------------------------------------------

namespace {

// The four type IDs checked here are the same set ActionInvestment uses to decide how a tile
// building earns experience.
bool IsNeighbourGroup(int16_t type) { return type == 10 || type == 11 || type == 12 || type == 14; }

}  // namespace

// Kind 2 asks for a finished building outside the group; any other kind asks for one inside it. An
// empty, unfinished or off-map neighbour, where FindTile returns null, is false for both kinds.
bool clsMngKingdom::CheckTileConstructKind(int16_t area, int16_t row, int16_t col, int32_t kind) const {
    const clsTile* tile = FindTile(area, row, col);
    if (tile == nullptr || tile->propConstruct() < 1) return false;
    const clsConstruction& building = constructions_.Item(IdKey(tile->propConstruct()));
    if (!building.Finished()) return false;
    const bool in_group = IsNeighbourGroup(building.propConstruct());
    return kind == 2 ? !in_group : in_group;
}

// Weekly experience for finished buildings only. Capital buildings earn 4–8 while investment weeks
// remain, each week using one. Tile buildings in the group earn 1 plus the number of finished
// outside-group neighbours among the eight around them, for example 1 + 3 = 4. Any other tile
// building earns 4–6 when any finished group building stands beside it, otherwise 1. A line is
// reported only when RecordingEnd reports a level change.
std::string clsMngKingdom::ActionInvestment() {
    std::string result;
    for (clsConstruction& building : constructions_) {
        if (!building.Finished()) continue;
        // Started even when no experience follows, so each RecordingStart is paired with the
        // RecordingEnd below.
        building.RecordingStart();
        const clsTile* tile = nullptr;
        if (building.PropLandType() == kSiteCapital) {
            if (building.propInvestment() > 0) {
                building.propInvestment(static_cast<int16_t>(building.propInvestment() - 1));
                building.GetExp(RandRange(random_, 4, 8));
            }
        } else {
            tile = TileOfConstruction(building.PropID());
            if (tile != nullptr) {
                int32_t outside_group = 0;
                bool beside_group = false;
                for (int16_t dr = -1; dr <= 1; ++dr) {
                    for (int16_t dc = -1; dc <= 1; ++dc) {
                        if (dr == 0 && dc == 0) continue;
                        const auto r = static_cast<int16_t>(tile->PropRow() + dr);
                        const auto c = static_cast<int16_t>(tile->PropCol() + dc);
                        outside_group += CheckTileConstructKind(tile->PropArea(), r, c, 2) ? 1 : 0;
                        beside_group = beside_group || CheckTileConstructKind(tile->PropArea(), r, c, 1);
                    }
                }
                if (IsNeighbourGroup(building.propConstruct())) {
                    building.GetExp(1 + outside_group);
                } else {
                    building.GetExp(beside_group ? RandRange(random_, 4, 6) : 1);
                }
            }
        }
        std::string level_text;
        if (!building.RecordingEnd(level_text)) continue;
        const std::string name = GetConstructName(building.propConstruct());
        if (building.PropLandType() == kSiteCapital) {
            AppendLine(result, "王都の建物、" + name + "がレベルアップ" + level_text);
        } else if (tile != nullptr) {
            AppendLine(result, areas_.Item(IdKey(tile->PropArea())).propAreaName() + "の" +
                                   std::to_string(tile->PropRow()) + "丁目" + std::to_string(tile->PropCol()) +
                                   "番地の改善、" + name + "がレベルアップ" + level_text);
        }
    }
    return result;
}

// Expects an existing construction ID. The sum is formed in 32 bits and clamped, so many added
// weeks stop at the int16 maximum.
void clsMngKingdom::Investment(int16_t construction, int16_t add_week) {
    clsConstruction& building = constructions_.Item(IdKey(construction));
    building.propInvestment(ClampTo<int16_t>(int32_t{building.propInvestment()} + add_week));
}

// The land type is read before Remove because building refers into constructions_. The tile link
// is cleared while the building still exists, so TileOfConstruction can still find the tile by its
// ID.
void clsMngKingdom::Pulldown(int16_t construction) {
    const std::string key = IdKey(construction);
    const clsConstruction& building = constructions_.Item(key);
    if (building.PropLandType() == kSiteTile) {
        if (clsTile* tile = TileOfConstruction(construction)) SetTileConstruction(*tile, 0);
    }
    constructions_.Remove(key);
}

}  // namespace ruvo
