#pragma once
// The turn screen: the picture box picTurn showing the background picture, with the report panel
// GMSGTurn on it where the week's reports run, and the message dialogs opened over it. The weekly
// turn writes onto it through its TurnScreen seam and asks the player through its TurnMessages
// seam.

#include <string>

#include "controls/log_panel.h"
#include "foundation/image_store.h"
#include "game/turn_seams.h"
#include "platform/node.h"
#include "dialogs/message_dialogs.h"

namespace ruvo {

class TurnScene final : public TurnScreen, public TurnMessages {
public:
    TurnScene(platform::Node& picTurn, controls::ctrGraphicalMSG& GMSGTurn, MessageDialogs& cMSG,
              const clsMngImage& images);

    // Lays the screen out once: the box over the whole window with the picture "背景" on it, the
    // report panel taking its background from its own place on that picture.
    void LoadObject();

    void AddText(const std::string& text) override;
    void Clear() override;
    // Shows the screen: in front of the other scenes and taking input (the panel scrolls).
    void BringToFront() override;

    // The dialogs lie over the turn screen as it stands, the report panel included.
    void Notice(const std::string& body) override;
    bool Question(const std::string& body) override;

    platform::Node& picTurn() { return picTurn_; }

private:
    platform::Node& picTurn_;
    controls::ctrGraphicalMSG& GMSGTurn_;
    MessageDialogs& cMSG_;
    const clsMngImage& images_;
};

}  // namespace ruvo
