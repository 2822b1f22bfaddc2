#pragma once
// What every owner-drawn control needs of the program, handed to it when it is made instead of
// being reached through globals: the fonts it draws its texts with, the window's timers and the
// clock they run on, the event pump its waits let run, and the subclassing registry that hooks a
// control into its window's raw messages (the grid and the log panel, for the mouse wheel).
//
// The program entry owns the registry and the window owns the timers and the pump; a screen or
// dialog passes one ControlServices to each control it places, and tests pass one made of a
// virtual clock and a scripted pump. The services must outlive every control given them.

#include "foundation/subclassing.h"
#include "platform/clock.h"
#include "platform/font_library.h"
#include "platform/timer.h"

namespace ruvo::controls {

struct ControlServices {
    platform::FontLibrary& fonts;
    platform::TimerQueue& timers;
    platform::EventPump& pump;
    SubClassRegistry& subclassing;

    platform::Clock& clock() const { return timers.GetClock(); }
};

}  // namespace ruvo::controls
