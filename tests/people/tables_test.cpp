// The six people tables: records, load-time checks, occupations and origins.

#include "people_fixture.h"

namespace ruvo::test {
namespace {

using TablesTest = PeopleTest;

// The persons table loads five people and then the player, appended last under the key "ID0" with
// ID 0, so the count is six.
TEST_F(TablesTest, PersonsTableAddsThePlayerLast) {
    EXPECT_EQ(people.Persons().Count(), 6u);
    EXPECT_EQ(people.Persons().KeyAt(5), "ID0");
    EXPECT_EQ(people.Persons().At(5).PropID(), 0);
    EXPECT_EQ(Person(3).PropHumanName(), "カール");
    EXPECT_EQ(Person(3).PropContribution(), 50);
}

// The empty line between the first two records adds no record. Nine ranks numbered 0 to 8 load,
// rank 8 decodes to "i", and 9 has no name.
TEST_F(TablesTest, BlankLinesAddNothing) {
    people.SetData(15, "1,0,a,0,0,1,50\r\n\r\n2,1,b,1,1,1,50\r\n3,2,c,1,1,1,50\r\n4,3,d,1,1,1,50\r\n"
                       "5,4,e,1,1,1,50\r\n6,5,f,1,1,1,50\r\n7,6,g,1,1,1,50\r\n8,7,h,1,1,1,50\r\n9,8,i,1,1,1,50\r\n");
    EXPECT_EQ(people.DecodeAdventurerRankName(8), std::optional<std::string>("i"));
    EXPECT_EQ(people.DecodeAdventurerRankName(9), std::nullopt);
}

// Each bad table must throw TableError naming the table and the line counted from 1. The line is 0
// when the fault lies in the table as a whole, such as a missing rank 8. The error also carries
// the field name that the check starts with.
TEST_F(TablesTest, DamagedTablesAreRefusedNamingTableLineAndField) {
    struct Case {
        int16_t table;
        std::string text;
        int line;
        std::string field;
    };
    const std::string ranks_ok = "1,0,a,0,0,1,50\r\n2,1,b,1,1,1,50\r\n3,2,c,1,1,1,50\r\n4,3,d,1,1,1,50\r\n"
                                 "5,4,e,1,1,1,50\r\n6,5,f,1,1,1,50\r\n7,6,g,1,1,1,50\r\n8,7,h,1,1,1,50\r\n";
    // The cases cover field counts, value ranges, the player's ID, duplicate names and IDs, a line
    // holding only a space, a save separator inside a name, and checks across all rows of a table.
    const Case cases[] = {
        {7, "1,アラン,3,0,20,60,5,4,6,2,2,10,0,0", 1, "HumanEffect"},                     // 14 fields
        {7, "0,アラン,3,0,20,60,5,4,6,2,2,10,0,0,0", 1, "ID"},                            // the player's ID
        {7, "1,アラン,3,0,20,60,5,4,26,2,2,10,0,0,0", 1, "Power"},                         // level 26
        {7, "1,アラン,3,0,20,60,5,4,6,2,2,10,40000,0,0", 1, "Contribution"},
        {7, "1,アラン,3,0,60,60,5,4,6,2,2,10,0,0,0", 1, "Age"},                            // not below lifespan
        {7, "1,ア;ラン,3,0,20,60,5,4,6,2,2,10,0,0,0", 1, "HumanName"},                      // a save separator
        {7, "1,アラン,3,0,20,60,5,4,6,2,2,10,0,0,0\r\n2,アラン,3,0,20,60,5,4,6,2,2,10,0,0,0", 2, "HumanName"},
        {7, "1,A,3,0,20,60,5,4,6,2,2,10,0,0,0\r\n1,B,3,0,20,60,5,4,6,2,2,10,0,0,0", 2, "ID"},
        {7, " ", 1, "ID"},                                                                   // only a space
        {10, "1,孤児,1,1,6,1,1,10,0", 1, "Power"},
        {10, "15,孤児,1,1,1,1,1,10,0", 1, "ID"},
        {14, "1,寄付,0,x,10,0,0,0,t", 1, "ProposalType"},
        {14, "9,進路,0,x,10,0,0,1,t", 1, "Money"},                                          // 9 is south
        {14, "1,消費,0,x,10,16384,0,0,t", 1, "Positive"},                                   // kind 15
        {15, "1,0,a,0,0,1,50\r\n2,1,b,401,1,1,50", 2, "Tile"},
        {15, ranks_ok, 0, "Rank"},                                                           // rank 8 missing
        {15, ranks_ok + "9,8,i,0,1,1,50", 0, "Rank"},                                      // tiles fall
        {18, "1,孤児,16,23,3,3,3,3,300", 1, "Phisical"},                                   // no room for bonuses
        {18, "1,孤児,16,3,3,3,3,3,300", 0, "OccName"},                                     // not all ten origins
        {20, "1,3,4,5,1,2,3,4,5,1,2,3,4,5,6", 1, "Prop14"},
    };
    for (const Case& c : cases) {
        try {
            people.SetData(c.table, c.text);
            // Reaching here means the table was accepted.
            ADD_FAILURE() << "accepted: table " << c.table << " " << c.text;
        } catch (const TableError& e) {
            EXPECT_EQ(e.table(), c.table) << c.text;
            EXPECT_EQ(e.line(), c.line) << c.text;
            // Only the start of the field is compared, so the reported field may carry more text.
            EXPECT_TRUE(e.field().starts_with(c.field)) << e.what();
        }
    }
    // Nothing of a refused table replaced the loaded one.
    EXPECT_EQ(people.Persons().Count(), 6u);
    EXPECT_EQ(people.Occupations().Count(), 14u);
    EXPECT_EQ(people.DecodeAdventurerRankName(8), std::optional<std::string>("神話"));
}

// Links between tables are checked when table 20, the compatibility table, is set. A person of
// occupation 15 loads on its own and fails only then. A compatibility text cut before its last
// "14," row fails the same way.
TEST_F(TablesTest, ReferencesAreCheckedWhenTheLastTableArrives) {
    // A person of an occupation without a record.
    people.SetData(7, "1,アラン,15,0,20,60,5,4,6,2,2,10,0,0,0");
    EXPECT_THROW(people.SetData(20, FixtureTable("20-compatibility.txt")), TableError);
    people.SetData(7, FixtureTable("07-persons.txt"));
    // A missing compatibility row.
    std::string rows = FixtureTable("20-compatibility.txt");
    rows = rows.substr(0, rows.rfind("14,"));
    try {
        people.SetData(20, rows);
        ADD_FAILURE();
    } catch (const TableError& e) {
        EXPECT_EQ(e.table(), 20);
    }
    EXPECT_NO_THROW(people.SetData(20, FixtureTable("20-compatibility.txt")));
}

// The status values 3,5,1,5,2 tie at 5 for statuses 1 and 3, so a draw of 1 picks status 1 and a
// draw of 2 picks status 3. A single maximum or all zeros needs no draw, as Overdrawn staying 0
// shows, and status 5 reads 0.
TEST_F(TablesTest, BestAptitude) {
    clsOccupation tie;
    tie.SetData("1,x,3,5,1,5,2,10,0", 1);
    random.Draw(1, 1, 2);
    EXPECT_EQ(tie.MostStatus(random), 1);
    random.Draw(2, 1, 2);
    EXPECT_EQ(tie.MostStatus(random), 3);
    clsOccupation single;
    single.SetData("1,x,4,0,0,0,0,10,0", 1);
    EXPECT_EQ(single.MostStatus(random), 0);
    clsOccupation none;
    none.SetData("1,x,0,0,0,0,0,10,0", 1);
    EXPECT_EQ(none.MostStatus(random), 0);
    EXPECT_EQ(none.GetBaseStatus(5), 0);
    EXPECT_EQ(random.Overdrawn(), 0);
}

TEST_F(TablesTest, OriginRowsAndOccupationEffects) {
    const std::vector<clsGetGridData> rows = people.GetPlayerTypeList();
    // There are ten origin rows, and row 2 is 兵士 with the values listed.
    ASSERT_EQ(rows.size(), 10u);
    const char* expected[] = {"0", "兵士", "20", "1000", "5", "6", "7", "2", "3"};
    EXPECT_EQ(rows[2].Cols(), 8);
    for (int16_t i = 0; i <= 8; ++i) EXPECT_EQ(rows[2].Data(i), expected[i]) << i;

    // Two talents of occupation 11 (effect bits 7 and 8) beside the 騎士 player (bit 7).
    people.SetData(7, FixtureTable("07-persons.txt") + "6,ゲルダ,11,0,20,60,2,2,2,2,2,5,0,0,0\r\n"
                                                       "7,ハンス,11,0,20,60,2,2,2,2,2,5,0,0,0");
    NewGame("騎士", "ルヴォ", {}, 10, {1, 2, 3, 4, 5, 6, 7});
    people.AddTalent(6);
    people.AddTalent(7);
    // Effect bit 7 counts three: the two occupation-11 talents and the 騎士 player. Bit 8 counts
    // only the two talents, and bits 1 and 0 count none.
    EXPECT_EQ(people.GetOccEffect(7), 3);
    EXPECT_EQ(people.GetOccEffect(8), 2);
    EXPECT_EQ(people.GetOccEffect(1), 0);
    EXPECT_EQ(people.GetOccEffect(0), 0);
}

}  // namespace
}  // namespace ruvo::test
