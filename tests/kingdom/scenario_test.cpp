// A few weeks of a kingdom, step by step in the turn's order: builders finish buildings in the
// capital and on tiles, the buildings level up by investment and neighbours, produce with their
// report lines and cost their upkeep, while the army opens areas in table order.
#include "kingdom/kingdom_fixture.h"

namespace ruvo::test {
namespace {

class Scenario : public KingdomTest {
protected:
    struct Week {
        std::vector<std::string> built;
        std::string level_ups;
        std::string areas;
        std::array<std::string, 11> tiles;
        std::string capital;
        int32_t upkeep = 0;
    };

    // One week in the turn's order; `direction` is the army's direction for the next week.
    Week RunWeek(std::string_view direction) {
        Week week;
        week.areas = kingdom.TurnArea();
        for (int16_t builder : {1, 2, 3}) {
            std::string message;
            if (kingdom.ActionBuild(builder, message)) week.built.push_back(message);
        }
        week.level_ups = kingdom.ActionInvestment();
        EXPECT_EQ(random.Pinned(), 0u) << "every pinned draw is used by the week's experience";
        std::string found;
        week.tiles = kingdom.TurnAreaConstruction(found);
        week.capital = kingdom.TurnCityConstruction();
        if (kingdom.GetWeek() == 4) week.upkeep = kingdom.GetTotalConstructCost();
        kingdom.DataSet("date", 1, 1);
        kingdom.TurnInit();
        kingdom.ProposalResearch(direction);
        return week;
    }
};

TEST_F(Scenario, BuildingsAndAreasWeekByWeek) {
    NewKingdom();
    for (int16_t type : {1, 3, 10}) kingdom.OpenConstruct(type);
    people.improvements[8] = 4;  // construction level 4: a fifth of the work
    people.improvements[5] = 7;
    people.counters["land"] = 3;
    for (int16_t id : {1, 2, 3}) people.persons[id] = {"職人" + std::to_string(id), {0, 0, 10, 0, 0, 0}};
    kingdom.ProposalResearch("北方面");

    // The dialogs' sequence: weeks from the builder's power, then the placement.
    const int16_t market_weeks = kingdom.CalcBuild(3, people.GetHumanStatus(1, 2));
    const int16_t farm_weeks = kingdom.CalcBuild(1, people.GetHumanStatus(2, 2));
    ASSERT_EQ(market_weeks, 8);
    ASSERT_EQ(farm_weeks, 2);
    ASSERT_TRUE(kingdom.ConstructionAsCity(1, 3, market_weeks));
    ASSERT_TRUE(kingdom.ConstructionAsTile(1, 2, 2, 2, 1, farm_weeks));
    ASSERT_TRUE(kingdom.ConstructionAsTile(1, 2, 3, 3, 10, kingdom.CalcBuild(10, 10)));
    EXPECT_EQ(kingdom.DataGet("construction"), "1");

    // Week 1: nothing finished, north 1.
    Week week = RunWeek("北方面");
    EXPECT_TRUE(week.built.empty());
    EXPECT_EQ(week.tiles[1], "");

    // Week 2: the farm and the pasture are finished; the farm (beside a finished pasture of the
    // neighbourhood group) draws 4 to 6, the pasture gains 1 + its one non-group neighbour.
    random.Next(4, 6, 5);
    week = RunWeek("北方面");
    EXPECT_EQ(week.built, (std::vector<std::string>{"リュシーレ平原の2丁目2番地に建設していた、麦畑が完成しました",
                                                    "リュシーレ平原の2丁目3番地に建設していた、牧場が完成しました"}));
    EXPECT_EQ(Building(2).propConstructExp(), 5);
    EXPECT_EQ(Building(3).propConstructExp(), 2);
    EXPECT_EQ(week.tiles[1],
              "リュシーレ平原の2丁目2番地にある麦畑で、小麦を10個生産しました\r\n"
              "リュシーレ平原の2丁目3番地にある牧場で、乳を10個生産しました");
    EXPECT_EQ(items.goods[12].stock, 10);

    // Week 3: north reaches 3 and the first area opens.
    random.Next(4, 6, 5);
    week = RunWeek("北方面");
    EXPECT_EQ(week.areas, "ルイン平原を発見しました");
    EXPECT_EQ(window.discovered, std::vector<std::string>{"ルイン平原"});

    // Week 4: the month's upkeep: two finished improvements (10 + 10) and two plots beyond the
    // one capital building, under construction (2 x 250).
    random.Next(4, 6, 5);
    week = RunWeek("東方面");
    EXPECT_EQ(week.level_ups, "");
    EXPECT_EQ(week.upkeep, 520);

    // Week 5: the farm reaches 20 experience, level 2, and grows its output (10 x 1.11).
    random.Next(4, 6, 5);
    week = RunWeek("東方面");
    EXPECT_EQ(week.areas, "");
    EXPECT_EQ(week.level_ups, "リュシーレ平原の2丁目2番地の改善、麦畑がレベルアップ1⇒2");
    EXPECT_EQ(week.tiles[1],
              "リュシーレ平原の2丁目2番地にある麦畑で、小麦を11個生産しました\r\n"
              "リュシーレ平原の2丁目3番地にある牧場で、乳を10個生産しました");

    // Week 6: east reaches 2 and the coast opens.
    random.Next(4, 6, 6);
    week = RunWeek("北方面");
    EXPECT_EQ(week.areas, "ナハムルト海岸を発見しました");
    EXPECT_EQ(window.discovered, (std::vector<std::string>{"ルイン平原", "ナハムルト海岸"}));
    EXPECT_TRUE(kingdom.CheckAreaOpen(3));
    EXPECT_FALSE(kingdom.CheckAreaOpen(4));

    // Week 7: nothing new.
    random.Next(4, 6, 5);
    week = RunWeek("北方面");
    EXPECT_TRUE(week.built.empty());
    // Week 8: the market is finished and earns its profit the same week.
    random.Next(4, 6, 5);
    week = RunWeek("北方面");
    EXPECT_EQ(week.built, std::vector<std::string>{"王都に建設していた、市場が完成しました"});
    EXPECT_EQ(week.capital, "市場で、100エニスの利益が出ました");
    EXPECT_EQ(week.upkeep, 40 + 10 + 10 + 2 * 250);
    EXPECT_EQ(people.counters["money"], 100);

    // Two paid weeks of investment: 8 + 8 experience on top of 4 reach level 2 in the second
    // week; the third week, with no weeks left, gives nothing.
    kingdom.Investment(1, 2);
    Building(1).GetExp(4);
    random.Next(4, 8, 8);
    random.Next(4, 6, 5);
    week = RunWeek("北方面");
    EXPECT_EQ(week.level_ups, "");
    random.Next(4, 8, 8);
    random.Next(4, 6, 5);
    week = RunWeek("北方面");
    EXPECT_EQ(week.level_ups, "王都の建物、市場がレベルアップ1⇒2");
    EXPECT_EQ(week.capital, "市場で、111エニスの利益が出ました");
    random.Next(4, 6, 5);
    week = RunWeek("北方面");
    EXPECT_EQ(Building(1).propConstructExp(), 20);
    EXPECT_EQ(Building(1).propInvestment(), 0);

    // The chronicle: the two areas in the order they opened, with their weeks.
    EXPECT_EQ(kingdom.GetHistoryData(), "3;2:4;5");
    EXPECT_EQ(kingdom.DecodeHistory(kingdom.GetHistoryData()),
              "王国暦1年1月第3週　ルイン平原を発見した\r\n王国暦1年2月第2週　ナハムルト海岸を発見した");
    EXPECT_EQ(kingdom.DataGet("date"), "王国暦1年3月第4週");
}

}  // namespace
}  // namespace ruvo::test
