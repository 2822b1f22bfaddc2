// Saves what a window shows as a PNG, so the end-to-end tests keep a picture of every screen they
// pass through.
// Usage: x11_screenshot WINDOW_ID OUT.png

#include <X11/Xutil.h>

#include <cstdio>
#include <exception>
#include <memory>

#include "platform/surface.h"
#include "x11_window.h"

namespace {

// XDestroyImage is a macro, so it cannot be handed to unique_ptr as a function.
struct ImageDeleter {
    void operator()(XImage* image) const { XDestroyImage(image); }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s WINDOW_ID OUT.png\n", argv[0]);
        return 2;
    }
    try {
        const X11Window target(argv[1]);
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(target.display(), target.window(), &attributes) == 0) {
            std::fprintf(stderr, "no window %s\n", argv[1]);
            return 1;
        }
        const std::unique_ptr<XImage, ImageDeleter> image(
            XGetImage(target.display(), target.window(), 0, 0, static_cast<unsigned>(attributes.width),
                      static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap));
        if (!image) {
            std::fprintf(stderr, "cannot read window %s\n", argv[1]);
            return 1;
        }
        ruvo::platform::Surface shot(attributes.width, attributes.height);
        for (int y = 0; y < attributes.height; ++y) {
            for (int x = 0; x < attributes.width; ++x) {
                const unsigned long pixel = XGetPixel(image.get(), x, y);
                const auto red = static_cast<uint32_t>((pixel & image->red_mask) >> 16);
                const auto green = static_cast<uint32_t>((pixel & image->green_mask) >> 8);
                const auto blue = static_cast<uint32_t>(pixel & image->blue_mask);
                shot.Pixels()[static_cast<std::size_t>(y * attributes.width + x)] = red << 16 | green << 8 | blue;
            }
        }
        return ruvo::platform::SavePng(shot, argv[2]) ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
