#pragma once
// ctrGraphicalSlider, the slider of every count, price, pause and volume: a horizontal track over
// a tinted copy of its host's background, framed by a line, with an optional arrow button at each
// end and a thumb picture that moves between them.
//
// The value changes by an arrow (a click is one `SmallChange` step; held, one more step every
// 300 ms), by pressing the track beside the thumb (a `LargeChange` step towards the pointer at
// once, then one every 300 ms until the pointer's value is reached) and by dragging the thumb.
// Every change is offered to the host first through OnValueChange(value, accept): a handler that
// clears `accept` refuses it and the thumb stays where it was; one that assigns `value` changes
// what is shown and kept. The slider draws no text and plays no sound.
//
// Values run from `Mix` (the minimum) to `Max`. Value v stands at
// TrackLeft + round(v - Mix) x TrackLength / (Max - Mix + 1), except that `Mix` stands at the
// track's start and `Max` at its end: the divisor counts every value, so the last two values lie
// two units apart. A track with no travel, or a range whose maximum does not exceed the minimum
// (only a damaged stored layout gives one), holds the one value `Mix` at the track's start.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "controls/control.h"
#include "platform/timer.h"

namespace ruvo::controls {

class ctrGraphicalSlider final : public Control {
public:
    ctrGraphicalSlider(const ControlServices& services, std::string name, platform::Rect bounds);

    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;

    // Place and size in the host's pixels; the slider stands where its background lies. With
    // Repaint the picture is rebuilt from the background at the new place.
    void SetTop(int32_t Value, bool Repaint);
    void SetLeft(int32_t Value, bool Repaint);
    void SetWidth(int32_t Value, bool Repaint);
    void SetHeight(int32_t Value, bool Repaint);
    // The arrow strip (decrease arrow on the left half, increase arrow on the right) and its
    // mask, lngWidth wide; borrowed from the host. Takes effect at the next BackImageCopy.
    void SetUpDownImage(const platform::Surface* UpDownImage, const platform::Surface* UpDownMaskImage, int32_t lngWidth);
    void ReLoad(const platform::Surface* HDCImage);
    // Builds the slider's picture from the host's background at (Left, Top): tint, frame,
    // arrows, and the thumb at the track's start whatever the value (hosts set Value after).
    void BackImageCopy(const platform::Surface* HDCImage, int32_t Left, int32_t Top);

    bool UpDown() const { return UpDown_; }
    void UpDown(bool v) { UpDown_ = v; }
    int32_t Value() const { return Value_; }
    // Kept within Mix..Max, shown and offered to the host (also when unchanged).
    void Value(int32_t v);
    int32_t LargeChange() const { return LargeChange_; }
    void LargeChange(int32_t v) { LargeChange_ = v; }
    int32_t SmallChange() const { return SmallChange_; }
    void SmallChange(int32_t v) { SmallChange_ = v; }
    int32_t Mix() const { return Mix_; }
    // A minimum above the maximum becomes the maximum - 1; the value is not touched.
    void Mix(int32_t v);
    int32_t Max() const { return Max_; }
    // A maximum below the minimum becomes the minimum + 1; the value is not touched.
    void Max(int32_t v);
    // False: the slider ignores the mouse and its repeat (its look stays).
    bool Enabled() const { return Enabled_; }
    void Enabled(bool v) { Enabled_ = v; }
    int32_t FrameColor() const { return FrameColor_; }
    void FrameColor(int32_t v) { FrameColor_ = v; }
    int16_t FrameWidth() const { return FrameWidth_; }
    void FrameWidth(int16_t v) { FrameWidth_ = v; }
    int16_t TP() const { return TP_; }
    void TP(int16_t v) { TP_ = v; }
    int32_t TransColor() const { return TransColor_; }
    void TransColor(int32_t v) { TransColor_ = v; }
    int16_t SliderWidth() const { return SliderWidth_; }
    void SliderWidth(int16_t v) { SliderWidth_ = v; }
    // The thumb picture, borrowed from the host; without one the thumb is white.
    void SliderImage(const platform::Surface* v) { SliderImage_ = v; }

    // The track as last built, and the thumb's left edge as last drawn.
    int TrackLeft() const { return TrackLeft_; }
    int ThumbMaxLeft() const { return ThumbMaxLeft_; }
    int TrackLength() const { return TrackLength_; }
    int ThumbLeft() const { return ThumbLeft_; }

    // Declared for the hosts, which route it like every control's; the slider never raises it.
    std::function<void(ControlSoundKind)> OnSound;
    // A new value is about to be shown: clear `accept` to refuse it.
    std::function<void(int32_t& value, bool& accept)> OnValueChange;
    std::function<void()> OnMouseLeave;

private:
    // Where the pointer is.
    enum class Zone { None, Outside, DecreaseArrow, IncreaseArrow, Track };

    int W() const { return Disp().Bounds().w; }
    int H() const { return Disp().Bounds().h; }
    // The left edge of the increase arrow.
    int IncreaseArrowLeft() const { return ThumbMaxLeft_ + SliderWidth_ + FrameWidth_; }
    bool HasTravel() const { return TrackLength_ > 0 && Max_ > Mix_; }
    double Unit() const;
    int32_t Clamped(int64_t v) const;
    int PositionOf(int32_t v) const;
    int64_t PositionToValue(int x) const;

    void DrawTrackFrame();
    void BuildArrowHighlight();
    void DrawArrowHover();
    void ClearArrowHover();
    void DrawThumbAt(int x);
    // Offers Value to the host and shows it, unless the host refused it.
    void ApplyValue();
    // Offers the value by the given step (negative: down).
    void Step(int64_t by);
    void StepTowards(int64_t target);
    void DragThumb(int x);
    void StartRepeat();

    void MouseMove(const platform::MouseEvent& e);
    void MouseDown(const platform::MouseEvent& e);
    void MouseUp();
    void Click();
    void Tick();

    // Persisted, with the defaults of a stored layout lacking them, which a slider placed new
    // takes too.
    int16_t SliderWidth_ = 10;
    int32_t Mix_ = 0;
    int32_t Max_ = 100;
    bool Enabled_ = true;
    int16_t TP_ = 50;
    int32_t TransColor_ = 4;  // Black
    int32_t FrameColor_ = 1;  // Gold
    bool UpDown_ = true;
    int16_t FrameWidth_ = 1;
    int32_t SmallChange_ = 1;
    int32_t LargeChange_ = 10;

    int32_t Value_ = 0;
    int32_t OldValue_ = 0;
    int16_t ArrowWidth_ = 20;

    // Pictures: the host's (borrowed) and the slider's own.
    const platform::Surface* BackHDC_ = nullptr;
    const platform::Surface* SliderImage_ = nullptr;
    const platform::Surface* UpDownDC_ = nullptr;
    const platform::Surface* UpDownMaskDC_ = nullptr;
    int16_t BackLeft_ = 0;
    int16_t BackTop_ = 0;
    std::unique_ptr<platform::Surface> BaseDC_;  // tinted background, frame and arrows
    std::unique_ptr<platform::Surface> ThumbDC_;
    std::unique_ptr<platform::Surface> ArrowHoverDC_;
    std::unique_ptr<platform::Surface> ArrowHoverMaskDC_;

    // Geometry and the pointer.
    int TrackLeft_ = 0;
    int ThumbMaxLeft_ = 0;
    int TrackLength_ = 0;
    int ThumbLeft_ = 0;
    Zone MouseZone_ = Zone::None;
    bool Dragging_ = false;
    // The click that ends a drag changes nothing.
    bool drag_ended_ = false;
    int GrabOffset_ = 0;
    platform::Timer Timer1_;
};

}  // namespace ruvo::controls
