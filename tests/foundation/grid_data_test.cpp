/*
 * Checks clsGetGridData, a row of cells where each cell holds a text and a number apart from each
 * other. SetCols(n) creates cells 0 to n; any index outside them reads "" or 0 and ignores writes.
 */
#include "foundation/grid_data.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

TEST(GridData, CellsOutsideTheRowReadEmptyAndIgnoreWrites) {
    clsGetGridData row;
    row.SetCols(2);
    EXPECT_EQ(row.Cols(), 2);
    row.Data(3, "x");
    row.Value(3, 7);
    row.Data(-1, "x");
    row.Value(-1, 7);
    EXPECT_EQ(row.Data(3), "");
    EXPECT_EQ(row.Value(3), 0);
    EXPECT_EQ(row.Value(-1), 0);
    // SetCols(2) creates three cells, 0 to 2, so three empty texts joined give two separators.
    EXPECT_EQ(row.OutputData(","), ",,");
}

TEST(GridData, JoinsTextsAndKeepsNumbersApart) {
    clsGetGridData row;
    row.SetCols(2);
    row.Data(0, "剣");
    row.Data(2, "盾");
    row.Value(1, -5);
    // Cell 1 holds only a number, so its text joins as empty between the two separators.
    EXPECT_EQ(row.OutputData(" / "), "剣 /  / 盾");
    EXPECT_EQ(row.Value(1), -5);
    EXPECT_EQ(row.Data(1), "");
}

TEST(GridData, SettingTheSizeAgainClearsEveryCell) {
    clsGetGridData row;
    row.SetCols(1);
    row.Data(0, "a");
    // SetCols(1) creates cells 0 and 1, so index 1 is inside the row.
    row.Value(1, 9);
    row.SetCols(1);
    EXPECT_EQ(row.Data(0), "");
    EXPECT_EQ(row.Value(1), 0);
}

TEST(GridData, ARowWithoutCellsStaysSafe) {
    clsGetGridData row;
    // Before any SetCols there is no cell at all, not even at index 0, though Cols reads 0.
    EXPECT_EQ(row.Cols(), 0);
    row.Data(0, "a");
    EXPECT_EQ(row.Data(0), "");
    EXPECT_EQ(row.OutputData(","), "");
    // A negative size is stored as given and creates no cells.
    row.SetCols(-1);
    EXPECT_EQ(row.Cols(), -1);
    EXPECT_EQ(row.Value(0), 0);
}

}  // namespace
}  // namespace ruvo
