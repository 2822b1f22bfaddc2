#pragma once
// The main window's controls that make up the main screen, as its design places them: the
// screen's picture box with the menus, the nine bars, the next-turn button and the boxes of the
// minimap and the price panel on it; the list page; and the log panel over the screen that the
// main window opens the log view in. The main window places them once and hands them to clsMain.

#include <array>

#include "controls/animated_button.h"
#include "controls/bar_graph.h"
#include "controls/control_services.h"
#include "controls/icon_strip.h"
#include "controls/log_panel.h"
#include "platform/node.h"

namespace ruvo {

struct MainSceneParts {
    platform::Node& picMain;
    controls::ctrGraphicalImage& GIMenu;
    controls::ctrGraphicalImage& GISubMenu;
    // GMainResearch(0) to (8): the four directions of the army, the formation and the four arms.
    std::array<controls::GraphicalGraph*, 9> GMainResearch;
    controls::ctrGraphicalButton& GBMain;
    platform::Node& picList;
    controls::ctrGraphicalMSG& GMSGLOG;
    platform::Node& picMainMap;
    platform::Node& picMainPrice;
};

// Places the parts on the window's root: picMain and picList as disabled 800 x 600 scenes behind
// the root's other children, the controls on picMain (the next-turn button at 600, 300,
// 150 x 40), and GMSGLOG hidden on the root with the log view's design (white 12-point text on
// the screen darkened by half, a gold frame, raising its click).
MainSceneParts PlaceMainSceneParts(platform::Node& root, const controls::ControlServices& services);

}  // namespace ruvo
