// A goods kind's own rules: price bounds, the trend mark, the week's tax, settings texts and
// its save text.

#include <gtest/gtest.h>

#include "economy/produce.h"
#include "foundation/errors.h"

namespace ruvo::test {
namespace {

// Price 12 within 10..100 (the fixture's 木材 line).
constexpr const char* kTimber = "2,木材,0,5,True,12,100,10,True,5,5,1,True,0,0,1,0,1";

// Init after SetData sets the price to the line's base of 12.
class ProduceTest : public ::testing::Test {
protected:
    ProduceTest() {
        goods.SetData(kTimber, 1);
        goods.Init();
    }
    SeededRandom pool{5};
    clsProduce goods{pool};
};

// Init puts the price back to 12 before each case. So -5 gives 7, which the minimum lifts to 10,
// and 200 gives 112, which is cut to the maximum of 100. Trend 20 marks a fall and 0 a rise, while
// the previous price stays 12.
TEST_F(ProduceTest, ChangePriceStaysWithinTheBoundsAndMarksTheTrend) {
    struct Case {
        int32_t change;
        int32_t price;
        int16_t trend;
    };
    // -20 first drops the store to 0, then the minimum lifts it.
    for (const Case c : {Case{-5, 10, 20}, Case{-20, 10, 20}, Case{200, 100, 0}, Case{3, 15, 0}, Case{-1, 11, 20}}) {
        goods.Init();
        goods.ChangePrice(c.change);
        int16_t trend = -1;
        goods.CompData(trend);
        EXPECT_EQ(goods.PropCurPrice(), c.price) << c.change;
        EXPECT_EQ(goods.PrevPrice(), 12) << c.change;
        EXPECT_EQ(trend, c.trend) << c.change;
    }
}

// A fresh record shows trend 40, the unchanged mark.
TEST_F(ProduceTest, ANewGameShowsAnUnchangedPrice) {
    int16_t trend = -1;
    goods.CompData(trend);
    EXPECT_EQ(trend, 40);
    EXPECT_EQ(goods.PropSellMixPrice(), 10);  // the minimum price
    EXPECT_FALSE(goods.PropAutoSell());
    EXPECT_FALSE(goods.PropSellMax());
}

// The tax is the occupation's rate of the week's whole takings, truncated, less the tax already
// charged: 農民 pays 10% and 商人 5%. In every case the revenue is units times 33.
TEST(ProduceTax, TheWeeksWholeSalesAreTaxedAndEachSalePaysOnlyTheIncrease) {
    struct Case {
        const char* occupation;
        std::vector<int32_t> sales;
        std::vector<int32_t> taxes;  // -1: no tax written
    };
    const Case cases[] = {
        {"農民", {3, 1}, {9, 4}},   // Fix(9.9) = 9, then Fix(13.2) - 9
        {"商人", {3, 1}, {4, 2}},   // Fix(4.95) = 4, then Fix(6.6) - 4
        {"農民", {0, 3}, {-1, 9}},  // nothing sold, no tax written
        {"商人", {1, 1}, {1, 2}},   // Fix(1.65) = 1, then Fix(3.3) - 1
    };
    SeededRandom pool{1};
    for (const Case& c : cases) {
        // A new record per case keeps sales from carrying over; CalcStorage(1, 100) puts 100 units
        // in stock.
        clsProduce goods(pool);
        goods.SetData("24,魚,0,8,False,33,66,16,False,0,0,0,False,0,4,4,4,4", 1);
        goods.Init();
        goods.CalcStorage(1, 100);
        for (std::size_t i = 0; i < c.sales.size(); ++i) {
            int32_t tax = -1;
            EXPECT_EQ(goods.Buy(c.sales[i], c.occupation, tax), c.sales[i] * 33);
            EXPECT_EQ(tax, c.taxes[i]) << c.occupation << " sale " << i;
        }
    }
}

TEST(ProduceTax, ANewSalesWeekChargesTheFullTaxAgain) {
    SeededRandom pool{1};
    clsProduce goods(pool);
    goods.SetData("24,魚,0,8,False,33,66,16,False,0,0,0,False,0,4,4,4,4", 1);
    goods.Init();
    goods.CalcStorage(1, 100);
    int32_t tax = 0;
    goods.Buy(3, "農民", tax);
    // Clearing the week's sold count and tax charged makes the next 3 units pay the full 9 again.
    goods.SellInit();
    EXPECT_EQ(goods.PropSell(), 0);
    EXPECT_EQ(goods.TaxCharged(), 0);
    tax = 0;
    goods.Buy(3, "農民", tax);
    EXPECT_EQ(tax, 9);
}

TEST(ProduceTax, LargeSalesAreTaxedWithoutOverflow) {
    SeededRandom pool{1};
    clsProduce goods(pool);
    goods.SetData("1,宝,0,1,True,30000,32767,1,False,0,0,0,False,0,0,0,0,0", 1);
    goods.Init();
    // A million in stock lets the 100000-unit sale go through.
    goods.CalcStorage(1, 1000000);
    int32_t tax = 0;
    // 100000 x 30000 = 3e9 passes 2^31; the tax is 10% of it and the revenue is capped.
    const int32_t revenue = goods.Buy(100000, "農民", tax);
    EXPECT_EQ(tax, 300000000);
    EXPECT_EQ(revenue, INT32_MAX);
}

TEST_F(ProduceTest, SettingTextsAndListRows) {
    // The first flag writes する or しない; the second turns field 3 into 最大数 and field 4 into 売却する.
    goods.AutoSellSetting(20, 7, true, false, 1, 3);
    EXPECT_EQ(goods.GetData(1), "20");
    EXPECT_EQ(goods.GetData(2), "する");
    EXPECT_EQ(goods.GetData(3), "7");
    EXPECT_EQ(goods.GetData(4), "売却しない");
    EXPECT_EQ(goods.GetData(5), "");
    goods.AutoSellSetting(20, 7, false, true, 1, 3);
    EXPECT_EQ(goods.GetData(2), "しない");
    EXPECT_EQ(goods.GetData(3), "最大数");
    EXPECT_EQ(goods.GetData(4), "売却する");  // selling as many as possible ignores the policy

    goods.CalcStorage(1, 8);
    EXPECT_EQ(goods.GetListData("倉庫一覧").OutputData("|"), "木材|12|8|しない|20|最大数|売却する");
    EXPECT_EQ(goods.GetListData("自動").OutputData("|"), "0|木材|12|8|しない|3|20|最大数|売却する|2");
    // An unknown list name gives a row with no columns.
    EXPECT_EQ(goods.GetListData("建設").Cols(), 0);
    EXPECT_EQ(goods.GetListData("建設").Data(0), "");
    // Details 1 and 4 are table columns, 13 and 14 are the current price and stock, and 17 reads
    // empty.
    EXPECT_EQ(goods.GetDataDetail(1), "木材");
    EXPECT_EQ(goods.GetDataDetail(4), "True");
    EXPECT_EQ(goods.GetDataDetail(13), "12");
    EXPECT_EQ(goods.GetDataDetail(14), "8");
    EXPECT_EQ(goods.GetDataDetail(17), "");
}

// At limit 80 the stock of 80 returns false and overflow is left alone; at 50 the 30 over are
// reported and removed.
TEST_F(ProduceTest, OverflowCutsTheStockToTheLimit) {
    goods.CalcStorage(1, 80);
    int32_t overflow = -1;
    EXPECT_FALSE(goods.CalcOverFlow(80, overflow));
    EXPECT_EQ(overflow, -1);
    EXPECT_TRUE(goods.CalcOverFlow(50, overflow));
    EXPECT_EQ(overflow, 30);
    EXPECT_EQ(goods.GetStorage(), 50);
}

TEST_F(ProduceTest, SaveTextRestoresEveryRuntimeField) {
    goods.AutoSellSetting(20, 7, true, true, 1, 3);
    goods.CalcStorage(1, 40);
    goods.ChangePrice(5);
    int32_t tax = 0;
    goods.Buy(4, "農民", tax);
    const std::string saved = goods.GetSaveData();
    // Here 17 is the price after +5, 12 the previous price, 36 the stock of 40 less 4 sold, and 6
    // the tax on 4 x 17 = 68.
    EXPECT_EQ(saved, "2;True;20;7;1;True;17;12;36;4;6;3");

    clsProduce restored(pool);
    restored.SetData(kTimber, 1);
    restored.Init();
    // Feeding the same values back must reproduce the text.
    ProduceSaveFields fields{2, true, 20, 7, 1, true, 17, 12, 36, 4, 6, 3};
    restored.SetSaveData(fields);
    EXPECT_EQ(restored.GetSaveData(), saved);
}

// A bad line throws TableError carrying table 2, the line number given to SetData and the field
// name; the 17-column line lacks its last field, VisCol.
TEST(ProduceTable, BadLinesNameTheirField) {
    struct Case {
        const char* line;
        const char* field;
    };
    const Case cases[] = {
        {"2,木材,0,5,True,12,100,10,True,5,5,1,True,0,0,1,0", "VisCol"},   // 17 columns
        {"2,木材,0,5,Yes,12,100,10,True,5,5,1,True,0,0,1,0,1", "Preservation"},
        {"2,木材,0,5,True,12,100,0,True,5,5,1,True,0,0,1,0,1", "MinPrice"},
        {"2,木材,0,5,True,9,100,10,True,5,5,1,True,0,0,1,0,1", "BasePrice"},
        {"2,木材,0,5,True,12,40000,10,True,5,5,1,True,0,0,1,0,1", "MaxPrice"},
        {"2,木材,0,5,True,12,100,10,True,5,5,1,True,0,0,1,5,1", "VisRow"},
        {"0,木材,0,5,True,12,100,10,True,5,5,1,True,0,0,1,0,1", "ID"},
    };
    SeededRandom pool{1};
    for (const Case& c : cases) {
        clsProduce goods(pool);
        try {
            goods.SetData(c.line, 7);
            // Reached only if SetData accepted the line.
            ADD_FAILURE() << c.line;
        } catch (const TableError& error) {
            EXPECT_EQ(error.table(), 2);
            EXPECT_EQ(error.line(), 7);
            EXPECT_NE(error.field().find(c.field), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace ruvo::test
