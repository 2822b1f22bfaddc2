// The main window's area and technology screens in a new game: the main screen's minimap opening
// an area and the area's capital going home, the tree's queue shown on the research bar after the
// return, and the managers' map notices reaching the area screen.

#include <string>
#include <vector>

#include "screens/frm_main_fixture.h"

namespace ruvo {
namespace {

using platform::Point;

class FrmMainScreensTest : public FrmMainTest {
protected:
    // Loads the window and starts a knight's game as the new-game scene does.
    void StartGame() {
        ASSERT_TRUE(MainWindow().Form_Load());
        globals.managers->NewGame("騎士", "アレン", {0, 0, 0, 0, 0, 0});
        MainWindow().cStart().OnGameStart();
        ASSERT_EQ(FrontScene(), "picMain");
    }
    // A window point well inside an area of a minimap whose box lies at `box`.
    Point OnMinimap(std::string_view name, Point box) {
        uint32_t color = 0;
        for (const MinimapArea& area : kMinimapAreas) {
            if (area.name == name) color = area.color;
        }
        const platform::Surface& mask = globals.cMngImage->GetImageHDC("ミニマップMask");
        for (int y = 1; y + 1 < mask.Height(); ++y) {
            for (int x = 1; x + 1 < mask.Width(); ++x) {
                bool inside = true;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) inside = inside && mask.Get(x + dx, y + dy) == platform::PixelFromColor(color);
                }
                if (inside) return {box.x + x, box.y + y};
            }
        }
        ADD_FAILURE() << name;
        return {};
    }
    void ClickAt(Point at, platform::MouseButton button = platform::kLeftButton) {
        scripted.At(clock.Milliseconds() + 20).Move(at).Click(at, button);
        scripted.RunScript();
    }
    platform::Surface ResearchBar() {
        platform::Surface bar(400, 30);
        platform::BitBlt(bar, 0, 0, 400, 30, MainWindow().picMain().Picture(), 200, 5);
        return bar;
    }
};

TEST_F(FrmMainScreensTest, TheMinimapOpensTheFirstPlainAndItsCapitalGoesBackToTheMainScreen) {
    StartGame();
    ClickAt(OnMinimap("リュシーレ平原", {640, 40}));
    EXPECT_EQ(FrontScene(), "picArea");
    EXPECT_EQ(MainWindow().cArea().AreaID(), 1);
    EXPECT_FALSE(MainWindow().picMain().Enabled());

    ClickAt({400, 100});  // off the minimap first, as a pointer moves
    ClickAt(OnMinimap(kCapitalAreaName, {640, 40}));
    EXPECT_EQ(FrontScene(), "picMain");
    EXPECT_TRUE(MainWindow().picMain().Enabled());
}

TEST_F(FrmMainScreensTest, AQueueChosenOnTheTreeShowsOnTheResearchBarAfterTheReturn) {
    StartGame();
    const platform::Surface empty_bar = ResearchBar();
    MainWindow().cMain().OnShowTech();
    EXPECT_EQ(FrontScene(), "picTech");

    clsMngItem& items = globals.managers->Items();
    int16_t left = 0;
    int16_t top = 0;
    int16_t chosen = 0;
    for (const clsTechnology& technology : items.TechnologyRecords()) {
        if (!items.CheckOpenTechnology(technology.PropID())) {
            chosen = technology.PropID();
            break;
        }
    }
    items.GetTechImage(chosen, left, top);
    ClickAt({left + 60, top + 12});
    ASSERT_FALSE(items.ResearchQueueIDs().empty());

    ClickAt({725, 542});  // 戻る
    EXPECT_EQ(FrontScene(), "picMain");
    EXPECT_TRUE(MainWindow().picMain().Enabled());
    const platform::Surface shown = ResearchBar();
    EXPECT_NE(shown.Pixels(), empty_bar.Pixels());
    // What the bar shows is the queue as it stands: drawing it again changes nothing.
    MainWindow().cMain().DrawTech();
    EXPECT_EQ(ResearchBar().Pixels(), shown.Pixels());
}

TEST_F(FrmMainScreensTest, TheManagersMapNoticesReachTheAreaScreen) {
    StartGame();
    ClickAt(OnMinimap("リュシーレ平原", {640, 40}));
    ASSERT_EQ(MainWindow().cArea().AreaID(), 1);
    const platform::Surface before = window.Tree().Root().Find("picArea")->Picture();
    // A tile explored to the end tells the window, which tells the shown area.
    globals.managers->Kingdom().TileResearch(1, 1, 1, 100);
    EXPECT_NE(window.Tree().Root().Find("picArea")->Picture().Get(120, 230), before.Get(120, 230));

    // An opened area is clickable on the area screen's own minimap.
    MainWindow().DiscoveryArea("ルイン平原");
    ClickAt({400, 100});
    ClickAt(OnMinimap("ルイン平原", {640, 40}));
    EXPECT_EQ(MainWindow().cArea().AreaID(), 2);
}

}  // namespace
}  // namespace ruvo
