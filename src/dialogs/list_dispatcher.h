#pragma once
// clsList, the road from a menu's command word into the list windows: it asks the managers for
// the rows a command works on and, when there is something to show, opens the matching dialog
// modally over the window. A caller makes one clsList per command, calls one entry point and
// drops it; every dialog it opens is made fresh and gone when the entry point returns.
//
// - SHOW(word): the single-grid list (人物一覧, 捜索, 投入, 建物一覧, 建設可能, 倉庫一覧, アイテム一覧,
//   解体, 投資, 売却, 納品, 解雇, 募兵). False, and nothing opened, when the list has no row; the
//   caller words the refusal.
// - SHOW2(word): the two-grid dialog (登用, 贈物, 建設) and the auto-sell panel (自動). The empty
//   text when it was shown (or the word is none of these), else the refusal text.
// - SHOW3(word, land type, exploring, target): the sortie dialog (編成) and the tile improvement
//   dialog (建設). The empty text when shown (or another word), else the refusal text.
// - SHOW4(): the proposals dialog.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "dialogs/dialog_frame.h"
#include "foundation/ini_file.h"
#include "game/game_session.h"
#include "platform/node.h"

namespace ruvo {

// What every list window works with: where it opens (the window's root), the dialog services,
// the managers and the settings store. The references must outlive the dispatcher.
struct ListContext {
    platform::Node& root;
    DialogServices services;
    GameSession& session;
    CIniFile& settings;
};

class clsList {
public:
    explicit clsList(const ListContext& context) : context_(context) {}
    clsList(const clsList&) = delete;
    clsList& operator=(const clsList&) = delete;

    bool SHOW(std::string_view Target);
    std::string SHOW2(std::string_view Target);
    std::string SHOW3(std::string_view Target, int16_t LandType, bool blResearch, std::string_view TMPData);
    void SHOW4();

    // Raised after the single-grid list's execute label has acted.
    std::function<void()> OnResult;

private:
    ListContext context_;
};

// The list windows as the screens' menus reach them: each call makes a fresh dispatcher (or the
// settings dialog), opens its dialog and drops it. Screens take this interface, so their tests
// can answer with a recording fake.
class ListCommands {
public:
    virtual ~ListCommands() = default;
    virtual bool SHOW(std::string_view Target) = 0;
    virtual std::string SHOW2(std::string_view Target) = 0;
    virtual std::string SHOW3(std::string_view Target, int16_t LandType, bool blResearch,
                              std::string_view TMPData) = 0;
    virtual void SHOW4() = 0;
    // The settings dialog.
    virtual void ShowSettings() = 0;
};

}  // namespace ruvo
