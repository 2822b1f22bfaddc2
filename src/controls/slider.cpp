/*
 * Implements the graphical slider. BackImageCopy composes two pictures: a base (tinted background,
 * track frame and arrow buttons) and a thumb. DrawThumbAt copies the base and then the thumb into
 * the shown picture, so every redraw starts from the base. The geometry fields that BackImageCopy
 * sets drive the conversions between values and pixels; until it has run TrackLength_ is 0, so
 * HasTravel is false and every value maps to Mix_. MouseMove sets MouseZone_, and the press, the
 * click and the repeat timer's Tick act according to that zone. Every new value passes through
 * Clamped and is offered to OnValueChange in ApplyValue or DragThumb, with OldValue_ holding the
 * last value shown.
 */
#include "controls/slider.h"

#include <algorithm>

#include "foundation/dc_drawing.h"
#include "foundation/numbers.h"

namespace ruvo::controls {

using platform::RasterOp;
using platform::Surface;

namespace {

// The period of the repeat timer, which calls Tick while an arrow or the track is held.
constexpr uint32_t kRepeatMs = 300;
constexpr int32_t kHighlightColor = 9;    // Aqua
// This colour is painted inside the highlight's frame, and CreateMaskDC makes exactly this colour
// see-through, so it has to differ from the frame colour.
constexpr uint32_t kHighlightKey = 0xFF;  // RGB(255, 0, 0)
constexpr int kHighlightFrame = 2;

// Negative sizes, as from a control narrower than its arrows and frame, become 0, and every size
// is clamped to the int16_t range before the surface is made.
std::unique_ptr<Surface> NewPicture(int width, int height) {
    return CreateMemoryDC(ClampTo<int16_t>(std::max(width, 0)), ClampTo<int16_t>(std::max(height, 0)));
}

}  // namespace

// Every picture starts as an empty surface so the drawing methods, which dereference them, work
// before the first BackImageCopy.
ctrGraphicalSlider::ctrGraphicalSlider(const ControlServices& services, std::string name, platform::Rect bounds)
    : Control(services, std::move(name), bounds),
      BaseDC_(NewPicture(0, 0)),
      ThumbDC_(NewPicture(0, 0)),
      ArrowHoverDC_(NewPicture(0, 0)),
      ArrowHoverMaskDC_(NewPicture(0, 0)),
      Timer1_(Services().timers, kRepeatMs, [this] { Tick(); }) {
    // Press, release and click are routed separately: MouseDown starts a drag or a repeat, MouseUp
    // ends both, and Click makes the single arrow step.
    Disp().OnMouseMove = [this](const platform::MouseEvent& e) { MouseMove(e); };
    Disp().OnMouseDown = [this](const platform::MouseEvent& e) { MouseDown(e); };
    Disp().OnMouseUp = [this](const platform::MouseEvent&) { MouseUp(); };
    Disp().OnClick = [this] { Click(); };
}

// ---- Persistence -------------------------------------------------------------------------------

void ctrGraphicalSlider::ReadProperties(const PropertyBag& bag) {
    // Keys are looked up by name, so this order need not match WriteProperties; each default
    // equals the field's initializer in the header.
    SliderWidth_ = bag.ReadInt16("SliderWidth", 10);
    Mix_ = bag.ReadInt32("Mix", 0);
    Max_ = bag.ReadInt32("Max", 100);
    Enabled_ = bag.ReadBoolean("Enabled", true);
    TP_ = bag.ReadInt16("TP", 50);
    TransColor_ = bag.ReadInt32("TransColor", 4);
    FrameColor_ = bag.ReadInt32("FrameColor", 1);
    UpDown_ = bag.ReadBoolean("UpDown", true);
    FrameWidth_ = bag.ReadInt16("FrameWidth", 1);
    SmallChange_ = bag.ReadInt32("SmallChange", 1);
    LargeChange_ = bag.ReadInt32("LargeChange", 10);
}

void ctrGraphicalSlider::WriteProperties(PropertyBag& bag) const {
    // All eleven persisted keys are written each time in this order, Max before Mix; Value_ is not
    // among them.
    bag.WriteProperty("SliderWidth", SliderWidth_);
    bag.WriteProperty("Max", Max_);
    bag.WriteProperty("Mix", Mix_);
    bag.WriteProperty("TP", TP_);
    bag.WriteProperty("TransColor", TransColor_);
    bag.WriteProperty("Enabled", Enabled_);
    bag.WriteProperty("UpDown", UpDown_);
    bag.WriteProperty("FrameColor", FrameColor_);
    bag.WriteProperty("FrameWidth", FrameWidth_);
    bag.WriteProperty("SmallChange", SmallChange_);
    bag.WriteProperty("LargeChange", LargeChange_);
}

// ---- Properties --------------------------------------------------------------------------------

void ctrGraphicalSlider::Value(int32_t v) {
    Value_ = Clamped(v);
    ApplyValue();
}

// The int64_t arithmetic keeps Max_ - 1 from overflowing at the lowest int32_t. Example: with Max_
// 100, Mix(150) stores 99, while Mix(100) stores 100, a range Clamped treats as the single value
// Mix_.
void ctrGraphicalSlider::Mix(int32_t v) { Mix_ = v > Max_ ? ClampTo<int32_t>(int64_t{Max_} - 1) : v; }

// Mirror of Mix: with Mix_ 0, Max(-5) stores 1.
void ctrGraphicalSlider::Max(int32_t v) { Max_ = v < Mix_ ? ClampTo<int32_t>(int64_t{Mix_} + 1) : v; }

// ---- Placing and the picture -------------------------------------------------------------------

void ctrGraphicalSlider::SetTop(int32_t Value, bool Repaint) {
    // The window takes its column from BackLeft_, not from its current x, so the slider stays over
    // its background; with Repaint, BackImageCopy stores the new top and rebuilds, otherwise only
    // the stored top changes and the picture keeps the old background.
    MoveWindow(BackLeft_, Value, Bounds().w, Bounds().h);
    if (Repaint) {
        BackImageCopy(BackHDC_, BackLeft_, Value);
    } else {
        BackTop_ = ClampTo<int16_t>(Value);
    }
}

void ctrGraphicalSlider::SetLeft(int32_t Value, bool Repaint) {
    // SetTop with the axes swapped: the row comes from BackTop_.
    MoveWindow(Value, BackTop_, Bounds().w, Bounds().h);
    if (Repaint) {
        BackImageCopy(BackHDC_, Value, BackTop_);
    } else {
        BackLeft_ = ClampTo<int16_t>(Value);
    }
}

void ctrGraphicalSlider::SetWidth(int32_t Value, bool Repaint) {
    // A new size needs a rebuild because every picture and the track geometry are sized from W()
    // and H(); without Repaint they keep the old size until the next BackImageCopy.
    MoveWindow(Bounds().x, Bounds().y, Value, Bounds().h);
    if (Repaint) BackImageCopy(BackHDC_, BackLeft_, BackTop_);
}

void ctrGraphicalSlider::SetHeight(int32_t Value, bool Repaint) {
    MoveWindow(Bounds().x, Bounds().y, Bounds().w, Value);
    if (Repaint) BackImageCopy(BackHDC_, BackLeft_, BackTop_);
}

void ctrGraphicalSlider::SetUpDownImage(const Surface* UpDownImage, const Surface* UpDownMaskImage, int32_t lngWidth) {
    UpDownDC_ = UpDownImage;
    UpDownMaskDC_ = UpDownMaskImage;
    // Each arrow takes half the strip. Example: a 40-pixel strip gives 20-pixel arrows, the
    // decrease arrow read from x 0 and the increase arrow from x 20.
    ArrowWidth_ = ClampTo<int16_t>(lngWidth / 2);
}

// Rebuilds over a new background at the same offset.
void ctrGraphicalSlider::ReLoad(const Surface* HDCImage) { BackImageCopy(HDCImage, BackLeft_, BackTop_); }

void ctrGraphicalSlider::BackImageCopy(const Surface* HDCImage, int32_t Left, int32_t Top) {
    // The background is kept by pointer and read again by later rebuilds, so it has to outlive
    // them.
    BackHDC_ = HDCImage;
    BackLeft_ = ClampTo<int16_t>(Left);
    BackTop_ = ClampTo<int16_t>(Top);

    // The base is remade at the current size and replaces the old one; with no background it is
    // only tinted.
    BaseDC_ = NewPicture(W(), H());
    if (BackHDC_ != nullptr) platform::BitBlt(*BaseDC_, 0, 0, W(), H(), *BackHDC_, BackLeft_, BackTop_);
    TintDC(*BaseDC_, PaletteColor(TransColor_), TP_);

    // Example with W 200, ArrowWidth_ 20, FrameWidth_ 1, SliderWidth_ 10 and arrows on: TrackLeft_
    // 21, ThumbMaxLeft_ 169, TrackLength_ 148, so the thumb's left edge runs from 21 to 169 and
    // IncreaseArrowLeft() is 180, the increase arrow filling x 180 to 199.
    TrackLeft_ = UpDown_ ? ArrowWidth_ + FrameWidth_ : FrameWidth_;
    ThumbMaxLeft_ = W() - TrackLeft_ - SliderWidth_;
    TrackLength_ = W() - 2 * TrackLeft_ - SliderWidth_;
    // ThumbLeft_ has to match the drawn thumb, since MouseDown hit-tests presses against it.
    ThumbLeft_ = TrackLeft_;

    DrawTrackFrame();
    if (UpDown_) {
        // The highlight is rebuilt here because its size follows ArrowWidth_ and H().
        BuildArrowHighlight();
        if (UpDownDC_ != nullptr && UpDownMaskDC_ != nullptr) {
            for (const auto& [source_x, left] : {std::pair{0, 0}, std::pair{int{ArrowWidth_}, IncreaseArrowLeft()}}) {
                // The mask is ANDed first to clear the arrow's shape from the base, then the arrow
                // is ORed into the cleared pixels, so the background stays visible around it;
                // source_x picks the half of the strip.
                platform::BitBlt(*BaseDC_, left, 0, ArrowWidth_, H(), *UpDownMaskDC_, source_x, 0, RasterOp::And);
                platform::BitBlt(*BaseDC_, left, 0, ArrowWidth_, H(), *UpDownDC_, source_x, 0, RasterOp::Or);
            }
        }
    }

    // The thumb is as tall as the inside of the frame and is drawn at y FrameWidth_.
    ThumbDC_ = NewPicture(SliderWidth_, H() - 2 * FrameWidth_);
    if (SliderImage_ != nullptr) {
        platform::BitBlt(*ThumbDC_, 0, 0, ThumbDC_->Width(), ThumbDC_->Height(), *SliderImage_, 0, 0);
    }
    DrawThumbAt(TrackLeft_);
    Disp().Refresh();
}

void ctrGraphicalSlider::DrawTrackFrame() {
    const int pen_width = FrameWidth_;
    // A zero or negative width draws no frame.
    if (pen_width <= 0) return;
    const platform::Pixel pen = platform::PixelFromColor(PaletteColor(FrameColor_));
    const int right = W() - TrackLeft_;
    platform::DrawPenSegment(*BaseDC_, TrackLeft_, 0, right, 0, pen, pen_width);
    platform::DrawPenSegment(*BaseDC_, TrackLeft_ - pen_width, 0, TrackLeft_ - pen_width, H(), pen, pen_width);
    platform::DrawPenSegment(*BaseDC_, right, 0, right, H(), pen, pen_width);
    platform::DrawPenSegment(*BaseDC_, TrackLeft_, H() - pen_width, right, H() - pen_width, pen, pen_width);
}

void ctrGraphicalSlider::BuildArrowHighlight() {
    // A two-pixel frame around an arrow: the inside is key-coloured and masked away.
    ArrowHoverDC_ = NewPicture(ArrowWidth_, H());
    // The key colour goes on after the frame colour, so only the inner rectangle is masked away.
    ArrowHoverDC_->Fill(platform::PixelFromColor(PaletteColor(kHighlightColor)));
    ArrowHoverDC_->Fill({kHighlightFrame, kHighlightFrame, ArrowWidth_ - 2 * kHighlightFrame, H() - 2 * kHighlightFrame},
                        platform::PixelFromColor(kHighlightKey));
    ArrowHoverMaskDC_ = CreateMaskDC(*ArrowHoverDC_, ArrowWidth_, ClampTo<int16_t>(H()), kHighlightKey);
}

// Draws onto the shown picture, not BaseDC_, so the highlight vanishes whenever DrawThumbAt
// recopies the base. Does nothing outside the two arrow zones.
void ctrGraphicalSlider::DrawArrowHover() {
    int left = 0;
    if (MouseZone_ == Zone::DecreaseArrow) {
        left = 0;
    } else if (MouseZone_ == Zone::IncreaseArrow) {
        left = IncreaseArrowLeft();
    } else {
        return;
    }
    Surface& dc = Disp().Picture();
    platform::BitBlt(dc, left, 0, ArrowWidth_, H(), *ArrowHoverMaskDC_, 0, 0, RasterOp::And);
    platform::BitBlt(dc, left, 0, ArrowWidth_, H(), *ArrowHoverDC_, 0, 0, RasterOp::Or);
}

// Restores the arrow under MouseZone_ from BaseDC_, so callers must run it before they change
// MouseZone_.
void ctrGraphicalSlider::ClearArrowHover() {
    int left = 0;
    if (MouseZone_ == Zone::DecreaseArrow) {
        left = 0;
    } else if (MouseZone_ == Zone::IncreaseArrow) {
        left = IncreaseArrowLeft();
    } else {
        return;
    }
    platform::BitBlt(Disp().Picture(), left, 0, ArrowWidth_, H(), *BaseDC_, left, 0);
    Disp().Refresh();
}

// Copying the whole base first erases the thumb from its previous place; callers refresh.
void ctrGraphicalSlider::DrawThumbAt(int x) {
    Surface& dc = Disp().Picture();
    platform::BitBlt(dc, 0, 0, W(), H(), *BaseDC_, 0, 0);
    platform::BitBlt(dc, x, FrameWidth_, SliderWidth_, H() - 2 * FrameWidth_, *ThumbDC_, 0, 0);
}

// ---- Values and positions ----------------------------------------------------------------------

double ctrGraphicalSlider::Unit() const {
    // Pixels per value. Example: TrackLength_ 202 over the range 0 to 100 gives 202 / 101 = 2.0.
    return TrackLength_ / (static_cast<double>(Max_) - Mix_ + 1);
}

int32_t ctrGraphicalSlider::Clamped(int64_t v) const {
    // A range with no room holds only Mix_. The int64_t parameter lets callers pass sums such as
    // Value_ + LargeChange_ without overflow.
    if (Max_ <= Mix_) return Mix_;
    return static_cast<int32_t>(std::clamp<int64_t>(v, Mix_, Max_));
}

int ctrGraphicalSlider::PositionOf(int32_t v) const {
    // Example with Unit 2.0, Mix_ 0 and TrackLeft_ 21: value 50 lands at 121 and 99 at 219, while
    // Max_ 100 goes to ThumbMaxLeft_ 223, which equals TrackLeft_ + TrackLength_.
    if (v == Mix_ || !HasTravel()) return TrackLeft_;
    if (v == Max_) return ThumbMaxLeft_;
    return static_cast<int>(RoundHalfEven(Unit() * (static_cast<double>(v) - Mix_) + TrackLeft_));
}

int64_t ctrGraphicalSlider::PositionToValue(int x) const {
    if (!HasTravel()) return Mix_;
    // The result is not clamped and can fall outside the range, so callers pass it through
    // Clamped. Example with Unit 2.0 and TrackLeft_ 21: x 122 gives 50.5, rounded half-even to 50.
    return RoundHalfEven((x - TrackLeft_) / Unit()) + Mix_;
}

void ctrGraphicalSlider::ApplyValue() {
    Value_ = Clamped(Value_);
    bool accept = true;
    if (!Raise(OnValueChange, Value_, accept)) return;  // the handler closed the slider's dialog
    if (!accept) {
        Value_ = OldValue_;  // the thumb still shows the old value
        return;
    }
    // The position is taken from Value_ after the handler, which may have assigned it.
    ThumbLeft_ = PositionOf(Value_);
    DrawThumbAt(ThumbLeft_);
    // OldValue_ is the last value shown; a refusal and DragThumb's no-change test both go back to
    // it.
    OldValue_ = Value_;
    // DrawThumbAt recopied the base over any arrow highlight, so the highlight is drawn again.
    DrawArrowHover();
    Disp().Refresh();
}

void ctrGraphicalSlider::Step(int64_t by) {
    // The sum is formed in int64_t, so a step at the edge of the int32_t range cannot overflow.
    Value_ = Clamped(int64_t{Value_} + by);
    ApplyValue();
}

void ctrGraphicalSlider::StartRepeat() {
    if (!Timer1_.Enabled()) Timer1_.Enabled(true);
}

void ctrGraphicalSlider::StepTowards(int64_t target) {
    // Upwards the track steps while the target lies more than a large step ahead, downwards while
    // it lies at least one behind; the step that lands on the target stops the repeat.
    const int64_t value = Value_;
    // Example with LargeChange_ 10 and Value_ 20: target 45 goes to 30 and then 40 with the repeat
    // on, then lands on 45 and stops. Downwards from 50 to target 40, the step to 40 keeps the
    // repeat running, and the next tick, finding the target reached, stops it.
    if (target > value) {
        if (target > value + LargeChange_) {
            Value_ = Clamped(value + LargeChange_);
            StartRepeat();
        } else {
            Value_ = Clamped(target);
            Timer1_.Enabled(false);
        }
    } else {
        if (target <= value - LargeChange_) {
            Value_ = Clamped(value - LargeChange_);
            StartRepeat();
        } else {
            Value_ = Clamped(target);
            Timer1_.Enabled(false);
        }
    }
    ApplyValue();
}

void ctrGraphicalSlider::DragThumb(int x) {
    // offset is the thumb's left edge relative to the track, keeping the grabbed point under the
    // pointer. Example: TrackLeft_ 21, GrabOffset_ 4, x 125 and Unit 2.0 give offset 100, value
    // Mix_ + 50 and left 121.
    const int offset = x - TrackLeft_ - GrabOffset_;
    int left = offset + TrackLeft_;
    Value_ = Clamped(HasTravel() ? RoundHalfEven(offset / Unit()) + Mix_ : Mix_);
    if (Value_ == OldValue_) return;  // within one value's band nothing changes
    bool accept = true;
    if (!Raise(OnValueChange, Value_, accept)) return;
    if (!accept) {
        Value_ = OldValue_;
        return;
    }
    // Between the ends the thumb follows the pointer; at an end it stops there.
    if (Value_ <= Mix_) {
        left = TrackLeft_;
    } else if (Value_ >= Max_) {
        left = ThumbMaxLeft_;
    }
    ThumbLeft_ = left;
    DrawThumbAt(left);
    OldValue_ = Value_;
    Disp().Refresh();
}

// ---- The mouse and the repeat ------------------------------------------------------------------

void ctrGraphicalSlider::MouseMove(const platform::MouseEvent& e) {
    if (!Enabled_) return;
    // x equal to W() or y equal to H() still counts as inside.
    if (e.x < 0 || e.y < 0 || e.x > W() || e.y > H()) {
        Disp().ReleaseCapture();
        // Runs before MouseZone_ is reset, since it reads the zone to know which arrow to restore.
        ClearArrowHover();
        MouseZone_ = Zone::Outside;
        Dragging_ = false;
        // Leaving ends any drag and repeat at once.
        Timer1_.Enabled(false);
        GrabOffset_ = 0;
        (void)Raise(OnMouseLeave);
        return;
    }
    // Held while inside, so the move that leaves arrives here too.
    Disp().SetCapture();
    if (Dragging_) {
        // During a drag the zones are not updated, so dragging over an arrow neither highlights it
        // nor changes MouseZone_.
        DragThumb(e.x);
        return;
    }
    if (!UpDown_) {
        // Without arrows the whole control is track, and there is no highlight to clear.
        MouseZone_ = Zone::Track;
        return;
    }
    Zone zone = Zone::Track;
    // Example with TrackLeft_ 21 and IncreaseArrowLeft() 180: x 0 to 20 is the decrease arrow, 21
    // to 180 the track, and 181 onwards the increase arrow.
    if (e.x < TrackLeft_) {
        zone = Zone::DecreaseArrow;
    } else if (e.x > IncreaseArrowLeft()) {
        zone = Zone::IncreaseArrow;
    }
    // Moving within the same arrow redraws nothing.
    if (zone == Zone::Track) {
        ClearArrowHover();
        MouseZone_ = Zone::Track;
        Disp().Refresh();
    } else if (zone != MouseZone_) {
        ClearArrowHover();  // the other arrow's highlight, when the pointer jumped across
        MouseZone_ = zone;
        DrawArrowHover();
        Disp().Refresh();
    }
}

void ctrGraphicalSlider::MouseDown(const platform::MouseEvent& e) {
    if (!Enabled_) return;
    // Cleared on each press, so only a drag ended by this press's release swallows the click.
    drag_ended_ = false;
    // A press from ThumbLeft_ to ThumbLeft_ + SliderWidth_, both ends included, grabs the thumb;
    // anywhere else, the zone last set by MouseMove decides.
    if (e.x < ThumbLeft_ || e.x > ThumbLeft_ + SliderWidth_) {
        // An arrow changes nothing on the press: its click and its repeat do.
        if (UpDown_ && (MouseZone_ == Zone::DecreaseArrow || MouseZone_ == Zone::IncreaseArrow)) StartRepeat();
        // A track press steps at once towards the pressed value and starts the repeat while the
        // target is more than a large step away.
        if (MouseZone_ == Zone::Track) StepTowards(PositionToValue(e.x));
    } else {
        Dragging_ = true;
        // Remembered so the thumb keeps its place under the pointer instead of jumping its left
        // edge to it.
        GrabOffset_ = e.x - ThumbLeft_;
    }
}

void ctrGraphicalSlider::MouseUp() {
    if (!Enabled_) return;
    Timer1_.Enabled(false);
    GrabOffset_ = 0;
    // The drag ends with the release, wherever it happens; the click that may follow does nothing.
    if (Dragging_) {
        Dragging_ = false;
        drag_ended_ = true;
    }
}

void ctrGraphicalSlider::Click() {
    if (!Enabled_) return;
    if (drag_ended_) {
        drag_ended_ = false;
        return;
    }
    // Only the arrows act on a click; a track press has already stepped in MouseDown.
    if (MouseZone_ == Zone::DecreaseArrow) {
        Step(-int64_t{SmallChange_});
    } else if (MouseZone_ == Zone::IncreaseArrow) {
        Step(SmallChange_);
    }
}

void ctrGraphicalSlider::Tick() {
    if (!Enabled_) return;
    switch (MouseZone_) {
    case Zone::DecreaseArrow: Step(-int64_t{SmallChange_}); break;
    case Zone::IncreaseArrow: Step(SmallChange_); break;
    case Zone::Track:
        // The target is recomputed from the pointer on every tick, so moving the held pointer
        // along the track changes where the repeat stops; without a tree the tick does nothing.
        if (Tree() != nullptr) StepTowards(PositionToValue(Disp().ToClient(Tree()->CursorPosition()).x));
        break;
    default: break;
    }
}

}  // namespace ruvo::controls
