/*
 * Tests the Control base through a probe subclass that draws nothing. The checks cover four
 * things: the display node follows the control's place and visibility, handlers run in order,
 * by-reference event arguments reach the control, and removing the control inside a handler ends
 * the rest of its work. HandleClick chains Sound and then Click through Raise and stops at the
 * first false result. The fixture puts the probe at (100, 50), 40 x 20, on the host, so a scripted
 * click at (110, 60) falls inside it. Waits advance the virtual clock and let scripted input and
 * timers run meanwhile.
 */
#include "controls/control.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control_fixture.h"

namespace ruvo::controls::test {
namespace {

// The smallest control: draws nothing, raises Click on a click and Sound before it.
class ProbeControl final : public Control {
public:
    ProbeControl(const ControlServices& services, Rect bounds) : Control(services, "probe", bounds) {
        // Clicks that the pump delivers to the display node go through HandleClick and its chain
        // of Raise calls.
        Disp().OnClick = [this] { HandleClick(); };
    }
    // Exposes Control's protected MoveWindow and Wait so the tests can call them directly.
    void Place(int left, int top, int width, int height) { MoveWindow(left, top, width, height); }
    bool WaitFor(double milliseconds) { return Wait(milliseconds); }

    std::function<void(ControlSoundKind)> OnSound;
    // The argument is a reference, so a handler can set selected on the control, as the ordering
    // test shows.
    std::function<void(bool&)> OnClick;
    bool selected = false;
    std::vector<std::string>* log = nullptr;

private:
    void HandleClick() {
        // Each Raise result is checked in turn. When the Click handler removes the control, "after
        // Click" is never logged, so the method does nothing more after the removal.
        if (!Raise(OnSound, ControlSoundKind::Click)) return;
        if (!Raise(OnClick, selected)) return;
        log->push_back("after Click");
    }
};

class ControlFrame : public ControlTest {
protected:
    ProbeControl& probe_ = PlaceControl<ProbeControl>(host_, services_, Rect{100, 50, 40, 20});
    std::vector<std::string> log_;
};

TEST_F(ControlFrame, DispFillsTheControlAndFollowsItsPlace) {
    EXPECT_EQ(probe_.Container(), &host_);
    EXPECT_EQ(probe_.hWnd().Bounds(), (Rect{0, 0, 40, 20}));
    EXPECT_EQ(&probe_.HDC(), &probe_.hWnd().Picture());
    probe_.Place(10, 20, 70, 30);
    EXPECT_EQ(probe_.Bounds(), (Rect{10, 20, 70, 30}));
    EXPECT_EQ(probe_.hWnd().Bounds(), (Rect{0, 0, 70, 30}));
    probe_.Place(10, 20, -5, 30);  // a negative size is an empty control, not a broken one
    EXPECT_EQ(probe_.hWnd().Bounds(), (Rect{0, 0, 0, 30}));
}

TEST_F(ControlFrame, HideAndShowActOnBothWindows) {
    probe_.HIDE();
    EXPECT_FALSE(probe_.Visible());
    EXPECT_FALSE(probe_.hWnd().Visible());
    probe_.SHOW();
    EXPECT_TRUE(probe_.Visible());
    EXPECT_TRUE(probe_.hWnd().Visible());
}

TEST_F(ControlFrame, EventsRunInOrderAndByReferenceArgumentsReachTheControl) {
    probe_.log = &log_;
    probe_.OnSound = [&](ControlSoundKind kind) { log_.push_back("Sound " + std::to_string(static_cast<int>(kind))); };
    probe_.OnClick = [&](bool& selected) {
        log_.push_back("Click");
        selected = true;
    };
    // The expected log shows Sound with kind 0 (Click) before the Click handler, and the handler's
    // write to selected sticks.
    pump_.Click({110, 60}).RunScript();
    EXPECT_EQ(log_, (std::vector<std::string>{"Sound 0", "Click", "after Click"}));
    EXPECT_TRUE(probe_.selected);
}

TEST_F(ControlFrame, AHandlerThatDestroysTheControlEndsItsWork) {
    probe_.log = &log_;
    probe_.OnClick = [&](bool&) { host_.RemoveChild(probe_); };
    pump_.Click({110, 60}).RunScript();
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(host_.FindChild("probe"), nullptr);
}

TEST_F(ControlFrame, AHandlerThatDestroysTheControlDuringAWaitIsNoticed) {
    probe_.OnClick = [&](bool&) { host_.RemoveChild(probe_); };
    // The click is scripted for 40 ms. The wait still reports the removal with false, and the
    // clock reaching 100 shows it runs its full length.
    pump_.At(40).Click({110, 60});
    EXPECT_FALSE(probe_.WaitFor(100));
    EXPECT_EQ(clock_.Milliseconds(), 100u);
}

TEST_F(ControlFrame, AWaitLetsScriptedInputAndTimersRun) {
    int ticks = 0;
    // A 30 ms timer over a 100 ms wait fires at 30, 60 and 90, so three ticks.
    platform::Timer timer(tree_.Timers(), 30, [&] { ++ticks; });
    timer.Enabled(true);
    probe_.log = &log_;
    probe_.OnClick = [&](bool&) { log_.push_back("Click at " + std::to_string(clock_.Milliseconds())); };
    // Scripted for 55 ms, the click is logged at 60, the clock value the wait had reached when it
    // was delivered.
    pump_.At(55).Click({110, 60});
    EXPECT_TRUE(probe_.WaitFor(100));
    EXPECT_EQ(log_, (std::vector<std::string>{"Click at 60", "after Click"}));
    EXPECT_EQ(ticks, 3);
}

}  // namespace
}  // namespace ruvo::controls::test
