// Population, affluence and land price steps; the army's advance and the opening of areas.
#include "kingdom/kingdom_fixture.h"

namespace ruvo::test {
namespace {

class Growth : public KingdomTest {
protected:
    void Set(std::string_view key, int32_t value) {
        kingdom.DataSet(key, kingdom.DataGetAsLong(key), 3);
        kingdom.DataSet(key, value, 1);
    }
};

TEST_F(Growth, PopulationAndAffluenceSteps) {
    struct Case {
        int32_t population, affluence;
        int16_t factor;
        bool pop, affluence_step, pop_double;
        int32_t new_population, new_affluence, new_price;
    };
    const Case cases[] = {
        // percent 0 + 3 + 1 = 4: Fix(1.5 x 4) = 6; the land price rises by 20 below 200
        {150, 0, 0, true, false, false, 156, 0, 520},
        // the doubled step uses 9; affluence 30 gives the cost 2: percent 11, growth 110
        {1000, 30, 0, true, false, true, 1110, 29, 700},
        // a factor of -3 counts as -1: percent -1 + 3 + 1 = 3
        {900, 0, -3, true, false, false, 927, 0, 600},
        // a positive factor is used as it is: percent 2 + 3 + 1 = 6, 950 -> 1007 (band below 2000)
        {950, 0, 2, true, false, false, 1007, 0, 700},
        // the doubled flag alone changes nothing
        {500, 5, 0, false, false, true, 500, 5, 500},
        // the affluence step alone: no land price change
        {500, 5, 0, false, true, false, 500, 6, 500},
        // both: affluence falls and rises again
        {4000, 10, 0, true, true, false, 4160, 10, 1000},
        {9000, 250, 0, true, false, false, 10170, 249, 1500},
    };
    for (const Case& c : cases) {
        NewKingdom();
        Set("population", c.population);
        Set("affluence", c.affluence);
        people.product_factors[12] = c.factor;
        kingdom.TurnPopulationAndAffluence(c.pop, c.affluence_step, c.pop_double);
        EXPECT_EQ(kingdom.DataGetAsLong("population"), c.new_population) << c.population;
        EXPECT_EQ(kingdom.DataGetAsLong("affluence"), c.new_affluence) << c.population;
        EXPECT_EQ(kingdom.DataGetAsLong("priceofland"), c.new_price) << c.population;
    }
}

TEST_F(Growth, GrowthStampsPopulationAndAffluenceMilestones) {
    NewKingdom();
    Set("population", 195);
    kingdom.TurnPopulationAndAffluence(true, true, false);
    EXPECT_EQ(kingdom.GetHistoryData(), "1;0:5;0");
}

TEST_F(Growth, AffluenceCostFactor) {
    const std::pair<int32_t, int32_t> cases[] = {{0, 1}, {24, 1}, {25, 2}, {49, 2}, {224, 9}, {225, 10}, {250, 10}, {999, 10}};
    NewKingdom();
    for (const auto& [affluence, cost] : cases) {
        Set("affluence", affluence);
        EXPECT_EQ(kingdom.GetAffluenceCost(), cost) << affluence;
    }
}

TEST_F(Growth, ArmyAdvanceGrowsWithTheSquareRootOfThePopulation) {
    const std::pair<int32_t, int32_t> cases[] = {{100, 1}, {299, 1}, {300, 2}, {10000, 10}, {249899, 49}, {249900, 50}, {10000000, 50}};
    for (const auto& [population, advance] : cases) {
        NewKingdom();
        Set("population", population);
        kingdom.ProposalResearch("東方面");
        kingdom.TurnArea();
        EXPECT_EQ(kingdom.DataGetAsLong("東方面"), advance) << population;
    }
}

TEST_F(Growth, DirectionRulesByYearAndWeeklyRandom) {
    struct Case {
        int32_t turn;
        int32_t south, west;
        int32_t weekly;
        int16_t drawn;  // 0 north, 1 south, 2 west, 3 east
        const char* direction;
    };
    const Case cases[] = {
        {191, 0, 0, 1, 3, "東方面"},    // year 4: no rule
        {192, 0, 0, 20, 3, "南方面"},   // year 5: pulled south
        {192, 0, 0, 21, 3, "東方面"},   // unless the weekly value is above 20
        {431, 0, 0, 21, 0, "北方面"},   // year 9, south unfinished: the west rule is skipped
        {432, 100, 0, 5, 0, "西方面"},  // south finished, year 10: pulled west
        {384, 100, 0, 5, 0, "西方面"},  // year 9 begins at week 384: west from year 9 on
        {383, 100, 0, 5, 0, "北方面"},  // year 8: no west rule
        {432, 100, 250, 5, 0, "北方面"},
    };
    for (const Case& c : cases) {
        NewKingdom();
        Set("date", c.turn);
        Set("南方面", c.south);
        Set("西方面", c.west);
        weekly.SetData(c.weekly);
        random.Next(0, 3, c.drawn);
        kingdom.ArmyResearchDeside();
        EXPECT_EQ(kingdom.DataGet("armyresearch"), c.direction) << c.turn << " " << c.weekly;
    }
}

TEST_F(Growth, TheDrawSkipsFinishedDirectionsAndEndsWhenAllAreFinished) {
    NewKingdom();
    Set("北方面", 2500);
    random.Next(0, 3, 0);  // north: finished, drawn again
    random.Next(0, 3, 2);
    kingdom.ArmyResearchDeside();
    EXPECT_EQ(kingdom.DataGet("armyresearch"), "西方面");
    Set("南方面", 100);
    Set("西方面", 250);
    Set("東方面", 2500);
    kingdom.ArmyResearchDeside();
    EXPECT_EQ(kingdom.DataGet("armyresearch"), "探索終了");
    const int before = random.draws();
    EXPECT_EQ(kingdom.TurnArea(), "");
    EXPECT_EQ(random.draws(), before);
}

TEST_F(Growth, DirectionCodesAndResearchQueries) {
    NewKingdom();
    const std::pair<int16_t, const char*> codes[] = {{1, "北方面"}, {2, "南方面"}, {3, "東方面"}, {4, "西方面"}};
    for (const auto& [code, name] : codes) {
        kingdom.SetArmyResearch(code);
        EXPECT_EQ(kingdom.DataGet("armyresearch"), name);
    }
    kingdom.SetArmyResearch(5);
    EXPECT_EQ(kingdom.DataGet("armyresearch"), "西方面");
    Set("南方面", 40);
    int32_t value = -1;
    int32_t maximum = -1;
    kingdom.GetResearch("south", value, maximum);
    EXPECT_EQ(value, 40);
    EXPECT_EQ(maximum, 100);
    kingdom.GetResearch("東方面", value, maximum);
    EXPECT_EQ(maximum, 2500);
    kingdom.GetResearch("up", value, maximum);
    EXPECT_EQ(maximum, 2500);
    EXPECT_FALSE(kingdom.CheckAreaOpen(0));
    EXPECT_TRUE(kingdom.CheckAreaOpen(1));
}

TEST_F(Growth, AreasOpenInTableOrderWithNoticeAndMilestone) {
    NewKingdom();
    Set("北方面", 2);
    Set("東方面", 2);
    kingdom.ProposalResearch("北方面");
    // North reaches 3: areas 2 (N 3) and 3 (N 3, E 2) open in the same week, in table order.
    EXPECT_EQ(kingdom.TurnArea(), "ルイン平原を発見しました\r\nナハムルト海岸を発見しました");
    EXPECT_EQ(window.discovered, (std::vector<std::string>{"ルイン平原", "ナハムルト海岸"}));
    EXPECT_EQ(kingdom.GetHistoryData(), "3;0:4;0");
    EXPECT_TRUE(kingdom.CheckAreaOpen(2));
    EXPECT_FALSE(kingdom.CheckAreaOpen(4));
    // An open area is not announced again.
    EXPECT_EQ(kingdom.TurnArea(), "");
    EXPECT_EQ(kingdom.GetAreaTips(), "リュシーレ平原 *1\r\nルイン平原 *1\r\nナハムルト海岸 *2");
}

}  // namespace
}  // namespace ruvo::test
