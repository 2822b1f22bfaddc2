/*
 * Builds the main screen's parts on the window root in one pass and returns them, by reference, in
 * a MainSceneParts. The two scenes go on first through PlaceSceneBehind. The nine research bars,
 * the two menu images, the next-turn button and the map and price boxes then go on picMain. The
 * log panel goes on the root itself and is fully styled before it is hidden.
 */
#include "screens/main_scene_parts.h"

#include <string>

#include "foundation/palette.h"
#include "screens/scene_node.h"

namespace ruvo {

MainSceneParts PlaceMainSceneParts(platform::Node& root, const controls::ControlServices& services) {
    using controls::PlaceControl;
    platform::Node& picList = PlaceSceneBehind(root, "picList");
    platform::Node& picMain = PlaceSceneBehind(root, "picMain");

    // Starts as nine null pointers; the loop fills each one with a bar named from its index,
    // "GMainResearch(0)" to "GMainResearch(8)".
    std::array<controls::GraphicalGraph*, 9> bars{};
    for (std::size_t i = 0; i < bars.size(); ++i) {
        bars[i] = &PlaceControl<controls::GraphicalGraph>(picMain, services, "GMainResearch(" + std::to_string(i) + ")",
                                                          platform::Rect{0, 0, 100, 5});
        bars[i]->InitProperties();
    }
    auto& menu = PlaceControl<controls::ctrGraphicalImage>(picMain, services, "GIMenu", platform::Rect{});
    auto& sub_menu = PlaceControl<controls::ctrGraphicalImage>(picMain, services, "GISubMenu", platform::Rect{});
    auto& next_turn = PlaceControl<controls::ctrGraphicalButton>(picMain, services, "GBMain", platform::Rect{600, 300, 150, 40});
    platform::Node& map_box = picMain.AddChild("picMainMap", {640, 40, 150, 100});
    platform::Node& price_box = picMain.AddChild("picMainPrice", {287, 420, 500, 150});

    // The log is placed on the root rather than on picMain, so it is not a child of either scene.
    auto& log = PlaceControl<controls::ctrGraphicalMSG>(root, services, "GMSGLOG", platform::Rect{100, 50, 600, 500});
    log.FontColor(palette::kWhite);
    log.FontSize(12);
    log.FrameColor(palette::kGold);
    log.FrameSize(1);
    log.SemiTransColor(palette::kBlack);
    log.SemiTransColorAP(50);
    log.TextMaskColor(palette::kPink);
    log.VerticalAlignment(1);
    log.Active(true);
    log.Enable(true);
    log.OnEvent(true);
    // Every property is set before HIDE, so the panel needs no further set-up when it is shown.
    log.HIDE();

    return MainSceneParts{picMain, menu, sub_menu, bars, next_turn, picList, log, map_box, price_box};
}

}  // namespace ruvo
