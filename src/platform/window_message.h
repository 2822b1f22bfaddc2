#pragma once
// The raw messages a node's window procedure receives. The numbers are the classic window-message
// numbers, because the controls and the subclassing service speak of them (the mouse wheel is
// message 522); the words they carry are laid out here.
//
// Mouse messages: lParam = x in the low 16 bits and y in the high 16 bits (both signed), in the
// receiving node's own pixels, so a captured node also sees positions outside itself; wParam = the
// kMk* flags of the buttons held and of Shift and Ctrl.
// Mouse wheel (522): the high 16 bits of wParam = the wheel turn, 120 per notch, positive away from
// the user; the low 16 bits = the kMk* flags; lParam = the pointer's position as above.
// Keys: wParam = a key code (kKey*, letters 'A'-'Z', digits '0'-'9'); lParam = the kShift* mask.
// Characters: wParam = the Unicode code point typed (Enter 13, Backspace 8, Tab 9 and Escape 27
// arrive as characters too, after their key-down).
// Composition: an input method's unfinished text changed; the text is the tree's Composition().
// Focus: a node receives kMsgSetFocus when it takes the keyboard focus and kMsgKillFocus when
// another node takes it (no words).

#include <cstdint>

namespace ruvo::platform {

enum WindowMessage : uint32_t {
    kMsgSetFocus = 0x0007,
    kMsgKillFocus = 0x0008,
    kMsgKeyDown = 0x0100,
    kMsgKeyUp = 0x0101,
    kMsgChar = 0x0102,
    kMsgImeComposition = 0x010F,
    kMsgMouseMove = 0x0200,
    kMsgLeftButtonDown = 0x0201,
    kMsgLeftButtonUp = 0x0202,
    kMsgRightButtonDown = 0x0204,
    kMsgRightButtonUp = 0x0205,
    kMsgMiddleButtonDown = 0x0207,
    kMsgMiddleButtonUp = 0x0208,
    kMsgMouseWheel = 0x020A,  // 522
};

// Flags in wParam of mouse messages.
constexpr uint32_t kMkLeftButton = 0x0001;
constexpr uint32_t kMkRightButton = 0x0002;
constexpr uint32_t kMkShift = 0x0004;
constexpr uint32_t kMkControl = 0x0008;
constexpr uint32_t kMkMiddleButton = 0x0010;

// One notch of the mouse wheel.
constexpr int kWheelDelta = 120;

// The mouse buttons as the event handlers number them, and the modifier mask they receive.
enum MouseButton : int { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };
constexpr int kShiftMask = 1;
constexpr int kCtrlMask = 2;
constexpr int kAltMask = 4;

// Key codes of the keys that are not letters or digits.
enum KeyCode : uint32_t {
    kKeyBack = 8,
    kKeyTab = 9,
    kKeyReturn = 13,
    kKeyShift = 16,
    kKeyControl = 17,
    kKeyMenu = 18,  // Alt
    kKeyEscape = 27,
    kKeySpace = 32,
    kKeyPageUp = 33,
    kKeyPageDown = 34,
    kKeyEnd = 35,
    kKeyHome = 36,
    kKeyLeft = 37,
    kKeyUp = 38,
    kKeyRight = 39,
    kKeyDown = 40,
    kKeyInsert = 45,
    kKeyDelete = 46,
    kKeyF1 = 112,  // F2 to F12 follow
};

constexpr int32_t MakeLParam(int x, int y) {
    return static_cast<int32_t>((static_cast<uint32_t>(static_cast<uint16_t>(y)) << 16) |
                                static_cast<uint16_t>(x));
}
constexpr int16_t LowWord(uint32_t word) { return static_cast<int16_t>(word & 0xFFFF); }
constexpr int16_t HighWord(uint32_t word) { return static_cast<int16_t>(word >> 16); }

// A decoded mouse message. For a move, button holds every button held (kLeftButton | ...);
// for a press or release, the one button.
struct MouseEvent {
    int button = 0;
    int shift = 0;
    int x = 0;
    int y = 0;
};

}  // namespace ruvo::platform
