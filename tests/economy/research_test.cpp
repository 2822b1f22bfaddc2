// Technology research: the starting grants of each origin, the week's research value, the
// weekly step with its report block, invested items and the record's save text.

#include <gtest/gtest.h>

#include <set>

#include "economy/economy_fixture.h"

namespace ruvo::test {
namespace {

class ResearchTest : public EconomyTest {
protected:
    // IDs of the technology records whose open flag is set.
    std::set<int16_t> Acquired() const {
        std::set<int16_t> ids;
        for (const clsTechnology& technology : item.TechnologyRecords()) {
            if (technology.PropOpenFLG()) ids.insert(technology.PropID());
        }
        return ids;
    }
};

// DataInit grants each origin its technologies, raises its improvements and shows its materials.
// 商人 and any origin not matched exactly get nothing, and the open count equals the granted set.
TEST_F(ResearchTest, EachOriginStartsWithItsTechnologies) {
    struct Case {
        const char* origin;
        std::set<int16_t> technologies;
        std::vector<int32_t> improvements;
        std::vector<int16_t> materials;
    };
    const Case cases[] = {
        {"農民", {1}, {1}, {2}},
        {"兵士", {2, 3}, {}, {}},
        {"漁師", {4}, {4}, {}},
        {"遊び人", {5}, {}, {}},
        {"猟師", {6}, {}, {}},
        {"学者", {7, 8, 9, 10}, {7, 2}, {}},
        {"騎士", {2, 3, 11, 12}, {}, {}},
        {"商人", {}, {}, {}},
        {"農民 ", {}, {}, {}},  // compared exactly
    };
    for (const Case& c : cases) {
        // Only DataInit is called here, not NewGame, so the fakes are cleared by hand.
        people.improvements_raised.clear();
        window.discovered.clear();
        item.DataInit(c.origin);
        EXPECT_EQ(Acquired(), c.technologies) << c.origin;
        EXPECT_EQ(people.improvements_raised, c.improvements) << c.origin;
        EXPECT_EQ(window.discovered, c.materials) << c.origin;
        // Material 2 reads open exactly when the grant showed a material.
        EXPECT_EQ(item.CheckMaterialOpen(2), !c.materials.empty()) << c.origin;
        EXPECT_TRUE(kingdom.history.empty()) << "a grant records no milestone";
        EXPECT_EQ(item.GetTotalOpenTechnology(), static_cast<int32_t>(c.technologies.size()));
    }
}

// The queue, items, factors, growth points, both serials and goods 12's price and stock are all
// reset by the next game's DataInit. Only 学者's grants stay open, and the research on 13 is
// dropped.
TEST_F(ResearchTest, ANewGameEmptiesTheLastGame) {
    item.AddTechStart(13);
    item.ItemAdd(1);
    item.AddProductFactor(1, 1, 3);
    item.TechnologyResearchAdd(500);
    kingdom.population = 64;
    SetStock(12, 100);
    item.ProduceBuy(12, 30);
    item.TurnChangePrice();
    NewGame("学者");
    EXPECT_TRUE(item.ResearchQueueIDs().empty());
    EXPECT_EQ(item.GetItemCount(), 0);
    EXPECT_EQ(item.ProductFactors().Count(), 0u);
    EXPECT_EQ(item.PopulationPoints(), 0);
    EXPECT_EQ(item.AffluencePoints(), 0);
    EXPECT_EQ(item.ItemSerial(), 0);
    EXPECT_EQ(item.FactorSerial(), 0);
    EXPECT_EQ(Goods(12).PropCurPrice(), 20);
    EXPECT_EQ(Goods(12).GetStorage(), 0);
    EXPECT_EQ(Acquired(), (std::set<int16_t>{7, 8, 9, 10}));
}

TEST_F(ResearchTest, TheWeeksResearchValue) {
    struct Case {
        int16_t improvement;
        int16_t talents;
        int16_t science;
        const char* origin;
        int16_t value;
    };
    const Case cases[] = {
        {0, 0, 0, "孤児", 2},   {0, 0, 0, "学者", 2},  // 2.5 truncated
        {1, 2, 3, "孤児", 12},  {1, 2, 3, "学者", 15},
        {7, 0, 0, "孤児", 9},   // k 4.5: 2 x 4.5
        {7, 3, 10, "孤児", 114},  // (13.5 + 12) x 4.5 = 114.75
    };
    item.AddTechStart(1);  // 農業, 植物: occupation effect bit 4
    for (const Case& c : cases) {
        people.occupation = c.origin;
        people.improvements = {{7, c.improvement}};
        // Only bit 4 counts for this technology, so the 99 on bit 1 must not change the value.
        people.occ_effects = {{4, c.talents}, {1, 99}};
        kingdom.science = c.science;
        EXPECT_EQ(item.CalcTechnologyResearch(), c.value) << c.improvement << " " << c.talents << " " << c.origin;
    }
}

// With nothing queued, the value is 0 and the report is empty. GetTechnologyResearch returns false
// with its outputs untouched, and invested points open nothing.
TEST_F(ResearchTest, AnEmptyQueueResearchesNothing) {
    EXPECT_EQ(item.CalcTechnologyResearch(), 0);
    EXPECT_EQ(item.TurnTechnology(), "");
    int32_t value = -1, research = -1;
    std::string name = "x", type = "y";
    EXPECT_FALSE(item.GetTechnologyResearch(value, research, name, type));
    EXPECT_EQ(value, -1);
    EXPECT_EQ(name + type, "xy");
    item.TechnologyResearchAdd(50);
    EXPECT_EQ(item.GetSelectTechnologyResearch(), 0);
    EXPECT_EQ(item.GetSelectTechnologyValue(), 0);
    EXPECT_EQ(item.GetTotalOpenTechnology(), 0);
}

TEST_F(ResearchTest, ResearchGrowsWeekByWeekUntilTheTechnologyIsGained) {
    item.AddTechStart(15);  // 石工, 200 points
    // Bit 1's effect gives 5 points a week, so 39 silent weeks make 195 and week 40 reaches the
    // 200 needed.
    people.occ_effects = {{1, 3}};  // 鉱物 counts bit 1
    for (int week = 1; week <= 39; ++week) EXPECT_EQ(item.TurnTechnology(), "") << week;
    int32_t value = 0, research = 0;
    std::string name, type;
    ASSERT_TRUE(item.GetTechnologyResearch(value, research, name, type));
    EXPECT_EQ(value, 195);
    EXPECT_EQ(research, 200);
    EXPECT_EQ(name, "石工");
    EXPECT_EQ(type, "鉱物");
    EXPECT_EQ(item.TurnTechnology(), "技術[石工]を獲得しました");
    EXPECT_EQ(Tech(15).PropValue(), 200) << "the rest of the week's value is lost";
    EXPECT_TRUE(item.ResearchQueueIDs().empty());
    // A gain records history target 4 with the technology ID.
    EXPECT_EQ(kingdom.history, (std::vector<std::pair<int32_t, int32_t>>{{4, 15}}));
}

TEST_F(ResearchTest, AGainedTechnologyReportsItsWholeBlock) {
    kingdom.buildings_of_tech[16] = {"製鉄所"};
    kingdom.buildings_of_tech[24] = {"探索所"};
    item.AddTechStart(16);
    item.AddTechStart(24);
    // Invested points go to the head of the queue: 16 is open at once, yet it stays queued until
    // the weekly step.
    item.TechnologyResearchAdd(500);  // invested items bring it to its requirement at once
    EXPECT_EQ(Tech(16).PropValue(), 150);
    EXPECT_TRUE(item.CheckOpenTechnology(16));
    EXPECT_EQ(item.ResearchQueueIDs(), (std::vector<int16_t>{16, 24})) << "it leaves the queue in the weekly step";
    // The report gives the gain line, then the improvement lines, the material lines and the
    // kingdom's building lines.
    EXPECT_EQ(item.TurnTechnology(),
              "技術[精錬]を獲得しました\r\n収穫量がアップしました\r\n生産量がアップしました\r\n"
              "鉄鉱石が可視化されました\r\n鉄が可視化されました\r\n製鉄所が建設可能になりました");
    EXPECT_EQ(people.improvements_raised, (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(window.discovered, (std::vector<int16_t>{1, 3}));
    EXPECT_TRUE(item.CheckMaterialOpen(1));
    EXPECT_TRUE(item.CheckMaterialOpen(3));
    EXPECT_EQ(item.ResearchQueueIDs(), (std::vector<int16_t>{24}));

    // 100 more points finish 24 at the next weekly step.
    item.TechnologyResearchAdd(100);
    EXPECT_EQ(item.TurnTechnology(),
              "技術[探索術]を獲得しました\r\n探索所が建設可能になりました\r\n探索で資金が獲得できるようになりました")
        << "the technology-24 line comes after the building lines";
    EXPECT_EQ(kingdom.history, (std::vector<std::pair<int32_t, int32_t>>{{4, 16}, {4, 24}}));
}

// AddValue returns true only once the requirement is met. 90 of 100 leaves the message alone, 500
// is held to 100, and the save text is the ID, the progress and the open flag.
TEST(TechnologyRecord, ProgressNeverPassesTheRequirement) {
    SeededRandom pool{3};
    clsTechnology technology(pool);
    technology.SetData("7,車輪,学術,64,100,0,0,70,10,False", 1);
    std::string message = "前";
    EXPECT_FALSE(technology.AddValue(90, message));
    EXPECT_EQ(message, "前");
    EXPECT_TRUE(technology.AddValue(500, message));
    EXPECT_EQ(technology.PropValue(), 100);
    EXPECT_EQ(message, "技術[車輪]を獲得しました");
    EXPECT_EQ(technology.GetSaveData(), "7;100;True");
}

// The open flag wins over the stored progress: 0 with the flag set reads 100, while 50 without it
// stays 50 and not open.
TEST(TechnologyRecord, SaveFlagRaisesTheProgress) {
    SeededRandom pool{3};
    clsTechnology technology(pool);
    technology.SetData("7,車輪,学術,64,100,0,0,70,10,False", 1);
    technology.SetSaveData(0, true);
    EXPECT_EQ(technology.PropValue(), 100);
    EXPECT_TRUE(technology.PropOpenFLG());
    technology.SetSaveData(50, false);
    EXPECT_EQ(technology.PropValue(), 50);
    EXPECT_FALSE(technology.PropOpenFLG());
    // 料理 is no technology type and maps to 0; the table rejects it as well.
    EXPECT_EQ(OccEffectBitOfTechType("芸術"), 2);
    EXPECT_EQ(OccEffectBitOfTechType("料理"), 0);
}

TEST(TechnologyRecord, BadLinesNameTheirField) {
    struct Case {
        const char* line;
        const char* field;
    };
    const Case cases[] = {
        {"7,車輪,学術,64,100,0,0,70,10", "OpenFLG"},
        {"7,車輪,料理,64,100,0,0,70,10,False", "TechType"},
        {"7,車輪,学術,512,100,0,0,70,10,False", "TechnologyEffect"},
        {"7,車輪,学術,64,0,0,0,70,10,False", "Research"},
        {"7,車輪,学術,64,100,7,0,70,10,False", "NeedTech1"},
        {"7,車輪,学術,64,100,0,x,70,10,False", "NeedTech2"},
    };
    SeededRandom pool{3};
    for (const Case& c : cases) {
        clsTechnology technology(pool);
        try {
            technology.SetData(c.line, 4);
            ADD_FAILURE() << c.line;
        } catch (const TableError& error) {
            EXPECT_EQ(error.table(), 0);
            EXPECT_EQ(error.line(), 4);
            EXPECT_NE(error.field().find(c.field), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace ruvo::test
