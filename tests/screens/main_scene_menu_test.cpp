// The sub-menu on the main screen, driven by scripted clicks: the tip of the entry under the
// pointer, a command reached through both menus with the fields it changed redrawn on the screen,
// and what every command leaves behind (no tip, no sub-menu, no list window).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/font_text.h"
#include "main_screen_fixture.h"

namespace ruvo::screens_test {
namespace {

using platform::Point;
using platform::Rect;
using platform::Surface;

// The middle of a main-menu cell (four to a row, 70 x 30, 3 apart, from (270, 260)) and of a
// sub-menu cell (one row, 50 x 25, 3 apart, from (270, 330)).
Point MainMenuCell(int index) { return {270 + (index % 4) * 73 + 35, 260 + (index / 4) * 33 + 15}; }
Point SubMenuCell(int index) { return {270 + index * 53 + 25, 342}; }

constexpr Rect kTipLine{270, 360, 300, 25};
constexpr Rect kMoneyField{55, 380, 125, 20};
constexpr Rect kLandField{55, 440, 65, 20};

class MainMenuOnScreenTest : public MainScreenTest {
protected:
    MainMenuOnScreenTest() {
        main.Init();
        main.SHOW("all");
    }
    // A main-menu keyword, then an entry of its sub-menu. The first move over a strip leaves the
    // control that held the pointer; the second is the strip's own.
    void Choose(int keyword, int entry) {
        const uint32_t now = clock.Milliseconds();
        pump.At(now + 100).Move(MainMenuCell(keyword)).Move(MainMenuCell(keyword)).Click(MainMenuCell(keyword));
        pump.At(now + 200).Move(SubMenuCell(entry)).Move(SubMenuCell(entry)).Click(SubMenuCell(entry));
    }
};

TEST_F(MainMenuOnScreenTest, AnEntryUnderThePointerShowsItsTipUntilThePointerLeaves) {
    const Surface before = parts.picMain.Picture();
    pump.At(100).Move(MainMenuCell(0)).Click(MainMenuCell(0));
    pump.At(200).Move(SubMenuCell(1)).Move(SubMenuCell(1));
    pump.RunScript();
    Surface expected = before;
    DrawFontText(fonts, expected, "人物を探しに行かせます", kTipLine,
                 TextStyle{"MS UI Gothic", 12, 0xFFFFFF, false, kFormatSingleLine | kFormatVCenter, true});
    EXPECT_TRUE(SameIn(parts.picMain.Picture(), expected, kTipLine));

    pump.At(300).Move({150, 262});
    pump.RunScript();
    EXPECT_TRUE(SameIn(parts.picMain.Picture(), before, kTipLine));
}

TEST_F(MainMenuOnScreenTest, OneMoveFromTheMainMenuOntoAnEntryShowsItsTip) {
    // The main menu holds the pointer after its click and lets go on the move that leaves it;
    // the entry now under the pointer hears of it all the same.
    const Surface before = parts.picMain.Picture();
    pump.At(100).Move(MainMenuCell(0)).Click(MainMenuCell(0));
    pump.At(200).Move(SubMenuCell(1));
    pump.RunScript();
    Surface expected = before;
    DrawFontText(fonts, expected, "人物を探しに行かせます", kTipLine,
                 TextStyle{"MS UI Gothic", 12, 0xFFFFFF, false, kFormatSingleLine | kFormatVCenter, true});
    EXPECT_TRUE(SameIn(parts.picMain.Picture(), expected, kTipLine));
}

TEST_F(MainMenuOnScreenTest, AMenuCellThatComesBackUnderAStillPointerShowsItsHover) {
    const Point cell = MainMenuCell(2);
    const Rect cell_rect{270 + 2 * 73, 260, 70, 30};
    pump.At(100).Move(cell);
    pump.RunScript();
    const Surface hovered = Composed();
    pump.At(200).Move({150, 262});
    pump.RunScript();
    const Surface normal = Composed();
    ASSERT_FALSE(SameIn(hovered, normal, cell_rect));

    // A command's window over the screen: the pointer comes to rest on the cell meanwhile.
    parts.picMain.Enabled(false);
    pump.At(300).Move(cell);
    pump.RunScript();
    EXPECT_TRUE(SameIn(Composed(), normal, cell_rect));
    // The screen comes back under the still pointer.
    main.SHOW("");
    pump.RunFor(10);
    EXPECT_TRUE(SameIn(Composed(), hovered, cell_rect));
}

TEST_F(MainMenuOnScreenTest, LandBoughtThroughTheMenusShowsAtOnceAndTheMenuIsPutAway) {
    const Surface before = parts.picMain.Picture();
    Choose(1, 5);                                  // 建設, 土地
    pump.At(400).Move({457, 432}).Click({457, 432});  // 購入 one plot
    pump.RunScript();
    EXPECT_EQ(game->Session().People().DataGetAsLong("money"), 2500);
    EXPECT_EQ(game->Session().People().DataGetAsLong("land"), 1);

    // The two fields show what a full redraw shows, which is no longer what they showed.
    const Surface after = parts.picMain.Picture();
    EXPECT_FALSE(SameIn(after, before, kMoneyField));
    EXPECT_FALSE(SameIn(after, before, kLandField));
    main.SHOW("all");
    EXPECT_TRUE(SameIn(after, parts.picMain.Picture(), kMoneyField));
    EXPECT_TRUE(SameIn(after, parts.picMain.Picture(), kLandField));

    EXPECT_TRUE(SameIn(after, before, kTipLine)) << "the tip line is empty";
    EXPECT_FALSE(parts.GISubMenu.Visible());
    EXPECT_TRUE(parts.picMain.Enabled());
}

TEST_F(MainMenuOnScreenTest, AfterACommandNoListWindowIsLeftOpen) {
    platform::Node& window = tree.Root().AddChild("frmList", {50, 20, 700, 560});
    window.MakeOverlay("list");
    window.Visible(false);
    // A list window that stays up after its call.
    lists.OnOpen = [&] { window.Visible(true); };
    Choose(0, 0);  // 人事, 人物一覧
    pump.RunScript();
    EXPECT_EQ(journal, std::vector<std::string>{"SHOW 人物一覧"});
    EXPECT_FALSE(window.Visible());
    EXPECT_FALSE(parts.GISubMenu.Visible());
    EXPECT_TRUE(parts.picMain.Enabled());
}

TEST_F(MainMenuOnScreenTest, TheLogViewWaitsForAClickOnTheLogPanel) {
    main.SetLOG("全部の報告", "表示した報告");
    std::string shown;
    main.OnShowLOG = [&](const std::string& text) {
        shown = text;
        parts.GMSGLOG.Text(text);
        parts.GMSGLOG.SHOW(true);
    };
    parts.GMSGLOG.OnClick = [&] {
        parts.GMSGLOG.HIDE();
        main.ReturnMain();
    };
    Choose(6, 3);  // システム, ログ
    pump.At(600).Move({400, 300}).Click({400, 300});
    pump.RunScript();
    // A first start switches the full log on.
    EXPECT_EQ(shown, "全部の報告\r\nここをクリックしてください");
    EXPECT_GE(clock.Milliseconds(), 600u);
    EXPECT_TRUE(parts.picMain.Enabled());
}

}  // namespace
}  // namespace ruvo::screens_test
