// The slider as the settings and count dialogs dress it (the gilded thumb, round arrows, a gold
// frame over the darkened background): at its minimum, in the middle, at its maximum, with each
// arrow under the pointer, and disabled, which looks the same but ignores the mouse.

#include "controls/slider.h"
#include "tools/control_gallery/gallery_pages.h"

namespace ruvo::gallery {

void FillSliderPage(GalleryPage& page) {
    page.Background("背景", 200, 150);
    const char* const captions[] = {"min 0", "mid 50", "max 100", "left arrow hovered", "right arrow hovered", "disabled, 30"};
    const int32_t values[] = {0, 50, 100, 20, 80, 30};
    for (int i = 0; i < 6; ++i) page.Caption(captions[i], 10, 8 + 40 * i);

    for (int i = 0; i < 6; ++i) {
        const int top = 26 + 40 * i;
        auto& slider = controls::PlaceControl<controls::ctrGraphicalSlider>(page.Host(), page.Services(), captions[i],
                                                                           platform::Rect{10, top, 300, 20});
        slider.InitProperties();
        slider.SliderImage(&page.Images().GetImageHDC("スクロール"));
        slider.SetUpDownImage(&page.Images().GetImageHDC("スライダー左右"), &page.Images().GetImageHDC("スライダー左右mask"), 40);
        slider.SliderWidth(15);
        slider.BackImageCopy(&page.Host().Picture(), 10, top);
        slider.Value(values[i]);
        if (i == 5) slider.Enabled(false);
    }
    // Each hovered slider holds the mouse until the pointer leaves it; let the first go without a
    // leave, so both arrows show their highlight at once.
    page.Tree().MouseMove({20, 26 + 40 * 3 + 10});
    page.Tree().ReleaseCapture();
    page.Tree().MouseMove({300, 26 + 40 * 4 + 10});
}

}  // namespace ruvo::gallery
