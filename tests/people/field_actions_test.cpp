// Mercenaries, construction and subjugation.

#include "people_fixture.h"

namespace ruvo::test {
namespace {

// Starts each test with talents 1 and 2 beside the player, 0, whose starting money of 1000 and
// soldier cap of 150 the cases rely on.
class FieldTest : public PeopleTest {
protected:
    void SetUp() override {
        NewGame();  // 兵士: money 1000, soldier cap 150
        people.AddTalent(1);
        people.AddTalent(2);
    }
    // Primes the draw in 1..25 with the seed before assigning. A failed ASSERT_TRUE returns only
    // from this helper, so the test itself goes on.
    void Assign(int16_t id, int32_t kind, int seed, std::string_view data = "") {
        random.Draw(seed, 1, 25);
        ASSERT_TRUE(people.AddAction(id, kind, data));
    }
    std::string Run(int32_t kind) {
        std::string items_text;
        return people.Action(kind, items_text);
    }
    void Money(int32_t money) {
        people.DataSet("money", 2000000000, 3);
        people.DataSet("money", money, 1);
    }
    void Soldiers(int32_t soldiers) {
        people.DataSet("soldier", 100000, 3);
        people.DataSet("soldier", soldiers, 1);
    }
};

TEST_F(FieldTest, MercenariesByCharmMoneyAndCap) {
    // ベティ: charm 8 raised to 12.
    random.Draw(100, 0, 100);
    // The experience between these two levels lifts charm from 8 to 12, as the next assertion
    // checks.
    int32_t gift = clsHuman::LevelToExp(11) - clsHuman::LevelToExp(7);
    people.AddHumanExp(2, 4, gift);
    ASSERT_EQ(people.GetHumanStatus(2, 4), 12);
    // With this cost each mercenary costs 6 in the expected lines: 500 money buys 83 for 498,
    // leaving 2.
    kingdom.affluence_cost = 3;
    struct Case {
        int32_t money;
        int32_t soldiers;
        std::string line;
        int32_t money_after;
        int32_t soldiers_after;
        int32_t charm_exp;
    };
    // The first case is bounded by money, the second by the cap (150 - 110 = 40), the third has
    // too little money and the fourth is already at the cap. Charm experience is 25 on a hire and
    // 5 on a failure.
    const Case cases[] = {
        {500, 0, "ベティが83人の傭兵を雇用しました(費用498エニス)", 2, 83, 25},
        {5000, 110, "ベティが40人の傭兵を雇用しました(費用240エニス)", 4760, 150, 25},
        {5, 0, "ベティが傭兵を雇用としましたが、お金がなく雇用できませんでした", 5, 0, 5},
        {5000, 150, "ベティが傭兵を雇用としましたが、契約数の上限で雇用できませんでした", 5000, 150, 5},
    };
    // Money and soldiers are reset on each pass, so the cases do not carry over into one another.
    for (const Case& c : cases) {
        Money(c.money);
        Soldiers(c.soldiers);
        Assign(2, 5, 4);
        NoBonusExp();
        const int32_t charm = Person(2).GetExp(4);
        EXPECT_EQ(Run(5), c.line);
        EXPECT_EQ(people.DataGetAsLong("money"), c.money_after);
        EXPECT_EQ(people.DataGetAsLong("soldier"), c.soldiers_after);
        EXPECT_EQ(Person(2).GetExp(4) - charm, c.charm_exp);
        EXPECT_EQ(Talent(2).PropAction(), 0);
    }
    EXPECT_EQ(random.Overdrawn(), 0);
}

// The player hires first: 30 at 2 each cost 60 and fill 120 up to the cap of 150. アラン, who runs
// second, therefore meets the cap.
TEST_F(FieldTest, SecondRecruiterOfMercenariesSeesTheFirstsHiring) {
    // The player: charm 3, 30 at 2 each; アラン: charm 2, 20.
    Money(1000);
    Soldiers(120);
    Assign(0, 5, 4);
    Assign(1, 5, 4);
    NoBonusExp();
    NoBonusExp();
    EXPECT_EQ(Run(5), "ルヴォが30人の傭兵を雇用しました(費用60エニス)\r\n"
                      "アランが傭兵を雇用としましたが、契約数の上限で雇用できませんでした");
}

TEST_F(FieldTest, ConstructionCountsDownBesideTheKingdom) {
    // Three weeks on the kingdom's counter: the first two runs return "" and the third returns the
    // completion line.
    kingdom.builds[1] = {3, "工房が完成しました"};
    Assign(1, 4, 6, "14:3");
    const int32_t power = Person(1).GetExp(2);
    for (const int16_t left : {2, 1}) {
        NoBonusExp();
        EXPECT_EQ(Run(4), "");
        // The talent's period follows the kingdom's countdown, 2 and then 1, while the action
        // stays unfinished.
        EXPECT_EQ(Talent(1).PropPeriod(), left);
        EXPECT_TRUE(Talent(1).PropFinish());
    }
    NoBonusExp();
    NoBonusExp();
    EXPECT_EQ(Run(4), "工房が完成しました");
    EXPECT_EQ(Talent(1).PropAction(), 0);
    // Three weekly gains of 10 plus 50 for the finished building, 80 in all.
    EXPECT_EQ(Person(1).GetExp(2) - power, 10 + 10 + 10 + 50);
    EXPECT_EQ(random.Overdrawn(), 0);
}

// The quest details give the monster (2 → 7), the money (4 → 300), the contribution (5 → 20) and
// the fight's area (8 → 3), as the success test traces.
class SubjugationTest : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        kingdom.quest[{5, 2}] = "7";
        kingdom.quest[{5, 4}] = "300";
        kingdom.quest[{5, 5}] = "20";
        kingdom.quest[{5, 8}] = "3";
        battle.formations[1] = {3, 30};
        battle.monster_name = "オーク";
        weekly.SetData(10);
    }
};

TEST_F(SubjugationTest, FightsWhenThePeriodRunsOutAndPaysTheReward) {
    battle.AddParty(1, 1, 80);
    // Two weeks left: the first run counts down to 1 without a fight, and the second run fights.
    Assign(1, 6, 12, "5:2");
    main_window.party_after = 30;
    main_window.monster_after = 0;
    EXPECT_EQ(Run(6), "");
    EXPECT_EQ(Talent(1).PropPeriod(), 1);
    EXPECT_TRUE(main_window.battles.empty());

    NoBonusExp();  // command 60
    const int32_t command = Person(1).GetExp(1);
    EXPECT_EQ(Run(6), "アラン隊は討伐に成功し、報酬として300エニスと20貢献ptを貰いました");
    EXPECT_EQ(main_window.battles, (std::vector<std::tuple<int16_t, bool>>{{3, true}}));
    // Monster 7 from quest detail 2, requested with アラン's luck of 6.
    EXPECT_EQ(battle.enemy_requests.back(), (std::pair<int16_t, int16_t>{7, 6}));
    // Starting money of 1000 plus the quest's 300.
    EXPECT_EQ(people.DataGetAsLong("money"), 1300);
    EXPECT_EQ(people.DataGetAsLong("totalcontribution"), 20);
    EXPECT_EQ(people.DataGetAsLong("curcontribution"), 20);
    EXPECT_EQ(Person(1).GetExp(1) - command, 60);
    EXPECT_FALSE(battle.parties.contains(1));
    EXPECT_EQ(Talent(1).PropAction(), 0);
}

TEST_F(SubjugationTest, TheJourneyWearsThePartyBeforeTheFight) {
    clsUnit& party = battle.AddParty(1, 1, 10);
    std::vector<std::pair<int16_t, int16_t>> hits;  // (physical, damage)
    party.ChangePhysical = [&](int16_t& physical, int16_t& damage) { hits.emplace_back(physical, damage); };
    Assign(1, 6, 12, "5:1");
    // The fake fight leaves the physical as the journey left it: 10 - 12 is 0, a loss.
    EXPECT_EQ(Run(6), "アラン隊は討伐に失敗し、死亡しました");
    EXPECT_EQ(hits, (std::vector<std::pair<int16_t, int16_t>>{{0, 12}}));
    EXPECT_TRUE(Talent(1).PropBattleDead());
    // A lost fight pays no reward, so money stays at the starting 1000.
    EXPECT_EQ(people.DataGetAsLong("money"), 1000);
}

TEST_F(SubjugationTest, LostWithoutDeathAndThePeriodAlreadyAtZero) {
    weekly.SetData(30);  // not below the death limit
    battle.AddParty(1, 1, 80);
    Assign(1, 6, 12, "5:0");  // sent with no weeks left: it still fights
    main_window.party_after = 0;
    EXPECT_EQ(Run(6), "アラン隊は討伐に失敗しました");
    EXPECT_FALSE(Talent(1).PropBattleDead());
    EXPECT_EQ(main_window.battles.size(), 1u);
    EXPECT_EQ(random.Overdrawn(), 0);
}

TEST_F(SubjugationTest, DroppedItems) {
    battle.monster_item = 4;
    weekly.SetData(5);  // below luck 6: the item drops
    battle.AddParty(1, 1, 80);
    Assign(1, 6, 12, "5:1");
    main_window.party_after = 30;
    NoBonusExp();
    EXPECT_EQ(Run(6), "アラン隊は討伐に成功し、報酬として300エニスと20貢献ptを貰いました\r\n"
                      "オークから[宝4]を手にいれました");
    EXPECT_EQ(items.added, std::vector<int16_t>{4});
    // Not kept at 100 held items: no line.
    items.keep_items = false;
    // The party is added again because the previous success removed it from parties through
    // UnitSub.
    battle.AddParty(1, 1, 80);
    Assign(1, 6, 12, "5:1");
    NoBonusExp();
    EXPECT_EQ(Run(6), "アラン隊は討伐に成功し、報酬として300エニスと20貢献ptを貰いました");
}

}  // namespace
}  // namespace ruvo::test
