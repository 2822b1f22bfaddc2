#pragma once
// clsTech, the technology tree screen: the technologies as 120 x 25 tiles at the places their
// records give, over a background that carries the tree's lines. A tile's look says whether the
// technology is acquired, queued for research or neither; the tile under the pointer is lit and
// a tips window beside it tells the technology's details. A left click queues the technology
// with every prerequisite still missing, a right click takes it and every queued technology that
// needs it off the queue; acquired technologies take no click. The line at the bottom shows the
// queue in order, and "戻る" goes back to the main screen.
//
// The screen holds no research state: the queue and the technologies are the item manager's, and
// every drawing step asks it again.
//
// The main window places the parts (PlaceTechScene), makes the scene, lets it lay itself out once
// (SetLoad) and calls SHOW when the main screen asks for the tree; ReturnMain is raised with the
// screen disabled.

#include <cstdint>
#include <functional>

#include "controls/control_services.h"
#include "controls/label_button.h"
#include "economy/mng_item.h"
#include "foundation/image_store.h"
#include "foundation/sound_manager.h"
#include "platform/font_library.h"
#include "platform/node.h"

namespace ruvo {

// The screen's parts, numbered as the main window hands them over.
struct TechSceneParts {
    platform::Node& picTech;                      // 1, the 800 x 600 scene
    controls::ctrGraphicalLabelLite& GLTechReturn;  // 2, "戻る"
    platform::Node& picTechTips;                  // 3, the 200 x 200 tips window over the tree
};

// Makes picTech (800 x 600, disabled, behind the scenes already placed) under the root with the
// return label and the hidden tips window on it; SetLoad places them.
TechSceneParts PlaceTechScene(platform::Node& root, const controls::ControlServices& services);

// What the screen uses of the program; everything must outlive the screen.
struct TechSceneServices {
    clsMngItem& items;
    const clsMngImage& images;
    clsMngSound& sound;
    platform::FontLibrary& fonts;
};

class clsTech {
public:
    clsTech(const TechSceneParts& parts, const TechSceneServices& services);
    clsTech(const clsTech&) = delete;
    clsTech& operator=(const clsTech&) = delete;
    ~clsTech();

    // Draws the fixed layout; once, before the first SHOW.
    void SetLoad();
    // Redraws the tree and the queue line and shows the screen, enabled and in front, with no
    // technology under the pointer.
    void SHOW();

    // The technology under the pointer; 0 for none.
    int16_t MouseTech() const { return intMouseTech; }

    // "戻る" was clicked; picTech is disabled.
    std::function<void()> OnReturnMain;

private:
    platform::Surface& Tree() { return parts_.picTech.Picture(); }
    void DrawTree();
    // One tile in the look at `look` (0 plain, 25 queued, 50 under the pointer, 75 acquired).
    void DrawTechTile(int16_t id, int16_t look, uint32_t name_color);
    void DrawOwnLook(int16_t id);
    void DrawQueueLine();
    // Fills the tips window where it stands with the technology's name and tips.
    void FillTips(int16_t id);
    void PlaceTips(int16_t id);

    void picTech_MouseMove(const platform::MouseEvent& event);
    void picTech_MouseUp(const platform::MouseEvent& event);
    void GReturn_Click();

    TechSceneParts parts_;
    TechSceneServices services_;
    int16_t intMouseTech = 0;
};

}  // namespace ruvo
