#pragma once
// Window timers. A Timer ticks every Interval milliseconds of the game clock while it is enabled;
// the event pump runs the ticks that are due (TimerQueue::RunDue). As with window timers, ticks
// that fall due while the program is busy are not queued up: one tick comes, and the next interval
// counts from it. A tick never re-enters itself while a handler waits inside it.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/clock.h"

namespace ruvo::platform {

class Timer;

class TimerQueue {
public:
    explicit TimerQueue(Clock& clock) : clock_(clock) {}
    TimerQueue(const TimerQueue&) = delete;
    TimerQueue& operator=(const TimerQueue&) = delete;
    ~TimerQueue();

    Clock& GetClock() { return clock_; }

    // Ticks every enabled timer whose interval has passed. A timer destroyed by another timer's
    // tick is skipped.
    void RunDue();

private:
    friend class Timer;
    void Register(Timer& timer) { timers_.push_back(&timer); }
    void Unregister(Timer& timer);
    bool Registered(const Timer* timer) const;
    struct TickEnd;

    Clock& clock_;
    std::vector<Timer*> timers_;
};

class Timer {
public:
    // A new timer is disabled, as the controls' timers are when the control is created.
    Timer(TimerQueue& queue, uint32_t interval_ms, std::function<void()> on_tick);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    // Enabling (again) restarts the interval; an interval of 0 never ticks.
    bool Enabled() const { return enabled_; }
    void Enabled(bool enabled);
    uint32_t Interval() const { return interval_; }
    void Interval(uint32_t interval_ms);

private:
    friend class TimerQueue;
    bool Due(uint32_t now) const;

    TimerQueue* queue_;
    uint32_t interval_;
    std::function<void()> on_tick_;
    bool enabled_ = false;
    bool ticking_ = false;
    uint32_t started_ = 0;
};

}  // namespace ruvo::platform
