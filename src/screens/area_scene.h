#pragma once
// clsMngArea, the area screen: the map of one of the ten outer areas, 5 rows x 8 columns of
// 80 x 80 tiles, with a tile information panel, a minimap for going to another area or back to
// the capital, and the area menu with its three commands: 探索 sends a party to the selected
// tile, 建設 builds an improvement on it, 解体 pulls its improvement down.
//
// Every area is drawn whole into an off-screen picture of its own when a game starts or is
// loaded (Init); showing an area (Move) is then a single copy, and every later change redraws
// one tile (DrawTile after a command, OpenTile when a tile is fully explored) or lays a resource
// icon in (DiscoveryMaterial). The screen keeps no game state: tiles, improvements and parties
// belong to the managers, and every drawing step asks them again.
//
// Tile layers, bottom to top: a fully explored tile shows its terrain, its improvement (finished
// or being built) and its resource once that has become visible; any other tile shows its
// terrain darkened and the party exploring it, drawn 10 pixels below the tile's top and clipped
// to the tile. Under each tile lies a marker bar, lit under the pointer.
//
// The main window places the parts (PlaceAreaScene), makes the scene with them, lets it lay
// itself out once (SetLoad), calls Init per new game or load and Move when the main screen's
// minimap is clicked. The screen is left by its minimap only: the capital raises GotoHome.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "controls/bar_graph.h"
#include "controls/control_services.h"
#include "controls/icon_strip.h"
#include "dialogs/list_dispatcher.h"
#include "dialogs/message_dialogs.h"
#include "foundation/image_store.h"
#include "foundation/sound_manager.h"
#include "game/game_session.h"
#include "platform/font_library.h"
#include "platform/node.h"
#include "screens/mini_map.h"

namespace ruvo {

// The refusals of the area menu's commands, each list in the order the checks run.
inline constexpr std::string_view kExploreNoTile = "探索するタイルを選択してください";
inline constexpr std::string_view kExploreExplored = "そのタイルは探索済みです";
inline constexpr std::string_view kExploreBusy = "がそのタイルを探索中です";  // after the explorer's name
inline constexpr std::string_view kExploreNobody = "探索できる人物がいません";
inline constexpr std::string_view kBuildNoTile = "建設するタイルを選択してください";
inline constexpr std::string_view kBuildUnexplored = "改善を建設するには、そのタイルの探索を100％にする必要があります";
inline constexpr std::string_view kBuildOccupied = "既に改善が建設されています\r\n新たに建設する場合は解体してください";
inline constexpr std::string_view kPulldownNoTile = "解体する改善があるタイルを選択してください";
inline constexpr std::string_view kPulldownNothing = "解体する改善がありません";
inline constexpr std::string_view kPulldownBuilding = "建設中のため、解体できません";
inline constexpr std::string_view kPulldownAsk = "を解体します";  // after the improvement's name

// The screen's parts, numbered as the main window hands them over.
struct AreaSceneParts {
    platform::Node& picArea;                    // 1, the 800 x 600 scene
    platform::Node& picAreaMap;                 // 3, the minimap's box
    controls::ctrGraphicalImage& GIAreaMenu;    // 4, the area menu
    controls::GraphicalGraph& GAreaResearch;    // 6, the improvement bar of the information panel
};

// Makes picArea (800 x 600, disabled, behind the scenes already placed) under the root with the
// minimap box, the menu and the bar on it; SetLoad places them.
AreaSceneParts PlaceAreaScene(platform::Node& root, const controls::ControlServices& services);

// What the screen uses of the program; everything must outlive the screen. The message dialogs
// (part 5) give every refusal and the demolition question; the list windows the sortie and the
// improvement dialogs (a command that needs them when there are none is a fault of the program:
// std::logic_error).
struct AreaSceneServices {
    GameSession& session;
    const clsMngImage& images;
    clsMngSound& sound;
    platform::FontLibrary& fonts;
    MessageDialogs& cMSG;
    ListCommands* lists;
};

// Registers "地形一覧mask", the terrain strip at half brightness, with which the area screen draws
// the tiles not yet fully explored. The main window makes it once, after the pictures are loaded.
void BuildTerrainMask(clsMngImage& images);

class clsMngArea {
public:
    static constexpr int16_t kAreas = 10;
    static constexpr int16_t kRows = 5;
    static constexpr int16_t kCols = 8;

    clsMngArea(const AreaSceneParts& parts, const AreaSceneServices& services);
    clsMngArea(const clsMngArea&) = delete;
    clsMngArea& operator=(const clsMngArea&) = delete;
    ~clsMngArea();

    // Draws the fixed layout; once, before the first Init.
    void SetLoad();
    // Draws all 400 tiles of the game just started or loaded and sets the minimap's open areas.
    void Init();
    // Shows the area of that name with no tile under the pointer and none selected, enabled and in
    // front. Only outer areas come here: the capital goes home.
    void Move(std::string_view AreaName);
    // Redraws one tile of area 1 to 10 in its area's picture and, with `refresh`, on the screen.
    void DrawTile(int16_t area, int16_t row, int16_t col, bool refresh);

    // The managers' notices, passed on by the main window: a tile fully explored, an area opened,
    // a material made visible. They show on the screen at once while it shows the area, else
    // when the area is next shown.
    void OpenTile(int16_t area, int16_t row, int16_t col);
    void DiscoveryArea(std::string_view AreaName);
    void DiscoveryMaterial(int16_t MaterialIndex);

    int16_t AreaID() const { return intAreaID; }
    // The tile under the pointer and the selected tile; row and column 0 for none.
    int16_t MouseRow() const { return intMouseRow; }
    int16_t MouseCol() const { return intMouseCol; }
    int16_t SelectRow() const { return intSelectRow; }
    int16_t SelectCol() const { return intSelectCol; }

    // The capital was clicked on the minimap; picArea is disabled.
    std::function<void()> OnGotoHome;

private:
    platform::Surface& Scene() { return parts_.picArea.Picture(); }
    // Each area's map with its tiles drawn, made when a game first draws into it: ten maps held from
    // the title on would be memory the title never uses.
    platform::Surface& AreaPicture(int16_t area);
    void DrawMasked(platform::Surface& dc, const std::string& picture, int dx, int dy, int w, int h, int sx, int sy);
    void DrawText(std::string_view text, const platform::Rect& rect, int32_t size);
    // The tile's square from its area's picture onto the screen, with its marker bar.
    void CopyTileToScene(int16_t row, int16_t col);
    // The same with the selection outline when the tile is selected, and refreshed: a notice
    // shown at once.
    void ShowTileAgain(int16_t row, int16_t col);
    void DrawTileMarker(int16_t row, int16_t col, bool lit);
    void DrawTileInfo(int16_t row, int16_t col);
    void ClearTileInfo();
    void DrawSelection();
    bool Shows(int16_t area) const { return blShown && area == intAreaID; }

    void picArea_MouseMove(const platform::MouseEvent& event);
    void picArea_Click();
    void GIMenu_Click(const std::string& Keyword);
    void cMap_Move(const std::string& AreaName);
    void cMap_Leave();
    void cMap_Click(const std::string& AreaName);

    // The area menu's commands; each answers with its refusal, or with nothing when it ran.
    void Explore();
    void Build();
    void Pulldown();
    void Refuse(std::string_view notice);
    MessageFrame Frame() const;
    ListCommands& Lists() const;
    std::string TileText() const;
    // After a command: the selected tile redrawn with its outline.
    void RedrawSelection();

    AreaSceneParts parts_;
    AreaSceneServices services_;
    clsMap cMap;
    std::array<std::unique_ptr<platform::Surface>, kAreas> hAreaDC;
    std::unique_ptr<platform::Surface> hTileInfoDC;
    int16_t intAreaID = 0;
    int16_t intMouseRow = 0;
    int16_t intMouseCol = 0;
    int16_t intSelectRow = 0;
    int16_t intSelectCol = 0;
    // True from Move until the screen goes home or a game starts.
    bool blShown = false;
};

}  // namespace ruvo
