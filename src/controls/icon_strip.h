#pragma once
// A small menu of picture cells in rows of a fixed number of cells. Each cell has an index and a
// keyword and is drawn from an image sheet through a mask sheet, with a hover sheet for the look
// under the mouse; the strip reports the cell under the mouse and clicks on cells with both, and
// always raises Sound (1 on moving onto a cell, 0 on a release over one) before those events.
//
// A cell's place follows from its index, not from the order cells were added: index k sits in
// row k \ CellsPerRow, column k mod CellsPerRow, and Paint draws positions 0 to n - 1 for n
// cells, so a cell whose index is n or more is never drawn and cannot be hovered.
//
// Set-up: SetMove, SetImage, SetDisp, Padding and one SetKeyword per cell only store; Paint lays
// the strip out in its final size and draws it. An empty strip is 0 x 0 pixels.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/control.h"

namespace ruvo::controls {

class ctrGraphicalImage final : public Control {
public:
    ctrGraphicalImage(const ControlServices& services, std::string name, platform::Rect bounds);

    // Moves the strip, keeping its size, and makes that place its background point too.
    void SetMove(int32_t lngLeft, int32_t lngTop);
    // Removes every cell; nothing is redrawn and the hover cell stays.
    void Clear();
    // Releases the mouse and drops the hover look; raises nothing.
    void MouseLeave();
    void Paint();
    // The image, mask and hover sheets (borrowed) and the size of one image in them.
    void SetImage(const platform::Surface& phdcBase, const platform::Surface& phdcMask, const platform::Surface& phdcMove,
                  int16_t pImageWidth, int16_t pImageHeight);
    // The background picture (borrowed) and the strip's place in it, which need not be its place
    // in the host; the cells per row and the cell size.
    void SetDisp(const platform::Surface& phdcBackGround, int16_t pLeft, int16_t pTop, int16_t pCols,
                 int16_t pCellWidth, int16_t pCellHeight);
    // Updates the first cell of that index, or adds a cell at the end.
    void SetKeyword(int16_t Index, std::string Keyword, int16_t pImageRow, int16_t pImageCol);
    // The gap between neighbouring cells, both ways; takes effect at the next Paint.
    int16_t Padding() const { return padding_; }
    void Padding(int16_t v) { padding_ = v; }

    std::function<void(int16_t Index, const std::string& Keyword)> OnMouseMove;
    std::function<void(int16_t Index, const std::string& Keyword)> OnClick;
    std::function<void(int16_t Index, const std::string& Keyword)> OnRightClick;
    std::function<void()> OnMouseLeave;
    std::function<void(ControlSoundKind SoundType)> OnSound;

private:
    struct Cell {
        int16_t index;
        std::string keyword;
        int16_t image_row;
        int16_t image_col;
    };
    enum class CellLook { Normal = 1, Hover = 2 };

    const Cell* FindCell(int index) const;
    void DrawCell(int row, int column, CellLook look);
    // The cell position along one axis for a point, -1 in a gap.
    int CellAlong(int point, int cell_size, int count) const;
    void DispMouseMove(const platform::MouseEvent& event);
    void DispMouseUp(int button);

    int16_t padding_ = 0;
    const platform::Surface* BackHDC = nullptr;
    int16_t BackLeft = 0;
    int16_t BackTop = 0;
    int16_t CellsPerRow = 0;
    int16_t CellWidth = 0;
    int16_t CellHeight = 0;
    const platform::Surface* BaseDC = nullptr;
    const platform::Surface* MaskDC = nullptr;
    const platform::Surface* MoveDC = nullptr;
    int16_t ImageWidth = 0;
    int16_t ImageHeight = 0;
    int16_t CellRows = 0;
    int16_t CellCols = 0;
    int16_t HoverRow = 0;
    int16_t HoverCol = 0;
    std::vector<Cell> Cells;
};

}  // namespace ruvo::controls
