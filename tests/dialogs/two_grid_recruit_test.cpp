// 登用 in the two-grid dialog: execute records the recruiting action and nothing else, and no
// preview is ever drawn.

#include "two_grid_fixture.h"

namespace ruvo::dialogs_test {
namespace {

constexpr int kAlan = 1;
constexpr int kMina = 2;
constexpr int kThomas = 3;
constexpr platform::Rect kWholeDialog{0, 0, 700, 560};

TEST_F(TwoGridTest, RecruitingRecordsTheActionOnlyAndDrawsNoTips) {
    clsMngHuman& people = session.People();
    people.AddTalent(kAlan);
    people.AddAppearHuman(kMina);
    people.AddAppearHuman(kThomas);
    Prepare("登用");
    ClickFirst(100, kThomas);
    Move(150, SecondRow(RowOf(second_rows, kAlan)));
    Probe(200, [&] {
        EXPECT_TRUE(Blank(kWholeDialog));
        EXPECT_FALSE(ExcuteEnabled());
    });
    ClickSecond(300, kAlan);
    Probe(350, [&] { EXPECT_TRUE(ExcuteEnabled()); });
    // A second click on the checked row unchecks it.
    ClickSecond(400, kAlan);
    Probe(450, [&] { EXPECT_FALSE(ExcuteEnabled()); });
    ClickSecond(500, kAlan);
    Move(550, kAway);
    Probe(600, [&] {
        EXPECT_TRUE(Blank(kWholeDialog));
        EXPECT_TRUE(ExcuteEnabled());
    });
    Click(700, kExcute);
    EXPECT_EQ(Run(), DialogResult::Execute);

    const clsActiveHuman& alan = people.Talents().Item("ID1");
    EXPECT_EQ(alan.PropAction(), 2);
    EXPECT_EQ(alan.PropAppoint(), kThomas);
    EXPECT_EQ(people.Talents().Item("ID0").PropAction(), 0);
    EXPECT_EQ(people.Talents().Count(), 2u);
    EXPECT_EQ(people.AppearHumans().Count(), 2u);
}

}  // namespace
}  // namespace ruvo::dialogs_test
