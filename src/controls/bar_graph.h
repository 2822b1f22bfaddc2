#pragma once
// A horizontal progress bar that looks drawn onto its host's picture: the piece of the host's
// background under the bar is copied and tinted three ways once per background or size (the
// empty track, the bar, the bar under the mouse); a redraw is then a few block copies, the
// selection ring through its mask and the caption. The start-up screen's loading bar and the
// research bars of the main and area screens are made of it.
//
// The bar's length and the percentage of the caption measure Value - Min against Max - Min in
// whole numbers, so the bar is empty at Min, fills its track exactly at Max and never runs past
// it; a range of Max <= Min shows an empty bar at 0 per cent. The caption is Text followed by
// " " and the percentage with "％" (DrawPercent), else by " " and Value (DrawValue), else Text
// alone, drawn over the bar and the ring.
//
// The bar plays no sounds: it raises Sound 1 before MouseOver when the pointer enters and
// Sound 0 before Click on a click. Colours are palette numbers.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "controls/control.h"

namespace ruvo::controls {

class GraphicalGraph final : public Control {
public:
    GraphicalGraph(const ControlServices& services, std::string name, platform::Rect bounds);

    // Placement. SetLeft and SetTop only move the window: the tinted layers keep the background
    // of the old place until the next SetImage or Refresh. SetWidth and SetHeight remake the
    // layers at the new size and redraw.
    void SetLeft(int32_t Value);
    void SetTop(int32_t Value);
    void SetWidth(int32_t Value);
    void SetHeight(int32_t Value);
    // The host's picture (borrowed: it must outlive the bar or be replaced first) and where the
    // bar's top-left corner lies in it; copies and tints the layers and draws the frame. The bar
    // and the caption appear at the next redraw.
    void SetImage(const platform::Surface& ImageHDC, int16_t pLeft, int16_t pTop);
    // Drops the hover look and redraws; raises nothing and leaves the mouse capture alone.
    void MouseLeave();
    // Copies and tints the layers again from the host's picture, draws the frame and redraws;
    // the selection ring keeps its old colours.
    void Refresh() override;

    int32_t FontColor() const { return font_color_; }
    void FontColor(int32_t v) { font_color_ = v; }
    int32_t FrameColor() const { return frame_color_; }
    void FrameColor(int32_t v) { frame_color_ = v; }
    int32_t TransColor() const { return trans_color_; }
    void TransColor(int32_t v) { trans_color_ = v; }
    int32_t ProgressColor() const { return progress_color_; }
    void ProgressColor(int32_t v) { progress_color_ = v; }
    int16_t TransTR() const { return trans_tr_; }
    void TransTR(int16_t v) { trans_tr_ = v; }
    int16_t ProgressTR() const { return progress_tr_; }
    void ProgressTR(int16_t v) { progress_tr_ = v; }
    // True: the empty track shows the host's picture untinted; False: tinted with TransColor.
    bool Translucent() const { return translucent_; }
    void Translucent(bool v) { translucent_ = v; }
    int16_t Max() const { return max_; }
    void Max(int16_t v) { max_ = v; }
    int16_t Min() const { return min_; }
    void Min(int16_t v) { min_ = v; }
    int16_t Value() const { return value_; }
    // Held to Max, then to Min (so Min wins when it lies above Max); redraws.
    void Value(int16_t v);
    // The length in pixels the bar would be drawn at for a value (held as Value holds it), so a
    // host can leave alone a value that would draw nothing new.
    int32_t LengthAt(int16_t v) const;
    // Not persisted; empty for a new bar.
    const std::string& Text() const { return text_; }
    void Text(std::string v) { text_ = std::move(v); }
    // 2 centre, 3 right, any other value left.
    int32_t TextAlign() const { return text_align_; }
    void TextAlign(int32_t v) { text_align_ = v; }
    // 0 draws no frame.
    int16_t FrameSize() const { return frame_size_; }
    void FrameSize(int16_t v) { frame_size_ = v; }
    // The caption's font. A new bar has none (size 0) until FontSize is set and draws its caption
    // in the display's own font meanwhile. Sizes are kept within 8 to 72 points.
    bool FontBold() const { return cFont.Bold(); }
    void FontBold(bool v);
    int16_t FontSize() const { return cFont.size(); }
    void FontSize(int16_t v);
    bool DrawPercent() const { return draw_percent_; }
    void DrawPercent(bool v) { draw_percent_ = v; }
    bool DrawValue() const { return draw_value_; }
    void DrawValue(bool v) { draw_value_ = v; }
    bool Selected() const { return selected_; }
    // Redraws with or without the ring.
    void Selected(bool v);
    // The bar is drawn from the hover layer while the pointer is over it.
    bool EnableMouseOver() const { return enable_mouse_over_; }
    void EnableMouseOver(bool v) { enable_mouse_over_ = v; }
    int32_t SelectedColor() const { return selected_color_; }
    void SelectedColor(int32_t v) { selected_color_ = v; }
    int32_t MouseOverColor() const { return mouse_over_color_; }
    void MouseOverColor(int32_t v) { mouse_over_color_ = v; }
    // The ring's width, kept within 0 to 10.
    int16_t SelectedSize() const { return selected_size_; }
    void SelectedSize(int16_t v);
    // Kept within 0 to 100.
    int16_t MouseOverTR() const { return mouse_over_tr_; }
    void MouseOverTR(int16_t v);
    // A click toggles Selected.
    bool EnableSelect() const { return enable_select_; }
    void EnableSelect(bool v) { enable_select_ = v; }

    void InitProperties() override;
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;

    // Events. Click hands the bar's own Selected (already toggled when EnableSelect is on) to the
    // handler, which may change it; nothing is redrawn after it.
    std::function<void()> OnMouseLeave;
    std::function<void()> OnMouseOver;
    std::function<void(bool& Selected)> OnClick;
    std::function<void(ControlSoundKind SoundType)> OnSound;

private:
    void ResizeLayers();
    void CopyAndTintLayers();
    void RenderLayers();
    void BuildSelectionRing();
    void RedrawGraph();
    void DrawBar();
    void DrawCaption();
    // Value - Min as a share of Max - Min, in parts of `whole`, truncated and kept within 0 to whole.
    int32_t ShareOf(int32_t whole) const { return ShareOf(value_, whole); }
    int32_t ShareOf(int16_t value, int32_t whole) const;
    void DispClick();
    void DispMouseMove(const platform::MouseEvent& event);

    int32_t font_color_ = 0;
    int32_t frame_color_ = 0;
    int32_t trans_color_ = 0;
    int32_t progress_color_ = 0;
    int16_t trans_tr_ = 0;
    int16_t progress_tr_ = 0;
    bool translucent_ = false;
    int16_t max_ = 0;
    int16_t min_ = 0;
    int16_t value_ = 0;
    std::string text_;
    int32_t text_align_ = 0;
    int16_t frame_size_ = 0;
    bool draw_percent_ = false;
    bool draw_value_ = false;
    bool selected_ = false;
    bool enable_mouse_over_ = false;
    int32_t selected_color_ = 0;
    int32_t mouse_over_color_ = 0;
    int16_t selected_size_ = 0;
    int16_t mouse_over_tr_ = 0;
    bool enable_select_ = false;
    bool IsMouseOver = false;  // the pointer is over the bar

    clsFont cFont;
    const platform::Surface* ImageHDC = nullptr;
    int16_t pLeft = 0;
    int16_t pTop = 0;
    std::unique_ptr<platform::Surface> hdcTrans;
    std::unique_ptr<platform::Surface> hdcProgress;
    std::unique_ptr<platform::Surface> hdcMouseOver;
    std::unique_ptr<platform::Surface> hdcSelect;
    std::unique_ptr<platform::Surface> hdcSelectMask;
};

}  // namespace ruvo::controls
