/*
 * A strip of picture cells laid out in rows. The set-up calls only store borrowed surfaces, the
 * geometry and the cell list; Paint sizes the window from them, copies the background and draws
 * positions 0 to n - 1 through the mask. Mouse moves, captured while the pointer is over the
 * strip, map a point to a row and column with CellAlong, redraw the old and new cells and raise
 * Sound before MouseMove. A release acts on the cell remembered from the last move. HoverRow and
 * HoverCol hold that cell, or -1 for none.
 */
#include "controls/icon_strip.h"

#include <algorithm>

namespace ruvo::controls {

ctrGraphicalImage::ctrGraphicalImage(const ControlServices& services, std::string name, platform::Rect bounds)
    : Control(services, std::move(name), bounds) {
    Disp().OnMouseMove = [this](const platform::MouseEvent& event) { DispMouseMove(event); };
    Disp().OnMouseUp = [this](const platform::MouseEvent& event) { DispMouseUp(event.button); };
}

void ctrGraphicalImage::SetMove(int32_t lngLeft, int32_t lngTop) {
    MoveWindow(lngLeft, lngTop, Bounds().w, Bounds().h);
    BackLeft = static_cast<int16_t>(lngLeft);
    BackTop = static_cast<int16_t>(lngTop);
}

void ctrGraphicalImage::Clear() { Cells.clear(); }

void ctrGraphicalImage::MouseLeave() {
    Disp().ReleaseCapture();
    DrawCell(HoverRow, HoverCol, CellLook::Normal);
    Disp().Refresh();
    HoverRow = -1;
    HoverCol = -1;
}

void ctrGraphicalImage::SetImage(const platform::Surface& phdcBase, const platform::Surface& phdcMask,
                                 const platform::Surface& phdcMove, int16_t pImageWidth, int16_t pImageHeight) {
    BaseDC = &phdcBase;
    MaskDC = &phdcMask;
    MoveDC = &phdcMove;
    ImageWidth = pImageWidth;
    ImageHeight = pImageHeight;
}

void ctrGraphicalImage::SetDisp(const platform::Surface& phdcBackGround, int16_t pLeft, int16_t pTop, int16_t pCols,
                                int16_t pCellWidth, int16_t pCellHeight) {
    BackHDC = &phdcBackGround;
    BackLeft = pLeft;
    BackTop = pTop;
    CellsPerRow = pCols;
    CellWidth = pCellWidth;
    CellHeight = pCellHeight;
}

void ctrGraphicalImage::SetKeyword(int16_t Index, std::string Keyword, int16_t pImageRow, int16_t pImageCol) {
    for (Cell& cell : Cells) {
        if (cell.index == Index) {
            cell.keyword = std::move(Keyword);
            cell.image_row = pImageRow;
            cell.image_col = pImageCol;
            return;
        }
    }
    Cells.push_back({Index, std::move(Keyword), pImageRow, pImageCol});
}

void ctrGraphicalImage::Paint() {
    const auto n = static_cast<int>(Cells.size());
    if (n == 0 || CellsPerRow < 1) {
        // Nothing to lay out (no cells, or no cells to a row): an empty strip, not one of a
        // negative width, and no division by a row of no cells.
        CellRows = 0;
        CellCols = 0;
    } else if (CellsPerRow < n) {
        // Rows round up: 7 cells at 3 per row give 7 / 3 = 2, plus 1 for the remainder, so 3 rows.
        CellRows = static_cast<int16_t>(n / CellsPerRow + (n % CellsPerRow != 0 ? 1 : 0));
        CellCols = CellsPerRow;
    } else {
        CellCols = static_cast<int16_t>(n);
        CellRows = 1;
    }
    // Padding sits only between cells: 3 columns of 32 pixels with padding 4 make 3 x 32 + 2 x 4 =
    // 104 pixels.
    const int width = CellCols == 0 ? 0 : CellCols * CellWidth + (CellCols - 1) * padding_;
    const int height = CellRows == 0 ? 0 : CellRows * CellHeight + (CellRows - 1) * padding_;
    MoveWindow(Bounds().x, Bounds().y, width, height);
    if (BackHDC != nullptr) platform::BitBlt(HDC(), 0, 0, width, height, *BackHDC, BackLeft, BackTop);
    if (CellCols > 0) {
        for (int i = 0; i < n; ++i) DrawCell(i / CellsPerRow, i % CellsPerRow, CellLook::Normal);
    }
    // Every drawn cell is now in its normal look, so no hover cell remains.
    HoverRow = -1;
    HoverCol = -1;
    Disp().Refresh();
}

const ctrGraphicalImage::Cell* ctrGraphicalImage::FindCell(int index) const {
    const auto it = std::find_if(Cells.begin(), Cells.end(), [&](const Cell& cell) { return cell.index == index; });
    return it == Cells.end() ? nullptr : &*it;
}

void ctrGraphicalImage::DrawCell(int row, int column, CellLook look) {
    // A negative row or column means there is no hover cell, so callers may pass HoverRow and
    // HoverCol unchecked.
    if (row < 0 || column < 0) return;
    const Cell* cell = FindCell(row * CellsPerRow + column);
    if (cell == nullptr || MaskDC == nullptr) return;
    // A larger image starts at the cell's corner and spills over.
    const int dx = std::max((CellWidth - ImageWidth) / 2, 0);
    const int dy = std::max((CellHeight - ImageHeight) / 2, 0);
    // A 32-pixel image in a 40-pixel cell is inset by 4; with padding 4, the cell in column 2
    // starts at 2 x 4 + 2 x 40 + 4 = 92.
    const int x = column * padding_ + column * CellWidth + dx;
    const int y = row * padding_ + row * CellHeight + dy;
    // The sheets are grids of equally sized images; image_row and image_col pick one of them.
    const int sx = cell->image_col * ImageWidth;
    const int sy = cell->image_row * ImageHeight;
    // ANDing the mask keeps the background where the mask is white and clears it where it is
    // black; the picture is then ORed into the same spot.
    platform::BitBlt(HDC(), x, y, ImageWidth, ImageHeight, *MaskDC, sx, sy, platform::RasterOp::And);
    // Only where the mask is black does the picture change between the two looks.
    const platform::Surface* picture = look == CellLook::Normal ? BaseDC : MoveDC;
    if (picture != nullptr) platform::BitBlt(HDC(), x, y, ImageWidth, ImageHeight, *picture, sx, sy, platform::RasterOp::Or);
}

// Walks the cells from 0. With 32-pixel cells and padding 4, points 0 to 32 are cell 0, 33 to 36
// are a gap and 37 to 68 are cell 1.
int ctrGraphicalImage::CellAlong(int point, int cell_size, int count) const {
    int edge = 0;
    for (int i = 0; i < count; ++i) {
        if (point <= edge + cell_size) return i;  // the pixel just past a cell still counts as it
        if (point <= edge + cell_size + padding_) return -1;
        edge += cell_size + padding_;
    }
    return 0;
}

void ctrGraphicalImage::DispMouseMove(const platform::MouseEvent& event) {
    const bool inside = event.x >= 0 && event.x < Disp().Bounds().w && event.y >= 0 && event.y < Disp().Bounds().h;
    if (!inside) {
        Disp().ReleaseCapture();
        DrawCell(HoverRow, HoverCol, CellLook::Normal);
        Disp().Refresh();
        HoverRow = -1;
        HoverCol = -1;
        (void)Raise(OnMouseLeave);
        return;
    }
    // Capturing the mouse keeps moves coming after the pointer leaves, which is how the leaving is
    // noticed.
    Disp().SetCapture();
    int column = CellAlong(event.x, CellWidth, CellCols);
    int row = CellAlong(event.y, CellHeight, CellRows);
    // A point in a gap, or over a position past the last cell, counts as no cell.
    if (column < 0 || row < 0 || row * CellsPerRow + column >= static_cast<int>(Cells.size())) {
        row = -1;
        column = -1;
    }
    if (row == HoverRow && column == HoverCol) return;

    DrawCell(HoverRow, HoverCol, CellLook::Normal);
    if (row >= 0) {
        // If Raise returns false the method stops here, before the new cell is drawn or recorded
        // and before the refresh.
        if (!Raise(OnSound, ControlSoundKind::MouseMove)) return;
        DrawCell(row, column, CellLook::Hover);
        if (const Cell* cell = FindCell(row * CellsPerRow + column)) {
            const Cell entered = *cell;  // the handler may change the cells
            if (!Raise(OnMouseMove, entered.index, entered.keyword)) return;
        }
    }
    // Stores the new cell, or -1 when the pointer is over no cell.
    HoverRow = static_cast<int16_t>(row);
    HoverCol = static_cast<int16_t>(column);
    Disp().Refresh();
}

void ctrGraphicalImage::DispMouseUp(int button) {
    // The release acts on the hover cell from the last move, with no hit test of its own.
    if (HoverRow < 0 || HoverCol < 0) return;
    const Cell* cell = FindCell(HoverRow * CellsPerRow + HoverCol);
    if (cell == nullptr) return;
    const Cell clicked = *cell;  // the handlers may change the cells
    // The sound comes first for any button; buttons other than left and right raise only the
    // sound.
    if (!Raise(OnSound, ControlSoundKind::Click)) return;
    if (button == platform::kLeftButton) {
        (void)Raise(OnClick, clicked.index, clicked.keyword);
    } else if (button == platform::kRightButton) {
        (void)Raise(OnRightClick, clicked.index, clicked.keyword);
    }
}

}  // namespace ruvo::controls
