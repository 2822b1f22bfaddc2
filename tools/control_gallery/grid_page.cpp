// The list grid with every cell kind: above, a list sorted by two header clicks (kinds, then
// counts within a kind) with one row checked and the pointer resting on a row; below, a list
// that lets several rows be checked.

#include <string>
#include <vector>

#include "controls/graphical_grid.h"
#include "controls/grid_headers.h"
#include "tools/control_gallery/gallery_pages.h"

namespace ruvo::gallery {

namespace {

using controls::clsGGVer2Headers;
using controls::ctrGraphicalGridVer2;

// One sample row: name and kind go into their cells as they are, count as decimal text, and
// progress both as text with "%" and as the bar's graphic value.
struct GoodsRow {
    const char* name;
    int count;
    int progress;
    const char* kind;
};

// Twelve rows; PlaceGrid reads the first `rows` of them by index, so no grid may ask for more than
// twelve.
const std::vector<GoodsRow> kRows{
    {"小麦", 120, 80, "農産"}, {"鉄鉱石", 35, 20, "鉱物"}, {"羊毛", 60, 55, "畜産"},  {"葡萄酒", 12, 95, "農産"},
    {"銅鉱石", 48, 40, "鉱物"}, {"チーズ", 60, 30, "畜産"}, {"大麦", 75, 65, "農産"},  {"銀鉱石", 7, 10, "鉱物"},
    {"革", 22, 70, "畜産"},    {"果物", 75, 45, "農産"},  {"石炭", 150, 100, "鉱物"}, {"蜂蜜", 9, 15, "畜産"},
};

// Builds a grid at (left, top), styles it, takes the columns registered under "品目", writes `rows`
// rows of kRows and paints. SetGrid gets rows - 1 (11 for the first grid's twelve rows), and its
// last argument 22 matches kRowHeight, which FillGridPage uses to aim its clicks.
ctrGraphicalGridVer2& PlaceGrid(GalleryPage& page, const clsGGVer2Headers& registry, int left, int top, bool multi,
                                int rows, int visible) {
    platform::Surface& back = page.Host().Picture();
    auto& grid = controls::PlaceControl<ctrGraphicalGridVer2>(page.Host(), page.Services(), "grid",
                                                              platform::Rect{left, top, 10, 10});
    grid.InitProperties();
    grid.FrameWidth(1);
    grid.FrameForeColor(3);
    grid.FrameBackColor(4);
    grid.ScrollFrameWidth(1);
    grid.ScrollFrameColor(1);
    grid.SemiTransAP(50);
    grid.GridFontSize(12);
    grid.HeaderFontSize(12);
    grid.SetScrollBarImage(&page.Images().GetImageHDC("スクロール"));
    grid.SetBackImage(&back, left, top);
    grid.MultiSelect(multi);
    grid.SetGrid(registry.GetHeaders("品目"), static_cast<int16_t>(visible), static_cast<int16_t>(rows - 1), 6, 22);
    for (int r = 0; r < rows; ++r) {
        const GoodsRow& row = kRows[static_cast<size_t>(r)];
        // One value per registered column, in Add2 order. For r = 3 this gives {"0", "葡萄酒", "12",
        // "95%", "農産", "3", "4"}: an unchecked box, the image column cycling 0..4, and the hidden
        // ID counting from 1.
        const std::vector<std::string> cells{"0", row.name, std::to_string(row.count), std::to_string(row.progress) + "%",
                                             row.kind, std::to_string(r % 5), std::to_string(r + 1)};
        grid.Row(static_cast<int16_t>(r));
        // The 7 must equal the number of Add2 calls in FillGridPage, since cells is indexed by
        // column.
        for (int c = 0; c < 7; ++c) {
            grid.Col(static_cast<int16_t>(c));
            grid.Value(cells[static_cast<size_t>(c)]);
        }
        // Column 3 is the "進み" bar; besides its text it gets the raw progress as the value the bar
        // draws.
        grid.Col(3);
        grid.GraphicValue(static_cast<int16_t>(row.progress));
    }
    grid.Paint();
    return grid;
}

// A click as the window delivers one: the pointer moves there, presses and releases.
void Click(GalleryPage& page, platform::Point at) {
    page.Tree().MouseMove(at);
    page.Tree().ButtonDown(platform::kLeftButton, at);
    page.Tree().ButtonUp(platform::kLeftButton, at);
}

}  // namespace

void FillGridPage(GalleryPage& page) {
    page.Background("背景", 120, 60);
    page.Caption("sorted by 種類, then 数; one row checked; hover", 10, 6);
    page.Caption("several rows checked", 10, 238);

    const platform::Surface& check = page.Images().GetImageHDC("チェック");
    const platform::Surface& check_mask = page.Images().GetImageHDC("チェックmask");
    const platform::Surface& goods = page.Images().GetImageHDC("商品一覧");
    const platform::Surface& goods_mask = page.Images().GetImageHDC("商品一覧mask");
    // Column lefts follow from the widths 25, 100, 55, 101, 60, 30 and 0: 0, 25, 125, 180, 281,
    // 341 and 371. The header() offsets below are two of these lefts.
    clsGGVer2Headers registry;
    registry.SetCheckImage(&check, &check_mask, 10, 20);
    registry.Add2("品目", "", controls::kCellCheck, 25, 0, 0, nullptr, nullptr);
    registry.Add2("品目", "品名", controls::kCellTextLeft, 100, 0, 0, nullptr, nullptr);
    registry.Add2("品目", "数", controls::kCellTextRight, 55, 0, 0, nullptr, nullptr);
    registry.Add2("品目", "進み", controls::kCellBar, 101, 0, 100, nullptr, nullptr);
    registry.Add2("品目", "種類", controls::kCellTextCentre, 60, 0, 0, nullptr, nullptr);
    registry.Add2("品目", "絵", controls::kCellImage, 30, 20, 20, &goods, &goods_mask);
    registry.Add2("品目", "ID", controls::kCellHidden, 0, 0, 0, nullptr, nullptr);

    constexpr int kLeft = 10;
    constexpr int kTop = 28;
    constexpr int kRowHeight = 22;
    PlaceGrid(page, registry, kLeft, kTop, false, 12, 9);
    // header(125) gives {145, 38}, 10 pixels into the 数 header.
    const auto header = [&](int column_left) { return platform::Point{kLeft + column_left + 10, kTop + 10}; };
    // line(3) gives {70, 105}. line(0) would fall at the header clicks' height, so n counts rows
    // below the header from 1. x = 70 lies in the 品名 column's span of 25 to 125.
    const auto line = [&](int n) { return platform::Point{kLeft + 60, kTop + n * kRowHeight + 11}; };
    Click(page, header(125));   // 数
    Click(page, header(281));   // 種類: the primary key now, 数 the second
    Click(page, line(3));       // check the third row
    page.Tree().MouseMove(line(5));  // and rest on the fifth

    // The second grid is multi-select and holds six rows. Its checks are set directly rather than
    // by clicks.
    auto& multi = PlaceGrid(page, registry, kLeft, 260, true, 6, 8);
    for (int16_t row : {0, 2, 3}) multi.Checked(row, true);
}

}  // namespace ruvo::gallery
