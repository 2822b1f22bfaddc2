#pragma once
// The main screen's sub-menu commands. A click on a sub-menu entry runs the command of the
// entry's word, looked up in one table that says, per word, what the command runs (a list window,
// a question or a notice, a scene that takes the screen over, a purchase) and which info fields
// it redraws afterwards. A word of no command does nothing.
//
// While a command runs the screen is disabled, so no second command can start; the commands that
// hand the screen to another scene (系図, 記録, 読込) leave it disabled, and that scene's return
// enables it again. A refusal is a notice and changes nothing; so do a question or a count
// answered "いいえ" and a close of the window during any wait (the close unwinds through Run).
// Money, land and storage change only after "購入" or "はい".

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "dialogs/list_dispatcher.h"
#include "dialogs/message_dialogs.h"
#include "foundation/sound_manager.h"
#include "game/game_session.h"
#include "platform/clock.h"
#include "platform/node.h"

namespace ruvo {

// The main screen as its menu commands use it.
class MenuScreen {
public:
    virtual ~MenuScreen() = default;
    // The screen's picture box: disabled while a command runs; the message dialogs stand over it.
    virtual platform::Node& Screen() = 0;
    // Redraw one info field or the research bar; the caller refreshes the picture box.
    virtual void DrawData(std::string_view DataName) = 0;
    virtual void DrawTech() = 0;
    // The last turn's full log and the shown log (only the report kinds switched on).
    virtual const std::string& LOG() const = 0;
    virtual const std::string& LimitLOG() const = 0;
    // The screen's events to the main window: the technology tree, the log view over the screen
    // (closed by a click on it, which calls MainMenu::ReturnMain), the system screen in a mode of
    // scene_modes.h.
    virtual void ShowTech() = 0;
    virtual void ShowLOG(const std::string& strLOG) = 0;
    virtual void ShowSystem(std::string_view Target) = 0;
};

// What the main screen and its commands act on and ask through; everything must outlive them.
struct MainScreenServices {
    GameSession& session;
    MessageDialogs& dialogs;
    clsMngSound& sound;
    // The log view waits on the window's clock, letting its events run.
    platform::Clock& clock;
    platform::EventPump& pump;
    // The list windows. A list command without them is a fault of the program (std::logic_error).
    ListCommands* lists;
};

class MainMenu {
public:
    MainMenu(MenuScreen& screen, const MainScreenServices& services);
    MainMenu(const MainMenu&) = delete;
    MainMenu& operator=(const MainMenu&) = delete;

    // Runs the command of a sub-menu word and redraws the fields it changed.
    void Run(std::string_view word);
    // Ends the log view's wait.
    void ReturnMain() { blLogWait = false; }
    bool LogWaiting() const { return blLogWait; }

private:
    // The info fields a command redraws once it has gone through, in order, then the research
    // bar when asked.
    struct Redraw {
        std::array<std::string_view, 3> fields;
        bool research_bar = false;
    };
    struct Command;
    using Action = Redraw (MainMenu::*)(const Command&);
    struct Command {
        std::string_view word;
        // What the command does; it answers what to redraw: mostly the row's redraw once the
        // command has gone through (依頼: per branch), nothing after a refusal or a "いいえ".
        Action run;
        // What the command redraws when it has gone through (a list command: whether or not its
        // list had rows).
        Redraw redraw;
        // A list command's notice when its list has no row; none for the lists never empty.
        std::string_view refusal = {};
        // The screen goes to another scene and stays disabled until that scene returns.
        bool hands_over = false;
    };
    static std::span<const Command> Commands();

    Redraw ShowTechTree(const Command& command);
    Redraw TakeRequest(const Command& command);
    Redraw OpenTwoGrid(const Command& command);
    Redraw OpenProposals(const Command& command);
    Redraw OpenList(const Command& command);
    Redraw BuyLand(const Command& command);
    Redraw ExtendStorage(const Command& command);
    Redraw OpenSettings(const Command& command);
    Redraw ShowLoad(const Command& command);
    Redraw ShowSave(const Command& command);
    Redraw ShowLog(const Command& command);

    void Notice(const std::string& text);
    // A refusal text given back by a list window, shown when there is one.
    void NoticeIfAny(const std::string& text);
    bool Ask(const std::string& text);
    MessageFrame Frame(std::string ExcuteName = "はい") const;
    ListCommands& Lists() const;
    void Apply(const Redraw& redraw);

    MenuScreen& screen_;
    MainScreenServices services_;
    bool blLogWait = false;
};

}  // namespace ruvo
