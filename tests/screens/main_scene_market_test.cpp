// The main screen's minimap and price panel clicks: the strip under the minimap naming every
// area, a click going to an open outer area and neither the capital nor a closed area doing
// anything; a sale from the price panel through the count dialog, and clicks that name no goods.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/font_text.h"
#include "main_screen_fixture.h"

namespace ruvo::screens_test {
namespace {

using platform::Point;
using platform::Rect;
using platform::Surface;

constexpr Rect kMapStrip{647, 145, 130, 20};
constexpr Rect kPriceStrip{544, 395, 230, 20};
constexpr Rect kPriceName{544, 395, 120, 20};
constexpr Rect kPriceStock{664, 395, 110, 20};
constexpr Point kMapBox{640, 40};
constexpr Point kPriceBox{287, 420};
// The count dialog's buttons in its centred 400 x 300 box.
constexpr Point kYes{200 + 220 + 37, 150 + 270 + 12};
constexpr Point kNo{200 + 300 + 37, 150 + 270 + 12};
constexpr Point kIncrease{200 + 50 + 290, 150 + 210 + 10};

class MainScreenMarketTest : public MainScreenTest {
protected:
    MainScreenMarketTest() {
        main.Init();
        main.SHOW("all");
    }

    Point OnMap(std::string_view area) {
        const Point p = MinimapPointOf(area);
        return {kMapBox.x + p.x, kMapBox.y + p.y};
    }
    static Point Cell(int row, int col) { return {kPriceBox.x + col * 100 + 30, kPriceBox.y + row * 30 + 12}; }
    bool StripShows(const Surface& before, std::string_view text) {
        Surface expected = before;
        DrawFontText(fonts, expected, text, kMapStrip,
                     TextStyle{"MS UI Gothic", 12, 0xFFFFFF, false, kFormatCenter | kFormatSingleLine | kFormatVCenter, true});
        for (int y = kMapStrip.y; y < kMapStrip.Bottom(); ++y) {
            for (int x = kMapStrip.x; x < kMapStrip.Right(); ++x) {
                if (parts.picMain.Picture().Get(x, y) != expected.Get(x, y)) return false;
            }
        }
        return true;
    }
    // The first cell whose goods have a demand, with stock put into storage.
    std::optional<std::pair<int16_t, int16_t>> CellToSell(int32_t stock) {
        clsMngItem& items = game->Session().Items();
        for (int16_t row = 0; row < 5; ++row) {
            for (int16_t col = 0; col < 5; ++col) {
                for (const clsProduce& goods : items.ProduceRecords()) {
                    if (goods.PropVisRow() != row || goods.PropVisCol() != col || !goods.PropPreservation()) continue;
                    items.ProduceAdd(goods.PropID(), stock);
                    std::string message;
                    int32_t count = 0;
                    int32_t price = 0;
                    int16_t id = 0;
                    if (items.GetProductBuy(row, col, message, count, price, id) && count >= 3) return std::pair{row, col};
                    items.ProduceSub(goods.PropID(), stock);
                }
            }
        }
        return std::nullopt;
    }
    int32_t Money() { return game->Session().People().DataGetAsLong("money"); }
    // A click on the panel with no move before it; whether a dialog opened is noted inside the
    // wait it would be in, and いいえ then ends it. (いいえ lies over the panel: clicked with no
    // dialog open, it would be a click on the panel.)
    bool ClickWithoutMoveOpens(Point at) {
        bool opened = false;
        const uint32_t t = clock.Milliseconds() + 20;
        pump.At(t).Click(at);
        pump.At(t + 50).Check([&] {
            opened = tree.ModalOverlay() != nullptr;
            if (opened) pump.At(t + 100).Move(kNo).Click(kNo);
        });
        pump.RunScript();
        return opened;
    }
    int32_t Pay() { return game->Session().People().DataGetAsLong("pay"); }
    static std::pair<int16_t, int16_t> CellUnder(Point at) {
        return {static_cast<int16_t>((at.y - kPriceBox.y) / 30), static_cast<int16_t>((at.x - kPriceBox.x) / 100)};
    }
    // Whether the strip over the price panel names the cell's goods and stock, as hovering the
    // cell does.
    bool PriceStripNames(std::pair<int16_t, int16_t> cell) {
        const clsMngItem& items = game->Session().Items();
        Surface expected = parts.picMain.Picture();
        platform::BitBlt(expected, kPriceStrip.x, kPriceStrip.y, kPriceStrip.w, kPriceStrip.h,
                         GamePictures().GetImageHDC("価格情報"), 260, 5);
        const auto style = [](int32_t align) {
            return TextStyle{"MS UI Gothic", 12, 0xFFFFFF, false, align | kFormatSingleLine | kFormatVCenter, true};
        };
        DrawFontText(fonts, expected, items.GetPriceName(cell.first, cell.second), kPriceName, style(kFormatCenter));
        DrawFontText(fonts, expected, items.GetPriceTips(cell.first, cell.second), kPriceStock, style(kFormatRight));
        return SameIn(parts.picMain.Picture(), expected, kPriceStrip);
    }
};

TEST_F(MainScreenMarketTest, TheStripUnderTheMinimapNamesEveryOpenArea) {
    for (const MinimapArea& area : kMinimapAreas) main.DiscoveryArea(area.name);
    main.SHOW("all");
    const Surface before = parts.picMain.Picture();
    for (const MinimapArea& area : kMinimapAreas) {
        pump.At(clock.Milliseconds() + 20).Move(OnMap(area.name));
        pump.RunScript();
        EXPECT_TRUE(StripShows(before, area.name)) << area.name;
    }
}

TEST_F(MainScreenMarketTest, AClickGoesToAnOpenOuterAreaButTheCapitalAndAClosedAreaDoNothing) {
    std::vector<std::string> raised;
    bool enabled_when_raised = true;
    main.OnGotoArea = [&](const std::string& name) {
        raised.push_back(name);
        enabled_when_raised = parts.picMain.Enabled();
    };
    for (const std::string_view area : {kCapitalAreaName, std::string_view("ルイン平原")}) {
        pump.At(clock.Milliseconds() + 20).Move(OnMap(area)).Click(OnMap(area));
        pump.RunScript();
        EXPECT_TRUE(raised.empty()) << area;
        EXPECT_TRUE(parts.picMain.Enabled()) << area;
    }
    pump.At(clock.Milliseconds() + 20).Move(OnMap("リュシーレ平原")).Click(OnMap("リュシーレ平原"));
    pump.RunScript();
    EXPECT_EQ(raised, std::vector<std::string>{"リュシーレ平原"});
    EXPECT_FALSE(enabled_when_raised);
}

TEST_F(MainScreenMarketTest, ASaleOpensAtZeroWithYesDisabledAndSellsTheChosenCountWithItsTaxOnce) {
    const auto cell = CellToSell(10);
    ASSERT_TRUE(cell.has_value());
    const auto [row, col] = *cell;
    clsMngItem& items = game->Session().Items();
    int32_t price = 0;
    int16_t trend = 0;
    items.GetPrice(row, col, price, trend);
    const int32_t money = Money();
    const int32_t pay = Pay();
    const std::string occupation = game->Session().People().DataGet("occupation");
    const int32_t rate = occupation == "商人" ? 5 : 10;

    const uint32_t t = clock.Milliseconds() + 20;
    pump.At(t).Move(Cell(row, col)).Click(Cell(row, col));
    pump.At(t + 50).Check([&] {
        const auto* yes = dynamic_cast<const controls::ctrGraphicalLabelLite*>(tree.Root().Find("GLMSGExcute"));
        ASSERT_NE(yes, nullptr);
        EXPECT_FALSE(yes->Enable()) << "the count starts at 0 and はい waits for more";
        EXPECT_EQ(dialogs.CaptionLine(), "");
    });
    // はい at 0 answers nothing; three steps up, then はい sells three.
    pump.At(t + 100).Move(kYes).Click(kYes);
    for (int step = 0; step < 3; ++step) pump.At(t + 200 + 50 * step).Move(kIncrease).Click(kIncrease);
    pump.At(t + 400).Move(kYes).Click(kYes);
    pump.RunScript();

    EXPECT_EQ(Money(), money + 3 * price);
    // The tax of the whole sale, charged once.
    EXPECT_EQ(Pay(), pay + static_cast<int32_t>(3.0 * price / 100.0 * rate));
    EXPECT_TRUE(parts.picMain.Enabled());
    EXPECT_EQ(tree.ModalOverlay(), nullptr);
    EXPECT_EQ(dialogs.CaptionLine(), "3個=" + std::to_string(3 * price) + "エニス");

    // After the sale the panel has dropped the sold cell's hover. The pointer rests where はい
    // was, over another cell of the panel: once the dialog has gone the panel hears of the
    // pointer and hovers that cell, so a click there names its goods.
    ASSERT_NE((std::pair<int16_t, int16_t>{row, col}), CellUnder(kYes));
    EXPECT_TRUE(PriceStripNames(CellUnder(kYes)));
    EXPECT_EQ(Money(), money + 3 * price);
}

TEST_F(MainScreenMarketTest, APriceClickBeforeAnyMoveIsIgnored) {
    ASSERT_TRUE(CellToSell(10).has_value());
    const int32_t money = Money();
    // The pointer comes in elsewhere and presses on the panel without moving over it.
    EXPECT_FALSE(ClickWithoutMoveOpens(Cell(0, 0)));
    EXPECT_TRUE(parts.picMain.Enabled());
    EXPECT_EQ(Money(), money);
}

}  // namespace
}  // namespace ruvo::screens_test
