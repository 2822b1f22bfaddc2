#pragma once
// The game's one OS window: a client area of 800 x 600 pixels that cannot be resized, showing the
// node tree composed into a framebuffer, and the event pump that keeps it alive.
//
// Pump() is "let pending window events run": it drains the system's events, hands them to the
// nodes, runs the timers that are due, sends the node under a resting pointer the move a change
// there owes it (node.h) and shows the framebuffer when something changed. Handlers
// run inside it, and a handler may itself wait (and pump) again, so nothing is ever destroyed by
// the pump itself.
//
// Closing: a close request (the window's close box, a termination signal, or RequestClose from
// the game) asks the host through OnQueryUnload. When the host does not cancel, the window marks
// itself quitting and throws AppQuit, which unwinds every wait loop up to the program entry; from
// then on every Pump throws AppQuit again, so no loop can carry on. The entry then runs the
// unload steps with nothing suspended.
//
// Tests run it headless with SDL_VIDEODRIVER=dummy and a VirtualClock, and push SDL events
// (SDL_PushEvent) that the next Pump delivers.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/node.h"
#include "platform/surface.h"

union SDL_Event;
struct SDL_Window;
struct SDL_WindowEvent;

namespace ruvo::platform {

// Thrown to end the program once a close request was allowed. Deliberately not a
// std::exception, so that handlers of ordinary failures do not swallow it.
struct AppQuit {};

class GameWindow final : public EventPump {
public:
    static constexpr int kClientWidth = 800;
    static constexpr int kClientHeight = 600;

    // Creates the window hidden, at the centre of the screen; throws std::runtime_error when the
    // system cannot make one.
    explicit GameWindow(Clock& clock);
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;
    ~GameWindow() override;

    NodeTree& Tree() { return tree_; }
    Clock& GetClock() { return clock_; }

    // The caption, UTF-8.
    std::string Caption() const;
    void Caption(const std::string& caption);
    // The window's position on the screen in pixels. A screen coordinate is 16 bits (X11), so no
    // window sits further than this from the screen's origin.
    static constexpr int kLargestCoordinate = 32767;
    Point Position() const;
    void Position(Point position);
    // The part of each display that windows may use (without the desktop's panels), in screen
    // pixels; a display whose bounds the system cannot tell is left out.
    std::vector<Rect> DisplayUsableBounds() const;
    void Show();

    // While the system menu is stripped (a turn runs) the window cannot stay minimised: it is
    // restored at once, and a minimise during that time is undone.
    bool SystemMenuStripped() const { return system_menu_stripped_; }
    void SystemMenuStripped(bool stripped);
    bool Minimized() const { return minimized_; }

    // The host's say on a close request: set cancel to keep the window open.
    std::function<void(bool& cancel)> OnQueryUnload;
    // A close request from the game itself (the quit command); throws AppQuit when allowed.
    void RequestClose();
    bool Quitting() const { return quitting_; }

    void Pump() override;
    // Shows an overlay in front and pumps, 10 ms at a time, until it is hidden (closed).
    void ShowModal(Node& overlay);
    // Composes the tree and shows it now.
    void Present();
    // How long the display shows one frame, in whole milliseconds (a display that does not say
    // counts as 60 frames a second).
    uint32_t FrameMilliseconds() const;
    // What the window shows (tests read it).
    const Surface& Framebuffer() const { return framebuffer_; }
    uint32_t WindowId() const;

private:
    struct WindowDeleter {
        void operator()(SDL_Window* window) const;
    };
    // Keeps SDL's video subsystem up for the window's lifetime.
    struct VideoSubsystem {
        VideoSubsystem();
        ~VideoSubsystem();
        VideoSubsystem(const VideoSubsystem&) = delete;
        VideoSubsystem& operator=(const VideoSubsystem&) = delete;
    };

    void Dispatch(const SDL_Event& event);
    void DispatchWindowEvent(const SDL_WindowEvent& event);
    void Restore();

    Clock& clock_;
    VideoSubsystem video_;
    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    NodeTree tree_;
    Surface framebuffer_;
    bool quitting_ = false;
    bool system_menu_stripped_ = false;
    bool minimized_ = false;
};

}  // namespace ruvo::platform
