// The kingdom's save text: six sections joined by "/" (values, tiles, placed buildings,
// milestones, areas, building types); records joined by ":", fields by ";". A text is read
// completely and checked before anything of the running game changes.
#include <algorithm>
#include <map>
#include <set>

#include "foundation/keyed_collection.h"
#include "foundation/save_text.h"
#include "kingdom/mng_kingdom.h"

namespace ruvo {

std::string clsMngKingdom::GetSaveData() const {
    std::string values;
    for (const clsHiddenData* store : {&population_, &price_of_land_, &affluence_, &north_, &south_, &west_, &east_, &date_}) {
        values += std::to_string(store->GetData()) + ":";
    }
    values += army_research_ + ":" + std::to_string(quest_id_) + ":" + BooleanText(quest_done_) + ":" +
              std::to_string(history_count_) + ":" + std::to_string(next_construction_id_);
    return values + "/" + JoinRecords(tiles_, [](const clsTile& tile) { return tile.GetSaveData(); }) + "/" +
           JoinRecords(constructions_, [](const clsConstruction& building) { return building.GetSaveData(); }) + "/" +
           JoinRecords(histories_, [](const clsHistory& history) { return history.GetSaveData(); }) + "/" +
           JoinRecords(areas_, [](const clsArea& area) {
               return std::to_string(area.PropID()) + ";" + BooleanText(area.PropOpenFLG());
           }) +
           "/" + JoinRecords(constructs_, [](const clsConstruct& type) {
               return std::to_string(type.PropID()) + ";" + BooleanText(type.PropOpenFLG());
           });
}

clsMngKingdom::SaveSection clsMngKingdom::ReadSaveData(std::string_view strData) const {
    SaveSection state;
    const SaveFields sections = SaveFields::Exactly(strData, '/', 6, "kingdom section");

    const SaveFields values = SaveFields::Exactly(sections.Text(0), ':', 13, "kingdom values");
    // Each value within its store's bounds: no step of the game takes one outside them.
    const std::array<const clsHiddenData*, 8> stores = {&population_, &price_of_land_, &affluence_, &north_,
                                                        &south_,      &west_,          &east_,      &date_};
    for (std::size_t i = 0; i < 8; ++i) state.values[i] = values.Int32(i, stores[i]->Min(), stores[i]->Max());
    state.army_research = values.Text(8);
    state.quest_id = values.Int16(9);
    state.quest_done = values.Boolean(10);
    state.history_count = values.Int16(11);
    state.next_construction_id = values.Int16(12);
    // A request the tables do not hold could never be looked up.
    if (state.quest_id < 0 || (state.quest_id > 0 && !quests_.Contains(IdKey(state.quest_id)))) {
        throw SaveTextError("request " + std::to_string(state.quest_id) + " is not in the tables");
    }
    if (state.history_count < 0 || state.next_construction_id < 0) throw SaveTextError("a negative counter");

    // Every tile of the map once; a record naming no tile of this map is passed over.
    SavedIds tiles_named("tile");
    std::vector<int16_t> tile_buildings(tiles_.Count());
    for (const std::string_view record : SaveRecords(sections.Text(1))) {
        const SaveFields tile_fields = SaveFields::Exactly(record, ';', 9, "tile record");
        std::array<int16_t, 9> fields{};
        for (std::size_t i = 0; i < 9; ++i) fields[i] = tile_fields.Int16(i);
        const clsTile* tile = FindTile(fields[0], fields[1], fields[2]);
        const std::string place =
            std::to_string(fields[0]) + "-" + std::to_string(fields[1]) + "-" + std::to_string(fields[2]);
        if (!tiles_named.Take(place, tile != nullptr)) continue;
        const int16_t item = fields[3], research = fields[4], construct = fields[5];
        const int16_t material = fields[6], unit = fields[7], land = fields[8];
        // Only what the game writes: explored 0 to 100, material 0 (none) to 9, no negative ID, and a
        // land type of the tables, whose name and picture the map looks up by key.
        if (item < 0 || research < 0 || research > 100 || construct < 0 || material < 0 || material > 9 || unit < 0 ||
            !lands_.Contains(IdKey(land))) {
            throw SaveTextError("tile record \"" + std::string(record) + "\" holds a value the game never writes");
        }
        const auto index = static_cast<std::size_t>((tile->PropArea() - 1) * 40 + (tile->PropRow() - 1) * 8 + (tile->PropCol() - 1));
        state.tiles.push_back({index, {item, research, construct, material, unit, land}});
        tile_buildings[index] = construct;
    }
    tiles_named.RequireAll(tiles_.Count());

    std::set<int16_t> building_ids;
    for (const std::string_view record : SaveRecords(sections.Text(2))) {
        const SaveFields fields = SaveFields::Exactly(record, ';', 7, "building record");
        // Weeks left below 0 would never reach "finished", and a site other than the capital or a
        // tile would leave a building that no list shows and nothing can demolish.
        const SaveSection::Building building{fields.Int16(0),
                                             fields.Int16(1),
                                             fields.Int16(2),
                                             static_cast<int16_t>(fields.Int32(3, 0, 32767)),
                                             fields.Int32(4, 0, 2147483647),
                                             fields.Int16(5),
                                             fields.Int32(6, kSiteCapital, kSiteTile)};
        // Every building needs its own key and a type the tables know.
        if (building.id < 1 || !building_ids.insert(building.id).second) {
            throw SaveTextError("building " + std::to_string(building.id) + " has no key of its own");
        }
        if (!constructs_.Contains(IdKey(building.construct))) {
            throw SaveTextError("building type " + std::to_string(building.construct) + " is not in the tables");
        }
        state.buildings.push_back(building);
    }
    // A new building takes the next ID, which must not be in use (at the counter's end it stays put).
    if (!building_ids.empty() && *building_ids.rbegin() >= state.next_construction_id && state.next_construction_id != 32767) {
        throw SaveTextError("the next building ID is already in use");
    }
    // Buildings and tiles name each other one to one: every tile's building is a restored one, a
    // tile building stands on exactly one tile and a capital building on none. Otherwise a building
    // would never produce, or its demolition would leave a tile naming a removed ID.
    std::map<int16_t, int> tiles_naming;
    for (const int16_t building : tile_buildings) {
        if (building < 1) continue;
        if (!building_ids.contains(building)) throw SaveTextError("a tile names building " + std::to_string(building));
        ++tiles_naming[building];
    }
    for (const SaveSection::Building& building : state.buildings) {
        if (tiles_naming[building.id] != (building.land_type == kSiteTile ? 1 : 0)) {
            throw SaveTextError("building " + std::to_string(building.id) + " and the tiles disagree on its site");
        }
    }

    // Every milestone of the tables once; one the tables lack is passed over.
    SavedIds milestones_named("milestone");
    for (const std::string_view record : SaveRecords(sections.Text(3))) {
        const SaveFields fields = SaveFields::Exactly(record, ';', 3, "milestone record");
        const int16_t id = fields.Int16(0);
        const int32_t turn = fields.Int32(1);
        const int16_t count = fields.Int16(2);
        // A milestone is open (0) or was reached before the counter: any other number would drop
        // out of the chronicle and be handed out again.
        if (count < 0 || (count > 0 && count >= state.history_count)) {
            throw SaveTextError("milestone " + std::to_string(id) + " was reached in an order the counter has not given");
        }
        const auto found = std::find_if(histories_.begin(), histories_.end(),
                                        [&](const clsHistory& history) { return history.PropID() == id; });
        if (!milestones_named.Take(id, found != histories_.end())) continue;
        state.milestones.push_back({static_cast<std::size_t>(found - histories_.begin()), turn, count});
    }
    milestones_named.RequireAll(histories_.size());

    // Every area and every building type once with its open flag; IDs the tables lack are passed over.
    for (std::size_t section = 4; section <= 5; ++section) {
        const bool areas = section == 4;
        SavedIds named(areas ? "area" : "building type");
        for (const std::string_view record : SaveRecords(sections.Text(section))) {
            const SaveFields fields = SaveFields::Exactly(record, ';', 2, "open flag record");
            const int16_t id = fields.Int16(0);
            const bool open = fields.Boolean(1);
            const bool known = areas ? areas_.Contains(IdKey(id)) : constructs_.Contains(IdKey(id));
            if (named.Take(id, known) && open) (areas ? state.open_areas : state.open_constructs).push_back(id);
        }
        named.RequireAll(areas ? areas_.Count() : constructs_.Count());
    }
    return state;
}

void clsMngKingdom::ApplySaveData(SaveSection state) {
    const std::array<clsHiddenData*, 8> stores = {&population_, &price_of_land_, &affluence_, &north_,
                                                  &south_,      &west_,          &east_,      &date_};
    for (std::size_t i = 0; i < stores.size(); ++i) stores[i]->SetData(state.values[i]);
    army_research_ = state.army_research;
    quest_id_ = state.quest_id;
    quest_done_ = state.quest_done;
    history_count_ = state.history_count;
    next_construction_id_ = state.next_construction_id;
    transport_overflow_ = false;

    for (const auto& tile : state.tiles) {
        const auto& f = tile.fields;
        tiles_.At(tile.position).SetSaveData(f[0], f[1], f[2], f[3], f[4], f[5]);
    }
    IndexTileConstructions();

    constructions_.Clear();
    for (const auto& saved : state.buildings) {
        clsConstruction building(pool_random_);
        building.SetSaveData(saved.id, saved.construct, saved.constructer, saved.build, saved.exp, saved.investment,
                             saved.land_type);
        constructions_.Add(IdKey(saved.id), std::move(building));
    }

    for (const auto& milestone : state.milestones) histories_[milestone.position].SetSaveData(milestone.turn, milestone.count);

    for (clsArea& area : areas_) area.Init();
    for (const int16_t id : state.open_areas) areas_.Item(IdKey(id)).AreaOpen();

    for (clsConstruct& type : constructs_) type.DataInit();
    for (const int16_t id : state.open_constructs) OpenConstruct(id);
}

bool clsMngKingdom::SetSaveData(std::string_view strData) {
    try {
        ApplySaveData(ReadSaveData(strData));
        return true;
    } catch (const SaveTextError&) {
        return false;
    }
}

}  // namespace ruvo
