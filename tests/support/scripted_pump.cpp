/*
 * Implements the scripted pump. The builder calls add time-stamped deliveries to a deque kept
 * sorted by time, using the time last set by At. Pump delivers every input the virtual clock has
 * reached, then runs the due timers and any pending pointer move. RunFor and RunScript advance the
 * clock in fixed slices, pumping after each.
 */
#include "support/scripted_pump.h"

#include <algorithm>
#include <utility>

namespace ruvo::test {

namespace {
// The step by which RunFor and RunScript advance the clock, so an input is delivered at most 10 ms
// after its scripted time.
constexpr uint32_t kSlice = 10;
}  // namespace

ScriptedPump& ScriptedPump::At(uint32_t milliseconds) {
    at_ = milliseconds;
    return *this;
}

ScriptedPump& ScriptedPump::Add(std::function<void(platform::NodeTree&)> deliver) {
    // After every input of the same or an earlier time: equal times keep the scripted order.
    const auto later = std::find_if(script_.begin(), script_.end(), [&](const Input& input) { return input.at > at_; });
    script_.insert(later, Input{at_, std::move(deliver)});
    return *this;
}

ScriptedPump& ScriptedPump::Move(platform::Point at) {
    return Add([at](platform::NodeTree& tree) { tree.MouseMove(at); });
}

ScriptedPump& ScriptedPump::Press(platform::MouseButton button, platform::Point at) {
    return Add([button, at](platform::NodeTree& tree) { tree.ButtonDown(button, at); });
}

ScriptedPump& ScriptedPump::Release(platform::MouseButton button, platform::Point at) {
    return Add([button, at](platform::NodeTree& tree) { tree.ButtonUp(button, at); });
}

ScriptedPump& ScriptedPump::Click(platform::Point at, platform::MouseButton button) {
    // Both halves are added at the same At time, so Add's ordering places the release directly
    // after the press.
    return Press(button, at).Release(button, at);
}

ScriptedPump& ScriptedPump::Wheel(int notches) {
    return Add([notches](platform::NodeTree& tree) { tree.MouseWheel(notches); });
}

ScriptedPump& ScriptedPump::Key(uint32_t key_code, int shift) {
    return Add([key_code, shift](platform::NodeTree& tree) {
        tree.KeyDown(key_code, shift);
        tree.KeyUp(key_code, shift);
    });
}

ScriptedPump& ScriptedPump::Character(uint32_t code_point) {
    return Add([code_point](platform::NodeTree& tree) { tree.Character(code_point); });
}

ScriptedPump& ScriptedPump::Check(std::function<void()> check) {
    return Add([check = std::move(check)](platform::NodeTree&) { check(); });
}

void ScriptedPump::Pump() {
    // Counts every call, including nested calls made by handlers during a delivery.
    ++pumps_;
    while (!script_.empty() && script_.front().at <= clock_.Milliseconds()) {
        // Off the script before delivery: the handler may pump again.
        const Input input = std::move(script_.front());
        script_.pop_front();
        input.deliver(tree_);
    }
    tree_.Timers().RunDue();
    tree_.SendPendingPointerMove();
}

void ScriptedPump::RunFor(uint32_t milliseconds) {
    // For example, starting at 95 and running for 30, the clock sleeps 10, 10 and 10 and ends at
    // 125. The min shortens a final slice so the clock stops exactly at end.
    const uint32_t end = clock_.Milliseconds() + milliseconds;
    Pump();
    while (clock_.Milliseconds() < end) {
        clock_.Sleep(std::min(kSlice, end - clock_.Milliseconds()));
        Pump();
    }
}

void ScriptedPump::RunScript() {
    Pump();
    while (!script_.empty()) {
        clock_.Sleep(kSlice);
        Pump();
    }
}

}  // namespace ruvo::test
