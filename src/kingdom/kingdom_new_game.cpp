// A new kingdom: starting values, the first army direction and request, the land and materials
// of the 400 tiles and the buried items. The steps run in a fixed order, which fixes the order
// of the random draws.
#include "foundation/common_routines.h"
#include "kingdom/mng_kingdom.h"

namespace ruvo {
namespace {

// A scripted random source may keep naming an occupied tile; after this many draws the first
// free tile of the area is taken instead of drawing forever.
constexpr int kMaxDraws = 10000;

}  // namespace

void clsMngKingdom::DataInit() {
    for (clsArea& area : areas_) area.Init();
    for (clsHistory& history : histories_) history.Init();
    for (clsConstruct& type : constructs_) type.DataInit();
    OpenConstruct(kItemFinderType);

    population_.SetData(100);
    price_of_land_.SetData(500);
    affluence_.SetData(0);
    north_.SetData(0);
    south_.SetData(0);
    west_.SetData(0);
    east_.SetData(0);
    date_.SetData(0);

    history_count_ = 1;
    next_construction_id_ = 1;

    ArmyResearchDeside();
    MonthlyQuest();

    for (clsTile& tile : tiles_) {
        tile.Init();
        tile.propLand(RollLand(tile.PropArea(), tile.PropRow()));
        const clsLand* land = lands_.Find(IdKey(tile.propLand()));
        const int32_t rare_mask = land == nullptr ? 0 : land->PropRheaMaterial();
        const int32_t common_mask = land == nullptr ? 0 : land->PropMaterial();
        int16_t material = RollTileMaterial(tile.PropArea(), rare_mask, true, tile.propLand());
        if (material == 0) material = RollTileMaterial(tile.PropArea(), common_mask, false, tile.propLand());
        tile.PropMaterial(material);
    }
    IndexTileConstructions();

    // The loader allows at most 40 items per area, so a free tile always exists.
    for (const clsAreaItem& item : area_items_) {
        clsTile* free_tile = nullptr;
        for (int draws = 0; draws < kMaxDraws && free_tile == nullptr; ++draws) {
            const int16_t row = RandRange(random_, 1, 5);
            const int16_t col = RandRange(random_, 1, 8);
            clsTile* tile = FindTile(item.PropAreaID(), row, col);
            if (tile != nullptr && tile->PropItem() == 0) free_tile = tile;
        }
        for (int16_t row = 1; row <= 5 && free_tile == nullptr; ++row) {
            for (int16_t col = 1; col <= 8 && free_tile == nullptr; ++col) {
                clsTile* tile = FindTile(item.PropAreaID(), row, col);
                if (tile != nullptr && tile->PropItem() == 0) free_tile = tile;
            }
        }
        if (free_tile != nullptr) free_tile->PropItem(item.PropItemID());
    }

    constructions_.Clear();
}

int16_t clsMngKingdom::RollLand(int16_t area, int16_t row) {
    switch (area) {
        case 1:
        case 2:
        case 5: {
            const int16_t r = RandRange(random_, 0, 11);
            if (r <= 4) return 1;
            if (r <= 9) return 2;
            if (r == 10) return 3;
            return RandRange(random_, 1, 100) % 2 != 0 ? 5 : 4;
        }
        case 3:
            // The coast: sands along the first row, sea below.
            return row == 1 ? 6 : 7;
        case 4:
        case 8: {
            const int16_t r = RandRange(random_, 0, 10);
            if (r <= 4) return 5;
            if (r <= 6) return 1;
            if (r <= 8) return 2;
            return r == 9 ? 4 : 3;
        }
        case 6:
        case 7: {
            const int16_t r = RandRange(random_, 0, 10);
            if (r <= 5) return 3;
            if (r <= 7) return 2;
            if (r == 8) return 4;
            return r == 9 ? 8 : 1;
        }
        default: {  // 9 and 10, the mountains
            const int16_t r = RandRange(random_, 0, 11);
            if (r <= 7) return 8;
            if (r <= 9) return 3;
            return r == 10 ? 4 : 5;
        }
    }
}

int16_t clsMngKingdom::RollTileMaterial(int16_t area, int32_t mask, bool rare, int16_t land) {
    if (mask == 0) return 0;
    std::vector<int16_t> candidates;
    for (int16_t n = 1; n <= 9; ++n) {
        if (MaskHas(mask, n)) candidates.push_back(n);
    }
    // A mask with none of the nine material bits leaves nothing to pick (the loader refuses it).
    if (candidates.empty()) return 0;
    int16_t pick = candidates[static_cast<std::size_t>(
        RandRange(random_, 0, static_cast<int16_t>(candidates.size() - 1)))];
    int32_t chance = rare ? 5 : 25;
    if (area == 1) chance = rare ? 0 : 20;
    if (area == 9 || area == 10) chance = rare ? 12 : 25;
    if (RandRange(random_, 0, 100) >= chance) return 0;
    if (area == 1) {
        // The home area holds only the common materials of the first weeks.
        if (land == 1 && pick == 2) pick = 1;
        if (land == 2 && pick == 8) pick = 9;
        if (land == 4 && pick == 8) pick = 1;
        if (land == 3 || land == 5) return 0;
    }
    return pick;
}

}  // namespace ruvo
