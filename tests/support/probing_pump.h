#pragma once
// The scripted pump with checks of a test's own run at given times of the clock, inside whatever
// wait is running then (a dialog's, a log view's): the script's inputs first, then every check
// that is due.
//
//     ProbingPump pump(script, clock);
//     pump.At(50, [&] { EXPECT_TRUE(dialog.Waiting()); });

#include <cstdint>
#include <functional>
#include <map>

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
    }

    std::size_t Pending() const { return probes_.size(); }

private:
    ScriptedPump& script_;
    platform::Clock& clock_;
    std::multimap<uint32_t, std::function<void()>> probes_;
};

}  // namespace ruvo::test
