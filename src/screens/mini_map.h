#pragma once
// clsMap, the minimap: a small picture of the whole land in a 150 x 100 box, closed areas
// blacked out and the area under the pointer lit. Areas are found by colour, not by place: a
// mask picture of the same size paints every area in a key colour of its own, and each area is
// registered with its name and that colour. The main screen and the area screen each own one;
// the host writes the caption under the map and acts on a click.
//
// Pointing: the box captures the mouse while the pointer is over it, so leaving is noticed. A
// black pixel of the shown map (a closed area, the sea) is never lit. Moving within one area
// raises nothing further; moving straight into another raises Move for it without a Leave first.
// A click raises Click only while an open area is lit.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/node.h"
#include "platform/surface.h"

namespace ruvo {

// The capital's name on both minimaps.
inline constexpr std::string_view kCapitalAreaName = "王都ロンデリア";

// One area of the minimap.
struct clsMapData {
    std::string propAreaName;
    uint32_t propColor = 0;  // the key colour in the mask picture, an RGB value (red in the low byte)
    bool propOpen = false;
};

// The eleven areas with their area IDs and key colours, in the order both hosts register them.
struct MinimapArea {
    int16_t area_id;
    std::string_view name;
    uint32_t color;
};
extern const std::array<MinimapArea, 11> kMinimapAreas;

class clsMap {
public:
    // Picture kinds of SetImage.
    static constexpr int16_t kBaseImage = 1;
    static constexpr int16_t kMaskImage = 2;
    static constexpr int16_t kMoveImage = 3;

    clsMap() = default;
    clsMap(const clsMap&) = delete;
    clsMap& operator=(const clsMap&) = delete;
    ~clsMap();

    // Rebuilds the unlit map from the land picture and the open states and shows it.
    void CreateImage();
    // Shows the unlit map again; nothing is lit afterwards.
    void Refresh();
    // Sets an area's open state; an unknown name changes nothing. Nothing is redrawn.
    void SetOpen(std::string_view AreaName, bool pOpen);
    // Registers an area; a name is registered once (a second registration is ignored).
    void SetArea(std::string_view AreaName, uint32_t pMaskColor, bool pOpen);
    // 1 the land, 2 the key-colour mask, 3 the lit land; other kinds are ignored. The pictures
    // are borrowed from the image store.
    void SetImage(int16_t ImageType, const platform::Surface& picture);
    // Takes the host's box (sized first) and makes the unlit map at its size; the box's mouse
    // comes to this object from then on.
    void SetPicture(platform::Node& pPicture);

    std::function<void(const std::string& AreaName)> OnMove;
    std::function<void()> OnLeave;
    std::function<void(const std::string& AreaName)> OnClick;

private:
    const clsMapData* AreaOfColor(uint32_t color) const;
    // A picture white where the mask holds the colour and black elsewhere.
    std::unique_ptr<platform::Surface> RegionMask(uint32_t color) const;
    void LightRegion(uint32_t color);
    void picMap_MouseMove(const platform::MouseEvent& event);
    void picMap_Click();

    platform::Node* picMap = nullptr;
    platform::NodeRef picMapRef;
    const platform::Surface* hBaseDC = nullptr;
    const platform::Surface* hMaskDC = nullptr;
    const platform::Surface* hMoveDC = nullptr;
    std::unique_ptr<platform::Surface> hMapDC;
    std::vector<clsMapData> colArea;
    uint32_t lngMoveColor = 0;  // the key colour of the lit area; 0 none
};

}  // namespace ruvo
