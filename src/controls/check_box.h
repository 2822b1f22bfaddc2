#pragma once
// A check box over its host's background: the box image on the left, taken from a strip of two
// images (unchecked above, checked below) through its mask, a caption to its right and an
// optional outline. A click toggles Value and raises Click (the handler reads the new Value);
// with SelectedNotEvent a checked box ignores clicks, which lets hosts build two-way choices
// from pairs of boxes. Colours are RGB values (red in the low byte), not palette numbers. The box
// plays no sounds and keeps no hover state: MouseMove comes with every move over it.

#include <cstdint>
#include <functional>
#include <string>

#include "controls/control.h"

namespace ruvo::controls {

class ctrGraphicalCheck final : public Control {
public:
    ctrGraphicalCheck(const ControlServices& services, std::string name, platform::Rect bounds);

    // Moves and sizes the box; its place is also where its background lies in the host's
    // picture. Nothing is redrawn.
    void SetPos(int16_t left, int16_t top, int16_t width, int16_t height);
    // The host's picture and the box's place in it, and the check strip with its mask (all
    // borrowed); then draws.
    void SetImage(const platform::Surface& pdcBase, int16_t pLeft, int16_t pTop, const platform::Surface& pdcImage,
                  const platform::Surface& pdcMask);

    bool SelectedNotEvent() const { return selected_not_event_; }
    void SelectedNotEvent(bool v) { selected_not_event_ = v; }
    // Set by the host: redraws and raises nothing.
    bool Value() const { return value_; }
    void Value(bool v);
    const std::string& Text() const { return text_; }
    void Text(std::string v);
    int16_t FlameWidth() const { return flame_width_; }
    void FlameWidth(int16_t v);
    int32_t FlameColor() const { return flame_color_; }
    void FlameColor(int32_t v);
    // Points; 0 (a box read from a stored layout, until the host sets a size) draws at 12.
    int16_t FontSize() const { return font_size_; }
    void FontSize(int16_t v);
    bool TextBold() const { return text_bold_; }
    void TextBold(bool v);
    // 1 left, 2 centre, 3 right; other values left.
    int32_t TextFormat() const { return text_format_; }
    void TextFormat(int32_t v);
    int32_t TextColor() const { return text_color_; }
    void TextColor(int32_t v);
    // A disabled box ignores the mouse, shows the unchecked image and a grey caption.
    bool Enable() const { return enable_; }
    void Enable(bool v);

    void InitProperties() override;
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;

    std::function<void()> OnClick;
    std::function<void()> OnMouseMove;
    std::function<void()> OnMouseLeave;

private:
    void DrawCheck();
    void DrawCheckText();
    void DispClick();
    void DispMouseMove(const platform::MouseEvent& event);

    bool selected_not_event_ = false;
    bool value_ = false;
    std::string text_;
    int16_t flame_width_ = 0;
    int32_t flame_color_ = 0;
    int16_t font_size_ = 0;
    bool text_bold_ = false;
    int32_t text_format_ = 0;
    int32_t text_color_ = 0;
    bool enable_ = false;

    const platform::Surface* BackHDC = nullptr;
    int16_t BackLeft = 0;
    int16_t BackTop = 0;
    const platform::Surface* ImageDC = nullptr;
    const platform::Surface* MaskDC = nullptr;
    int16_t CellWidth = 0;
    int16_t CellHeight = 0;
};

}  // namespace ruvo::controls
