#pragma once
// A one-line text box over its host's background: the name box of the new-game screen. The player
// types into it through the system's text input, so an input method can compose Japanese: the
// unfinished composition shows underlined at the caret and becomes text only when the input
// method commits it.
//
// Keys (while the box holds the focus, is shown and enabled, and no composition is open, since
// the input method owns the keys then): Backspace deletes the character before the caret, Delete
// the one after it; Left, Right, Home and End move the caret. Control characters (Tab, Enter,
// Escape) are not typed into the text. The caret counts whole characters (code points).
//
// Focus: the box takes the keyboard focus when the pointer moves over it or presses on it, as
// the label buttons do. While it holds the focus and is enabled it shows its caret and has the
// window's text input on, placed at the box for the input method's candidates; it turns it off
// when it loses the focus, is disabled or goes.
//
// Looks: the host's picture under the box darkened (Black at 50 %) with a white frame, the text in
// white; a gold frame while it holds the focus. Disabled, the background is darkened further
// (75 %), the frame and text are grey and neither caret nor composition shows. A text wider than
// the box scrolls so that the caret stays in view.

#include <cstdint>
#include <string>
#include <string_view>

#include "controls/control.h"

namespace ruvo::controls {

class ctrGraphicalTextBox final : public Control {
public:
    ctrGraphicalTextBox(const ControlServices& services, std::string name, platform::Rect bounds);
    ~ctrGraphicalTextBox() override;

    // The host's picture (borrowed: it must outlive the box or be replaced first) and the box's
    // place in it; draws.
    void BackImageCopy(const platform::Surface& pImage, int16_t pLeft, int16_t pTop);
    // Moves and sizes the box, takes its background again from the same picture and draws.
    void SetMove(int32_t pLeft, int32_t pTop, int32_t pWidth, int32_t pHeight);

    // The committed text (UTF-8); setting it puts the caret at its end and drops any composition.
    std::string Text() const;
    void Text(std::string_view text);
    // The caret's place: the number of characters before it.
    std::size_t CaretIndex() const { return caret_; }
    // The input method's unfinished text, empty when none.
    const std::string& Composition() const { return composition_; }

    bool Enable() const { return enable_; }
    void Enable(bool v);
    int16_t FontSize() const { return font_size_; }
    void FontSize(int16_t v);

    // Where the caret is drawn, in the box's pixels (tests read it).
    int CaretX() const { return caret_x_; }

private:
    void DispMouseMove(const platform::MouseEvent& event);
    void DispKeyDown(uint32_t key_code);
    void DispKeyPress(uint32_t character);
    void DispComposition(const std::string& composition);
    void GotFocus();
    void LostFocus();
    bool Editing() const;
    // Turns the window's text input on or off to match focus and enable.
    void UpdateTextInput();
    void Repaint();

    std::u32string characters_;
    std::size_t caret_ = 0;
    std::string composition_;
    bool enable_ = true;
    int16_t font_size_ = 12;
    bool text_input_ = false;
    int scroll_ = 0;
    int caret_x_ = 0;

    const platform::Surface* BackHDC = nullptr;
    int32_t BackLeft = 0;
    int32_t BackTop = 0;
};

}  // namespace ruvo::controls
