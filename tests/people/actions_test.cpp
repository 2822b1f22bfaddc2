// Action records, assignment with the action data and its seed, and the queries on talents.

#include "people_fixture.h"

namespace ruvo::test {
namespace {

// Talent 1 is hired after a new game, so Talent(1) exists in every test.
class ActionsTest : public PeopleTest {
protected:
    void SetUp() override {
        NewGame();
        people.AddTalent(1);
    }
};

// Each case pins the seed draw in 1..25 before the assignment. The data splits by kind: kind 2
// gives the appointee, kind 3 gives area:row:col, and kinds 4 and 6 give build or quest then
// period. Removing and rehiring the talent clears its fields for the next case.
TEST_F(ActionsTest, AssignmentTexts) {
    struct Case {
        int32_t kind;
        std::string data;
        int seed;
        std::array<int16_t, 6> fields;  // area, row, col, period, appoint, build/quest
    };
    const Case cases[] = {
        {1, "", 1, {0, 0, 0, 0, 0, 0}},
        {5, "", 25, {0, 0, 0, 0, 0, 0}},
        {2, "4", 7, {0, 0, 0, 0, 4, 0}},
        {3, "2:3:4", 13, {2, 3, 4, 0, 0, 0}},
        {4, "14:6", 2, {0, 0, 0, 6, 0, 14}},
        {6, "5:4", 9, {0, 0, 0, 4, 0, 5}},
    };
    for (const Case& c : cases) {
        random.Draw(c.seed, 1, 25);
        ASSERT_TRUE(people.AddAction(1, c.kind, c.data));
        const clsActiveHuman& t = Talent(1);
        EXPECT_EQ(t.PropAction(), c.kind);
        EXPECT_EQ(t.PropSeed(), c.seed);
        EXPECT_EQ(t.PropArea(), c.fields[0]);
        EXPECT_EQ(t.PropRow(), c.fields[1]);
        EXPECT_EQ(t.PropCol(), c.fields[2]);
        EXPECT_EQ(t.PropPeriod(), c.fields[3]);
        EXPECT_EQ(t.PropAppoint(), c.fields[4]);
        EXPECT_EQ(c.kind == 4 ? t.PropBuild() : t.PropQuest(), c.fields[5]);
        people.RemoveTalent(1);
        people.AddTalent(1);
    }
    EXPECT_EQ(random.Overdrawn(), 0);
}

// Person 9 is not hired, "2:3" lacks a column for kind 3, and "x" is not a number for kind 2. The
// draw count must stay the same.
TEST_F(ActionsTest, RefusedAssignmentsChangeNothing) {
    const int draws = random.Draws();
    EXPECT_FALSE(people.AddAction(9, 1, ""));
    // Action data of the wrong form is refused before the seed is drawn.
    EXPECT_FALSE(people.AddAction(1, 3, "2:3"));
    EXPECT_FALSE(people.AddAction(1, 2, "x"));
    EXPECT_EQ(Talent(1).PropAction(), 0);
    EXPECT_EQ(random.Draws(), draws);
}

// Kind 7 is outside the named kinds and shows the same name as 0. Init clears the action and area
// but keeps the ID and the dead and finished flags.
TEST_F(ActionsTest, ActionNamesAndInit) {
    clsActiveHuman talent;
    const std::pair<int32_t, std::string_view> names[] = {{0, "未行動"}, {1, "捜索"}, {2, "登用"}, {3, "探索"},
                                                          {4, "建設"},   {5, "募兵"}, {6, "討伐"}, {7, "未行動"}};
    for (const auto& [kind, name] : names) {
        talent.PropAction(kind);
        EXPECT_EQ(talent.GetAction(), name);
    }
    talent.PropID(4);
    talent.PropBattleDead(true);
    talent.PropFinish(true);
    talent.PropArea(3);
    talent.Init();
    EXPECT_EQ(talent.PropAction(), 0);
    EXPECT_EQ(talent.PropArea(), 0);
    EXPECT_EQ(talent.PropID(), 4);
    EXPECT_TRUE(talent.PropBattleDead());
    EXPECT_TRUE(talent.PropFinish());
}

// ActionCheck passes when the tile is free or held by the asking talent. Only when another talent
// holds it does it fail and write that talent's name into holder. CheckActiveHuman follows the
// player (person 0), not the talents.
TEST_F(ActionsTest, TileQueriesAndIdleTalents) {
    std::string holder = "unchanged";
    EXPECT_TRUE(people.ActionCheck(3, "2:3:4", holder));
    EXPECT_FALSE(people.GetHumanIDASTile(2, 3, 4).has_value());
    EXPECT_TRUE(people.CheckActiveHuman());

    random.Draw(5, 1, 25);
    people.AddAction(1, 3, "2:3:4");
    EXPECT_TRUE(people.ActionCheck(1, "2:3:4", holder));
    EXPECT_EQ(holder, "unchanged");
    EXPECT_FALSE(people.ActionCheck(3, "2:3:4", holder));
    EXPECT_EQ(holder, "アラン");
    EXPECT_EQ(people.GetHumanIDASTile(2, 3, 4), std::optional<int16_t>(1));

    // Idle while the player is idle, even with every hired person busy.
    EXPECT_TRUE(people.CheckActiveHuman());
    random.Draw(5, 1, 25);
    people.AddAction(0, 1, "");
    EXPECT_FALSE(people.CheckActiveHuman());
}

// With no talents acting, kind 2 leaves items alone while kind 3 empties them. An unknown kind 9
// still marks its talent finished, and the player stays unfinished.
TEST_F(ActionsTest, KindsWithoutTalentsAndUnknownKinds) {
    std::string items = "kept";
    EXPECT_EQ(people.Action(2, items), "");
    EXPECT_EQ(items, "kept");
    EXPECT_EQ(people.Action(3, items), "");
    EXPECT_EQ(items, "");

    random.Draw(5, 1, 25);
    people.AddAction(1, 9, "");
    people.RecordingStart();
    EXPECT_EQ(people.Action(9, items), "");
    EXPECT_TRUE(Talent(1).PropFinish());
    EXPECT_FALSE(Talent(0).PropFinish());
}

}  // namespace
}  // namespace ruvo::test
