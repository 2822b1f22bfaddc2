#pragma once
// The system screen: the twenty save slots in a list, and the buttons that save the running game
// into a slot, load a game from one, go back to the title or to the game, or quit. It opens in
// one of three modes: "title" (from the title's 続きから: only loading, no game to return to),
// "save" and "load" (from the main screen's system menu).
//
// The screen draws on its 800 x 600 picture box and drives the grid and the four label buttons
// lying on it; the slot files themselves are SaveSlots' (save_slots.h). Questions and refusals go
// through the message dialogs over the screen. It reports to the main window only through its
// events; every event leaves the picture box disabled behind the next screen, except a refused
// load, which keeps the player here.
//
// An empty or damaged slot can be saved over but never loaded: its date cell reads "No DATA",
// and choosing it in the load modes leaves the execute button disabled.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "controls/control_services.h"
#include "controls/graphical_grid.h"
#include "controls/grid_headers.h"
#include "controls/label_button.h"
#include "foundation/image_store.h"
#include "platform/font_library.h"
#include "platform/node.h"
#include "dialogs/message_dialogs.h"
#include "screens/save_slots.h"

namespace ruvo {

// The picture box and the controls on it, owned by the window's node tree.
struct SystemSceneParts {
    platform::Node& picSystem;
    controls::ctrGraphicalGridVer2& GList;      // the slot list, columns "セーブ"
    controls::ctrGraphicalLabelLite& GTitle;    // "タイトルに戻る"
    controls::ctrGraphicalLabelLite& GExcute;   // "セーブ" or "ロード"
    controls::ctrGraphicalLabelLite& GReturn;   // "ゲームに戻る"
    controls::ctrGraphicalLabelLite& GEnd;      // "終了する"
};

// What the screen draws with and acts on; everything must outlive the screen.
struct SystemSceneServices {
    const clsMngImage& images;
    const controls::clsGGVer2Headers& headers;
    platform::FontLibrary& fonts;
    MessageDialogs& cMSG;
    SaveSlots& slots;
};

class clsSystem {
public:
    clsSystem(const SystemSceneParts& parts, const SystemSceneServices& services);
    clsSystem(const clsSystem&) = delete;
    clsSystem& operator=(const clsSystem&) = delete;

    // The fixed layout: the background and the title plate, the grid's place and the four
    // buttons. Once, before the first SHOW.
    void SetLoad();
    // Shows the screen in the mode "title", "save" or "load" with the slot list read afresh; the
    // execute button waits for a slot to be chosen. Another text keeps the captions as they are.
    void SHOW(std::string_view Target);
    // Writes the running game into slot 1 to 20 without touching the screen (the auto-save uses
    // slot 20). False when the file could not be written: the player has been told, and the
    // slot keeps its old file.
    bool GameSave(int16_t slot);

    const std::string& Mode() const { return mode_; }

    // A slot has been loaded: the main window starts the loaded game.
    std::function<void()> OnGameStart;
    // "タイトルに戻る" was clicked.
    std::function<void()> OnGotoTitle;
    // The player confirmed quitting.
    std::function<void()> OnGameEnd;
    // "ゲームに戻る" was clicked.
    std::function<void()> OnReturnGame;

private:
    void DrawTitlePlate();
    void PlaceButton(controls::ctrGraphicalLabelLite& button, int32_t left, const std::string& caption);
    void BuildSlotList();
    bool Ask(const std::string& question);
    void Tell(const std::string& notice);
    void ShowAgain();

    void GList_RowSelect(int16_t Row);
    void GExcute_Click();
    void SaveInto(int16_t slot);
    // True when the slot has been loaded and the screen left for the game.
    bool LoadFrom(int16_t slot);
    void GTitle_Click();
    void GReturn_Click();
    void GEnd_Click();
    // Disables the screen and raises a leaving event; the button is given its normal look.
    void Leave(controls::ctrGraphicalLabelLite& button, const std::function<void()>& event);

    SystemSceneParts parts_;
    SystemSceneServices services_;
    std::string mode_;
};

// Places the system screen's picture box (800 x 600, disabled until shown) under the window's
// root with the slot grid and the four label buttons on it, makes the scene over them and lays
// it out.
std::unique_ptr<clsSystem> BuildSystemScene(platform::Node& root, const controls::ControlServices& controls,
                                            const SystemSceneServices& services);

}  // namespace ruvo
