#include "platform/timer.h"

#include <algorithm>

namespace ruvo::platform {

TimerQueue::~TimerQueue() {
    for (Timer* timer : timers_) timer->queue_ = nullptr;
}

void TimerQueue::Unregister(Timer& timer) {
    std::erase(timers_, &timer);
}

bool TimerQueue::Registered(const Timer* timer) const {
    return std::find(timers_.begin(), timers_.end(), timer) != timers_.end();
}

// Ends a tick, also when its handler throws; a timer destroyed by its own tick is not touched.
struct TimerQueue::TickEnd {
    TimerQueue& queue;
    Timer* timer;
    ~TickEnd() {
        if (queue.Registered(timer)) timer->ticking_ = false;
    }
};

void TimerQueue::RunDue() {
    const uint32_t now = clock_.Milliseconds();
    // A tick may create or destroy timers, its own included (a control closing its dialog): walk
    // a copy and tick only those still registered.
    const std::vector<Timer*> snapshot = timers_;
    for (Timer* timer : snapshot) {
        if (!Registered(timer) || !timer->Due(now)) continue;
        timer->started_ = now;
        timer->ticking_ = true;
        const TickEnd tick_end{*this, timer};
        const auto handler = timer->on_tick_;
        if (handler) handler();
    }
}

Timer::Timer(TimerQueue& queue, uint32_t interval_ms, std::function<void()> on_tick)
    : queue_(&queue), interval_(interval_ms), on_tick_(std::move(on_tick)) {
    queue_->Register(*this);
}

Timer::~Timer() {
    if (queue_ != nullptr) queue_->Unregister(*this);
}

void Timer::Enabled(bool enabled) {
    if (enabled && queue_ != nullptr) started_ = queue_->GetClock().Milliseconds();
    enabled_ = enabled;
}

void Timer::Interval(uint32_t interval_ms) {
    interval_ = interval_ms;
    if (enabled_) Enabled(true);
}

bool Timer::Due(uint32_t now) const {
    // Elapsed time modulo 2^32, so a wrap of the clock does not stop the timer.
    return enabled_ && !ticking_ && interval_ > 0 && now - started_ >= interval_;
}

}  // namespace ruvo::platform
