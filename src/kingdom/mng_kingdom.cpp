// The kingdom manager's construction, named values, calendar and the look-ups the other parts
// share.
#include "kingdom/mng_kingdom.h"

#include <utility>

#include "foundation/app_title.h"
#include "kingdom/calendar.h"

namespace ruvo {

// Every protected store draws from pool_random, which keeps the game's rule draws in random_ apart
// from the stores' pools. The tables arrive later through SetData, and the neighbours through
// Wire.
clsMngKingdom::clsMngKingdom(RandomSource& random, RandomSource& pool_random, const SettingsReader& settings)
    : random_(random),
      pool_random_(pool_random),
      settings_(settings),
      population_(pool_random),
      price_of_land_(pool_random),
      affluence_(pool_random),
      north_(pool_random),
      south_(pool_random),
      west_(pool_random),
      east_(pool_random),
      date_(pool_random) {
    // The stores in the game's order; the week counter keeps the store's default maximum.
    const std::array<std::pair<clsHiddenData*, int32_t>, 8> stores = {{{&population_, 10000000},
                                                                       {&price_of_land_, 100000},
                                                                       {&affluence_, 999},
                                                                       {&north_, 2500},
                                                                       {&south_, 100},
                                                                       {&west_, 250},
                                                                       {&east_, 2500},
                                                                       {&date_, 0}}};
    // Each store gets the same ClassInit. A maximum of 0, used only for date_, skips Max, so the
    // week counter keeps the store's default limit.
    for (const auto& [store, maximum] : stores) {
        store->ClassInit(100, kApplicationTitle);
        if (maximum > 0) store->Max(maximum);
    }
    // The 400 tiles, area by area, row by row; the capital has none.
    for (int16_t area = 1; area <= 10; ++area) {
        for (int16_t row = 1; row <= 5; ++row) {
            for (int16_t col = 1; col <= 8; ++col) {
                clsTile tile;
                tile.SetArea(area, row, col);
                // The keys run from "ID1:1:1" to "ID10:5:8" with no zero padding. Only the
                // insertion order matters to FindTile and SetTileConstruction, which compute
                // positions instead of looking up these keys.
                tiles_.Add("ID" + std::to_string(area) + ":" + std::to_string(row) + ":" + std::to_string(col), tile);
            }
        }
    }
}

// The pointers are not owned and stay null until this runs. DataGet for population or affluence,
// and WeeklyRandom, dereference them without a check, so those calls need Wire first.
void clsMngKingdom::Wire(PeopleServices& people, ItemServices& items, BattleServices& battle,
                         MapNotices& map_notices, const clsHiddenData& weekly_random) {
    people_ = &people;
    items_ = &items;
    battle_ = &battle;
    map_notices_ = &map_notices;
    weekly_random_ = &weekly_random;
}

// --- Named values ------------------------------------------------------------------------------

clsHiddenData* clsMngKingdom::Store(std::string_view key) {
    // Delegates to the const overload and removes const again, which is sound because *this is not
    // const here.
    return const_cast<clsHiddenData*>(std::as_const(*this).Store(key));
}

const clsHiddenData* clsMngKingdom::Store(std::string_view key) const {
    if (key == "population") return &population_;
    if (key == "priceofland") return &price_of_land_;
    if (key == "affluence") return &affluence_;
    if (key == "北方面") return &north_;
    if (key == "南方面") return &south_;
    if (key == "西方面") return &west_;
    if (key == "東方面") return &east_;
    if (key == "date") return &date_;
    // An unknown key gives nullptr, which DataSet and DataGetAsLong treat as "do nothing" or 0.
    return nullptr;
}

// The result is dereferenced without a null check, so Value needs a key that Store knows. DataGet
// calls it only for the four direction keys.
int32_t clsMngKingdom::Value(std::string_view key) const { return Store(key)->GetData(); }

int32_t clsMngKingdom::WeeklyRandom() const { return weekly_random_->GetData(); }

void clsMngKingdom::DataSet(std::string_view key, int32_t value, int32_t mode) {
    // An unknown key is silently ignored, and mode is passed to MethodCalc unchanged.
    if (clsHiddenData* store = Store(key)) store->MethodCalc(mode, value);
}

int32_t clsMngKingdom::DataGetAsLong(std::string_view key) const {
    // The order matters: "turn" and "construction" are computed here, and "date" returns 0 before
    // the store lookup could return the counter.
    if (key == "turn") return date_.GetData();
    if (key == "construction") return GetCityConstructionCount();
    if (key == "date") return 0;  // the counter is read as "turn"
    if (const clsHiddenData* store = Store(key)) return store->GetData();
    return 0;
}

std::string clsMngKingdom::DataGet(std::string_view key) const {
    if (key == "北方面" || key == "南方面" || key == "西方面" || key == "東方面") return std::to_string(Value(key));
    if (key == "turn") return std::to_string(date_.GetData());
    if (key == "construction") return std::to_string(GetCityConstructionCount());
    if (key == "population") {
        const int32_t population = population_.GetData();
        // Without people the progress has nothing to be measured against.
        const std::string progress = population == 0 ? "(0%)" : items_->GetKingdomData(1, population);
        // For example, a population of 1200 gives "1200人" followed by the text from
        // GetKingdomData(1, 1200).
        return std::to_string(population) + "人" + progress;
    }
    if (key == "affluence") return std::to_string(affluence_.GetData()) + "pt" + items_->GetKingdomData(2, 0);
    if (key == "priceofland") return std::to_string(price_of_land_.GetData()) + "エニス";
    // The call is qualified so it reaches the free function and not this class's member of the
    // same name.
    if (key == "date") return ruvo::DecodeDate(date_.GetData(), true);
    if (key == "armyresearch") return army_research_;
    // Any other key gives an empty text.
    return "";
}

int16_t clsMngKingdom::GetYear() const { return CalendarYear(date_.GetData()); }
int16_t clsMngKingdom::GetMonth() const { return CalendarMonth(date_.GetData()); }
int16_t clsMngKingdom::GetWeek() const { return CalendarWeek(date_.GetData()); }

std::string clsMngKingdom::DecodeDate(int32_t lngTurn, bool blKingdom) const {
    // Without the ruvo:: qualifier, name lookup would find this member first and the call would
    // recurse forever.
    return ruvo::DecodeDate(lngTurn, blKingdom);
}

// --- Shared look-ups ---------------------------------------------------------------------------

const clsTile* clsMngKingdom::FindTile(int16_t area, int16_t row, int16_t col) const {
    // The tiles lie area by area, row by row, so a place's position is computed, not searched.
    if (area < 1 || area > 10 || row < 1 || row > 5 || col < 1 || col > 8) return nullptr;
    // For example, area 2, row 3, column 4 gives 40 + 16 + 3 = 59. Positions run from 0 to 399,
    // which holds only while tiles_ keeps the constructor's insertion order.
    return &tiles_.At(static_cast<std::size_t>((area - 1) * 40 + (row - 1) * 8 + (col - 1)));
}

clsTile* clsMngKingdom::FindTile(int16_t area, int16_t row, int16_t col) {
    return const_cast<clsTile*>(std::as_const(*this).FindTile(area, row, col));
}

const clsTile* clsMngKingdom::TileOfConstruction(int16_t construction_id) const {
    // Building 0 is "no building": asking for it would find the first empty tile.
    if (construction_id < 1 || static_cast<std::size_t>(construction_id) >= construction_tiles_.size()) return nullptr;
    // The index has a slot for every ID up to the highest one placed. A slot of -1 is an ID with
    // no tile, such as a cleared building or one never put on the map.
    const int16_t position = construction_tiles_[static_cast<std::size_t>(construction_id)];
    return position < 0 ? nullptr : &tiles_.At(static_cast<std::size_t>(position));
}

clsTile* clsMngKingdom::TileOfConstruction(int16_t construction_id) {
    return const_cast<clsTile*>(std::as_const(*this).TileOfConstruction(construction_id));
}

void clsMngKingdom::SetTileConstruction(clsTile& tile, int16_t construction_id) {
    // The tiles lie area by area, row by row (as FindTile counts them).
    const auto position = static_cast<int16_t>((tile.PropArea() - 1) * 40 + (tile.PropRow() - 1) * 8 + tile.PropCol() - 1);
    // The old building's entry is reset first, so its ID no longer points at this tile once the
    // tile is reassigned.
    if (const int16_t old = tile.propConstruct(); old > 0 && static_cast<std::size_t>(old) < construction_tiles_.size()) {
        construction_tiles_[static_cast<std::size_t>(old)] = -1;
    }
    tile.propConstruct(construction_id);
    // An ID below 1 only clears the tile and adds no index entry.
    if (construction_id < 1) return;
    if (static_cast<std::size_t>(construction_id) >= construction_tiles_.size()) {
        // New slots are filled with -1. For example, placing ID 7 into an index of size 3 grows it
        // to size 8, leaving slots 3 to 6 at -1.
        construction_tiles_.resize(static_cast<std::size_t>(construction_id) + 1, -1);
    }
    // The position is at most 399, so it fits in int16_t.
    construction_tiles_[static_cast<std::size_t>(construction_id)] = position;
}

// When two tiles hold the same building ID, the later tile wins.
void clsMngKingdom::IndexTileConstructions() {
    construction_tiles_.clear();
    for (std::size_t position = 0; position < tiles_.Count(); ++position) {
        const int16_t construction_id = tiles_.At(position).propConstruct();
        if (construction_id < 1) continue;
        if (static_cast<std::size_t>(construction_id) >= construction_tiles_.size()) {
            construction_tiles_.resize(static_cast<std::size_t>(construction_id) + 1, -1);
        }
        construction_tiles_[static_cast<std::size_t>(construction_id)] = static_cast<int16_t>(position);
    }
}

const clsConstruct* clsMngKingdom::FindConstruct(int16_t construct_id) const {
    // This is a linear scan by ID and gives nullptr when no type matches.
    for (const clsConstruct& type : constructs_) {
        if (type.PropID() == construct_id) return &type;
    }
    return nullptr;
}

const clsArea* clsMngKingdom::FindArea(int16_t area_id) const {
    for (const clsArea& area : areas_) {
        if (area.PropID() == area_id) return &area;
    }
    return nullptr;
}

const clsConstruct& clsMngKingdom::TypeOf(const clsConstruction& building) const {
    // Unlike FindConstruct, this has no null path, so the building's type must be loaded in
    // constructs_.
    return constructs_.Item(IdKey(building.propConstruct()));
}

}  // namespace ruvo
