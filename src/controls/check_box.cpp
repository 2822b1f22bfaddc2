/*
 * Draws a check box over a piece of its host's picture and turns clicks into a toggled Value.
 * SetImage stores the borrowed pictures, reads the strip's size and calls DrawCheck. DrawCheck
 * lays the background, the box image and the outline, draws the caption through DrawCheckText,
 * then refreshes Disp. Setters that change the box or its outline redraw through DrawCheck;
 * caption settings redraw only through DrawCheckText. Disp's click and move handlers, set in the
 * constructor, lead to DispClick and DispMouseMove.
 */
#include "controls/check_box.h"

#include "foundation/dc_drawing.h"

namespace ruvo::controls {

namespace {

constexpr uint32_t kDisabledCaption = 0x808080;  // RGB(128, 128, 128)
// A caption size of 0 would draw nothing at all; the box's usual size stands in for it.
constexpr int16_t kStandInFontSize = 12;

}  // namespace

ctrGraphicalCheck::ctrGraphicalCheck(const ControlServices& services, std::string name, platform::Rect bounds)
    : Control(services, std::move(name), bounds) {
    Disp().OnClick = [this] { DispClick(); };
    Disp().OnMouseMove = [this](const platform::MouseEvent& event) { DispMouseMove(event); };
}

void ctrGraphicalCheck::SetPos(int16_t left, int16_t top, int16_t width, int16_t height) {
    MoveWindow(left, top, width, height);
    BackLeft = left;
    BackTop = top;
}

void ctrGraphicalCheck::SetImage(const platform::Surface& pdcBase, int16_t pLeft, int16_t pTop,
                                 const platform::Surface& pdcImage, const platform::Surface& pdcMask) {
    ImageDC = &pdcImage;
    MaskDC = &pdcMask;
    BackHDC = &pdcBase;
    int32_t width = 0;
    int32_t height = 0;
    GetDCBitmapSize(pdcImage, width, height);
    BackLeft = pLeft;
    BackTop = pTop;
    // The strip holds the unchecked image above the checked one, so one image is half its height:
    // a 16 x 32 strip gives 16 x 16 cells.
    CellHeight = static_cast<int16_t>(height / 2);
    CellWidth = static_cast<int16_t>(width);
    DrawCheck();
}

void ctrGraphicalCheck::Value(bool v) {
    value_ = v;
    DrawCheck();
}

void ctrGraphicalCheck::Text(std::string v) {
    text_ = std::move(v);
    DrawCheckText();
}

void ctrGraphicalCheck::FlameWidth(int16_t v) {
    flame_width_ = v;
    DrawCheck();
}

void ctrGraphicalCheck::FlameColor(int32_t v) {
    flame_color_ = v;
    DrawCheck();
}

void ctrGraphicalCheck::FontSize(int16_t v) {
    font_size_ = v;
    DrawCheckText();
}

void ctrGraphicalCheck::TextBold(bool v) {
    text_bold_ = v;
    DrawCheckText();
}

void ctrGraphicalCheck::TextFormat(int32_t v) {
    text_format_ = v;
    DrawCheckText();
}

void ctrGraphicalCheck::TextColor(int32_t v) {
    text_color_ = v;
    DrawCheckText();
}

void ctrGraphicalCheck::Enable(bool v) {
    enable_ = v;
    DrawCheck();
}

void ctrGraphicalCheck::DrawCheck() {
    const int width = Disp().Bounds().w;
    const int height = Disp().Bounds().h;
    platform::Surface& dc = HDC();
    // Source row in the strip: the checked image starts CellHeight down. A disabled box always
    // shows the unchecked one, even when Value is true.
    const int row = value_ && enable_ ? CellHeight : 0;
    // The background goes down first so that the mask, the image and the caption all draw over the
    // host's picture rather than over the last frame.
    if (BackHDC != nullptr) platform::BitBlt(dc, 0, 0, width, height, *BackHDC, BackLeft, BackTop);
    // Centred by the image's width: the box images are square.
    const int top = (height - CellWidth) / 2;
    if (MaskDC != nullptr && ImageDC != nullptr) {
        // The mask is ANDed in first to clear the pixels the image covers, then the image is ORed
        // over them. Both sit one pixel in from the left edge.
        platform::BitBlt(dc, 1, top, CellWidth, CellHeight, *MaskDC, 0, row, platform::RasterOp::And);
        platform::BitBlt(dc, 1, top, CellWidth, CellHeight, *ImageDC, 0, row, platform::RasterOp::Or);
    }
    // A width below 1 draws no outline. The outline covers the whole box, caption area included.
    if (flame_width_ >= 1) {
        DrawRectOutline(dc, 0, 0, static_cast<int16_t>(width - 1), static_cast<int16_t>(height - 1),
                        static_cast<uint32_t>(flame_color_), flame_width_);
    }
    DrawCheckText();
    Disp().Refresh();
}

void ctrGraphicalCheck::DrawCheckText() {
    const int width = Disp().Bounds().w;
    const int height = Disp().Bounds().h;
    platform::Surface& dc = HDC();
    const uint32_t color = enable_ ? static_cast<uint32_t>(text_color_) : kDisabledCaption;
    // Only the caption area is restored from the host's picture: right of the box image and one
    // pixel inside the edges. So a caption change leaves the box image as it was. A 100-pixel-wide
    // box with a 16-pixel image restores a strip 82 pixels wide, starting at x = 17.
    if (BackHDC != nullptr) {
        platform::BitBlt(dc, CellWidth + 1, 1, width - (CellWidth + 2), height - 2, *BackHDC,
                         BackLeft + CellWidth + 1, BackTop + 1);
    }
    const int16_t size = font_size_ == 0 ? kStandInFontSize : font_size_;
    // The text rectangle starts at CellWidth + 2, one pixel further right than the restored strip.
    DrawText(dc, text_, {CellWidth + 2, 1, width - CellWidth - 3, height - 2},
             TextStyle{{}, size, color, text_bold_, GetDrawTextFormat(text_format_, true, 2), true});
    Disp().Refresh();
}

void ctrGraphicalCheck::DispClick() {
    if (!enable_) return;
    // Only a checked box is held. An unchecked one still toggles to checked and raises Click as
    // usual.
    if (selected_not_event_ && value_) return;
    value_ = !value_;
    // The box is redrawn before Click is raised, so the handler finds the new Value both in value_
    // and on screen.
    DrawCheck();
    (void)Raise(OnClick);
}

void ctrGraphicalCheck::DispMouseMove(const platform::MouseEvent& event) {
    if (!enable_) return;
    // The bounds test includes both edges. While the pointer is over the box, Disp holds the
    // capture, so a move that leaves the box still arrives here and releases it with MouseLeave.
    const bool inside = event.x >= 0 && event.x <= Disp().Bounds().w && event.y >= 0 && event.y <= Disp().Bounds().h;
    if (inside) {
        Disp().SetCapture();
        (void)Raise(OnMouseMove);
    } else {
        Disp().ReleaseCapture();
        (void)Raise(OnMouseLeave);
    }
}

// A box placed new gets a 12-point caption and starts enabled. A box read from a layout keeps font
// size 0 until the host sets one, and DrawCheckText draws that at 12 as well.
void ctrGraphicalCheck::InitProperties() {
    font_size_ = kStandInFontSize;
    enable_ = true;
}

void ctrGraphicalCheck::ReadProperties(const PropertyBag& bag) {
    // Only these two flags persist; the host sets the caption, colours and images after reading.
    selected_not_event_ = bag.ReadBoolean("SelectedNotEvent", false);
    enable_ = bag.ReadBoolean("Enable", true);
}

void ctrGraphicalCheck::WriteProperties(PropertyBag& bag) const {
    bag.WriteProperty("SelectedNotEvent", selected_not_event_);
    bag.WriteProperty("Enable", enable_);
}

}  // namespace ruvo::controls
