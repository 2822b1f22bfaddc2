#pragma once
// Paces the showing of frames to the display: a frame is due when a whole display frame has
// passed on the clock since the last one that was shown. A host that could show many frames in
// a burst (a progress bar moving for every chunk of a file) shows only those the display can.

#include <cstdint>
#include <optional>

#include "platform/clock.h"

namespace ruvo::platform {

class FramePacer {
public:
    FramePacer(Clock& clock, uint32_t frame_milliseconds) : clock_(clock), frame_milliseconds_(frame_milliseconds) {}

    // True (and the frame counted as shown) when the first frame is asked for or a display frame
    // has passed since the last one shown.
    bool Due() {
        const uint32_t now = clock_.Milliseconds();
        // Unsigned subtraction: right across the clock's wrap.
        if (shown_ && now - *shown_ < frame_milliseconds_) return false;
        shown_ = now;
        return true;
    }

private:
    Clock& clock_;
    uint32_t frame_milliseconds_;
    std::optional<uint32_t> shown_;
};

}  // namespace ruvo::platform
