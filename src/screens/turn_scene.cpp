/*
 * Lays out the turn screen once (LoadObject), then passes the weekly turn's report lines to the
 * panel GMSGTurn and its notices and questions to the message dialogs, each dialog framed on
 * picTurn's picture and node.
 */
#include "screens/turn_scene.h"

namespace ruvo {

TurnScene::TurnScene(platform::Node& picTurn, controls::ctrGraphicalMSG& GMSGTurn, MessageDialogs& cMSG,
                     const clsMngImage& images)
    : picTurn_(picTurn), GMSGTurn_(GMSGTurn), cMSG_(cMSG), images_(images) {}

void TurnScene::LoadObject() {
    picTurn_.Move({0, 0, 800, 600});
    platform::Surface& box = picTurn_.Picture();
    platform::BitBlt(box, 0, 0, 800, 600, images_.GetImageHDC("背景"), 0, 0);
    picTurn_.Refresh();
    // This comes after the blit and refresh so that the panel copies the finished background,
    // taken from its own place at 50, 100 on the box.
    GMSGTurn_.BackImageCopy(&box, 50, 100);
    GMSGTurn_.Refresh();
}

void TurnScene::AddText(const std::string& text) { GMSGTurn_.AddText(text); }

void TurnScene::Clear() { GMSGTurn_.Clear(); }

void TurnScene::BringToFront() {
    picTurn_.Enabled(true);
    picTurn_.BringToFront();
}

void TurnScene::Notice(const std::string& body) {
    cMSG_.ShowMSG(body, MessageFrame{picTurn_.Picture(), picTurn_}, true);
}

bool TurnScene::Question(const std::string& body) {
    return cMSG_.ShowMSG(body, MessageFrame{picTurn_.Picture(), picTurn_}, false);
}

}  // namespace ruvo
