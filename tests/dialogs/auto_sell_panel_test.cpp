// The auto-sell panel of 自動: the price slider's range follows each good exactly, each pair of
// boxes is a two-way switch, "設定" stores the settings and rewrites the good's row, and
// unchecking the good stores nothing.

#include <string>

#include "controls/check_box.h"
#include "controls/slider.h"
#include "two_grid_fixture.h"

namespace ruvo::dialogs_test {
namespace {

// Goods of the fixture's tables with their lowest and highest prices; storage starts at 50.
constexpr int kStone = 1;          // 3 to 24
constexpr int kGemstone = 6;       // 40 to 360
constexpr int kMithrilOre = 7;     // 70 to 600
constexpr int kClay = 9;           // 2 to 18
constexpr int32_t kStorage = 50;

// The panel's parts in window pixels (the panel lies at 20, 300 in the dialog).
constexpr platform::Point kAutoSellOn = InDialog(300, 310);
constexpr platform::Point kAutoSellOff = InDialog(380, 310);
constexpr platform::Point kSellMaxOn = InDialog(300, 400);
constexpr platform::Point kDoNotSellShort = InDialog(415, 460);
constexpr platform::Point kPriceUp = InDialog(512, 370);
constexpr platform::Point kStore = InDialog(550, 462);

// What the item manager holds for a good.
struct Stored {
    int16_t min_price = 0, max_price = 0, sell_price = 0, sell_count = 0, policy = 0;
    bool auto_sell = false, sell_max = false;
    int32_t keep = 0;
};

class AutoSellTest : public TwoGridTest {
protected:
    Stored Settings(int good) const {
        Stored s;
        session.Items().GetSelectProduct(static_cast<int16_t>(good), s.min_price, s.max_price, s.sell_price,
                                         s.sell_count, s.auto_sell, s.sell_max, s.policy, s.keep);
        return s;
    }
    controls::ctrGraphicalSlider& Slider(std::string_view name) { return Control<controls::ctrGraphicalSlider>(name); }
    bool On(std::string_view box) { return Control<controls::ctrGraphicalCheck>(box).Value(); }
    bool PanelShown() { return Control<controls::ctrGraphicalLabelLite>("GLCmd").Visible(); }
};

TEST_F(AutoSellTest, ThePriceSliderRunsBetweenEachGoodsOwnBounds) {
    struct Good {
        int id;
        int32_t lowest;
        int32_t highest;
    };
    // Up past the previous range, down below it, and into its middle.
    const Good goods[] = {{kStone, 3, 24}, {kMithrilOre, 70, 600}, {kClay, 2, 18}, {kGemstone, 40, 360}};
    Prepare("自動");
    uint32_t t = 100;
    for (const Good& good : goods) {
        ClickFirst(t, good.id);
        Probe(t + 50, [&] {
            SCOPED_TRACE(good.id);
            EXPECT_TRUE(PanelShown());
            auto& price = Slider("GSSellMixPrice");
            EXPECT_EQ(price.Mix(), good.lowest);
            EXPECT_EQ(price.Max(), good.highest);
            EXPECT_EQ(price.Value(), good.lowest);
            EXPECT_EQ(Slider("GSSellKeep").Mix(), 0);
            EXPECT_EQ(Slider("GSSellKeep").Max(), kStorage);
            EXPECT_EQ(Slider("GSSellNum").Mix(), 1);
            EXPECT_EQ(Slider("GSSellNum").Max(), kStorage);
        });
        t += 100;
    }
    Click(t, kCancel);
    Run();
}

TEST_F(AutoSellTest, EachPairOfBoxesIsATwoWaySwitch) {
    Prepare("自動");
    ClickFirst(100, kStone);
    Probe(150, [&] {
        EXPECT_FALSE(On("GCAutoSell0"));
        EXPECT_TRUE(On("GCAutoSell1"));
        EXPECT_TRUE(On("GCSellType0"));
        EXPECT_FALSE(On("GCSellType1"));
    });
    Click(200, kAutoSellOn);
    Probe(250, [&] { EXPECT_TRUE(On("GCAutoSell0") && !On("GCAutoSell1")); });
    Click(300, kAutoSellOn);  // the box that is on ignores the click
    Probe(350, [&] { EXPECT_TRUE(On("GCAutoSell0") && !On("GCAutoSell1")); });
    Click(400, kAutoSellOff);
    Probe(450, [&] { EXPECT_TRUE(!On("GCAutoSell0") && On("GCAutoSell1")); });
    Click(500, kCancel);
    EXPECT_EQ(Run(), DialogResult::Cancel);
    EXPECT_FALSE(Settings(kStone).auto_sell);
}

TEST_F(AutoSellTest, SettingStoresThePanelAndRewritesTheGoodsRow) {
    Prepare("自動");
    const int row = RowOf(first_rows, kStone);
    ClickFirst(100, kStone);
    Click(200, kAutoSellOn);
    Click(300, kSellMaxOn);
    Click(400, kDoNotSellShort);
    Click(500, kPriceUp);
    Probe(550, [&] { EXPECT_EQ(Slider("GSSellMixPrice").Value(), 4); });
    Click(600, kStore);
    Probe(650, [&] {
        const Stored s = Settings(kStone);
        EXPECT_TRUE(s.auto_sell);
        EXPECT_TRUE(s.sell_max);
        EXPECT_EQ(s.sell_price, 4);
        EXPECT_EQ(s.sell_count, 1);  // the slider starts at 1: a stored 0 was below its range
        EXPECT_EQ(s.policy, 1);
        EXPECT_EQ(s.keep, 0);
        auto& grid = Grid(1);
        EXPECT_EQ(grid.GetData(static_cast<int16_t>(row), 4), "する");
        EXPECT_EQ(grid.GetData(static_cast<int16_t>(row), 5), "0");
        EXPECT_EQ(grid.GetData(static_cast<int16_t>(row), 6), "4");
        EXPECT_EQ(grid.GetData(static_cast<int16_t>(row), 7), "最大数");
        EXPECT_EQ(grid.GetData(static_cast<int16_t>(row), 8), "売却しない");
        EXPECT_FALSE(grid.Checked(static_cast<int16_t>(row)));
        EXPECT_FALSE(PanelShown());
    });
    Click(700, kExcute);
    EXPECT_EQ(Run(), DialogResult::Execute);
}

TEST_F(AutoSellTest, UncheckingTheGoodStoresNothing) {
    Prepare("自動");
    const int row = RowOf(first_rows, kStone);
    ClickFirst(100, kStone);
    Click(200, kAutoSellOn);
    Click(300, kPriceUp);
    ClickFirst(400, kStone);
    Probe(450, [&] {
        EXPECT_FALSE(PanelShown());
        EXPECT_FALSE(Settings(kStone).auto_sell);
        EXPECT_EQ(Settings(kStone).sell_price, 3);
        EXPECT_EQ(Grid(1).GetData(static_cast<int16_t>(row), 4), "しない");
    });
    // Checked again, the good shows what is stored.
    ClickFirst(500, kStone);
    Probe(550, [&] {
        EXPECT_TRUE(On("GCAutoSell1"));
        EXPECT_EQ(Slider("GSSellMixPrice").Value(), 3);
    });
    Click(600, kCancel);
    Run();
}

}  // namespace
}  // namespace ruvo::dialogs_test
