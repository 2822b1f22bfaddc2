#pragma once
// A picture button that comes alive under the mouse: it shows one frame of a strip of pictures
// stacked top to bottom, each frame blended over the piece of the host's background under the
// button. While the pointer is over it a 200 ms timer plays the frames forwards and backwards
// (1, 2, ..., Count - 1, Count - 2, ..., 1, 2, ...); frame 0 is the resting face, shown whenever
// the animation stops. A click stops it and raises Click. The main screen's next-turn button is
// one. It persists nothing and plays no sounds.
//
// A strip of one or two frames is shown at rest and never animates: the back-and-forth play
// needs three. SetButton refuses a count of 0 or less.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "controls/control.h"
#include "platform/timer.h"

namespace ruvo::controls {

class ctrGraphicalButton final : public Control {
public:
    ctrGraphicalButton(const ControlServices& services, std::string name, platform::Rect bounds);

    // Moves and sizes the button in its host's pixels; Disp follows to fill it.
    void SetPos(int16_t Left, int16_t Top, int16_t Width, int16_t Height);
    // Stops the animation and shows the resting face.
    void MouseLeave();
    // Prepares the frames: frame i of the strip Image (rows i x its height \ Count onwards),
    // blended with the piece of Base at (Left, Top) keeping TR per cent of the background (TR
    // outside 1 to 99: the frames as drawn); then shows frame 0. Both pictures are only read
    // here. False, with the button as it was, for a count of 0 or less.
    bool SetButton(const platform::Surface& Base, int16_t Left, int16_t Top, const platform::Surface& Image,
                   int16_t Count, int16_t TR);

    std::function<void()> OnClick;

private:
    void StopAnimation();
    bool DrawCurrentFrame();
    void DrawFrame(int16_t index);
    void TimerTick();
    void DispMouseMove(const platform::MouseEvent& event);
    void DispClick();

    platform::Timer Timer1;
    std::unique_ptr<platform::Surface> hdcFrames;
    int16_t count_ = 0;  // frames in the strip
    int16_t tr_ = 0;     // the background's share of each frame, per cent
    int16_t ButtonWidth = 0;
    int16_t ButtonHeight = 0;
    // The frame the next tick shows, and the direction of play.
    int16_t FrameIndex = 1;
    bool Forward = true;
};

}  // namespace ruvo::controls
