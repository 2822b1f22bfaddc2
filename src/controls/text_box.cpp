/*
 * Implements a single-line text box drawn over a tinted copy of the host's background. The text is
 * kept as UTF-32 characters with a caret index, together with the input method's uncommitted
 * composition as UTF-8. Key downs, key presses and composition events change them only while the
 * box is enabled and focused (Editing). Each change calls Repaint, which redraws the whole
 * picture, recomputes the horizontal scroll that keeps the caret visible and stores the caret's
 * pixel position. Focus changes and Enable start or stop the tree's text input through
 * UpdateTextInput, which pairs each start with one stop.
 */
#include "controls/text_box.h"

#include <algorithm>

#include "foundation/dc_drawing.h"
#include "foundation/palette.h"
#include "platform/encoding.h"
#include "platform/text_layout.h"

namespace ruvo::controls {

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kGrey = 0x808080;
// Passed to TintDC with the black palette colour; a disabled box uses the lower figure.
constexpr int16_t kNormalKeptPercent = 50;
constexpr int16_t kDisabledKeptPercent = 25;
constexpr int kPadding = 4;  // between the frame and the text
// Key-press characters: Backspace deletes before the caret, while DEL and the other control
// characters below 0x20 are ignored.
constexpr char32_t kBackspace = 8;
constexpr char32_t kDeleteCharacter = 0x7F;

}  // namespace

ctrGraphicalTextBox::ctrGraphicalTextBox(const ControlServices& services, std::string name, platform::Rect bounds)
    : Control(services, std::move(name), bounds) {
    Disp().OnMouseMove = [this](const platform::MouseEvent& event) { DispMouseMove(event); };
    // A press is handled like a move, so either one takes the focus when it falls over the box.
    Disp().OnMouseDown = [this](const platform::MouseEvent& event) { DispMouseMove(event); };
    Disp().OnKeyDown = [this](uint32_t key_code, int) { DispKeyDown(key_code); };
    Disp().OnKeyPress = [this](uint32_t character) { DispKeyPress(character); };
    Disp().OnComposition = [this](const std::string& composition) { DispComposition(composition); };
    Disp().OnGotFocus = [this] { GotFocus(); };
    Disp().OnLostFocus = [this] { LostFocus(); };
}

ctrGraphicalTextBox::~ctrGraphicalTextBox() {
    // Stops text input only if this box started it.
    if (text_input_ && Tree() != nullptr) Tree()->StopTextInput();
}

void ctrGraphicalTextBox::BackImageCopy(const platform::Surface& pImage, int16_t pLeft, int16_t pTop) {
    // The background is kept by pointer and read on every Repaint, so the surface has to outlive
    // that use.
    BackHDC = &pImage;
    BackLeft = pLeft;
    BackTop = pTop;
    Repaint();
}

void ctrGraphicalTextBox::SetMove(int32_t pLeft, int32_t pTop, int32_t pWidth, int32_t pHeight) {
    MoveWindow(pLeft, pTop, pWidth, pHeight);
    // The background offset follows the box's position, so the box keeps showing the background
    // beneath it.
    BackLeft = pLeft;
    BackTop = pTop;
    // While text input is on, its rectangle moves to the new place and size; WindowOrigin is read
    // after MoveWindow, so it reflects the move.
    if (text_input_) Tree()->StartTextInput({Disp().WindowOrigin().x, Disp().WindowOrigin().y, pWidth, pHeight});
    Repaint();
}

std::string ctrGraphicalTextBox::Text() const { return platform::EncodeUtf8(characters_); }

void ctrGraphicalTextBox::Text(std::string_view text) {
    characters_ = platform::DecodeUtf8(text);
    // The caret goes to the end and any open composition is dropped.
    caret_ = characters_.size();
    composition_.clear();
    Repaint();
}

void ctrGraphicalTextBox::Enable(bool v) {
    enable_ = v;
    // Disabling drops the composition and, through UpdateTextInput, stops text input.
    if (!enable_) composition_.clear();
    UpdateTextInput();
    Repaint();
}

void ctrGraphicalTextBox::FontSize(int16_t v) {
    font_size_ = v;
    Repaint();
}

bool ctrGraphicalTextBox::Editing() const { return enable_ && Disp().HasFocus(); }

// text_input_ records whether this box started text input, so starts and stops stay paired and
// only a change reaches the tree; without a tree nothing changes.
void ctrGraphicalTextBox::UpdateTextInput() {
    const bool wanted = Editing();
    if (wanted == text_input_ || Tree() == nullptr) return;
    text_input_ = wanted;
    if (wanted) {
        const platform::Point origin = Disp().WindowOrigin();
        Tree()->StartTextInput({origin.x, origin.y, Bounds().w, Bounds().h});
    } else {
        Tree()->StopTextInput();
    }
}

void ctrGraphicalTextBox::DispMouseMove(const platform::MouseEvent& event) {
    // Width and height are exclusive here, and focus is taken only while the box is enabled and
    // shown.
    const bool inside = event.x >= 0 && event.y >= 0 && event.x < Bounds().w && event.y < Bounds().h;
    if (inside && enable_ && Disp().Shown()) Disp().SetFocus();
}

void ctrGraphicalTextBox::GotFocus() {
    UpdateTextInput();
    Repaint();
}

void ctrGraphicalTextBox::LostFocus() {
    // The composition is dropped because composition events are ignored once the box is no longer
    // editing.
    composition_.clear();
    UpdateTextInput();
    Repaint();
}

void ctrGraphicalTextBox::DispKeyDown(uint32_t key_code) {
    // While a composition is open the keys belong to the input method.
    if (!Editing() || !composition_.empty()) return;
    switch (key_code) {
    case platform::kKeyDelete:
        // Delete removes the character after the caret: "abc" with caret 1 becomes "ac", and the
        // caret stays at 1.
        if (caret_ < characters_.size()) characters_.erase(caret_, 1);
        break;
    case platform::kKeyLeft:
        if (caret_ > 0) --caret_;
        break;
    case platform::kKeyRight:
        caret_ = std::min(caret_ + 1, characters_.size());
        break;
    case platform::kKeyHome:
        caret_ = 0;
        break;
    case platform::kKeyEnd:
        caret_ = characters_.size();
        break;
    default:
        // Other keys return without a repaint.
        return;
    }
    Repaint();
}

void ctrGraphicalTextBox::DispKeyPress(uint32_t character) {
    if (!Editing()) return;
    const auto typed = static_cast<char32_t>(character);
    if (typed == kBackspace) {
        // Backspace is left to the input method while composing. Otherwise "abc" with caret 2
        // becomes "ac" with caret 1.
        if (!composition_.empty() || caret_ == 0) return;
        characters_.erase(--caret_, 1);
    } else if (typed < 0x20 || typed == kDeleteCharacter) {
        return;
    } else {
        // Committed text replaces the composition it came from.
        composition_.clear();
        // The caret moves past the inserted character: "ab" with caret 1 and "x" typed gives "axb"
        // with caret 2.
        characters_.insert(caret_++, 1, typed);
    }
    Repaint();
}

void ctrGraphicalTextBox::DispComposition(const std::string& composition) {
    if (!Editing()) return;
    // Each event replaces the whole composition, and an empty one ends it.
    composition_ = composition;
    Repaint();
}

void ctrGraphicalTextBox::Repaint() {
    platform::Surface& dc = HDC();
    const int width = dc.Width();
    const int height = dc.Height();
    // Without a background the picture is filled with 0 before tinting.
    if (BackHDC != nullptr) {
        platform::BitBlt(dc, 0, 0, width, height, *BackHDC, BackLeft, BackTop);
    } else {
        dc.Fill(0);
    }
    TintDC(dc, PaletteColor(palette::kBlack), enable_ ? kNormalKeptPercent : kDisabledKeptPercent);

    const bool editing = Editing();
    const uint32_t frame = !enable_ ? kGrey : editing ? PaletteColor(palette::kGold) : kWhite;
    DrawRectOutline(dc, 0, 0, static_cast<int16_t>(width - 1), static_cast<int16_t>(height - 1), frame, 1);

    // The text as shown: the committed characters with the composition at the caret.
    const std::u32string composition = editing ? platform::DecodeUtf8(composition_) : std::u32string();
    const std::u32string before = characters_.substr(0, caret_);
    std::u32string shown = before + composition + characters_.substr(caret_);

    platform::Font& font =
        Services().fonts.Get({std::string(kControlFace), FontCellHeight(font_size_), false});
    const auto measure = [&](const std::u32string& text) {
        return platform::MeasureText(font, platform::EncodeUtf8(text), 0, platform::text_format::kSingleLine).width;
    };
    const int composition_left = measure(before);
    const int caret = composition_left + measure(composition);
    const int inner = std::max(0, width - 2 * kPadding);
    // Example: width 108 gives inner 100. With text too long to fit and the caret at 150 from
    // scroll 0, scroll becomes 51 and caret_x_ becomes 103, the last inner column; moving the
    // caret back to 30 then sets scroll to 30. In any other case the scroll is kept.
    if (measure(shown) <= inner) {
        scroll_ = 0;
    } else if (caret - scroll_ > inner - 1) {
        scroll_ = caret - inner + 1;
    } else if (caret < scroll_) {
        scroll_ = caret;
    }
    caret_x_ = kPadding + caret - scroll_;

    const int line = font.LineHeight();
    // The text is centred vertically by its line height.
    const int top = (height - line) / 2;
    // The text is drawn into a strip of the inner width, so a scrolled text never covers the frame.
    platform::Surface strip(inner, line);
    // The strip starts with the tinted background, so the text is drawn over it and then copied
    // back.
    platform::BitBlt(strip, 0, 0, inner, line, dc, kPadding, top);
    // The rectangle starts at -scroll_, so the part of the text scrolled off to the left falls
    // outside the strip.
    DrawText(strip, platform::EncodeUtf8(shown), {-scroll_, 0, scroll_ + inner, line},
             TextStyle{{}, font_size_, enable_ ? kWhite : kGrey, false, platform::text_format::kSingleLine, true});
    if (!composition.empty()) {
        // Underlines the composition on the strip's bottom row, from where it starts to the caret.
        DrawLine(strip, kWhite, static_cast<int16_t>(composition_left - scroll_), static_cast<int16_t>(line - 1),
                 static_cast<int16_t>(caret - scroll_), static_cast<int16_t>(line - 1));
    }
    platform::BitBlt(dc, kPadding, top, inner, line, strip, 0, 0);
    if (editing) {
        // The caret is drawn after the strip is copied back, so it spans the full line height over
        // the text.
        DrawLine(dc, kWhite, static_cast<int16_t>(caret_x_), static_cast<int16_t>(top),
                 static_cast<int16_t>(caret_x_), static_cast<int16_t>(top + line));
    }
    Disp().Refresh();
}

}  // namespace ruvo::controls
