// The people manager's counters by key, their display texts, history milestones, the packed
// technical improvements and the play time.

#include "people_fixture.h"

namespace ruvo::test {
namespace {

// Every test starts from a new game, in which money is 1000.
class CountersTest : public PeopleTest {
protected:
    void SetUp() override { NewGame(); }
};

// Mode 1 adds, mode 2 sets and mode 3 subtracts, stopping at 0: 1100 - 5000 gives 0. Culture stops
// at 100000, so 99990 + 50 gives 100000.
TEST_F(CountersTest, ModesAndHistory) {
    // Money 1000 from the origin.
    people.DataSet("money", 100, 2);
    EXPECT_EQ(people.DataGetAsLong("money"), 1000);
    EXPECT_TRUE(kingdom.history.empty());
    people.DataSet("money", 100, 1);
    EXPECT_EQ(people.DataGetAsLong("money"), 1100);
    people.DataSet("money", 5000, 3);
    EXPECT_EQ(people.DataGetAsLong("money"), 0);
    people.DataSet("culture", 99990, 1);
    people.DataSet("culture", 50, 1);
    EXPECT_EQ(people.DataGetAsLong("culture"), 100000);
    people.DataSet("totalcontribution", 120, 1);
    people.DataSet("curcontribution", 120, 1);  // no history for the spendable points
    const std::vector<std::pair<int32_t, int32_t>> expected = {{9, 1100}, {8, 99990}, {8, 100000}, {7, 120}};
    // Only the mode-1 additions left entries, as (kind, new value) pairs. Setting money to 1000
    // and subtracting it to 0 added none.
    EXPECT_EQ(kingdom.history, expected);

    people.DataSet("land", 3, 3);  // land is always added to
    EXPECT_EQ(people.DataGetAsLong("land"), 3);
    people.DataSet("storage", 80, 1);  // storage is always set
    EXPECT_EQ(people.DataGetAsLong("storage"), 80);
    // An unknown key is ignored and reads back as 0 and an empty text.
    people.DataSet("nothing", 5, 1);
    EXPECT_EQ(people.DataGetAsLong("nothing"), 0);
    EXPECT_EQ(people.DataGet("nothing"), "");
}

// 1000 + 1999999000 reaches the cap of 2000000000 exactly. The next addition is held at the cap,
// and its history entry records the capped value.
TEST_F(CountersTest, MoneyStopsAtItsCapInsteadOfWrapping) {
    people.DataSet("money", 1999999000, 1);
    EXPECT_EQ(people.DataGetAsLong("money"), 2000000000);
    // A sum past 2^31 would have wiped the money in the store's own addition.
    people.DataSet("money", 500000000, 1);
    EXPECT_EQ(people.DataGetAsLong("money"), 2000000000);
    EXPECT_EQ(kingdom.history.back(), (std::pair<int32_t, int32_t>{9, 2000000000}));
}

// Some texts differ from the numbers. Land reads "2/5", the kingdom's construction value over the
// land held. Soldier reads over the 150 maximum, and maxsoldier has no text at all.
TEST_F(CountersTest, DisplayTexts) {
    people.DataSet("totalcontribution", 120, 1);
    people.DataSet("curcontribution", 120, 1);
    people.DataSet("land", 5, 1);
    people.DataSet("soldier", 30, 1);
    kingdom.construction = "2";
    kingdom.turn = 100;
    struct Case {
        std::string_view key;
        std::string text;
        int32_t number;
    };
    const Case cases[] = {
        {"money", "1000エニス", 1000},
        {"pay", "0エニス", 0},
        {"soldier", "30/150", 30},
        {"culture", "0pt", 0},
        {"curcontribution", "120pt", 120},
        {"totalcontribution", "120", 120},
        {"land", "2/5", 5},
        {"storage", "50個", 50},
        {"maxsoldier", "", 150},
        {"age", "22才", 22},  // 20 at the start, 100 weeks later
        {"occupation", "兵士", 3},
        {"rank", "一人前", 2},
        {"human", "1/1/4", 3},
        {"talent", "", 0},
        {"name", "ルヴォ", 0},
        {"harvest", "0", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(people.DataGet(c.key), c.text) << c.key;
        EXPECT_EQ(people.DataGetAsLong(c.key), c.number) << c.key;
    }
}

// Each kind takes 3 bits, kind k at bit 3(k-1). Traffic (5) at level 2 and harvest (1) at level 1
// give 2 x 4096 + 1 = 8193.
TEST_F(CountersTest, ImprovementLevelsArePackedThreeBitsEach) {
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(people.GetTechnicalImprovement(k), 0);
    people.AddTechnicalImprovement(5);
    people.AddTechnicalImprovement(5);
    people.AddTechnicalImprovement(1);
    EXPECT_EQ(people.DataGet("traffic"), "2");
    EXPECT_EQ(people.DataGet("harvest"), "1");
    const std::string_view names[] = {"harvest", "mining", "production", "haul", "traffic",
                                      "search", "technology", "construction", "manufacturing"};
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(people.DataGet(names[k - 1]), std::to_string(people.GetTechnicalImprovement(k)));
    }
    // The packed word is saved as 2 x 4096 + 1.
    EXPECT_NE(people.GetSaveData().find(";8193;"), std::string::npos);

    // An eighth rise stays at 7 and leaves the neighbouring kinds alone.
    people.AddTechnicalImprovement(8);
    people.AddTechnicalImprovement(9);
    // 9 - 1 is kind 8, raised eleven times in all, which stops at 7.
    for (int i = 0; i < 10; ++i) people.AddTechnicalImprovement(9 - 1);
    EXPECT_EQ(people.GetTechnicalImprovement(8), 7);
    EXPECT_EQ(people.GetTechnicalImprovement(9), 1);
    EXPECT_EQ(people.GetTechnicalImprovement(7), 0);
}

// An unknown occupation gives an empty name. Play time is hours:minutes:seconds with no padding:
// 3725.999 s is 1:2:5, and the milliseconds are dropped.
TEST_F(CountersTest, OccupationNamesAndPlayTime) {
    EXPECT_EQ(people.GetOccupationName(10), "騎士");
    EXPECT_EQ(people.GetOccupationName(99), "");
    EXPECT_EQ(people.GetPlayTime(), "0:0:0");
    clock.Advance(3725 * 1000 + 999);
    EXPECT_EQ(people.GetPlayTime(), "1:2:5");
}

}  // namespace
}  // namespace ruvo::test
