// 建設 in the two-grid dialog: the building tips with and without a builder and against the
// money, hovering and leaving the grids, and execute placing the building in the capital.

#include <algorithm>
#include <string>
#include <vector>

#include "kingdom/construction.h"
#include "two_grid_fixture.h"

namespace ruvo::dialogs_test {
namespace {

// The fixture's game: a 騎士 (論理 6, 武力 11) with 3000 エニス; building types open from the start
// include 剣術道場 (800, work 60) and 弓術場 (1000, work 70); 鍛冶場 makes 武具 from 鉄鉱石 and
// 市場 earns 40 a week once their technologies open them.
constexpr int kPlayer = 0;
constexpr int kLuke = 16;  // 論理 12: a tenth off the cost; 武力 4
constexpr int kSwordHall = 17;
constexpr int kArchery = 19;
constexpr int kSmithy = 23;
constexpr int kMarket = 24;

class BuildDialogTest : public TwoGridTest {
protected:
    // Each test starts with Luke hired, so he has a row in the second grid.
    BuildDialogTest() {
        session.People().DataSet("land", 3, 1);
        session.People().AddTalent(kLuke);
    }

    std::string Tips() const { return dialog->TipsText(); }

    // The kingdom has given out its last building ID: the next one, the last of the 13 values
    // that open its text, is 0.
    void ExhaustBuildingIds() {
        // RewriteKingdom edits the kingdom's saved text in place: the value between the last ':'
        // before the first '/' and that '/' becomes 0.
        RewriteKingdom(session, [](std::string& kingdom) {
            const size_t values_end = kingdom.find('/');
            const size_t last_value = kingdom.rfind(':', values_end) + 1;
            kingdom.replace(last_value, values_end - last_value, "0");
        });
    }
};

TEST_F(BuildDialogTest, TheTipsCompareTheMoneyWithTheCostOfTheCheckedBuilder) {
    struct Case {
        const char* what;
        int builder;  // -1: no person checked
        int32_t money;
        std::string tips;
        bool executable;
    };
    // The tips list the money, then the cost or, when the money is short of it, 建設費用が足りません, then
    // the weeks only when a builder is checked, then how many stand in the capital. Without a
    // builder the cost stays at the base 800 and execute stays off even with 3000; with Luke, 720
    // is enough and 719 is not.
    const std::vector<Case> cases = {
        {"no builder", -1, 3000, "資金3000エニス\r\n建設費:800⇒800\r\n王都に0ヶ所存在します", false},
        {"no builder, short of the base", -1, 799, "資金799エニス\r\n建設費用が足りません\r\n王都に0ヶ所存在します", false},
        {"a builder", kLuke, 3000,
         "資金3000エニス\r\n建設費:800⇒720\r\n建設には8週間かかります\r\n王都に0ヶ所存在します", true},
        {"money equal to the cost", kLuke, 720,
         "資金720エニス\r\n建設費:800⇒720\r\n建設には8週間かかります\r\n王都に0ヶ所存在します", true},
        {"money one below the cost", kLuke, 719,
         "資金719エニス\r\n建設費用が足りません\r\n建設には8週間かかります\r\n王都に0ヶ所存在します", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case sets the money and prepares the 建設 dialog again, with its times relative to
        // the clock at that point.
        SetMoney(c.money);
        Prepare("建設");
        const uint32_t t = clock.Milliseconds();
        ClickFirst(t + 100, kSwordHall);
        if (c.builder >= 0) ClickSecond(t + 200, c.builder);
        Probe(t + 300, [&] {
            EXPECT_EQ(Tips(), c.tips);
            EXPECT_FALSE(Blank(mode->tips));
            EXPECT_EQ(ExcuteEnabled(), c.executable);
        });
        Click(t + 400, kCancel);
        EXPECT_EQ(Run(), DialogResult::Cancel);
    }
}

TEST_F(BuildDialogTest, AMerchantPlayerPaysATenthLess) {
    // A new game replaces the fixture's, so Luke is hired again and the sword hall opened here.
    game->NewGame("商人", "アレン");
    session.People().DataSet("land", 3, 1);
    session.People().AddTalent(kLuke);
    session.Kingdom().OpenConstruct(kSwordHall);
    Prepare("建設");
    ClickFirst(100, kSwordHall);
    ClickSecond(200, kLuke);
    Probe(300, [&] {
        // Money starts at 4000 here. The merchant's tenth and Luke's tenth add up to a fifth off:
        // 800 − 80 − 80 = 640, not the 648 that two tenths in turn would give.
        EXPECT_EQ(Tips(), "資金4000エニス\r\n建設費:800⇒640\r\n建設には8週間かかります\r\n王都に0ヶ所存在します");
    });
    Click(400, kCancel);
    Run();
}

TEST_F(BuildDialogTest, TheTipsNameTheProductItsMaterialTheProfitAndTheBuildingsStanding) {
    session.Kingdom().OpenConstruct(kSmithy);
    session.Kingdom().OpenConstruct(kMarket);
    // One market is placed beforehand, so its tips count 1 standing in the capital.
    ASSERT_TRUE(session.Kingdom().ConstructionAsCity(-1, kMarket, 1));
    Prepare("建設");
    ClickFirst(100, kSmithy);
    Probe(150, [&] {
        // With no builder checked there is no weeks line; the smithy's product and material, and
        // the market's weekly profit, follow the cost instead.
        EXPECT_EQ(Tips(), "資金3000エニス\r\n建設費:2000⇒2000\r\n生産物:武具\r\n原料:鉄鉱石\r\n王都に0ヶ所存在します");
    });
    ClickFirst(200, kMarket);
    Probe(250, [&] {
        EXPECT_EQ(Tips(), "資金3000エニス\r\n建設費:1500⇒1500\r\n週利益:40エニス\r\n王都に1ヶ所存在します");
    });
    Click(300, kCancel);
    Run();
}

TEST_F(BuildDialogTest, HoveringPreviewsACandidateAndLeavingReturnsToTheCheckedPair) {
    const std::string sword_with_luke =
        "資金3000エニス\r\n建設費:800⇒720\r\n建設には8週間かかります\r\n王都に0ヶ所存在します";
    const std::string archery_with_luke =
        "資金3000エニス\r\n建設費:1000⇒900\r\n建設には10週間かかります\r\n王都に0ヶ所存在します";
    Prepare("建設");
    ClickFirst(100, kSwordHall);
    ClickSecond(200, kLuke);
    // Hovering another building shows it with the checked builder: 1000 less a tenth is 900, in 10
    // weeks.
    Move(300, FirstRow(RowOf(first_rows, kArchery)));
    Probe(350, [&] { EXPECT_EQ(Tips(), archery_with_luke); });
    Move(400, kAway);
    Probe(450, [&] { EXPECT_EQ(Tips(), sword_with_luke); });
    // Hovering the player shows the checked building with the player instead: 800 less a twentieth
    // is 760, in 6 weeks.
    Move(500, SecondRow(RowOf(second_rows, kPlayer)));
    Probe(550, [&] {
        EXPECT_EQ(Tips(), "資金3000エニス\r\n建設費:800⇒760\r\n建設には6週間かかります\r\n王都に0ヶ所存在します");
    });
    Move(600, kAway);
    Probe(650, [&] { EXPECT_EQ(Tips(), sword_with_luke); });
    // Unchecking the building clears the tips; with none checked, leaving keeps the last hovered.
    ClickFirst(700, kSwordHall);
    Probe(750, [&] {
        EXPECT_EQ(Tips(), "");
        EXPECT_TRUE(Blank(mode->tips));
        EXPECT_FALSE(ExcuteEnabled());
    });
    Move(800, FirstRow(RowOf(first_rows, kArchery)));
    Move(850, kAway);
    Probe(900, [&] { EXPECT_EQ(Tips(), archery_with_luke); });
    Click(1000, kCancel);
    EXPECT_EQ(Run(), DialogResult::Cancel);
}

TEST_F(BuildDialogTest, ExecutePlacesTheBuildingSetsTheActionAndTakesTheMoney) {
    Prepare("建設");
    ClickFirst(100, kSwordHall);
    ClickSecond(200, kLuke);
    Click(300, kExcute);
    EXPECT_EQ(Run(), DialogResult::Execute);

    const auto& buildings = session.Kingdom().Constructions();
    // Exactly one building is placed, by Luke, taking 8 weeks, at the capital site.
    ASSERT_EQ(buildings.Count(), 1u);
    const clsConstruction& placed = *buildings.begin();
    EXPECT_EQ(placed.propConstruct(), kSwordHall);
    EXPECT_EQ(placed.propConstructer(), kLuke);
    EXPECT_EQ(placed.PropBuild(), 8);
    EXPECT_EQ(placed.PropLandType(), kSiteCapital);
    const clsActiveHuman& luke = session.People().Talents().Item("ID16");
    // Luke's action, building and period record the job: the sword hall for 8 weeks.
    EXPECT_EQ(luke.PropAction(), 4);
    EXPECT_EQ(luke.PropBuild(), kSwordHall);
    EXPECT_EQ(luke.PropPeriod(), 8);
    // The money drops by Luke's reduced cost, 720, not the base 800.
    EXPECT_EQ(session.People().DataGetAsLong("money"), 3000 - 720);
    const std::vector<std::string> played = Played();
    // The coin plays once for the placement.
    EXPECT_EQ(std::count(played.begin(), played.end(), "coin"), 1);
}

TEST_F(BuildDialogTest, APlacementTheKingdomRefusesCostsNothingAndSetsNoAction) {
    // With no building ID left, the kingdom refuses the placement.
    ExhaustBuildingIds();
    Prepare("建設");
    ClickFirst(100, kSwordHall);
    ClickSecond(200, kLuke);
    Click(300, kExcute);
    // The dialog still closes with Execute, but no building, action, payment or coin follows.
    EXPECT_EQ(Run(), DialogResult::Execute);
    EXPECT_EQ(session.Kingdom().Constructions().Count(), 0u);
    EXPECT_EQ(session.People().Talents().Item("ID16").PropAction(), 0);
    EXPECT_EQ(session.People().DataGetAsLong("money"), 3000);
    const std::vector<std::string> played = Played();
    EXPECT_EQ(std::count(played.begin(), played.end(), "coin"), 0);
}

}  // namespace
}  // namespace ruvo::dialogs_test
