// The label button in each of its looks, as the title screen's buttons are designed: blue,
// green under the mouse, orange when selected, black at half when disabled, a gold frame and a
// white caption.

#include "controls/label_button.h"
#include "tools/control_gallery/gallery_pages.h"

namespace ruvo::gallery {

namespace {

// The settings of one label cell. frame_width and alignment go to the control unchanged; the
// captions pair alignment 1 with "left" and 3 with "right".
struct LabelLook {
    const char* caption;
    const char* text;
    bool selected;
    bool enabled;
    bool hovered;
    int16_t frame_width;
    int32_t alignment;
    bool bold;
};

}  // namespace

void FillLabelButtonPage(GalleryPage& page) {
    page.Background("背景", 100, 330);
    const LabelLook looks[] = {
        {"normal", "始めから", false, true, false, 1, 2, false},
        {"under the mouse", "続きから", false, true, true, 1, 2, false},
        {"selected", "はい", true, true, false, 1, 2, false},
        {"disabled", "いいえ", false, false, false, 1, 2, false},
        {"selected + mouse", "戻る", true, true, true, 1, 2, false},
        {"disabled + selected", "戻る", true, false, false, 1, 2, false},
        {"frame 2, left, bold", "決定", false, true, false, 2, 1, true},
        {"no frame, right", "中止", false, true, false, 0, 3, false},
    };
    // Captions go in a first pass, labels in a second. The grid has four per row, 152 pixels
    // apart, and rows 80 apart: i = 5 gives left 162 and top 110, with its caption 22 pixels
    // above.
    for (int i = 0; i < 8; ++i) {
        const int left = 10 + (i % 4) * 152;
        const int top = 30 + (i / 4) * 80;
        page.Caption(looks[i].caption, left, top - 22, 10);
    }
    for (int i = 0; i < 8; ++i) {
        const LabelLook& look = looks[i];
        const int left = 10 + (i % 4) * 152;
        const int top = 30 + (i / 4) * 80;
        auto& label = controls::PlaceControl<controls::ctrGraphicalLabelLite>(page.Host(), page.Services(), look.caption,
                                                                               platform::Rect{left, top, 140, 25});
        label.InitProperties();
        label.FontColor(3);
        label.FrameWidth(look.frame_width);
        label.TextAlignment(look.alignment);
        label.FontBold(look.bold);
        label.SetLeft(left);
        label.SetTop(top);
        // Copies the host picture at the label's own position after that position is set, so the
        // background under the label matches the spot it covers.
        label.BackImageCopy(page.Host().Picture(), static_cast<int16_t>(left), static_cast<int16_t>(top));
        label.Text(look.text);
        label.Selected(look.selected);
        label.Enable(look.enabled);
        // Only looks 1 and 4 are hovered. Each gets a PointAt 20 and 10 pixels inside its 140 x 25
        // box.
        if (look.hovered) page.PointAt({left + 20, top + 10});
    }
}

}  // namespace ruvo::gallery
