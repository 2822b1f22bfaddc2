/*
 * Runs the area screen: an 8-column tile map of the current area, a tile information panel, a
 * command menu and a minimap. Each area's tiles are rendered into their own off-screen picture in
 * hAreaDC, made on first use and updated by DrawTile. The shown area's picture is copied into the
 * scene, and markers, the selection outline and panel text are drawn straight onto the scene.
 * SetLoad builds the scene and the saved panel hTileInfoDC that ClearTileInfo restores from, Init
 * renders every tile, and Move shows one area. Closed tiles read the "地形一覧mask" picture that
 * BuildTerrainMask adds. Hovered and selected tiles are kept as row and column pairs, with 0
 * meaning none.
 */
#include "screens/area_scene.h"

#include <stdexcept>

#include "dialogs/command_words.h"
#include "foundation/dc_drawing.h"
#include "foundation/font_text.h"
#include "foundation/palette.h"
#include "screens/scene_node.h"

namespace ruvo {
namespace {

constexpr std::string_view kFace = "MS UI Gothic";
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kSelectionColor = 0xFF00FF;  // red 255, green 0, blue 255

// Tile size in pixels, both in the area pictures and in the source strips whose cells are indexed
// by it.
constexpr int kTile = 80;
// The area's picture lies on the scene at (80, 190); tile (row, col) starts at
// (col x 80, (row - 1) x 80 + 190) there.
constexpr platform::Rect kMap{80, 190, clsMngArea::kCols * kTile, clsMngArea::kRows * kTile};
// The party stands 10 pixels below its tile's top; what would reach into the next row is cut.
constexpr int kPartyDrop = 10;
// The marker bar over the 76th to 78th pixel rows of its tile.
constexpr int kMarkerDrop = 75;
// The lit marker takes source rows 3 to 5 of "価格", the unlit one rows 0 to 2.
constexpr int kMarkerHeight = 3;

constexpr platform::Rect kAreaFrame{50, 157, 700, 436};
constexpr platform::Rect kTitlePlate{5, 5, 200, 30};
constexpr platform::Rect kMapFrame{637, 10, 156, 160};
constexpr platform::Rect kMapBox{640, 40, 150, 100};
// The caption strip under the minimap and where its empty look lies in "地図情報".
constexpr platform::Rect kMapStrip{647, 145, 130, 20};
constexpr platform::Point kMapStripSource{10, 135};

// The tile information panel and its boxes, relative to the panel's corner.
constexpr platform::Rect kInfoPanel{280, 80, 250, 100};
struct PanelText {
    std::string_view text;
    platform::Rect rect;
};
// Label boxes relative to the panel; InPanel moves them onto the scene.
constexpr std::array<PanelText, 4> kInfoLabels{{
    {"地形", {5, 34, 40, 20}},
    {"資源", {130, 34, 40, 20}},
    {"探索", {5, 54, 40, 20}},
    {"建物", {5, 74, 40, 20}},
}};
constexpr platform::Rect kInfoLand{45, 34, 75, 20};
constexpr platform::Rect kInfoMaterial{170, 34, 70, 20};
constexpr platform::Rect kInfoResearch{45, 54, 200, 20};
constexpr platform::Rect kInfoConstruct{45, 74, 200, 20};
// The four value boxes ClearTileInfo restores; DrawTileInfo writes into the same boxes.
constexpr std::array<platform::Rect, 4> kInfoValues{kInfoLand, kInfoMaterial, kInfoResearch, kInfoConstruct};

// The improvement bar at panel (75, 90).
constexpr platform::Rect kResearchBar{355, 170, 150, 5};
constexpr int32_t kBarTrack = palette::kBlue;
constexpr int32_t kBarProgress = palette::kGold;

constexpr platform::Point kMenuPlace{40, 80};
constexpr int16_t kMenuCell = 50;
constexpr int16_t kMenuCellHeight = 25;
struct MenuCell {
    int16_t index;
    std::string_view keyword;
    int16_t image_row;
    int16_t image_col;
};
// 探索 sends a party out through the sortie dialog; 建設 and 解体 carry the command words of the
// same names.
constexpr std::string_view kExplore = "探索";
constexpr std::string_view kBuild = command_words::kBuild;
constexpr std::string_view kPulldown = command_words::kDemolish;
// index is the menu cell SetKeyword fills; image_row and image_col pick the cell's picture.
constexpr std::array<MenuCell, 3> kMenu{{
    {0, kExplore, 4, 0},
    {1, kBuild, 1, 1},
    {2, kPulldown, 1, 2},
}};

// The tile kinds of GetTileData the screen reads.
constexpr int16_t kTileLand = 1;
constexpr int16_t kTileConstruction = 3;
constexpr int16_t kTileUnit = 5;
// The action kind of an exploring person.
constexpr int32_t kExploring = 3;

// Column x starts at col × 80 because kMap.x is exactly one tile: col 1 gives x 80 and row 1 gives
// y 190, the map's corner.
platform::Point TileOnScene(int16_t row, int16_t col) { return {col * kTile, (row - 1) * kTile + kMap.y}; }

platform::Rect InPanel(const platform::Rect& box) {
    return {kInfoPanel.x + box.x, kInfoPanel.y + box.y, box.w, box.h};
}

}  // namespace

// Creates the screen's node, the minimap box, the menu and the bar. The menu gets an empty
// rectangle here and is placed by SetLoad.
AreaSceneParts PlaceAreaScene(platform::Node& root, const controls::ControlServices& services) {
    using controls::PlaceControl;
    platform::Node& picArea = PlaceSceneBehind(root, "picArea");
    platform::Node& map_box = picArea.AddChild("picAreaMap", kMapBox);
    auto& menu = PlaceControl<controls::ctrGraphicalImage>(picArea, services, "GIAreaMenu", platform::Rect{});
    auto& bar = PlaceControl<controls::GraphicalGraph>(picArea, services, "GAreaResearch", kResearchBar);
    bar.InitProperties();
    return AreaSceneParts{picArea, map_box, menu, bar};
}

void BuildTerrainMask(clsMngImage& images) {
    const int32_t width = images.GetImageWidth("地形一覧");
    const int32_t height = images.GetImageHeight("地形一覧");
    auto darkened = CreateMemoryDC(static_cast<int16_t>(width), static_cast<int16_t>(height));
    platform::BitBlt(*darkened, 0, 0, width, height, images.GetImageHDC("地形一覧"), 0, 0);
    // A darkened copy of the terrain strip, used for tiles not yet explored.
    TintDC(*darkened, 0x000000, 50);
    images.AddImage("地形一覧mask", std::move(darkened), width, height);
}

clsMngArea::clsMngArea(const AreaSceneParts& parts, const AreaSceneServices& services)
    : parts_(parts), services_(services) {
    // cMap draws into the map box, which must be placed before it is handed over.
    parts_.picAreaMap.Move(kMapBox);
    cMap.SetPicture(parts_.picAreaMap);
    // These handlers capture this; the destructor clears the ones on the parts for that reason.
    parts_.picArea.OnMouseMove = [this](const platform::MouseEvent& event) { picArea_MouseMove(event); };
    parts_.picArea.OnClick = [this] { picArea_Click(); };
    parts_.GIAreaMenu.OnClick = [this](int16_t, const std::string& keyword) { GIMenu_Click(keyword); };
    parts_.GIAreaMenu.OnSound = [this](ControlSoundKind kind) {
        services_.sound.GControlPlay(static_cast<int32_t>(kind));
    };
    cMap.OnMove = [this](const std::string& name) { cMap_Move(name); };
    cMap.OnLeave = [this] { cMap_Leave(); };
    cMap.OnClick = [this](const std::string& name) { cMap_Click(name); };
}

clsMngArea::~clsMngArea() {
    // The parts belong to the window and may outlive the scene.
    parts_.picArea.OnMouseMove = nullptr;
    parts_.picArea.OnClick = nullptr;
    parts_.GIAreaMenu.OnClick = nullptr;
    parts_.GIAreaMenu.OnSound = nullptr;
}

// ---- Layout ------------------------------------------------------------------------------------

platform::Surface& clsMngArea::AreaPicture(int16_t area) {
    // Area ids are 1-based, so area 1 is slot 0. The picture is created on first use at the map's
    // size.
    std::unique_ptr<platform::Surface>& picture = hAreaDC[static_cast<std::size_t>(area - 1)];
    if (!picture) picture = CreateMemoryDC(kMap.w, kMap.h);
    return *picture;
}

void clsMngArea::SetLoad() {
    const clsMngImage& images = services_.images;
    parts_.picArea.Move({0, 0, 800, 600});
    platform::Surface& scene = Scene();
    // The background goes down first because everything else, the panel included, is laid over it.
    images.SetImage(scene, "背景");
    DrawMasked(scene, "エリア情報", kAreaFrame.x, kAreaFrame.y, kAreaFrame.w, kAreaFrame.h, 0, 0);

    // The panel: the screen under it darkened, its frame laid on; white stays transparent.
    hTileInfoDC = CreateMemoryDC(kInfoPanel.w, kInfoPanel.h);
    platform::Surface& panel = *hTileInfoDC;
    // The panel starts as a copy of the scene beneath it, then is darkened and has its frame and
    // background laid on.
    platform::BitBlt(panel, 0, 0, kInfoPanel.w, kInfoPanel.h, scene, kInfoPanel.x, kInfoPanel.y);
    TintDC(panel, 0x000000, 50);
    DrawMasked(panel, "タイル情報", 0, 0, kInfoPanel.w, kInfoPanel.h, 0, 0);
    platform::BitBlt(panel, 0, 0, kInfoPanel.w, kInfoPanel.h, images.GetImageHDC("タイル情報背景"), 0, 0,
                     platform::RasterOp::Or);
    const auto mask = CreateMaskDC(panel, kInfoPanel.w, kInfoPanel.h, kWhite);
    // And with the mask, then Or with the panel, lays the panel on the scene in the manner of
    // DrawMasked.
    platform::BitBlt(scene, kInfoPanel.x, kInfoPanel.y, kInfoPanel.w, kInfoPanel.h, *mask, 0, 0, platform::RasterOp::And);
    platform::BitBlt(scene, kInfoPanel.x, kInfoPanel.y, kInfoPanel.w, kInfoPanel.h, panel, 0, 0, platform::RasterOp::Or);
    // Labels go onto the scene, not into hTileInfoDC, so restoring value boxes never wipes them.
    for (const PanelText& label : kInfoLabels) DrawText(label.text, InPanel(label.rect), 12);

    controls::GraphicalGraph& bar = parts_.GAreaResearch;
    bar.FrameSize(0);
    // The bar's backdrop is the background picture taken at the bar's own position.
    bar.SetImage(images.GetImageHDC("背景"), static_cast<int16_t>(kResearchBar.x), static_cast<int16_t>(kResearchBar.y));
    bar.Translucent(false);
    bar.TransColor(kBarTrack);
    bar.ProgressColor(kBarProgress);
    bar.ProgressTR(25);
    bar.SetLeft(kResearchBar.x);
    bar.SetTop(kResearchBar.y);
    bar.SetHeight(kResearchBar.h);
    bar.SetWidth(kResearchBar.w);
    // A placeholder value; DrawTileInfo sets the real maximum and value before it shows the bar.
    bar.Value(25);
    bar.HIDE();

    DrawMasked(scene, "地図情報", kMapFrame.x, kMapFrame.y, kMapFrame.w, kMapFrame.h, 0, 0);
    cMap.SetImage(clsMap::kBaseImage, images.GetImageHDC("ミニマップBase"));
    cMap.SetImage(clsMap::kMaskImage, images.GetImageHDC("ミニマップMask"));
    cMap.SetImage(clsMap::kMoveImage, images.GetImageHDC("ミニマップMove"));
    // All open until Init sets the nine that can be closed.
    for (const MinimapArea& area : kMinimapAreas) cMap.SetArea(area.name, area.color, true);

    controls::ctrGraphicalImage& menu = parts_.GIAreaMenu;
    menu.SetMove(kMenuPlace.x, kMenuPlace.y);
    menu.SetImage(images.GetImageHDC("サブメニュBase"), images.GetImageHDC("サブメニュBasemask"),
                  images.GetImageHDC("サブメニュMove"), kMenuCell, kMenuCellHeight);
    menu.SetDisp(images.GetImageHDC("背景"), static_cast<int16_t>(kMenuPlace.x), static_cast<int16_t>(kMenuPlace.y), 4,
                 kMenuCell, kMenuCellHeight);
    menu.Padding(3);
    // Each cell gets its command keyword, which GIMenu_Click maps to a command.
    for (const MenuCell& cell : kMenu) menu.SetKeyword(cell.index, std::string(cell.keyword), cell.image_row, cell.image_col);
    menu.Paint();
    menu.SHOW();
    parts_.picArea.Refresh();
}

void clsMngArea::Init() {
    // Stays false until Move shows an area; DiscoveryArea redraws the minimap only when it is
    // true.
    blShown = false;
    for (int16_t area = 1; area <= kAreas; ++area) {
        for (int16_t row = 1; row <= kRows; ++row) {
            // Without refresh only the area pictures are drawn; the scene is left as it is.
            for (int16_t col = 1; col <= kCols; ++col) DrawTile(area, row, col, false);
        }
    }
    // The capital and the first plain are always open; the others as far as the army has come.
    for (const MinimapArea& area : kMinimapAreas) {
        // Areas with ids below 2 keep the open state SetLoad gave them.
        if (area.area_id < 2) continue;
        cMap.SetOpen(area.name, services_.session.Kingdom().CheckAreaOpen(area.area_id));
    }
    cMap.CreateImage();
}

// ---- Drawing -----------------------------------------------------------------------------------

void clsMngArea::DrawMasked(platform::Surface& dc, const std::string& picture, int dx, int dy, int w, int h, int sx,
                            int sy) {
    const clsMngImage& images = services_.images;
    // Each picture needs a companion named with "mask" appended. And with it clears the spot, then
    // Or lays the picture in.
    platform::BitBlt(dc, dx, dy, w, h, images.GetImageHDC(picture + "mask"), sx, sy, platform::RasterOp::And);
    platform::BitBlt(dc, dx, dy, w, h, images.GetImageHDC(picture), sx, sy, platform::RasterOp::Or);
}

void clsMngArea::DrawText(std::string_view text, const platform::Rect& rect, int32_t size) {
    // Always draws in white with the screen's face onto the scene.
    DrawFontText(services_.fonts, Scene(), text, rect,
                 TextStyle{std::string(kFace), size, kWhite, false, GetDrawTextFormat(2, true, 0), true});
}

void clsMngArea::DrawTile(int16_t area, int16_t row, int16_t col, bool refresh) {
    const clsMngKingdom& kingdom = services_.session.Kingdom();
    platform::Surface& picture = AreaPicture(area);
    // Row 2, column 3 starts at (160, 80) in the area picture.
    const int x = (col - 1) * kTile;
    const int y = (row - 1) * kTile;
    // The terrain cell's index times the tile width gives the source x in the terrain strip.
    const int terrain = kingdom.GetLandImageLeft(area, row, col) * kTile;
    if (kingdom.GetTileOpen(area, row, col)) {
        // Open tiles stack terrain, then any building, then any material on top.
        platform::BitBlt(picture, x, y, kTile, kTile, services_.images.GetImageHDC("地形一覧"), terrain, 0);
        int16_t left = 0;
        int16_t top = 0;
        if (kingdom.GetConstructImage(area, row, col, left, top)) {
            DrawMasked(picture, "建物一覧", x, y, kTile, kTile, left * kTile, top * kTile);
        }
        // left is reused to receive the material's picture column.
        if (kingdom.GetTileMaterial(area, row, col, left)) DrawMasked(picture, "資源一覧", x, y, kTile, kTile, left * kTile, 0);
    } else {
        // A closed tile shows dark terrain and, when one stands there, a party.
        platform::BitBlt(picture, x, y, kTile, kTile, services_.images.GetImageHDC("地形一覧mask"), terrain, 0);
        const int16_t party = kingdom.GetTileData(area, row, col, kTileUnit);
        if (party > 0) {
            const int formation = services_.session.Battle().GetLineImageAsLeft(party);
            // Drawn 10 pixels down and 70 high, so the party stays inside its own tile.
            DrawMasked(picture, "陣形一覧", x, y + kPartyDrop, kTile, kTile - kPartyDrop, formation, 0);
        }
    }
    if (!refresh) return;
    // CopyTileToScene copies from the shown area's picture, so refresh is used only for intAreaID.
    CopyTileToScene(row, col);
    parts_.picArea.Refresh();
}

void clsMngArea::CopyTileToScene(int16_t row, int16_t col) {
    const platform::Point at = TileOnScene(row, col);
    platform::BitBlt(Scene(), at.x, at.y, kTile, kTile, AreaPicture(intAreaID),
                     (col - 1) * kTile, (row - 1) * kTile);
    // The copy covers the marker bar, so it is drawn again, lit when the pointer is on this tile.
    DrawTileMarker(row, col, row == intMouseRow && col == intMouseCol);
}

void clsMngArea::ShowTileAgain(int16_t row, int16_t col) {
    CopyTileToScene(row, col);
    // The copy also covered the outline, so a selected tile gets it again.
    if (row == intSelectRow && col == intSelectCol) DrawSelection();
    parts_.picArea.Refresh();
}

void clsMngArea::DrawTileMarker(int16_t row, int16_t col, bool lit) {
    const platform::Point at = TileOnScene(row, col);
    DrawMasked(Scene(), "価格", at.x, at.y + kMarkerDrop, kTile, kMarkerHeight, 0, lit ? 3 : 0);
}

void clsMngArea::DrawSelection() {
    const platform::Point at = TileOnScene(intSelectRow, intSelectCol);
    // A 79 by 79 outline keeps it inside the tile's 80 pixels.
    DrawRectOutline(Scene(), static_cast<int16_t>(at.x), static_cast<int16_t>(at.y), kTile - 1, kTile - 1,
                    kSelectionColor, 1);
}

void clsMngArea::DrawTileInfo(int16_t row, int16_t col) {
    std::string land;
    std::string material;
    std::string research;
    std::string construct;
    int32_t maximum = 0;
    int32_t experience = 0;
    // Fills the four texts, and also the improvement maximum and the experience gained toward it.
    services_.session.Kingdom().GetLandData(intAreaID, row, col, land, material, research, construct, maximum,
                                            experience);
    DrawText(land, InPanel(kInfoLand), 12);
    DrawText(material, InPanel(kInfoMaterial), 12);
    DrawText(research, InPanel(kInfoResearch), 12);
    DrawText(construct, InPanel(kInfoConstruct), 12);
    controls::GraphicalGraph& bar = parts_.GAreaResearch;
    // A maximum of 0 means nothing to improve, so the bar stays hidden.
    if (maximum == 0) {
        bar.HIDE();
        return;
    }
    bar.Max(static_cast<int16_t>(maximum));
    bar.Value(static_cast<int16_t>(experience));
    bar.SHOW();
}

void clsMngArea::ClearTileInfo() {
    // Each box comes back from the same offset in the saved panel: the land box at panel (45, 34)
    // lands at scene (325, 114).
    for (const platform::Rect& box : kInfoValues) {
        const platform::Rect at = InPanel(box);
        platform::BitBlt(Scene(), at.x, at.y, at.w, at.h, *hTileInfoDC, box.x, box.y);
    }
    parts_.GAreaResearch.HIDE();
}

// ---- Showing an area ---------------------------------------------------------------------------

void clsMngArea::Move(std::string_view AreaName) {
    // Hover and selection refer to the previous area, so they are cleared.
    intMouseRow = 0;
    intMouseCol = 0;
    intSelectRow = 0;
    intSelectCol = 0;
    intAreaID = services_.session.Kingdom().GetAreaID(AreaName);
    cMap.CreateImage();
    platform::Surface& scene = Scene();
    DrawMasked(scene, "エリア", kTitlePlate.x, kTitlePlate.y, kTitlePlate.w, kTitlePlate.h, 0, 0);
    DrawFontText(services_.fonts, scene, AreaName, kTitlePlate,
                 TextStyle{std::string(kFace), 12, kWhite, false, GetDrawTextFormat(2, true, 2), true});
    // The whole area picture is copied at once, then every tile gets its unlit marker.
    platform::BitBlt(scene, kMap.x, kMap.y, kMap.w, kMap.h, AreaPicture(intAreaID), 0, 0);
    for (int16_t row = 1; row <= kRows; ++row) {
        for (int16_t col = 1; col <= kCols; ++col) DrawTileMarker(row, col, false);
    }
    ClearTileInfo();
    blShown = true;
    parts_.picArea.Refresh();
    parts_.picArea.BringToFront();
    parts_.picArea.Enabled(true);
}

// ---- The managers' notices ---------------------------------------------------------------------

void clsMngArea::OpenTile(int16_t area, int16_t row, int16_t col) {
    // The area picture is always updated, even when another area is on screen.
    DrawTile(area, row, col, false);
    if (Shows(area)) ShowTileAgain(row, col);
}

void clsMngArea::DiscoveryArea(std::string_view AreaName) {
    cMap.SetOpen(AreaName, true);
    // Otherwise the minimap waits for the CreateImage call in Init or Move.
    if (blShown) cMap.CreateImage();
}

void clsMngArea::DiscoveryMaterial(int16_t MaterialIndex) {
    const clsMngKingdom& kingdom = services_.session.Kingdom();
    // The material's picture column times the tile width gives the source x in "資源一覧".
    const int left = services_.session.Items().GetMaterialImageLeft(MaterialIndex) * kTile;
    for (int16_t area = 1; area <= kAreas; ++area) {
        platform::Surface& picture = AreaPicture(area);
        for (int16_t row = 1; row <= kRows; ++row) {
            for (int16_t col = 1; col <= kCols; ++col) {
                // Only open tiles that hold this material are touched.
                if (!kingdom.CheckTileMaterial(MaterialIndex, area, row, col) || !kingdom.GetTileOpen(area, row, col)) {
                    continue;
                }
                const int x = (col - 1) * kTile;
                const int y = (row - 1) * kTile;
                // Laid over the tile as it stands, without redrawing its terrain.
                DrawMasked(picture, "資源一覧", x, y, kTile, kTile, left, 0);
                if (Shows(area)) ShowTileAgain(row, col);
            }
        }
    }
}

// ---- Pointing and selecting --------------------------------------------------------------------

void clsMngArea::picArea_MouseMove(const platform::MouseEvent& event) {
    // The map's first pixel row and column count as off the map.
    if (event.x <= kMap.x || event.x >= kMap.Right() || event.y <= kMap.y || event.y >= kMap.Bottom()) {
        // Leaving the map clears the panel and the marker only when a tile was hovered.
        if (intMouseRow != 0) {
            ClearTileInfo();
            DrawTileMarker(intMouseRow, intMouseCol, false);
            parts_.picArea.Refresh();
        }
        intMouseRow = 0;
        intMouseCol = 0;
        return;
    }
    // At pointer (200, 300): row (300 − 190) / 80 + 1 = 2, column (200 − 80) / 80 + 1 = 2.
    const auto row = static_cast<int16_t>((event.y - kMap.y) / kTile + 1);
    const auto col = static_cast<int16_t>((event.x - kMap.x) / kTile + 1);
    // Staying on the same tile does nothing, so the sound plays only on a change of tile.
    if (row == intMouseRow && col == intMouseCol) return;
    if (intMouseRow != 0) DrawTileMarker(intMouseRow, intMouseCol, false);
    services_.sound.SoundPlay("mousemove");
    ClearTileInfo();
    DrawTileInfo(row, col);
    DrawTileMarker(row, col, true);
    intMouseRow = row;
    intMouseCol = col;
    parts_.picArea.Refresh();
}

void clsMngArea::picArea_Click() {
    // A click off the map leaves the selection as it is.
    if (intMouseRow == 0) return;
    // Redrawing a tile wipes its outline.
    if (intSelectRow != 0) DrawTile(intAreaID, intSelectRow, intSelectCol, true);
    // Clicking the selected tile again deselects it; any other tile becomes the selection.
    if (intMouseRow == intSelectRow && intMouseCol == intSelectCol) {
        intSelectRow = 0;
        intSelectCol = 0;
    } else {
        intSelectRow = intMouseRow;
        intSelectCol = intMouseCol;
        DrawSelection();
    }
    parts_.picArea.Refresh();
}

// ---- The area menu -----------------------------------------------------------------------------

void clsMngArea::GIMenu_Click(const std::string& Keyword) {
    parts_.GIAreaMenu.MouseLeave();
    // Keywords map to member functions; an unknown keyword returns before the screen is disabled.
    void (clsMngArea::*command)() = nullptr;
    if (Keyword == kExplore) command = &clsMngArea::Explore;
    if (Keyword == kBuild) command = &clsMngArea::Build;
    if (Keyword == kPulldown) command = &clsMngArea::Pulldown;
    if (command == nullptr) return;
    // No second command while one runs; the screen is the player's again however it ended.
    parts_.picArea.Enabled(false);
    (this->*command)();
    parts_.picArea.Enabled(true);
    parts_.picArea.BringToFront();
}

MessageFrame clsMngArea::Frame() const { return MessageFrame{parts_.picArea.Picture(), parts_.picArea}; }

ListCommands& clsMngArea::Lists() const {
    // Throws std::logic_error when no list windows were provided.
    if (services_.lists == nullptr) throw std::logic_error("the area screen has no list windows");
    return *services_.lists;
}

void clsMngArea::Refuse(std::string_view notice) { services_.cMSG.ShowMSG(std::string(notice), Frame(), true); }

std::string clsMngArea::TileText() const {
    // Area 3, row 2, column 5 gives "3:2:5".
    return std::to_string(intAreaID) + ":" + std::to_string(intSelectRow) + ":" + std::to_string(intSelectCol);
}

void clsMngArea::RedrawSelection() {
    // DrawTile wipes the outline, so it is drawn again after.
    DrawTile(intAreaID, intSelectRow, intSelectCol, true);
    DrawSelection();
    parts_.picArea.Refresh();
}

void clsMngArea::Explore() {
    // Checks run in order: a tile is selected, it is still closed, nobody explores it yet, and
    // someone can go.
    if (intSelectRow == 0) return Refuse(kExploreNoTile);
    const clsMngKingdom& kingdom = services_.session.Kingdom();
    const clsMngHuman& people = services_.session.People();
    if (kingdom.GetTileOpen(intAreaID, intSelectRow, intSelectCol)) return Refuse(kExploreExplored);
    std::string explorer;
    // When ActionCheck fails, the name it wrote into explorer leads the notice.
    if (!people.ActionCheck(kExploring, TileText(), explorer)) return Refuse(explorer + std::string(kExploreBusy));
    if (!people.CheckActiveHuman()) return Refuse(kExploreNobody);
    const int16_t land = kingdom.GetTileData(intAreaID, intSelectRow, intSelectCol, kTileLand);
    // An empty string means the list window accepted; any other text is the refusal to show.
    const std::string refusal = Lists().SHOW3(command_words::kFormation, land, true, TileText());
    if (!refusal.empty()) return Refuse(refusal);
    // A party sent shows on the tile.
    RedrawSelection();
}

void clsMngArea::Build() {
    if (intSelectRow == 0) return Refuse(kBuildNoTile);
    const clsMngKingdom& kingdom = services_.session.Kingdom();
    if (!kingdom.GetTileOpen(intAreaID, intSelectRow, intSelectCol)) return Refuse(kBuildUnexplored);
    // Building needs an open tile with no construction on it.
    if (kingdom.GetTileData(intAreaID, intSelectRow, intSelectCol, kTileConstruction) != 0) {
        return Refuse(kBuildOccupied);
    }
    const int16_t land = kingdom.GetTileData(intAreaID, intSelectRow, intSelectCol, kTileLand);
    const std::string refusal = Lists().SHOW3(kBuild, land, true, TileText());
    if (!refusal.empty()) return Refuse(refusal);
    RedrawSelection();
}

void clsMngArea::Pulldown() {
    if (intSelectRow == 0) return Refuse(kPulldownNoTile);
    clsMngKingdom& kingdom = services_.session.Kingdom();
    const int16_t building = kingdom.GetTileData(intAreaID, intSelectRow, intSelectCol, kTileConstruction);
    // Ids below 1 mean the tile has no building.
    if (building < 1) return Refuse(kPulldownNothing);
    if (!kingdom.CheckBuild(building)) return Refuse(kPulldownBuilding);
    const std::string question = kingdom.GetConstructionName(building) + std::string(kPulldownAsk);
    // With false, ShowMSG asks, and nothing is pulled down unless the player agrees.
    if (!services_.cMSG.ShowMSG(question, Frame(), false)) return;
    kingdom.Pulldown(building);
    RedrawSelection();
}

// ---- The minimap -------------------------------------------------------------------------------

void clsMngArea::cMap_Move(const std::string& AreaName) {
    // The strip is restored first, so the previous name does not show under the new one.
    cMap_Leave();
    DrawFontText(services_.fonts, Scene(), AreaName, kMapStrip,
                 TextStyle{std::string(kFace), 12, kWhite, false, GetDrawTextFormat(2, true, 2), true});
    parts_.picArea.Refresh();
}

void clsMngArea::cMap_Leave() {
    // Restores the empty strip from "地図情報" at (10, 135).
    platform::BitBlt(Scene(), kMapStrip.x, kMapStrip.y, kMapStrip.w, kMapStrip.h,
                     services_.images.GetImageHDC("地図情報"), kMapStripSource.x, kMapStripSource.y);
    parts_.picArea.Refresh();
}

void clsMngArea::cMap_Click(const std::string& AreaName) {
    // Other areas show on this screen; the capital hands over: the map is disabled, blShown
    // cleared and OnGotoHome called if set.
    if (AreaName != kCapitalAreaName) {
        Move(AreaName);
        return;
    }
    parts_.picArea.Enabled(false);
    blShown = false;
    if (OnGotoHome) OnGotoHome();
}

}  // namespace ruvo
