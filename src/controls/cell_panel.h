#pragma once
// A grid of equal cells over a picture supplied by the host: VLine rows by HLine columns of
// PanelWidth x PanelHeight pixels, rows and columns counted from 1. Each cell has an enabled
// flag, a selected flag and an optional picture of its own. An enabled cell under the pointer
// gets a one-pixel outline in BorderColor; a click on it toggles its selection, shown as a
// one-pixel ring one pixel inside the cell in SelectedColor. Selections are not exclusive: a host
// that wants one clears the previous cell through PanelSelect. Colours are palette numbers.
//
// SetPanels makes the cell table and sizes the panel; a host calls it before any other cell
// operation. Calls naming a cell outside the table do nothing (PanelSelect reads False), also
// when HLine or VLine were set beyond the table through their plain setters.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/control.h"

namespace ruvo::controls {

class ctrGraphicalPanel final : public Control {
public:
    ctrGraphicalPanel(const ControlServices& services, std::string name, platform::Rect bounds);

    // Moves the panel, keeping its size, makes that place its background point and paints.
    void SetMove(int32_t pLeft, int32_t pTop);
    // Disables and deselects every cell; pictures and texts stay; nothing is redrawn.
    void Clear();
    // The cell's picture and its mask (borrowed; a null mask draws the picture opaque).
    void SetPanelImage(int16_t Row, int16_t Col, const platform::Surface* dcImage, const platform::Surface* dcMask);
    void SetPanelEnabled(int16_t Row, int16_t Col, bool Enabled);
    // Stored only; nothing draws the text.
    void SetPanelText(int16_t Row, int16_t Col, std::string pText);
    // A new table of disabled, unselected cells without pictures, and the panel sized to it. The
    // cell under the pointer goes with the old table.
    void SetPanels(int16_t pVLine, int16_t pHLine, int16_t pPanelWidth, int16_t pPanelHeight);
    // The host's picture (borrowed) and the panel's place in it; nothing is drawn.
    void SetImage(const platform::Surface& dcImage, int16_t pLeft, int16_t pTop);
    // Redraws every cell without outline; the cell under the pointer keeps none until the
    // pointer moves onto another cell.
    void Paint();

    bool PanelSelect(int16_t Row, int16_t Col) const;
    // Stores the flag and redraws the cell at once; raises nothing.
    void PanelSelect(int16_t Row, int16_t Col, bool Selected);

    // Plain stores; colours take effect at the next Paint. BorderFLG, FrameFLG, FrameColor and
    // PanelTextColor are kept and persisted for the layout's sake only.
    bool BorderFLG() const { return border_flg_; }
    void BorderFLG(bool v) { border_flg_ = v; }
    bool FrameFLG() const { return frame_flg_; }
    void FrameFLG(bool v) { frame_flg_ = v; }
    int32_t BorderColor() const { return border_color_; }
    void BorderColor(int32_t v) { border_color_ = v; }
    int32_t FrameColor() const { return frame_color_; }
    void FrameColor(int32_t v) { frame_color_ = v; }
    int32_t SelectedColor() const { return selected_color_; }
    void SelectedColor(int32_t v) { selected_color_ = v; }
    int32_t PanelTextColor() const { return panel_text_color_; }
    void PanelTextColor(int32_t v) { panel_text_color_ = v; }
    int16_t HLine() const { return h_line_; }
    void HLine(int16_t v) { h_line_ = v; }
    int16_t VLine() const { return v_line_; }
    void VLine(int16_t v) { v_line_ = v; }
    int16_t PanelWidth() const { return panel_width_; }
    void PanelWidth(int16_t v) { panel_width_ = v; }
    int16_t PanelHeight() const { return panel_height_; }
    void PanelHeight(int16_t v) { panel_height_ = v; }

    void InitProperties() override;
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;

    // Selected is the cell's new state; a handler that assigns it changes the cell's flag
    // (without a redraw).
    std::function<void(int16_t Row, int16_t Col, bool& Selected)> OnClick;
    // The pointer moved onto another cell, an enabled one.
    std::function<void(int16_t Row, int16_t Col)> OnMouseMove;
    // The pointer left the panel, or moved onto a cell that is not enabled.
    std::function<void()> OnMouseLeave;

private:
    struct PanelCell {
        bool Enabled = false;
        bool Selected = false;
        const platform::Surface* dcImage = nullptr;
        const platform::Surface* dcMask = nullptr;
        std::string Text;
    };

    bool IsPanelInRange(int row, int col) const;
    PanelCell& CellAt(int row, int col) { return Cells[static_cast<size_t>(row) * (table_cols_ + 1) + col]; }
    const PanelCell& CellAt(int row, int col) const {
        return Cells[static_cast<size_t>(row) * (table_cols_ + 1) + col];
    }
    void BuildBorderImage();
    void BuildSelectedImage();
    void LayOverlay(const platform::Surface& image, const platform::Surface& mask, int x, int y);
    void DrawPanelState(int row, int col, bool hover);
    void DrawPanel(int row, int col);
    void DispMouseMove(const platform::MouseEvent& event);
    void DispClick();

    // Rows 0..table_rows_ by columns 0..table_cols_; row 0 and column 0 are never used.
    std::vector<PanelCell> Cells;
    int table_rows_ = 0;
    int table_cols_ = 0;
    int table_generation_ = 0;  // counts the tables SetPanels made
    int16_t BackTop = 0;
    int16_t BackLeft = 0;
    int16_t h_line_ = 5;
    int16_t v_line_ = 5;
    int16_t panel_width_ = 50;
    int16_t panel_height_ = 50;
    int16_t HoverCol = 0;
    int16_t HoverRow = 0;
    int32_t border_color_ = 118;
    int32_t frame_color_ = 0;
    int32_t selected_color_ = 9;
    int32_t panel_text_color_ = 0;
    bool border_flg_ = false;
    bool frame_flg_ = false;
    const platform::Surface* BackHDC = nullptr;
    std::unique_ptr<platform::Surface> SelectedDC;
    std::unique_ptr<platform::Surface> SelectedMaskDC;
    std::unique_ptr<platform::Surface> BorderDC;
    std::unique_ptr<platform::Surface> BorderMaskDC;
};

}  // namespace ruvo::controls
