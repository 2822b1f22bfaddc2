// Goods in and out of storage: sales with tax into pay and money, the weekly automatic sale with
// every outcome and its line, the storage limit and the perishable goods.

#include <gtest/gtest.h>

#include "economy/economy_fixture.h"

namespace ruvo::test {
namespace {

class SellingTest : public EconomyTest {};

TEST_F(SellingTest, ProductionAndUseStayWithinTheStore) {
    // Using 50 from a stock of 20 stops at 0 rather than going negative; field 14 of the detail is
    // the stock.
    item.ProduceAdd(1, 30);
    item.ProduceSub(1, 10);
    EXPECT_EQ(item.GetProduceDetail(1, 14), "20");
    item.ProduceSub(1, 50);
    EXPECT_EQ(item.GetProduceDetail(1, 14), "0");
    // A second add of 2^30 would pass the int32 range, and the stock is expected to stay at 2^30.
    item.ProduceAdd(1, 1 << 30);
    item.ProduceAdd(1, 1 << 30);
    EXPECT_EQ(Goods(1).GetStorage(), 1 << 30);
}

TEST_F(SellingTest, ASaleAddsItsRevenueToMoneyAndItsTaxToThePay) {
    SetStock(24, 10);
    // 魚 sells at 33: three bring 99 in money and 9 in pay; one more brings 33 and adds 4 to pay.
    EXPECT_EQ(item.ProduceBuy(24, 3), 99);
    EXPECT_EQ(people.Counter("money"), 99);
    EXPECT_EQ(people.Counter("pay"), 9);
    EXPECT_EQ(item.ProduceBuy(24, 1), 33);
    EXPECT_EQ(people.Counter("pay"), 13);
    // The pay counter is expected to carry over NewGame: under 商人 the same sale of three adds 4 to
    // it instead of 9.
    NewGame("商人");
    SetStock(24, 10);
    item.ProduceBuy(24, 3);
    EXPECT_EQ(people.Counter("pay"), 13 + 4);
    EXPECT_EQ(item.ProduceBuy(24, 0), 0);
}

TEST_F(SellingTest, NamesAndDetails) {
    // ID 0 names nothing, and the output strings are left untouched when no goods match.
    EXPECT_EQ(item.GetProduceNameASID(0), "");
    EXPECT_EQ(item.GetProduceNameASID(3), "鉄");
    std::string product = "x";
    std::string material = "y";
    item.GetProductDataASID(0, product, material);
    EXPECT_EQ(product + material, "xy");
    item.GetProductDataASID(2, product, material);
    EXPECT_EQ(product, "木材");
    EXPECT_EQ(material, "y") << "no material: left as passed";
    item.GetProductDataASID(3, product, material);
    EXPECT_EQ(product, "鉄");
    EXPECT_EQ(material, "鉄鉱石");
    EXPECT_EQ(item.GetProduceDetail(3, 2), "1");
    EXPECT_EQ(item.GetProduceDetail(24, 4), "False");
}

TEST_F(SellingTest, ListsHoldOnlyPreservableGoods) {
    // 建設 lists nothing, and the storage list holds 5 of the 6 goods.
    EXPECT_TRUE(item.GetProductList("建設").empty());
    const auto rows = item.GetProductList("倉庫一覧");
    ASSERT_EQ(rows.size(), 5u);  // 魚 is perishable
    for (const auto& row : rows) EXPECT_NE(row.Data(0), "魚");
    // The second automatic-sale row is goods 2 (木材), with its settings written out as text.
    EXPECT_EQ(item.GetProductList("自動")[1].OutputData(","), "0,木材,12,0,しない,0,10,0,売却する,2");
}

TEST_F(SellingTest, AutoSellSettingsRoundTrip) {
    item.AutoSellSetting(3, 120, 7, true, false, 1, 4);
    int16_t low = 0, high = 0, price = 0, count = 0, policy = 0;
    bool automatic = false, most = true;
    int32_t keep = 0;
    item.GetSelectProduct(3, low, high, price, count, automatic, most, policy, keep);
    // Low and high come from the goods' price range and are not set by AutoSellSetting.
    EXPECT_EQ(low, 80);
    EXPECT_EQ(high, 300);
    EXPECT_EQ(price, 120);
    EXPECT_EQ(count, 7);
    EXPECT_TRUE(automatic);
    EXPECT_FALSE(most);
    EXPECT_EQ(policy, 1);
    EXPECT_EQ(keep, 4);

    // A count to keep back outside a stock's range is held to it.
    for (const auto& [asked, kept] : {std::pair{-5, 0}, std::pair{40000, 32767}}) {
        item.AutoSellSetting(3, 120, 7, true, false, 1, asked);
        item.GetSelectProduct(3, low, high, price, count, automatic, most, policy, keep);
        EXPECT_EQ(keep, kept) << asked;
    }
}

TEST_F(SellingTest, AutoSellOutcomesAndTheirLines) {
    struct Case {
        int32_t stock;  // after the week's earlier sales
        int32_t sold;   // sold earlier this week
        int32_t keep;
        int16_t quantity;
        int16_t policy;
        bool most;
        int16_t min_price;
        const char* line;
        int32_t sold_now;
    };
    // Goods 1 (鉄鉱石, price 100) with a sales demand of P \ 7 = 40.
    const Case cases[] = {
        {100, 10, 0, 50, 0, false, 50, "鉄鉱石を30個、自動売却しました(売り上げ3000エニス)", 30},
        {100, 10, 0, 20, 0, false, 50, "鉄鉱石を20個、自動売却しました(売り上げ2000エニス)", 20},
        {15, 10, 0, 20, 0, false, 50, "鉄鉱石を15個、自動売却しました(売り上げ1500エニス)", 15},
        {15, 10, 0, 20, 1, false, 50, "鉄鉱石は売却指定数量に達していないため、売却しませんでした", 0},
        {100, 0, 90, 0, 1, true, 50, "鉄鉱石を10個、自動売却しました(売り上げ1000エニス)", 10},
        {90, 0, 90, 50, 0, false, 50, "鉄鉱石は売却指定価格に満たないか、確保数量に達しないため、売却しませんでした", 0},
        {100, 0, 0, 50, 0, false, 101, "鉄鉱石は売却指定価格に満たないか、確保数量に達しないため、売却しませんでした", 0},
        {100, 40, 0, 50, 0, false, 50, "鉄鉱石を最大数売却したため、売却できません", 0},
        {100, 0, 0, 0, 0, false, 50, "鉄鉱石は売却指定数量に達していないため、売却しませんでした", 0},
    };
    kingdom.population = 280;
    for (const Case& c : cases) {
        NewGame("孤児");
        // Stocking the earlier sales as well lets them be sold first, so the store holds exactly
        // `stock` when the automatic sale runs.
        SetStock(1, c.stock + c.sold);
        if (c.sold > 0) item.ProduceBuy(1, c.sold);
        item.AutoSellSetting(1, c.min_price, c.quantity, true, c.most, c.policy, c.keep);
        EXPECT_EQ(item.TurnAutoSell(), c.line);
        EXPECT_EQ(Goods(1).GetStorage(), c.stock - c.sold_now) << c.line;
        EXPECT_EQ(Goods(1).PropSell(), c.sold + c.sold_now) << c.line;
    }
}

TEST_F(SellingTest, AutoSellSkipsGoodsNotSetUpAndJoinsLines) {
    kingdom.population = 280;
    EXPECT_EQ(item.TurnAutoSell(), "") << "nothing is set up";
    // Goods 1 has no stock and writes no line. The other two lines are joined by \r\n in table
    // order: 5 × 150 = 750 and 2 × 30 = 60.
    item.AutoSellSetting(1, 50, 5, true, false, 0, 0);  // no stock: no line
    item.AutoSellSetting(3, 80, 5, true, false, 0, 0);
    SetStock(3, 10);
    item.AutoSellSetting(6, 15, 2, true, false, 0, 0);
    SetStock(6, 10);
    // 鉄 demand 40, 石材 demand 1000 \ 40 at P 280 = 7.
    EXPECT_EQ(item.TurnAutoSell(), "鉄を5個、自動売却しました(売り上げ750エニス)\r\n石材を2個、自動売却しました(売り上げ60エニス)");
}

TEST_F(SellingTest, PerishablesAreSoldAndTheRestDiscarded) {
    // Of 30 fish, the demand of 12 sells at 33 for 396; the other 18 are discarded, and the store
    // ends empty.
    kingdom.population = 84;  // 魚: sales demand 84 \ 7 = 12
    SetStock(24, 30);
    std::string overflow;
    EXPECT_EQ(item.TurnOverFlowAndNotPreservation(overflow), "魚は保存できないので、12個を売却しました(売り上げ396エニス)");
    EXPECT_EQ(overflow, "魚は18個が売れ残ったので破棄しました");
    EXPECT_EQ(Goods(24).GetStorage(), 0);
    EXPECT_EQ(Goods(24).PropSell(), 12) << "the sale counts toward the new week";
    EXPECT_EQ(people.Counter("pay"), 39);

    overflow.clear();
    EXPECT_EQ(item.TurnOverFlowAndNotPreservation(overflow), "") << "no stock, no line";
    EXPECT_EQ(overflow, "");
}

TEST_F(SellingTest, StorageLimitDiscardsTheExcessOfEveryGoodsKind) {
    kingdom.population = 84;
    // With a limit of 50, each kind over it loses its excess: 鉄鉱石 loses 30 of 80 and 魚 loses 30.
    // The remaining 50 fish then sell 12 and discard 38.
    people.counters["storage"] = 50;
    SetStock(1, 80);
    SetStock(24, 80);
    // This earlier sale is followed by the turn; the zero sales and tax afterwards show the turn
    // starts a new sales week.
    item.ProduceBuy(1, 5);
    SetStock(1, 80);
    // New overflow lines are appended to the text passed in, each after \r\n.
    std::string overflow = "前の行";
    const std::string sales = item.TurnOverFlowAndNotPreservation(overflow);
    EXPECT_EQ(overflow,
              "前の行\r\n鉄鉱石は30個が倉庫に入りきらなかったので破棄しました\r\n"
              "魚は30個が倉庫に入りきらなかったので破棄しました\r\n魚は38個が売れ残ったので破棄しました");
    EXPECT_EQ(sales, "魚は保存できないので、12個を売却しました(売り上げ396エニス)");
    EXPECT_EQ(Goods(1).GetStorage(), 50);
    EXPECT_EQ(Goods(1).PropSell(), 0) << "a new sales week";
    EXPECT_EQ(Goods(1).TaxCharged(), 0);
}

TEST_F(SellingTest, APerishableWithoutDemandStillWritesItsSaleLine) {
    kingdom.population = 6;  // 魚: demand 0
    SetStock(24, 4);
    std::string overflow;
    EXPECT_EQ(item.TurnOverFlowAndNotPreservation(overflow), "魚は保存できないので、0個を売却しました(売り上げ0エニス)");
    EXPECT_EQ(overflow, "魚は4個が売れ残ったので破棄しました");
}

}  // namespace
}  // namespace ruvo::test
