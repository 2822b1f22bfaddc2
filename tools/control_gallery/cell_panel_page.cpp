// The cell panel as the sortie dialog hosts it: 3 rows of 5 cells of 80 x 80 over the formation
// pictures, which the host draws into its own picture; 13 cells enabled, one selected (aqua
// ring) and the pointer resting on another (pink outline).

#include <memory>

#include "controls/cell_panel.h"
#include "foundation/dc_drawing.h"
#include "tools/control_gallery/gallery_pages.h"

namespace ruvo::gallery {

void FillCellPanelPage(GalleryPage& page) {
    page.Background("背景", 150, 100);
    page.Caption("(1, 2) selected, the pointer on (2, 3); (3, 4), (3, 5) disabled", 10, 8, 10);

    constexpr int16_t kLeft = 20;
    constexpr int16_t kTop = 40;
    // The host draws the formation pictures into its own picture, where the panel lies.
    const platform::Surface& pictures = page.Images().GetImageHDC("陣形一覧");
    const platform::Surface& masks = page.Images().GetImageHDC("陣形一覧mask");
    platform::Surface& host = page.Host().Picture();
    for (int n = 0; n < 13; ++n) {
        const int x = kLeft + (n % 5) * 80;
        const int y = kTop + (n / 5) * 80;
        platform::BitBlt(host, x, y, 80, 80, masks, n * 80, 0, platform::RasterOp::And);
        platform::BitBlt(host, x, y, 80, 80, pictures, n * 80, 0, platform::RasterOp::Or);
    }

    auto& panel = controls::PlaceControl<controls::ctrGraphicalPanel>(page.Host(), page.Services(), "formation",
                                                                      platform::Rect{kLeft, kTop, 10, 10});
    panel.InitProperties();
    panel.SetPanels(3, 5, 80, 80);
    panel.SetImage(host, kLeft, kTop);
    panel.SetMove(kLeft, kTop);
    for (int16_t n = 1; n <= 13; ++n) {
        panel.SetPanelEnabled(static_cast<int16_t>((n - 1) / 5 + 1), static_cast<int16_t>((n - 1) % 5 + 1), true);
    }
    panel.Paint();
    panel.PanelSelect(1, 2, true);
    page.PointAt({kLeft + 2 * 80 + 40, kTop + 80 + 40});
}

}  // namespace ruvo::gallery
