// The rosters of talents and appeared people, pay by affluence cost, caps and the name check.

#include "people/player_name.h"
#include "people_fixture.h"

namespace ruvo::test {
namespace {

class RosterTest : public PeopleTest {
protected:
    void SetUp() override { NewGame(); }
};

TEST_F(RosterTest, AddAndRemoveRefuseDuplicatesAndAbsentees) {
    EXPECT_TRUE(people.AddTalent(1));
    random.Draw(3, 1, 25);
    ASSERT_TRUE(people.AddAction(1, 5, ""));
    // A second add is refused and leaves the talent's current action, 5, in place.
    EXPECT_FALSE(people.AddTalent(1));
    EXPECT_EQ(Talent(1).PropAction(), 5);
    // Removing a person who is not a talent returns false.
    EXPECT_FALSE(people.RemoveTalent(4));
    EXPECT_TRUE(people.RemoveTalent(1));
    // Only the player remains.
    EXPECT_EQ(people.Talents().Count(), 1u);

    EXPECT_TRUE(people.AddAppearHuman(2));
    EXPECT_FALSE(people.AddAppearHuman(2));
    EXPECT_FALSE(people.RemoveAppearHuman(3));
    EXPECT_TRUE(people.RemoveAppearHuman(2));
    EXPECT_TRUE(people.AppearHumans().Empty());
}

TEST_F(RosterTest, PayByAffluenceCost) {
    // Occupation pay: アラン 兵士 20, ベティ 商人 25; the player (兵士) draws none.
    EXPECT_EQ(people.GetTotalTalentCost(), 0);
    // GetTalentCost still reports the player's occupation pay, though the total leaves the player
    // out.
    EXPECT_EQ(people.GetTalentCost(0), 20);
    people.AddTalent(1);
    people.AddTalent(2);
    // アラン's 20 plus ベティ's 25, times the cost: 45, 135 and 450.
    const std::pair<int32_t, int32_t> cases[] = {{1, 45}, {3, 135}, {10, 450}};
    for (const auto& [cost, total] : cases) {
        kingdom.affluence_cost = cost;
        EXPECT_EQ(people.GetTotalTalentCost(), total) << cost;
        EXPECT_EQ(people.GetTalentCost(2), 25 * cost);
    }
    // Person 4 is not on the roster and costs 0.
    EXPECT_EQ(people.GetTalentCost(4), 0);
}

TEST_F(RosterTest, CapsOfTheRank) {
    EXPECT_EQ(people.GetMaxHuman(), 3);
    EXPECT_EQ(people.GetMaxSoldier(), 150);
    // The record of the rank counts, wherever it stands in the table.
    people.SetData(15, "1,0,a,0,0,1,50\r\n2,1,b,1,1,1,50\r\n3,3,c,1,1,5,60\r\n4,4,d,1,1,5,60\r\n"
                       "5,5,e,1,1,5,60\r\n6,6,f,1,1,5,60\r\n7,7,g,1,1,5,60\r\n8,8,h,1,1,5,60\r\n9,2,i,1,1,5,60");
    // The record whose second field is 2 carries the caps 5 and 60, though it is the last row.
    EXPECT_EQ(people.GetMaxHuman(), 5);
    EXPECT_EQ(people.GetMaxSoldier(), 60);
}

TEST_F(RosterTest, AppearedListForRecruiting) {
    people.AddAppearHuman(4);  // ドーラ: 遊び人, age 18 in appear year 1
    kingdom.year = 5;
    kingdom.affluence_cost = 2;
    const std::vector<clsGetGridData> rows = people.GetAppearHumanList("登用対象");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Data(1), "ドーラ");
    EXPECT_EQ(rows[0].Data(2), "遊び人");
    EXPECT_EQ(rows[0].Data(3), "21");  // 18 - 1 + 5 - 1
    // ドーラ's pay 15 times the cost 2; column 10 holds her id.
    EXPECT_EQ(rows[0].Data(4), "30");  // 15 x 2
    EXPECT_EQ(rows[0].Data(10), "4");
}

TEST_F(RosterTest, NameCheckIsExact) {
    // A name held by a table person is refused.
    EXPECT_FALSE(people.CheckPlayerName("アラン"));
    EXPECT_TRUE(people.CheckPlayerName("ｱﾗﾝ"));  // half-width differs
    EXPECT_TRUE(people.CheckPlayerName("ルヴォ"));  // the player's own record never blocks
    people.HumanDead(1);
    // Death does not free the name: アラン stays blocked.
    EXPECT_FALSE(people.CheckPlayerName("アラン"));
}

TEST(PlayerNameRule, SaveSeparatorsControlsAndCharactersWithoutCp932AreRefused) {
    const std::pair<std::string_view, bool> cases[] = {
        {"ルヴォ", true}, {"Ruvo 1", true}, {"ｱﾗﾝ", true}, {"a/b", false}, {"a:b", false}, {"a;b", false},
        {"a,b", false},  {"a\\b", false},  {"a\tb", false}, {"😀", false}, {"", true}};
    for (const auto& [name, allowed] : cases) EXPECT_EQ(NameCharactersAllowed(name), allowed) << name;
}

}  // namespace
}  // namespace ruvo::test
