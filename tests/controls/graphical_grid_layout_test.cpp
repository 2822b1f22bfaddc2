/*
 * Tests how the graphical grid lays itself out and paints. This covers the number of lines shown,
 * when the scroll track appears, the size and step of its thumb, where check pictures sit, and
 * where shown columns end. It also covers the errors SetGrid and Paint raise, and the pens built
 * from the frame properties. Property setters and Paint leave the display and the event queue
 * alone until asked. Pixel checks compare against Back, which is the host picture under the grid
 * darkened toward black, keeping 75 per cent. Coordinates are inside the grid window, and kLeft
 * and kTop place that window on the host.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "grid_fixture.h"

namespace ruvo::controls::test {
namespace {

class GridLayoutTest : public GridTest {
protected:
    ctrGraphicalGridVer2& grid_ = MakeGrid();

    // The tinted background of the grid at a window point, as the grid keeps it.
    Pixel Back(int x, int y, int percent = 75) const {
        // Each channel becomes the whole part of 0.75 x the host's channel; for example, 0x80
        // becomes 96.
        return Tinted(host_.Picture().Get(kLeft + x, kTop + y), 0x000000, percent);
    }
    const Surface& Disp() { return grid_.hWnd().Picture(); }
};

TEST_F(GridLayoutTest, LinesScrollBarAndThumbFollowTheRows) {
    struct Case {
        int rows;
        int visible;
        bool header;
        int shown;
        bool scroll;
        int track_top;
        int track_length;
        int thumb;
        double step;
    };
    // Lines shown are the rows plus the header line, capped at visible; three rows with a header
    // show 4. The track starts at 23 below the header, or at 1 without one, and ends a pixel above
    // the bottom: 22 x 8 - 23 - 1 = 152. The thumb is the track times the shown data lines over
    // the rows, truncated, but at least 10. The step's numerator is the track less the thumb.
    const std::vector<Case> cases{
        {3, 8, true, 4, false, 0, 0, 0, 0},
        {3, 4, true, 4, false, 0, 0, 0, 0},
        {30, 8, true, 8, true, 23, 152, 35, 117.0 / 24},  // 152 x 7 / 30 = 35.47
        {30, 8, false, 8, true, 1, 174, 46, 128.0 / 23},  // 174 x 8 / 30 = 46.4
        {400, 8, true, 8, true, 23, 152, 10, 142.0 / 397},  // 2.66 raised to 10
        {3, 2, true, 2, true, 23, 20, 10, 10.0},  // (20 - 10) / max(1, 2 - 2)
    };
    for (const Case& c : cases) {
        grid_.headerVisible(c.header);
        grid_.SetGrid(registry_.GetHeaders("all"), static_cast<int16_t>(c.visible), static_cast<int16_t>(c.rows - 1), 6, 22);
        // Column 0 (checks) and column 5 (pictures) get "0" on every row, since a check cell that
        // is not a number makes Paint throw.
        for (int r = 0; r < c.rows; ++r) {
            grid_.Row(static_cast<int16_t>(r));
            grid_.Col(0);
            grid_.Value("0");
            grid_.Col(5);
            grid_.Value("0");
        }
        grid_.Paint();
        const GridLayout& layout = grid_.Layout();
        const std::string name = std::to_string(c.rows) + " rows on " + std::to_string(c.visible);
        EXPECT_EQ(layout.ShownRows, c.shown) << name;
        EXPECT_EQ(layout.ScrollShown, c.scroll) << name;
        // The width is 346 for the shown columns plus 20 for the track, and the height is 22 per
        // shown line.
        EXPECT_EQ(grid_.Bounds(), (Rect{kLeft, kTop, 346 + (c.scroll ? 20 : 0), 22 * c.shown})) << name;
        EXPECT_EQ(grid_.ScrollThumb().Visible(), c.scroll) << name;
        if (!c.scroll) continue;
        EXPECT_EQ(layout.TrackTop, c.track_top) << name;
        EXPECT_EQ(layout.TrackLength, c.track_length) << name;
        // The thumb sits one pixel inside the track's left edge at 346 and is 18 wide.
        EXPECT_EQ(grid_.ScrollThumb().Bounds(), (Rect{346 + 1, c.track_top, 18, c.thumb})) << name;
        EXPECT_DOUBLE_EQ(layout.ScrollStep, c.step) << name;
    }
}

TEST_F(GridLayoutTest, CheckPictureOffsetsRoundHalvesToEven) {
    struct Case {
        int16_t width;
        int16_t row_height;
        int left;
        int top;
    };
    // A 10 x 20 strip: one picture 10 x 10.
    for (const Case& c : std::vector<Case>{{25, 21, 8, 6}, {26, 22, 8, 6}, {27, 23, 8, 6}, {29, 25, 10, 8}}) {
        // Each pass builds its own registry with one check column. The offsets are (width - 10) /
        // 2 and (height - 10) / 2, rounded half to even: 7.5 gives 8, 8.5 gives 8, and 9.5 gives
        // 10.
        clsGGVer2Headers registry;
        registry.SetCheckImage(&check_, &check_mask_, 10, 20);
        registry.Add2("c", "", kCellCheck, c.width, 0, 0, nullptr, nullptr);
        grid_.SetGrid(registry.GetHeaders("c"), 5, 2, 0, c.row_height);
        const GridLayout& layout = grid_.Layout();
        EXPECT_TRUE(layout.HasCheckCol);
        EXPECT_EQ(layout.CheckImgWidth, 10);
        EXPECT_EQ(layout.CheckImgHeight, 10);
        EXPECT_EQ(layout.CheckImgLeft, c.left) << c.width;
        EXPECT_EQ(layout.CheckImgTop, c.top) << c.row_height;
    }
}

TEST_F(GridLayoutTest, ColumnsEndBeforeTheFirstHiddenOneAndRowHeightZeroKeepsTheProperty) {
    registry_.Add2("two", "a", kCellTextLeft, 40, 0, 0, nullptr, nullptr);
    registry_.Add2("two", "b", kCellTextLeft, 30, 0, 0, nullptr, nullptr);
    registry_.Add2("two", "id", kCellHidden, 0, 0, 0, nullptr, nullptr);
    registry_.Add2("two", "c", kCellTextLeft, 50, 0, 0, nullptr, nullptr);
    grid_.RowHeight(20);
    grid_.SetGrid(registry_.GetHeaders("two"), 5, 2, 3);
    // The hidden column at index 2 ends the shown columns, so "c" after it is never laid out and
    // ColsWidth is 40 + 30 = 70.
    EXPECT_EQ(grid_.Layout().LastShownCol, 1);
    EXPECT_EQ(grid_.Layout().ColsWidth, 70);
    // Without a row height argument, SetGrid keeps the property set before it.
    EXPECT_EQ(grid_.RowHeight(), 20);
    grid_.SetGrid(registry_.GetHeaders("two"), 5, 2, 3, 22);
    EXPECT_EQ(grid_.RowHeight(), 22);
}

TEST_F(GridLayoutTest, ABadColumnListIsAnErrorAndLeavesTheGridDeafToTheMouse) {
    Fill(grid_, 5, 8);
    grid_.Paint();
    int selects = 0;
    grid_.OnMouseSelect = [&](int16_t, int16_t) { ++selects; };

    // The keys skip header2, which is the missing key this case needs.
    GGVer2HeaderCollection gap;
    gap.Add("header1", registry_.GetHeaders("all").Item("header2"));
    gap.Add("header3", registry_.GetHeaders("all").Item("header3"));
    registry_.Add2("hidden first", "id", kCellHidden, 0, 0, 0, nullptr, nullptr);
    const std::vector<std::pair<const char*, GGVer2HeaderCollection>> bad = [&] {
        std::vector<std::pair<const char*, GGVer2HeaderCollection>> lists;
        lists.emplace_back("a missing key", std::move(gap));
        lists.emplace_back("a hidden first column", registry_.GetHeaders("hidden first"));
        lists.emplace_back("no column", GGVer2HeaderCollection{});
        return lists;
    }();
    // Each bad list throws GridError, and the grid then raises no mouse selections.
    for (const auto& [what, headers] : bad) {
        EXPECT_THROW(grid_.SetGrid(headers, 8, 4, 6), GridError) << what;
        pump_.Move(At(100, 2)).Move(At(100, 3)).RunScript();
        EXPECT_EQ(selects, 0) << what;
    }
    EXPECT_THROW(grid_.SetGrid(registry_.GetHeaders("all"), 8, 4, 4), GridError) << "six shown columns, five cells";

    // A good Fill and Paint give the grid its mouse back: one move, one selection.
    Fill(grid_, 5, 8);
    grid_.Paint();
    pump_.Move(At(100, 2)).RunScript();
    EXPECT_EQ(selects, 1);
}

TEST_F(GridLayoutTest, PaintDrawsEveryCellKind) {
    // Palette entry 3 is the white the grid lines and text are checked against below.
    grid_.GridFontColor(3);
    Fill(grid_, 6, 8, {1});
    grid_.Row(4);
    grid_.Col(3);
    grid_.GraphicValue(150);
    grid_.Row(5);
    grid_.GraphicValue(-5);
    grid_.Paint();
    const Surface& disp = Disp();
    const Pixel white = Palette(3);
    // The bar colour is palette entry 128, blended half and half with the tinted background.
    const auto seagreen = static_cast<uint32_t>(clsColor().ColorAsLong(128));
    const auto bar = [&](int x, int y) { return Tinted(Back(x, y), seagreen, 50); };

    // Background: the host's picture tinted black, keeping 75 per cent.
    EXPECT_EQ(disp.Get(200, 21 * 6 + 10), Back(200, 21 * 6 + 10));
    // Grid lines in white: the top of each data line and the left of each column.
    EXPECT_EQ(disp.Get(40, 21), white);
    EXPECT_EQ(disp.Get(25, 50), white);
    // The inner shadow in black: the bottom pixel row and the right pixel column of a cell.
    EXPECT_EQ(disp.Get(40, 41), Palette(4));
    EXPECT_EQ(disp.Get(24, 30), Palette(4));
    // The header's captions in white on the header line, centred between the column's edges.
    EXPECT_GT(Inked(disp, {106, 1, 58, 19}, Back(110, 5)), 0);
    // Text cells: left-aligned from 2 pixels in, right-aligned ending 2 pixels in.
    const Pixel back = Back(30, 30);
    EXPECT_GT(Inked(disp, {28, 22, 76, 19}, back), 0);
    EXPECT_EQ(Inked(disp, {26, 22, 2, 19}, back), 0);
    EXPECT_GT(Inked(disp, {106, 22, 57, 19}, back), 0);
    EXPECT_EQ(Inked(disp, {163, 22, 1, 19}, back), 0);
    // Bars over 99 inner pixels: 10 -> 9, 150 -> capped at 99, -5 -> none.
    const int bar_left = 166;
    // Row r shows on display line r + 1, so row 1's cell begins at 21 x 2 + 1 = 43.
    const int row1 = 21 * 2 + 1;
    EXPECT_EQ(disp.Get(bar_left + 8, row1 + 1), bar(bar_left + 8, row1 + 1));
    EXPECT_EQ(disp.Get(bar_left + 8, row1 + 18), bar(bar_left + 8, row1 + 18));
    EXPECT_NE(disp.Get(bar_left + 9, row1 + 1), bar(bar_left + 9, row1 + 1));
    const int row4 = 21 * 5 + 1;
    EXPECT_EQ(disp.Get(bar_left + 98, row4 + 1), bar(bar_left + 98, row4 + 1));
    EXPECT_NE(disp.Get(bar_left + 99, row4 + 1), bar(bar_left + 99, row4 + 1));
    const int row5 = 21 * 6 + 1;
    EXPECT_EQ(disp.Get(bar_left + 1, row5 + 1), Back(bar_left + 1, row5 + 1));
    // Check boxes 8 pixels in and 6 down: row 0 unchecked (the small square), row 1 checked.
    EXPECT_EQ(disp.Get(1 + 8 + 5, 21 + 6 + 5), kUncheckedPixel);
    EXPECT_EQ(disp.Get(1 + 8 + 1, 21 + 6 + 1), Back(1 + 8 + 1, 21 + 6 + 1));
    EXPECT_EQ(disp.Get(1 + 8 + 1, 42 + 6 + 1), kCheckedPixel);
    // Pictures centred in their 30 x 21 cells: (30 - 16) \ 2 = 7 in, (21 - 16) \ 2 = 2 down.
    const int picture_left = 1 + 316 + 7;
    // Rows 0 to 2 show pictures 0 to 2, which fill 16 x 16 from the offset and nothing to their
    // left.
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(disp.Get(picture_left, 21 * (r + 1) + 2), kPicturePixels[r]) << r;
        EXPECT_EQ(disp.Get(picture_left + 15, 21 * (r + 1) + 17), kPicturePixels[r]) << r;
        EXPECT_NE(disp.Get(picture_left - 1, 21 * (r + 1) + 2), kPicturePixels[r]) << r;
    }
    // Nothing of the hidden column: the grid ends at the picture column.
    EXPECT_EQ(grid_.Bounds().w, 346);
}

TEST_F(GridLayoutTest, TheScrollTrackAndTheThumbPicture) {
    Fill(grid_, 30, 8);
    grid_.Paint();
    const Surface& disp = Disp();
    const Pixel gold = Palette(1);
    // Palette 1 draws the track frame, with its sides at x 346 and 346 + 19.
    EXPECT_EQ(disp.Get(346, 30), gold);       // the track's left side
    EXPECT_EQ(disp.Get(346 + 19, 30), gold);  // its right side
    EXPECT_EQ(disp.Get(350, 21), gold);       // its top
    EXPECT_EQ(disp.Get(350, 21 * 8 - 1), gold);
    EXPECT_TRUE(AllAre(grid_.ScrollThumb().Picture(), {0, 0, 18, grid_.ScrollThumb().Bounds().h}, kThumbPixel));
    // The snapshot holds the picture with the thumb on it.
    const Surface& snapshot = grid_.TakeSnapshot();
    // The thumb is a node of its own, so only the snapshot shows it together with the grid's
    // picture.
    EXPECT_EQ(snapshot.Get(347, 22), kThumbPixel);
    EXPECT_EQ(snapshot.Get(40, 30), disp.Get(40, 30));
    grid_.TakeSnapshot();  // a second snapshot replaces the first
    EXPECT_NE(grid_.Snapshot(), nullptr);
    grid_.DropSnapshot();
    EXPECT_EQ(grid_.Snapshot(), nullptr);
    // Dropping with no snapshot held leaves Snapshot null and does nothing else.
    grid_.DropSnapshot();
    EXPECT_EQ(grid_.Snapshot(), nullptr);
}

TEST_F(GridLayoutTest, ReadOrderBuildsThePensWithTheStoredWidths) {
    auto& stored = PlaceControl<ctrGraphicalGridVer2>(host_, services_, "stored", Rect{kLeft, kTop, 10, 10});
    PropertyBag bag;
    bag.WriteProperty("FrameWidth", int16_t{1});
    bag.WriteProperty("FrameForeColor", int32_t{5});
    bag.WriteProperty("FrameBackColor", int32_t{6});
    bag.WriteProperty("ScrollFrameColor", int32_t{7});
    bag.WriteProperty("ScrollFrameWidth", int16_t{1});
    // Reading the widths and colours together builds all three pens: grid lines in 5, inner shadow
    // in 6 and track frame in 7.
    stored.ReadProperties(bag);
    // The grid copies its background from the host picture at its own place.
    stored.SetBackImage(&host_.Picture(), kLeft, kTop);
    Fill(stored, 30, 8);
    stored.Paint();
    const Surface& disp = stored.hWnd().Picture();
    EXPECT_EQ(disp.Get(40, 21), Palette(5));
    EXPECT_EQ(disp.Get(40, 41), Palette(6));
    EXPECT_EQ(disp.Get(346, 30), Palette(7));
}

TEST_F(GridLayoutTest, ANewGridHasNoPensUntilAFramePropertyIsSet) {
    auto& fresh = PlaceControl<ctrGraphicalGridVer2>(host_, services_, "fresh", Rect{kLeft, kTop, 10, 10});
    // A grid initialised fresh has no pens, so its first Paint draws no lines at all.
    fresh.InitProperties();
    fresh.SetBackImage(&host_.Picture(), kLeft, kTop);
    Fill(fresh, 3, 8);
    fresh.Paint();
    EXPECT_EQ(fresh.hWnd().Picture().Get(40, 21), Back(40, 21));
    // The fore colour builds only the line pen: the inner shadow stays undrawn.
    fresh.FrameForeColor(5);
    fresh.Paint();
    EXPECT_EQ(fresh.hWnd().Picture().Get(40, 21), Palette(5));
    EXPECT_EQ(fresh.hWnd().Picture().Get(40, 41), Back(40, 41));
    // A zero width builds no pens at all.
    fresh.FrameWidth(0);
    fresh.FrameBackColor(6);
    fresh.Paint();
    EXPECT_EQ(fresh.hWnd().Picture().Get(40, 21), Back(40, 21));
}

TEST_F(GridLayoutTest, PaintLetsNoWindowEventsRun) {
    Fill(grid_, 30, 8);
    pump_.Move(At(100, 2));
    // Paint and ReLoad must not run the pump: its count stays put and the scripted move stays
    // queued.
    const int pumps = pump_.Pumps();
    grid_.Paint();
    grid_.ReLoad(&host_.Picture());
    EXPECT_EQ(pump_.Pumps(), pumps);
    EXPECT_EQ(pump_.Pending(), 1u) << "the scripted move waits for the window's own pump";
}

TEST_F(GridLayoutTest, SettingAPropertyNeverRedraws) {
    Fill(grid_, 5, 8);
    grid_.Paint();
    const Surface before = Disp();
    grid_.SemiTransAP(10);
    grid_.SemiTransColor(5);
    grid_.GridFontColor(9);
    grid_.FrameForeColor(9);
    grid_.FrameWidth(2);
    grid_.GridFontSize(14);
    grid_.headerVisible(false);
    grid_.GridCellGraphicColor(9);
    // None of these setters touches the picture; only the next Paint shows the changes.
    EXPECT_EQ(Disp().Pixels(), before.Pixels());
    grid_.Paint();
    EXPECT_NE(Disp().Pixels(), before.Pixels());
}

TEST_F(GridLayoutTest, SetMoveTakesTheBackgroundFromTheNewPlaceAtTheNextPaint) {
    Fill(grid_, 3, 8);
    grid_.Paint();
    host_.Picture().Fill({300, 300, 400, 200}, 0x102030);
    // The bounds move at once, but the new background is copied only when the grid paints.
    grid_.SetMove(300, 300);
    EXPECT_EQ(grid_.Bounds().x, 300);
    EXPECT_EQ(Disp().Get(200, 70), Back(200, 70));  // not yet
    grid_.Paint();
    EXPECT_EQ(Disp().Get(200, 70), Tinted(0x102030, 0, 75));
}

TEST_F(GridLayoutTest, HideAndShowLeaveTheThumbAloneWhenTheRowsFit) {
    Fill(grid_, 3, 8);
    grid_.Paint();
    grid_.HIDE();
    EXPECT_FALSE(grid_.Visible());
    EXPECT_FALSE(grid_.hWnd().Visible());
    grid_.SHOW();
    // With the rows fitting, SHOW leaves the thumb hidden. With 30 rows, HIDE and SHOW carry the
    // thumb along.
    EXPECT_FALSE(grid_.ScrollThumb().Visible());
    Fill(grid_, 30, 8);
    grid_.Paint();
    grid_.HIDE();
    EXPECT_FALSE(grid_.ScrollThumb().Visible());
    grid_.SHOW();
    EXPECT_TRUE(grid_.ScrollThumb().Visible());
}

TEST_F(GridLayoutTest, ACheckCellThatIsNotANumberIsAnErrorOfPaint) {
    Fill(grid_, 3, 8);
    grid_.Row(1);
    grid_.Col(0);
    // Storing a non-numeric check value is accepted; the error only surfaces when Paint reads the
    // cell.
    grid_.Value("yes");
    EXPECT_THROW(grid_.Paint(), GridError);
}

}  // namespace
}  // namespace ruvo::controls::test
