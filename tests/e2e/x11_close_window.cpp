// Sends a window the close request a window manager sends (WM_DELETE_WINDOW), so end-to-end tests
// can close the game under Xvfb, where no window manager runs.
// Usage: x11_close_window WINDOW_ID

#include <cstdio>
#include <exception>

#include "x11_window.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s WINDOW_ID\n", argv[0]);
        return 2;
    }
    try {
        const X11Window target(argv[1]);
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = target.window();
        event.xclient.message_type = XInternAtom(target.display(), "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(target.display(), "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(target.display(), target.window(), False, NoEventMask, &event);
        XFlush(target.display());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
