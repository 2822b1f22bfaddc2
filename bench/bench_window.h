#pragma once
// The window the controls' benchmarks place their controls in: a node tree with an 800 x 600
// host picture on a virtual clock, and the services a control is placed with. Its pump only runs
// the due timers: no input arrives while a benchmark runs.

#include "controls/control_services.h"
#include "foundation/subclassing.h"
#include "platform/clock.h"
#include "platform/font_library.h"
#include "platform/node.h"

namespace ruvo::bench {

struct BenchWindow : platform::EventPump {
    void Pump() override { tree.Timers().RunDue(); }

    platform::VirtualClock clock;
    platform::NodeTree tree{clock};
    platform::FontLibrary fonts{platform::FaceTable::Standard()};
    SubClassRegistry subclassing;
    controls::ControlServices services{fonts, tree.Timers(), *this, subclassing};
    platform::Node& host = tree.Root().AddChild("host", {0, 0, 800, 600});
};

}  // namespace ruvo::bench
