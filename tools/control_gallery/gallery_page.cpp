/*
 * Builds a gallery page around a node tree driven by a virtual clock. The constructor wires the
 * clock, tree, control services and a host node covering the whole page. Background and Caption
 * paint straight into the host's picture, PointAt and RunFor drive input and timers, and Compose
 * renders the whole tree into a fresh framebuffer.
 */
#include "tools/control_gallery/gallery_page.h"

#include <algorithm>

#include "foundation/font_text.h"

namespace ruvo::gallery {

// Members start in declaration order, so clock_ exists before tree_ uses it and subclassing_
// before services_ borrows it.
GalleryPage::GalleryPage(clsMngImage& images, platform::FontLibrary& fonts, int width, int height)
    : images_(images),
      fonts_(fonts),
      tree_(clock_, width, height),
      services_{fonts_, tree_.Timers(), *this, subclassing_},
      host_(tree_.Root().AddChild("host", {0, 0, width, height})) {}

// The area copied is the host's own size, taken from (left, top) in the source picture.
void GalleryPage::Background(std::string_view picture, int left, int top) {
    const platform::Surface& source = images_.GetImageHDC(std::string(picture));
    platform::BitBlt(host_.Picture(), 0, 0, host_.Bounds().w, host_.Bounds().h, source, left, top);
}

void GalleryPage::Caption(std::string_view text, int x, int y, int size) {
    // The shadow is drawn one pixel down and right in dark grey, then the white text over it; the
    // rect runs to the page's right edge.
    const int height = FontCellHeight(size) + 2;
    const platform::Rect rect{x, y, host_.Bounds().w - x, height};
    const int32_t format = GetDrawTextFormat(1, true, 0);
    DrawFontText(fonts_, host_.Picture(), text, {rect.x + 1, rect.y + 1, rect.w, rect.h},
                 TextStyle{"MS UI Gothic", size, 0x202020, true, format, true});
    DrawFontText(fonts_, host_.Picture(), text, rect, TextStyle{"MS UI Gothic", size, 0xFFFFFF, true, format, true});
}

void GalleryPage::PointAt(platform::Point at) {
    tree_.MouseMove(at);
    tree_.ReleaseCapture();
}

platform::Surface& GalleryPage::Keep(std::unique_ptr<platform::Surface> picture) {
    kept_.push_back(std::move(picture));
    return *kept_.back();
}

// The clock moves in steps of at most 10 ms, pumping the timers after each, e.g. 25 ms runs as 10,
// 10 and 5.
void GalleryPage::RunFor(uint32_t milliseconds) {
    const uint32_t end = clock_.Milliseconds() + milliseconds;
    while (clock_.Milliseconds() < end) {
        clock_.Sleep(std::min<uint32_t>(10, end - clock_.Milliseconds()));
        Pump();
    }
}

// The framebuffer takes the root's size, which is the page's width and height.
platform::Surface GalleryPage::Compose() {
    platform::Surface framebuffer(tree_.Root().Bounds().w, tree_.Root().Bounds().h);
    tree_.Compose(framebuffer);
    return framebuffer;
}

}  // namespace ruvo::gallery
