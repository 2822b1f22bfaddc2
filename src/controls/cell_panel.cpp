/*
 * Shows a grid of cells over a piece of the host's background, each with an optional borrowed
 * picture and mask, an Enabled flag and a Selected flag. SetPanels fixes the table and window size
 * and SetImage the background; Paint then rebuilds the hover outline and selection ring overlays
 * and draws every cell. Mouse moves keep the cell under the pointer in HoverRow and HoverCol and
 * outline it when enabled. A click toggles that cell's Selected and hands the result to OnClick.
 * Rows run 1 to VLine and columns 1 to HLine, and every cell access passes IsPanelInRange first.
 */
#include "controls/cell_panel.h"

#include <algorithm>

#include "foundation/dc_drawing.h"

namespace ruvo::controls {

namespace {

// The key colour of the overlay pictures, from which their masks are made.
constexpr uint32_t kOverlayKey = 0x010101;  // RGB(1, 1, 1)

}  // namespace

ctrGraphicalPanel::ctrGraphicalPanel(const ControlServices& services, std::string name, platform::Rect bounds)
    : Control(services, std::move(name), bounds) {
    Disp().OnMouseMove = [this](const platform::MouseEvent& event) { DispMouseMove(event); };
    Disp().OnClick = [this] { DispClick(); };
}

bool ctrGraphicalPanel::IsPanelInRange(int row, int col) const {
    // Both the line counts and the table's size are checked, because ReadProperties can change
    // HLine and VLine after SetPanels while the table keeps its size. After SetPanels(3, 4, ...)
    // rows 1 to 3 and columns 1 to 4 pass, while row 0, used as "no cell", never does.
    return row >= 1 && col >= 1 && row <= v_line_ && col <= h_line_ && row <= table_rows_ && col <= table_cols_;
}

void ctrGraphicalPanel::SetMove(int32_t pLeft, int32_t pTop) {
    MoveWindow(pLeft, pTop, Bounds().w, Bounds().h);
    // The window's place doubles as the offset read from the background picture, and then the
    // whole grid is redrawn.
    BackLeft = static_cast<int16_t>(pLeft);
    BackTop = static_cast<int16_t>(pTop);
    Paint();
}

void ctrGraphicalPanel::Clear() {
    // Only the flags are reset; nothing is redrawn until Paint or a cell's own redraw.
    if (h_line_ == 0 || v_line_ == 0) return;
    for (int row = 1; row <= v_line_; ++row) {
        for (int col = 1; col <= h_line_; ++col) {
            if (!IsPanelInRange(row, col)) continue;
            CellAt(row, col).Enabled = false;
            CellAt(row, col).Selected = false;
        }
    }
}

void ctrGraphicalPanel::SetPanelImage(int16_t Row, int16_t Col, const platform::Surface* dcImage,
                                      const platform::Surface* dcMask) {
    if (!IsPanelInRange(Row, Col)) return;
    // Only pointers are kept, so the pictures must stay valid while the cell can be drawn. Nothing
    // is redrawn here.
    CellAt(Row, Col).dcImage = dcImage;
    CellAt(Row, Col).dcMask = dcMask;
}

void ctrGraphicalPanel::SetPanelEnabled(int16_t Row, int16_t Col, bool Enabled) {
    if (IsPanelInRange(Row, Col)) CellAt(Row, Col).Enabled = Enabled;
}

void ctrGraphicalPanel::SetPanelText(int16_t Row, int16_t Col, std::string pText) {
    if (IsPanelInRange(Row, Col)) CellAt(Row, Col).Text = std::move(pText);
}

void ctrGraphicalPanel::SetPanels(int16_t pVLine, int16_t pHLine, int16_t pPanelWidth, int16_t pPanelHeight) {
    h_line_ = pHLine;
    v_line_ = pVLine;
    panel_height_ = pPanelHeight;
    panel_width_ = pPanelWidth;
    // Negative counts give an empty table.
    table_rows_ = std::max<int>(pVLine, 0);
    table_cols_ = std::max<int>(pHLine, 0);
    Cells.assign(static_cast<size_t>(table_rows_ + 1) * (table_cols_ + 1), PanelCell{});
    // Counted so DispClick can tell whether its handler built a new table.
    ++table_generation_;
    // The cell under the pointer belonged to the old table: forget it, so no later move or
    // click acts on a cell that no longer exists.
    HoverRow = 0;
    HoverCol = 0;
    // The window is sized to the grid, e.g. 5 columns of 50 pixels give 250 wide; nothing is drawn
    // until Paint.
    MoveWindow(Bounds().x, Bounds().y, h_line_ * panel_width_, v_line_ * panel_height_);
}

void ctrGraphicalPanel::SetImage(const platform::Surface& dcImage, int16_t pLeft, int16_t pTop) {
    // Borrowed like the cell pictures, and read at each Paint and each cell redraw.
    BackHDC = &dcImage;
    BackLeft = pLeft;
    BackTop = pTop;
}

void ctrGraphicalPanel::BuildBorderImage() {
    BorderDC = CreateMemoryDC(panel_width_, panel_height_);
    DrawFillRect(*BorderDC, PaletteColor(border_color_), 0, 0, panel_width_, panel_height_);
    // A 50 x 50 cell gets a border-coloured square with the key over (1, 1, 48, 48), leaving a
    // one-pixel outline.
    DrawFillRect(*BorderDC, kOverlayKey, 1, 1, static_cast<int16_t>(panel_width_ - 2),
                 static_cast<int16_t>(panel_height_ - 2));
    BorderMaskDC = CreateMaskDC(*BorderDC, panel_width_, panel_height_, kOverlayKey);
}

void ctrGraphicalPanel::BuildSelectedImage() {
    SelectedDC = CreateMemoryDC(panel_width_, panel_height_);
    DrawFillRect(*SelectedDC, kOverlayKey, 0, 0, panel_width_, panel_height_);
    DrawFillRect(*SelectedDC, PaletteColor(selected_color_), 1, 1, static_cast<int16_t>(panel_width_ - 2),
                 static_cast<int16_t>(panel_height_ - 2));
    // For a 50-pixel cell the selected colour covers (1, 1, 48, 48) and the key (2, 2, 46, 46): a
    // one-pixel ring just inside the hover outline, so both can show at once.
    DrawFillRect(*SelectedDC, kOverlayKey, 2, 2, static_cast<int16_t>(panel_width_ - 4),
                 static_cast<int16_t>(panel_height_ - 4));
    SelectedMaskDC = CreateMaskDC(*SelectedDC, panel_width_, panel_height_, kOverlayKey);
}

void ctrGraphicalPanel::LayOverlay(const platform::Surface& image, const platform::Surface& mask, int x, int y) {
    // The mask goes first with And and the picture then with Or, so the key-coloured parts leave
    // the cell beneath showing.
    platform::BitBlt(HDC(), x, y, mask.Width(), mask.Height(), mask, 0, 0, platform::RasterOp::And);
    platform::BitBlt(HDC(), x, y, image.Width(), image.Height(), image, 0, 0, platform::RasterOp::Or);
}

void ctrGraphicalPanel::Paint() {
    // The overlays are remade on each Paint, so size and colour changes reach them here; before
    // the first Paint they don't exist and cells draw without them.
    BuildBorderImage();
    BuildSelectedImage();
    if (BackHDC != nullptr) {
        platform::BitBlt(HDC(), 0, 0, Disp().Bounds().w, Disp().Bounds().h, *BackHDC, BackLeft, BackTop);
    }
    for (int row = 1; row <= v_line_; ++row) {
        // No cell is drawn hovered here, even the one under the pointer.
        for (int col = 1; col <= h_line_; ++col) DrawPanelState(row, col, false);
    }
    Disp().Refresh();
}

void ctrGraphicalPanel::DrawPanelState(int row, int col, bool hover) {
    if (!IsPanelInRange(row, col)) return;
    const int x = (col - 1) * panel_width_;
    const int y = (row - 1) * panel_height_;
    // The cell's own piece of background is copied first, wiping any earlier overlay; the picture
    // is drawn last, over both overlays.
    if (BackHDC != nullptr) {
        platform::BitBlt(HDC(), x, y, panel_width_, panel_height_, *BackHDC, x + BackLeft, y + BackTop);
    }
    if (hover && BorderDC != nullptr) LayOverlay(*BorderDC, *BorderMaskDC, x, y);
    if (CellAt(row, col).Selected && SelectedDC != nullptr) LayOverlay(*SelectedDC, *SelectedMaskDC, x, y);
    DrawPanel(row, col);
}

void ctrGraphicalPanel::DrawPanel(int row, int col) {
    const PanelCell& cell = CellAt(row, col);
    if (cell.dcImage == nullptr) return;
    int32_t width = 0;
    int32_t height = 0;
    GetDCBitmapSize(*cell.dcImage, width, height);
    // Centred; an odd difference puts the extra pixel right and below. A larger picture shows
    // its top-left cell-sized part; a smaller one is copied only as far as it reaches.
    const int dx = std::max((panel_width_ - width) / 2, 0);
    // A 50-pixel cell with a 33-pixel picture gives (50 - 33) / 2 = 8, so 8 pixels left and 9
    // right.
    const int dy = std::max((panel_height_ - height) / 2, 0);
    const int x = (col - 1) * panel_width_ + dx;
    const int y = (row - 1) * panel_height_ + dy;
    // With a mask the picture is laid through it; without one the cell-sized block is copied
    // whole.
    if (cell.dcMask != nullptr) {
        platform::BitBlt(HDC(), x, y, panel_width_, panel_height_, *cell.dcMask, 0, 0, platform::RasterOp::And);
        platform::BitBlt(HDC(), x, y, panel_width_, panel_height_, *cell.dcImage, 0, 0, platform::RasterOp::Or);
    } else {
        platform::BitBlt(HDC(), x, y, panel_width_, panel_height_, *cell.dcImage, 0, 0);
    }
}

bool ctrGraphicalPanel::PanelSelect(int16_t Row, int16_t Col) const {
    return IsPanelInRange(Row, Col) && CellAt(Row, Col).Selected;
}

void ctrGraphicalPanel::PanelSelect(int16_t Row, int16_t Col, bool Selected) {
    if (!IsPanelInRange(Row, Col)) return;
    CellAt(Row, Col).Selected = Selected;
    DrawPanelState(Row, Col, false);
    // The hovered cell is drawn again with its outline, since DrawPanelState starts from the bare
    // background.
    if (Row == HoverRow && Col == HoverCol) DrawPanelState(Row, Col, true);
    Disp().Refresh();
}

void ctrGraphicalPanel::DispMouseMove(const platform::MouseEvent& event) {
    const bool outside = event.x < 0 || event.x >= Disp().Bounds().w || event.y < 0 || event.y >= Disp().Bounds().h;
    if (outside) {
        Disp().ReleaseCapture();
        // Clears the outline of the last hovered cell; an out-of-range one, such as row 0, draws
        // nothing.
        DrawPanelState(HoverRow, HoverCol, false);
        Disp().Refresh();
        HoverRow = 0;
        HoverCol = 0;
        (void)Raise(OnMouseLeave);
        return;
    }
    Disp().SetCapture();
    // A cell size set to 0 after SetPanels (the window keeps its size) hits no cell.
    const auto col = static_cast<int16_t>(panel_width_ > 0 ? event.x / panel_width_ + 1 : 0);
    const auto row = static_cast<int16_t>(panel_height_ > 0 ? event.y / panel_height_ + 1 : 0);
    // The same cell as before: nothing to redraw or raise.
    if (row == HoverRow && col == HoverCol) return;
    DrawPanelState(HoverRow, HoverCol, false);
    HoverRow = row;
    HoverCol = col;
    if (IsPanelInRange(row, col) && CellAt(row, col).Enabled) {
        DrawPanelState(row, col, true);
        if (!Raise(OnMouseMove, row, col)) return;
    } else {
        // A disabled or out-of-range cell raises MouseLeave, not MouseMove. When Raise reports
        // false here or above, Refresh is skipped.
        if (!Raise(OnMouseLeave)) return;
    }
    Disp().Refresh();
}

void ctrGraphicalPanel::DispClick() {
    // The cell is the one the last mouse move recorded, not the click's own position.
    const int16_t row = HoverRow;
    const int16_t col = HoverCol;
    if (!IsPanelInRange(row, col) || !CellAt(row, col).Enabled) return;
    bool selected = !CellAt(row, col).Selected;
    CellAt(row, col).Selected = selected;
    DrawPanelState(row, col, true);
    Disp().Refresh();
    const int table = table_generation_;
    // OnClick may change selected; its value is written back to the cell below.
    if (!Raise(OnClick, row, col, selected)) return;
    // The handler's answer goes to the cell, unless the handler made a new table meanwhile.
    if (table == table_generation_ && IsPanelInRange(row, col)) CellAt(row, col).Selected = selected;
}

void ctrGraphicalPanel::InitProperties() {
    // Defaults for a new panel; ReadProperties falls back to FrameColor 5 and PanelTextColor 3
    // instead. Neither builds the table, so no cell exists until SetPanels runs.
    border_flg_ = false;
    frame_flg_ = false;
    border_color_ = 118;
    frame_color_ = 0;
    selected_color_ = 9;
    panel_text_color_ = 0;
    h_line_ = 5;
    v_line_ = 5;
    panel_height_ = 50;
    panel_width_ = 50;
}

void ctrGraphicalPanel::ReadProperties(const PropertyBag& bag) {
    // Stored as read and without SetPanels, so the window and table keep their sizes until it is
    // called.
    border_flg_ = bag.ReadBoolean("BorderFLG", false);
    frame_flg_ = bag.ReadBoolean("FrameFLG", false);
    border_color_ = bag.ReadInt32("BorderColor", 118);
    frame_color_ = bag.ReadInt32("FrameColor", 5);
    selected_color_ = bag.ReadInt32("SelectedColor", 9);
    panel_text_color_ = bag.ReadInt32("PanelTextColor", 3);
    h_line_ = bag.ReadInt16("HLine", 5);
    v_line_ = bag.ReadInt16("VLine", 5);
    panel_height_ = bag.ReadInt16("PanelHeight", 50);
    panel_width_ = bag.ReadInt16("PanelWidth", 50);
}

void ctrGraphicalPanel::WriteProperties(PropertyBag& bag) const {
    // Only the look and layout are written; cell pictures, text and flags are not.
    bag.WriteProperty("BorderFLG", border_flg_);
    bag.WriteProperty("FrameFLG", frame_flg_);
    bag.WriteProperty("BorderColor", border_color_);
    bag.WriteProperty("FrameColor", frame_color_);
    bag.WriteProperty("SelectedColor", selected_color_);
    bag.WriteProperty("PanelTextColor", panel_text_color_);
    bag.WriteProperty("HLine", h_line_);
    bag.WriteProperty("VLine", v_line_);
    bag.WriteProperty("PanelWidth", panel_width_);
    bag.WriteProperty("PanelHeight", panel_height_);
}

}  // namespace ruvo::controls
