// The weekly market: both demands over the attribute bits, the price change and growth points
// over the ratio of sales to demand, the growth scaling by proposals, the kingdom's growth, the
// progress texts, the weekly random value and the stored product factors.

#include <gtest/gtest.h>

#include "economy/economy_fixture.h"
#include "foundation/save_text.h"

namespace ruvo::test {
namespace {

class MarketTest : public EconomyTest {
protected:
    // Sells `count` units of a goods kind this week (enough stock is put in first).
    void Sell(int16_t id, int32_t count) {
        SetStock(id, count + 100);
        item.ProduceBuy(id, count);
    }
    // Replaces the two growth-point counters through the save text.
    void SetPoints(int32_t population, int32_t affluence) {
        std::string text = item.GetSaveData();
        const auto slash = text.find('/');
        const std::string counters = "0:0:" + std::to_string(population) + ":" + std::to_string(affluence);
        item.SetSaveData(counters + text.substr(slash));
    }
};

TEST_F(MarketTest, DemandsOverTheAttributeBits) {
    struct Case {
        int32_t attribute;
        int32_t affluence;
        int32_t sales;
        int32_t price;
    };
    // Population 1000; affluence 100 (root 10) or 999 (root 31.607).
    const Case cases[] = {
        {1 << 0, 100, 142, 28},   {1 << 1, 100, 333, 166},  {1 << 2, 100, 25, 6},     {1 << 3, 100, 100, 5},
        {1 << 4, 100, 40, 1},     {1 << 5, 100, 50, 16},    {1 << 6, 100, 30, 5},     {1 << 7, 100, 333, 166},
        {1 << 8, 100, 333, 166},  {1 << 9, 100, 333, 166},  {1 << 10, 100, 333, 166}, {1 << 11, 100, 63, 16},
        {1 << 3, 999, 316, 15},   {1 << 4, 999, 126, 4},    {1 << 6, 999, 73, 5},     {1 << 11, 999, 171, 37},
        // Each term is divided by the number of terms before adding: 5 \ 2 + 5 \ 2 = 4, not 5.
        {(1 << 3) | (1 << 6), 100, 65, 4},
        {(1 << 0) | (1 << 2), 100, 83, 17},
        // Bits above 12 are ignored.
        {(1 << 0) | (1 << 12), 100, 142, 28},
    };
    kingdom.population = 1000;
    for (const Case& c : cases) {
        kingdom.affluence = c.affluence;
        item.SetData(21, "1," + std::to_string(c.attribute));
        double bias = 0;
        EXPECT_EQ(item.GetProduceDemand(1), c.sales) << c.attribute << " at " << c.affluence;
        EXPECT_EQ(item.CalcPriceDemand(1, bias), c.price) << c.attribute << " at " << c.affluence;
    }
}

TEST_F(MarketTest, PriceBiasIsTheAverageProposalFactorOfTheTerms) {
    people.product_factors = {{1, 1}, {2, 1}, {12, 1}};
    double bias = 0;
    item.SetData(21, "1,3");  // bits 1 and 2
    item.CalcPriceDemand(1, bias);
    EXPECT_DOUBLE_EQ(bias, 1.0);
    bias = 0;
    item.SetData(21, "1,2049");  // bits 1 and 12; bit 12 adds no factor
    item.CalcPriceDemand(1, bias);
    EXPECT_DOUBLE_EQ(bias, 0.5);
}

TEST_F(MarketTest, AGoodsKindWithoutAttributesHasNoDemandAndKeepsItsPrice) {
    item.SetData(21, "1,1");  // goods 2 has no attribute row now
    double bias = 0;
    EXPECT_EQ(item.GetProduceDemand(2), 0);
    EXPECT_EQ(item.CalcPriceDemand(2, bias), 0);
    item.TurnChangePrice();
    EXPECT_EQ(Goods(2).PropCurPrice(), 12);
}

TEST_F(MarketTest, PriceChangeAndGrowthPointsOverTheSalesRatio) {
    struct Case {
        int32_t population;
        int32_t sold;
        int32_t price;
        int32_t points;
    };
    // Goods 1 at price 100 with one demand term P \ 35: population 3500 gives a price demand of
    // 100, so the sales ratio is sold / 100.
    const Case cases[] = {
        {3500, 0, 103, 0},      // r 0: h 3.333, no points
        {35000, 5, 103, 44},    // r 0.005 counts as 0.01: h 3.3
        {3500, 1, 103, 44},     // r 0.01
        {3500, 20, 101, 69},    // r 0.2: h 1.667
        {3500, 50, 101, 76},    // r 0.5: h 1.25, Fix(76.5625)
        {3500, 80, 101, 100},   // r 0.8: h 0, yet the change is +1
        {3500, 100, 101, 100},  // r 1
        {3500, 120, 99, 130},   // r 1.2: h -1.44
        {3500, 150, 98, 150},   // r 1.5: h -2.25
        {3500, 250, 95, 225},   // r 2.5: h -5
        {3500, 400, 94, 256},   // r 4 counts as 3: h -6
    };
    for (const Case& c : cases) {
        NewGame("孤児");
        kingdom.population = c.population;
        if (c.sold > 0) Sell(1, c.sold);
        item.TurnChangePrice();
        EXPECT_EQ(Goods(1).PropCurPrice(), c.price) << "sold " << c.sold;
        EXPECT_EQ(Goods(1).PrevPrice(), 100);
        EXPECT_EQ(item.AffluencePoints(), c.points) << "sold " << c.sold;
        EXPECT_EQ(item.PopulationPoints(), 0) << "goods 1 is not food";
    }
}

TEST_F(MarketTest, ASmallChangeIsNeverZero) {
    kingdom.population = 3500;
    item.TurnChangePrice();
    EXPECT_EQ(Goods(12).PropCurPrice(), 21);  // price 20: Fix(0.6666) = 0 becomes +1
}

TEST_F(MarketTest, FoodGoodsTakeTheirBiasFromTheFoodProposals) {
    kingdom.population = 3500;
    people.product_factors = {{8, 2}};  // goods 12
    item.TurnChangePrice();
    // h = 3.333 + 2 = 5.333: Fix(0.2 x 5.333) = 1.
    EXPECT_EQ(Goods(12).PropCurPrice(), 21);
    NewGame("孤児");
    people.product_factors = {{8, -5}};
    item.TurnChangePrice();
    // h = 3.333 - 5 = -1.667: Fix(-0.333) = 0 becomes -1.
    EXPECT_EQ(Goods(12).PropCurPrice(), 19);
}

TEST_F(MarketTest, GrowthPointsScaleWithTheProposalsAndGrowTheKingdom) {
    struct Case {
        int16_t factor;
        bool pop;
        bool pop_double;
        int32_t left;
    };
    // Population 64: only goods 12 (food) has sales, 30 against a price demand of 10 (r 3, g 256),
    // and 2 x P = 128 points make one growth step.
    const Case cases[] = {
        {0, true, true, 0},     // exactly 4 x P: two steps, nothing left
        {1, true, true, 256},   // doubled
        {-1, false, false, 0},  // nothing
        {-2, true, false, 0},   // 256 + 256 \ -2 = 128
        {-3, true, false, 43},  // 256 + 256 \ -3 = 171
    };
    for (const Case& c : cases) {
        NewGame("孤児");
        kingdom.population = 64;
        kingdom.growth_calls.clear();
        people.product_factors = {{12, c.factor}};
        Sell(12, 30);
        item.TurnChangePrice();
        ASSERT_EQ(kingdom.growth_calls.size(), 1u);
        EXPECT_EQ(kingdom.growth_calls[0], std::make_tuple(c.pop, false, c.pop_double)) << c.factor;
        EXPECT_EQ(item.PopulationPoints(), c.left) << c.factor;
        EXPECT_EQ(item.AffluencePoints(), 256) << "factor 12 leaves affluence alone";
    }
}

TEST_F(MarketTest, AffluencePointsScaleWithTheirOwnFactor) {
    for (const auto& [factor, points] : std::vector<std::pair<int16_t, int32_t>>{{0, 256}, {2, 768}, {-1, 0}, {-2, 128}}) {
        NewGame("孤児");
        kingdom.population = 64;
        people.product_factors = {{13, factor}};
        Sell(12, 30);
        item.TurnChangePrice();
        EXPECT_EQ(item.AffluencePoints(), points) << factor;
    }
}

TEST_F(MarketTest, AffluenceGrowsOnceAWeekAt5000Points) {
    kingdom.population = 64;
    SetPoints(0, 9900);
    Sell(12, 30);
    item.TurnChangePrice();
    EXPECT_EQ(std::get<1>(kingdom.growth_calls.back()), true);
    EXPECT_EQ(item.AffluencePoints(), 9900 + 256 - 5000);
}

TEST_F(MarketTest, NoSalesNoGrowth) {
    kingdom.population = 1000;
    item.TurnChangePrice();
    EXPECT_EQ(kingdom.growth_calls.back(), std::make_tuple(false, false, false));
}

TEST_F(MarketTest, GrowthProgressTexts) {
    SetPoints(150, 2500);
    EXPECT_EQ(item.GetKingdomData(1, 100), "(75%)");
    EXPECT_EQ(item.GetKingdomData(1, 0), "(0%)");  // no population: no division by zero
    EXPECT_EQ(item.GetKingdomData(2, 0), "(50%)");
    EXPECT_EQ(item.GetKingdomData(3, 100), "");
    SetPoints(1, 4999);
    EXPECT_EQ(item.GetKingdomData(1, 3), "(16%)");
    EXPECT_EQ(item.GetKingdomData(2, 0), "(99%)");
}

TEST_F(MarketTest, EachWeekDrawsANewWeeklyRandomValue) {
    game.Push(0.99f);
    item.TurnChangePrice();
    EXPECT_EQ(weekly.GetData(), 13);  // 1 + 24 x 0.5
    item.TurnChangePrice();
    EXPECT_EQ(weekly.GetData(), 25);  // 1 + 24 x 0.99 = 24.76
}

TEST_F(MarketTest, StoredProductFactorsCountButDoNotMoveByThemselves) {
    item.AddProductFactor(3, 1, 2);
    item.AddProductFactor(3, 2, 1);
    item.AddProductFactor(5, 1, 1);
    EXPECT_EQ(item.GetProductFactor(3), 0);
    EXPECT_EQ(item.GetProductFactor(5), 1);
    EXPECT_EQ(item.GetProductFactor(7), 0);
    EXPECT_EQ(item.FactorSerial(), 3);
    item.TurnChangePrice();
    EXPECT_EQ(item.ProductFactors().Count(), 3u) << "the weekly step leaves the factors alone";
    item.TurnProductFactor();
    ASSERT_EQ(item.ProductFactors().Count(), 1u);
    EXPECT_EQ(item.ProductFactors().At(0).PropID(), 0);
    EXPECT_EQ(item.ProductFactors().At(0).PropCount(), 1);
}

}  // namespace
}  // namespace ruvo::test
