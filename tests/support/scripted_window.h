#pragma once
// A window for the tests of controls and scenes: a node tree on a virtual clock, the scripted pump
// that feeds it input inside every wait, and the services a control is placed with. A fixture
// derives from it, so its own members (scenes, controls) are destroyed before the tree.

#include "controls/control_services.h"
#include "foundation/subclassing.h"
#include "platform/clock.h"
#include "platform/font_library.h"
#include "platform/node.h"
#include "support/scripted_pump.h"

namespace ruvo::test {

struct ScriptedWindow {
    platform::VirtualClock clock;
    platform::NodeTree tree{clock};
    ScriptedPump pump{tree, clock};
    platform::FontLibrary fonts{platform::FaceTable::Standard()};
    SubClassRegistry subclassing;
    controls::ControlServices services{fonts, tree.Timers(), pump, subclassing};
};

}  // namespace ruvo::test
