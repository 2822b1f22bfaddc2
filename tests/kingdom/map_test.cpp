// A new kingdom's map: deterministic generation, the invariants every seed keeps, the tile
// queries and exploration.
#include <set>

#include "kingdom/kingdom_fixture.h"

namespace ruvo::test {
namespace {

// Every test below runs on the KingdomTest members (kingdom, random, pool, settings and the wired
// people, items, battle, window and weekly objects).
class Map : public KingdomTest {};

// Two kingdoms with equal tables, equal wiring and the same pinned draws must give identical save
// texts, so map generation and the starting values depend only on those inputs.
TEST_F(Map, SameSeedSameKingdom) {
    PinnedRandom other_random(7);
    clsMngKingdom other(other_random, pool, settings);
    LoadFixtureTables(other);
    // Tables are loaded and the kingdom is wired before DataInit, the order every kingdom built in
    // these tests follows.
    other.Wire(people, items, battle, window, weekly);
    kingdom.DataInit();
    other.DataInit();
    EXPECT_EQ(kingdom.GetSaveData(), other.GetSaveData());
}

TEST_F(Map, InvariantsHoldForManySeeds) {
    // Both counters are summed over all 150 seeds, because any single seed may legitimately place
    // no material at all.
    int home_materials = 0;
    int rare_materials = 0;  // material 9 is rare on plains and meadows; 7 in the mountains
    for (uint32_t seed = 1; seed <= 150; ++seed) {
        PinnedRandom seeded(seed);
        clsMngKingdom k(seeded, pool, settings);
        LoadFixtureTables(k);
        k.Wire(people, items, battle, window, weekly);
        k.DataInit();
        std::set<int16_t> items_found;
        for (const clsTile& tile : k.Tiles()) {
            const int16_t area = tile.PropArea();
            const int16_t land = tile.propLand();
            const int16_t material = tile.PropMaterial();
            // Any failing expectation in this tile's checks reports the seed and the tile's save
            // record, so a broken seed can be replayed.
            SCOPED_TRACE("seed " + std::to_string(seed) + " tile " + tile.GetSaveData());
            // A freshly generated tile is unexplored, has no party on it and has no building.
            EXPECT_EQ(tile.propResearch(), 0);
            EXPECT_EQ(tile.PropUnit(), 0);
            EXPECT_EQ(tile.propConstruct(), 0);
            // The coast: sands in row 1, sea below.
            if (area == 3) {
                EXPECT_EQ(land, tile.PropRow() == 1 ? 6 : 7);
            }
            // The permitted land types for each area; every area not named in the first three
            // branches falls to the last set, {3, 4, 5, 8}.
            const std::set<int16_t> lands_of_area = area == 1 || area == 2 || area == 5 || area == 4 || area == 8
                                                        ? std::set<int16_t>{1, 2, 3, 4, 5}
                                                    : area == 6 || area == 7 ? std::set<int16_t>{1, 2, 3, 4, 8}
                                                    : area == 3              ? std::set<int16_t>{6, 7}
                                                                             : std::set<int16_t>{3, 4, 5, 8};
            EXPECT_TRUE(lands_of_area.contains(land));
            // A material of 0 means the tile holds none, so it is neither counted nor checked.
            if (material != 0) {
                home_materials += area == 1 ? 1 : 0;
                // This matches the rare rule in the comment at the top of the test: material 9
                // outside the home area, or material 7 on land 8.
                rare_materials += (area != 1 && material == 9) || (land == 8 && material == 7) ? 1 : 0;
                // The land type's PropMaterial mask lists its common materials; outside the home
                // area its PropRheaMaterial mask is accepted as well.
                const clsLand& type = k.Lands().Item(IdKey(land));
                if (area == 1) {
                    // No rare material at home, none on hills and forests, and the home remaps
                    // (2 becomes 1 on land 1, 8 becomes 9 on land 2 and 1 on land 4).
                    EXPECT_NE(land, 3);
                    EXPECT_NE(land, 5);
                    std::set<int16_t> allowed;
                    // Each material in the mask is mapped through the home remaps. For example, if
                    // land 1's mask has bit 2, the allowed set gains 1 instead of 2, so a home
                    // tile on land 1 holding material 2 fails.
                    for (int16_t n = 1; n <= 9; ++n) {
                        if (!MaskHas(type.PropMaterial(), n)) continue;
                        int16_t placed = n;
                        if (land == 1 && n == 2) placed = 1;
                        if (land == 2 && n == 8) placed = 9;
                        if (land == 4 && n == 8) placed = 1;
                        allowed.insert(placed);
                    }
                    EXPECT_TRUE(allowed.contains(material));
                } else {
                    EXPECT_TRUE(MaskHas(type.PropMaterial(), material) || MaskHas(type.PropRheaMaterial(), material));
                }
            }
            if (tile.PropItem() != 0) {
                // Each buried item lies once, on a tile of its own area.
                EXPECT_TRUE(items_found.insert(tile.PropItem()).second);
                // Every area-item record with this item ID must name the tile's own area, not just
                // the first matching record.
                for (const clsAreaItem& item : k.AreaItems()) {
                    if (item.PropItemID() == tile.PropItem()) {
                        EXPECT_EQ(item.PropAreaID(), area);
                    }
                }
            }
        }
        // The number of distinct items on the map must equal the number of area-item records, so
        // no record is left unplaced.
        EXPECT_EQ(items_found.size(), k.AreaItems().size()) << seed;
        EXPECT_EQ(k.DataGetAsLong("population"), 100);
        EXPECT_EQ(k.DataGetAsLong("priceofland"), 500);
        EXPECT_EQ(k.GetOpenTileNum(), 0);
        EXPECT_NE(k.DataGet("armyresearch"), "");
        EXPECT_GT(k.GetMonthlyQuest(), 0);
    }
    // The rolls do place materials, common and rare.
    EXPECT_GT(home_materials, 0);
    EXPECT_GT(rare_materials, 0);
}

// SetData replaces table 16 before Wire and DataInit, so generation sees the extra rows.
TEST_F(Map, ManyItemsInOneAreaNeverShareATile) {
    SeededRandom seeded(3);
    clsMngKingdom k(seeded, pool, settings);
    LoadFixtureTables(k);
    std::string lines;
    // For i = 1 this appends "2,1,101\r\n", so each row differs in its second and third fields.
    for (int i = 1; i <= 35; ++i) lines += "2," + std::to_string(i) + "," + std::to_string(100 + i) + "\r\n";
    k.SetData(16, FixtureTable("16-areaitem.txt") + lines);
    k.Wire(people, items, battle, window, weekly);
    k.DataInit();
    int in_area_2 = 0;
    // A tile holds at most one item, so 36 tiles with items means the 36 items never shared a
    // tile.
    for (const clsTile& tile : k.Tiles()) in_area_2 += tile.PropArea() == 2 && tile.PropItem() != 0 ? 1 : 0;
    EXPECT_EQ(in_area_2, 36);  // 35 here and one from the fixture
}

// The building, the opened type 3 and any other state are set up before DataInit so the test can
// prove that DataInit wipes them.
TEST_F(Map, NewKingdomStartingState) {
    NewKingdom();
    FinishedCityBuilding(13);
    kingdom.OpenConstruct(3);
    kingdom.DataInit();
    EXPECT_TRUE(kingdom.Constructions().Empty());
    EXPECT_EQ(kingdom.NextConstructionID(), 1);
    EXPECT_EQ(kingdom.NextHistoryCount(), 1);
    // After DataInit only building type 13 stays open, so the earlier OpenConstruct(3) is undone.
    for (const clsConstruct& type : kingdom.Constructs()) EXPECT_EQ(type.PropOpenFLG(), type.PropID() == 13);
    for (const clsArea& area : kingdom.Areas()) EXPECT_EQ(area.PropOpenFLG(), area.PropID() == 1);
    EXPECT_EQ(kingdom.DataGet("date"), "王国暦1年1月第1週");
    EXPECT_EQ(kingdom.DataGetAsLong("affluence"), 0);
    for (const char* key : {"北方面", "南方面", "西方面", "東方面"}) EXPECT_EQ(kingdom.DataGetAsLong(key), 0);
}

TEST_F(Map, FirstTileDrawsPickBeforeChanceAndRemapsAtHome) {
    // Each Next(min, max, value) queues one draw that DataInit must request with exactly that
    // range, in this order: the army direction, the request, then the tiles.
    random.Next(0, 3, 0);      // army: north
    random.Next(1, 100, 1);    // request: a delivery month
    random.Next(0, 0, 0);      // the only rank-1 delivery of month 1
    // Value 0 gives tile 1:1:1 land 1 directly; value 11 on the next tile instead triggers a
    // second draw that picks the land.
    random.Next(0, 11, 0);     // tile 1:1:1 land 1
    random.Next(0, 0, 0);      // rare pick: material 9
    random.Next(0, 100, 0);    // rare chance at home is 0: nothing
    random.Next(0, 1, 1);      // common pick: material 2
    random.Next(0, 100, 19);   // below 20: placed, and 2 becomes 1 on land 1
    random.Next(0, 11, 11);    // tile 1:1:2: land by a second draw
    random.Next(1, 100, 7);    // odd: forest
    random.Next(0, 1, 0);      // common pick of the forest
    random.Next(0, 100, 0);    // placed, but a forest at home holds nothing
    kingdom.DataInit();
    // Pinned() at 0 means DataInit consumed every queued draw, no more and no fewer.
    EXPECT_EQ(random.Pinned(), 0u);
    EXPECT_EQ(kingdom.DataGet("armyresearch"), "北方面");
    EXPECT_EQ(kingdom.GetMonthlyQuest(), 1);
    // Field 1 is the land and field 4 the material: material 2 was remapped to 1 on land 1.
    EXPECT_EQ(kingdom.GetTileData(1, 1, 1, 1), 1);
    EXPECT_EQ(kingdom.GetTileData(1, 1, 1, 4), 1);
    // The odd second draw gave land 5, and the forest at home holds no material even though the
    // roll placed one.
    EXPECT_EQ(kingdom.GetTileData(1, 1, 2, 1), 5);
    EXPECT_EQ(kingdom.GetTileData(1, 1, 2, 4), 0);
}

TEST_F(Map, TileAndAreaQueries) {
    NewKingdom();
    Tile(3, 2, 7).propLand(4);
    // Row 6 is outside the map and field 7 is beyond the tile's fields; both answer 0 instead of
    // failing.
    EXPECT_EQ(kingdom.GetTileData(3, 6, 1, 1), 0);
    EXPECT_EQ(kingdom.GetTileData(3, 2, 7, 7), 0);
    EXPECT_EQ(kingdom.GetTileData(3, 2, 7, 1), 4);
    EXPECT_EQ(kingdom.GetLandImageLeft(3, 2, 7), 3);
    EXPECT_EQ(kingdom.GetLandImageLeftAsIndex(4), 240);
    // A land type the tables lack gives index 0.
    EXPECT_EQ(kingdom.GetLandImageLeftAsIndex(9), 0);
    EXPECT_EQ(kingdom.GetAreaName(4), "レディクスの森");
    EXPECT_EQ(kingdom.GetAreaName(0), "");
    EXPECT_EQ(kingdom.GetAreaID("ウーリーの森"), 8);
    EXPECT_EQ(kingdom.GetAreaID("王都"), 0);
    EXPECT_EQ(kingdom.AreaDataDetail(5, 9), "2");
    EXPECT_EQ(kingdom.AreaDataDetail(5, 3), "5");
    EXPECT_EQ(kingdom.AreaDataDetail(5, 10), "");
    // Area 11 throws KeyNotFound, while an unknown field of an existing area (field 10 of area 5)
    // only returns an empty string.
    EXPECT_THROW(kingdom.AreaDataDetail(11, 1), KeyNotFound);
    EXPECT_EQ(kingdom.GetAreaTips(), "リュシーレ平原 *1");
    // Area 3 has one monster; area 2 sends its second on odd weekly values.
    for (int32_t weekly_value : {1, 2, 25}) {
        weekly.SetData(weekly_value);
        EXPECT_EQ(kingdom.GetMonsterID(3), 4);
        EXPECT_EQ(kingdom.GetMonsterID(2), weekly_value % 2 == 0 ? 1 : 3);
    }
    // The second argument picks by parity the same way: 5 gives 3 and 4 gives 1.
    EXPECT_EQ(kingdom.GetAreaMonster(2, 5), 3);
    EXPECT_EQ(kingdom.GetAreaMonster(2, 4), 1);
    EXPECT_EQ(kingdom.GetAreaMonster(3, 5), 4);
}

TEST_F(Map, TileInformationTexts) {
    NewKingdom();
    people.persons[4] = {"アルト", {}};
    Tile(2, 3, 4).propLand(2);
    Tile(2, 3, 4).PropMaterial(8);
    Tile(2, 3, 4).propResearch(60);
    // The outputs start with marker values, so the checks can tell which ones GetLandData
    // overwrote and which it left alone.
    std::string land, material = "old", research, construct = "keep";
    int32_t max = -1, exp = -1;
    kingdom.GetLandData(2, 3, 4, land, material, research, construct, max, exp);
    EXPECT_EQ(land, "草原");
    EXPECT_EQ(research, "60%");
    // The material text is only filled in at 100% research.
    EXPECT_EQ(material, "");  // not fully explored
    // With no building, construct and exp keep their values while max is written as 0.
    EXPECT_EQ(construct, "keep");
    EXPECT_EQ(max, 0);
    EXPECT_EQ(exp, -1);

    Tile(2, 3, 4).propResearch(100);
    // Party 5 stands on the tile and person 4 is the explorer, so the research text names them and
    // their endurance of 73.
    kingdom.ResearchArea("2:3:4", 5);
    people.explorer = 4;
    battle.physical[4] = 73;
    kingdom.GetLandData(2, 3, 4, land, material, research, construct, max, exp);
    EXPECT_EQ(research, "100%(アルト:耐久73)");
    EXPECT_EQ(material, "果実");

    ASSERT_TRUE(kingdom.ConstructionAsTile(2, 3, 4, 4, 11, 3));
    kingdom.GetLandData(2, 3, 4, land, material, research, construct, max, exp);
    EXPECT_EQ(construct, "果樹園(アルト:3週)");
    EXPECT_EQ(max, 100);
    EXPECT_EQ(exp, 0);
    // The build takes three weeks, so three ActionBuild calls finish it.
    for (int week = 0; week < 3; ++week) kingdom.ActionBuild(4, construct);
    Building(1).GetExp(60);
    kingdom.GetLandData(2, 3, 4, land, material, research, construct, max, exp);
    EXPECT_EQ(construct, "果樹園 Lv2");
    EXPECT_EQ(exp, 50);
    // No such tile: nothing changes.
    land = "x";
    // Row 6 does not exist, so every output stays untouched.
    kingdom.GetLandData(2, 6, 4, land, material, research, construct, max, exp);
    EXPECT_EQ(land, "x");
}

TEST_F(Map, ExplorationCapsAtOneHundredAndNotifies) {
    NewKingdom();
    // Research adds up: 50 + 10 = 60, and TileResearch reports true only once the tile is at 100.
    EXPECT_FALSE(kingdom.TileResearch(4, 1, 1, 50));
    EXPECT_FALSE(kingdom.TileResearch(4, 1, 1, 10));
    EXPECT_EQ(kingdom.GetTileData(4, 1, 1, 2), 60);
    EXPECT_TRUE(window.opened_tiles.empty());
    // 30000 is capped at 100 rather than overflowing the value.
    EXPECT_TRUE(kingdom.TileResearch(4, 1, 1, 30000));
    EXPECT_EQ(kingdom.GetTileData(4, 1, 1, 2), 100);
    EXPECT_TRUE(kingdom.GetTileOpen(4, 1, 1));
    // A tile at 100 is announced again when it receives more.
    EXPECT_TRUE(kingdom.TileResearch(4, 1, 1, 1));
    // The second call, made on a tile already at 100, still returns true and announces the tile
    // again, yet the open-tile count stays 1.
    EXPECT_EQ(window.opened_tiles.size(), 2u);
    EXPECT_EQ(kingdom.GetOpenTileNum(), 1);
    EXPECT_FALSE(kingdom.TileResearch(4, 6, 1, 100));
    EXPECT_FALSE(kingdom.GetTileOpen(4, 2, 1));

    // A lone clsTile behaves differently: AddResearch reports only the step that reaches 100 (80 +
    // 30 is capped to 100), and returns false once the tile is already full.
    clsTile tile;
    tile.propResearch(80);
    EXPECT_TRUE(tile.AddResearch(30));
    EXPECT_EQ(tile.propResearch(), 100);
    EXPECT_FALSE(tile.AddResearch(30));
}

TEST_F(Map, PartyMarkersItemsAndMaterials) {
    NewKingdom();
    // ResearchArea parses "area:row:column" and records party 5 in field 5; a missing part or a
    // row outside the map returns false.
    EXPECT_TRUE(kingdom.ResearchArea("2:3:4", 5));
    EXPECT_EQ(kingdom.GetTileData(2, 3, 4, 5), 5);
    kingdom.SetResearchRetreat(2, 3, 4);
    EXPECT_EQ(kingdom.GetTileData(2, 3, 4, 5), 0);
    EXPECT_FALSE(kingdom.ResearchArea("2:3", 5));
    EXPECT_FALSE(kingdom.ResearchArea("2:9:4", 5));

    Tile(5, 1, 1).PropMaterial(3);
    int16_t left = -1;
    EXPECT_TRUE(kingdom.CheckTileMaterial(3, 5, 1, 1));
    // GetTileMaterial returns true for material 3 and writes 2 into left.
    EXPECT_TRUE(kingdom.GetTileMaterial(5, 1, 1, left));  // revealed, explored or not
    EXPECT_EQ(left, 2);
    Tile(5, 1, 1).PropMaterial(4);
    left = -1;
    EXPECT_FALSE(kingdom.GetTileMaterial(5, 1, 1, left));  // not revealed
    Tile(5, 1, 1).PropMaterial(0);
    // With no material, left keeps its marker -1 instead of being written.
    EXPECT_FALSE(kingdom.GetTileMaterial(5, 1, 1, left));
    EXPECT_EQ(left, -1);

    // Items are found through the building standing on the tile.
    Tile(5, 2, 2).PropItem(0);
    // FinishedTileBuilding returns the new building's ID, which CheckTileItem uses to reach the
    // tile.
    const int16_t hut = FinishedTileBuilding(5, 2, 2, 13);
    int16_t item = -1;
    EXPECT_FALSE(kingdom.CheckTileItem(hut, item));
    // A false result still writes 0 into item when the building exists.
    EXPECT_EQ(item, 0);
    Tile(5, 2, 2).PropItem(8);
    EXPECT_TRUE(kingdom.CheckTileItem(hut, item));
    EXPECT_EQ(item, 8);
    // Items can be cleared either by building ID or by tile coordinates.
    kingdom.SetTileItemClearAsConstructionID(hut);
    EXPECT_EQ(kingdom.GetTileData(5, 2, 2, 6), 0);
    Tile(5, 2, 2).PropItem(8);
    kingdom.SetTileItemClear(5, 2, 2);
    EXPECT_EQ(kingdom.GetTileData(5, 2, 2, 6), 0);

    // Building 0 means "none": it never reaches the first empty tile.
    Tile(1, 1, 1).PropItem(5);
    item = -1;
    // Building 0 returns false without writing item, and clearing by ID 0 leaves tile 1:1:1's item
    // 5 in place.
    EXPECT_FALSE(kingdom.CheckTileItem(0, item));
    EXPECT_EQ(item, -1);
    kingdom.SetTileItemClearAsConstructionID(0);
    EXPECT_EQ(kingdom.GetTileData(1, 1, 1, 6), 5);
}

}  // namespace
}  // namespace ruvo::test
