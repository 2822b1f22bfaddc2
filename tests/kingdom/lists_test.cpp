// Rows of building types and placed buildings, the previews and tips, and the sub-menu entries.
#include "kingdom/kingdom_fixture.h"

namespace ruvo::test {
namespace {

class Lists : public KingdomTest {
protected:
    void SetUp() override { NewKingdom(); }
    // Joins a row's fields with | so a whole row compares as one string.
    static std::string Row(const clsGetGridData& row) { return row.OutputData("|"); }
};

TEST_F(Lists, TypeRowsForTheCapitalAndTheOpenTypes) {
    // The rows below follow type order 1, 3, 13, 17, not the order in which the types were opened.
    kingdom.OpenConstruct(3);
    kingdom.OpenConstruct(17);
    kingdom.OpenConstruct(1);
    // With 9, the rows are the capital types opened here, the market and the dojo; the farm is
    // left out.
    const auto capital = kingdom.GetConstructList("建設", 9);
    ASSERT_EQ(capital.size(), 2u);
    EXPECT_EQ(Row(capital[0]), "0|市場|2000|40|2|2.5|1|3");
    EXPECT_EQ(Row(capital[1]), "0|剣術道場|3000|50|1|0|0.5|17");
    // This layout puts the name first and a ○ or × mark before the price, and ends with the type
    // id.
    const auto open = kingdom.GetConstructList("建設可能", 0);
    ASSERT_EQ(open.size(), 4u);
    EXPECT_EQ(Row(open[0]), "麦畑|10|2|0|0|0|×|1000|1");
    EXPECT_EQ(Row(open[1]), "市場|40|2|100|2.5|1|○|2000|3");
    // The hut is listed although this test never opened type 13.
    EXPECT_EQ(Row(open[2]), "探索小屋|5|1|0|0|0|×|500|13");
    // An unknown list name gives no rows, even with 9.
    EXPECT_TRUE(kingdom.GetConstructList("一覧", 9).empty());
    EXPECT_EQ(kingdom.GetConstructList("建設", 2).size(), 2u);  // meadow: the farm and the hut
    // Land codes 0 and 32 give no rows.
    EXPECT_TRUE(kingdom.GetConstructList("建設", 0).empty());
    EXPECT_TRUE(kingdom.GetConstructList("建設", 32).empty());
}

TEST_F(Lists, TileRowsByLandOrRevealedMaterialAtTheAreasPrice) {
    kingdom.OpenConstruct(2);
    kingdom.OpenConstruct(10);
    Tile(4, 1, 1).PropMaterial(1);
    // Rows carry area 3's prices: the hut, 500 in the open list, costs 1000 here.
    auto rows = kingdom.GetAreaConstructList(3, "4:1:1");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Row(rows[0]), "0|採掘場|2400|20|3|0|0|2");  // iron ore revealed
    EXPECT_EQ(Row(rows[1]), "0|牧場|1600|10|2|0|0|10");
    EXPECT_EQ(Row(rows[2]), "0|探索小屋|1000|5|1|0|0|13");
    Tile(4, 1, 1).PropMaterial(2);  // silver ore not revealed yet
    rows = kingdom.GetAreaConstructList(3, "4:1:1");
    // Material 2 is closed in the fake, so the mine row disappears and only the pasture and the
    // hut remain; no material (0) gives the same two.
    EXPECT_EQ(rows.size(), 2u);
    Tile(4, 1, 1).PropMaterial(0);
    EXPECT_EQ(kingdom.GetAreaConstructList(3, "4:1:1").size(), 2u);
}

TEST_F(Lists, BuildingRowsOfTheCapital) {
    kingdom.OpenConstruct(5);
    const int16_t workshop = FinishedCityBuilding(5, 22);
    kingdom.Investment(workshop, 4);
    ASSERT_TRUE(kingdom.ConstructionAsCity(8, 3, 6));
    // This building is on a tile, so neither capital list below includes it.
    FinishedTileBuilding(2, 1, 1, 1);
    const auto all = kingdom.GetConstructionList("建物一覧");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(Row(all[0]), "工房|2|4|布|30|稼動中");
    EXPECT_EQ(all[0].Value(1), 2);
    // The queued market is unfinished: it shows a dash, no product and 建設中 with 6 weeks left.
    EXPECT_EQ(Row(all[1]), "市場|1|-||40|建設中(あと6週)");
    // Only finished buildings are selectable; their rows start with 0 and end with the building's
    // id.
    const auto finished = kingdom.GetConstructionList("建物選択");
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(Row(finished[0]), "0|工房|2|4|布|30|" + std::to_string(workshop));
    EXPECT_EQ(finished[0].Value(2), 2);
    EXPECT_TRUE(kingdom.GetConstructionList("x").empty());
}

TEST_F(Lists, PreviewsAndNames) {
    const int16_t workshop = FinishedCityBuilding(5);
    EXPECT_EQ(kingdom.GetConstructionName(workshop), "工房");
    EXPECT_EQ(kingdom.GetConstructionName(99), "");
    std::string product = "p", material = "m";
    kingdom.GetConstructProduct(3, product, material);  // no product: unchanged
    EXPECT_EQ(product, "p");
    kingdom.GetConstructProduct(5, product, material);
    EXPECT_EQ(product, "布");
    EXPECT_EQ(material, "鉄鉱石");
    material = "m";
    // Wheat consumes no material, so material keeps its earlier text.
    kingdom.GetConstructProduct(1, product, material);
    EXPECT_EQ(product, "小麦");
    EXPECT_EQ(material, "m");
    // An unknown type must not throw; the outputs are not checked.
    kingdom.GetConstructProduct(99, product, material);
    EXPECT_EQ(kingdom.GetConstructMoney(3), 100);
    EXPECT_EQ(kingdom.GetConstructMoney(99), 0);
    ASSERT_TRUE(kingdom.ConstructionAsCity(3, 5, 2));
    // The count covers the finished workshop plus the one just queued in the capital.
    EXPECT_EQ(kingdom.GetConstructCount(5), 2);
    EXPECT_EQ(kingdom.GetConstructCount(3), 0);
}

TEST_F(Lists, TipsOfBuildingTypes) {
    const std::string note = "\r\n各エリアによって建設費は変わります(右側に記述)";
    // Tile types list eight land kinds with ○ or × over two lines, then the product, then the note
    // on area prices.
    EXPECT_EQ(kingdom.GetConstructTips(1),
              "平地　○　草原　○　丘陵　×　湿地　×　森林　×　\r\n砂地　×　海　×　山岳　×　\r\n小麦を生産します" + note);
    EXPECT_EQ(kingdom.GetConstructTips(2),
              "平地　×　草原　×　丘陵　×　湿地　×　森林　×　\r\n砂地　×　海　×　山岳　×　\r\n"
              "タイルに鉄鉱石、銀鉱石の資源が必要です" + note);
    EXPECT_EQ(kingdom.GetConstructTips(13),
              "平地　○　草原　○　丘陵　○　湿地　○　森林　○　\r\n砂地　○　海　○　山岳　○　\r\n"
              "そのタイルに埋もれているアイテムを発見することがあります" + note);
    // Capital types open with the land purchase line and have no area note; a consumed material
    // adds a third line.
    EXPECT_EQ(kingdom.GetConstructTips(5), "土地を購入して、王都に建設できます\r\n布を生産します\r\n生産には鉄鉱石を消費します");
    EXPECT_EQ(kingdom.GetConstructTips(36), "土地を購入して、王都に建設できます\r\n傭兵が自動的に補充されるようになります");
    EXPECT_EQ(kingdom.GetConstructTips(25), "土地を購入して、王都に建設できます\r\n研究速度が速くなります");
    // An unknown type gives an empty tip.
    EXPECT_EQ(kingdom.GetConstructTips(99), "");
}

TEST_F(Lists, SubMenuEntriesAndTips) {
    const auto people_menu = kingdom.GetSubMenuList("人事");
    ASSERT_EQ(people_menu.size(), 2u);
    EXPECT_EQ(people_menu[0].PropMessage(), "登用");
    EXPECT_EQ(people_menu[0].PropIndex(), 1);
    EXPECT_EQ(people_menu[1].PropImageCol(), 0);
    EXPECT_TRUE(kingdom.GetSubMenuList("研究").empty());
    // Names must match whole: 人 does not match 人事.
    EXPECT_TRUE(kingdom.GetSubMenuList("人").empty());
    EXPECT_EQ(kingdom.GetSubMenuTips(0, "人事"), "雇っている人物の一覧です");
    EXPECT_EQ(kingdom.GetSubMenuTips(0, "建設"), "建物を建設します");  // the first of two at place 0
    // 人事 has no entry at place 3, so its tip is empty.
    EXPECT_EQ(kingdom.GetSubMenuTips(3, "人事"), "");
    EXPECT_EQ(kingdom.GetSubMenuTips(0, "研究"), "");
}

}  // namespace
}  // namespace ruvo::test
