// Loading the kingdom's tables: keys, order, blank lines, and the load-time checks that name the
// table, the line and the field of a bad record.
#include "kingdom/kingdom_fixture.h"

namespace ruvo::test {
namespace {

// The fixture's kingdom already holds the fixture tables, since these tests read records without
// loading any first.
class Tables : public KingdomTest {};

// Keyed tables are looked up by "ID" and the number, in either letter case ("ID36", "id3"). Tiles
// are keyed "ID<area>:<row>:<col>" in table order, from ID1:1:1 to ID10:5:8, so 10 areas x 5 rows
// x 8 columns give the 400 records. Area items, menus and histories are plain vectors read by
// position.
TEST_F(Tables, RecordsAreKeyedByIdOrKeptInTableOrder) {
    EXPECT_EQ(kingdom.Constructs().Count(), 13u);
    EXPECT_EQ(kingdom.Constructs().Item("ID36").PropConstructName(), "兵舎");
    EXPECT_EQ(kingdom.Constructs().Item("id3").PropContribution(), 2.5);
    EXPECT_EQ(kingdom.Lands().Item("ID8").PropRheaMaterial(), 64);
    EXPECT_EQ(kingdom.Areas().Item("ID10").propAreaName(), "バシュラール山");
    EXPECT_EQ(kingdom.Quests().Item("ID9").PropQuestType(), "討伐");
    EXPECT_EQ(kingdom.ConstructImages().Item("ID25").PropImageCol(), 3);
    ASSERT_EQ(kingdom.AreaItems().size(), 5u);
    EXPECT_EQ(kingdom.AreaItems()[3].PropItemID(), 8);
    ASSERT_EQ(kingdom.Menus().size(), 5u);
    EXPECT_EQ(kingdom.Menus()[0].PropMessage(), "登用");
    EXPECT_EQ(kingdom.Histories().size(), 7u);
    EXPECT_EQ(kingdom.Tiles().Count(), 400u);
    EXPECT_EQ(kingdom.Tiles().KeyAt(0), "ID1:1:1");
    EXPECT_EQ(kingdom.Tiles().KeyAt(399), "ID10:5:8");
    EXPECT_EQ(kingdom.Tiles().Item("ID3:2:7").PropCol(), 7);
}

// Loading the same lands text again keeps the count, so a load replaces the records instead of
// appending to them. A load that fails must also leave them untouched.
TEST_F(Tables, AKeyedTableLoadsWholeOrLeavesTheRecordsItHad) {
    const std::size_t count = kingdom.Lands().Count();
    const std::string lands = FixtureTable("03-land.txt");
    kingdom.SetData(3, lands);  // a second load replaces the records
    EXPECT_EQ(kingdom.Lands().Count(), count);
    // The bad text keeps the first record's fields but gives it ID 99, then adds an unparsable
    // second line. ID99 must not survive the failed load.
    const std::string first = lands.substr(0, lands.find("\r\n"));
    EXPECT_THROW(kingdom.SetData(3, "99" + first.substr(first.find(',')) + "\r\nbroken"), TableError);
    EXPECT_EQ(kingdom.Lands().Count(), count);
    EXPECT_FALSE(kingdom.Lands().Contains("ID99"));
}

// Area items (16), menus (17) and histories (22) follow the same whole-or-nothing rule as the
// keyed tables.
TEST_F(Tables, AnUnkeyedTableLoadsWholeOrLeavesTheRecordsItHad) {
    struct Unkeyed {
        int16_t table;
        const char* file;
        const char* bad_line;
        // Each table has its own accessor, so the count is a plain function pointer. The
        // captureless lambdas below convert to it.
        std::size_t (*count)(const clsMngKingdom&);
    };
    const Unkeyed tables[] = {
        {16, "16-areaitem.txt", "0,1,5", [](const clsMngKingdom& k) { return k.AreaItems().size(); }},
        {17, "17-menu.txt", "城,0,系図,x,0,0", [](const clsMngKingdom& k) { return k.Menus().size(); }},
        {22, "22-history.txt", "1,x,10,5,0", [](const clsMngKingdom& k) { return k.Histories().size(); }},
    };
    for (const Unkeyed& t : tables) {
        const std::size_t count = t.count(kingdom);
        const std::string lines = FixtureTable(t.file);
        kingdom.SetData(t.table, lines);  // a second load replaces the records
        EXPECT_EQ(t.count(kingdom), count) << t.table;
        const std::string first = lines.substr(0, lines.find("\r\n") + 2);
        EXPECT_THROW(kingdom.SetData(t.table, first + t.bad_line), TableError) << t.table;
        EXPECT_EQ(t.count(kingdom), count) << t.table;
    }
}

// This kingdom starts with no fixture tables. Empty text and text of only blank lines both give
// empty tables. A blank line between records is skipped, so three lines give two menus. Tables 2
// and 23 take any text without a TableError.
TEST(KingdomTables, EmptyTablesAndBlankLinesAndOtherIndexes) {
    SeededRandom random(1);
    test::SettingsFile settings;
    clsMngKingdom kingdom(random, random, settings);
    kingdom.SetData(17, "");
    kingdom.SetData(22, "\r\n\r\n");
    EXPECT_TRUE(kingdom.Menus().empty());
    EXPECT_TRUE(kingdom.Histories().empty());
    kingdom.SetData(17, "人事,1,登用,a,0,0\r\n\r\n人事,0,人物一覧,b,0,0\r\n");
    ASSERT_EQ(kingdom.Menus().size(), 2u);
    EXPECT_EQ(kingdom.Menus()[1].PropMessage(), "人物一覧");
    kingdom.SetData(2, "not a kingdom table");
    kingdom.SetData(23, "x");
}

// A record that every load must reject. The line number counts blank lines too, and field is
// matched as a prefix of the error's field text.
struct BadLine {
    int16_t table;
    std::string before;  // tables loaded first
    std::string text;
    int line;
    std::string field;
};

TEST(KingdomTables, MalformedAndInconsistentLinesNameTableLineAndField) {
    const std::string area = "1,リュシーレ平原,0,0,0,0,1,0,1,1,True";
    const std::string type = "13,小屋,0,0,1,255,0,0,0,0,0,5,500,100,False";
    const BadLine cases[] = {
        {1, "", "1,a,1,12,2,3,0,0,0,0,0,10,1000,100", 1, "OpenFLG"},
        {1, "", "\r\n1,a,1,12,x,3,0,0,0,0,0,10,1000,100,False", 2, "MaxProduce"},
        {1, "", "1,a,1,12,0,3,0,0,0,0,0,10,1000,100,False", 1, "MaxProduce"},
        {1, "", "1,a,1,12,2,3,0,0,0,0,0,10,1000,0,False", 1, "BuildEffort"},
        {1, "", "1,a,1,12,2,1024,0,0,0,0,0,10,1000,5,False", 1, "Land"},
        {1, "", "13,a,0,0,1,256,0,0,0,0,0,10,1000,5,False", 1, "Land"},
        {1, "", "36,a,0,0,1,255,0,0,0,0,0,10,1000,5,False", 1, "Land"},
        {1, "", type + "\r\n" + type, 2, "ID"},
        {3, "", "9,海,0,0,0", 1, "ID"},
        {3, "", "1,平地,1024,0,0", 1, "Material"},
        {3, "", "1,平地,0,70000,0", 1, "RheaMaterial"},
        {8, "", "11,x,0,0,0,0,1,0,1,1,False", 1, "ID"},
        {8, "", "2,x,0,251,0,0,1,0,1,1,False", 1, "West"},
        {8, "", "2,x,0,0,101,0,1,0,1,1,False", 1, "South"},
        {8, "", "2,x,0,0,0,0,1,0,1,0,False", 1, "Difficult"},
        {8, "", "2,x,0,0,0,0,1,0,1,1,maybe", 1, "OpenFLG"},
        {13, "", "1,1,配達,x,12,10,500,5,4095,0,0", 1, "QuestType"},
        {13, "", "1,1,納品,x,12,10,500,5,0,0,0", 1, "Month"},
        {13, "", "1,1,納品,x,12,10,500,5,4096,0,0", 1, "Month"},
        {13, "", "1,0,討伐,x,1,0,800,10,4095,1,1", 1, "Value"},
        {13, "", "1,0,討伐,x,1,3,800,10,4095,11,1", 1, "Area"},
        {13, area, "1,0,討伐,x,1,3,800,10,4095,2,1", 1, "Area"},
        {13, "", "1,1,納品,x,12,10,500,5,4095,0", 1, "Land"},
        {16, "", "0,1,5", 1, "AreaID"},
        {16, "", "11,1,5", 1, "AreaID"},
        {16, "", "1,1,0", 1, "ItemID"},
        {17, "", "城,0,系図,x,0,0", 1, "MSGType"},
        {17, "", "人事,6,系図,x,0,0", 1, "Index"},
        {17, "", "人事,0,宴会,x,0,0", 1, "Message"},
        {17, "", "王国,0,依頼,a,0,0\r\n王国,1,提言,a,0,0\r\n王国,2,土地,a,0,0\r\n王国,3,拡張,a,0,0\r\n王国,4,系図,a,0,0\r\n"
                 "王国,5,納品,a,0,0\r\n王国,5,記録,a,0,0", 7, "MSGType"},
        {19, type, "14,0,0", 1, "ID"},
        {22, "", "1,x,10,5,0", 1, "HistoryType"},
        {22, "", "1,x,2,3,0\r\n2,y,2,3,0", 2, "Value"},
        {22, "", "1,x,1,3,0\r\n1,y,1,5,0", 2, "ID"},
    };
    for (const BadLine& c : cases) {
        SeededRandom random(1);
        test::SettingsFile settings;
        clsMngKingdom kingdom(random, random, settings);
        // Picture records (19) are checked against building types, so those cases load types.
        // Every other prerequisite here is an area.
        if (!c.before.empty()) kingdom.SetData(c.table == 19 ? 1 : 8, c.before);
        try {
            kingdom.SetData(c.table, c.text);
            ADD_FAILURE() << "accepted: table " << c.table << " " << c.text;
        } catch (const TableError& error) {
            EXPECT_EQ(error.table(), c.table) << c.text;
            EXPECT_EQ(error.line(), c.line) << c.text;
            // Only the prefix is compared, since the error's field text may carry more after the
            // name.
            EXPECT_EQ(error.field().substr(0, c.field.size()), c.field) << c.text << ": " << error.what();
        }
    }
}

TEST(KingdomTables, AreaHoldsAtMostFortyBuriedItems) {
    SeededRandom random(1);
    test::SettingsFile settings;
    clsMngKingdom kingdom(random, random, settings);
    std::string lines;
    for (int i = 1; i <= 40; ++i) lines += "4," + std::to_string(i) + ",3\r\n";
    kingdom.SetData(16, lines);
    EXPECT_EQ(kingdom.AreaItems().size(), 40u);
    try {
        kingdom.SetData(16, "5,41,3\r\n" + lines + "4,41,3\r\n");
        ADD_FAILURE() << "a 41st item accepted";
    } catch (const TableError& error) {
        EXPECT_EQ(error.line(), 42);
        EXPECT_EQ(error.field().substr(0, 6), "AreaID");
    }
}

TEST(KingdomTables, EveryBuildingTypeNeedsAPicture) {
    SeededRandom random(1);
    test::SettingsFile settings;
    clsMngKingdom kingdom(random, random, settings);
    kingdom.SetData(1, "1,a,1,12,2,3,0,0,0,0,0,10,1000,100,False\r\n\r\n2,b,1,12,2,3,0,0,0,0,0,10,1000,100,False");
    try {
        kingdom.SetData(19, "1,0,0");
        ADD_FAILURE() << "type 2 without a picture accepted";
    } catch (const TableError& error) {
        EXPECT_EQ(error.table(), 1);
        EXPECT_EQ(error.line(), 3);
        EXPECT_EQ(error.field(), "ID");
    }
}

}  // namespace
}  // namespace ruvo::test
