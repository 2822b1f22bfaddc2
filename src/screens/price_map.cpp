/*
 * Draws the price panel: a five-by-five grid of goods, each with its price, a trend icon and a bar
 * beneath that lights under the pointer. SetPicture takes the host's box and its mouse. LoadImage
 * draws the darkened background and the goods, and keeps that background in hBackDC. DrawAllPrice
 * restores each cell's price and trend area from hBackDC before drawing it anew, so LoadImage must
 * run first. Pointer moves light the bar of the cell under the pointer and raise OnMove, OnLeave
 * or OnClick with its row and column.
 */
#include "screens/price_map.h"

#include "foundation/dc_drawing.h"
#include "foundation/font_text.h"

namespace ruvo {
namespace {

constexpr int kCells = 5;
// Hit cells have a fixed size of 100 by 30, separate from the drawn layout. For example, x 250, y
// 65 hits row 2, column 2.
constexpr int kHitWidth = 100;
constexpr int kHitHeight = 30;
constexpr uint32_t kWhite = 0xFFFFFF;

}  // namespace

clsPriceMap::clsPriceMap(const clsMngItem& items, const clsMngImage& images, platform::FontLibrary& fonts)
    : items_(items), images_(images), fonts_(fonts) {}

clsPriceMap::~clsPriceMap() {
    // The box belongs to the window and may outlive the panel: it must not call back into it.
    if (picPriceRef.Get() != nullptr) {
        picPrice->OnMouseMove = nullptr;
        picPrice->OnClick = nullptr;
    }
}

void clsPriceMap::SetPicture(platform::Node& pPicture) {
    picPrice = &pPicture;
    picPriceRef = pPicture.Ref();
    picPrice->OnMouseMove = [this](const platform::MouseEvent& event) { picPrice_MouseMove(event); };
    picPrice->OnClick = [this] { picPrice_Click(); };
}

// x is margin plus col times pitch; y is margin plus row times the cell size plus the row gap.
platform::Point clsPriceMap::CellOrigin(int row, int col) const {
    return {static_cast<int>(lngMarginLeft + col * lngColPitch),
            static_cast<int>(lngMarginTop + row * lngCellSize + row * lngRowGap)};
}

void clsPriceMap::DrawMasked(const std::string& picture, int dx, int dy, int w, int h, int sx, int sy) {
    platform::Surface& box = picPrice->Picture();
    // The mask picture, named by appending "mask", is ANDed first to clear the shape, then the
    // picture is ORed into it.
    platform::BitBlt(box, dx, dy, w, h, images_.GetImageHDC(picture + "mask"), sx, sy, platform::RasterOp::And);
    platform::BitBlt(box, dx, dy, w, h, images_.GetImageHDC(picture), sx, sy, platform::RasterOp::Or);
}

void clsPriceMap::DrawBar(int row, int col, bool lit) {
    const platform::Point at = CellOrigin(row, col);
    // An 80 by 3 strip just under the cell, taken from source row 3 when lit and row 0 when not.
    DrawMasked("価格", at.x, at.y + lngCellSize, 80, 3, 0, lit ? 3 : 0);
}

void clsPriceMap::LoadImage() {
    // The screen's background under the box, wherever the host placed it.
    const platform::Rect place = picPrice->Bounds();
    // hBackDC is a panel-sized copy of the screen background at the box's place, darkened by half.
    hBackDC = CreateMemoryDC(intPanelWidth, intPanelHeight);
    platform::BitBlt(*hBackDC, 0, 0, intPanelWidth, intPanelHeight, images_.GetImageHDC("背景"), place.x, place.y);
    TintDC(*hBackDC, 0x000000, 50);
    platform::BitBlt(picPrice->Picture(), intPanelLeft, intPanelTop, intPanelWidth, intPanelHeight, *hBackDC, 0, 0);
    for (int row = 0; row < kCells; ++row) {
        for (int col = 0; col < kCells; ++col) {
            const auto image_col = items_.GetProduceLeft(static_cast<int16_t>(row), static_cast<int16_t>(col));
            const auto image_row = items_.GetProduceTop(static_cast<int16_t>(row), static_cast<int16_t>(col));
            // A cell without goods stays empty.
            if (!image_col || !image_row) continue;
            const platform::Point at = CellOrigin(row, col);
            // Goods indices step by 20 pixels in the picture: column 2, row 1 reads from 40, 20.
            DrawMasked("商品一覧", at.x, at.y, lngCellSize, lngCellSize, *image_col * 20, *image_row * 20);
            DrawBar(row, col, false);
        }
    }
    picPrice->Refresh();
}

void clsPriceMap::DrawAllPrice() {
    platform::Surface& box = picPrice->Picture();
    const TextStyle style{"MS UI Gothic", 12, kWhite, false, kFormatRight | kFormatSingleLine | kFormatVCenter, true};
    for (int row = 0; row < kCells; ++row) {
        for (int col = 0; col < kCells; ++col) {
            const auto r = static_cast<int16_t>(row);
            const auto c = static_cast<int16_t>(col);
            if (!items_.GetProduceLeft(r, c)) continue;  // no goods in this cell
            int32_t price = 0;
            int16_t trend = kTrendSteady;
            items_.GetPrice(r, c, price, trend);
            const platform::Point at = CellOrigin(row, col);
            const platform::Rect price_box{at.x + 20, at.y, 40, static_cast<int>(lngCellSize)};
            // The old price is wiped from hBackDC before drawing, so shorter numbers leave no
            // digits behind. The price sits at x + 20, 40 wide, and the trend at x + 60.
            platform::BitBlt(box, price_box.x, price_box.y, price_box.w, price_box.h, *hBackDC, price_box.x, price_box.y);
            DrawFontText(fonts_, box, std::to_string(price), price_box, style);
            const int trend_x = at.x + 60;
            platform::BitBlt(box, trend_x, at.y, lngCellSize, lngCellSize, *hBackDC, trend_x, at.y);
            // The trend value is used directly as the source x in the 価格 picture, at source y 10.
            DrawMasked("価格", trend_x, at.y, lngCellSize, lngCellSize, trend, 10);
        }
    }
    picPrice->Refresh();
}

// -1 in both fields means no bar is lit.
void clsPriceMap::ClearHighlight() {
    if (intMouseRow != -1 && intMouseCol != -1) {
        DrawBar(intMouseRow, intMouseCol, false);
        picPrice->Refresh();
    }
    intMouseRow = -1;
    intMouseCol = -1;
}

// Unlike a move outside the box, this raises no OnLeave.
void clsPriceMap::MouseLeave() {
    if (picPrice == nullptr) return;
    picPrice->ReleaseCapture();
    ClearHighlight();
}

void clsPriceMap::picPrice_MouseMove(const platform::MouseEvent& event) {
    const platform::Rect box = picPrice->Bounds();
    if (event.x < 0 || event.x >= box.w || event.y < 0 || event.y >= box.h) {
        picPrice->ReleaseCapture();
        ClearHighlight();
        if (OnLeave) OnLeave();
        return;
    }
    picPrice->SetCapture();
    const auto col = static_cast<int16_t>(event.x / kHitWidth);
    const auto row = static_cast<int16_t>(event.y / kHitHeight);
    // Moving within the same cell does nothing more.
    if (row == intMouseRow && col == intMouseCol) return;
    if (intMouseRow != -1 && intMouseCol != -1) DrawBar(intMouseRow, intMouseCol, false);
    DrawBar(row, col, true);
    picPrice->Refresh();
    intMouseRow = row;
    intMouseCol = col;
    if (OnMove) OnMove(row, col);
}

void clsPriceMap::picPrice_Click() {
    // A click counts only while a cell is lit.
    if (intMouseRow == -1 || intMouseCol == -1) return;
    if (OnClick) OnClick(intMouseRow, intMouseCol);
}

}  // namespace ruvo
