#pragma once
// The turn screen's side of the battle display: the battle run asks for a display when a shown
// fight opens, and gets one over the turn screen with the formation's cell and the monster's
// picture found by the battle manager. A fight whose pictures are missing is fought unseen
// rather than failing the week.

#include <cstdint>
#include <memory>
#include <string>

#include "battle/battle_display.h"
#include "battle/mng_battle.h"
#include "dialogs/dialog_frame.h"
#include "platform/node.h"

namespace ruvo {

class BattleDisplayWindows final : public BattleDisplayHost {
public:
    // The references must outlive every display opened.
    BattleDisplayWindows(platform::Node& root, const DialogServices& services, const clsMngBattle& battle)
        : root_(root), services_(services), battle_(battle) {}

    // Null when a picture of the fight is not stored or the formation or monster is unknown.
    std::unique_ptr<BattleDisplay> OpenDisplay(int16_t LineID, int16_t MonsterID, const std::string& background,
                                               int16_t pPhysical, int16_t MPhysical) override;

private:
    platform::Node& root_;
    DialogServices services_;
    const clsMngBattle& battle_;
};

}  // namespace ruvo
