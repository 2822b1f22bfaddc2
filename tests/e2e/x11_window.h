#pragma once
// The window an end-to-end tool acts on: the X display named by $DISPLAY, opened for the tool's
// run and closed with it, and the window ID given on the command line (decimal, or hexadecimal
// with 0x, as xdotool prints it).

#include <X11/Xlib.h>

#include <cstdlib>
#include <stdexcept>

class X11Window {
public:
    explicit X11Window(const char* id_text)
        : display_(XOpenDisplay(nullptr)), window_(std::strtoul(id_text, nullptr, 0)) {
        if (display_ == nullptr) throw std::runtime_error("cannot open display");
    }
    X11Window(const X11Window&) = delete;
    X11Window& operator=(const X11Window&) = delete;
    ~X11Window() { XCloseDisplay(display_); }

    Display* display() const { return display_; }
    Window window() const { return window_; }

private:
    Display* display_;
    Window window_;
};
