#pragma once
// clsMain, the main game screen: the screen the player sees between turns. Its fixed layout is
// drawn once onto picMain (the background, the translucent kingdom and adventurer panels, nine
// bars, the main menu and the hidden sub-menu, the next-turn button, the frames of the price
// panel and the minimap); then 35 info fields are kept up to date, each a rectangle with a data
// key: redrawing a field restores its rectangle from a kept copy of its panel and writes the
// manager's current text for the key. The research bar at the top shows the technology under
// research.
//
// The main window places the parts (main_scene_parts.h), makes the scene with them, lets it lay
// itself out once (SetLoad) and then calls, per new game: Init, SetLOG, SHOW("all"); per load:
// Init, SHOW("all"); after each turn: SetLOG, SHOW("all"); back from the area screen:
// SHOW("area"); back from the technology screen: DrawTech, SHOW(""); back from the system
// screen: SHOW(""). The scene reports only through its events, disabling picMain before it
// raises one; the next SHOW enables it again.
//
// The sub-menu's commands are its menu's (main_menu.h): a click on an entry runs the entry's word
// there; afterwards, whatever the command was, the tip line is empty, the sub-menu hidden and no
// list window is left open.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/image_store.h"
#include "foundation/sound_manager.h"
#include "game/game_session.h"
#include "platform/font_library.h"
#include "screens/main_menu.h"
#include "screens/main_scene_parts.h"
#include "screens/mini_map.h"
#include "screens/price_map.h"

namespace ruvo {

// The layout of one info field: its rectangle relative to its panel's corner, the panel, the
// data key and how its text is drawn.
struct clsDrawData {
    int16_t Top = 0;
    int16_t Left = 0;
    int16_t Width = 0;
    int16_t Height = 0;
    int32_t Area = 0;  // 1 the kingdom panel, 2 the adventurer panel
    std::string DataName;
    int32_t Format = 0;  // text-format flags: the alignment, single line, top
    int16_t FontSize = 0;
};

class clsMain final : private MenuScreen {
public:
    // Panels of the info fields.
    static constexpr int32_t kKingdomPanel = 1;
    static constexpr int32_t kAdventurerPanel = 2;

    // The parts are borrowed from the window, which keeps them alive longer than the scene; the
    // minimap and price boxes are placed and taken over here. The services' message dialogs also
    // ask how many goods a sale from the price panel sells.
    clsMain(const MainSceneParts& parts, const MainScreenServices& services, const clsMngImage& images,
            platform::FontLibrary& fonts);
    clsMain(const clsMain&) = delete;
    clsMain& operator=(const clsMain&) = delete;
    ~clsMain() override;

    // Ends the wait of the log view: the main window calls it when the log panel is clicked.
    void ReturnMain() { menu_.ReturnMain(); }
    // The full log and the shown log of the last turn (at a new game both are the opening).
    void SetLOG(std::string pLOG, std::string pLimitLOG);
    // Prepares the screen for a game just started or loaded: no logs, the minimap's open areas
    // as the kingdom has them.
    void Init();
    // Marks an area open on the minimap; it shows from the next full redraw.
    void DiscoveryArea(std::string_view AreaName);
    // Redraws the research bar (picMain is refreshed by the caller or the next refresh).
    void DrawTech() override;
    // "all" redraws the minimap, the prices, the research bar and every field; "area" the fields
    // pay, soldier, money and human; any other target nothing. Then hides the sub-menu with its
    // tip, enables the screen and brings it to the front.
    void SHOW(std::string_view Target);
    // Draws the fixed layout; once.
    void SetLoad();

    const std::string& LOG() const override { return strLOG; }
    const std::string& LimitLOG() const override { return strLimitLOG; }

    // Events, raised with picMain disabled. The next-turn button raises Turn; the sub-menu
    // commands raise ShowTech, ShowLOG and ShowSystem ("save" or "load"), the minimap's click
    // GotoArea.
    std::function<void(const std::string& AreaName)> OnGotoArea;
    std::function<void()> OnShowTech;
    std::function<void()> OnTurn;
    std::function<void(const std::string& strLOG)> OnShowLOG;
    std::function<void(const std::string& Target)> OnShowSystem;

private:
    // The screen as the menu's commands use it: its box, a field redrawn, its events raised.
    platform::Node& Screen() override { return parts_.picMain; }
    void DrawData(std::string_view DataName) override;
    void ShowTech() override;
    void ShowLOG(const std::string& strLOG) override;
    void ShowSystem(std::string_view Target) override;

    void AddDrawData(std::string DataName, int32_t Area, int16_t Left, int16_t Top, int16_t Width, int16_t Height,
                     int32_t Alignment, int16_t FontSize);
    void SetDrawLayout();
    // The room each field may spread into when its text is wider than the field, among the
    // labels, bars and other fields of its panel.
    void MakeFieldRooms();
    platform::Rect FieldRect(const clsDrawData& field) const;
    std::unique_ptr<platform::Surface> DrawPanel(const platform::Rect& panel, const std::string& picture);
    void SetUpBar(int element, const platform::Rect& panel, int left, int top, int16_t maximum);
    void DrawLabels();
    void DrawMasked(const std::string& picture, int left, int top, int width, int height);
    void DrawText(std::string_view text, const platform::Rect& rect, int32_t size, int32_t format);
    void RestoreStrip(const platform::Rect& strip, const std::string& picture, int left, int top);

    // Handlers of the parts' and widgets' events.
    void IMenu_Click(const std::string& Keyword);
    void ISubMenu_MouseMove(int16_t Index);
    void ISubMenu_MouseLeave();
    void ISubMenu_Click(const std::string& Keyword);
    void NextTurn_Click();
    void cMap_Move(const std::string& AreaName);
    void cMap_Leave();
    void cMap_Click(const std::string& AreaName);
    void cPrice_Move(int16_t Row, int16_t Col);
    void cPrice_Leave();
    void cPrice_Click(int16_t Row, int16_t Col);

    MainSceneParts parts_;
    GameSession& session_;
    const clsMngImage& images_;
    clsMngSound& sound_;
    platform::FontLibrary& fonts_;
    MessageDialogs& cMSG_;

    std::unique_ptr<platform::Surface> hKingdomDC;
    std::unique_ptr<platform::Surface> hAdventurerDC;
    std::vector<clsDrawData> colDrawData;
    std::vector<platform::Rect> field_rooms_;  // by the fields' order in colDrawData
    std::string strMenuKeyword;
    std::string strLOG;
    std::string strLimitLOG;
    clsMap cMap;
    clsPriceMap cPrice;
    MainMenu menu_;
};

}  // namespace ruvo
