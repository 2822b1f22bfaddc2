/*
 * Hooks controls into their windows' messages. SubClassHook records each control with a reference
 * to its window and, for a window's first control, swaps the window's procedure for
 * SubClassWindowProc, keeping the old procedure in that control. SubClassWindowProc offers each
 * message to the window's controls in registration order. SubClassUnhook passes the kept procedure
 * on to another control of the window or puts it back. windows_ lists the windows whose procedure
 * is replaced; entries of destroyed windows read as null and are dropped when they are met.
 */
#include "foundation/subclassing.h"

#include <algorithm>

namespace ruvo {

using platform::Node;
using platform::NodeRef;
using platform::WindowProcedure;

SubClassControl::~SubClassControl() {
    // registry_ is set only while the control is hooked, so a control that is not hooked touches
    // no registry.
    if (registry_ != nullptr) registry_->SubClassUnhook(*this);
}

SubClassRegistry::~SubClassRegistry() {
    // Last hooked first, so every window gets back the procedure it had before the first hook.
    while (!controls_.empty()) SubClassUnhook(*controls_.back().control);
}

bool SubClassRegistry::IsHooked(const SubClassControl& control) const { return Registered(&control); }

bool SubClassRegistry::Registered(const SubClassControl* control) const {
    return std::any_of(controls_.begin(), controls_.end(), [&](const auto& h) { return h.control == control; });
}

bool SubClassRegistry::WindowReplaced(const Node& window) {
    ForgetWindow(nullptr);  // windows destroyed meanwhile
    return std::any_of(windows_.begin(), windows_.end(), [&](const NodeRef& w) { return w.Get() == &window; });
}

void SubClassRegistry::ForgetWindow(const Node* window) {
    std::erase_if(windows_, [&](const NodeRef& w) { return w.Get() == window; });
}

void SubClassRegistry::SubClassHook(SubClassControl& control) {
    // A set registry_ marks the control as already hooked, here or in another registry, so hooking
    // it again changes nothing.
    if (control.registry_ != nullptr) return;
    Node& window = control.hWnd();
    controls_.push_back({&control, window.Ref()});
    control.registry_ = this;
    // The window is already served by SubClassWindowProc, so this control only joins controls_,
    // and its PreWndProcAddress stays empty.
    if (WindowReplaced(window)) return;
    windows_.push_back(window.Ref());
    // The procedure returned is the one the window had before, kept in this first control so it
    // can be handed on or put back later.
    control.PreWndProcAddress = window.SetWindowProcedure(
        [this](Node& hwnd, uint32_t msg, uint32_t wparam, int32_t lparam) {
            return SubClassWindowProc(hwnd, msg, wparam, lparam);
        });
}

void SubClassRegistry::SubClassUnhook(SubClassControl& control) {
    const auto it = std::find_if(controls_.begin(), controls_.end(), [&](const auto& h) { return h.control == &control; });
    if (it == controls_.end()) return;
    Node* window = it->window.Get();
    controls_.erase(it);
    control.registry_ = nullptr;
    // The leaving control has no window to pass messages on to any more.
    WindowProcedure previous = std::move(control.PreWndProcAddress);
    control.PreWndProcAddress = nullptr;
    // The window node is gone, so no procedure can be put back; the kept one is dropped, and stale
    // window entries are purged.
    if (window == nullptr) {
        ForgetWindow(nullptr);
        return;
    }
    const auto sharing = std::find_if(controls_.begin(), controls_.end(), [&](const auto& h) { return h.window.Get() == window; });
    if (sharing != controls_.end()) {
        // The kept procedure moves to the first remaining control of the same window; a leaving
        // control that held none leaves the holder as it is.
        if (previous) sharing->control->PreWndProcAddress = std::move(previous);
        return;
    }
    // This was the window's last control, so the original procedure goes back and the window
    // leaves windows_.
    window->SetWindowProcedure(std::move(previous));
    ForgetWindow(window);
}

int32_t SubClassRegistry::SubClassWindowProc(Node& hwnd, uint32_t msg, uint32_t wparam, int32_t lparam) {
    int32_t result = 0;
    WindowProcedure previous;
    // A control may hook or unhook controls while it handles the message: walk a copy and ask
    // only those still hooked.
    const std::vector<HookedControl> hooked = controls_;
    for (const HookedControl& entry : hooked) {
        if (entry.window.Get() != &hwnd || !Registered(entry.control)) continue;
        // Only one control of the window holds the kept procedure. The loop stops only on 0, so
        // when the final answer is -1, every control was visited and the holder was found.
        if (entry.control->PreWndProcAddress) previous = entry.control->PreWndProcAddress;
        result = entry.control->WindowProc(hwnd, msg, wparam, lparam);
        // Only the last answer counts: an earlier -1 or any other value is overwritten by the next
        // control's answer.
        if (result == 0) break;
    }
    if (result == -1) result = previous ? previous(hwnd, msg, wparam, lparam) : 0;
    return result;
}

}  // namespace ruvo
