#pragma once
// The text button of every screen and dialog: a tinted, translucent pane over its host's
// background with a frame, a caption and four looks (normal, under the mouse, selected, disabled).
// It reacts to the mouse and to a few keys and reports to its host by events; it never acts on
// the game itself.
//
// The four looks are prepared once per background, size or tint change (BuildStateImages): the
// piece of the host's picture under the button, tinted four ways. Showing a look is one copy of a
// prepared picture plus the frame and the caption. The disabled look is always black at 50 per
// cent, whatever the colours say. The mouse look wins over the selected one.
//
// Sound codes raised (only with SoundEffect, always just before their event): 0 a left click,
// 5 a right click (the sound manager plays nothing for it), 1 the pointer entering.
//
// Keys on the focused button (typed characters, case-sensitive): Enter, "a" and "z" act as a left
// release, space, "S" and "x" as a right release. The button takes the keyboard focus whenever
// the pointer moves over it while it is shown.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "controls/control.h"

namespace ruvo::controls {

class ctrGraphicalLabelLite final : public Control {
public:
    ctrGraphicalLabelLite(const ControlServices& services, std::string name, platform::Rect bounds);

    // Placement. SetLeft and SetTop only move the window: the looks keep the old background
    // piece until the next SetWidth, SetHeight, Refresh, ReLoad or BackImageCopy.
    void SetLeft(int32_t left);
    void SetTop(int32_t top);
    void SetWidth(int32_t width);
    void SetHeight(int32_t height);
    // The host's picture (borrowed: it must outlive the button or be replaced first) and the
    // button's place in it; builds the looks and draws.
    void BackImageCopy(const platform::Surface& pImage, int16_t pLeft, int16_t pTop);
    void ReLoad(const platform::Surface& lngBackImage);
    // Re-copies the background and re-tints the four looks without resizing, then draws.
    void Refresh() override;
    // Drops the hover look; the mouse capture is left alone.
    void MouseLeave();
    // Draws the current look, frame and caption. The text has no influence; the button passes
    // "mm" while the pointer is inside, as its callers may.
    void Repaint(std::string_view strMSG);

    const std::string& Text() const { return text_; }
    void Text(std::string text);
    int32_t TextAlignment() const { return text_alignment_; }
    void TextAlignment(int32_t v) { text_alignment_ = v; }
    int32_t SemiTrans() const { return semi_trans_; }
    void SemiTrans(int32_t v) { semi_trans_ = v; }
    int32_t MouseMoveSemiTransColor() const { return mouse_move_semi_trans_color_; }
    void MouseMoveSemiTransColor(int32_t v) { mouse_move_semi_trans_color_ = v; }
    int32_t SelectTransColor() const { return select_trans_color_; }
    void SelectTransColor(int32_t v) { select_trans_color_ = v; }
    int32_t FrameColor() const { return frame_color_; }
    void FrameColor(int32_t v) { frame_color_ = v; }
    int16_t FrameWidth() const { return frame_width_; }
    void FrameWidth(int16_t v) { frame_width_ = v; }
    bool FontBold() const { return font_bold_; }
    void FontBold(bool v) { font_bold_ = v; }
    int16_t FontSize() const { return font_size_; }
    void FontSize(int16_t v) { font_size_ = v; }
    int32_t FontColor() const { return font_color_; }
    void FontColor(int32_t v) { font_color_ = v; }
    bool Selected() const { return selected_; }
    void Selected(bool v);
    int16_t SemiTransAP() const { return semi_trans_ap_; }
    void SemiTransAP(int16_t v) { semi_trans_ap_ = v; }
    int16_t MouseMoveSemiTransAP() const { return mouse_move_semi_trans_ap_; }
    void MouseMoveSemiTransAP(int16_t v) { mouse_move_semi_trans_ap_ = v; }
    int16_t SelectSemiTransAP() const { return select_semi_trans_ap_; }
    void SelectSemiTransAP(int16_t v) { select_semi_trans_ap_ = v; }
    // While False the button ignores mouse moves, releases and keys. True from creation.
    void Active(bool v) { active_ = v; }
    bool SoundEffect() const { return sound_effect_; }
    void SoundEffect(bool v) { sound_effect_ = v; }
    bool Enable() const { return enable_; }
    // Disabling a hovered button drops the hover look and the capture without raising MouseLeave.
    void Enable(bool v);
    bool SelectEnable() const { return select_enable_; }
    void SelectEnable(bool v) { select_enable_ = v; }
    bool SelectFix() const { return select_fix_; }
    void SelectFix(bool v) { select_fix_ = v; }

    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;

    // Events. Click and RightClick come after their Sound; a Click handler still reads the old
    // Selected. MouseMove comes once per entry of the pointer.
    std::function<void()> OnClick;
    std::function<void()> OnRightClick;
    std::function<void()> OnMouseMove;
    std::function<void()> OnMouseLeave;
    std::function<void(ControlSoundKind SoundType)> OnSound;

private:
    struct TextArea {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };

    void BuildStateImages();
    void CopyAndTintLooks();
    void SetTextRect();
    void DrawLabelText();
    void DispMouseMove(const platform::MouseEvent& event);
    void DispMouseUp(int button);
    void DispKeyPress(uint32_t character);

    std::string text_;
    int32_t text_alignment_ = 0;
    int32_t semi_trans_ = 0;
    int32_t mouse_move_semi_trans_color_ = 0;
    int32_t select_trans_color_ = 0;
    int16_t semi_trans_ap_ = 0;
    int16_t mouse_move_semi_trans_ap_ = 0;
    int16_t select_semi_trans_ap_ = 0;
    int32_t frame_color_ = 0;
    int16_t frame_width_ = 0;
    int32_t font_color_ = 0;
    int16_t font_size_ = 0;
    bool font_bold_ = false;
    bool selected_ = false;
    bool select_enable_ = false;
    bool select_fix_ = false;
    bool sound_effect_ = false;
    bool enable_ = false;
    bool active_ = true;

    const platform::Surface* BackHDC = nullptr;
    int32_t BackLeft = 0;
    int32_t BackTop = 0;
    std::unique_ptr<platform::Surface> picImage;
    std::unique_ptr<platform::Surface> NormalImage;
    std::unique_ptr<platform::Surface> HoverImage;
    std::unique_ptr<platform::Surface> SelectedImage;
    std::unique_ptr<platform::Surface> DisabledImage;
    bool MouseInside = false;
    TextArea TextRect;
};

}  // namespace ruvo::controls
