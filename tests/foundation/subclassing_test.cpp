/*
 * Tests how SubClassRegistry puts hooked controls in front of a window's own procedure. The
 * fixture gives the window a procedure that logs "window <msg>" and returns 7, and gives it fake
 * controls that log "<name> <msg>" and return a settable answer. The first control hooked on a
 * window takes over its procedure and keeps the previous one in PreWndProcAddress. Later controls
 * on that window only register, and each message reaches them in hook order after the first.
 * Unhooking, destroying a control or destroying the registry hands the kept procedure on, until
 * the window's own procedure answers alone.
 */
#include "foundation/subclassing.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ruvo {
namespace {

using platform::kMsgMouseMove;
using platform::kMsgMouseWheel;
using platform::Node;

// The window's own procedure before any hook, and the controls on it, log what they receive.
class SubClassTest : public ::testing::Test {
protected:
    // Records every message it receives in the shared log, so each test reads the order of calls
    // from one vector.
    class FakeControl : public SubClassControl {
    public:
        FakeControl(std::string name, Node& window, std::vector<std::string>& log)
            : name_(std::move(name)), window_(window), log_(log) {}
        Node& hWnd() override { return window_; }
        int32_t WindowProc(Node&, uint32_t msg, uint32_t, int32_t) override {
            // An entry is the name and the message number, such as "grid 522" for the default
            // kMsgMouseWheel.
            log_.push_back(name_ + " " + std::to_string(msg));
            return answer;
        }
        int32_t answer = -1;  // pass every message on, as the grid and the log panel do

    private:
        std::string name_;
        Node& window_;
        std::vector<std::string>& log_;
    };

    void SetUp() override {
        // Set before any hook, so this is the procedure the first hooked control keeps and the one
        // that answers once every control is gone; its 7 marks a result that came from the window.
        disp.SetWindowProcedure([this](Node&, uint32_t msg, uint32_t, int32_t) {
            log.push_back("window " + std::to_string(msg));
            return 7;
        });
    }

    std::vector<std::string> Send(uint32_t msg = kMsgMouseWheel) {
        // Cleared first so the returned log holds only what this one message reached, while the
        // procedure's result goes to last_result.
        log.clear();
        last_result = disp.SendMessage(msg, 0, 0);
        return log;
    }

    Node disp{"Disp", {0, 0, 100, 100}};
    std::vector<std::string> log;
    int32_t last_result = 0;
    // Declared after disp and log and before the controls, so members are destroyed in reverse
    // order: the controls first, then the registry, then the log and the window.
    SubClassRegistry registry;
    FakeControl grid{"grid", disp, log};
    FakeControl panel{"panel", disp, log};
};

using Log = std::vector<std::string>;

TEST_F(SubClassTest, AHookedControlSeesTheMessageBeforeTheWindow) {
    registry.SubClassHook(grid);
    EXPECT_TRUE(grid.PreWndProcAddress);
    // Two entries in this order show that the grid runs first and then passes the message on, and
    // the result is the window's 7.
    EXPECT_EQ(Send(), (Log{"grid 522", "window 522"}));
    EXPECT_EQ(last_result, 7);
    registry.SubClassUnhook(grid);
    EXPECT_EQ(Send(), (Log{"window 522"}));
}

TEST_F(SubClassTest, HookingTheSameControlTwiceChangesNothing) {
    registry.SubClassHook(grid);
    // A second hook of the same control adds no second entry, so a single unhook is enough to
    // clear it.
    registry.SubClassHook(grid);
    EXPECT_EQ(Send(), (Log{"grid 522", "window 522"}));
    registry.SubClassUnhook(grid);
    EXPECT_FALSE(registry.IsHooked(grid));
    EXPECT_EQ(Send(), (Log{"window 522"}));
}

TEST_F(SubClassTest, TwoControlsOnOneWindowShareTheHookInTurn) {
    registry.SubClassHook(grid);   // replaces the window's procedure
    registry.SubClassHook(panel);  // only registers
    EXPECT_TRUE(grid.PreWndProcAddress);
    EXPECT_FALSE(panel.PreWndProcAddress);
    // Only the grid holds the window's procedure, yet both controls see the message in the order
    // they were hooked.
    EXPECT_EQ(Send(), (Log{"grid 522", "panel 522", "window 522"}));

    registry.SubClassUnhook(grid);  // hands its kept procedure to the panel
    EXPECT_TRUE(panel.PreWndProcAddress);
    EXPECT_EQ(Send(), (Log{"panel 522", "window 522"}));

    registry.SubClassUnhook(panel);  // the window's own procedure is back
    EXPECT_EQ(Send(), (Log{"window 522"}));
    EXPECT_EQ(last_result, 7);
}

TEST_F(SubClassTest, UnhookingANeverHookedControlChangesNothing) {
    registry.SubClassHook(grid);
    // The panel was never hooked, so unhooking it leaves the grid in place.
    registry.SubClassUnhook(panel);
    EXPECT_TRUE(registry.IsHooked(grid));
    EXPECT_EQ(Send(), (Log{"grid 522", "window 522"}));
}

// An answer of -1 passes the message on. An answer of 0 stops it at the grid with result 0. With 5
// from both controls, the panel still sees the message, the window does not, and the result is 5.
TEST_F(SubClassTest, AnAnswerOtherThanMinusOneKeepsTheMessageFromTheWindow) {
    registry.SubClassHook(grid);
    registry.SubClassHook(panel);
    grid.answer = 0;  // handled: the panel and the window see nothing
    EXPECT_EQ(Send(), (Log{"grid 522"}));
    EXPECT_EQ(last_result, 0);
    grid.answer = 5;  // a result of its own: the panel still sees it, the window does not
    panel.answer = 5;
    EXPECT_EQ(Send(), (Log{"grid 522", "panel 522"}));
    EXPECT_EQ(last_result, 5);
}

TEST_F(SubClassTest, AMessageOfAnUnclaimedWindowGoesNowhere) {
    Node other("other", {0, 0, 10, 10});
    // No control claimed this node, so the registry's shared procedure returns 0 and reaches no
    // procedure.
    EXPECT_EQ(registry.SubClassWindowProc(other, kMsgMouseMove, 0, 0), 0);
}

TEST_F(SubClassTest, ADestroyedControlUnhooksItself) {
    auto temporary = std::make_unique<FakeControl>("temporary", disp, log);
    registry.SubClassHook(*temporary);
    registry.SubClassHook(grid);
    temporary.reset();  // it had replaced the procedure: the grid keeps it now
    EXPECT_TRUE(grid.PreWndProcAddress);
    EXPECT_EQ(Send(), (Log{"grid 522", "window 522"}));

    // The grid is unhooked first, so last becomes the sole hook and takes the procedure;
    // destroying it must restore the window's own procedure.
    auto last = std::make_unique<FakeControl>("last", disp, log);
    registry.SubClassUnhook(grid);
    registry.SubClassHook(*last);
    last.reset();
    EXPECT_EQ(Send(), (Log{"window 522"}));
}

TEST_F(SubClassTest, TheRegistryUnhooksEveryControlWhenItGoes) {
    {
        // Leaving this scope unhooks both controls, so the fixture's registry can then hook the
        // grid afresh.
        SubClassRegistry short_lived;
        short_lived.SubClassHook(grid);
        short_lived.SubClassHook(panel);
    }
    EXPECT_EQ(Send(), (Log{"window 522"}));
    registry.SubClassHook(grid);  // free to be hooked again
    EXPECT_EQ(Send(), (Log{"grid 522", "window 522"}));
}

TEST_F(SubClassTest, AWindowDestroyedWhileHookedIsForgotten) {
    auto window = std::make_unique<Node>("Disp2", platform::Rect{0, 0, 10, 10});
    FakeControl control("control", *window, log);
    registry.SubClassHook(control);
    // The window is gone before the unhook, and the unhook must still clear the control's entry
    // without using the window.
    window.reset();
    registry.SubClassUnhook(control);
    EXPECT_FALSE(registry.IsHooked(control));
}

TEST_F(SubClassTest, AControlMayUnhookItselfWhileHandlingAMessage) {
    class Leaving : public FakeControl {
    public:
        Leaving(Node& window, std::vector<std::string>& log, SubClassRegistry& registry)
            : FakeControl("leaving", window, log), registry_(registry) {}
        int32_t WindowProc(Node& hwnd, uint32_t msg, uint32_t wparam, int32_t lparam) override {
            // The current message still goes on to the window after this unhook; the next message
            // reaches the window alone.
            registry_.SubClassUnhook(*this);  // the pointer left it
            return FakeControl::WindowProc(hwnd, msg, wparam, lparam);
        }

    private:
        SubClassRegistry& registry_;
    };
    Leaving leaving(disp, log, registry);
    registry.SubClassHook(leaving);
    EXPECT_EQ(Send(), (Log{"leaving 522", "window 522"}));
    EXPECT_EQ(Send(), (Log{"window 522"}));
}

}  // namespace
}  // namespace ruvo
