// Loading the seven tables: line splitting, bad lines and repeated IDs named by table and line,
// the checks across tables on a full data set, and the material queries.

#include <gtest/gtest.h>

#include <functional>

#include "economy/economy_fixture.h"

namespace ruvo::test {
namespace {

// A complete data set of the sizes the game needs: 58 technologies, 25 goods, 9 materials.
struct FullTables {
    std::vector<std::string> technologies, goods, materials, items, culture, contribution, attributes;

    // Technologies 1 to 12 carry the starting names and need nothing; from 13 on, each needs the
    // one before it, a chain with no cycle. Only goods 10 uses a material (1). The last two goods
    // columns, (id-1)/5 and (id-1)%5, give each of the 25 goods its own cell of a 5×5 grid.
    // Materials take image columns 0 to 8.
    FullTables() {
        const char* starting[] = {"農業", "剣術", "槍術", "漁業", "騎乗", "狩猟", "車輪", "筆記", "粘土", "ミスリル", "弓術", "馬術"};
        for (int id = 1; id <= 58; ++id) {
            const std::string name = id <= 12 ? starting[id - 1] : "技術" + std::to_string(id);
            const int need = id > 12 ? id - 1 : 0;  // a chain: acyclic
            technologies.push_back(std::to_string(id) + "," + name + ",学術,0,100," + std::to_string(need) + ",0," +
                                   std::to_string(id * 10) + ",0,False");
        }
        for (int id = 1; id <= 25; ++id) {
            const int material = id == 10 ? 1 : 0;
            goods.push_back(std::to_string(id) + ",商品" + std::to_string(id) + "," + std::to_string(material) +
                            ",1,True,10,20,5,False,0,0,0,False,0,0,0," + std::to_string((id - 1) / 5) + "," +
                            std::to_string((id - 1) % 5));
            attributes.push_back(std::to_string(id) + ",1");
        }
        for (int id = 1; id <= 9; ++id) materials.push_back(std::to_string(id) + ",1,False," + std::to_string(id - 1));
        for (int id = 1; id <= 3; ++id) items.push_back(std::to_string(id) + ",品" + std::to_string(id) + ",1,1,学術,1,武力,1,0,False");
        culture = {"1,100,1,False", "2,200,2,False"};
        contribution = {"1,50,3,False"};
    }

    // Table numbers: 0 technologies, 2 goods, 4 materials, 6 items, 11 culture rewards, 12
    // contribution rewards, 21 attributes. Every line ends in \r\n.
    void LoadInto(clsMngItem& item) const {
        auto join = [](const std::vector<std::string>& lines) {
            std::string text;
            for (const auto& line : lines) text += line + "\r\n";
            return text;
        };
        item.SetData(0, join(technologies));
        item.SetData(2, join(goods));
        item.SetData(4, join(materials));
        item.SetData(6, join(items));
        item.SetData(11, join(culture));
        item.SetData(12, join(contribution));
        item.SetData(21, join(attributes));
    }
};

class TablesTest : public EconomyTest {};

TEST_F(TablesTest, OnlyExactlyEmptyLinesAreSkipped) {
    item.SetData(21, "1,1\r\n\r\n\r\n2,16\r\n");
    EXPECT_EQ(item.GetProduceDemand(2), 40) << "the line after the empty ones is read";  // bit 5
    try {
        // A line holding one blank is parsed as a record and fails; lines are counted from 1,
        // blank lines included.
        item.SetData(21, "1,1\r\n \r\n2,16");
        ADD_FAILURE() << "a line of blanks is a record";
    } catch (const TableError& error) {
        EXPECT_EQ(error.table(), 21);
        EXPECT_EQ(error.line(), 2);
    }
}

TEST_F(TablesTest, RecordsKeepTableOrder) {
    std::vector<int16_t> ids;
    for (const clsProduce& goods : item.ProduceRecords()) ids.push_back(goods.PropID());
    // The order is the order of the lines in the goods table, not of the IDs.
    EXPECT_EQ(ids, (std::vector<int16_t>{1, 2, 3, 6, 12, 24}));
}

TEST_F(TablesTest, ARepeatedIdOrABadLineFailsAndKeepsTheOldTable) {
    struct Case {
        int16_t table;
        std::string text;
        int line;
        const char* field;
    };
    const Case cases[] = {
        {4, "1,16,False,0\r\n2,1,True,1\r\n1,1,False,3", 3, "ID"},
        {4, "1,16,False", 1, "ImageCol"},
        {6, "1,剣,1,1,武術,1,武力,1,0,False\r\n2,剣,1,1,武術,1,武力,1,0,False", 2, "ItemName"},
        {6, "1,剣,1,1,武術,1,武力,1,0", 1, "Once"},
        {11, "1,0,2,False", 1, "Point"},
        {12, "1,100001,2,False", 1, "Point"},
        {21, "1,4096", 1, "Attribute"},
        {21, "1,1,extra columns are ignored\r\n1,2", 2, "ID"},
        {0, "1,農業,植物,1,100,0,0,10,10,False\r\n1,剣術,武術,0,100,0,0,10,140,False", 2, "ID"},
    };
    for (const Case& c : cases) {
        // The save text taken before the load is compared after it, showing a failed table leaves
        // the state unchanged.
        const std::string before = item.GetSaveData();
        try {
            item.SetData(c.table, c.text);
            ADD_FAILURE() << c.text;
        } catch (const TableError& error) {
            EXPECT_EQ(error.table(), c.table) << c.text;
            EXPECT_EQ(error.line(), c.line) << c.text;
            EXPECT_NE(error.field().find(c.field), std::string::npos) << error.what();
        }
        EXPECT_EQ(item.GetSaveData(), before) << c.text;
    }
    EXPECT_EQ(item.GetItemName(6), "護符") << "the item table failed twice and kept its records";
    // Table 9 is none of those loaded here, and its text is accepted without error.
    EXPECT_NO_THROW(item.SetData(9, "not ours"));
}

TEST(TableChecks, AFullDataSetPasses) {
    // The manager takes a scripted source returning 0.5 for the game and a seeded one for the
    // pool.
    SeededRandom pool{1};
    ScriptedRandom game{0.5f};
    clsMngItem item(game, pool);
    FullTables().LoadInto(item);
    EXPECT_NO_THROW(item.CheckTables());
}

TEST(TableChecks, BrokenReferencesAndCountsAreNamed) {
    struct Case {
        const char* what;
        std::function<void(FullTables&)> damage;
        int table;
        const char* field;
    };
    // Each damage breaks one rule of CheckTables. There must be exactly 58 technologies and 25
    // goods. Each goods kind needs its own cell and its own attribute row. Starting technology
    // names are required, and prerequisites must exist and contain no cycle. Materials must name
    // existing goods and technologies. Rewards must name existing items and rise in threshold. At
    // least one contribution reward is required. The cycle case makes 13 also need 30, which
    // chains back to 13.
    const Case cases[] = {
        {"57 technologies", [](FullTables& t) { t.technologies.pop_back(); }, 0, "ID"},
        {"technology 59", [](FullTables& t) { t.technologies.back().replace(0, 2, "59"); }, 0, "ID"},
        {"26 goods", [](FullTables& t) { t.goods.push_back("26,余分,0,1,True,10,20,5,False,0,0,0,False,0,0,0,4,4"); }, 2, "ID"},
        {"two goods on one cell", [](FullTables& t) { t.goods[1] = "2,商品2,0,1,True,10,20,5,False,0,0,0,False,0,0,0,0,0"; }, 2, "VisRow"},
        {"goods without attributes", [](FullTables& t) { t.attributes.erase(t.attributes.begin() + 4); }, 2, "ID"},
        {"attribute of no goods", [](FullTables& t) { t.attributes.push_back("30,1"); }, 21, "ID"},
        {"starting technology missing", [](FullTables& t) { t.technologies[10] = "11,剣技,武術,0,100,0,0,110,0,False"; }, 0, "Technology"},
        {"unknown prerequisite", [](FullTables& t) { t.technologies[20] = "21,技術21,学術,0,100,70,0,210,0,False"; }, 0, "NeedTech1"},
        {"prerequisite cycle", [](FullTables& t) { t.technologies[12] = "13,技術13,学術,0,100,12,30,130,0,False"; }, 0, "NeedTech1"},
        {"material of no goods kind", [](FullTables& t) { t.materials.push_back("40,1,False,0"); }, 4, "ID"},
        {"material of no technology", [](FullTables& t) { t.materials[0] = "1,70,False,0"; }, 4, "TechLeft"},
        {"goods of no material", [](FullTables& t) { t.goods[9] = "10,商品10,12,1,True,10,20,5,False,0,0,0,False,0,0,0,1,4"; }, 2, "Material"},
        {"reward of no item", [](FullTables& t) { t.culture[1] = "2,200,9,False"; }, 11, "ItemName"},
        {"thresholds not ascending", [](FullTables& t) { t.culture[1] = "2,100,2,False"; }, 11, "Point"},
        {"no contribution rewards", [](FullTables& t) { t.contribution.clear(); }, 12, "ID"},
    };
    for (const Case& c : cases) {
        // Fresh tables and a fresh manager for each case keep the damage from carrying over.
        FullTables tables;
        c.damage(tables);
        SeededRandom pool{1};
        ScriptedRandom game{0.5f};
        clsMngItem item(game, pool);
        tables.LoadInto(item);
        try {
            item.CheckTables();
            ADD_FAILURE() << c.what;
        } catch (const TableError& error) {
            EXPECT_EQ(error.table(), c.table) << c.what << ": " << error.what();
            EXPECT_NE(error.field().find(c.field), std::string::npos) << c.what << ": " << error.what();
        }
    }
}

TEST_F(TablesTest, AQueueOverACycleCannotRunForever) {
    // Data that slipped past the checks: 21 and 22 need each other.
    item.SetData(0, "20,航海,動物,0,100,21,22,0,0,False\r\n21,造船,動物,0,100,22,0,0,0,False\r\n"
                    "22,天測,学術,0,100,21,0,0,0,False");
    item.AddTechStart(20);
    // Prerequisites come before their target and each appears once, even across the cycle.
    EXPECT_EQ(item.ResearchQueueIDs(), (std::vector<int16_t>{22, 21, 20}));
    // Clearing the queue and selecting 20 again rebuilds the same three entries.
    item.SelectTechClear();
    item.SelectTech(20, false);
    EXPECT_EQ(item.ResearchQueueIDs().size(), 3u);
}

TEST_F(TablesTest, MaterialQueries) {
    // An ID of 0 gives false, 0 and an empty name.
    EXPECT_FALSE(item.CheckMaterialOpen(0));
    EXPECT_EQ(item.GetMaterialImageLeft(0), 0);
    EXPECT_EQ(item.GetMaterialName(0), "");
    EXPECT_EQ(item.GetMaterialImageLeft(3), 2);
    EXPECT_EQ(item.GetMaterialImageLeft(9), 0);
    EXPECT_EQ(item.GetMaterialName(3), "鉄");
    EXPECT_EQ(item.GetMaterialName(6), "") << "石材 is goods, but no material";
    EXPECT_FALSE(item.CheckMaterialOpen(2)) << "a new game hides every material";
    // Opening the same material twice leaves it simply open.
    item.OpenMaterial(2);
    item.OpenMaterial(2);
    EXPECT_TRUE(item.CheckMaterialOpen(2));
    EXPECT_FALSE(item.CheckMaterialOpen(1));
    // The image lookup gives 0 for ID 9, but the open check throws KeyNotFound for it.
    EXPECT_THROW(item.CheckMaterialOpen(9), KeyNotFound);
}

}  // namespace
}  // namespace ruvo::test
