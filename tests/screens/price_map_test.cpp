#include "screens/price_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/dc_drawing.h"
#include "main_screen_fixture.h"

namespace ruvo::screens_test {
namespace {

using platform::Point;

// The price panel of a new game of the game tests' data in its box at (287, 420), every event
// recorded.
class PriceMapTest : public ::testing::Test {
protected:
    PriceMapTest() {
        panel.SetPicture(box);
        panel.LoadImage();
        panel.DrawAllPrice();
        panel.OnMove = [this](int16_t row, int16_t col) {
            events.push_back("move " + std::to_string(row) + "," + std::to_string(col));
        };
        panel.OnLeave = [this] { events.push_back("leave"); };
        panel.OnClick = [this](int16_t row, int16_t col) {
            events.push_back("click " + std::to_string(row) + "," + std::to_string(col));
        };
    }

    // A point of the box in window pixels.
    void MoveTo(int x, int y) { tree.MouseMove({287 + x, 420 + y}); }
    void Click() {
        const Point at = tree.CursorPosition();
        tree.ButtonDown(platform::kLeftButton, at);
        tree.ButtonUp(platform::kLeftButton, at);
    }

    // The trend icon a cell shows: "価格" at (offset, 10) through its mask over the darkened
    // background.
    platform::Surface TrendIcon(int row, int col, int16_t offset) const {
        const clsMngImage& images = GamePictures();
        const int x = 5 + 100 * col + 60;
        const int y = 5 + 30 * row;
        platform::Surface icon(20, 20);
        platform::BitBlt(icon, 0, 0, 20, 20, images.GetImageHDC("背景"), 287 + x, 420 + y);
        TintDC(icon, 0x000000, 50);
        platform::BitBlt(icon, 0, 0, 20, 20, images.GetImageHDC("価格mask"), offset, 10, platform::RasterOp::And);
        platform::BitBlt(icon, 0, 0, 20, 20, images.GetImageHDC("価格"), offset, 10, platform::RasterOp::Or);
        return icon;
    }
    bool ShowsTrend(int row, int col, int16_t offset) const {
        const platform::Surface icon = TrendIcon(row, col, offset);
        const int x = 5 + 100 * col + 60;
        const int y = 5 + 30 * row;
        for (int dy = 0; dy < 20; ++dy) {
            for (int dx = 0; dx < 20; ++dx) {
                if (box.Picture().Get(x + dx, y + dy) != icon.Get(dx, dy)) return false;
            }
        }
        return true;
    }

    std::unique_ptr<HeadlessGame> game = game_test::NewFixtureGame(5);
    platform::VirtualClock clock;
    platform::NodeTree tree{clock};
    platform::FontLibrary fonts{platform::FaceTable::Standard()};
    platform::Node& box = tree.Root().AddChild("picMainPrice", {287, 420, 500, 150});
    clsPriceMap panel{game->Session().Items(), GamePictures(), fonts};
    std::vector<std::string> events;
};

// The hit areas are plain 100 x 30 rectangles from the box's corner, not the drawn cells.
TEST_F(PriceMapTest, ThePointerFindsItsCellByPlainRectangles) {
    struct Case {
        int x, y;
        const char* event;
    };
    const Case cases[] = {
        {0, 0, "move 0,0"},   {0, 29, nullptr},      {0, 30, "move 1,0"},    {99, 30, nullptr},
        {100, 30, "move 1,1"}, {250, 95, "move 3,2"}, {499, 149, "move 4,4"}, {400, 120, nullptr},
    };
    for (const Case& c : cases) {
        events.clear();
        MoveTo(c.x, c.y);
        if (c.event == nullptr) {
            EXPECT_TRUE(events.empty()) << c.x << "," << c.y;
        } else {
            EXPECT_EQ(events, std::vector<std::string>{c.event}) << c.x << "," << c.y;
        }
    }
}

TEST_F(PriceMapTest, TheCellUnderThePointerHasItsBarLitUntilThePointerLeaves) {
    const platform::Surface plain = box.Picture();
    MoveTo(150, 40);  // row 1, column 1: its bar lies at (105, 55)
    EXPECT_NE(box.Picture().Get(105, 55), plain.Get(105, 55));
    MoveTo(-1, 40);
    EXPECT_EQ(box.Picture().Get(105, 55), plain.Get(105, 55));
    EXPECT_EQ(tree.Capture(), nullptr);
    MoveTo(150, 40);
    EXPECT_EQ(events, (std::vector<std::string>{"move 1,1", "leave", "move 1,1"}));
}

TEST_F(PriceMapTest, AClickNamesTheCellUnderThePointerAndMouseLeaveDropsItTillThePointerIsHeardAgain) {
    MoveTo(420, 10);
    Click();
    panel.MouseLeave();
    EXPECT_EQ(panel.MouseRow(), -1);
    // MouseLeave lets go of the mouse, so the panel, still under the pointer, hears of the pointer
    // before the next click, which names the same cell again.
    Click();
    EXPECT_EQ(events, (std::vector<std::string>{"move 0,4", "click 0,4", "move 0,4", "click 0,4"}));
}

TEST_F(PriceMapTest, EveryCellShowsTheTrendOfItsLastPriceChange) {
    clsMngItem& items = game->Session().Items();
    // Before any change every price counts as unchanged.
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 5; ++col) EXPECT_TRUE(ShowsTrend(row, col, kTrendSteady)) << row << "," << col;
    }
    std::vector<int16_t> seen;
    for (int week = 0; week < 4; ++week) {
        game->RunWeek();
        panel.DrawAllPrice();
        for (int row = 0; row < 5; ++row) {
            for (int col = 0; col < 5; ++col) {
                int32_t price = 0;
                int16_t trend = -1;
                items.GetPrice(static_cast<int16_t>(row), static_cast<int16_t>(col), price, trend);
                EXPECT_TRUE(ShowsTrend(row, col, trend)) << row << "," << col << " trend " << trend;
                seen.push_back(trend);
            }
        }
    }
    // The first weeks' market moves some prices and leaves others.
    EXPECT_NE(std::find(seen.begin(), seen.end(), kTrendUp), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), kTrendSteady), seen.end());
}

}  // namespace
}  // namespace ruvo::screens_test
