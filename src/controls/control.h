#pragma once
// The frame every owner-drawn control shares.
//
// A control is a node of the window's node tree: the control's own window, placed and sized in
// its host's pixels, holding one child node `Disp` that always fills it. Disp is the display
// surface: the control draws into Disp's picture (its device context, HDC()), then calls
// Disp().Refresh() to have the window show it, and Disp receives the mouse and the keys. A
// control sets Disp's raw handlers (OnMouseMove, OnMouseUp, OnClick, OnKeyPress, ...) to its own
// private handlers in its constructor; the raw handlers of the control's own window stay unused.
//
// A control looks translucent by copying the piece of its host's background picture that lies
// under it; that picture is only borrowed (a reference the host keeps alive), never owned. Work
// pictures the control makes are std::unique_ptr<Surface> members.
//
// Placing: the host makes a control with PlaceControl<T>(host_node, services, name, bounds), after
// which its node tree owns it; then it calls InitProperties (a control placed new: the one
// defaults step every control has) or ReadProperties (from the stored layout), sets it up and
// asks it to draw.
//
// Events: a control reports to its host through public std::function members named On<Event>
// (OnClick, OnMouseLeave, OnSound, ...), so an operation and an event may share a name
// (MouseLeave() and OnMouseLeave). Arguments that the host may change are references. Every
// event is raised through Raise(), which answers whether the control still exists afterwards: a
// handler may close the dialog the control lives in, and then the control must not touch itself
// again. The pattern is
//     if (!Raise(OnSound, ControlSoundKind::Click)) return;
//     if (!Raise(OnClick)) return;
// and the same holds for Wait(), since any handler may run while a control waits.
//
// Sounds: a control never plays a sound; it raises OnSound with a ControlSoundKind that its host
// hands to the sound manager. Colours that a control holds as palette numbers become RGB values
// through PaletteColor when it draws.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "controls/control_services.h"
#include "controls/property_bag.h"
#include "foundation/control_sound.h"
#include "foundation/font_text.h"
#include "foundation/palette.h"
#include "platform/node.h"

namespace ruvo::controls {

// The face every control draws its texts in; the host cannot change it.
inline constexpr std::string_view kControlFace = "MS UI Gothic";

class Control : public platform::Node {
public:
    Control(const ControlServices& services, std::string name, platform::Rect bounds);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    ~Control() override;

    // Hide or show the control's window and Disp; a control showing more (a thumb) adds to it.
    virtual void HIDE();
    virtual void SHOW();
    // Disp's window and device context.
    platform::Node& hWnd() { return *disp_; }
    platform::Surface& HDC() { return disp_->Picture(); }

    // The persisted properties (property_bag.h); a control that persists nothing keeps these empty.
    // A control placed new takes the values a stored layout lacking every key gives, unless its
    // own InitProperties says otherwise.
    virtual void InitProperties() { ReadProperties(PropertyBag()); }
    virtual void ReadProperties(const PropertyBag& /*bag*/) {}
    virtual void WriteProperties(PropertyBag& /*bag*/) const {}

protected:
    platform::Node& Disp() { return *disp_; }
    const platform::Node& Disp() const { return *disp_; }
    const ControlServices& Services() const { return services_; }

    // Moves and sizes the control's window in its host's pixels; Disp follows to fill it. A
    // negative size counts as 0.
    void MoveWindow(int left, int top, int width, int height);

    // The RGB value of a palette number; black for a number outside the palette.
    uint32_t PaletteColor(int32_t number) const { return static_cast<uint32_t>(cColor.ColorAsLong(number)); }

    // Draws a text in the control's face (TextStyle::face is ignored) with the services' fonts.
    void DrawText(platform::Surface& dc, std::string_view text, const platform::Rect& rect, TextStyle style) const;

    // Raises an event; false when the control no longer exists afterwards (return at once then).
    // The handler runs from a copy, so it may replace itself or destroy the control.
    template <typename... Params, typename... Args>
    [[nodiscard]] bool Raise(const std::function<void(Params...)>& event, Args&&... args) {
        const platform::NodeRef alive = Ref();
        if (event) {
            const std::function<void(Params...)> handler = event;
            handler(std::forward<Args>(args)...);
        }
        return alive.Get() != nullptr;
    }

    // Waits on the clock while the window's events run; false when the control no longer exists
    // afterwards.
    [[nodiscard]] bool Wait(double milliseconds);

private:
    ControlServices services_;
    clsColor cColor;
    platform::Node* disp_;
};

// Makes a control and adds it to the host's node, whose tree owns it from then on.
template <typename ControlType, typename... Args>
ControlType& PlaceControl(platform::Node& host, Args&&... args) {
    auto control = std::make_unique<ControlType>(std::forward<Args>(args)...);
    ControlType& placed = *control;
    host.AddChild(std::move(control));
    return placed;
}

}  // namespace ruvo::controls
