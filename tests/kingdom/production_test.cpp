// Weekly production: transport capacity, improvement and occupation bonuses, material limits,
// the report lines, found items and mercenaries.
#include "kingdom/kingdom_fixture.h"

namespace ruvo::test {
namespace {

class Production : public KingdomTest {
protected:
    void SetUp() override { NewKingdom(); }
    void Report24(const char* text) {
        settings.NowSection("Setting");
        settings.Data("Report24", text);
    }
};

TEST_F(Production, TransportCapacityByTrafficLevel) {
    const int16_t capacities[] = {25, 65, 160, 335, 640, 1175, 2140, 3935};
    for (int16_t level = 0; level <= 7; ++level) {
        people.improvements[5] = level;
        EXPECT_EQ(kingdom.GetMaxTransport(), capacities[level]) << level;
    }
}

TEST_F(Production, OutputByImprovementLevelAndOccupation) {
    struct Case {
        int16_t goods;
        int32_t base;
        int32_t kind;
        int16_t level;
        const char* occupation;
        int32_t made;
    };
    const Case cases[] = {
        {12, 10, 1, 2, "農民", 31},  // Fix(10 x 2.5) = 25, Fix(25 x 1.25) = 31
        {12, 10, 1, 2, "孤児", 25},
        {12, 10, 1, 4, "孤児", 60},
        {12, 10, 1, 5, "孤児", 50},  // level 5 gives 5, less than level 4
        {8, 10, 1, 1, "農民", 15},   // the farmer's bonus is for goods 12 only
        {1, 8, 2, 3, "孤児", 32},    // mining
        {13, 10, 9, 3, "職人", 57},  // Fix(50 x 1.15) = 57
        {13, 10, 9, 4, "職人", 46},  // level 4 of manufacturing gives 4
        {24, 10, 4, 1, "漁師", 31},  // catch 2.5: 25, then 31
        {24, 10, 4, 3, "孤児", 70},
        {24, 10, 4, 4, "孤児", 40},
    };
    for (const Case& c : cases) {
        items.goods[c.goods].base = c.base;
        items.goods[1].stock = 1000;  // cloth (13) consumes iron ore (1)
        people.improvements = {};
        people.improvements[5] = 7;  // room enough
        people.improvements[static_cast<std::size_t>(c.kind)] = c.level;
        people.occupation = c.occupation;
        const int32_t before = items.goods[c.goods].stock;
        // Level-1 buildings (growth 1) of a type that makes these goods.
        std::string found;
        if (c.goods == 13) {
            FinishedCityBuilding(5);
            kingdom.TurnCityConstruction();
        } else if (c.goods == 1) {
            Tile(7, 1, 1).PropMaterial(1);
            FinishedTileBuilding(7, 1, 1, 2);
            kingdom.TurnAreaConstruction(found);
        } else {
            FinishedTileBuilding(7, 1, 1, c.goods == 12 ? 1 : c.goods == 8 ? 11 : 12);
            kingdom.TurnAreaConstruction(found);
        }
        EXPECT_EQ(items.goods[c.goods].stock - before, c.made) << c.goods << " level " << c.level << " " << c.occupation;
        while (!kingdom.Constructions().Empty()) kingdom.Pulldown(kingdom.Constructions().At(0).PropID());
    }
}

TEST_F(Production, TransportCapAndMaterialStockLimitOutput) {
    items.goods[12].base = 30;
    FinishedTileBuilding(2, 1, 1, 1);
    std::string found;
    const auto texts = kingdom.TurnAreaConstruction(found);
    EXPECT_EQ(texts[2], "ルイン平原の1丁目1番地にある麦畑で、小麦を25個生産しました");
    EXPECT_EQ(kingdom.TurnEnd(), "改善か建物で輸送量以上の生産を破棄しました(現在の最大輸送量25個)");
    kingdom.TurnInit();
    EXPECT_EQ(kingdom.TurnEnd(), "");

    // The workshop makes cloth (13) from iron ore (1): at most the stock, which it uses up.
    items.goods[1].stock = 7;
    FinishedCityBuilding(5);
    EXPECT_EQ(kingdom.TurnCityConstruction(), "工房で布を7個生産しました");
    EXPECT_EQ(items.goods[1].stock, 0);
    EXPECT_EQ(items.goods[13].stock, 7);
    EXPECT_EQ(kingdom.TurnCityConstruction(), "工房で布を0個生産しました");
}

TEST_F(Production, ReportLinesByAreaWithProfits) {
    people.improvements[5] = 7;
    FinishedTileBuilding(2, 1, 1, 1, 20);   // level 2: growth 1.11, 10 x 1.11 = 11
    FinishedTileBuilding(3, 2, 3, 14, 0);   // money only: 50
    FinishedTileBuilding(2, 5, 8, 11, 0);   // fruit 10
    Tile(4, 1, 1).PropMaterial(2);
    FinishedTileBuilding(4, 1, 1, 2, 0);    // extracts silver ore 5
    FinishedTileBuilding(4, 1, 2, 2, 0);    // a mine on a tile without material: nothing
    std::string found;
    const auto texts = kingdom.TurnAreaConstruction(found);
    EXPECT_EQ(texts[0], "");
    EXPECT_EQ(texts[1], "");
    EXPECT_EQ(texts[2],
              "ルイン平原の1丁目1番地にある麦畑で、小麦を11個生産しました\r\n"
              "ルイン平原の5丁目8番地にある果樹園で、果実を10個生産しました");
    EXPECT_EQ(texts[3], "ナハムルト海岸の2丁目3番地にある風車で、50エニスの利益が出ました");
    EXPECT_EQ(texts[4], "レディクスの森の1丁目1番地にある採掘場で、銀鉱石を5個生産しました");
    EXPECT_EQ(found, "");
    EXPECT_EQ(people.counters["money"], 50);

    // Without the profit lines the money is still paid.
    Report24("0");
    const auto quiet = kingdom.TurnAreaConstruction(found);
    EXPECT_EQ(quiet[3], "");
    EXPECT_EQ(people.counters["money"], 100);
    // A setting that does not read keeps the default: lines shown.
    Report24("perhaps");
    EXPECT_NE(kingdom.TurnAreaConstruction(found)[3], "");
}

TEST_F(Production, NamesWithASlashStayWholeInTheirAreasLine) {
    const auto renamed = [](std::string table, const std::string& from, const std::string& to) {
        return table.replace(table.find(from), from.size(), to);
    };
    kingdom.SetData(1, renamed(FixtureTable("01-construct.txt"), "麦畑", "麦/畑"));
    kingdom.SetData(8, renamed(FixtureTable("08-area.txt"), "ルイン平原", "ルイン/平原"));
    NewKingdom();
    FinishedTileBuilding(2, 1, 1, 1);
    std::string found;
    const auto texts = kingdom.TurnAreaConstruction(found);
    for (std::size_t area = 0; area < texts.size(); ++area) {
        EXPECT_EQ(texts[area], area == 2 ? "ルイン/平原の1丁目1番地にある麦/畑で、小麦を10個生産しました" : "") << area;
    }
}

TEST_F(Production, CapitalLinesWithProfitAndMercenaries) {
    FinishedCityBuilding(3, 20);  // market, level 2: Fix(100 x 1.11) = 111
    FinishedCityBuilding(36);     // barracks, growth 1: 50 soldiers
    FinishedCityBuilding(17);     // nothing to report
    people.counters["maxsoldier"] = 80;
    people.counters["soldier"] = 0;
    EXPECT_EQ(kingdom.TurnCityConstruction(), "市場で、111エニスの利益が出ました\r\n兵舎で、傭兵を50人補充しました");
    EXPECT_EQ(people.counters["soldier"], 50);
    EXPECT_EQ(people.counters["money"], 111);
    EXPECT_EQ(kingdom.TurnCityConstruction(), "市場で、111エニスの利益が出ました\r\n兵舎で、傭兵を30人補充しました");
    EXPECT_EQ(kingdom.TurnCityConstruction(), "市場で、111エニスの利益が出ました");
    Report24("0");
    EXPECT_EQ(kingdom.TurnCityConstruction(), "");
    EXPECT_EQ(people.counters["money"], 444);

    // Product and profit on one building: the profit on its own line.
    FinishedCityBuilding(5);
    items.goods[1].stock = 3;
    Report24("1");
    const std::string report = kingdom.TurnCityConstruction();
    EXPECT_EQ(report, "市場で、111エニスの利益が出ました\r\n工房で布を3個生産しました");
}

TEST_F(Production, ItemFinderFindsTheBuriedItemByLevel) {
    Tile(2, 2, 2).PropItem(8);
    const int16_t hut = FinishedTileBuilding(2, 2, 2, 13);
    std::string found;
    random.Next(0, 100, 4);  // level 1 finds on 0 to 3
    kingdom.TurnAreaConstruction(found);
    EXPECT_EQ(found, "");
    EXPECT_EQ(kingdom.GetTileData(2, 2, 2, 6), 8);
    random.Next(0, 100, 3);
    const auto texts = kingdom.TurnAreaConstruction(found);
    EXPECT_EQ(found, "ルイン平原の2丁目2番地で、アイテム[薬草]を発見しました");
    EXPECT_EQ(texts[2], "");
    EXPECT_EQ(items.held_items, std::vector<int16_t>{8});
    EXPECT_EQ(kingdom.GetTileData(2, 2, 2, 6), 0);
    // No item left: no draw.
    const int draws = random.draws();
    kingdom.TurnAreaConstruction(found);
    EXPECT_EQ(random.draws(), draws);
    (void)hut;
}

TEST_F(Production, AFoundItemThatCannotBeHeldStaysOnItsTile) {
    items.held_items.assign(100, 1);
    Tile(2, 2, 2).PropItem(8);
    FinishedTileBuilding(2, 2, 2, 13);
    std::string found;
    random.Next(0, 100, 0);
    kingdom.TurnAreaConstruction(found);
    EXPECT_EQ(found, "");
    EXPECT_EQ(kingdom.GetTileData(2, 2, 2, 6), 8);
}

TEST_F(Production, UnfinishedBuildingsProduceNothing) {
    ASSERT_TRUE(kingdom.ConstructionAsTile(2, 1, 1, 3, 1, 2));
    ASSERT_TRUE(kingdom.ConstructionAsCity(4, 3, 2));
    std::string found;
    EXPECT_EQ(kingdom.TurnAreaConstruction(found)[2], "");
    EXPECT_EQ(kingdom.TurnCityConstruction(), "");
    EXPECT_EQ(people.counters["money"], 0);
}

}  // namespace
}  // namespace ruvo::test
