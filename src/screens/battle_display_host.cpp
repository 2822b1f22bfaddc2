/*
 * Opens battle display windows over the turn screen, built from pictures the battle manager finds.
 */
#include "screens/battle_display_host.h"

#include "foundation/errors.h"
#include "screens/battle_display_window.h"

namespace ruvo {

std::unique_ptr<BattleDisplay> BattleDisplayWindows::OpenDisplay(int16_t LineID, int16_t MonsterID,
                                                                 const std::string& background, int16_t pPhysical,
                                                                 int16_t MPhysical) {
    try {
        const BattlePictures pictures{battle_.GetLineImageAsLeft(LineID), battle_.GetMonsterName(MonsterID),
                                      background};
        return std::make_unique<frmBattleDisp>(root_, services_, pictures, pPhysical, MPhysical);
    } catch (const GameError&) {
        return nullptr;
    }
}

}  // namespace ruvo
