// The market price board: each cell answers for the first goods kind placed on it.

#include <gtest/gtest.h>

#include "economy/economy_fixture.h"

namespace ruvo::test {
namespace {

class PriceBoardTest : public EconomyTest {
protected:
    PriceBoardTest() { kingdom.population = 210; }  // 鉄鉱石 (cell 0,0): sales demand 30
};

// The count offered is the smaller of the stock and the sales demand less this week's sales. So 5
// in stock with 10 of 30 sold offers 5, and a 商人 with 50 in stock offers 20, taxed at 5% rather
// than 10%.
TEST_F(PriceBoardTest, SaleOffers) {
    struct Case {
        int32_t stock;
        int32_t sold;
        int32_t population;
        const char* occupation;
        bool offered;
        const char* message;
        int32_t count;
    };
    const Case cases[] = {
        {0, 0, 210, "孤児", false, "鉄鉱石は倉庫にありません", -1},
        {50, 30, 210, "孤児", false, "鉄鉱石を売却できる上限に達しています", 0},
        {5, 10, 210, "孤児", true,
         "鉄鉱石をいくつ売却しますか？\r\n今週の残り売却数は5個です\r\n売却金額の10％が税金としてかかります", 5},
        {50, 10, 210, "商人", true,
         "鉄鉱石をいくつ売却しますか？\r\n今週の残り売却数は20個です\r\n売却金額の5％が税金としてかかります", 20},
        {50, 0, 6, "孤児", false, "鉄鉱石の需要がありません", 0},
    };
    for (const Case& c : cases) {
        NewGame(c.occupation);
        kingdom.population = c.population;
        // Stocking stock plus sold leaves exactly c.stock once the sales are made.
        SetStock(1, c.stock + c.sold);
        if (c.sold > 0) item.ProduceBuy(1, c.sold);
        std::string message;
        int32_t count = -1;
        int32_t price = -1;
        int16_t id = -1;
        // With no stock the count keeps its -1; the other refusals write 0.
        EXPECT_EQ(item.GetProductBuy(0, 0, message, count, price, id), c.offered) << c.message;
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(count, c.count) << c.message;
        // Price and ID are checked only where there is stock.
        if (c.stock > 0) {
            EXPECT_EQ(price, 100);
            EXPECT_EQ(id, 1);
        }
    }
}

TEST_F(PriceBoardTest, CellQueries) {
    int32_t price = -1;
    int16_t trend = -1;
    item.GetPrice(0, 1, price, trend);
    EXPECT_EQ(price, 12);
    EXPECT_EQ(trend, 40);
    item.GetPrice(3, 3, price, trend);  // empty cell: left as they were
    EXPECT_EQ(price, 12);
    EXPECT_EQ(trend, 40);
    kingdom.population = 3500;
    item.TurnChangePrice();
    item.GetPrice(0, 1, price, trend);
    // A week at population 3500 raises this price, and 0 is the mark a rise gets.
    EXPECT_EQ(trend, 0);

    EXPECT_EQ(item.GetPriceName(0, 0), "鉄鉱石") << "the first of two goods on one cell";
    EXPECT_EQ(item.GetPriceName(3, 3), "");
    // The tip is the stock count; cell 4,4 shows 保管不可 instead.
    EXPECT_EQ(item.GetPriceTips(0, 0), "0個");
    EXPECT_EQ(item.GetPriceTips(4, 4), "保管不可");
    EXPECT_EQ(item.GetPriceTips(3, 3), "");
    EXPECT_EQ(item.GetProduceLeft(2, 2), std::optional<int16_t>(2));
    EXPECT_EQ(item.GetProduceTop(4, 4), std::optional<int16_t>(4));
    // Empty cells answer nullopt.
    EXPECT_EQ(item.GetProduceLeft(3, 3), std::nullopt);
    EXPECT_EQ(item.GetProduceTop(3, 3), std::nullopt);

    std::string message = "前";
    int32_t count = 0;
    int16_t id = 0;
    EXPECT_FALSE(item.GetProductBuy(3, 3, message, count, price, id));
    // An empty cell is refused without touching the message.
    EXPECT_EQ(message, "前");
}

}  // namespace
}  // namespace ruvo::test
