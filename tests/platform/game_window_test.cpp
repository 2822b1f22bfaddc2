/*
 * Drives GameWindow headless, on SDL's dummy video driver and a virtual clock. The tests push SDL
 * events tagged with the window's ID and let Pump deliver them into a node tree under an 800 by
 * 600 "picMain" scene. Mouse, wheel, key and text events reach nodes with coordinates relative to
 * each node. Close requests go through OnQueryUnload and, once allowed, surface as AppQuit from
 * every Pump. Other tests cover presenting, timers, modal dialogs, minimising, caption, position
 * and display bounds.
 */
#include "platform/game_window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo::platform {
namespace {

// The window headless, on a virtual clock; events are pushed as the system would deliver them.
class GameWindowTest : public ::testing::Test {
protected:
    // This runs before any fixture creates a window, and the 0 keeps a driver already chosen in
    // the environment.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 0); }

    // SDL_PushEvent returns 1 only when the event was queued, so a refused or failed push fails
    // the test with SDL's message.
    void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    void PushButton(Uint32 type, Uint8 button, int x, int y) {
        SDL_Event event{};
        event.type = type;
        // Each pushed event carries this window's ID, as events the system delivers for it do.
        event.button.windowID = window.WindowId();
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        Push(event);
    }
    void PushMotion(int x, int y) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.windowID = window.WindowId();
        event.motion.x = x;
        event.motion.y = y;
        Push(event);
    }
    void PushWheel(int y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.windowID = window.WindowId();
        event.wheel.y = y;
        event.wheel.direction = direction;
        Push(event);
    }
    void PushKey(Uint32 type, SDL_Keycode key, Uint16 mod = KMOD_NONE) {
        SDL_Event event{};
        event.type = type;
        event.key.windowID = window.WindowId();
        event.key.keysym.sym = key;
        event.key.keysym.mod = mod;
        Push(event);
    }
    void PushText(const char* utf8) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        event.text.windowID = window.WindowId();
        // The event starts zero-filled, and copying at most size minus one bytes keeps its last
        // byte zero. Long text is therefore cut but stays terminated.
        std::strncpy(event.text.text, utf8, sizeof(event.text.text) - 1);
        Push(event);
    }
    void PushWindowEvent(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = window.WindowId();
        event.window.event = what;
        Push(event);
    }

    // Members initialise in declaration order: the clock before the window that uses it, and the
    // window before the scene added to its tree.
    VirtualClock clock;
    GameWindow window{clock};
    Node& scene = window.Tree().Root().AddChild("picMain", {0, 0, 800, 600});
};

// The button spans 330 to 470 by 400 to 425, so the pointer at 340,410 arrives as 10,10. The right
// button reports as 2 and the left as 1, and only the left press and release make a click.
TEST_F(GameWindowTest, PumpDeliversMouseEventsToNodes) {
    Node& button = scene.AddChild("GLStart", {330, 400, 140, 25});
    std::vector<std::string> seen;
    button.OnMouseMove = [&](const MouseEvent& e) { seen.push_back("move " + std::to_string(e.x) + "," + std::to_string(e.y)); };
    button.OnMouseDown = [&](const MouseEvent& e) { seen.push_back("down " + std::to_string(e.button)); };
    button.OnMouseUp = [&](const MouseEvent& e) { seen.push_back("up " + std::to_string(e.button)); };
    button.OnClick = [&] { seen.push_back("click"); };
    PushMotion(340, 410);
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 340, 410);
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 340, 410);
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 340, 410);
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 341, 411);
    window.Pump();
    // Each release lets go of the capture its press took, so the button, still under the pointer,
    // hears a move at the pointer's place: before the next press there, and at the pump's end.
    EXPECT_EQ(seen, (std::vector<std::string>{"move 10,10", "down 2", "up 2", "move 10,10", "down 1", "up 1", "click",
                                              "move 11,11"}));
}

// The pointer lands on a hidden button, so no move is sent. Showing the button owes one move on
// the next Pump and none on the one after, as the count of 1 shows.
TEST_F(GameWindowTest, ThePumpEndsWithTheMoveAChangeUnderTheStillPointerOwes) {
    Node& button = scene.AddChild("GLStart", {330, 400, 140, 25});
    button.Visible(false);
    int moves = 0;
    button.OnMouseMove = [&](const MouseEvent&) { ++moves; };
    PushMotion(340, 410);
    window.Pump();
    button.Visible(true);
    window.Pump();
    window.Pump();
    EXPECT_EQ(moves, 1);
    // Once the pointer has left the window, no change there owes a move.
    button.Visible(false);
    PushWindowEvent(SDL_WINDOWEVENT_LEAVE);
    window.Pump();
    button.Visible(true);
    window.Pump();
    EXPECT_EQ(moves, 1);
    EXPECT_FALSE(window.Tree().PointerInWindow());
}

// The wheel reaches the grid under the pointer at 150,150, with the turn in wparam's high word at
// 120 per notch. So 1 gives 120, -3 gives -360, and 2 flipped gives -240.
TEST_F(GameWindowTest, WheelReachesTheNodeAsMessage522) {
    Node& grid = scene.AddChild("GGMSG", {100, 100, 300, 200});
    std::vector<int> turns;
    grid.SetWindowProcedure([&](Node&, uint32_t msg, uint32_t wparam, int32_t) {
        if (msg == kMsgMouseWheel) turns.push_back(HighWord(wparam));
        return 0;
    });
    PushMotion(150, 150);
    PushWheel(1);
    PushWheel(-3);
    PushWheel(2, SDL_MOUSEWHEEL_FLIPPED);
    window.Pump();
    EXPECT_EQ(turns, (std::vector<int>{120, -360, -240}));
}

// With text input on, keys report as key downs, and Enter and Backspace also press 13 and 8.
// Characters come from text events: 'x' as 120 and ル as 12523. Shift-x reports only key code 88
// with shift 1.
TEST_F(GameWindowTest, KeysAndTextReachTheFocusedNode) {
    Node& button = scene.AddChild("GLExcute", {0, 0, 100, 20});
    std::vector<std::string> seen;
    button.OnKeyDown = [&](uint32_t code, int shift) { seen.push_back("down " + std::to_string(code) + "/" + std::to_string(shift)); };
    button.OnKeyPress = [&](uint32_t c) { seen.push_back("press " + std::to_string(c)); };
    button.SetFocus();
    window.Tree().StartTextInput({0, 0, 100, 20});  // as a text box does; the text comes as text
    PushKey(SDL_KEYDOWN, SDLK_RETURN);  // Enter also types character 13
    PushKey(SDL_KEYDOWN, SDLK_x, KMOD_LSHIFT);
    PushText("xル");
    PushKey(SDL_KEYDOWN, SDLK_BACKSPACE);
    window.Pump();
    EXPECT_EQ(seen, (std::vector<std::string>{"down 13/0", "press 13", "down 88/1", "press 120", "press 12523",
                                              "down 8/0", "press 8"}));
}

// With text input off, a plain key types its character, and shift or caps lock makes 'S' and 'Z'.
// Ctrl-x and F1 type nothing.
TEST_F(GameWindowTest, WithoutTextInputPlainKeysTypeTheirCharacters) {
    // No text box asks for text: the system's text input (and any input method) is off, and the
    // label buttons' keys come from the key presses.
    EXPECT_FALSE(SDL_IsTextInputActive());
    Node& button = scene.AddChild("GLExcute", {0, 0, 100, 20});
    std::vector<uint32_t> typed;
    button.OnKeyPress = [&](uint32_t c) { typed.push_back(c); };
    button.SetFocus();
    PushKey(SDL_KEYDOWN, SDLK_a);
    PushKey(SDL_KEYDOWN, SDLK_s, KMOD_LSHIFT);
    PushKey(SDL_KEYDOWN, SDLK_z, KMOD_CAPS);
    PushKey(SDL_KEYDOWN, SDLK_SPACE);
    PushKey(SDL_KEYDOWN, SDLK_7);
    PushKey(SDL_KEYDOWN, SDLK_x, KMOD_LCTRL);  // a shortcut, not a character
    PushKey(SDL_KEYDOWN, SDLK_F1);
    window.Pump();
    EXPECT_EQ(typed, (std::vector<uint32_t>{'a', 'S', 'Z', ' ', '7'}));
}

// Starting text input turns SDL's text input on. The key 'a' then types nothing, and the text
// event types あ.
TEST_F(GameWindowTest, ATextBoxTurnsTheSystemsTextInputOnAndOff) {
    window.Tree().StartTextInput({50, 50, 200, 25});
    EXPECT_TRUE(SDL_IsTextInputActive());
    Node& name_box = scene.AddChild("txtStart", {50, 50, 200, 25});
    std::vector<uint32_t> typed;
    name_box.OnKeyPress = [&](uint32_t c) { typed.push_back(c); };
    name_box.SetFocus();
    PushKey(SDL_KEYDOWN, SDLK_a);  // its text comes as text input, not from the key
    PushText("あ");
    window.Pump();
    EXPECT_EQ(typed, (std::vector<uint32_t>{U'あ'}));
    window.Tree().StopTextInput();
    EXPECT_FALSE(SDL_IsTextInputActive());
}

// The handler cancels, so it is asked once, Pump returns normally and the window keeps running.
// RequestClose under the same handler also returns without throwing.
TEST_F(GameWindowTest, ACancelledCloseRequestKeepsTheWindow) {
    int asked = 0;
    window.OnQueryUnload = [&](bool& cancel) {
        ++asked;
        cancel = true;  // a turn is running
    };
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    EXPECT_NO_THROW(window.Pump());
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(window.Quitting());
    EXPECT_NO_THROW(window.RequestClose());
}

// The handler leaves cancel alone, so the close is allowed. The Pump inside the click's endless
// loop throws AppQuit, which unwinds the click and the outer Pump. Every later Pump throws it
// again.
TEST_F(GameWindowTest, AnAllowedCloseUnwindsEveryWaitAndEveryLaterPump) {
    window.OnQueryUnload = [](bool&) {};
    Node& button = scene.AddChild("button", {0, 0, 10, 10});
    // A handler waiting in a loop that only the close can end, as a message dialog waits inside
    // a click.
    button.OnClick = [&] {
        PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
        for (;;) window.Pump();
    };
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5);
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 5, 5);
    EXPECT_THROW(window.Pump(), AppQuit);
    EXPECT_TRUE(window.Quitting());
    EXPECT_THROW(window.Pump(), AppQuit);
}

// SDL_QUIT goes through the same OnQueryUnload question and, when not cancelled, ends the Pump
// with AppQuit.
TEST_F(GameWindowTest, ATerminationRequestIsACloseRequestToo) {
    bool asked = false;
    window.OnQueryUnload = [&](bool&) { asked = true; };
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    EXPECT_THROW(window.Pump(), AppQuit);
    EXPECT_TRUE(asked);
}

// Show composes the tree and puts it on the window surface, and 15,25 lies inside the box at 10,20
// sized 30 by 40.
TEST_F(GameWindowTest, PresentsTheComposedTreeWhenSomethingChanged) {
    Node& box = scene.AddChild("box", {10, 20, 30, 40});
    box.Picture().Fill(0x123456);
    window.Show();
    EXPECT_EQ(window.Framebuffer().Get(15, 25), 0x123456u);

    SDL_Surface* shown = SDL_GetWindowSurface(SDL_GetWindowFromID(window.WindowId()));
    ASSERT_NE(shown, nullptr);
    // Reads a window-surface pixel as 4 bytes and rebuilds it as 0xRRGGBB to compare with the
    // fill.
    auto pixel_at = [&](int x, int y) {
        Uint8 r = 0, g = 0, b = 0;
        const auto* row = static_cast<const Uint8*>(shown->pixels) + y * shown->pitch;
        SDL_GetRGB(*reinterpret_cast<const Uint32*>(row + x * 4), shown->format, &r, &g, &b);
        return (Pixel{r} << 16) | (Pixel{g} << 8) | b;
    };
    EXPECT_EQ(pixel_at(15, 25), 0x123456u);

    // Drawing alone shows nothing until the node asks for it.
    box.Picture().Fill(0xABCDEF);
    window.Pump();
    EXPECT_EQ(pixel_at(15, 25), 0x123456u);
    // Refresh marks the box changed, so the next Pump presents the new fill.
    box.Refresh();
    window.Pump();
    EXPECT_EQ(pixel_at(15, 25), 0xABCDEFu);
}

// A 200 ms timer does not run at 199 ms and runs once at 200 ms.
TEST_F(GameWindowTest, PumpRunsTheTimersThatAreDue) {
    int ticks = 0;
    Timer timer(window.Tree().Timers(), 200, [&] { ++ticks; });
    timer.Enabled(true);
    clock.Advance(199);
    window.Pump();
    EXPECT_EQ(ticks, 0);
    clock.Advance(1);
    window.Pump();
    EXPECT_EQ(ticks, 1);
}

// The close button covers 650 to 730 by 520 to 550 in window coordinates (the dialog's 50,20 plus
// 600,500), so the queued click at 660,530 hits it. ShowModal returns once CloseOverlays hides the
// dialog, after exactly 10 ms of virtual time.
TEST_F(GameWindowTest, ShowModalWaitsUntilTheDialogCloses) {
    Node& dialog = window.Tree().Root().AddChild("frmList", {50, 20, 700, 560});
    dialog.MakeOverlay("list");
    dialog.Visible(false);
    Node& close = dialog.AddChild("close", {600, 500, 80, 30});
    close.OnClick = [&] { window.Tree().CloseOverlays("list"); };
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 660, 530);
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 660, 530);
    const uint32_t start = clock.Milliseconds();
    window.ShowModal(dialog);
    EXPECT_FALSE(dialog.Visible());
    EXPECT_EQ(clock.Milliseconds() - start, 10u);
}

// Stripping the system menu restores a minimised window, and while it is stripped a minimise event
// leaves the window restored.
TEST_F(GameWindowTest, AMinimisedWindowIsRestoredWhileTheSystemMenuIsStripped) {
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    window.Pump();
    EXPECT_TRUE(window.Minimized());
    window.SystemMenuStripped(true);  // a turn starts
    EXPECT_TRUE(window.SystemMenuStripped());
    EXPECT_FALSE(window.Minimized());
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    window.Pump();
    EXPECT_FALSE(window.Minimized());
    window.SystemMenuStripped(false);
    EXPECT_FALSE(window.SystemMenuStripped());
}

// Caption and position read back what was set, and the window stays 800 by 600 and not resizable.
TEST_F(GameWindowTest, CaptionAndPosition) {
    window.Caption("ルヴォ　体験版0.1.1");
    EXPECT_EQ(window.Caption(), "ルヴォ　体験版0.1.1");
    window.Position({120, 80});
    EXPECT_EQ(window.Position(), (Point{120, 80}));
    int width = 0, height = 0;
    SDL_GetWindowSize(SDL_GetWindowFromID(window.WindowId()), &width, &height);
    EXPECT_EQ(width, 800);
    EXPECT_EQ(height, 600);
    EXPECT_EQ(SDL_GetWindowFlags(SDL_GetWindowFromID(window.WindowId())) & SDL_WINDOW_RESIZABLE, 0u);
}

// The window lists one bounds rectangle per SDL display, each with a positive size.
TEST_F(GameWindowTest, ListsTheUsableBoundsOfEveryDisplay) {
    const std::vector<Rect> displays = window.DisplayUsableBounds();
    ASSERT_EQ(displays.size(), static_cast<size_t>(SDL_GetNumVideoDisplays()));
    for (const Rect& display : displays) EXPECT_TRUE(display.w > 0 && display.h > 0);
    // The headless driver's one display is 1024 x 768 on every machine, all of it usable.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "dummy") {
        EXPECT_EQ(displays, (std::vector<Rect>{{0, 0, 1024, 768}}));
    }
}

}  // namespace
}  // namespace ruvo::platform
