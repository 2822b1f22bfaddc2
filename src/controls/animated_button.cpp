/*
 * Plays a vertical strip of frames as a hover animation on a button. SetButton cuts the strip into
 * Count equal frames, blends each over the host's background piece into hdcFrames and shows frame
 * 0. A move over Disp enables Timer1, and each tick draws FrameIndex, then steps it forwards or
 * backwards. Leaving, MouseLeave or a click goes through StopAnimation, which stops the timer,
 * resets FrameIndex and Forward and shows frame 0 again.
 */
#include "controls/animated_button.h"

#include "foundation/dc_drawing.h"

namespace ruvo::controls {

namespace {

constexpr uint32_t kTickMilliseconds = 200;
// The back-and-forth play runs between frames 1 and Count - 1 and turns at both ends.
constexpr int16_t kFramesToAnimate = 3;

}  // namespace

ctrGraphicalButton::ctrGraphicalButton(const ControlServices& services, std::string name, platform::Rect bounds)
    : Control(services, std::move(name), bounds), Timer1(services.timers, kTickMilliseconds, [this] { TimerTick(); }) {
    Disp().OnMouseMove = [this](const platform::MouseEvent& event) { DispMouseMove(event); };
    Disp().OnClick = [this] { DispClick(); };
}

void ctrGraphicalButton::SetPos(int16_t Left, int16_t Top, int16_t Width, int16_t Height) {
    MoveWindow(Left, Top, Width, Height);
}

void ctrGraphicalButton::MouseLeave() {
    StopAnimation();
}

bool ctrGraphicalButton::SetButton(const platform::Surface& Base, int16_t Left, int16_t Top,
                                   const platform::Surface& Image, int16_t Count, int16_t TR) {
    if (Count <= 0) return false;
    count_ = Count;
    tr_ = TR;
    int32_t strip_width = 0;
    int32_t strip_height = 0;
    GetDCBitmapSize(Image, strip_width, strip_height);
    ButtonWidth = static_cast<int16_t>(strip_width);
    // Frame height is the strip's height divided by Count, truncated: a 120-pixel strip with Count
    // 4 gives 30-pixel frames, frame i starting at row 30 x i; a 122-pixel strip gives the same,
    // and its last 2 rows are never shown.
    ButtonHeight = static_cast<int16_t>(strip_height / count_);

    platform::Surface frame(ButtonWidth, ButtonHeight);
    platform::Surface background(ButtonWidth, ButtonHeight);
    platform::BitBlt(background, 0, 0, ButtonWidth, ButtonHeight, Base, Left, Top);

    hdcFrames = std::make_unique<platform::Surface>(strip_width, strip_height);
    for (int i = 0; i < count_; ++i) {
        const int top = i * ButtonHeight;
        platform::BitBlt(frame, 0, 0, ButtonWidth, ButtonHeight, Image, 0, top);
        BlendDCs(frame, background, tr_);
        platform::BitBlt(*hdcFrames, 0, top, ButtonWidth, ButtonHeight, frame, 0, 0);
    }
    // Resets the play and puts frame 0 of the new strip on screen.
    StopAnimation();
    return true;
}

void ctrGraphicalButton::StopAnimation() {
    Timer1.Enabled(false);
    // Starting at 1, not 0, makes the next hover begin with the first moving frame, since frame 0
    // is the resting face.
    FrameIndex = 1;
    Forward = true;
    DrawFrame(0);
}

bool ctrGraphicalButton::DrawCurrentFrame() {
    DrawFrame(FrameIndex);
    return true;
}

void ctrGraphicalButton::DrawFrame(int16_t index) {
    // Before a successful SetButton there are no frames, so only the refresh happens.
    if (hdcFrames != nullptr) {
        platform::BitBlt(HDC(), 0, 0, ButtonWidth, ButtonHeight, *hdcFrames, 0, index * ButtonHeight);
    }
    Disp().Refresh();
}

void ctrGraphicalButton::TimerTick() {
    if (!DrawCurrentFrame()) return;
    if (Forward) {
        ++FrameIndex;
        if (FrameIndex >= count_) {
            // Turning at the top end: with Count 4 the ticks show 1, 2, 3, then index 4 becomes 2
            // and play runs backwards, so frame 3 is not shown twice in a row.
            FrameIndex = static_cast<int16_t>(count_ - 2);
            Forward = false;
        }
    } else {
        --FrameIndex;
        if (FrameIndex <= 0) {
            // Turning at the bottom: after 1 is shown going backwards, index 0 becomes 2, so frame
            // 0 is never shown while playing and frame 1 not twice in a row.
            FrameIndex = 2;
            Forward = true;
        }
    }
}

void ctrGraphicalButton::DispMouseMove(const platform::MouseEvent& event) {
    const bool inside = event.x >= 0 && event.x <= Disp().Bounds().w && event.y >= 0 && event.y <= Disp().Bounds().h;
    if (!inside) {
        Disp().ReleaseCapture();
        StopAnimation();
        return;
    }
    // Capture is held while the pointer is inside, so the move that leaves the button still
    // arrives here and stops the animation.
    Disp().SetCapture();
    // Starting the timer again would restart its interval: a pointer moving about on the button
    // would then hold the animation still.
    if (count_ >= kFramesToAnimate && !Timer1.Enabled()) Timer1.Enabled(true);
}

void ctrGraphicalButton::DispClick() {
    StopAnimation();
    (void)Raise(OnClick);
}

}  // namespace ruvo::controls
