// The next-turn button in each of its frames: at rest, then frames 1 to 5 as the animation
// reaches them under the pointer, a button clicked while hovered (back at rest), and the blend
// shares 0 and 70 next to the main screen's 30.

#include <iterator>
#include <string>

#include "controls/animated_button.h"
#include "platform/window_message.h"
#include "tools/control_gallery/gallery_pages.h"

namespace ruvo::gallery {

namespace {

constexpr int kColumns = 3;
constexpr uint32_t kTick = 200;

platform::Point PlaceOf(int i) { return {10 + (i % kColumns) * 165, 28 + (i / kColumns) * 70}; }

}  // namespace

void FillAnimatedButtonPage(GalleryPage& page) {
    page.Background("背景", 295, 250);
    const platform::Surface& strip = page.Images().GetImageHDC("NextTurn");
    struct Button {
        std::string caption;
        int16_t blend;
        int frame;  // the frame the animation reaches; 0 at rest
        bool clicked;
    };
    const Button buttons[] = {
        {"at rest (frame 0)", 30, 0, false},
        {"hovered, frame 1", 30, 1, false},
        {"frame 2", 30, 2, false},
        {"frame 3", 30, 3, false},
        {"frame 4", 30, 4, false},
        {"frame 5 (turns back)", 30, 5, false},
        {"clicked while hovered", 30, 3, true},
        {"blend 0 (as drawn)", 0, 0, false},
        {"blend 70", 70, 0, false},
    };
    for (int i = 0; i < static_cast<int>(std::size(buttons)); ++i) {
        page.Caption(buttons[i].caption, PlaceOf(i).x, PlaceOf(i).y - 20, 10);
    }
    // The pointer visits the buttons from the one that must play longest, a tick apart, so that
    // when the clock stops each shows its frame. The capture is taken away after each visit:
    // the pointer never reports leaving, and every button goes on playing until it is clicked.
    platform::Point click_at{-1, -1};
    for (int ticks = 5; ticks >= 0; --ticks) {
        for (int i = 0; i < static_cast<int>(std::size(buttons)); ++i) {
            const Button& button = buttons[i];
            const platform::Point at = PlaceOf(i);
            if (button.frame != ticks) continue;
            auto& control = controls::PlaceControl<controls::ctrGraphicalButton>(page.Host(), page.Services(), button.caption,
                                                                                 platform::Rect{at.x, at.y, 150, 40});
            control.SetButton(page.Host().Picture(), static_cast<int16_t>(at.x), static_cast<int16_t>(at.y), strip, 6,
                              button.blend);
            if (ticks > 0) {
                page.Tree().MouseMove({at.x + 75, at.y + 20});
                page.Tree().ReleaseCapture();
            }
            if (button.clicked) click_at = {at.x + 75, at.y + 20};
        }
        if (ticks > 0) page.RunFor(kTick);
    }
    page.Tree().ButtonDown(platform::kLeftButton, click_at);
    page.Tree().ButtonUp(platform::kLeftButton, click_at);
}

}  // namespace ruvo::gallery
