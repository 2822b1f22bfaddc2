#include "controls/log_panel.h"

#include <algorithm>
#include <cmath>

#include "foundation/dc_drawing.h"
#include "foundation/font_text.h"
#include "foundation/numbers.h"
#include "platform/text_layout.h"

namespace ruvo::controls {

using platform::Surface;

namespace {

constexpr int kThumbWidth = 10;               // also the column kept free for it on the right
constexpr platform::Pixel kThumbColor = 0xC0C0C0;  // silver
constexpr double kRevealStepMs = 200;
constexpr std::string_view kLineBreak = "\r\n";

int32_t CountLines(std::string_view text) {
    int32_t lines = 1;
    for (size_t at = text.find(kLineBreak); at != std::string_view::npos; at = text.find(kLineBreak, at + 2)) ++lines;
    return lines;
}

}  // namespace

ctrGraphicalMSG::ctrGraphicalMSG(const ControlServices& services, std::string name, platform::Rect bounds)
    : Control(services, std::move(name), bounds),
      scroll_(&AddChild("Scroll", {0, 0, kThumbWidth, kThumbWidth})) {
    scroll_->Visible(false);
    scroll_->Picture().Fill(kThumbColor);
    Disp().OnMouseMove = [this](const platform::MouseEvent& e) { DispMouseMove(e); };
    Disp().OnClick = [this] { DispClick(); };
    scroll_->OnMouseDown = [this](const platform::MouseEvent& e) { ThumbMouseDown(e); };
    scroll_->OnMouseMove = [this](const platform::MouseEvent&) { ThumbMouseMove(); };
    scroll_->OnMouseUp = [this](const platform::MouseEvent&) { ThumbMouseUp(); };
}

ctrGraphicalMSG::~ctrGraphicalMSG() { SubClassEnding(); }

// ---- Persistence -------------------------------------------------------------------------------

void ctrGraphicalMSG::ReadProperties(const PropertyBag& bag) {
    // Stored as they are: no setter runs, so a stored mode 3 leaves OnEvent and ForceNotVisible.
    Active_ = bag.ReadBoolean("Active", true);
    Enable_ = bag.ReadBoolean("Enable", true);
    FontColor_ = bag.ReadInt32("FontColor", 1);
    FrameColor_ = bag.ReadInt32("FrameColor", 1);
    SemiTransColor_ = bag.ReadInt32("SemiTransColor", 4);
    FontSize_ = bag.ReadInt16("FontSize", 16);
    FrameSize_ = bag.ReadInt16("FrameSize", 1);
    SemiTransColorAP_ = bag.ReadInt16("SemiTransColorAP", 50);
    text_ = bag.ReadText("Text", "");
    TextMaskColor_ = bag.ReadInt32("TextMaskColor", 118);
    VerticalAlignment_ = bag.ReadInt32("VerticalText", 0);
    OnEvent_ = bag.ReadBoolean("OnEvent", false);
    ForceNotVisible_ = bag.ReadBoolean("ForceNotVisible", false);
}

void ctrGraphicalMSG::WriteProperties(PropertyBag& bag) const {
    bag.WriteProperty("Active", Active_);
    bag.WriteProperty("Enable", Enable_);
    bag.WriteProperty("FontColor", FontColor_);
    bag.WriteProperty("FrameColor", FrameColor_);
    bag.WriteProperty("SemiTransColor", SemiTransColor_);
    bag.WriteProperty("FontSize", FontSize_);
    bag.WriteProperty("FrameSize", FrameSize_);
    bag.WriteProperty("SemiTransColorAP", SemiTransColorAP_);
    bag.WriteProperty("Text", text_);
    bag.WriteProperty("TextMaskColor", TextMaskColor_);
    bag.WriteProperty("VerticalText", VerticalAlignment_);
    bag.WriteProperty("OnEvent", OnEvent_);
    bag.WriteProperty("ForceNotVisible", ForceNotVisible_);
}

void ctrGraphicalMSG::SemiTransColorAP(int16_t v) { SemiTransColorAP_ = std::clamp<int16_t>(v, 0, 100); }

void ctrGraphicalMSG::VerticalAlignment(int32_t v) {
    VerticalAlignment_ = v;
    if (v == 3) {
        // The turn report is read, not clicked or scrolled: it always shows its newest rows.
        OnEvent_ = false;
        ForceNotVisible_ = true;
    }
}

// ---- Showing, placing and the background -------------------------------------------------------

void ctrGraphicalMSG::HIDE() {
    Control::HIDE();
    if (ScrollShown_) scroll_->Visible(false);
    ForgetTintedBackground();
}

void ctrGraphicalMSG::SHOW(bool blZOrder) {
    Control::SHOW();
    if (ScrollShown_) scroll_->Visible(true);
    // The whole panel comes forward; the thumb stays above its text.
    if (blZOrder) BringToFront();
}

void ctrGraphicalMSG::SetMove(int32_t pLeft, int32_t pTop, int16_t pWidth, int16_t pHeight) {
    MoveWindow(pLeft, pTop, pWidth, pHeight);
    BackImageCopy(HDCImage_, ClampTo<int16_t>(pLeft), ClampTo<int16_t>(pTop));
    if (!PaintText()) return;
    Refresh();
}

void ctrGraphicalMSG::TintBackgroundOnto(Surface& dc) const {
    dc.Fill(platform::kWhitePixel);  // where no background lies, as a new picture is
    if (HDCImage_ != nullptr) platform::BitBlt(dc, 0, 0, W(), H(), *HDCImage_, pLeft_, pTop_);
    TintDC(dc, PaletteColor(SemiTransColor_), SemiTransColorAP_);
}

void ctrGraphicalMSG::BackImageCopy(const Surface* HDCImage, int16_t pLeft, int16_t pTop) {
    HDCImage_ = HDCImage;
    pLeft_ = pLeft;
    pTop_ = pTop;
    ForgetTintedBackground();
    ScrollPos_ = 0;
    DragDrawnPos_ = 0;
    CalcMetrics();
}

void ctrGraphicalMSG::Refresh() {
    ForgetTintedBackground();
    PaintText();
}

Surface& ctrGraphicalMSG::TakeSnapshot() {
    hdcSnapshot_ = CreateMemoryDC(ClampTo<int16_t>(W()), ClampTo<int16_t>(H()));
    platform::BitBlt(*hdcSnapshot_, 0, 0, W(), H(), Disp().Picture(), 0, 0);
    if (ScrollShown_) {
        const platform::Rect& thumb = scroll_->Bounds();
        platform::BitBlt(*hdcSnapshot_, thumb.x, thumb.y, thumb.w, thumb.h, scroll_->Picture(), 0, 0);
    }
    return *hdcSnapshot_;
}

void ctrGraphicalMSG::DropSnapshot() { hdcSnapshot_.reset(); }

// ---- Text -------------------------------------------------------------------------------------

void ctrGraphicalMSG::Text(std::string value) {
    text_ = std::move(value);
    PaintText();
}

void ctrGraphicalMSG::AddText(std::string_view Value) {
    if (Value.empty()) return;
    NewLines_ = CountLines(Value);
    text_.append(kLineBreak);
    text_.append(Value);
    PaintText();
}

void ctrGraphicalMSG::Clear() {
    // Every old row goes with the text: no later scroll or SHOW can bring one back.
    text_.clear();
    NewLines_ = 0;
    rows_.Clear();
    ScrollPos_ = 0;
    DragDrawnPos_ = 0;
    Dragging_ = false;
    ScrollShown_ = false;
    scroll_->Visible(false);
    TextHitWidth_ = W();
    ShowBackground();
    Disp().Refresh();
}

// ---- Layout -----------------------------------------------------------------------------------

void ctrGraphicalMSG::CalcMetrics() {
    TextLeft_ = FrameSize_;
    TextWidth_ = W() - 2 * FrameSize_ - kThumbWidth;
}

void ctrGraphicalMSG::LayoutText() {
    CalcMetrics();
    const int32_t cell_height = FontCellHeight(FontSize_);
    LineHeight_ = ClampTo<int16_t>(cell_height);
    ScrollPos_ = 0;
    if (cell_height < 1 || text_.empty()) {
        rows_.Clear();  // a font of no height shows no text
    } else {
        platform::Font& font = Services().fonts.Get({std::string(kControlFace), cell_height, false});
        // Rows are counted against the whole text width but wrapped from the text's left edge.
        rows_.LayOut(font, text_, {cell_height, TextWidth_, TextWidth_ - TextLeft_});
    }
    PageRows_ = LineHeight_ > 0 ? H() / LineHeight_ : 0;
    LayoutThumb();
}

void ctrGraphicalMSG::PlaceThumb(int top, int height) {
    scroll_->Move({TextWidth_, top, kThumbWidth, height});
    scroll_->Picture().Fill(kThumbColor);
}

void ctrGraphicalMSG::LayoutThumb() {
    const int32_t rows = rows_.Count();
    if (static_cast<int64_t>(rows) * LineHeight_ > H() && !ForceNotVisible_) {
        ScrollShown_ = true;
        scroll_->Visible(true);
        const float height = static_cast<float>(H() - 2 * FrameSize_) * static_cast<float>(PageRows_) / static_cast<float>(rows);
        if (height < kThumbWidth) {
            // A thumb is never thinner than it is wide; one row of text alone has no travel to share.
            PlaceThumb(FrameSize_, kThumbWidth);
            ThumbStep_ = static_cast<double>(H() - kThumbWidth) / std::max(rows - 1, 1);
        } else {
            PlaceThumb(FrameSize_, static_cast<int>(RoundHalfEven(height)));
            ThumbStep_ = (H() - static_cast<double>(height)) / (rows + 1 - PageRows_);
        }
        TextHitWidth_ = W() - kThumbWidth;
    } else {
        ScrollShown_ = false;
        scroll_->Visible(false);
        TextHitWidth_ = W();
    }
}

// ---- Drawing ----------------------------------------------------------------------------------

void ctrGraphicalMSG::ForgetTintedBackground() {
    picWork_.reset();
    background_painted_ = false;
}

void ctrGraphicalMSG::ShowBackground() {
    if (!background_painted_) {
        TintBackgroundOnto(Disp().Picture());
        background_painted_ = true;
    } else {
        if (picWork_ == nullptr) {
            picWork_ = CreateMemoryDC(ClampTo<int16_t>(W()), ClampTo<int16_t>(H()));
            TintBackgroundOnto(*picWork_);
        }
        platform::BitBlt(Disp().Picture(), 0, 0, W(), H(), *picWork_, 0, 0);
    }
    DrawBorder(Disp().Picture(), PaletteColor(FrameColor_), FrameSize_);
}

void ctrGraphicalMSG::DrawTextRows(int32_t p) {
    const int32_t rows = rows_.Count();
    int top = 0;
    switch (VerticalAlignment_) {
    case 0: top = FrameSize_; break;
    case 1:
    case 3:
        // A text that fits stands on the bottom of the page; a longer one is read from the top.
        top = rows > PageRows_ ? FrameSize_ : FrameSize_ + LineHeight_ * (PageRows_ - rows);
        break;
    default: return;
    }
    const uint32_t color = PaletteColor(FontColor_);
    if (rows == 0 || color == PaletteColor(TextMaskColor_)) return;  // letters in the key colour vanish
    platform::Font& font = Services().fonts.Get({std::string(kControlFace), LineHeight_, false});
    // Row p stands at the top of the block; rows outside the text add nothing.
    const int32_t first = std::max(p, 1);
    const int32_t last = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(p) + PageRows_ - 1, rows));
    for (int32_t row = first; row <= last; ++row) {
        const int64_t y = top + static_cast<int64_t>(row - p) * LineHeight_;
        if (y >= H()) break;
        const std::string_view text = rows_.Row(row);
        if (text.empty()) continue;
        // Sharp letters: the panel's text is a key-coloured layer, which a blended edge would fringe.
        platform::DrawText(Disp().Picture(), font, text, {TextLeft_, static_cast<int>(y), TextWidth_ - TextLeft_, LineHeight_},
                           platform::text_format::kSingleLine, platform::PixelFromColor(color), false);
    }
}

void ctrGraphicalMSG::RedrawFromRow(int32_t p) {
    ShowBackground();
    DrawTextRows(p);
    Disp().Refresh();
}

bool ctrGraphicalMSG::PaintText() {
    ShowBackground();
    LayoutText();
    if (!text_.empty()) {
        const int32_t rows = rows_.Count();
        switch (VerticalAlignment_) {
        case 0: DrawTextRows(1); break;
        case 1:
            if (rows <= PageRows_) {
                DrawTextRows(1);
            } else {
                ScrollToEnd();
            }
            break;
        case 3:
            if (!RevealNewRows()) return false;
            break;
        default: break;
        }
    }
    Disp().Refresh();
    return true;
}

void ctrGraphicalMSG::ScrollToEnd() {
    // What stepping the wheel down row by row ends at. No window event runs between such steps,
    // so only their last page would ever be seen: draw that one.
    ScrollPos_ = rows_.Count() - PageRows_;
    PlaceThumb(H() - ThumbHeight(), ThumbHeight());
    RedrawFromRow(ScrollPos_ + 1);
}

bool ctrGraphicalMSG::RevealNewRows() {
    const int32_t rows = rows_.Count();
    const int32_t half = PageRows_ / 2;
    if (NewLines_ < half) {
        // A few lines: the last page at once.
        DrawTextRows(rows <= PageRows_ ? 1 : rows - PageRows_ + 1);
        return true;
    }
    // A batch of at least half a page: the block of rows climbs one row per step until the new
    // rows are on view, starting half a page above them.
    int32_t start = 0;
    int32_t steps = 0;
    if (rows - NewLines_ - half > 0) {
        start = rows - NewLines_ - half;
        steps = NewLines_ - half + 1;
    } else if (NewLines_ <= PageRows_) {
        start = half - NewLines_;
        steps = NewLines_ - half + 1;
    } else {
        start = 0;
        steps = NewLines_ - half;
    }
    ShowBackground();
    DrawTextRows(start);
    if (!Wait(kRevealStepMs)) return false;
    for (int32_t k = 1; k <= steps; ++k) {
        RedrawFromRow(start + k);
        if (!Wait(kRevealStepMs)) return false;
    }
    return true;
}

// ---- Scrolling and the mouse ------------------------------------------------------------------

void ctrGraphicalMSG::WheelScroll(int32_t delta) {
    const int32_t rows = rows_.Count();
    const int f = FrameSize_;
    if (delta < 0) {  // towards the user: down the text
        if (ScrollPos_ == rows - PageRows_ + 1) return;
        if (ScrollPos_ + PageRows_ + 1 < rows) {
            ++ScrollPos_;
            PlaceThumb(f + static_cast<int>(ScrollPos_ * ThumbStep_), ThumbHeight());
        } else {
            // The last page: the thumb touches the bottom edge.
            ScrollPos_ = rows - PageRows_;
            PlaceThumb(H() - ThumbHeight(), ThumbHeight());
        }
    } else {
        if (ScrollPos_ == 0) return;
        if (ScrollPos_ - 1 <= 0) {
            ScrollPos_ = 0;
            PlaceThumb(f, ThumbHeight());
        } else {
            --ScrollPos_;
            PlaceThumb(f + static_cast<int>(ScrollPos_ * ThumbStep_), ThumbHeight());
        }
    }
    RedrawFromRow(ScrollPos_ + 1);
}

int32_t ctrGraphicalMSG::WindowProc(platform::Node& /*hwnd*/, uint32_t uMsg, uint32_t wParam, int32_t /*lParam*/) {
    // One notch moves one row, whatever the size of the turn.
    if (uMsg == platform::kMsgMouseWheel && scroll_->Visible()) WheelScroll(HIWORD(static_cast<int32_t>(wParam)));
    return -1;
}

void ctrGraphicalMSG::HookWheel() {
    if (WheelHooked_) return;
    WheelHooked_ = true;
    Services().subclassing.SubClassHook(*this);
}

void ctrGraphicalMSG::SubClassEnding() {
    if (!WheelHooked_) return;
    WheelHooked_ = false;
    Services().subclassing.SubClassUnhook(*this);
}

void ctrGraphicalMSG::DispMouseMove(const platform::MouseEvent& e) {
    // The panel holds the mouse while the pointer rests on its text, so it hears it leave; only
    // then does the wheel scroll it.
    if (e.x >= 0 && e.x < TextHitWidth_ && e.y >= 0 && e.y < H()) {
        Disp().SetCapture();
        if (ScrollShown_) HookWheel();
    } else {
        Disp().ReleaseCapture();
        SubClassEnding();
    }
}

void ctrGraphicalMSG::DispClick() {
    if (OnEvent_) (void)Raise(OnClick);
}

void ctrGraphicalMSG::ThumbMouseDown(const platform::MouseEvent& e) {
    Dragging_ = true;
    GrabY_ = e.y;
}

void ctrGraphicalMSG::ThumbMouseMove() {
    if (!Dragging_ || Tree() == nullptr) return;
    const double top = Disp().ToClient(Tree()->CursorPosition()).y - GrabY_;
    // Beyond either limit the thumb stays where it was.
    if (top <= FrameSize_ || top > H() - ThumbHeight()) return;
    PlaceThumb(static_cast<int>(top), ThumbHeight());
    const int32_t last_start = rows_.Count() - PageRows_;
    int32_t pos = 0;
    if (ThumbStep_ > 0) pos = static_cast<int32_t>(std::min<double>(std::floor((top - FrameSize_) / ThumbStep_), last_start));
    ScrollPos_ = std::max(pos, 0);
    if (ScrollPos_ != DragDrawnPos_) {
        RedrawFromRow(ScrollPos_ + 1);
        DragDrawnPos_ = ScrollPos_;
    }
}

void ctrGraphicalMSG::ThumbMouseUp() {
    Dragging_ = false;
    if (ScrollPos_ == 0) {
        PlaceThumb(FrameSize_, ThumbHeight());
    } else if (ScrollPos_ == rows_.Count() - PageRows_) {
        PlaceThumb(H() - ThumbHeight() - FrameSize_, ThumbHeight());
    }
}

}  // namespace ruvo::controls
