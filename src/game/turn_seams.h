#pragma once
// What the weekly turn asks of the screens that host it: the turn screen with its log panel, and
// the message dialogs over it. The screens fill these in; a run without a window fills them with
// stand-ins that record what would have been shown.

#include <functional>
#include <string>

namespace ruvo {

// The turn screen (800 x 600) with the report panel lying on it.
class TurnScreen {
public:
    virtual ~TurnScreen() = default;

    // Appends a report to the log panel (after a CR-LF) and redraws it.
    virtual void AddText(const std::string& text) = 0;
    // Empties the log panel.
    virtual void Clear() = 0;
    // Brings the turn screen in front of the other scenes.
    virtual void BringToFront() = 0;
};

// The modal message dialogs of the turn, shown over the turn screen.
class TurnMessages {
public:
    virtual ~TurnMessages() = default;

    // One button, no question: the bankruptcy and death notices.
    virtual void Notice(const std::string& body) = 0;
    // "はい" / "いいえ"; true for "はい".
    virtual bool Question(const std::string& body) = 0;
};

// What the main window does when a week is over. An empty callback does nothing.
struct TurnEvents {
    std::function<void()> AutoSave;     // the week is complete and auto-save is on: save slot 20
    std::function<void()> ReturnMain;   // the week is complete: show the main screen
    std::function<void()> ReturnTitle;  // the game has ended: back to the title
};

}  // namespace ruvo
