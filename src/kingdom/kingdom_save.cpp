// The kingdom's save text: six sections joined by "/" (values, tiles, placed buildings,
// milestones, areas, building types); records joined by ":", fields by ";". A text is read
// completely and checked before anything of the running game changes.
#include <set>

#include "foundation/keyed_collection.h"
#include "foundation/numbers.h"
#include "kingdom/mng_kingdom.h"

namespace ruvo {
namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (true) {
        const auto end = text.find(separator);
        parts.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return parts;
}

// The non-empty records of a section, each cut into at least `fields` fields.
bool Records(std::string_view section, std::size_t fields, std::vector<std::vector<std::string_view>>& records) {
    for (const std::string_view record : Split(section, ':')) {
        if (record.empty()) continue;
        records.push_back(Split(record, ';'));
        if (records.back().size() < fields) return false;
    }
    return true;
}

std::optional<bool> ReadBoolean(std::string_view text) {
    const std::string folded = FoldKeyCase(text);
    if (folded == "true") return true;
    if (folded == "false") return false;
    return std::nullopt;
}

const char* BooleanText(bool value) { return value ? "True" : "False"; }

template <typename Records, typename Text>
std::string JoinRecords(const Records& records, Text text) {
    std::string joined;
    for (const auto& record : records) {
        if (!joined.empty()) joined += ':';
        joined += text(record);
    }
    return joined;
}

}  // namespace

struct clsMngKingdom::SavedState {
    std::array<int32_t, 8> values{};
    std::string army_research;
    int16_t quest_id = 0;
    bool quest_done = false;
    int16_t history_count = 0;
    int16_t next_construction_id = 0;
    struct TileFields {
        std::size_t position;
        std::array<int16_t, 6> fields;
    };
    std::vector<TileFields> tiles;
    struct Building {
        int16_t id, construct, constructer, build;
        int32_t exp;
        int16_t investment;
        int32_t land_type;
    };
    std::vector<Building> buildings;
    struct Milestone {
        int16_t id;
        int32_t turn;
        int16_t count;
    };
    std::vector<Milestone> milestones;
    std::vector<int16_t> open_areas;
    std::vector<int16_t> open_constructs;
};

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

bool clsMngKingdom::ReadSave(std::string_view text, SavedState& state) const {
    const auto sections = Split(text, '/');
    if (sections.size() != 6) return false;

    const auto values = Split(sections[0], ':');
    if (values.size() != 13) return false;
    for (std::size_t i = 0; i < 8; ++i) {
        const auto value = ParseInt32(values[i]);
        if (!value) return false;
        state.values[i] = *value;
    }
    state.army_research = values[8];
    const auto quest_id = ParseInt16(values[9]);
    const auto quest_done = ReadBoolean(values[10]);
    const auto history_count = ParseInt16(values[11]);
    const auto next_id = ParseInt16(values[12]);
    if (!quest_id || !quest_done || !history_count || !next_id) return false;
    // A request the tables do not hold could never be looked up.
    if (*quest_id < 0 || (*quest_id > 0 && !quests_.Contains(IdKey(*quest_id)))) return false;
    if (*history_count < 0 || *next_id < 0) return false;
    state.quest_id = *quest_id;
    state.quest_done = *quest_done;
    state.history_count = *history_count;
    state.next_construction_id = *next_id;

    std::vector<std::vector<std::string_view>> records;
    if (!Records(sections[1], 9, records)) return false;
    std::vector<int16_t> tile_buildings(tiles_.Count());
    for (std::size_t i = 0; i < tiles_.Count(); ++i) tile_buildings[i] = tiles_.At(i).propConstruct();
    for (const auto& record : records) {
        std::array<int16_t, 9> fields{};
        for (std::size_t i = 0; i < 9; ++i) {
            const auto value = ParseInt16(record[i]);
            if (!value) return false;
            fields[i] = *value;
        }
        const clsTile* tile = FindTile(fields[0], fields[1], fields[2]);
        if (tile == nullptr) continue;  // names no tile of this map
        const auto index = static_cast<std::size_t>((tile->PropArea() - 1) * 40 + (tile->PropRow() - 1) * 8 + (tile->PropCol() - 1));
        state.tiles.push_back({index, {fields[3], fields[4], fields[5], fields[6], fields[7], fields[8]}});
        tile_buildings[index] = fields[5];
    }

    records.clear();
    if (!Records(sections[2], 7, records)) return false;
    std::set<int16_t> building_ids;
    for (const auto& record : records) {
        const auto id = ParseInt16(record[0]);
        const auto construct = ParseInt16(record[1]);
        const auto constructer = ParseInt16(record[2]);
        const auto build = ParseInt16(record[3]);
        const auto exp = ParseInt32(record[4]);
        const auto investment = ParseInt16(record[5]);
        const auto land_type = ParseInt32(record[6]);
        if (!id || !construct || !constructer || !build || !exp || !investment || !land_type) return false;
        // Every building needs its own key and a type the tables know.
        if (*id < 1 || !building_ids.insert(*id).second) return false;
        if (!constructs_.Contains(IdKey(*construct))) return false;
        state.buildings.push_back({*id, *construct, *constructer, *build, *exp, *investment, *land_type});
    }
    // A new building takes the next ID, which must not be in use (at the counter's end it stays put).
    if (!building_ids.empty() && *building_ids.rbegin() >= state.next_construction_id && state.next_construction_id != 32767) {
        return false;
    }
    // Every tile's building must be one of the restored buildings.
    for (const int16_t building : tile_buildings) {
        if (building > 0 && !building_ids.contains(building)) return false;
    }

    records.clear();
    if (!Records(sections[3], 3, records)) return false;
    for (const auto& record : records) {
        const auto id = ParseInt16(record[0]);
        const auto turn = ParseInt32(record[1]);
        const auto count = ParseInt16(record[2]);
        if (!id || !turn || !count) return false;
        state.milestones.push_back({*id, *turn, *count});
    }

    for (std::size_t section = 4; section <= 5; ++section) {
        records.clear();
        if (!Records(sections[section], 2, records)) return false;
        for (const auto& record : records) {
            const auto id = ParseInt16(record[0]);
            const auto open = ReadBoolean(record[1]);
            if (!id || !open) return false;
            if (*open) (section == 4 ? state.open_areas : state.open_constructs).push_back(*id);
        }
    }
    return true;
}

void clsMngKingdom::ApplySave(SavedState& state) {
    const std::array<clsHiddenData*, 8> stores = {&population_, &price_of_land_, &affluence_, &north_,
                                                  &south_,      &west_,          &east_,      &date_};
    for (std::size_t i = 0; i < stores.size(); ++i) stores[i]->SetData(state.values[i]);
    army_research_ = state.army_research;
    quest_id_ = state.quest_id;
    quest_done_ = state.quest_done;
    history_count_ = state.history_count;
    next_construction_id_ = state.next_construction_id;

    for (const auto& tile : state.tiles) {
        const auto& f = tile.fields;
        tiles_.At(tile.position).SetSaveData(f[0], f[1], f[2], f[3], f[4], f[5]);
    }

    constructions_.Clear();
    for (const auto& saved : state.buildings) {
        clsConstruction building(pool_random_);
        building.SetSaveData(saved.id, saved.construct, saved.constructer, saved.build, saved.exp, saved.investment,
                             saved.land_type);
        constructions_.Add(IdKey(saved.id), std::move(building));
    }

    for (const auto& milestone : state.milestones) {
        for (clsHistory& history : histories_) {
            if (history.PropID() == milestone.id) {
                history.SetSaveData(milestone.turn, milestone.count);
                break;
            }
        }
    }

    for (clsArea& area : areas_) area.Init();
    for (const int16_t id : state.open_areas) {
        for (clsArea& area : areas_) {
            if (area.PropID() == id) {
                area.AreaOpen();
                break;
            }
        }
    }

    for (clsConstruct& type : constructs_) type.DataInit();
    for (const int16_t id : state.open_constructs) OpenConstruct(id);
}

bool clsMngKingdom::SetSaveData(std::string_view strData) {
    SavedState state;
    if (!ReadSave(strData, state)) return false;
    ApplySave(state);
    return true;
}

}  // namespace ruvo
