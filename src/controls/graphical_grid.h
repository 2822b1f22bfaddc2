#pragma once
// The grid every list of the game is shown in: an owner-drawn, scrollable table painted over a
// piece of its host's background picture. The background shows through a tint; the columns come
// from the column registry (grid_headers.h); an optional header line carries the captions; cells
// are texts, bars, check boxes or pictures; a scroll thumb appears when the rows do not fit.
//
// Hosts set a grid up in this order: SetScrollBarImage, SetBackImage (or SetMove), properties,
// then per list: SetGrid, every cell through Row, Col, Value and GraphicValue, then Paint (or
// ReLoad when the background picture changed). Property setters never redraw; Paint shows them.
//
// Rows and columns count from 0. A "line" is a display line of Disp counted from 0 at the top;
// line 0 is the header line when the header is shown, and data line j shows row
// TopRow + j - HeaderRows.
//
// Pictures: the host's background and the thumb picture are borrowed and must outlive the grid's
// use of them; the grid's own layers (BackImage, GraphicDC, the highlight and the snapshot) are
// its own.
//
// Checking: with a check column (always column 0), the check state of a row is column 0's text,
// "1" checked. MultiSelect False keeps at most one row checked (CheckedRow); True lets a click
// toggle any row.
//
// Sorting: a header click sorts every row by that column, the column clicked before it as the
// second key; clicking the primary column again reverses the order. Cells that read as numbers
// compare as numbers, others as texts.
//
// Errors the host must not cause (a collection without "header1".."headerN", no shown column,
// more shown columns than DataCols + 1, a check or image cell that is not a whole number, a bar
// column whose scale ends are equal) are GridError exceptions. After a failed SetGrid the grid
// ignores the mouse until a SetGrid succeeds.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "controls/control.h"
#include "controls/grid_headers.h"
#include "foundation/font_text.h"
#include "foundation/subclassing.h"

namespace ruvo::controls {

class GridError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The font of the window a grid is placed on, when the host names none: the controls' face at
// nine points, regular.
clsFont StandardAmbientFont();

// Where the grid lays out its lines and its scroll bar; made by SetGrid and Paint.
struct GridLayout {
    int16_t DataRows = 0;      // highest row index
    int16_t DataCols = 0;      // highest column index of the cells
    int16_t LastShownCol = -1;
    int16_t ColsWidth = 0;
    int16_t HeaderRows = 0;
    int16_t ShownRows = 0;     // display lines, the header line included
    bool HasCheckCol = false;
    int16_t CheckImgWidth = 0;
    int16_t CheckImgHeight = 0;
    int16_t CheckImgLeft = 0;
    int16_t CheckImgTop = 0;
    bool ScrollShown = false;
    int16_t TrackTop = 0;
    int16_t TrackLength = 0;
    double ScrollStep = 0;     // thumb pixels per row
};

// What the pointer is over; hosts read rows through GetColNameData, tests read this.
struct GridPointer {
    int16_t TopRow = 0;
    int16_t HoverLine = -1;
    int16_t HighlightRow = -1;
    int16_t MouseRow = -1;
    int16_t MouseCol = 0;
    bool MouseInside = false;
    bool Hooked = false;
    bool ThumbDragging = false;
};

class ctrGraphicalGridVer2 final : public Control, public SubClassControl {
public:
    ctrGraphicalGridVer2(const ControlServices& services, std::string name, platform::Rect bounds,
                         clsFont ambient_font = StandardAmbientFont());
    ~ctrGraphicalGridVer2() override;

    // ---- Appearance. Setters only keep the value (clamped where noted); Paint shows it.
    bool headerVisible() const { return header_visible_; }
    void headerVisible(bool v) { header_visible_ = v; }
    int16_t RowHeight() const { return row_height_; }
    void RowHeight(int16_t v);  // at least 10
    // Frame lines; 0 draws none. The three frame setters tell the host through OnPropertyChanged.
    int16_t FrameWidth() const { return frame_width_; }
    void FrameWidth(int16_t v);  // negative becomes 0
    int32_t FrameForeColor() const { return frame_fore_color_; }
    void FrameForeColor(int32_t v);
    int32_t FrameBackColor() const { return frame_back_color_; }
    void FrameBackColor(int32_t v);
    int32_t SemiTransColor() const { return semi_trans_color_; }
    void SemiTransColor(int32_t v) { semi_trans_color_ = v; }
    // Per cent of the background kept under the tint.
    int16_t SemiTransAP() const { return semi_trans_ap_; }
    void SemiTransAP(int16_t v);  // 0..100
    int32_t GridCellGraphicColor() const { return graphic_color_; }
    void GridCellGraphicColor(int32_t v) { graphic_color_ = v; }
    int16_t GraphicalCellAP() const { return graphical_cell_ap_; }
    void GraphicalCellAP(int16_t v);  // 0..100
    int32_t GridFontColor() const { return grid_font_color_; }
    void GridFontColor(int32_t v) { grid_font_color_ = v; }
    int32_t HeaderFontColor() const { return header_font_color_; }
    void HeaderFontColor(int32_t v) { header_font_color_ = v; }
    int16_t GridFontSize() const { return grid_font_size_; }
    void GridFontSize(int16_t v);  // at least 9
    int16_t HeaderFontSize() const { return header_font_size_; }
    void HeaderFontSize(int16_t v);  // at least 9
    // Get: the host window's font. Set: Disp's font, whose name and weight both grid fonts take;
    // a face name of 32 bytes or more in the system's code page is a GridError.
    const clsFont& Font() const { return ambient_font_; }
    void Font(const clsFont& font);
    int16_t ScrollWidth() const { return scroll_width_; }
    void ScrollWidth(int16_t v) { scroll_width_ = v; }
    int16_t ScrollFrameWidth() const { return scroll_frame_width_; }
    void ScrollFrameWidth(int16_t v);  // negative becomes 0
    int32_t ScrollFrameColor() const { return scroll_frame_color_; }
    void ScrollFrameColor(int32_t v);
    int32_t ScrollBarColor() const { return scroll_bar_color_; }
    void ScrollBarColor(int32_t v) { scroll_bar_color_ = v; }
    int32_t GridMaskColor() const { return grid_mask_color_; }
    void GridMaskColor(int32_t v) { grid_mask_color_ = v; }
    // Rows per wheel notch (at least 1); with Scrolling not 0 a notch moves the rows \ ScrollChenge.
    int16_t ScrollChenge() const { return scroll_chenge_; }
    void ScrollChenge(int16_t v);
    int32_t Scrolling() const { return scrolling_; }
    void Scrolling(int32_t v) { scrolling_ = v; }
    bool MultiSelect() const { return multi_select_; }
    void MultiSelect(bool v) { multi_select_ = v; }
    bool EnableSort() const { return enable_sort_; }
    void EnableSort(bool v) { enable_sort_ = v; }
    // The grid raises OnSound only while Effect is on.
    bool Effect() const { return effect_; }
    void Effect(bool v) { effect_ = v; }
    bool Active() const { return active_; }
    void Active(bool v) { active_ = v; }

    void InitProperties() override;
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;

    // ---- Layout and drawing.
    void SetBackImage(const platform::Surface* targetHDC, int32_t targetLeft, int32_t targetTop);
    void SetScrollBarImage(const platform::Surface* targetHDC, bool Stretch = false);
    // Lays the grid out empty and unchecked; draws nothing. A RowHeight of 0 keeps the property.
    void SetGrid(const GGVer2HeaderCollection& HeaderCollection, int16_t VisibleRows, int16_t DataRows,
                 int16_t DataCols, int16_t RowHeight = 0);
    // Redraws everything from row 0, sorted by SortCol first when it is a column.
    void Paint(int16_t SortCol = -1, int32_t SortType = 0);
    void ReLoad(const platform::Surface* HDCImage);
    // Moves the grid; its place in the host is its place in the background. Draws nothing new.
    void SetMove(int32_t pLeft, int32_t pTop, bool blRefresh = false);
    void HIDE() override;
    void SHOW() override;

    // ---- Data, selection and checking.
    int16_t Rows() const { return layout_.DataRows; }
    int16_t Row() const { return cur_row_; }
    void Row(int16_t pData);  // ignored above DataRows
    int16_t Col() const { return cur_col_; }
    void Col(int16_t pData);  // ignored above DataCols
    std::string Value() const;
    void Value(std::string pData);  // stores, draws nothing
    void GraphicValue(int16_t pData);  // the bar value of the current cell, draws nothing
    // The first checked row; 0 when none is checked or there is no check column.
    int16_t SelectedRow() const;
    bool Checked(int16_t pRow) const;
    // Checks or unchecks that row, and only that row (in single mode checking it moves the check
    // there), and redraws what changed.
    void Checked(int16_t pRow, bool pData);
    int16_t GetCheckRow() const { return checked_row_; }
    std::string GetData(int16_t pRow, int16_t pCol) const;
    // The row's text in the column whose caption is pColName; empty when there is none.
    std::string GetColNameData(int16_t pRow, std::string_view pColName) const;
    // Stores a text cell and redraws it when it is shown; bar, hidden and check columns are left.
    void SetValue(int16_t pRow, int16_t pCol, std::string Value);

    // ---- Snapshot for composing the picture under a dialog: Disp's picture with the thumb. The
    // grid keeps it until DropSnapshot or the next TakeSnapshot.
    platform::Surface& TakeSnapshot();
    void DropSnapshot() { snapshot_.reset(); }
    const platform::Surface* Snapshot() const { return snapshot_.get(); }

    // ---- The wheel, through the subclassing service while the pointer is over the rows.
    platform::Node& hWnd() override { return Disp(); }
    int32_t WindowProc(platform::Node& hwnd, uint32_t uMsg, uint32_t wParam, int32_t lParam) override;
    void SubClassEnding();
    static int32_t HIWORD(int32_t lngVal) { return lngVal / 65536; }
    static int32_t LOWORD(int32_t lngVal) { return lngVal % 65536; }

    const GridLayout& Layout() const { return layout_; }
    const GridPointer& Pointer() const { return pointer_; }
    // The thumb window, hidden while the rows fit.
    const platform::Node& ScrollThumb() const { return *scroll_; }

    // ---- Events.
    std::function<void(int16_t SelectRow, int16_t DataCols)> OnRowSelect;
    std::function<void(int16_t MouseRow, int16_t DataCols)> OnMouseSelect;
    std::function<void(ControlSoundKind SoundType)> OnSound;
    std::function<void()> OnMouseLeave;
    std::function<void(int16_t CheckedRow)> OnCheckRowChange;
    std::function<void()> OnSortStart;
    std::function<void()> OnSortEnd;
    // A persisted property changed ("FrameWidth", "FrameForeColor", "FrameBackColor").
    std::function<void(std::string_view name)> OnPropertyChanged;

private:
    struct Pen {
        int16_t width;
        uint32_t rgb;
    };
    // A font the grid draws with: points (0: the default) and weight.
    struct GridFontChoice {
        int16_t points;
        bool bold;
    };

    // Properties and their pens and fonts.
    void ApplyDispFont(const clsFont& font);
    void RebuildFramePen();
    void RebuildFrameBackPen();
    void RebuildScrollFramePen();
    std::optional<Pen> MakePen(int16_t width, int32_t color) const;
    GridFontChoice MakeFont(int16_t points) const;
    void NotifyChanged(std::string_view name);

    // Layout and drawing.
    const clsGGVer2Header& Column(int k) const { return *shown_[static_cast<size_t>(k)]; }
    [[noreturn]] void FailSetGrid(const std::string& problem);
    platform::Rect CellRect(int k, int line) const;
    void DrawBackground();
    void DrawGridLines();
    void DrawHeader();
    void DrawScrollBar();
    void BuildHighlight();
    void DrawRows(int16_t top_row);
    void RedrawRows(int16_t top_row);
    // Disp becomes BackImage again: the tinted background with its lines, header and track.
    void RestoreDisp();
    void DrawCells(int first_line, int last_line, int top_row);
    void DrawCellText(platform::Surface& dc, const std::string& text, platform::Rect rect, int32_t kind,
                      const GridFontChoice& font, int32_t color);
    void DrawStripPicture(const platform::Surface* image, const platform::Surface* mask, int sy, int w, int h,
                          int dx, int dy);
    void PlaceThumb(int top);

    // Data and checking.
    bool OnScreen(int row) const;
    int LineOfRow(int row) const { return row - pointer_.TopRow + layout_.HeaderRows; }
    bool RowChecked(int row) const;
    int32_t CellWhole(int col, int row) const;
    void DrawCheckCell(int line, int row);
    void Highlight(int line);
    void Unhighlight(int line, bool refresh);
    void RowClick();

    // Sorting.
    void HeaderClick();
    void UpdateSortKeys(int16_t column);
    void SortRows();

    // Mouse.
    void DispMouseMove(const platform::MouseEvent& e);
    void DispClick();
    void StartWheel();
    void ScrollByWheel(int32_t delta);
    void ThumbMouseDown(const platform::MouseEvent& e);
    void ThumbMouseMove();
    void ThumbMouseUp();

    clsFont ambient_font_;
    clsFont disp_font_;

    // Properties.
    bool header_visible_ = false;
    int16_t row_height_ = 0;
    int16_t frame_width_ = 0;
    int32_t frame_fore_color_ = 0;
    int32_t frame_back_color_ = 0;
    int32_t semi_trans_color_ = 0;
    int16_t semi_trans_ap_ = 0;
    int32_t graphic_color_ = 0;
    int16_t graphical_cell_ap_ = 0;
    int32_t grid_font_color_ = 0;
    int32_t header_font_color_ = 0;
    int16_t grid_font_size_ = 0;
    int16_t header_font_size_ = 0;
    int16_t scroll_width_ = 0;
    int16_t scroll_frame_width_ = 0;
    int32_t scroll_frame_color_ = 0;
    int32_t scroll_bar_color_ = 0;
    int32_t grid_mask_color_ = 0;
    int16_t scroll_chenge_ = 0;
    int32_t scrolling_ = 0;
    bool multi_select_ = false;
    bool enable_sort_ = false;
    bool effect_ = false;
    bool active_ = false;

    std::optional<Pen> frame_pen_;
    std::optional<Pen> frame_back_pen_;
    std::optional<Pen> scroll_frame_pen_;
    GridFontChoice grid_font_{0, false};
    GridFontChoice header_font_{0, false};

    // Borrowed pictures.
    const platform::Surface* back_hdc_ = nullptr;
    int32_t back_left_ = 0;
    int32_t back_top_ = 0;
    const platform::Surface* scroll_image_ = nullptr;
    bool scroll_stretch_ = false;

    // The grid's own layers.
    platform::Node* scroll_;
    std::unique_ptr<platform::Surface> back_image_;
    std::unique_ptr<platform::Surface> graphic_dc_;
    std::unique_ptr<platform::Surface> highlight_dc_;
    std::unique_ptr<platform::Surface> highlight_mask_dc_;
    std::unique_ptr<platform::Surface> snapshot_;

    // The model.
    GridLayout layout_;
    GridPointer pointer_;
    GGVer2HeaderCollection headers_;
    std::vector<std::vector<std::string>> cell_text_;   // [column][row]
    std::vector<std::vector<int16_t>> cell_graphic_;    // [column][row]
    std::vector<int16_t> col_width_;
    std::vector<int> col_left_;  // left edge of each shown column, and ColsWidth after the last
    std::vector<const clsGGVer2Header*> shown_;  // the definitions of the shown columns, held by headers_
    int16_t cur_row_ = 0;
    int16_t cur_col_ = 0;
    int16_t checked_row_ = -1;
    int16_t prev_top_row_ = 0;
    float last_mouse_x_ = 0;
    float drag_start_y_ = 0;
    bool setup_busy_ = false;

    // Sorting: the keys ("header" and the column), the primary first.
    std::vector<std::string> sort_keys_;
    std::string last_sort_key_;
    static constexpr size_t kSortKeysMax = 2;
    int32_t sort_type_ = 0;
    bool sort_busy_ = false;
};

}  // namespace ruvo::controls
