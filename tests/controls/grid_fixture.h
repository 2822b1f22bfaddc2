#pragma once
// A grid on its host with a list of every cell kind, as the list windows set one up: the check
// strip and a strip of pictures registered with the columns, the thumb picture, the background.
//
// The list "all" has 7 columns: 0 check (25 wide), 1 name left (80), 2 count right (60), 3 bar
// 0..100 (101), 4 kind centred (50), 5 picture (30), 6 ID hidden. Its cells are columns 0..6.
//
// Pictures: the check strip is 10 x 20: unchecked above is a 4 x 4 green square in the middle of
// its 10 x 10, checked below is a full 10 x 10 red square. The picture strip holds three 16 x 16
// squares, blue, yellow and magenta. The thumb picture is solid orange.

#include <algorithm>
#include <string>
#include <vector>

#include "control_fixture.h"
#include "controls/graphical_grid.h"
#include "controls/grid_headers.h"

namespace ruvo::controls::test {

class GridTest : public ControlTest {
protected:
    static constexpr Pixel kUncheckedPixel = 0x00FF00;
    static constexpr Pixel kCheckedPixel = 0xFF0000;
    static constexpr Pixel kPicturePixels[3] = {0x0000FF, 0xFFFF00, 0xFF00FF};
    static constexpr Pixel kThumbPixel = 0xFF8000;
    static constexpr int kLeft = 50;
    static constexpr int kTop = 40;

    GridTest() {
        check_mask_.Fill(platform::kWhitePixel);
        check_.Fill(platform::kBlackPixel);
        check_.Fill({3, 3, 4, 4}, kUncheckedPixel);
        check_mask_.Fill({3, 3, 4, 4}, platform::kBlackPixel);
        check_.Fill({0, 10, 10, 10}, kCheckedPixel);
        check_mask_.Fill({0, 10, 10, 10}, platform::kBlackPixel);
        for (int i = 0; i < 3; ++i) {
            pictures_.Fill({0, 16 * i, 16, 16}, kPicturePixels[i]);
            pictures_mask_.Fill({0, 16 * i, 16, 16}, platform::kBlackPixel);
        }
        thumb_.Fill(kThumbPixel);

        registry_.SetCheckImage(&check_, &check_mask_, 10, 20);
        registry_.Add2("all", "", kCellCheck, 25, 0, 0, nullptr, nullptr);
        registry_.Add2("all", "名前", kCellTextLeft, 80, 0, 0, nullptr, nullptr);
        registry_.Add2("all", "数", kCellTextRight, 60, 0, 0, nullptr, nullptr);
        registry_.Add2("all", "進み", kCellBar, 101, 0, 100, nullptr, nullptr);
        registry_.Add2("all", "種類", kCellTextCentre, 50, 0, 0, nullptr, nullptr);
        registry_.Add2("all", "絵", kCellImage, 30, 16, 16, &pictures_, &pictures_mask_);
        registry_.Add2("all", "ID", kCellHidden, 0, 0, 0, nullptr, nullptr);
    }

    // A grid placed as a list dialog places one: design properties with pens, its pictures.
    ctrGraphicalGridVer2& MakeGrid() {
        auto& grid = PlaceControl<ctrGraphicalGridVer2>(host_, services_, "grid", Rect{kLeft, kTop, 10, 10});
        grid.InitProperties();
        grid.FrameWidth(1);
        grid.FrameForeColor(3);
        grid.FrameBackColor(4);
        grid.ScrollFrameWidth(1);
        grid.ScrollFrameColor(1);
        grid.SetScrollBarImage(&thumb_);
        grid.SetBackImage(&host_.Picture(), kLeft, kTop);
        return grid;
    }

    // Sets the list "all" up with `rows` rows: row r is checked when listed, named "row r",
    // counts `count(r)`, bar value 10 r, kind "k r % 3", picture r % 3, ID 100 + r.
    void Fill(ctrGraphicalGridVer2& grid, int rows, int visible_rows, const std::vector<int>& checked = {}) {
        grid.SetGrid(registry_.GetHeaders("all"), static_cast<int16_t>(visible_rows), static_cast<int16_t>(rows - 1), 6, 21);
        for (int r = 0; r < rows; ++r) {
            grid.Row(static_cast<int16_t>(r));
            const bool on = std::find(checked.begin(), checked.end(), r) != checked.end();
            const std::vector<std::string> cells{on ? "1" : "0",
                                                 "row " + std::to_string(r),
                                                 std::to_string((r * 7) % 10),
                                                 "",
                                                 "k" + std::to_string(r % 3),
                                                 std::to_string(r % 3),
                                                 std::to_string(100 + r)};
            for (int c = 0; c < 7; ++c) {
                grid.Col(static_cast<int16_t>(c));
                grid.Value(cells[static_cast<size_t>(c)]);
            }
            grid.Col(3);
            grid.GraphicValue(static_cast<int16_t>(10 * r));
        }
    }

    // Pixels of the area that differ from the pixel: the ink of antialiased text.
    static int Inked(const Surface& surface, const Rect& area, Pixel background) {
        return area.w * area.h - Count(surface, area, background);
    }

    // Window point of the middle of a column on a display line.
    static Point At(int column_left, int line, int row_height = 21) {
        return {kLeft + column_left + 5, kTop + line * row_height + row_height / 2};
    }

    // The column's cells in row order.
    static std::vector<std::string> Column(const ctrGraphicalGridVer2& grid, int col) {
        std::vector<std::string> cells;
        for (int r = 0; r <= grid.Rows(); ++r) cells.push_back(grid.GetData(static_cast<int16_t>(r), static_cast<int16_t>(col)));
        return cells;
    }

    Surface check_{10, 20};
    Surface check_mask_{10, 20};
    Surface pictures_{16, 48, platform::kBlackPixel};
    Surface pictures_mask_{16, 48};
    Surface thumb_{40, 400};
    clsGGVer2Headers registry_;
};

}  // namespace ruvo::controls::test
