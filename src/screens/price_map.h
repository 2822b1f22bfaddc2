#pragma once
// clsPriceMap, the market panel of the main screen: a 500 x 150 box holding 5 rows x 5 columns
// of goods, each cell with the good's icon, its current price, an icon for the direction of its
// last change and a bar under it, lit under the pointer. It only shows and reports: the main
// screen decides what pointing at a cell and clicking one do.
//
// The pointer's hit areas are plain 100 x 30 rectangles from the box's corner and do not follow
// the drawn cells: Y 30 already belongs to row 1, whose icons begin at Y 35.

#include <cstdint>
#include <functional>
#include <memory>

#include "economy/mng_item.h"
#include "foundation/image_store.h"
#include "platform/font_library.h"
#include "platform/node.h"
#include "platform/surface.h"

namespace ruvo {

// Where a cell's trend icon is cut from the picture "価格": rising, falling, unchanged.
inline constexpr int16_t kTrendUp = 0;
inline constexpr int16_t kTrendDown = 20;
inline constexpr int16_t kTrendSteady = 40;

class clsPriceMap {
public:
    clsPriceMap(const clsMngItem& items, const clsMngImage& images, platform::FontLibrary& fonts);
    clsPriceMap(const clsPriceMap&) = delete;
    clsPriceMap& operator=(const clsPriceMap&) = delete;
    ~clsPriceMap();

    // Writes every price and trend icon and refreshes the box.
    void DrawAllPrice();
    // Draws the darkened background, the goods icons and the plain bars; once, after SetPicture.
    void LoadImage();
    // Takes the host's box; its mouse comes to this object from then on.
    void SetPicture(platform::Node& pPicture);
    // Releases the mouse and drops the lit bar.
    void MouseLeave();

    // The cell under the pointer; -1, -1 for none.
    int16_t MouseRow() const { return intMouseRow; }
    int16_t MouseCol() const { return intMouseCol; }

    std::function<void(int16_t row, int16_t col)> OnMove;
    std::function<void()> OnLeave;
    // Only for a cell under the pointer: a click after MouseLeave, before the pointer has moved
    // onto a cell again, names no goods and raises nothing.
    std::function<void(int16_t row, int16_t col)> OnClick;

private:
    platform::Point CellOrigin(int row, int col) const;
    void DrawBar(int row, int col, bool lit);
    void DrawMasked(const std::string& picture, int dx, int dy, int w, int h, int sx, int sy);
    void ClearHighlight();
    void picPrice_MouseMove(const platform::MouseEvent& event);
    void picPrice_Click();

    const clsMngItem& items_;
    const clsMngImage& images_;
    platform::FontLibrary& fonts_;
    platform::Node* picPrice = nullptr;
    platform::NodeRef picPriceRef;
    int16_t intPanelLeft = 0;
    int16_t intPanelTop = 0;
    int16_t intPanelWidth = 500;
    int16_t intPanelHeight = 150;
    std::unique_ptr<platform::Surface> hBackDC;
    int16_t intMouseRow = -1;
    int16_t intMouseCol = -1;
    int32_t lngCellSize = 20;
    int32_t lngMarginTop = 5;
    int32_t lngMarginLeft = 5;
    int32_t lngRowGap = 10;
    int32_t lngColPitch = 100;
};

}  // namespace ruvo
