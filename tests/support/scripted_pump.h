#pragma once
// Scripted input for tests of the window's nodes: an event pump over a NodeTree and a virtual
// clock that delivers time-stamped mouse moves, presses, releases, wheel notches, keys and typed
// characters once the clock has reached their time, and runs the timers that are due.
//
// A control that waits (a crawl, a prompt, an arrow's repeat, an animation) lets the window's
// events run through this pump, so the script is delivered inside those waits exactly where the
// time says: a click scripted at 1000 ms reaches a crawl during the wait that passes 1000 ms.
// Outside any wait, RunFor lets the clock run as an idle window would.
//
//     ScriptedPump pump(tree, clock);
//     pump.At(0).Move({15, 12}).At(300).Click({15, 12}).At(450).Character('x');
//     crawl.SetMSG(text, 150, 0);   // the click arrives during the step that waits past 300 ms
//
// Inputs are delivered in time order, those of one time in the order scripted. Positions are in
// window pixels. Each delivery takes its input off the script first, so a handler that pumps
// again (a nested wait) goes on with the next input.

#include <cstdint>
#include <deque>
#include <functional>

#include "platform/clock.h"
#include "platform/node.h"

namespace ruvo::test {

class ScriptedPump final : public platform::EventPump {
public:
    ScriptedPump(platform::NodeTree& tree, platform::VirtualClock& clock) : tree_(tree), clock_(clock) {}

    // The inputs scripted from here on happen at this time of the clock (milliseconds).
    ScriptedPump& At(uint32_t milliseconds);
    ScriptedPump& Move(platform::Point at);
    ScriptedPump& Press(platform::MouseButton button, platform::Point at);
    ScriptedPump& Release(platform::MouseButton button, platform::Point at);
    // A press and its release at one place.
    ScriptedPump& Click(platform::Point at, platform::MouseButton button = platform::kLeftButton);
    // Wheel notches at the pointer, positive away from the user.
    ScriptedPump& Wheel(int notches);
    // A key pressed and released (a key code of window_message.h).
    ScriptedPump& Key(uint32_t key_code, int shift = 0);
    // A typed character (what the label buttons' keys listen to).
    ScriptedPump& Character(uint32_t code_point);
    // A check of the test's own, run in its turn like an input: how a test looks inside a modal
    // wait. It may throw (platform::AppQuit stands for a close of the window).
    ScriptedPump& Check(std::function<void()> check);

    // Delivers every input that is due, then runs the due timers, then sends the move a change
    // under the resting pointer owes, as the game window's pump does.
    void Pump() override;
    // Lets the clock run this long in 10 ms slices, pumping after each, as the idle window does.
    void RunFor(uint32_t milliseconds);
    // Runs until every scripted input has been delivered.
    void RunScript();

    std::size_t Pending() const { return script_.size(); }
    int Pumps() const { return pumps_; }

private:
    struct Input {
        uint32_t at;
        std::function<void(platform::NodeTree&)> deliver;
    };
    ScriptedPump& Add(std::function<void(platform::NodeTree&)> deliver);

    platform::NodeTree& tree_;
    platform::VirtualClock& clock_;
    std::deque<Input> script_;
    uint32_t at_ = 0;
    int pumps_ = 0;
};

}  // namespace ruvo::test
