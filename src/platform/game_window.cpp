/*
 * Connects an SDL window to a node tree. Pump reads the window system's events, turns them into
 * the tree's key, button, wheel and character calls, runs due timers, and composes the tree into
 * the framebuffer and copies it to the window whenever the tree is dirty. ShowModal keeps pumping
 * until an overlay is hidden or gone. A close request asks OnQueryUnload and, once accepted,
 * leaves by throwing AppQuit from every later Pump. The system's text input runs only while the
 * tree's OnTextInput callback has started it.
 */
#include "platform/game_window.h"

#include <SDL.h>

#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace ruvo::platform {

namespace {

// The modal loop sleeps this long before each pump, so a dialog waiting for input does not spin on
// the event queue.
constexpr uint32_t kModalSliceMs = 10;

// The code points of a UTF-8 text; a malformed sequence gives U+FFFD for its first byte.
std::vector<uint32_t> CodePoints(std::string_view utf8) {
    std::vector<uint32_t> code_points;
    size_t i = 0;
    // Example: "é" is C3 A9; the lead gives 0x03, and (0x03 << 6) | 0x29 is 0xE9.
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        size_t length = 0;
        uint32_t code_point = 0;
        if (lead < 0x80) {
            length = 1;
            code_point = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code_point = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code_point = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code_point = lead & 0x07;
        }
        // Continuation bytes and 0xF8 to 0xFF leave length at 0, so they are invalid as leads, as
        // is a sequence cut off by the end of the text.
        bool valid = length != 0 && i + length <= utf8.size();
        for (size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            valid = (next & 0xC0) == 0x80;
            code_point = (code_point << 6) | (next & 0x3F);
        }
        code_points.push_back(valid ? code_point : 0xFFFD);
        // Only the bad lead byte is skipped, so its following bytes are read again; each stray
        // continuation byte then becomes its own U+FFFD.
        i += valid ? length : 1;
    }
    return code_points;
}

// KMOD_SHIFT, KMOD_CTRL and KMOD_ALT each cover the left and the right key, so either one sets the
// mask.
int ShiftFromSdl(Uint16 mod) {
    int shift = 0;
    if (mod & KMOD_SHIFT) shift |= kShiftMask;
    if (mod & KMOD_CTRL) shift |= kCtrlMask;
    if (mod & KMOD_ALT) shift |= kAltMask;
    return shift;
}

std::optional<MouseButton> ButtonFromSdl(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return kLeftButton;
    case SDL_BUTTON_RIGHT: return kRightButton;
    case SDL_BUTTON_MIDDLE: return kMiddleButton;
    default: return std::nullopt;
    }
}

// The key code of an SDL key, or 0 for keys the game has no use for.
uint32_t KeyCodeFromSdl(SDL_Keycode key) {
    // Letters always give the capital ASCII code, whatever Shift says; for example SDLK_c gives
    // 'A' + 2, which is 'C'. F1 to F12 count up from kKeyF1.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<uint32_t>('A' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<uint32_t>('0' + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return kKeyF1 + static_cast<uint32_t>(key - SDLK_F1);
    switch (key) {
    case SDLK_BACKSPACE: return kKeyBack;
    case SDLK_TAB: return kKeyTab;
    case SDLK_RETURN:
    // Keypad Enter is the same key as Return, and both Alt keys report as kKeyMenu.
    case SDLK_KP_ENTER: return kKeyReturn;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return kKeyShift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return kKeyControl;
    case SDLK_LALT:
    case SDLK_RALT: return kKeyMenu;
    case SDLK_ESCAPE: return kKeyEscape;
    case SDLK_SPACE: return kKeySpace;
    case SDLK_PAGEUP: return kKeyPageUp;
    case SDLK_PAGEDOWN: return kKeyPageDown;
    case SDLK_END: return kKeyEnd;
    case SDLK_HOME: return kKeyHome;
    case SDLK_LEFT: return kKeyLeft;
    case SDLK_UP: return kKeyUp;
    case SDLK_RIGHT: return kKeyRight;
    case SDLK_DOWN: return kKeyDown;
    case SDLK_INSERT: return kKeyInsert;
    case SDLK_DELETE: return kKeyDelete;
    default: return 0;
    }
}

// Keys that also type a character, although the system sends no text for them.
bool TypesCharacter(uint32_t key_code) {
    // For these keys the key code itself is sent as the character.
    return key_code == kKeyReturn || key_code == kKeyBack || key_code == kKeyTab || key_code == kKeyEscape;
}

// While no text box takes text, the character a plain key types: a letter (capital with Shift or
// Caps Lock), a digit or the space, none with Ctrl or Alt held; 0 for any other key.
uint32_t PlainKeyCharacter(SDL_Keycode sym, Uint16 mod) {
    // A letter is a capital when exactly one of Shift and Caps Lock is on, so Shift with Caps Lock
    // types lowercase. SDL's letter keycodes are the lowercase ASCII letters, so sym is returned
    // unchanged for lowercase.
    if ((mod & (KMOD_CTRL | KMOD_ALT)) != 0) return 0;
    const bool shifted = (mod & KMOD_SHIFT) != 0;
    if (sym >= SDLK_a && sym <= SDLK_z) {
        const bool capital = shifted != ((mod & KMOD_CAPS) != 0);
        return static_cast<uint32_t>(capital ? sym - SDLK_a + 'A' : sym);
    }
    // A shifted digit or space types nothing here.
    if (shifted) return 0;
    if ((sym >= SDLK_0 && sym <= SDLK_9) || sym == SDLK_SPACE) return static_cast<uint32_t>(sym);
    return 0;
}

}  // namespace

void GameWindow::WindowDeleter::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

GameWindow::VideoSubsystem::VideoSubsystem() {
    // The close box then arrives only as the window's close event, not a second time as a quit.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // The game composes every frame itself: show it through the window system's own shared
    // memory, not through an OpenGL texture that needs a (possibly software) GL driver.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("cannot start the video system: ") + SDL_GetError());
    }
}

GameWindow::VideoSubsystem::~VideoSubsystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

GameWindow::GameWindow(Clock& clock)
    : clock_(clock),
      window_(SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kClientWidth, kClientHeight,
                               SDL_WINDOW_HIDDEN)),
      tree_(clock, kClientWidth, kClientHeight),
      framebuffer_(kClientWidth, kClientHeight) {
    if (!window_) throw std::runtime_error(std::string("cannot create the window: ") + SDL_GetError());
    // The system's text input (and its input method) runs only while a text box asks for it.
    SDL_StopTextInput();
    // The input-method area is set before text input starts, so the candidate window opens by the
    // text box.
    tree_.OnTextInput = [](bool active, const Rect& area) {
        if (!active) {
            SDL_StopTextInput();
            return;
        }
        SDL_Rect box{area.x, area.y, area.w, area.h};
        SDL_SetTextInputRect(&box);
        SDL_StartTextInput();
    };
}

GameWindow::~GameWindow() = default;

std::string GameWindow::Caption() const { return SDL_GetWindowTitle(window_.get()); }

void GameWindow::Caption(const std::string& caption) { SDL_SetWindowTitle(window_.get(), caption.c_str()); }

Point GameWindow::Position() const {
    Point position;
    SDL_GetWindowPosition(window_.get(), &position.x, &position.y);
    return position;
}

void GameWindow::Position(Point position) { SDL_SetWindowPosition(window_.get(), position.x, position.y); }

// A display whose usable area cannot be read is left out, so the list may be shorter than the
// number of displays, or empty.
std::vector<Rect> GameWindow::DisplayUsableBounds() const {
    std::vector<Rect> bounds;
    const int displays = SDL_GetNumVideoDisplays();
    for (int display = 0; display < displays; ++display) {
        SDL_Rect usable{};
        if (SDL_GetDisplayUsableBounds(display, &usable) == 0) bounds.push_back({usable.x, usable.y, usable.w, usable.h});
    }
    return bounds;
}

void GameWindow::Show() {
    SDL_ShowWindow(window_.get());
    // Presenting here shows the first frame without waiting for a Pump that finds the tree dirty.
    Present();
}

uint32_t GameWindow::WindowId() const { return SDL_GetWindowID(window_.get()); }

void GameWindow::SystemMenuStripped(bool stripped) {
    system_menu_stripped_ = stripped;
    // Stripping the menu while minimized restores the window at once; after that,
    // DispatchWindowEvent undoes each later minimize.
    if (stripped && minimized_) Restore();
}

void GameWindow::Restore() {
    SDL_RestoreWindow(window_.get());
    minimized_ = false;
}

void GameWindow::RequestClose() {
    // The unload query is asked only once; after a close is accepted, each request throws straight
    // away.
    if (!quitting_) {
        bool cancel = false;
        if (OnQueryUnload) OnQueryUnload(cancel);
        // A cancelled close returns normally, and the event loop goes on.
        if (cancel) return;
        quitting_ = true;
    }
    throw AppQuit{};
}

void GameWindow::Pump() {
    // Once quitting, every Pump throws again, so loops that keep pumping, such as ShowModal's,
    // unwind as well.
    if (quitting_) throw AppQuit{};
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Dispatch(event);
    // Timers run after all queued events, so a timer sees the state those handlers left.
    tree_.Timers().RunDue();
    // After the handlers and timers, so the hover a change under the pointer brings shows in
    // this frame.
    tree_.SendPendingPointerMove();
    // Nothing is composed or copied while the tree is clean.
    if (tree_.Dirty()) Present();
}

void GameWindow::ShowModal(Node& overlay) {
    const NodeRef dialog = overlay.Ref();
    overlay.Visible(true);
    overlay.BringToFront();
    // The ref is read again on each pass, so the loop ends when the overlay is destroyed during a
    // pump as well as when it is hidden; AppQuit leaves it by exception.
    for (Node* node = dialog.Get(); node != nullptr && node->Visible(); node = dialog.Get()) {
        clock_.Sleep(kModalSliceMs);
        Pump();
    }
}

void GameWindow::Present() {
    tree_.Compose(framebuffer_);
    SDL_Surface* target = SDL_GetWindowSurface(window_.get());
    if (target == nullptr) return;
    // The framebuffer's 0x00RRGGBB pixels are SDL's RGB888 layout; the blit converts if needed.
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(framebuffer_.Pixels().data(), kClientWidth,
                                                             kClientHeight, 32, kClientWidth * 4,
                                                             SDL_PIXELFORMAT_RGB888);
    if (source == nullptr) return;
    SDL_BlitSurface(source, nullptr, target, nullptr);
    SDL_FreeSurface(source);
    SDL_UpdateWindowSurface(window_.get());
}

uint32_t GameWindow::FrameMilliseconds() const {
    // Integer division: 60 Hz gives 16 ms and 144 Hz gives 6 ms; an unknown or zero rate counts as
    // 60.
    constexpr int kUsualRefreshRate = 60;
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_.get());
    const int rate = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0
                         ? mode.refresh_rate
                         : kUsualRefreshRate;
    return static_cast<uint32_t>(1000 / rate);
}

void GameWindow::Dispatch(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        RequestClose();
        break;
    case SDL_WINDOWEVENT:
        DispatchWindowEvent(event.window);
        break;
    case SDL_MOUSEMOTION:
        tree_.MouseMove({event.motion.x, event.motion.y}, ShiftFromSdl(SDL_GetModState()));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const auto button = ButtonFromSdl(event.button.button);
        if (!button) break;
        const Point at{event.button.x, event.button.y};
        const int shift = ShiftFromSdl(SDL_GetModState());
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            tree_.ButtonDown(*button, at, shift);
        } else {
            tree_.ButtonUp(*button, at, shift);
        }
        break;
    }
    case SDL_MOUSEWHEEL: {
        // A flipped wheel is negated, so a positive count always means the same direction to the
        // tree.
        const int notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
        if (notches != 0) tree_.MouseWheel(notches, ShiftFromSdl(SDL_GetModState()));
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const uint32_t key_code = KeyCodeFromSdl(event.key.keysym.sym);
        // Keys the game has no code for send neither key events nor characters.
        if (key_code == 0) break;
        const int shift = ShiftFromSdl(event.key.keysym.mod);
        if (event.type == SDL_KEYUP) {
            tree_.KeyUp(key_code, shift);
            break;
        }
        tree_.KeyDown(key_code, shift);
        // Return, Back, Tab and Escape send a character even while a text box is active. Other
        // keys type through PlainKeyCharacter only when no text box takes text, because an active
        // text box gets its characters from SDL_TEXTINPUT.
        if (TypesCharacter(key_code)) {
            tree_.Character(key_code);
        } else if (!tree_.TextInputActive()) {
            if (const uint32_t character = PlainKeyCharacter(event.key.keysym.sym, event.key.keysym.mod)) {
                tree_.Character(character);
            }
        }
        break;
    }
    case SDL_TEXTINPUT: {
        // One Character call for each code point, so a committed input-method string arrives one
        // character at a time.
        for (const uint32_t code_point : CodePoints(event.text.text)) tree_.Character(code_point);
        break;
    }
    case SDL_TEXTEDITING:
        tree_.Composition(event.edit.text);
        break;
    default:
        break;
    }
}

void GameWindow::DispatchWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
        RequestClose();
        break;
    case SDL_WINDOWEVENT_LEAVE:
        tree_.PointerLeftWindow();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        // The next Pump then composes and shows the whole frame again.
        tree_.MarkDirty();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        minimized_ = true;
        if (system_menu_stripped_) Restore();
        break;
    case SDL_WINDOWEVENT_RESTORED:
        minimized_ = false;
        break;
    default:
        break;
    }
}

}  // namespace ruvo::platform
