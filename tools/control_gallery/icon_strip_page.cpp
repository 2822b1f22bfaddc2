// The icon strip as the main screen's menu (seven cells of 70 x 30, four to a row, 3 pixels
// apart) resting and with a cell under the mouse, and as the area screen's sub-menu (cells of
// 50 x 25).

#include "controls/icon_strip.h"
#include "tools/control_gallery/gallery_pages.h"

namespace ruvo::gallery {

namespace {

// Places a seven-cell strip. The cells are 70 x 30, four to a row, and SetKeyword gives cell i its
// command and image index i. With padding 3 a cell's left is left + (i % 4) * 73.
controls::ctrGraphicalImage& MainMenu(GalleryPage& page, int16_t left, int16_t top) {
    static const char* const kCommands[] = {"人事", "建設", "倉庫", "アイテム", "王国", "研究", "システム"};
    auto& menu = controls::PlaceControl<controls::ctrGraphicalImage>(page.Host(), page.Services(), "menu",
                                                                     platform::Rect{left, top, 10, 10});
    menu.SetMove(left, top);
    menu.SetImage(page.Images().GetImageHDC("メニュBase"), page.Images().GetImageHDC("メニュBasemask"),
                  page.Images().GetImageHDC("メニュMove"), 70, 30);
    menu.SetDisp(page.Host().Picture(), left, top, 4, 70, 30);
    menu.Padding(3);
    for (int16_t i = 0; i < 7; ++i) menu.SetKeyword(i, kCommands[i], 0, i);
    menu.Paint();
    return menu;
}

}  // namespace

void FillIconStripPage(GalleryPage& page) {
    page.Background("背景", 100, 240);
    page.Caption("main menu", 10, 8, 10);
    page.Caption("under the mouse: cell 2", 320, 8, 10);
    page.Caption("area sub-menu", 10, 112, 10);
    page.Caption("under the mouse: cell 1", 320, 112, 10);

    MainMenu(page, 10, 30);
    MainMenu(page, 320, 30);
    // 320 + 2 * 73 + 30 = 496, so the pointer lands 30 pixels into cell 2 of the right-hand menu,
    // 12 pixels down.
    page.PointAt({320 + 2 * 73 + 30, 30 + 12});

    // Two identical sub-menus. Only the right one gets the pointer, below.
    for (const int16_t left : {10, 320}) {
        auto& sub = controls::PlaceControl<controls::ctrGraphicalImage>(page.Host(), page.Services(), "sub",
                                                                        platform::Rect{left, 134, 10, 10});
        sub.SetMove(left, 134);
        sub.SetImage(page.Images().GetImageHDC("サブメニュBase"), page.Images().GetImageHDC("サブメニュBasemask"),
                     page.Images().GetImageHDC("サブメニュMove"), 50, 25);
        sub.SetDisp(page.Host().Picture(), left, 134, 4, 50, 25);
        sub.Padding(3);
        sub.SetKeyword(0, "人物一覧", 0, 0);
        sub.SetKeyword(1, "探索", 0, 1);
        sub.SetKeyword(2, "登用", 0, 2);
        sub.Paint();
    }
    // The sub-menu's stride is 50 + 3 = 53, so x = 393 is 20 pixels into cell 1 of the right
    // strip, and y = 144 is 10 pixels down.
    page.PointAt({320 + 53 + 20, 134 + 10});
}

}  // namespace ruvo::gallery
