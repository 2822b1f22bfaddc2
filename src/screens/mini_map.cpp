/*
 * Holds the minimap's area table and clsMap's drawing and pointer handling. SetPicture takes the
 * host's box and creates hMapDC at its size, SetImage lends the land, mask and lit pictures, and
 * SetArea and SetOpen keep colArea. CreateImage bakes the unlit map, with closed areas blacked
 * out, into both hMapDC and the box. A pointer move reads the mask colour under the pointer and
 * lights that colour's region by combining the lit picture with hMapDC. It then raises OnMove,
 * OnLeave or OnClick with the area's name.
 */
#include "screens/mini_map.h"

#include <algorithm>

#include "foundation/dc_drawing.h"

namespace ruvo {

namespace {
// Red goes in the low byte: Rgb(255, 0, 0) is 0x0000FF.
constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return r | (g << 8) | (b << 16); }
}  // namespace

// Entries are in registration order, not ID order (5 comes before 4, and 9 before 7). The eleven
// colours are distinct and none is 0, the value lngMoveColor uses for "nothing lit".
const std::array<MinimapArea, 11> kMinimapAreas = {{
    {0, kCapitalAreaName, Rgb(255, 0, 0)},
    {1, "リュシーレ平原", Rgb(255, 0, 255)},
    {2, "ルイン平原", Rgb(0, 255, 255)},
    {3, "ナハムルト海岸", Rgb(0, 0, 255)},
    {5, "ソールズ平原", Rgb(255, 255, 0)},
    {4, "レディクスの森", Rgb(0, 255, 0)},
    {6, "ソリート丘陵", Rgb(0, 0, 127)},
    {9, "レンテン山", Rgb(0, 127, 127)},
    {7, "ダンプリー丘陵", Rgb(127, 0, 0)},
    {8, "ウーリーの森", Rgb(127, 0, 127)},
    {10, "バシュラール山", Rgb(0, 127, 0)},
}};

clsMap::~clsMap() {
    // The box belongs to the window and may outlive the map: it must not call back into it.
    if (picMapRef.Get() != nullptr) {
        picMap->OnMouseMove = nullptr;
        picMap->OnClick = nullptr;
    }
}

void clsMap::CreateImage() {
    // The lit picture is not needed here; the land and mask are, and hMapDC exists once SetPicture
    // has run.
    if (picMap == nullptr || hBaseDC == nullptr || hMaskDC == nullptr) return;
    const int w = hMapDC->Width();
    const int h = hMapDC->Height();
    platform::Surface map(w, h);
    platform::BitBlt(map, 0, 0, w, h, *hBaseDC, 0, 0);
    // Every closed area blacked out: the pixels whose key colour is a closed area's. One pass
    // over the mask for all of them, as the main screen rebuilds the map at every full redraw.
    std::vector<platform::Pixel> closed;
    for (const clsMapData& area : colArea) {
        if (!area.propOpen) closed.push_back(platform::PixelFromColor(area.propColor));
    }
    if (!closed.empty()) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // The top byte is masked off, so only the RGB part of the mask pixel is compared.
                const platform::Pixel key = hMaskDC->Get(x, y) & 0xFFFFFF;
                if (std::find(closed.begin(), closed.end(), key) != closed.end()) map.Set(x, y, platform::kBlackPixel);
            }
        }
    }
    platform::BitBlt(picMap->Picture(), 0, 0, w, h, map, 0, 0);
    picMap->Refresh();
    // hMapDC keeps the unlit map; Refresh and LightRegion copy from it later.
    platform::BitBlt(*hMapDC, 0, 0, w, h, map, 0, 0);
}

void clsMap::Refresh() {
    if (picMap == nullptr) return;
    platform::BitBlt(picMap->Picture(), 0, 0, hMapDC->Width(), hMapDC->Height(), *hMapDC, 0, 0);
    picMap->Refresh();
    // Clearing the lit colour makes the next move over the same area light it again.
    lngMoveColor = 0;
}

// Only the first area with that name changes; the map shows the change only after the next
// CreateImage.
void clsMap::SetOpen(std::string_view AreaName, bool pOpen) {
    for (clsMapData& area : colArea) {
        if (area.propAreaName == AreaName) {
            area.propOpen = pOpen;
            return;
        }
    }
}

// Duplicate names are ignored, but duplicate colours are not checked; AreaOfColor returns the
// first area with a given colour.
void clsMap::SetArea(std::string_view AreaName, uint32_t pMaskColor, bool pOpen) {
    const bool known = std::any_of(colArea.begin(), colArea.end(),
                                   [&](const clsMapData& area) { return area.propAreaName == AreaName; });
    if (known) return;
    colArea.push_back({std::string(AreaName), pMaskColor, pOpen});
}

// The pictures are held by pointer, so they must outlive the map.
void clsMap::SetImage(int16_t ImageType, const platform::Surface& picture) {
    switch (ImageType) {
        case kBaseImage: hBaseDC = &picture; break;
        case kMaskImage: hMaskDC = &picture; break;
        case kMoveImage: hMoveDC = &picture; break;
        default: break;
    }
}

void clsMap::SetPicture(platform::Node& pPicture) {
    picMap = &pPicture;
    picMapRef = pPicture.Ref();
    // CreateImage, RegionMask and LightRegion all size their work from hMapDC, so SetPicture must
    // come before them.
    hMapDC = std::make_unique<platform::Surface>(pPicture.Bounds().w, pPicture.Bounds().h);
    picMap->OnMouseMove = [this](const platform::MouseEvent& event) { picMap_MouseMove(event); };
    picMap->OnClick = [this] { picMap_Click(); };
}

const clsMapData* clsMap::AreaOfColor(uint32_t color) const {
    const auto it = std::find_if(colArea.begin(), colArea.end(), [&](const clsMapData& area) { return area.propColor == color; });
    return it == colArea.end() ? nullptr : &*it;
}

std::unique_ptr<platform::Surface> clsMap::RegionMask(uint32_t color) const {
    const int w = hMapDC->Width();
    const int h = hMapDC->Height();
    auto copy = std::make_unique<platform::Surface>(w, h);
    // CreateMaskDC is given a copy, not the borrowed mask.
    platform::BitBlt(*copy, 0, 0, w, h, *hMaskDC, 0, 0);
    return CreateMaskDC(*copy, static_cast<int16_t>(w), static_cast<int16_t>(h), color);
}

// The lit picture is ANDed with the region, leaving the lit look inside the region and black
// outside. The inverted region is ANDed with the unlit map, cutting a black hole where the region
// is. ORing the two fills the hole with the lit look.
void clsMap::LightRegion(uint32_t color) {
    const int w = hMapDC->Width();
    const int h = hMapDC->Height();
    const auto region = RegionMask(color);
    // The lit look inside the region, black elsewhere ...
    platform::Surface lit(w, h);
    if (hMoveDC != nullptr) platform::BitBlt(lit, 0, 0, w, h, *hMoveDC, 0, 0);
    platform::BitBlt(lit, 0, 0, w, h, *region, 0, 0, platform::RasterOp::And);
    // ... laid into the unlit map with the region cut out.
    platform::Surface shown(w, h);
    platform::BitBlt(shown, 0, 0, w, h, *hMapDC, 0, 0);
    // The region is inverted in place, so this must come after the lit picture has used it.
    platform::BitBlt(*region, 0, 0, w, h, *region, 0, 0, platform::RasterOp::InvertCopy);
    platform::BitBlt(shown, 0, 0, w, h, *region, 0, 0, platform::RasterOp::And);
    platform::BitBlt(shown, 0, 0, w, h, lit, 0, 0, platform::RasterOp::Or);
    platform::BitBlt(picMap->Picture(), 0, 0, w, h, shown, 0, 0);
    picMap->Refresh();
}

void clsMap::picMap_MouseMove(const platform::MouseEvent& event) {
    if (hMapDC == nullptr || hMaskDC == nullptr) return;
    const int w = hMapDC->Width();
    const int h = hMapDC->Height();
    // Outside the box, capture is released, the map is restored and OnLeave is raised even if
    // nothing was lit.
    if (event.x < 0 || event.x >= w || event.y < 0 || event.y >= h) {
        picMap->ReleaseCapture();
        Refresh();
        if (OnLeave) OnLeave();
        return;
    }
    picMap->SetCapture();
    // The check is made on the shown map, not the mask, so a blacked-out closed area is treated
    // like the sea.
    if (hMapDC->Get(event.x, event.y) == platform::kBlackPixel) {
        // Closed areas and the sea are black: never lit.
        if (lngMoveColor != 0) {
            Refresh();
            if (OnLeave) OnLeave();
        }
        lngMoveColor = 0;
        return;
    }
    const uint32_t color = platform::ColorFromPixel(hMaskDC->Get(event.x, event.y));
    // Moving within the same area does nothing more.
    if (color == lngMoveColor) return;
    LightRegion(color);
    lngMoveColor = color;
    // An unregistered colour is lit but raises no OnMove. The name is copied out of colArea before
    // the handler runs.
    if (const clsMapData* area = AreaOfColor(color)) {
        const std::string name = area->propAreaName;
        if (OnMove) OnMove(name);
    }
}

void clsMap::picMap_Click() {
    // A click counts only while a registered area is lit.
    const clsMapData* area = lngMoveColor == 0 ? nullptr : AreaOfColor(lngMoveColor);
    if (area == nullptr) return;
    const std::string name = area->propAreaName;
    if (OnClick) OnClick(name);
}

}  // namespace ruvo
