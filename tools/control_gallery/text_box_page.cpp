// The name box in its four looks: empty, holding a name without the focus, holding the focus
// (gold frame, caret) while an input method composes more (underlined at the caret), and
// disabled.

#include "controls/text_box.h"
#include "tools/control_gallery/gallery_pages.h"

namespace ruvo::gallery {

void FillTextBoxPage(GalleryPage& page) {
    page.Background("背景", 50, 40);
    const char* const captions[] = {"empty", "a name, not focused", "focused, composing", "disabled"};
    for (int i = 0; i < 4; ++i) page.Caption(captions[i], 10, 8 + 45 * i);

    const auto place = [&](int i, std::string_view text) -> controls::ctrGraphicalTextBox& {
        const platform::Rect bounds{10, 26 + 45 * i, 200, 25};
        auto& box = controls::PlaceControl<controls::ctrGraphicalTextBox>(page.Host(), page.Services(), "txtStart",
                                                                           bounds);
        box.BackImageCopy(page.Host().Picture(), static_cast<int16_t>(bounds.x), static_cast<int16_t>(bounds.y));
        box.Text(text);
        return box;
    };
    place(0, "");
    place(1, "アレン");
    place(2, "アレン").hWnd().SetFocus();
    page.Tree().Composition("らん");
    place(3, "アレン").Enable(false);
}

}  // namespace ruvo::gallery
