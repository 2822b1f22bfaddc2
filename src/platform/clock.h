#pragma once
// The millisecond clock the game waits on. The program uses the system clock; tests replace it
// with a virtual one whose sleeps advance time instantly, so paced waits cost no real time.

#include <cstdint>

namespace ruvo::platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start, wrapping at 2^32 like a multimedia timer.
    virtual uint32_t Milliseconds() = 0;
    virtual void Sleep(uint32_t milliseconds) = 0;
};

class SystemClock final : public Clock {
public:
    uint32_t Milliseconds() override;
    void Sleep(uint32_t milliseconds) override;
};

class VirtualClock final : public Clock {
public:
    explicit VirtualClock(uint32_t start = 0) : now_(start) {}
    uint32_t Milliseconds() override { return now_; }
    void Sleep(uint32_t milliseconds) override { now_ += milliseconds; }
    void Advance(uint32_t milliseconds) { now_ += milliseconds; }

private:
    uint32_t now_;
};

// "Let pending window events run": drain input, dispatch it, run due timers, present.
class EventPump {
public:
    virtual ~EventPump() = default;
    virtual void Pump() = 0;
};

}  // namespace ruvo::platform
