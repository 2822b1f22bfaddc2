/*
 * Implements the frame shared by the owner-drawn controls. The constructor clamps a negative size
 * to 0 and adds Disp over the whole control, and MoveWindow keeps Disp filling it. HIDE and SHOW
 * switch both nodes together, and DrawText forces the control face.
 */
#include "controls/control.h"

#include <algorithm>

#include "foundation/common_routines.h"

namespace ruvo::controls {

Control::Control(const ControlServices& services, std::string name, platform::Rect bounds)
    : platform::Node(std::move(name), {bounds.x, bounds.y, std::max(bounds.w, 0), std::max(bounds.h, 0)}),
      services_(services),
      disp_(&AddChild("Disp", {0, 0, Bounds().w, Bounds().h})) {}

Control::~Control() = default;

void Control::HIDE() {
    Visible(false);
    disp_->Visible(false);
}

void Control::SHOW() {
    Visible(true);
    disp_->Visible(true);
}

void Control::MoveWindow(int left, int top, int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    Move({left, top, width, height});
    disp_->Move({0, 0, width, height});
}

void Control::DrawText(platform::Surface& dc, std::string_view text, const platform::Rect& rect,
                       TextStyle style) const {
    style.face = std::string(kControlFace);
    DrawFontText(services_.fonts, dc, text, rect, style);
}

bool Control::Wait(double milliseconds) {
    // The reference is taken before waiting because handlers run during the wait and may destroy
    // the control. After the wait nothing but this local is touched.
    const platform::NodeRef alive = Ref();
    WaitMilliseconds(milliseconds, services_.clock(), services_.pump);
    return alive.Get() != nullptr;
}

}  // namespace ruvo::controls
