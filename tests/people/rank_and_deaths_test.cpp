// Adventurer rank rises and the week's deaths in battle and of old age.

#include "people_fixture.h"

namespace ruvo::test {
namespace {

class RankTest : public PeopleTest {
protected:
    void SetUp() override { NewGame(); }  // 兵士: rank 2
};

TEST_F(RankTest, RisesOneStepAWeekWhenPointsAndTilesSuffice) {
    // 600 total points and 20 open tiles cover two rank steps, but each call climbs only one.
    people.DataSet("totalcontribution", 600, 1);
    kingdom.history.clear();
    kingdom.open_tiles = 20;
    std::string line;
    EXPECT_TRUE(people.TurnAdventurerRank(line));
    EXPECT_EQ(line, "ルヴォは熟練になりました");
    EXPECT_TRUE(people.TurnAdventurerRank(line));
    EXPECT_EQ(line, "ルヴォは達人になりました");
    EXPECT_EQ(people.PlayerRank(), 4);
    // Each rise is logged in the kingdom history as a pair whose second value is the new rank.
    const std::vector<std::pair<int32_t, int32_t>> expected = {{5, 3}, {5, 4}};
    EXPECT_EQ(kingdom.history, expected);

    // Enough points, one tile too few.
    kingdom.open_tiles = 39;
    people.DataSet("totalcontribution", 1000, 1);
    line = "kept";
    // A refused rise returns false and leaves the line untouched.
    EXPECT_FALSE(people.TurnAdventurerRank(line));
    EXPECT_EQ(line, "kept");
}

TEST_F(RankTest, TopRankAndMissingRecordsStopTheRise) {
    people.DataSet("curcontribution", 100, 1);
    ASSERT_TRUE(people.SetProposal(2));
    ASSERT_TRUE(people.CheckProposal());
    std::string line;
    // The replacement table has records for ranks 0 to 8 only, so ten weekly calls stop at rank 8.
    people.SetData(15, "1,0,a,0,0,1,50\r\n2,1,b,0,0,1,50\r\n3,2,c,0,0,1,50\r\n4,3,d,0,0,1,50\r\n"
                       "5,4,e,0,0,1,50\r\n6,5,f,0,0,1,50\r\n7,6,g,0,0,1,50\r\n8,7,h,0,0,1,50\r\n9,8,i,0,0,1,50");
    for (int week = 0; week < 10; ++week) people.TurnAdventurerRank(line);
    EXPECT_EQ(people.PlayerRank(), 8);
    // After the rises the accepted proposal no longer reports as active.
    EXPECT_FALSE(people.CheckProposal());
    // With no record above rank 8 the rise stops.
    EXPECT_FALSE(people.TurnAdventurerRank(line));
}

TEST_F(RankTest, TalentsDieOfOldAgeByLuckAndWeeklyValue) {
    NewGame("孤児");  // the player, 16 at the start, outlives the test
    // アラン: age 20 in year 1, lifespan 60, luck level 6 (r = 5).
    people.AddTalent(1);
    weekly.SetData(1);  // luck 6 > 1 + 5 is false: survives at the lifespan
    struct Case {
        int16_t year;
        int32_t weekly;
        bool dies;
    };
    // At the lifespan, age 60 in year 41, アラン dies only when his luck 6 exceeds the weekly value
    // plus 5: weekly 1 spares him, weekly 0 does not; in year 40 he is 59.
    const Case cases[] = {{40, 1, false}, {41, 1, false}, {41, 0, true}};
    for (const Case& c : cases) {
        kingdom.year = c.year;
        weekly.SetData(c.weekly);
        std::string message;
        int16_t dead = 0;
        // TurnDead returns false here; in the tests below, where the player dies, it returns true.
        EXPECT_FALSE(people.TurnDead(message, dead));
        EXPECT_EQ(!people.Talents().Contains("ID1"), c.dies) << c.year << " " << c.weekly;
        if (c.dies) {
            EXPECT_EQ(message, "アランが寿命で亡くなりました");
            EXPECT_TRUE(Person(1).PropDead());
        }
    }
    // Past the lifespan: certain, on the first idle week.
    people.AddTalent(2);  // ベティ: 25, lifespan 62 -> dies past age 62 = year 39
    // This draw is consumed by AddAction.
    random.Draw(8, 1, 25);
    people.AddAction(2, 1, "");
    kingdom.year = 40;
    weekly.SetData(25);
    std::string message;
    int16_t dead = 0;
    // ベティ, busy on action 1, is skipped this week although age 64 is past her lifespan.
    people.TurnDead(message, dead);
    EXPECT_TRUE(people.Talents().Contains("ID2"));  // busy: not examined
    // Running action 1 frees her, so the next check examines and removes her.
    people.Action(1, message);
    message.clear();
    people.TurnDead(message, dead);
    EXPECT_EQ(message, "ベティが寿命で亡くなりました");
}

TEST_F(RankTest, SeveralDeathsInOneWalkAreAllTaken) {
    // Removing while walking the rosters would skip or lose the ones after the first death.
    NewGame("孤児");
    people.AddTalent(1);
    people.AddTalent(2);
    people.AddTalent(3);
    people.AddAppearHuman(4);
    people.AddAppearHuman(5);
    // Deaths past the lifespan are certain, so no draws are queued and Overdrawn 0 confirms none
    // are taken.
    kingdom.year = 60;  // everyone is past the lifespan
    std::string message;
    int16_t dead = 0;
    EXPECT_TRUE(people.TurnDead(message, dead));
    EXPECT_EQ(dead, 2);
    // Lines run from the player through the talents in id order, joined by \r\n; the appeared
    // people add no line.
    EXPECT_EQ(message, "ルヴォが寿命で亡くなりました\r\nアランが寿命で亡くなりました\r\n"
                       "ベティが寿命で亡くなりました\r\nカールが寿命で亡くなりました");
    EXPECT_TRUE(people.Talents().Empty());
    EXPECT_TRUE(people.AppearHumans().Empty());
    EXPECT_EQ(random.Overdrawn(), 0);
}

TEST_F(RankTest, LongerLifeEffectMovesTheTest) {
    NewGame("孤児");
    // Effect 2 adds 5 years, so the player outlives the test and アラン's lifespan becomes 65.
    people.AddHumanEffect(0, 2);
    people.AddTalent(1);
    people.AddHumanEffect(1, 2);
    kingdom.year = 42;  // age 61, lifespan 65
    weekly.SetData(0);
    std::string message;
    int16_t dead = 0;
    // At age 61, under 65, アラン survives even with weekly 0.
    people.TurnDead(message, dead);
    EXPECT_TRUE(people.Talents().Contains("ID1"));
    kingdom.year = 46;  // age 65: luck 6 > 0 + 5
    people.TurnDead(message, dead);
    EXPECT_FALSE(people.Talents().Contains("ID1"));
}

TEST_F(RankTest, BattleDeathsAndThePlayer) {
    people.AddTalent(1);
    battle.AddParty(0, 1, 10);
    battle.formations[1] = {3, 30};
    kingdom.quest[{2, 2}] = "7";
    kingdom.quest[{2, 8}] = "1";
    weekly.SetData(10);
    random.Draw(5, 1, 25);
    ASSERT_TRUE(people.AddAction(0, 6, "2:1"));
    // With main_window.party_after at 0, the subjugation is reported as failed with the party
    // dead.
    main_window.party_after = 0;
    std::string item_text;
    const std::string report = people.Action(6, item_text);
    EXPECT_EQ(report, "ルヴォ隊は討伐に失敗し、死亡しました");
    std::string message = "アランが寿命で亡くなりました";
    int16_t dead = 0;
    // The battle death is appended after the existing text with \r\n and counted in dead; since it
    // is the player, TurnDead returns true and removes ID0.
    EXPECT_TRUE(people.TurnDead(message, dead));
    EXPECT_EQ(dead, 1);
    EXPECT_EQ(message, "アランが寿命で亡くなりました\r\nルヴォが戦死しました");
    EXPECT_FALSE(people.Talents().Contains("ID0"));
}

TEST_F(RankTest, AppearedPeopleDieSilently) {
    people.AddAppearHuman(2);  // ベティ: 25, lifespan 62, luck level 7 (r = 6)
    kingdom.year = 38;         // age 62
    // Appeared people at the lifespan draw between 0 and 30 against their luck level.
    random.Draw(6, 0, 30);     // 6 < 7: dies
    std::string message;
    int16_t dead = 0;
    EXPECT_FALSE(people.TurnDead(message, dead));
    // Their death adds no message and does not make TurnDead return true, but the person record is
    // still marked dead.
    EXPECT_TRUE(message.empty());
    EXPECT_TRUE(people.AppearHumans().Empty());
    EXPECT_TRUE(Person(2).PropDead());
    EXPECT_EQ(random.Overdrawn(), 0);
}

}  // namespace
}  // namespace ruvo::test
