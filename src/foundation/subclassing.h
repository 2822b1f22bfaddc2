#pragma once
// Window subclassing: lets a control see the raw messages of its window before the window's own
// procedure does. The grid and the log panel hook themselves while the pointer is over them, to
// receive the mouse wheel (message 522).
//
// The registry keeps the hooked controls in registration order and the set of windows whose
// procedure it has replaced with SubClassWindowProc. Several controls may share one window: the
// first hook replaces the procedure and keeps the previous one in that control's
// PreWndProcAddress; later hooks only register. Unhooking hands the kept procedure on to another
// control of the same window, or, for the last one, puts it back as the window's procedure.
//
// A control unhooks itself when it is destroyed, and the registry unhooks every control still
// hooked when it goes, so neither ever points at something dead. A window node destroyed while
// hooked is simply forgotten.

#include <cstdint>
#include <vector>

#include "platform/node.h"

namespace ruvo {

class SubClassRegistry;

// What a control offers to be hooked.
class SubClassControl {
public:
    SubClassControl() = default;
    SubClassControl(const SubClassControl&) = delete;
    SubClassControl& operator=(const SubClassControl&) = delete;
    virtual ~SubClassControl();

    // The window whose messages the control wants to see.
    virtual platform::Node& hWnd() = 0;
    // Answers 0 for "handled, stop", -1 for "pass it on to the window's previous procedure", any
    // other value as the message's result.
    virtual int32_t WindowProc(platform::Node& hwnd, uint32_t msg, uint32_t wparam, int32_t lparam) = 0;

    // The window's previous procedure, kept here by the registry; empty until then.
    platform::WindowProcedure PreWndProcAddress;

private:
    friend class SubClassRegistry;
    SubClassRegistry* registry_ = nullptr;
};

class SubClassRegistry {
public:
    SubClassRegistry() = default;
    SubClassRegistry(const SubClassRegistry&) = delete;
    SubClassRegistry& operator=(const SubClassRegistry&) = delete;
    ~SubClassRegistry();

    // A control is hooked at most once; hooking it again changes nothing.
    void SubClassHook(SubClassControl& control);
    // Unhooking a control that is not hooked changes nothing.
    void SubClassUnhook(SubClassControl& control);
    // The procedure of every hooked window: offers the message to the window's controls in
    // registration order until one answers 0; when the last answer is -1 the window's previous
    // procedure answers instead. A window no control claims answers 0.
    int32_t SubClassWindowProc(platform::Node& hwnd, uint32_t msg, uint32_t wparam, int32_t lparam);

    bool IsHooked(const SubClassControl& control) const;

private:
    struct HookedControl {
        SubClassControl* control;
        platform::NodeRef window;
    };

    bool Registered(const SubClassControl* control) const;
    bool WindowReplaced(const platform::Node& window);
    void ForgetWindow(const platform::Node* window);

    std::vector<HookedControl> controls_;
    std::vector<platform::NodeRef> windows_;
};

}  // namespace ruvo
