#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid_fixture.h"

namespace ruvo::controls::test {
namespace {

class GridData : public GridTest {
protected:
    ctrGraphicalGridVer2& grid_ = MakeGrid();

    // Rows() is the last row index (six filled rows give 5), so the loop is inclusive to reach
    // every row.
    std::vector<int> CheckedRows() const {
        std::vector<int> rows;
        for (int r = 0; r <= grid_.Rows(); ++r) {
            if (grid_.Checked(static_cast<int16_t>(r))) rows.push_back(r);
        }
        return rows;
    }
    // The move before the click gives the grid a hover first, which makes the "Sound 1" seen in
    // the event test.
    void ClickLine(int line, int x = 100) { pump_.Move(At(x, line)).Click(At(x, line)).RunScript(); }
    // The check picture's pixel on a display line: red checked, background unchecked.
    Pixel CheckPixel(int line) const { return grid_.hWnd().Picture().Get(1 + 8 + 1, line * 21 + 6 + 1); }

    std::vector<std::string> events_;
    // Replaces the handlers so that row selections and sounds land in events_ in the order they
    // were raised.
    void Record() {
        grid_.OnRowSelect = [&](int16_t row, int16_t col) {
            events_.push_back("RowSelect " + std::to_string(row) + " " + std::to_string(col));
        };
        grid_.OnSound = [&](ControlSoundKind kind) { events_.push_back("Sound " + std::to_string(static_cast<int>(kind))); };
    }
};

TEST_F(GridData, ClicksCheckOneRowOrMany) {
    struct Step {
        int line;
        std::vector<int> checked;
        int check_row;
    };
    struct Case {
        bool multi;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases{
        {false, {{4, {3}, 3}, {6, {5}, 5}, {6, {}, -1}, {2, {1}, 1}}},
        {true, {{2, {1}, -1}, {5, {1, 4}, -1}, {2, {4}, -1}, {5, {}, -1}}},
    };
    for (const Case& c : cases) {
        grid_.MultiSelect(c.multi);
        // Refilling for each case starts the second case with nothing checked.
        Fill(grid_, 8, 10);
        grid_.Paint();
        for (const Step& step : c.steps) {
            ClickLine(step.line);
            EXPECT_EQ(CheckedRows(), step.checked) << (c.multi ? "multiple" : "single") << ", line " << step.line;
            EXPECT_EQ(grid_.GetCheckRow(), step.check_row);
            for (int line = 1; line <= 8; ++line) {
                const bool on = std::find(step.checked.begin(), step.checked.end(), line - 1) != step.checked.end();
                EXPECT_EQ(CheckPixel(line) == kCheckedPixel, on) << "line " << line;
            }
        }
    }
}

TEST_F(GridData, ARowClickTellsTheHostTheRowAndColumnThenSounds) {
    Fill(grid_, 8, 10);
    grid_.Paint();
    Record();
    pump_.Move(At(200, 3)).Click(At(200, 3)).RunScript();
    EXPECT_EQ(events_, (std::vector<std::string>{"Sound 1", "RowSelect 2 3", "Sound 0"}));
    events_.clear();
    grid_.Effect(false);
    pump_.Move(At(30, 4)).Click(At(30, 4)).RunScript();
    EXPECT_EQ(events_, (std::vector<std::string>{"RowSelect 3 1"}));
}

TEST_F(GridData, CheckedChangesOnlyTheRowPassed) {
    // The third Fill argument lists rows that start checked, here row 2.
    Fill(grid_, 8, 10, {2});
    grid_.Paint();
    grid_.Checked(2, true);
    EXPECT_EQ(CheckedRows(), (std::vector<int>{2}));
    EXPECT_EQ(grid_.GetCheckRow(), 2);
    grid_.Checked(0, true);  // the single check moves
    EXPECT_EQ(CheckedRows(), (std::vector<int>{0}));
    EXPECT_EQ(grid_.GetCheckRow(), 0);
    EXPECT_EQ(CheckPixel(3), Tinted(kBackground, 0, 75)) << "row 2's checked picture leaves nothing behind";
    EXPECT_EQ(CheckPixel(1), kCheckedPixel);
    grid_.Checked(4, false);  // only row 4 is unchecked: row 0 keeps its check
    EXPECT_EQ(CheckedRows(), (std::vector<int>{0}));
    EXPECT_EQ(grid_.GetCheckRow(), 0);
    EXPECT_EQ(CheckPixel(1), kCheckedPixel);
    grid_.Checked(0, true);  // checking the checked row keeps it checked
    EXPECT_EQ(CheckedRows(), (std::vector<int>{0}));
    grid_.Checked(0, false);
    EXPECT_EQ(CheckedRows(), std::vector<int>{});
    EXPECT_EQ(grid_.GetCheckRow(), -1);
    EXPECT_EQ(CheckPixel(1), Tinted(kBackground, 0, 75));
    grid_.Checked(9, true);  // outside the rows: nothing
    grid_.Checked(-1, true);
    EXPECT_EQ(CheckedRows(), std::vector<int>{});

    grid_.MultiSelect(true);
    grid_.Checked(1, true);
    grid_.Checked(3, true);
    grid_.Checked(1, false);
    EXPECT_EQ(CheckedRows(), (std::vector<int>{3}));
    // In multiple mode GetCheckRow reports -1 even while row 3 is checked.
    EXPECT_EQ(grid_.GetCheckRow(), -1);
}

TEST_F(GridData, SelectedRowIsTheFirstCheckedOrZero) {
    Fill(grid_, 6, 10, {3, 5});
    // SelectedRow gives the first checked row and also 0 when none is checked, so 0 alone does not
    // tell the two apart.
    EXPECT_EQ(grid_.SelectedRow(), 3);
    Fill(grid_, 6, 10, {0});
    EXPECT_EQ(grid_.SelectedRow(), 0);
    Fill(grid_, 6, 10);
    EXPECT_EQ(grid_.SelectedRow(), 0);
    // Row 6 lies past the last index 5 and reads as unchecked, as does -1.
    EXPECT_FALSE(grid_.Checked(6));
    EXPECT_FALSE(grid_.Checked(-1));
}

TEST_F(GridData, CellsReadBackAndOutsideReadsEmpty) {
    Fill(grid_, 6, 10);
    EXPECT_EQ(grid_.Rows(), 5);
    EXPECT_EQ(grid_.GetData(5, 1), "row 5");
    EXPECT_EQ(grid_.GetData(6, 1), "");
    EXPECT_EQ(grid_.GetData(0, 7), "");
    EXPECT_EQ(grid_.GetData(-1, 0), "");
    // The identifier sits in the hidden last column, index 7: cells of column 6.
    EXPECT_EQ(grid_.GetColNameData(5, "ID"), "105");
    // Columns can be looked up by header name as well; this one names column 1.
    EXPECT_EQ(grid_.GetColNameData(2, "名前"), "row 2");
    // Names match case-sensitively: "id" finds nothing.
    EXPECT_EQ(grid_.GetColNameData(2, "id"), "");
    EXPECT_EQ(grid_.GetColNameData(-1, "ID"), "");
    EXPECT_EQ(grid_.GetColNameData(6, "ID"), "");

    grid_.Row(4);
    grid_.Col(1);
    EXPECT_EQ(grid_.Value(), "row 4");
    grid_.Row(6);  // above the rows: the current row stays 4
    EXPECT_EQ(grid_.Row(), 4);
    grid_.Value("changed");
    EXPECT_EQ(grid_.GetData(4, 1), "changed");
    // A column index past the grid is ignored, so the current column stays 1.
    grid_.Col(7);
    EXPECT_EQ(grid_.Col(), 1);

    // A grid of one row and one column still reads its cell.
    registry_.Add2("one", "x", kCellTextLeft, 40, 0, 0, nullptr, nullptr);
    // A grid with one text column and last row index 0 has its current cell at (0, 0), so Value
    // reads and writes that cell.
    grid_.SetGrid(registry_.GetHeaders("one"), 3, 0, 0);
    grid_.Value("only");
    EXPECT_EQ(grid_.Value(), "only");
    EXPECT_EQ(grid_.Row(), 0);
}

TEST_F(GridData, SetValueDrawsShownTextCellsOnly) {
    Fill(grid_, 30, 8);
    grid_.Paint();
    const Surface before = grid_.hWnd().Picture();
    grid_.SetValue(3, 0, "1");  // check column: nothing
    grid_.SetValue(3, 3, "x");  // bar column: nothing
    grid_.SetValue(3, 6, "x");  // hidden column: nothing
    grid_.SetValue(30, 1, "x");  // outside
    grid_.SetValue(20, 1, "far");  // not on screen: stored, not drawn
    // None of the calls above repaints, including the store to off-screen row 20.
    EXPECT_EQ(grid_.hWnd().Picture().Pixels(), before.Pixels());
    // The check and bar cells keep the values Fill gave them, so SetValue stored nothing there.
    EXPECT_EQ(grid_.GetData(3, 0), "0");
    EXPECT_EQ(grid_.GetData(3, 3), "");
    EXPECT_EQ(grid_.GetData(20, 1), "far");

    const Rect name_cell{26, 21 * 4 + 2, 78, 18};
    const Pixel back = Tinted(kBackground, 0, 75);
    const int before_ink = Inked(before, name_cell, back);
    EXPECT_GT(before_ink, 0);
    // An empty value leaves no ink, so SetValue repaints the cell's background before its text.
    grid_.SetValue(3, 1, "");
    EXPECT_EQ(Inked(grid_.hWnd().Picture(), name_cell, back), 0);
    grid_.SetValue(3, 1, "WWWWWWWW");
    EXPECT_GT(Inked(grid_.hWnd().Picture(), name_cell, back), before_ink);
    grid_.SetValue(3, 5, "2");
    // Picture 2 starts 7 pixels into the picture column at x = 1 + 316, on row 3's line.
    EXPECT_EQ(grid_.hWnd().Picture().Get(1 + 316 + 7, 21 * 4 + 2), kPicturePixels[2]);
}

TEST_F(GridData, NothingChecksWithoutACheckColumn) {
    registry_.Add2("plain", "x", kCellTextLeft, 40, 0, 0, nullptr, nullptr);
    // A single text column and no check column; the last row index 3 gives rows 0 to 3.
    grid_.SetGrid(registry_.GetHeaders("plain"), 5, 3, 0);
    for (int r = 0; r < 4; ++r) grid_.SetValue(static_cast<int16_t>(r), 0, "1");
    grid_.Paint();
    // Without a check column, Checked ignores the call and a cell holding "1" does not count as
    // checked.
    grid_.Checked(1, true);
    EXPECT_FALSE(grid_.Checked(1));
    EXPECT_EQ(grid_.SelectedRow(), 0);
    Record();
    ClickLine(2, 10);
    EXPECT_EQ(grid_.GetData(1, 0), "1");
    EXPECT_EQ(events_, (std::vector<std::string>{"Sound 1", "RowSelect 1 0", "Sound 0"}));
}

TEST_F(GridData, AHandlerThatClosesTheGridEndsItsWork) {
    Fill(grid_, 8, 10);
    grid_.Paint();
    int sounds = 0;
    grid_.OnSound = [&](ControlSoundKind) { ++sounds; };
    // The handler removes the grid during its row selection, so only the hover sound gets counted.
    grid_.OnRowSelect = [&](int16_t, int16_t) { host_.RemoveChild(grid_); };
    ClickLine(3);
    EXPECT_EQ(host_.FindChild("grid"), nullptr);
    EXPECT_EQ(sounds, 1) << "the hover sound only: no click sound after the grid was closed";
}

}  // namespace
}  // namespace ruvo::controls::test
