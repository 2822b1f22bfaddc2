// Building types, placed buildings with their levels, the sums over them, construction and the
// weekly experience by investment and neighbours.
#include <cmath>

#include "kingdom/kingdom_fixture.h"

namespace ruvo::test {
namespace {

// Every test gets a fresh kingdom from NewKingdom, so construction IDs start from the same point
// each time: one placement leaves NextConstructionID at 2 and two leave it at 3.
class Buildings : public KingdomTest {
protected:
    void SetUp() override { NewKingdom(); }
};

TEST(PlacedBuilding, LevelsAndProgressByExperience) {
    struct Case {
        int32_t exp;
        int16_t level, percent;
    };
    // Percent is progress from the current level's threshold toward the next. For example, exp 60
    // is 40 of the 80 between 20 and 100, so it reads 50. At level 10, the top level, it reads 100
    // from 2340 onward.
    const Case cases[] = {{0, 1, 0},     {10, 1, 50},    {19, 1, 95},    {20, 2, 0},      {22, 2, 2},
                          {60, 2, 50},   {99, 2, 99},    {100, 3, 0},    {239, 3, 99},    {240, 4, 0},
                          {1840, 9, 0},  {2339, 9, 100}, {2340, 10, 100}, {99999, 10, 100}};
    SeededRandom pool(1);
    for (const Case& c : cases) {
        clsConstruction building(pool);
        // Experience accumulates across calls: 95 + 4 + 4 in the recording test ends at 103, which
        // is level 3.
        building.GetExp(c.exp);
        EXPECT_EQ(building.GetLevel(), c.level) << c.exp;
        EXPECT_EQ(building.GetExpPercent(), c.percent) << c.exp;
    }
    // The gaps between thresholds grow by 60 each level (20, 80, 140, …, 560). Level 0 shares
    // threshold 0 with level 1.
    const int32_t thresholds[] = {0, 20, 100, 240, 440, 700, 1020, 1400, 1840, 2340, 2900};
    for (int16_t level = 0; level <= 10; ++level) EXPECT_EQ(clsConstruction::GetLevelExp(level), thresholds[level]);
}

TEST(PlacedBuilding, GrowthFactorByLevel) {
    // The factor runs in equal ninths from 1 at level 1 to `growth` at level 10. It is compared
    // exactly, so it comes back rounded to two decimals: growth 2 at level 5 is 1 + 4/9 = 1.444,
    // giving 1.44.
    const std::pair<int16_t, std::array<double, 10>> cases[] = {
        {1, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {2, {1, 1.11, 1.22, 1.33, 1.44, 1.56, 1.67, 1.78, 1.89, 2}},
        {3, {1, 1.22, 1.44, 1.67, 1.89, 2.11, 2.33, 2.56, 2.78, 3}},
        {0, {1, 0.89, 0.78, 0.67, 0.56, 0.44, 0.33, 0.22, 0.11, 0}},
    };
    SeededRandom pool(1);
    for (const auto& [growth, factors] : cases) {
        for (int16_t level = 1; level <= 10; ++level) {
            clsConstruction building(pool);
            // Giving exactly the previous level's threshold puts the building at the very start of
            // `level`. Level 1 gets threshold 0.
            building.GetExp(clsConstruction::GetLevelExp(static_cast<int16_t>(level - 1)));
            ASSERT_EQ(building.GetLevel(), level);
            EXPECT_DOUBLE_EQ(building.GetLevelPerGrowth(growth), factors[level - 1]) << growth << " " << level;
        }
    }
}

TEST(PlacedBuilding, LevelRiseIsRecordedAsText) {
    SeededRandom pool(1);
    clsConstruction building(pool);
    building.GetExp(95);
    // RecordingStart takes the level at 95 exp (level 2). RecordingEnd reports only a change from
    // it.
    building.RecordingStart();
    std::string text = "unchanged";
    building.GetExp(4);
    // 99 exp is still below the level-3 threshold of 100, so the text is left as it was.
    EXPECT_FALSE(building.RecordingEnd(text));
    EXPECT_EQ(text, "unchanged");
    building.GetExp(4);
    // 103 crosses into level 3, so the text becomes old⇒new.
    EXPECT_TRUE(building.RecordingEnd(text));
    EXPECT_EQ(text, "2⇒3");
}

TEST_F(Buildings, SumsCountFinishedBuildingsOnly) {
    const int16_t market = FinishedCityBuilding(3, 20);     // level 2: contribution 2.5, culture 1
    FinishedCityBuilding(17, 20);                           // level 2, culture 0.5
    FinishedCityBuilding(17, 700);                          // level 6
    FinishedCityBuilding(25, 100);                          // level 3
    FinishedCityBuilding(25, 0);                            // level 1
    ASSERT_TRUE(kingdom.ConstructionAsCity(5, 16, 4));      // under construction
    ASSERT_TRUE(kingdom.ConstructionAsCity(6, 25, 4));
    // Only the market (type 3, level 2) counts here: 2 × 2.5. The two placements still under
    // construction add nothing to these sums.
    EXPECT_DOUBLE_EQ(kingdom.GetTotalLevelASContribution(), 5.0);
    EXPECT_DOUBLE_EQ(kingdom.GetTotalLevelASCulture(), 2 * 1 + 2 * 0.5 + 6 * 0.5 + 3 * 2 + 1 * 2);
    EXPECT_EQ(kingdom.GetTotalLevelASScience(), 4);
    std::array<int32_t, 5> highest{0, 0, 0, 0, 0};
    // GetBattleConstruct only raises entries: the level-6 type-17 building lifts slot 1 from 0 to
    // 6, and a slot already holding 9 keeps 9.
    kingdom.GetBattleConstruct(highest);
    EXPECT_EQ(highest, (std::array<int32_t, 5>{0, 6, 0, 0, 0}));
    std::array<int32_t, 5> sums{1, 1, 1, 1, 1};
    // GetTotalLevelASBattle adds onto what the array holds: 1 + 2 + 6 = 9 from the two finished
    // type-17 buildings.
    kingdom.GetTotalLevelASBattle(sums);
    EXPECT_EQ(sums, (std::array<int32_t, 5>{1, 9, 1, 1, 1}));
    highest = {0, 9, 0, 0, 0};
    kingdom.GetBattleConstruct(highest);
    EXPECT_EQ(highest[1], 9);
    // Unlike the sums above, the count and the total level include the two buildings under
    // construction, each at level 1.
    EXPECT_EQ(kingdom.GetCityConstructionCount(), 7);
    EXPECT_EQ(kingdom.DataGetAsLong("construction"), 7);
    EXPECT_EQ(kingdom.GetTotalConstructionLevel(), 2 + 2 + 6 + 3 + 1 + 1 + 1);
    EXPECT_EQ(Building(market).GetLevel(), 2);
}

TEST_F(Buildings, MonthlyUpkeepChargesFinishedBuildingsAndEmptyPlots) {
    struct Case {
        int32_t land, price, cost;
    };
    // Two finished (40 + 30) and one under construction: three capital plots in use.
    FinishedCityBuilding(3);
    FinishedCityBuilding(5);
    ASSERT_TRUE(kingdom.ConstructionAsCity(7, 25, 5));
    FinishedTileBuilding(2, 1, 1, 10);  // a tile improvement, 10
    const Case cases[] = {{5, 501, 80 + 2 * 250}, {5, 500, 80 + 2 * 250}, {3, 500, 80}, {0, 500, 80}, {4, 1001, 80 + 500}};
    for (const Case& c : cases) {
        people.counters["land"] = c.land;
        kingdom.DataSet("priceofland", kingdom.DataGetAsLong("priceofland"), 3);
        kingdom.DataSet("priceofland", c.price, 1);
        EXPECT_EQ(kingdom.GetTotalConstructCost(), c.cost) << c.land << " " << c.price;
    }
}

TEST_F(Buildings, BuildWeeksByEffortPowerAndConstructionLevel) {
    struct Case {
        int16_t type, power, level, weeks;
    };
    // Weeks are work divided by a rate of 5.2 + 0.6 × power, rounded up, with a floor of one week.
    // For type 3, each construction level removes 80 of its 400 work. An unknown type gives 0.
    const Case cases[] = {
        {3, 10, 0, 36},  // 400 / 11.2 = 35.7
        {3, 10, 1, 29},  // 320 / 11.2 = 28.6
        {3, 10, 4, 8},   // 80 / 11.2 = 7.1
        {3, 10, 5, 1},   // no work left
        {3, 10, 6, 1},   // negative work still takes one week
        {3, 10, 7, 1},
        {1, 0, 0, 20},   // 100 / 5.2 = 19.2
        {1, 25, 0, 5},   // 100 / 20.2 = 4.95
        {99, 10, 0, 0},  // no such type
    };
    for (const Case& c : cases) {
        // improvements[8] is the construction level that CalcBuild reads.
        people.improvements[8] = c.level;
        EXPECT_EQ(kingdom.CalcBuild(c.type, c.power), c.weeks) << c.type << " " << c.power << " " << c.level;
    }
}

TEST_F(Buildings, PricesAndTheBuildersFactor) {
    // The builder's fourth stat lowers the factor by stat/120 (3 → 0.975, 12 → 0.9). The
    // occupation 商人 takes off a further 0.1.
    people.persons[2] = {"ベル", {0, 0, 0, 3, 0, 0}};
    people.persons[3] = {"カイ", {0, 0, 0, 12, 0, 0}};
    EXPECT_DOUBLE_EQ(kingdom.CalcBuildCost(2), 0.975);
    EXPECT_DOUBLE_EQ(kingdom.CalcBuildCost(3), 0.9);
    people.occupation = "商人";
    EXPECT_DOUBLE_EQ(kingdom.CalcBuildCost(2), 0.875);
    // 0.9 − 0.1 is not exactly 0.8 in doubles, hence the tolerance.
    EXPECT_NEAR(kingdom.CalcBuildCost(3), 0.8, 1e-12);
    EXPECT_EQ(kingdom.GetBuildCost(2, 3), 3600);
    // Applying the factor is left to the caller, and truncation gives 3600 × 0.9 = 3240.
    EXPECT_EQ(static_cast<int32_t>(std::trunc(kingdom.GetBuildCost(2, 3) * 0.9)), 3240);
    EXPECT_EQ(kingdom.GetBuildCost(3, 1), 2000);
    // An unknown type prices at 0 rather than failing.
    EXPECT_EQ(kingdom.GetBuildCost(99, 3), 0);
}

TEST_F(Buildings, PlacingAndFinishingWithCompletionTexts) {
    // The last argument is the build weeks: the capital building finishes on its builder's third
    // ActionBuild and the two-week tile one on the second.
    ASSERT_TRUE(kingdom.ConstructionAsCity(4, 3, 3));
    ASSERT_TRUE(kingdom.ConstructionAsTile(2, 2, 5, 6, 11, 2));
    EXPECT_EQ(kingdom.NextConstructionID(), 3);
    // Tile layer 3 holds the ID of the building standing on that tile.
    EXPECT_EQ(kingdom.GetTileData(2, 2, 5, 3), 2);
    EXPECT_EQ(kingdom.Constructions().Item("ID2").PropLandType(), 2);

    std::string message = "unchanged";
    EXPECT_FALSE(kingdom.ActionBuild(4, message));
    EXPECT_FALSE(kingdom.ActionBuild(4, message));
    EXPECT_EQ(message, "unchanged");
    EXPECT_FALSE(kingdom.CheckBuild(1));
    EXPECT_TRUE(kingdom.ActionBuild(4, message));
    EXPECT_EQ(message, "王都に建設していた、市場が完成しました");
    EXPECT_TRUE(kingdom.CheckBuild(1));
    // After completion the builder field is −1, which is why builder 4's next step finds nothing.
    EXPECT_EQ(kingdom.Constructions().Item("ID1").propConstructer(), -1);
    // The builder is released: a further step finds no building of theirs.
    EXPECT_FALSE(kingdom.ActionBuild(4, message));

    EXPECT_FALSE(kingdom.ActionBuild(6, message));
    EXPECT_TRUE(kingdom.ActionBuild(6, message));
    EXPECT_EQ(message, "ルイン平原の2丁目5番地に建設していた、果樹園が完成しました");
    // A builder with no building returns false and leaves the message alone.
    EXPECT_FALSE(kingdom.ActionBuild(77, message));
}

TEST_F(Buildings, PlacementsThatWouldLoseABuildingAreRefused) {
    ASSERT_TRUE(kingdom.ConstructionAsTile(2, 2, 5, 6, 11, 2));
    // The tile already holds building 1: a second one would orphan it.
    EXPECT_FALSE(kingdom.ConstructionAsTile(2, 2, 5, 7, 10, 2));
    // The refused placement leaves the tile still pointing at building 1.
    EXPECT_EQ(kingdom.GetTileData(2, 2, 5, 3), 1);
    EXPECT_FALSE(kingdom.ConstructionAsTile(2, 6, 5, 7, 10, 2));
    // A building without build weeks would never be finished by its builder.
    EXPECT_FALSE(kingdom.ConstructionAsCity(7, 3, 0));
    // A refused placement consumes no ID.
    EXPECT_EQ(kingdom.NextConstructionID(), 2);
    EXPECT_TRUE(kingdom.ConstructionAsCity(7, 3, 1));
    EXPECT_EQ(kingdom.NextConstructionID(), 3);
}

TEST_F(Buildings, CheckConstructionLooksAtTheFirstOfAType) {
    ASSERT_TRUE(kingdom.ConstructionAsCity(4, 17, 5));
    FinishedCityBuilding(17);
    // Type 17's first entry is the one under construction, so the finished one placed after it is
    // not consulted. Type 16 has no entry at all and also gives false.
    EXPECT_FALSE(kingdom.CheckConstruction(17));
    EXPECT_FALSE(kingdom.CheckConstruction(16));
    EXPECT_EQ(kingdom.GetConstructCount(17), 2);
}

TEST_F(Buildings, TechnologiesOpenTypesWithTheirLines) {
    std::string tips;
    // An unknown technology opens nothing and appends nothing to the tips.
    EXPECT_FALSE(kingdom.GetTechLeftConstruct(99, tips));
    EXPECT_EQ(tips, "");
    // GetTechLeftConstruct only lists the types: each name comes on its own line prefixed by \r\n,
    // and the open flag stays off until TurnTechLeftConstruct sets it with the "has become"
    // wording.
    EXPECT_TRUE(kingdom.GetTechLeftConstruct(5, tips));
    EXPECT_EQ(tips, "\r\n牧場を建設可能\r\n果樹園を建設可能\r\n風車を建設可能");
    EXPECT_FALSE(kingdom.Constructs().Item("ID10").PropOpenFLG());
    tips.clear();
    kingdom.TurnTechLeftConstruct(5, tips);
    EXPECT_EQ(tips, "\r\n牧場が建設可能になりました\r\n果樹園が建設可能になりました\r\n風車が建設可能になりました");
    EXPECT_TRUE(kingdom.Constructs().Item("ID10").PropOpenFLG());
    EXPECT_TRUE(kingdom.Constructs().Item("ID14").PropOpenFLG());
    EXPECT_EQ(kingdom.GetConstructName(14), "風車");
    // A type with no entry yields an empty name.
    EXPECT_EQ(kingdom.GetConstructName(15), "");
}

TEST_F(Buildings, PictureCells) {
    int16_t left = -1, top = -1;
    kingdom.GetConstructImageAsIndex(25, left, top);
    EXPECT_EQ(left, 240);
    EXPECT_EQ(top, 160);
    left = top = -1;
    // An empty tile returns false and leaves both outputs untouched.
    EXPECT_FALSE(kingdom.GetConstructImage(2, 1, 1, left, top));
    EXPECT_EQ(left, -1);
    ASSERT_TRUE(kingdom.ConstructionAsTile(2, 1, 1, 4, 14, 3));
    EXPECT_TRUE(kingdom.GetConstructImage(2, 1, 1, left, top));
    EXPECT_EQ(left, 3);
    EXPECT_EQ(top, 1);
}

TEST_F(Buildings, InvestmentWeeksGiveCapitalExperience) {
    const int16_t market = FinishedCityBuilding(3);
    // Investment weeks run down by one per ActionInvestment. Each week's gain is the scripted draw
    // from range 4–8, so the gains here are 4, 6 and 8.
    kingdom.Investment(market, 3);
    for (int week = 0; week < 3; ++week) {
        const int32_t before = Building(market).propConstructExp();
        random.Next(4, 8, static_cast<int16_t>(4 + 2 * week));
        kingdom.ActionInvestment();
        EXPECT_EQ(Building(market).propConstructExp() - before, 4 + 2 * week);
    }
    EXPECT_EQ(Building(market).propInvestment(), 0);
    const int32_t exp = Building(market).propConstructExp();
    // With no weeks left, no experience is added, and the building list shows "-" in column 2.
    kingdom.ActionInvestment();
    EXPECT_EQ(Building(market).propConstructExp(), exp);
    EXPECT_EQ(kingdom.GetConstructionList("建物一覧")[0].Data(2), "-");
    // Investment weeks stop at their 16-bit end.
    kingdom.Investment(market, 32000);
    kingdom.Investment(market, 32000);
    // 32000 + 32000 saturates at the int16 maximum instead of wrapping.
    EXPECT_EQ(Building(market).propInvestment(), 32767);
    // An unknown building ID throws instead of being ignored.
    EXPECT_THROW(kingdom.Investment(99, 1), KeyNotFound);
}

TEST_F(Buildings, NeighboursGiveTileExperience) {
    // A group member (11) with three finished non-group neighbours, a finished group neighbour
    // (12) and a non-group neighbour still under construction gains 1 + 3.
    const int16_t orchard = FinishedTileBuilding(4, 2, 2, 11);
    FinishedTileBuilding(4, 1, 1, 1);
    FinishedTileBuilding(4, 1, 2, 2);
    FinishedTileBuilding(4, 3, 3, 13);
    FinishedTileBuilding(4, 2, 3, 12);
    ASSERT_TRUE(kingdom.ConstructionAsTile(4, 1, 3, 50, 3, 5));
    // Another area's neighbour at the same row and column does not count.
    FinishedTileBuilding(5, 2, 1, 1);
    // Area 5's building shares row and column numbers but is skipped. The building under
    // construction gives no bonus either.
    const int32_t before = Building(orchard).propConstructExp();
    kingdom.ActionInvestment();
    EXPECT_EQ(Building(orchard).propConstructExp() - before, 4);
}

TEST_F(Buildings, BesideAGroupMemberOtherImprovementsGainMore) {
    const int16_t mine = FinishedTileBuilding(6, 1, 1, 2);  // corner: three neighbours
    ASSERT_TRUE(kingdom.ConstructionAsTile(6, 2, 2, 50, 10, 1));
    kingdom.ActionInvestment();
    // While its neighbour is unfinished, the mine gains only the base 1.
    EXPECT_EQ(Building(mine).propConstructExp(), 1);
    std::string message;
    ASSERT_TRUE(kingdom.ActionBuild(50, message));
    random.Next(4, 6, 6);
    kingdom.ActionInvestment();
    // Once the neighbour finishes in its single week, the gain is the scripted draw of 6 from
    // range 4–6, taking the mine from 1 to 7.
    EXPECT_EQ(Building(mine).propConstructExp(), 7);
}

TEST_F(Buildings, LevelUpLinesForCapitalAndTiles) {
    const int16_t market = FinishedCityBuilding(3, 95);
    const int16_t orchard = FinishedTileBuilding(2, 3, 4, 11, 99);
    kingdom.Investment(market, 1);
    random.Next(4, 8, 6);
    // The market reaches 95 + 6 = 101 and the orchard 99 + 1 = 100, so both cross into level 3.
    // Capital lines come first, joined by \r\n.
    EXPECT_EQ(kingdom.ActionInvestment(),
              "王都の建物、市場がレベルアップ2⇒3\r\nルイン平原の3丁目4番地の改善、果樹園がレベルアップ2⇒3");
    EXPECT_EQ(Building(orchard).GetLevel(), 3);
    // The second call adds no level, so it returns an empty string.
    EXPECT_EQ(kingdom.ActionInvestment(), "");
}

TEST_F(Buildings, DemolitionFreesTheTileAndNeverReusesTheID) {
    const int16_t market = FinishedCityBuilding(3);
    const int16_t orchard = FinishedTileBuilding(2, 3, 4, 11);
    kingdom.Pulldown(orchard);
    // Pulldown clears the tile's building layer back to 0.
    EXPECT_EQ(kingdom.GetTileData(2, 3, 4, 3), 0);
    EXPECT_FALSE(kingdom.Constructions().Contains(IdKey(orchard)));
    kingdom.Pulldown(market);
    EXPECT_TRUE(kingdom.Constructions().Empty());
    // Pulling down an ID that is already gone throws.
    EXPECT_THROW(kingdom.Pulldown(market), KeyNotFound);
    ASSERT_TRUE(kingdom.ConstructionAsTile(2, 3, 4, 9, 10, 2));
    // Even with the collection empty, the new building gets ID 3: IDs 1 and 2 are never handed out
    // again.
    EXPECT_EQ(kingdom.GetTileData(2, 3, 4, 3), 3);
}

}  // namespace
}  // namespace ruvo::test
