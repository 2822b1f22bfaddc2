/*
 * Draws a horizontal bar whose track, fill and hover fill are tinted copies of the host's
 * background under it. SetImage or a resize copies the host's picture into Disp's surface, tints
 * three layers from it, builds the selection ring with its mask and draws the frame. After that,
 * value, hover and selection changes call RedrawGraph, which block-copies the track and a fill of
 * computed length over the inner rectangle, lays the ring on, writes the caption and refreshes.
 * pLeft and pTop are both the window's position and the offset read from the host's picture, so
 * the two always move together.
 */
#include "controls/bar_graph.h"

#include <algorithm>

#include "foundation/dc_drawing.h"

namespace ruvo::controls {

namespace {

// The key colour of the selection ring's picture, RGB(1, 1, 1): what its mask lets through.
constexpr uint32_t kRingKey = 0x010101;
// The display surface's own font, in which a bar without a font of its own writes its caption.
constexpr int16_t kDispFontPoints = 9;

}  // namespace

GraphicalGraph::GraphicalGraph(const ControlServices& services, std::string name, platform::Rect bounds)
    : Control(services, std::move(name), bounds) {
    // A face is set here but no size, so the caption uses kDispFontPoints until FontSize gives
    // one.
    cFont.Name(std::string(kControlFace));
    Disp().OnClick = [this] { DispClick(); };
    Disp().OnMouseMove = [this](const platform::MouseEvent& event) { DispMouseMove(event); };
    // The layers must exist before any redraw, because DrawBar copies from them; with no host
    // picture yet they are left unfilled.
    ResizeLayers();
}

void GraphicalGraph::SetLeft(int32_t Value) {
    MoveWindow(Value, pTop, Bounds().w, Bounds().h);
    // pLeft is also the column DrawBar reads from the host's picture when Translucent; the tinted
    // layers are not remade here.
    pLeft = static_cast<int16_t>(Value);
}

void GraphicalGraph::SetTop(int32_t Value) {
    MoveWindow(pLeft, Value, Bounds().w, Bounds().h);
    pTop = static_cast<int16_t>(Value);
}

void GraphicalGraph::SetWidth(int32_t Value) {
    MoveWindow(pLeft, pTop, Value, Bounds().h);
    // The old layers keep the old size while DrawBar copies from them at inner coordinates, so
    // they are made again at the new size first.
    ResizeLayers();
    RedrawGraph();
}

void GraphicalGraph::SetHeight(int32_t Value) {
    MoveWindow(pLeft, pTop, Bounds().w, Value);
    ResizeLayers();
    RedrawGraph();
}

void GraphicalGraph::SetImage(const platform::Surface& image, int16_t left, int16_t top) {
    // Only the pointer is kept; every later draw reads the picture through it.
    ImageHDC = &image;
    pLeft = left;
    pTop = top;
    RenderLayers();
}

void GraphicalGraph::MouseLeave() {
    IsMouseOver = false;
    RedrawGraph();
}

void GraphicalGraph::Refresh() {
    if (ImageHDC != nullptr) {
        platform::BitBlt(HDC(), 0, 0, Bounds().w, Bounds().h, *ImageHDC, pLeft, pTop);
    }
    CopyAndTintLayers();
    DrawBorder(HDC(), PaletteColor(frame_color_), frame_size_);
    RedrawGraph();
}

void GraphicalGraph::Value(int16_t v) {
    // Max is applied first, so with Min 10 and Max 5 a value of 7 becomes 5 and then 10.
    if (v > max_) v = max_;
    if (v < min_) v = min_;
    value_ = v;
    RedrawGraph();
}

void GraphicalGraph::FontBold(bool v) {
    cFont.Bold(v);
}

void GraphicalGraph::FontSize(int16_t v) {
    cFont.size(v);
}

void GraphicalGraph::Selected(bool v) {
    selected_ = v;
    RedrawGraph();
}

void GraphicalGraph::SelectedSize(int16_t v) {
    selected_size_ = std::clamp<int16_t>(v, 0, 10);
}

void GraphicalGraph::MouseOverTR(int16_t v) {
    mouse_over_tr_ = std::clamp<int16_t>(v, 0, 100);
}

// New white layers at the control's size; with a background to copy they are filled at once.
void GraphicalGraph::ResizeLayers() {
    const int width = Bounds().w;
    const int height = Bounds().h;
    hdcTrans = std::make_unique<platform::Surface>(width, height);
    hdcProgress = std::make_unique<platform::Surface>(width, height);
    hdcMouseOver = std::make_unique<platform::Surface>(width, height);
    hdcSelect = std::make_unique<platform::Surface>(width, height);
    // Until RenderLayers builds a new ring there is no mask, and DrawBar leaves the ring out even
    // when Selected.
    hdcSelectMask.reset();
    if (ImageHDC != nullptr) RenderLayers();
}

// The three tinted layers from what Disp shows now: the host's picture under the bar.
void GraphicalGraph::CopyAndTintLayers() {
    const platform::Surface& shown = HDC();
    const auto tint = [&](platform::Surface& layer, int32_t color, int16_t percent) {
        // Each layer starts as the whole of what Disp shows, so this must follow the copy of the
        // host's picture; otherwise the layers would take in the previous bar and caption.
        platform::BitBlt(layer, 0, 0, layer.Width(), layer.Height(), shown, 0, 0);
        TintDC(layer, PaletteColor(color), percent);
    };
    tint(*hdcTrans, trans_color_, trans_tr_);
    tint(*hdcProgress, progress_color_, progress_tr_);
    tint(*hdcMouseOver, mouse_over_color_, mouse_over_tr_);
}

void GraphicalGraph::RenderLayers() {
    platform::BitBlt(HDC(), 0, 0, Bounds().w, Bounds().h, *ImageHDC, pLeft, pTop);
    CopyAndTintLayers();
    // The ring is built only here, so a new SelectedColor or SelectedSize appears after the next
    // SetImage or resize.
    BuildSelectionRing();
    DrawBorder(HDC(), PaletteColor(frame_color_), frame_size_);
}

// A ring SelectedSize wide just inside the frame, on the key colour, and its mask.
void GraphicalGraph::BuildSelectionRing() {
    const int width = Bounds().w;
    const int height = Bounds().h;
    const int frame = frame_size_;
    const int ring = selected_size_;
    const platform::Pixel key = platform::PixelFromColor(kRingKey);
    hdcSelect = std::make_unique<platform::Surface>(width, height, key);
    hdcSelect->Fill({frame, frame, width - 2 * frame, height - 2 * frame}, platform::PixelFromColor(PaletteColor(selected_color_)));
    // With width 100, height 20, frame 1 and ring 1, the selected colour fills (1, 1, 98, 18) and
    // the key refills (2, 2, 96, 16), leaving a one-pixel ring; a ring of 0 refills all the colour
    // and nothing shows.
    hdcSelect->Fill({frame + ring, frame + ring, width - 2 * (frame + ring), height - 2 * (frame + ring)}, key);
    hdcSelectMask = CreateMaskDC(*hdcSelect, static_cast<int16_t>(width), static_cast<int16_t>(height), kRingKey);
}

void GraphicalGraph::RedrawGraph() {
    DrawBar();
    DrawCaption();
    Disp().Refresh();
}

int32_t GraphicalGraph::ShareOf(int16_t value, int32_t whole) const {
    // 64 bits, because a 16-bit difference times a 32-bit width can exceed 32 bits. Min 0, Max
    // 100, value 37 and whole 198 give 37 x 198 / 100 = 73.26, truncated to 73; value 100 gives
    // exactly 198.
    const int64_t range = int64_t{max_} - min_;
    if (range <= 0 || whole <= 0) return 0;
    const int64_t share = (int64_t{value} - min_) * whole / range;
    // Max, Min and Value are set separately, so value_ can lie outside the range; such a share is
    // held to 0 or whole here.
    return static_cast<int32_t>(std::clamp<int64_t>(share, 0, whole));
}

int32_t GraphicalGraph::LengthAt(int16_t v) const {
    if (v > max_) v = max_;
    if (v < min_) v = min_;
    // Measured on Disp's inner width, the same width DrawBar uses, so the result matches what
    // would be drawn.
    return ShareOf(v, Disp().Bounds().w - 2 * frame_size_);
}

// The track over the inner rectangle, the bar growing from its left edge, then the ring. The
// frame stays as drawn: nothing here covers it.
void GraphicalGraph::DrawBar() {
    platform::Surface& dc = HDC();
    const int frame = frame_size_;
    const int inner_width = Disp().Bounds().w - 2 * frame;
    const int inner_height = Disp().Bounds().h - 2 * frame;
    // Translucent copies the host's picture straight over the track; with no picture the track
    // keeps whatever was drawn there before.
    if (translucent_) {
        if (ImageHDC != nullptr) {
            platform::BitBlt(dc, frame, frame, inner_width, inner_height, *ImageHDC, pLeft + frame, pTop + frame);
        }
    } else {
        platform::BitBlt(dc, frame, frame, inner_width, inner_height, *hdcTrans, frame, frame);
    }
    // A share of 0 draws no bar and leaves the track alone.
    const int length = ShareOf(value_, inner_width);
    if (length > 0) {
        // The hover layer is used only when EnableMouseOver is on and the pointer is over the bar.
        const platform::Surface& bar = enable_mouse_over_ && IsMouseOver ? *hdcMouseOver : *hdcProgress;
        platform::BitBlt(dc, frame, frame, length, inner_height, bar, frame, frame);
    }
    if (selected_ && hdcSelectMask != nullptr) {
        // The mask is laid with And and then the ring picture with Or, so only the ring's pixels
        // cover the bar, while the key-coloured ones leave it showing.
        platform::BitBlt(dc, 0, 0, dc.Width(), dc.Height(), *hdcSelectMask, 0, 0, platform::RasterOp::And);
        platform::BitBlt(dc, 0, 0, dc.Width(), dc.Height(), *hdcSelect, 0, 0, platform::RasterOp::Or);
    }
}

void GraphicalGraph::DrawCaption() {
    std::string caption = text_;
    if (draw_percent_) {
        // Percent wins over Value: Min 0, Max 200 and Value 37 give ShareOf(100) = 18, so " 18％"
        // follows Text.
        caption += " " + std::to_string(ShareOf(100)) + "％";
    } else if (draw_value_) {
        caption += " " + std::to_string(value_);
    }
    // Returns when there is nothing to write: Text is empty and both flags are off.
    if (caption.empty()) return;
    const int frame = frame_size_;
    const platform::Rect inner{frame, frame, Disp().Bounds().w - 2 * frame, Disp().Bounds().h - 2 * frame};
    const int16_t points = cFont.size() > 0 ? cFont.size() : kDispFontPoints;
    DrawText(HDC(), caption, inner,
             TextStyle{{}, points, PaletteColor(font_color_), cFont.Bold(), GetDrawTextFormat(text_align_, true, 2), true});
}

void GraphicalGraph::DispClick() {
    // The toggle and redraw come before any event, so the handlers see the new state already on
    // screen.
    if (enable_select_) selected_ = !selected_;
    RedrawGraph();
    // When Raise reports false for the sound, Click is not raised. OnClick receives selected_
    // itself; a change the handler makes is kept but only drawn at the next redraw.
    if (!Raise(OnSound, ControlSoundKind::Click)) return;
    (void)Raise(OnClick, selected_);
}

void GraphicalGraph::DispMouseMove(const platform::MouseEvent& event) {
    // Bounds are exclusive: x equal to the width counts as outside.
    const bool inside = event.x >= 0 && event.x < Disp().Bounds().w && event.y >= 0 && event.y < Disp().Bounds().h;
    if (!inside) {
        Disp().ReleaseCapture();
        IsMouseOver = false;
        RedrawGraph();
        (void)Raise(OnMouseLeave);
        return;
    }
    Disp().SetCapture();
    // Moves within the bar after the entry return here, so the redraw and the sound happen once
    // per entry.
    if (IsMouseOver) return;
    IsMouseOver = true;
    RedrawGraph();
    if (!Raise(OnSound, ControlSoundKind::MouseMove)) return;
    (void)Raise(OnMouseOver);
}

void GraphicalGraph::InitProperties() {
    // Defaults for a new bar. ReadProperties falls back to ProgressColor 6, DrawPercent true and
    // FontSize 12 instead, and the font is not touched here.
    frame_color_ = 1;
    font_color_ = 1;
    trans_color_ = 4;
    progress_color_ = 5;
    max_ = 100;
    min_ = 0;
    value_ = 0;
    text_align_ = 2;
    translucent_ = true;
    trans_tr_ = 50;
    progress_tr_ = 50;
    frame_size_ = 1;
    draw_percent_ = false;
    draw_value_ = false;
    selected_color_ = 9;
    mouse_over_color_ = 108;
    selected_ = false;
    enable_mouse_over_ = false;
    mouse_over_tr_ = 50;
    selected_size_ = 1;
    enable_select_ = false;
}

void GraphicalGraph::ReadProperties(const PropertyBag& bag) {
    // Fields are stored as read: Value is not held to Min and Max, SelectedSize and MouseOverTR
    // bypass their setters' limits, and nothing is redrawn or remade.
    frame_color_ = bag.ReadInt32("FrameColor", 1);
    font_color_ = bag.ReadInt32("FontColor", 1);
    trans_color_ = bag.ReadInt32("TransColor", 4);
    progress_color_ = bag.ReadInt32("ProgressColor", 6);
    max_ = bag.ReadInt16("Max", 100);
    min_ = bag.ReadInt16("Min", 0);
    value_ = bag.ReadInt16("Value", 0);
    text_align_ = bag.ReadInt32("TextAlign", 2);
    translucent_ = bag.ReadBoolean("Translucent", true);
    trans_tr_ = bag.ReadInt16("TransTR", 50);
    progress_tr_ = bag.ReadInt16("ProgressTR", 50);
    frame_size_ = bag.ReadInt16("FrameSize", 1);
    FontBold(bag.ReadBoolean("FontBold", false));
    FontSize(bag.ReadInt16("FontSize", 12));
    draw_percent_ = bag.ReadBoolean("DrawPercent", true);
    draw_value_ = bag.ReadBoolean("DrawValue", false);
    selected_color_ = bag.ReadInt32("SelectedColor", 9);
    mouse_over_color_ = bag.ReadInt32("MouseOverColor", 108);
    selected_ = bag.ReadBoolean("Selected", false);
    enable_mouse_over_ = bag.ReadBoolean("EnableMouseOver", false);
    mouse_over_tr_ = bag.ReadInt16("MouseOverTR", 50);
    selected_size_ = bag.ReadInt16("SelectedSize", 1);
    enable_select_ = bag.ReadBoolean("EnableSelect", false);
}

void GraphicalGraph::WriteProperties(PropertyBag& bag) const {
    // Text and the host's picture are not written.
    bag.WriteProperty("FontColor", font_color_);
    bag.WriteProperty("FrameColor", frame_color_);
    bag.WriteProperty("TransColor", trans_color_);
    bag.WriteProperty("ProgressColor", progress_color_);
    bag.WriteProperty("Max", max_);
    bag.WriteProperty("Min", min_);
    bag.WriteProperty("Value", value_);
    bag.WriteProperty("TextAlign", text_align_);
    bag.WriteProperty("Translucent", translucent_);
    bag.WriteProperty("TransTR", trans_tr_);
    bag.WriteProperty("ProgressTR", progress_tr_);
    bag.WriteProperty("FrameSize", frame_size_);
    bag.WriteProperty("FontBold", FontBold());
    bag.WriteProperty("FontSize", FontSize());
    bag.WriteProperty("DrawPercent", draw_percent_);
    bag.WriteProperty("DrawValue", draw_value_);
    bag.WriteProperty("Selected", selected_);
    bag.WriteProperty("EnableMouseOver", enable_mouse_over_);
    bag.WriteProperty("SelectedColor", selected_color_);
    bag.WriteProperty("MouseOverColor", mouse_over_color_);
    bag.WriteProperty("SelectedSize", selected_size_);
    bag.WriteProperty("MouseOverTR", mouse_over_tr_);
    bag.WriteProperty("EnableSelect", enable_select_);
}

}  // namespace ruvo::controls
