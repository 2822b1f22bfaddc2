// Times a program's start-up from its launch until one of its windows bears a caption holding a
// given text, without competing with it for the processor: the clock sleeps in the X server's
// event queue (window creations on the root, then caption changes of the new windows) and wakes
// only when the server reports something. It then reads the program's peak resident memory and
// processor time so far from /proc, ends the program and prints one line:
//   ms=<launch to caption> peak_kb=<VmHWM> cpu_ms=<user + system>
// Usage: startup_clock CAPTION_TEXT PROGRAM [ARGS...]   (under an X server: $DISPLAY)

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// The window's caption as the toolkit sets it: _NET_WM_NAME in UTF-8, else WM_NAME.
std::optional<std::string> Caption(Display* display, Window window) {
    const Atom utf8_name = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8_string = XInternAtom(display, "UTF8_STRING", False);
    for (const auto& [property, type] : {std::pair{utf8_name, utf8_string}, std::pair{XA_WM_NAME, XA_STRING}}) {
        Atom actual = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long remaining = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actual, &format, &count, &remaining,
                               &data) == Success &&
            data != nullptr) {
            std::string text(reinterpret_cast<const char*>(data), count);
            XFree(data);
            if (actual == type) return text;
        }
    }
    return std::nullopt;
}

// A /proc/PID/status field in kB ("VmHWM:   51200 kB"); -1 when missing.
long StatusKilobytes(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
    }
    return -1;
}

// User plus system processor time of the process so far, in milliseconds.
long ProcessorMilliseconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the command name in parentheses; utime and stime are fields 14 and 15.
    const auto close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    long ticks = 0;
    for (int number = 3; number <= 15 && fields >> field; ++number) {
        if (number >= 14) ticks += std::stol(field);
    }
    return ticks * 1000 / sysconf(_SC_CLK_TCK);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s CAPTION_TEXT PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const std::string caption_text = argv[1];
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "startup_clock: cannot open the display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    // Listening before the launch, so no new window can be missed.
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point launch = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[2], argv + 2);
        _exit(127);
    }
    if (pid < 0) return 1;

    std::optional<Clock::time_point> loaded;
    const auto check = [&](Window window) {
        const std::optional<std::string> caption = Caption(display, window);
        if (caption && caption->find(caption_text) != std::string::npos) loaded = Clock::now();
    };
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (!loaded) {
        if (XPending(display) == 0) {
            // Asleep until the server speaks; a quarter second at most, to notice a program that
            // ended without ever showing its caption.
            poll(&connection, 1, 250);
            if (waitpid(pid, nullptr, WNOHANG) == pid) {
                std::fprintf(stderr, "startup_clock: the program ended before its caption appeared\n");
                return 1;
            }
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify) {
            XSelectInput(display, event.xcreatewindow.window, PropertyChangeMask);
            // The caption may have been set before the selection took effect.
            check(event.xcreatewindow.window);
        } else if (event.type == PropertyNotify) {
            check(event.xproperty.window);
        }
    }
    const long peak_kb = StatusKilobytes(pid, "VmHWM");
    const long cpu_ms = ProcessorMilliseconds(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    const auto elapsed = std::chrono::duration<double, std::milli>(*loaded - launch).count();
    std::printf("ms=%.1f peak_kb=%ld cpu_ms=%ld\n", elapsed, peak_kb, cpu_ms);
    return 0;
}
