#pragma once
// The new-game scene: the player types a name, picks an origin in a grid, assigns three bonuses
// and presses "ゲーム開始". The scene checks the input, sets a new game up in the managers (through
// the session, in the game's fixed order), offers the opening text as a crawl and raises
// OnGameStart; "タイトルに戻る" raises OnGotoTitle. It owns no window: it draws on the picture box
// picStart and drives the controls the main window hands it.
//
// The player's choices live in the controls (the name box's text, the bonus labels' captions, the
// grid's checked row) until "ゲーム開始" reads them, so they survive a trip to the title; the
// origin check does not, since SHOW rebuilds the grid.
//
// Building it (the main window, once at start-up, after the managers and the message dialogs):
//     StartSceneParts parts = PlaceStartScene(window.Tree().Root(), control_services);
//     auto cStart = std::make_unique<clsStart>(parts, cMSG, StartServices{...});
//     cStart->OnGameStart = ...; cStart->OnGotoTitle = ...;
//     cStart->SetLoad();
// and on the title's "始めから": disable the title, cStart->SHOW().

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controls/control_services.h"
#include "controls/graphical_grid.h"
#include "controls/grid_headers.h"
#include "controls/label_button.h"
#include "controls/text_box.h"
#include "controls/text_crawl.h"
#include "foundation/grid_data.h"
#include "foundation/image_store.h"
#include "game/game_session.h"
#include "platform/font_library.h"
#include "platform/node.h"
#include "dialogs/message_dialogs.h"

namespace ruvo {

// The refusals of "ゲーム開始", in the order they are checked.
inline constexpr std::string_view kNoName = "名前がありません";
inline constexpr std::string_view kNameTooLong = "名前が8文字より多いです";
inline constexpr std::string_view kNoOrigin = "出身を選択していません";
inline constexpr std::string_view kReservedName = "その名前は予約されています";
inline constexpr std::string_view kAskOpening = "オープニングを見ますか？";

// The scene's parts, numbered as the main window hands them over.
struct StartSceneParts {
    platform::Node& picStart;                      // 1
    controls::ctrGraphicalLabelLite& GTitle;       // 2 "タイトルに戻る"
    controls::ctrGraphicalLabelLite& GStart;       // 3 "ゲーム開始"
    controls::ctrGraphicalGridVer2& GList;         // 4 the origin grid, list "Start"
    controls::ctrGraphicalTextBox& txtName;        // 6 the player's name
    controls::ctrGraphicalLabelLite& GBonus1;      // 7
    controls::ctrGraphicalLabelLite& GBonus2;      // 8
    controls::ctrGraphicalLabelLite& GBonus3;      // 9
    controls::ctrGraphicalMovie& GM;               // 10 the opening crawl
};

// Makes picStart (800 x 600, disabled) under the root and the scene's controls on it with their
// design values; SetLoad places them.
StartSceneParts PlaceStartScene(platform::Node& root, const controls::ControlServices& services);

// What the scene uses of the program: the managers, the pictures "背景" and "スクロール", the
// fonts it draws its captions with and the column registry holding the list "Start".
struct StartServices {
    GameSession& session;
    clsMngImage& images;
    platform::FontLibrary& fonts;
    const controls::clsGGVer2Headers& headers;
};

class clsStart {
public:
    // The message dialogs (part 5) must outlive the scene. Every dialog is the centred 400 x 300
    // box over picStart, which the scene disables around it.
    clsStart(const StartSceneParts& parts, MessageDialogs& cMSG, StartServices services);
    clsStart(const clsStart&) = delete;
    clsStart& operator=(const clsStart&) = delete;

    // Draws the fixed layout on picStart and places the controls; once, before the first SHOW.
    void SetLoad();
    // Rebuilds the origin grid (no origin checked), shows every control and brings the scene to
    // the front, enabled. The name and the bonus captions keep what they held.
    void SHOW();
    // The opening text: the first content of the main screen's log after a new game.
    const std::string& GetOpening() const { return opening_; }

    // Events to the main window.
    std::function<void()> OnGotoTitle;
    std::function<void()> OnGameStart;

private:
    // The refusal of a name and origin, in the order checked; nothing when the game may start.
    // checked_row is the grid's checked row, -1 for none.
    std::optional<std::string_view> CheckInput(std::string_view name, int16_t checked_row) const;
    void GTitle_Click();
    void GStart_Click();
    void ChooseBonus(controls::ctrGraphicalLabelLite& label);
    void LoadOpening();
    void DrawHint(std::string_view text);
    void ClearHint() { DrawHint(""); }
    void FillOriginGrid();
    // Enables picStart and brings it to the front, as after every dialog.
    void Resume();
    MessageFrame Frame(std::string ExcuteName = "はい", std::string CancelName = "いいえ") const;

    StartSceneParts parts_;
    MessageDialogs& cMSG_;
    StartServices services_;
    const std::string opening_;
};

// The hint lines of an origin, joined by CR-LF; empty for an origin the table does not know.
std::string OriginHint(std::string_view origin);

// The six starting bonuses of the captions of the three bonus labels: 体力 統率 武力 論理 魅力 add
// 1 at indexes 0 to 4, なし adds 500 money at index 5, any other caption nothing.
std::array<int16_t, 6> BonusesOf(const std::array<std::string, 3>& captions);

}  // namespace ruvo
