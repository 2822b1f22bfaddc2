// The grid's cells: filling and reading them, checking rows, rewriting one shown cell, and the
// hover highlight.
#include <algorithm>
#include <cstdlib>

#include "controls/graphical_grid.h"
#include "foundation/numbers.h"

namespace ruvo::controls {

using platform::BitBlt;
using platform::RasterOp;
using platform::Rect;
using platform::Surface;

namespace {
constexpr const char* kChecked = "1";
constexpr const char* kUnchecked = "0";
}  // namespace

// A row is on screen when it lies between TopRow and the last data line. For example, TopRow 5
// with 11 shown rows and 1 header row gives rows 5 through 14.
bool ctrGraphicalGridVer2::OnScreen(int row) const {
    const int top = pointer_.TopRow;
    return row >= top && row <= top + layout_.ShownRows - layout_.HeaderRows - 1;
}

// The table is indexed column first, then row, and there is no bounds check here, so callers must
// check first. Text that does not parse as a 32-bit whole number throws GridError, which names the
// grid, the row and the column.
int32_t ctrGraphicalGridVer2::CellWhole(int col, int row) const {
    const std::string& text = cell_text_[static_cast<size_t>(col)][static_cast<size_t>(row)];
    const std::optional<int32_t> number = ParseInt32(text);
    if (!number) {
        throw GridError("grid \"" + Name() + "\": row " + std::to_string(row) + ", column " + std::to_string(col) +
                        " holds \"" + text + "\" where a whole number belongs");
    }
    return *number;
}

// Column 0 is the check column. Only the value 1 counts as checked, and a cell that is not a whole
// number throws.
bool ctrGraphicalGridVer2::RowChecked(int row) const { return CellWhole(0, row) == 1; }

// Only the upper bound is checked, so a negative row is stored as given. DataRows is the last row
// index, not the count.
void ctrGraphicalGridVer2::Row(int16_t pData) {
    if (pData <= layout_.DataRows) cur_row_ = pData;
}

void ctrGraphicalGridVer2::Col(int16_t pData) {
    if (pData <= layout_.DataCols) cur_col_ = pData;
}

// The current cell is addressed only inside the cells: a row or column set below 0 reads empty
// and takes no value.
std::string ctrGraphicalGridVer2::Value() const { return GetData(cur_row_, cur_col_); }

void ctrGraphicalGridVer2::Value(std::string pData) {
    if (cur_row_ < 0 || cur_col_ < 0 || cur_row_ > layout_.DataRows || cur_col_ > layout_.DataCols) return;
    cell_text_[static_cast<size_t>(cur_col_)][static_cast<size_t>(cur_row_)] = std::move(pData);
}

// Bar values live in the parallel table cell_graphic_, indexed the same way as the text table.
void ctrGraphicalGridVer2::GraphicValue(int16_t pData) {
    if (cur_row_ < 0 || cur_col_ < 0 || cur_row_ > layout_.DataRows || cur_col_ > layout_.DataCols) return;
    cell_graphic_[static_cast<size_t>(cur_col_)][static_cast<size_t>(cur_row_)] = pData;
}

// The row comes first here, although the storage is indexed column first. Any out-of-range index
// gives an empty string rather than an error.
std::string ctrGraphicalGridVer2::GetData(int16_t pRow, int16_t pCol) const {
    if (pRow < 0 || pRow > layout_.DataRows || pCol < 0 || pCol > layout_.DataCols) return "";
    return cell_text_[static_cast<size_t>(pCol)][static_cast<size_t>(pRow)];
}

// The first header whose Name matches exactly wins. An unknown name and an out-of-range row both
// give an empty string.
std::string ctrGraphicalGridVer2::GetColNameData(int16_t pRow, std::string_view pColName) const {
    if (pRow < 0 || pRow > layout_.DataRows) return "";
    for (const auto& header : headers_) {
        if (header->Name() != pColName) continue;
        // The column's index counts from 1; its cells are column index - 1.
        return GetData(pRow, static_cast<int16_t>(header->Index() - 1));
    }
    return "";
}

// Scans from row 0 and returns the first checked row. The result is 0 when row 0 is checked, when
// no row is checked and when there is no check column, so 0 alone does not show a check.
int16_t ctrGraphicalGridVer2::SelectedRow() const {
    if (!layout_.HasCheckCol) return 0;
    for (int row = 0; row <= layout_.DataRows; ++row) {
        if (RowChecked(row)) return static_cast<int16_t>(row);
    }
    return 0;
}

// The short-circuit order keeps RowChecked from reading a row outside the table.
bool ctrGraphicalGridVer2::Checked(int16_t pRow) const {
    return layout_.HasCheckCol && pRow >= 0 && pRow <= layout_.DataRows && RowChecked(pRow);
}

// With multi_select_ every row's check is independent and checked_row_ is untouched. Otherwise
// checked_row_ holds the single checked row, or -1 when none is checked. For example, with
// checked_row_ 3, Checked(7, true) writes "0" to row 3, redraws it if it is visible, writes "1" to
// row 7 and sets checked_row_ to 7. Unchecking a row other than checked_row_ leaves checked_row_
// as it is.
void ctrGraphicalGridVer2::Checked(int16_t pRow, bool pData) {
    if (!layout_.HasCheckCol || pRow < 0 || pRow > layout_.DataRows) return;
    auto& checks = cell_text_[0];
    if (multi_select_) {
        checks[static_cast<size_t>(pRow)] = pData ? kChecked : kUnchecked;
    } else if (pData) {
        // Checking a row moves the one check there.
        if (checked_row_ != -1 && checked_row_ != pRow) {
            checks[static_cast<size_t>(checked_row_)] = kUnchecked;
            if (OnScreen(checked_row_)) DrawCheckCell(LineOfRow(checked_row_), checked_row_);
        }
        checks[static_cast<size_t>(pRow)] = kChecked;
        checked_row_ = pRow;
    } else {
        checks[static_cast<size_t>(pRow)] = kUnchecked;
        if (checked_row_ == pRow) checked_row_ = -1;
    }
    // The row's own check picture is redrawn only when the row is visible, and then the display is
    // refreshed once.
    if (OnScreen(pRow)) DrawCheckCell(LineOfRow(pRow), pRow);
    Disp().Refresh();
}

// The check picture of a row, drawn on its line over the cell's own background, so the picture
// of the other state leaves nothing behind.
void ctrGraphicalGridVer2::DrawCheckCell(int line, int row) {
    // Nothing is drawn before the background exists or while no column is shown.
    if (!back_image_ || layout_.LastShownCol < 0) return;
    const clsGGVer2Header& d = Column(0);
    const int x = CellRect(0, line).x + layout_.CheckImgLeft;
    const int y = line * row_height_ + layout_.CheckImgTop;
    BitBlt(Disp().Picture(), x, y, layout_.CheckImgWidth, layout_.CheckImgHeight, *back_image_, x, y);
    // The cell's number picks the picture in the vertical strip, whose source top is n times the
    // picture height. So "0" takes the top picture and "1" the one below it.
    const int n = std::abs(CellWhole(0, row));
    DrawStripPicture(d.ImageHDC(), d.ImageMaskHDC(), n * layout_.CheckImgHeight, layout_.CheckImgWidth,
                     layout_.CheckImgHeight, x, y);
}

// Header keys count from 1, so column 0 is looked up as "header1". Bar, hidden and check columns
// refuse text. A column with no header still takes the text and is drawn as the hidden kind.
void ctrGraphicalGridVer2::SetValue(int16_t pRow, int16_t pCol, std::string Value) {
    if (pRow < 0 || pRow > layout_.DataRows || pCol < 0 || pCol > layout_.DataCols) return;
    const auto* found = headers_.Find("header" + std::to_string(pCol + 1));
    const int32_t kind = found != nullptr ? (*found)->TextAlign() : kCellHidden;
    if (found != nullptr && (kind == kCellBar || kind == kCellHidden || kind == kCellCheck)) return;
    cell_text_[static_cast<size_t>(pCol)][static_cast<size_t>(pRow)] = std::move(Value);
    // The stored text is redrawn only when the row is on screen, the column is shown and a
    // background exists.
    if (!OnScreen(pRow) || pCol > layout_.LastShownCol || !back_image_) return;

    Surface& disp = Disp().Picture();
    const int line = LineOfRow(pRow);
    const int r = row_height_;
    const Rect rect = CellRect(pCol, line);
    // The background is restored inside the cell only, leaving its top and bottom pixel rows and
    // its right pixel column as they are.
    BitBlt(disp, rect.x, line * r + 1, rect.w - 1, rect.h - 2, *back_image_, rect.x, line * r + 1);
    const clsGGVer2Header& d = Column(pCol);
    const std::string& text = cell_text_[static_cast<size_t>(pCol)][static_cast<size_t>(pRow)];
    if (kind == kCellImage) {
        // The offsets centre the picture and clamp at 0. For example, a row height of 24 with a
        // picture height of 16 gives a top offset of 4, and a width of 100 with a picture width of
        // 20 gives a left offset of 40. The cell text must be a number, or CellWhole throws.
        const int top_offset = std::max(0, (r - d.MaxorImageHeight()) / 2);
        const int left_offset = std::max(0, (d.Width() - d.MinorImageWidth()) / 2);
        const int n = CellWhole(pCol, pRow);
        DrawStripPicture(d.ImageHDC(), d.ImageMaskHDC(), n * d.MaxorImageHeight(), d.MinorImageWidth(),
                         d.MaxorImageHeight(), rect.x + left_offset, line * r + top_offset);
    } else {
        DrawCellText(disp, text, rect, kind, grid_font_, grid_font_color_);
    }
    Disp().Refresh();
}

// The old highlight is removed first, with its refresh deferred. The mask is ANDed to clear the
// area and the picture is then ORed in. HighlightRow comes from HoverLine, not from line, so
// callers set HoverLine first. For example, HoverLine 3, TopRow 10 and 1 header row give row 12.
void ctrGraphicalGridVer2::Highlight(int line) {
    if (!highlight_dc_ || !back_image_) return;
    Unhighlight(LineOfRow(pointer_.HighlightRow), false);
    Surface& disp = Disp().Picture();
    const int x = frame_width_;
    const int y = line * row_height_ + frame_width_;
    const int w = highlight_dc_->Width();
    const int h = highlight_dc_->Height();
    BitBlt(disp, x, y, w, h, *highlight_mask_dc_, 0, 0, RasterOp::And);
    BitBlt(disp, x, y, w, h, *highlight_dc_, 0, 0, RasterOp::Or);
    pointer_.HighlightRow = static_cast<int16_t>(pointer_.HoverLine + pointer_.TopRow - layout_.HeaderRows);
    Disp().Refresh();
}

void ctrGraphicalGridVer2::Unhighlight(int line, bool refresh) {
    // Nothing is restored when no row is highlighted or the highlighted row has scrolled off.
    if (pointer_.HighlightRow == -1 || !OnScreen(pointer_.HighlightRow) || !back_image_) return;
    const int y = line * row_height_;
    BitBlt(Disp().Picture(), 0, y, layout_.ColsWidth, row_height_, *back_image_, 0, y);
    // The third argument equals TopRow when line is the highlighted row's line.
    DrawCells(line, line, pointer_.HighlightRow - line + layout_.HeaderRows);
    if (refresh) Disp().Refresh();
}

// A click on a data line toggles the row's check (a click anywhere on the row, not only on its
// check box), then tells the host.
void ctrGraphicalGridVer2::RowClick() {
    // MouseRow is -1 when the pointer is outside the data lines, so such a click does nothing.
    const int16_t row = pointer_.MouseRow;
    if (row < 0 || row > layout_.DataRows) return;
    if (layout_.HasCheckCol) {
        auto& checks = cell_text_[0];
        if (multi_select_) {
            // Toggles between 0 and 1. Text that is not a number throws.
            checks[static_cast<size_t>(row)] = CellWhole(0, row) == 0 ? kChecked : kUnchecked;
        } else {
            if (checked_row_ != -1) {
                checks[static_cast<size_t>(checked_row_)] = kUnchecked;
                if (OnScreen(checked_row_)) DrawCheckCell(LineOfRow(checked_row_), checked_row_);
            }
            // A click on the checked row leaves it unchecked, because the block above already
            // cleared and redrew it.
            if (row == checked_row_) {
                checked_row_ = -1;
            } else {
                checks[static_cast<size_t>(row)] = kChecked;
                checked_row_ = row;
            }
        }
        // Only the hovered line is redrawn, and never a header line.
        if (pointer_.HoverLine >= layout_.HeaderRows) DrawCheckCell(pointer_.HoverLine, row);
        Disp().Refresh();
    }
    // A false result from Raise ends the click before the sound.
    if (!Raise(OnRowSelect, row, pointer_.MouseCol)) return;
    if (effect_) (void)Raise(OnSound, ControlSoundKind::Click);
}

}  // namespace ruvo::controls
