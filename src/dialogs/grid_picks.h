#pragma once
// How the dialogs read a pick from a grid: a row stands for the record number in its hidden "ID"
// cell, so a header sort, which moves rows, never changes what was picked. -1 stands for no pick.

#include <cstdint>

#include "controls/graphical_grid.h"
#include "foundation/numbers.h"

namespace ruvo {

// The record number of a row; -1 when the row has none.
inline int16_t RowID(const controls::ctrGraphicalGridVer2& grid, int16_t row) {
    return ParseInt16(grid.GetColNameData(row, "ID")).value_or(-1);
}

// The record number of the first checked row; -1 when no row is checked.
inline int16_t CheckedID(const controls::ctrGraphicalGridVer2& grid) {
    for (int16_t row = 0; row <= grid.Rows(); ++row) {
        if (grid.Checked(row)) return RowID(grid, row);
    }
    return -1;
}

}  // namespace ruvo
