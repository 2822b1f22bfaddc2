/*
 * Tests a scripted pump that queues timed mouse, wheel and key input and delivers it to a node
 * tree against a virtual clock. The fixture logs each event the node receives with the clock's
 * reading, so one expected log checks both order and time. Members are built in declaration order:
 * the clock, then the tree that takes it, then the pump that takes both; the node is focused so
 * key input reaches it.
 */
#include "support/scripted_pump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/common_routines.h"
#include "platform/timer.h"

namespace ruvo::test {
namespace {

using platform::Point;

class ScriptedPumpTest : public ::testing::Test {
protected:
    ScriptedPumpTest() {
        node_.OnMouseMove = [this](const platform::MouseEvent& e) { Note("move " + std::to_string(e.x)); };
        node_.OnMouseDown = [this](const platform::MouseEvent& e) { Note("down " + std::to_string(e.button)); };
        node_.OnMouseUp = [this](const platform::MouseEvent& e) { Note("up " + std::to_string(e.button)); };
        node_.OnKeyDown = [this](uint32_t key, int) { Note("key " + std::to_string(key)); };
        node_.OnKeyPress = [this](uint32_t ch) { Note("char " + std::to_string(ch)); };
        node_.SetFocus();
    }
    void Note(const std::string& what) { log_.push_back(std::to_string(clock_.Milliseconds()) + " " + what); }

    platform::VirtualClock clock_;
    platform::NodeTree tree_{clock_};
    ScriptedPump pump_{tree_, clock_};
    platform::Node& node_ = tree_.Root().AddChild("node", {0, 0, 100, 100});
    std::vector<std::string> log_;
};

TEST_F(ScriptedPumpTest, DeliversEachInputWhenItsTimeHasCome) {
    // The script is written out of time order: the move set for time 0 comes first in the log, and
    // the inputs set for 25 arrive at the clock reading 30.
    pump_.At(25).Move({5, 5}).At(0).Move({1, 1}).At(25).Click({7, 7}, platform::kRightButton).At(40).Key('A').Character('a');
    pump_.RunScript();
    // The release let go of the mouse its press took: the pump ends with the move the node under
    // the resting pointer is owed, as the window's pump does.
    EXPECT_EQ(log_, (std::vector<std::string>{"0 move 1", "30 move 5", "30 down 2", "30 up 2", "30 move 7", "40 key 65",
                                              "40 char 97"}));
    EXPECT_EQ(pump_.Pending(), 0u);
}

TEST_F(ScriptedPumpTest, AHandlerWaitingInsideADeliveryReceivesTheNextInputs) {
    node_.OnMouseDown = [this](const platform::MouseEvent&) {
        Note("waiting");
        // The wait runs the pump inside the press handler, so the move and release due at 30 are
        // delivered before the handler goes on at 10 + 50 = 60.
        WaitMilliseconds(50, clock_, pump_);
        Note("waited");
    };
    pump_.At(10).Press(platform::kLeftButton, {2, 2}).At(30).Move({3, 3}).Release(platform::kLeftButton, {3, 3});
    pump_.RunScript();
    EXPECT_EQ(log_, (std::vector<std::string>{"10 waiting", "30 move 3", "30 up 1", "30 move 3", "60 waited"}));
}

TEST_F(ScriptedPumpTest, RunForLetsTimersTickAsTheClockRuns) {
    int ticks = 0;
    platform::Timer timer(tree_.Timers(), 200, [&] { ++ticks; });
    timer.Enabled(true);
    // A 200 ms timer over 1000 ms ticks at 200, 400, 600, 800 and 1000.
    pump_.RunFor(1000);
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(clock_.Milliseconds(), 1000u);
}

TEST_F(ScriptedPumpTest, WheelNotchesReachTheNodeUnderThePointer) {
    uint32_t wheel_word = 0;
    node_.SetWindowProcedure([&](platform::Node&, uint32_t msg, uint32_t wparam, int32_t) {
        if (msg == platform::kMsgMouseWheel) wheel_word = wparam;
        return 0;
    });
    pump_.Move({10, 10}).Wheel(-2).RunScript();
    // Two notches down reach the node as -240 in the high half of the wheel word, -120 per notch.
    EXPECT_EQ(platform::HighWord(wheel_word), -240);
}

}  // namespace
}  // namespace ruvo::test
