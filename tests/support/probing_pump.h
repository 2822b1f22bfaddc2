#pragma once
// The scripted pump with checks of a test's own run at given times of the clock, inside whatever
// wait is running then (a dialog's, a log view's): the script's inputs first, then every check
// that is due. Asked to, it fails a wait that goes on after the script has ended, so that a test
// whose dialog never closes fails instead of waiting for ever.
//
//     ProbingPump pump(script, clock);
//     pump.At(50, [&] { EXPECT_TRUE(dialog.Waiting()); });

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>

#include "platform/clock.h"
#include "support/scripted_pump.h"

namespace ruvo::test {

class ProbingPump final : public platform::EventPump {
public:
    ProbingPump(ScriptedPump& script, platform::Clock& clock) : script_(script), clock_(clock) {}

    void At(uint32_t milliseconds, std::function<void()> probe) { probes_.emplace(milliseconds, std::move(probe)); }

    void Pump() override {
        script_.Pump();
        while (!probes_.empty() && probes_.begin()->first <= clock_.Milliseconds()) {
            const auto probe = probes_.begin()->second;
            probes_.erase(probes_.begin());
            probe();
        }
        if (!idle_limit_) return;
        if (script_.Pending() > 0 || !probes_.empty()) {
            busy_until_ = clock_.Milliseconds();
        } else if (clock_.Milliseconds() - busy_until_ > *idle_limit_) {
            throw std::runtime_error("the wait goes on after the script has ended");
        }
    }

    // From now on a wait still running this long after the last scripted input and check throws.
    void FailWhenIdleFor(uint32_t milliseconds) {
        idle_limit_ = milliseconds;
        busy_until_ = clock_.Milliseconds();
    }

    std::size_t Pending() const { return probes_.size(); }

private:
    ScriptedPump& script_;
    platform::Clock& clock_;
    std::multimap<uint32_t, std::function<void()>> probes_;
    std::optional<uint32_t> idle_limit_;
    uint32_t busy_until_ = 0;
};

}  // namespace ruvo::test
