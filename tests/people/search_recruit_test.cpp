// Search and recruiting: candidates, the seed's choice, the compatibility tests, caps and points.
// Compatibility in the fixture: occupation i with k is (i + k) mod 5 + 1, the difficulty 6 less.

#include "people_fixture.h"

namespace ruvo::test {
namespace {

class SearchTest : public PeopleTest {
protected:
    void SetUp() override { NewGame(); }  // the player: 兵士 (occupation 3), logic 2, charm 3
    std::string Run(int32_t kind) {
        std::string items;
        return people.Action(kind, items);
    }
    void Assign(int16_t id, int32_t kind, int seed, std::string_view data = "") {
        random.Draw(seed, 1, 25);
        ASSERT_TRUE(people.AddAction(id, kind, data));
    }
};

TEST_F(SearchTest, CompatibilityDifficulty) {
    clsCompatibility row;
    row.SetData("1,4,1,1,1,1,1,1,1,1,1,1,1,1,5", 1);
    EXPECT_EQ(row.GetCompatibility(1), 2);
    EXPECT_EQ(row.GetCompatibility(14), 1);
    EXPECT_EQ(row.GetCompatibility(0), 6);
    EXPECT_EQ(row.GetCompatibility(15), 6);
}

TEST_F(SearchTest, SeedChoosesTheCandidateAndCompatibilityDecides) {
    // Year 1: candidates アラン, ベティ, カール (appear 0). Seed 25 takes number 1, ベティ
    // (商人 8): difficulty 4, logic 2 + 25 >= 22.
    Assign(0, 1, 25);
    NoBonusExp();
    EXPECT_EQ(Run(1), "ルヴォが捜索をし、ベティを見つけました");
    EXPECT_TRUE(people.AppearHumans().Contains("ID2"));
    EXPECT_EQ(Person(0).GetExp(3), 100 + 50);  // logic 2 starts at 100
    EXPECT_EQ(Talent(0).PropAction(), 0);
    EXPECT_TRUE(Talent(0).PropFinish());

    // Seed 3 takes number 0 of アラン, カール: アラン (兵士 3), difficulty 4: 2 + 3 < 22.
    Assign(0, 1, 3);
    NoBonusExp();
    EXPECT_EQ(Run(1), "ルヴォが捜索をしましたが、有能な人物は見つかりませんでした\r\n"
                      "タイミングか相性が悪いのかもしれません");
    EXPECT_EQ(Person(0).GetExp(3), 155);
    EXPECT_EQ(random.Overdrawn(), 0);
}

TEST_F(SearchTest, AppearYearAndLifespanLimitCandidates) {
    // Year 2: ドーラ (appear 1) joins; エリク (appear 2) cannot be found before year 3.
    kingdom.year = 2;
    people.HumanDead(1);
    people.AddAppearHuman(2);
    people.AddTalent(3);
    // Candidates: ドーラ only. Seed 12: 12 mod 1 = 0. ドーラ 遊び人 5: difficulty 6 - 4 = 2,
    // so logic 2 + 12 reaches 4 x 2 + 6.
    Assign(0, 1, 12);
    NoBonusExp();
    EXPECT_EQ(Run(1), "ルヴォが捜索をし、ドーラを見つけました");

    Assign(0, 1, 10);
    NoBonusExp();
    EXPECT_EQ(Run(1), "ルヴォが捜索をしましたが、有能な人物は見つかりませんでした\r\n"
                      "今年はもう見つからないかもしれません");
    EXPECT_EQ(Person(0).GetExp(3), 100 + 50 + 5);

    // A person already past the lifespan is no candidate: エリク (22, lifespan 58, appear 2) in
    // year 40 is 59.
    kingdom.year = 40;
    people.RemoveAppearHuman(4);
    people.HumanDead(4);
    Assign(0, 1, 10);
    NoBonusExp();
    EXPECT_NE(Run(1).find("今年はもう見つからないかもしれません"), std::string::npos);
}

TEST_F(SearchTest, TwoSearchersNeverFindTheSamePerson) {
    people.AddTalent(3);  // カール 学者, logic 9
    Assign(0, 1, 25);
    Assign(3, 1, 25);
    NoBonusExp();  // the player finds ベティ (number 1 of アラン, ベティ)
    NoBonusExp();  // カール: candidates アラン only (number 0)
    const std::string report = Run(1);
    // カール (学者 9) with アラン (兵士 3): difficulty 6 - 3 = 3: 9 + 25 >= 18.
    EXPECT_EQ(report, "ルヴォが捜索をし、ベティを見つけました\r\nカールが捜索をし、アランを見つけました");
}

TEST_F(SearchTest, RecruitingChecksInOrder) {
    people.AddAppearHuman(3);  // カール: needs 50 total contribution
    people.AddAppearHuman(4);  // ドーラ: needs 30 culture
    people.AddAppearHuman(2);  // ベティ: no points needed

    Assign(0, 2, 25, "3");
    NoBonusExp();
    EXPECT_EQ(Run(2), "ルヴォがカールを登用しようとしましたが断られました\r\n貢献ptが足りないようです");

    people.DataSet("totalcontribution", 50, 1);
    Assign(0, 2, 25, "4");
    NoBonusExp();
    EXPECT_EQ(Run(2), "ルヴォがドーラを登用しようとしましたが断られました\r\n文化ptが足りないようです");

    // ベティ (商人 8) with the player (兵士 3): difficulty 4, charm 3 + seed >= 27 fails.
    Assign(0, 2, 23, "2");
    NoBonusExp();
    EXPECT_EQ(Run(2), "ルヴォがベティを登用しようとしましたが断られました\r\nタイミングか相性が悪いのかもしれません");
    EXPECT_EQ(Person(0).GetExp(4), 240 + 15);

    // カール (学者 9): difficulty 6 - 3 = 3; 3 + 25 >= 22. No points are spent.
    Assign(0, 2, 25, "3");
    NoBonusExp();
    EXPECT_EQ(Run(2), "ルヴォがカールの登用に成功しました");
    EXPECT_TRUE(people.Talents().Contains("ID3"));
    EXPECT_FALSE(people.AppearHumans().Contains("ID3"));
    EXPECT_EQ(people.DataGetAsLong("totalcontribution"), 50);
    EXPECT_EQ(Person(0).GetExp(4), 240 + 15 + 50);
}

TEST_F(SearchTest, SecondRecruiterOfTheSamePersonAndTheCap) {
    people.AddTalent(2);  // ベティ 商人, charm 8
    people.AddAppearHuman(3);
    people.DataSet("totalcontribution", 50, 1);
    Assign(0, 2, 25, "3");
    Assign(2, 2, 25, "3");
    NoBonusExp();
    const std::string report = Run(2);
    EXPECT_EQ(report, "ルヴォがカールの登用に成功しました\r\nベティがカールを登用しようとしましたが、既に登用されています");
    EXPECT_EQ(Talent(2).PropAction(), 0);
    EXPECT_FALSE(Talent(3).PropFinish());  // hired during the walk: not resolved

    // Rank 2 allows 3 hired people besides the player; a recruit made earlier in the walk counts.
    people.AddAppearHuman(4);
    people.AddAppearHuman(5);
    people.DataSet("culture", 100, 1);
    people.DataSet("totalcontribution", 200, 1);
    Assign(0, 2, 25, "4");
    Assign(2, 2, 25, "5");
    // ドーラ (遊び人 5) for the player: difficulty 6 - 4 = 2, 3 + 25 >= 17.
    NoBonusExp();
    EXPECT_EQ(Run(2), "ルヴォがドーラの登用に成功しました\r\nベティがエリクを登用しようとしましたが、雇用できる最大数です");
    EXPECT_EQ(random.Overdrawn(), 0);
}

}  // namespace
}  // namespace ruvo::test
