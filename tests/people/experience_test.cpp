// Experience from actions (occupation aptitude bonus, then luck bonus), the level condition and
// the idle week's training with its level-up report.

#include "people_fixture.h"

namespace ruvo::test {
namespace {

class ExperienceTest : public PeopleTest {
protected:
    void SetUp() override { NewGame(); }  // 兵士: aptitudes 2, 3, 4, 0, 0; luck level 11
};

TEST_F(ExperienceTest, OccupationAptitudeBonus) {
    people.AddTalent(2);  // ベティ 商人: charm aptitude 5
    struct Case {
        int16_t id;
        int32_t status;
        int32_t amount;
        int r;
        int q;  // -1: no bonus draw
        int32_t added;
    };
    const Case cases[] = {
        {0, 1, 50, 30, 15, 57},   // aptitude 3: r <= 30, q 15..30
        {0, 1, 50, 30, 30, 65},
        {0, 1, 50, 31, -1, 50},
        {2, 4, 10, 50, 25, 12},   // aptitude 5: 25 % to 50 %
        {2, 4, 10, 50, 50, 15},
        {0, 5, 40, 0, 0, 40},     // luck has no aptitude: at r = 0 the bonus is 0
        {0, 3, 40, 0, 0, 40},     // logic aptitude 0
    };
    for (const Case& c : cases) {
        const int32_t before = Person(c.id).GetExp(c.status);
        random.Draw(c.r, 0, 100);
        if (c.q >= 0) {
            const int g = people.Occupations().Item(IdKey(Person(c.id).PropOccupation())).GetBaseStatus(c.status);
            random.Draw(c.q, 5 * g, 10 * g);
        }
        random.Draw(100, 0, 100);  // no luck bonus
        int32_t amount = c.amount;
        people.HumanGetExp(c.id, c.status, amount);
        EXPECT_EQ(amount, c.added) << c.id << "/" << c.status << " r " << c.r;
        EXPECT_EQ(Person(c.id).GetExp(c.status) - before, c.added);
    }
    EXPECT_EQ(random.Overdrawn(), 0);
    EXPECT_EQ(random.Pending(), 0u);
}

TEST_F(ExperienceTest, LevelConditionOnAMask) {
    // Levels 5, 6, 7, 2, 3, luck 11.
    EXPECT_TRUE(people.CheckHumanCondition(0, 0, 25));
    EXPECT_TRUE(people.CheckHumanCondition(0, 1, 5));
    EXPECT_FALSE(people.CheckHumanCondition(0, 1, 6));
    EXPECT_TRUE(people.CheckHumanCondition(0, 2, 6));
    EXPECT_TRUE(people.CheckHumanCondition(0, 32, 11));
    EXPECT_FALSE(people.CheckHumanCondition(0, 32 + 1, 6));
}

TEST(IdleTraining, StatusChosenByOccupation) {
    QueueRandom random;
    SeededRandom pool(3);
    const std::array<int32_t, 5> training = {10, 0, 0, 0, 0};  // a level-10 power building
    struct Case {
        int16_t occupation;
        int d;         // -1: no draw
        int pick;      // -1: no growable pick; else position among statuses below 25
        int16_t best;
        int16_t trained;
        int32_t amount;
    };
    const Case cases[] = {
        {4, 80, -1, 2, 4, 2},    // 漁師-like rule: charm
        {4, 81, 1, 2, 1, 2},     // random growable: position 1 is command
        {5, 80, -1, 2, 2, 22},   // best status, power: 2 x 10 + 2
        {5, 79, 3, 2, 3, 2},
        {8, 80, -1, 9, 0, 2},    // a best status outside 0..4 counts as physical
        {1, 0, 4, 2, 4, 2},      // even: random growable
        {1, 1, -1, 2, 2, 22},    // odd: best
        {15, -1, -1, 2, 0, 2},   // any other occupation: physical, no draw
    };
    for (const Case& c : cases) {
        clsHuman person(random, pool);
        person.SetData("1,x," + std::to_string(c.occupation) + ",0,20,60,5,4,6,2,2,10,0,0,0", 1);
        if (c.d >= 0) random.Draw(c.d, 0, 100);
        if (c.pick >= 0) random.Draw(c.pick, 0, 4);
        int32_t amount = 0;
        EXPECT_EQ(person.TurnWait(training, {}, c.best, amount), c.trained) << c.occupation << " d " << c.d;
        EXPECT_EQ(amount, c.amount);
        EXPECT_EQ(random.Pending(), 0u);
    }
    EXPECT_EQ(random.Overdrawn(), 0);
}

TEST_F(ExperienceTest, IdleTalentsTrainAndLevelUpsAreReported) {
    people.AddTalent(1);  // アラン 兵士, power 6
    kingdom.battle_construct = {10, 0, 0, 0, 0};
    people.RecordingStart();
    // アラン acted this week (a construction week): no training, but its level-up reports.
    random.Draw(5, 1, 25);
    ASSERT_TRUE(people.AddAction(1, 4, "14:3"));
    std::string items;
    random.Draw(100, 0, 100).Draw(100, 0, 100);
    people.Action(4, items);
    random.Draw(100, 0, 100);
    int32_t gift = 300;
    people.AddHumanExp(1, 2, gift);  // power 6 -> 7

    // The player is idle: 兵士's best is power (no tie draw); d odd trains it: 22.
    random.Draw(1, 0, 100);
    random.Draw(100, 0, 100).Draw(100, 0, 100);
    const int32_t before = Person(0).GetExp(2);
    EXPECT_EQ(people.RecordingEnd(), "アランがレベルアップ\r\n武力6→7");
    EXPECT_EQ(Person(0).GetExp(2) - before, 22);
    EXPECT_EQ(random.Overdrawn(), 0);

    // A week without level-ups reports nothing; a talent hired after RecordingStart trains but
    // reports nothing that week.
    people.RecordingStart();
    people.AddTalent(2);  // ベティ 商人: aptitudes 0,0,0,3,5: best charm
    random.Draw(1, 0, 100).Draw(100, 0, 100).Draw(100, 0, 100);  // the player
    random.Draw(1, 0, 100).Draw(100, 0, 100).Draw(100, 0, 100);  // アラン
    random.Draw(90, 0, 100).Draw(0, 0, 4);                        // ベティ (rule of 8): d > 80, a pick
    random.Draw(100, 0, 100).Draw(100, 0, 100);
    EXPECT_EQ(people.RecordingEnd(), "");
    EXPECT_EQ(random.Overdrawn(), 0);
}

TEST_F(ExperienceTest, AHiredPersonReportsNoLevelsRecordedBeforeHiring) {
    people.AddTalent(1);
    people.RecordingStart();  // アラン's power 6 is recorded
    people.RemoveTalent(1);
    random.Draw(100, 0, 100);
    int32_t gift = 5000;
    people.AddHumanExp(1, 2, gift);
    people.AddTalent(1);  // hired again: the old recording must go
    random.Draw(1, 0, 100);
    NoBonusExp();  // the player trains
    random.Draw(1, 0, 100);
    NoBonusExp();  // アラン trains
    EXPECT_EQ(people.RecordingEnd(), "");
    EXPECT_EQ(random.Overdrawn(), 0);
}

}  // namespace
}  // namespace ruvo::test
