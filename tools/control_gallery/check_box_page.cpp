// The check box with the settings dialog's picture "チェック": off, on, disabled while on, with
// an outline (as hosts draw one under the mouse), a centred bold caption.

#include "controls/check_box.h"
#include "tools/control_gallery/gallery_pages.h"

namespace ruvo::gallery {

namespace {

// One look of the check box: the caption written above it, the text the box shows, its value and
// enabled state, the outline width given to FlameWidth, the format given to TextFormat and whether
// the text is bold.
struct CheckLook {
    const char* caption;
    const char* text;
    bool value;
    bool enabled;
    int16_t outline;
    int32_t format;
    bool bold;
};

}  // namespace

void FillCheckBoxPage(GalleryPage& page) {
    page.Background("背景", 300, 200);
    // Both loops below count exactly six looks, so a new row needs their bounds raised too. The
    // looks lie in three columns 150 apart and rows 68 apart, e.g. look 4 (centred, bold) has its
    // caption at (160, 80) and its box at (160, 102).
    const CheckLook looks[] = {
        {"off", "表示しない", false, true, 0, 1, false},
        {"on", "表示する", true, true, 0, 1, false},
        {"disabled, on", "表示する", true, false, 0, 1, false},
        {"outlined", "効果音", true, true, 1, 1, false},
        {"centred, bold", "音楽", false, true, 0, 2, true},
        {"right, 16 pt", "自動売却", true, true, 0, 3, false},
    };
    // Captions are drawn first, since each box copies the host's picture under it when it is set
    // up.
    for (int i = 0; i < 6; ++i) page.Caption(looks[i].caption, 10 + (i % 3) * 150, 12 + (i / 3) * 68, 10);
    const platform::Surface& strip = page.Images().GetImageHDC("チェック");
    const platform::Surface& mask = page.Images().GetImageHDC("チェックmask");
    for (int i = 0; i < 6; ++i) {
        const CheckLook& look = looks[i];
        const auto left = static_cast<int16_t>(10 + (i % 3) * 150);
        const auto top = static_cast<int16_t>(34 + (i / 3) * 68);
        auto& box = controls::PlaceControl<controls::ctrGraphicalCheck>(page.Host(), page.Services(), look.caption,
                                                                        platform::Rect{left, top, 10, 10});
        box.InitProperties();
        box.SetPos(left, top, 140, 22);
        box.TextColor(0xFFFFFF);
        box.FlameColor(0x00D7FF);  // gold
        box.TextFormat(look.format);
        box.TextBold(look.bold);
        // Only the sixth look ("right, 16 pt") changes the font size; the others keep the size
        // InitProperties gives them.
        if (i == 5) box.FontSize(16);
        box.SetImage(page.Host().Picture(), left, top, strip, mask);
        box.Text(look.text);
        box.Value(look.value);
        // Only the "outlined" look has a width of 1; 0 leaves the others without an outline.
        box.FlameWidth(look.outline);
        // The "disabled, on" look is given its value before it is disabled, so it shows as checked
        // and disabled.
        box.Enable(look.enabled);
    }
}

}  // namespace ruvo::gallery
