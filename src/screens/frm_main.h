#pragma once
// The main window: the game's start-up and shut-down, the title screen with its two buttons, the
// close rule, and the hosting of the scenes and the weekly turn.
//
// Start-up: the title picture shown at once, the settings read, the game data, pictures and sounds
// loaded behind a phase label and a progress bar, the scenes built while the bar steps from 1 to
// 6, then the title buttons "始めから" and "続きから" and the start-up time in the caption. At exit
// the settings are written back.
//
// The turn: the main screen asks for it; the window strips its system menu, runs the week on the
// turn screen (its report panel and the message dialogs over it), saves into slot 20 when the
// setting asks for it, and goes back to the main screen with the week's logs, or to the title when
// the game has ended. The managers' map notices arrive here and go on to the screens.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "contracts/map_notices.h"
#include "controls/bar_graph.h"
#include "controls/control_services.h"
#include "controls/label_button.h"
#include "controls/log_panel.h"
#include "dialogs/list_dispatcher.h"
#include "dialogs/list_windows.h"
#include "dialogs/message_dialogs.h"
#include "foundation/random_source.h"
#include "game/turn.h"
#include "platform/font_library.h"
#include "platform/frame_pacer.h"
#include "platform/game_window.h"
#include "platform/message_box.h"
#include "platform/program_paths.h"
#include "screens/area_scene.h"
#include "screens/battle_display_host.h"
#include "screens/globals.h"
#include "screens/main_scene.h"
#include "screens/save_slots.h"
#include "screens/start_scene.h"
#include "screens/system_screen.h"
#include "screens/tech_scene.h"
#include "screens/turn_scene.h"

namespace ruvo {

class frmMain final : public MapNotices {
public:
    // The caption's first words; the version digits follow directly.
    static constexpr std::string_view kTitle = "ルヴォ　体験版";

    // `pump` lets the window's events run during every wait (the window itself in the game, a
    // scripted pump in tests); `salt_random` salts the save files.
    frmMain(platform::GameWindow& window, platform::EventPump& pump, Globals& globals, platform::FontLibrary& fonts,
            platform::SystemMessageBox& message_box, const platform::ProgramPaths& paths, std::string version,
            RandomSource& salt_random);
    frmMain(const frmMain&) = delete;
    frmMain& operator=(const frmMain&) = delete;
    ~frmMain() override;

    // The start-up sequence. False when it failed, whatever the cause: the player has been told,
    // and the caller unloads the window and ends the program.
    bool Form_Load();
    // Asked on every close request: Cancel keeps the window open while a turn runs, when the
    // setting "QueryUnload" is on.
    void Form_QueryUnload(bool& Cancel) const;
    // The shut-down: the volumes and the window position go into the settings, which are
    // written (the player is told when that fails), and the music stops.
    void Form_Unload();

    bool Loaded() const { return blLoaded; }

    // Other list windows for the main screen's and the area screen's commands (a test's); handed
    // over before Form_Load. Without them the window opens the game's own.
    void SetListWindows(ListCommands& lists) { list_windows_ = &lists; }

    // The managers' notices, passed on to the screens that show the maps.
    void DiscoveryArea(std::string_view area_name) override;
    void OpenTile(int16_t area, int16_t row, int16_t col) override;
    void DiscoveryMaterial(int16_t material_id) override;

    // The main screen's requests: run the week; show a log over the main screen.
    void cMain_Turn();
    void cMain_ShowLOG(const std::string& strLOG);

    // What the window is made of, for the tests and the scenes that borrow it.
    platform::Node& picTitle() { return picTitle_; }
    controls::ctrGraphicalLabelLite& GLStart() { return *GLStart_; }
    controls::ctrGraphicalLabelLite& GLContinue() { return *GLContinue_; }
    controls::GraphicalGraph& GGraph() { return *GGraph_; }
    controls::ctrGraphicalMSG& GMSGTurn() { return *GMSGTurn_; }
    controls::ctrGraphicalMSG& GMSGLOG() { return *GMSGLOG_; }
    platform::Node& picMain() { return *picMain_; }
    clsMain& cMain() { return *cMain_; }
    clsTech& cTech() { return *cTech_; }
    clsMngArea& cArea() { return *cArea_; }
    clsSystem& cSystem() { return *cSystem_; }
    clsStart& cStart() { return *cStart_; }
    clsTurn& cTurn() { return *cTurn_; }
    clsMSG& cMSG() { return *cMSG_; }
    SaveSlots& Slots() { return slots_; }

private:
    bool RunStartup();
    void DrawTitleScreen();
    void LoadSettings();
    void SaveSettings();
    void WireMessageDialogs();
    void BuildStartScene();
    void BuildMainScene();
    void BuildTechScene();
    void BuildAreaScene();
    void BuildSystemScene();
    void BuildTurnScene();
    void ShowPhase(const std::string& caption);
    void StepProgress(int16_t value);
    void FailStartup();
    void ShowTitle();
    void CloseLog();

    void GLStart_Click();
    void GLContinue_Click();
    void cStart_GameStart();
    void cSystem_GameStart();
    void cTech_ReturnMain();
    void cSystem_GotoTitle();
    void cSystem_GameEnd();
    void cTurn_AutoSave();
    void cTurn_ReturnMain();
    void cTurn_ReturnTitle();

    void PlaceTitleButton(controls::ctrGraphicalLabelLite& button);

    platform::GameWindow& window_;
    platform::EventPump& pump_;
    Globals& globals_;
    platform::FontLibrary& fonts_;
    platform::SystemMessageBox& message_box_;
    const platform::ProgramPaths& paths_;
    std::string version_;
    controls::ControlServices services_;
    SaveSlots slots_;

    // The turn screen's box lies under the title, which starts in front.
    platform::Node& picTurn_;
    platform::Node& picTitle_;
    platform::Node& lblProcess_;
    // The loading bar's frames, shown at the display's pace.
    platform::FramePacer progress_frames_;
    controls::GraphicalGraph* GGraph_;
    controls::ctrGraphicalLabelLite* GLStart_;
    controls::ctrGraphicalLabelLite* GLContinue_;
    controls::ctrGraphicalMSG* GMSGTurn_;
    // The main screen's box and the log panel over it, placed with the main screen's parts.
    platform::Node* picMain_ = nullptr;
    controls::ctrGraphicalMSG* GMSGLOG_ = nullptr;

    ListCommands* list_windows_ = nullptr;
    std::unique_ptr<ListWindows> own_list_windows_;
    std::unique_ptr<clsMSG> cMSG_;
    std::unique_ptr<clsStart> cStart_;
    std::unique_ptr<clsMain> cMain_;
    std::unique_ptr<clsTech> cTech_;
    std::unique_ptr<clsMngArea> cArea_;
    std::unique_ptr<clsSystem> cSystem_;
    std::unique_ptr<TurnScene> turn_scene_;
    // The displays of the turn's shown fights, opened over the turn screen.
    std::unique_ptr<BattleDisplayWindows> battle_displays_;
    std::unique_ptr<clsTurn> cTurn_;
    // The log view's background, the darkened main screen; only while the log view is open.
    std::unique_ptr<platform::Surface> hLogDC;

    bool settings_read_ = false;
    bool game_data_loaded_ = false;
    bool blLoaded = false;
    std::string strProcessCaption;
};

}  // namespace ruvo
