#include "controls/cell_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control_fixture.h"

namespace ruvo::controls::test {
namespace {

constexpr int kPink = 118, kAqua = 9;

class CellPanel : public ControlTest {
protected:
    // 3 rows of 5 cells of 20 x 16 at (300, 300); cells (1, 1), (1, 2) and (2, 3) enabled.
    CellPanel() {
        panel_.InitProperties();
        panel_.SetPanels(3, 5, 20, 16);
        panel_.SetImage(host_.Picture(), 300, 300);
        panel_.SetMove(300, 300);
        panel_.SetPanelEnabled(1, 1, true);
        panel_.SetPanelEnabled(1, 2, true);
        panel_.SetPanelEnabled(2, 3, true);
        panel_.Paint();
        panel_.OnClick = [this](int16_t row, int16_t col, bool& selected) {
            log_.push_back("Click " + std::to_string(row) + "," + std::to_string(col) + (selected ? " on" : " off"));
        };
        panel_.OnMouseMove = [this](int16_t row, int16_t col) {
            log_.push_back("MouseMove " + std::to_string(row) + "," + std::to_string(col));
        };
        panel_.OnMouseLeave = [this] { log_.push_back("MouseLeave"); };
    }
    // A point inside cell (row, col), in window pixels, dx and dy from its corner.
    static Point In(int row, int col, int dx = 5, int dy = 5) { return {300 + (col - 1) * 20 + dx, 300 + (row - 1) * 16 + dy}; }
    const Surface& Shown() const { return panel_.hWnd().Picture(); }
    std::vector<std::string> TakeLog() { return std::exchange(log_, {}); }

    ctrGraphicalPanel& panel_ = PlaceControl<ctrGraphicalPanel>(host_, services_, "formation", Rect{0, 0, 250, 250});
    std::vector<std::string> log_;
};

TEST_F(CellPanel, PersistedKeysDefaultsAndANewPanel) {
    PropertyBag bag;
    panel_.WriteProperties(bag);
    // Written with PanelWidth before PanelHeight; a new panel keeps 0 for the two colours that
    // only the layout stores.
    EXPECT_EQ(bag.Entries(), (std::vector<PropertyBag::Entry>{
                                 {"BorderFLG", false}, {"FrameFLG", false}, {"BorderColor", int32_t{118}},
                                 {"FrameColor", int32_t{0}}, {"SelectedColor", int32_t{9}}, {"PanelTextColor", int32_t{0}},
                                 {"HLine", int16_t{5}}, {"VLine", int16_t{3}}, {"PanelWidth", int16_t{20}},
                                 {"PanelHeight", int16_t{16}}}));

    auto& stored = PlaceControl<ctrGraphicalPanel>(host_, services_, "stored", Rect{0, 0, 250, 250});
    stored.ReadProperties(PropertyBag());
    PropertyBag defaults;
    stored.WriteProperties(defaults);
    EXPECT_EQ(defaults.Entries(), (std::vector<PropertyBag::Entry>{
                                      {"BorderFLG", false}, {"FrameFLG", false}, {"BorderColor", int32_t{118}},
                                      {"FrameColor", int32_t{5}}, {"SelectedColor", int32_t{9}}, {"PanelTextColor", int32_t{3}},
                                      {"HLine", int16_t{5}}, {"VLine", int16_t{5}}, {"PanelWidth", int16_t{50}},
                                      {"PanelHeight", int16_t{50}}}));
    // Reading makes no table and leaves the window as the layout placed it.
    EXPECT_EQ(stored.Bounds(), (Rect{0, 0, 250, 250}));
    EXPECT_FALSE(stored.PanelSelect(1, 1));
}

TEST_F(CellPanel, GeometryAndHitTestAtCellEdges) {
    EXPECT_EQ(panel_.Bounds(), (Rect{300, 300, 100, 48}));
    EXPECT_EQ(panel_.hWnd().Bounds(), (Rect{0, 0, 100, 48}));
    pump_.Move(In(1, 1, 19, 15)).Move(In(1, 2, 0, 15)).Move(In(1, 1, 19, 15)).Move({400, 310}).RunScript();
    // x = 100 is the width of the panel: outside.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"MouseMove 1,1", "MouseMove 1,2", "MouseMove 1,1", "MouseLeave"}));
}

TEST_F(CellPanel, MovesOntoEnabledAndDisabledCells) {
    pump_.Move(In(1, 1)).Move(In(1, 1, 9, 9)).Move(In(1, 3)).Move(In(1, 3, 8)).Move(In(1, 2)).Move({250, 250}).RunScript();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"MouseMove 1,1", "MouseLeave", "MouseMove 1,2", "MouseLeave"}));
}

TEST_F(CellPanel, ClicksToggleCellsWithoutKeepingThemExclusive) {
    // Before any move there is no hover cell: the click toggles nothing. The release lets go of
    // the mouse the press took, so the panel then hears of the resting pointer.
    pump_.Click(In(1, 1)).RunScript();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"MouseMove 1,1"}));
    EXPECT_FALSE(panel_.PanelSelect(1, 1));
    pump_.Move(In(1, 1)).Click(In(1, 1)).Move(In(1, 2)).Click(In(1, 2)).Move(In(1, 3)).Click(In(1, 3)).RunScript();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Click 1,1 on", "MouseMove 1,2", "Click 1,2 on", "MouseLeave"}));
    EXPECT_TRUE(panel_.PanelSelect(1, 1));
    EXPECT_TRUE(panel_.PanelSelect(1, 2));
    EXPECT_FALSE(panel_.PanelSelect(1, 3));
    pump_.Move(In(1, 1)).Click(In(1, 1)).RunScript();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"MouseMove 1,1", "Click 1,1 off"}));
    EXPECT_FALSE(panel_.PanelSelect(1, 1));
}

TEST_F(CellPanel, AClickHandlerMayChangeTheCellsFlag) {
    panel_.OnClick = [](int16_t, int16_t, bool& selected) { selected = false; };
    pump_.Move(In(1, 1)).Click(In(1, 1)).RunScript();
    EXPECT_FALSE(panel_.PanelSelect(1, 1));
}

TEST_F(CellPanel, OutlineAndRingPixels) {
    const Pixel pink = Palette(kPink);
    const Pixel aqua = Palette(kAqua);
    const Rect cell{0, 0, 20, 16};
    EXPECT_TRUE(AllAre(Shown(), {0, 0, 100, 48}, kBackground));

    pump_.Move(In(1, 1)).RunScript();
    // The hover outline runs along the cell's edge, one pixel wide.
    EXPECT_EQ(Count(Shown(), cell, pink), 2 * 20 + 2 * 14);
    EXPECT_TRUE(AllAre(Shown(), {0, 0, 20, 1}, pink));
    EXPECT_TRUE(AllAre(Shown(), {19, 0, 1, 16}, pink));
    EXPECT_TRUE(AllAre(Shown(), {1, 1, 18, 14}, kBackground));

    panel_.PanelSelect(1, 1, true);
    // The ring lies one pixel inside the edge; the outline stays around it while hovered.
    EXPECT_TRUE(AllAre(Shown(), {1, 1, 18, 1}, aqua));
    EXPECT_TRUE(AllAre(Shown(), {1, 14, 18, 1}, aqua));
    EXPECT_TRUE(AllAre(Shown(), {1, 1, 1, 14}, aqua));
    EXPECT_TRUE(AllAre(Shown(), {18, 1, 1, 14}, aqua));
    EXPECT_TRUE(AllAre(Shown(), {2, 2, 16, 12}, kBackground));
    EXPECT_EQ(Count(Shown(), cell, pink), 2 * 20 + 2 * 14);

    pump_.Move(In(1, 2)).RunScript();
    EXPECT_EQ(Count(Shown(), cell, pink), 0);
    EXPECT_EQ(Count(Shown(), cell, aqua), 2 * 18 + 2 * 12);
    EXPECT_EQ(Count(Shown(), {20, 0, 20, 16}, pink), 2 * 20 + 2 * 14);
}

TEST_F(CellPanel, PaintDropsTheOutlineUntilThePointerMovesOn) {
    pump_.Move(In(1, 1)).RunScript();
    panel_.Paint();
    EXPECT_TRUE(AllAre(Shown(), {0, 0, 100, 48}, kBackground));
    pump_.Move(In(1, 1, 6, 6)).RunScript();
    EXPECT_TRUE(AllAre(Shown(), {0, 0, 100, 48}, kBackground));
    pump_.Move(In(1, 2)).Move(In(1, 1)).RunScript();
    EXPECT_EQ(Count(Shown(), {0, 0, 20, 16}, Palette(kPink)), 2 * 20 + 2 * 14);
}

TEST_F(CellPanel, PicturesAreCentredOrCutToTheCell) {
    constexpr Pixel kPicture = 0x884422;
    struct Case {
        int width;
        int height;
        Rect drawn;  // where the picture lands in cell (2, 1)
    };
    const std::vector<Case> cases = {
        {10, 6, {5, 16 + 5, 10, 6}},
        {9, 5, {5, 16 + 5, 9, 5}},     // odd differences: the extra pixel right and below
        {30, 30, {0, 16, 20, 16}},     // larger: its top-left cell-sized part at the corner
        {20, 16, {0, 16, 20, 16}},
    };
    for (const Case& c : cases) {
        const Surface picture(c.width, c.height, kPicture);
        panel_.SetPanelImage(2, 1, &picture, nullptr);
        panel_.Paint();
        EXPECT_EQ(Count(Shown(), {0, 16, 20, 16}, kPicture), c.drawn.w * c.drawn.h) << c.width << "x" << c.height;
        EXPECT_TRUE(AllAre(Shown(), c.drawn, kPicture)) << c.width << "x" << c.height;
    }
    // Through a mask, only the picture's shape lands.
    Surface shape(10, 6, platform::kBlackPixel);
    shape.Fill({0, 0, 5, 6}, kPicture);
    Surface mask(10, 6, platform::kWhitePixel);
    mask.Fill({0, 0, 5, 6}, platform::kBlackPixel);
    panel_.SetPanelImage(2, 1, &shape, &mask);
    panel_.Paint();
    EXPECT_TRUE(AllAre(Shown(), {5, 21, 5, 6}, kPicture));
    EXPECT_TRUE(AllAre(Shown(), {10, 21, 5, 6}, kBackground));
}

TEST_F(CellPanel, CellOperationsOutOfRangeDoNothing) {
    for (const auto& [row, col] : std::vector<std::pair<int16_t, int16_t>>{{0, 1}, {1, 0}, {4, 1}, {1, 6}, {-1, -1}}) {
        panel_.PanelSelect(row, col, true);
        panel_.SetPanelEnabled(row, col, true);
        panel_.SetPanelText(row, col, "x");
        EXPECT_FALSE(panel_.PanelSelect(row, col)) << row << "," << col;
    }
    // HLine set beyond the table through its plain setter: the extra cells do not exist.
    panel_.HLine(8);
    panel_.PanelSelect(1, 7, true);
    EXPECT_FALSE(panel_.PanelSelect(1, 7));
    panel_.Paint();
}

TEST_F(CellPanel, ClearKeepsPicturesAndSetPanelsDiscardsEverything) {
    const Surface picture(4, 4, 0x112233);
    panel_.SetPanelImage(1, 1, &picture, nullptr);
    panel_.PanelSelect(1, 1, true);
    panel_.Clear();
    panel_.Paint();
    EXPECT_FALSE(panel_.PanelSelect(1, 1));
    EXPECT_EQ(Count(Shown(), {0, 0, 20, 16}, 0x112233), 16);
    pump_.Move(In(1, 1)).RunScript();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"MouseLeave"}));  // disabled by Clear

    panel_.SetPanels(3, 5, 20, 16);
    panel_.Paint();
    EXPECT_EQ(Count(Shown(), {0, 0, 20, 16}, 0x112233), 0);
}

TEST_F(CellPanel, ASmallerTableWhileACellIsHovered) {
    pump_.Move(In(2, 3)).RunScript();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"MouseMove 2,3"}));
    panel_.SetPanels(1, 2, 20, 16);
    panel_.SetPanelEnabled(1, 1, true);
    panel_.Paint();
    EXPECT_EQ(panel_.Bounds(), (Rect{300, 300, 40, 16}));
    // No stale hover cell: a click acts on nothing, and the next move onto a cell is news.
    pump_.Click(In(1, 1)).RunScript();
    EXPECT_FALSE(panel_.PanelSelect(1, 1));
    pump_.Move(In(1, 1)).Click(In(1, 1)).Move(In(2, 3)).RunScript();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"MouseMove 1,1", "Click 1,1 on", "MouseLeave"}));
}

}  // namespace
}  // namespace ruvo::controls::test
