/*
 * Reads the unit's cost before the move hands the unit to the battle manager, then updates
 * soldiers and pay.
 */
#include "support/sortie.h"

#include <utility>

#include "game/party.h"

namespace ruvo::test {

void SendParty(clsMngBattle& battle, clsMngHuman& people, int16_t id, int16_t formation, int16_t land) {
    clsUnit unit = MakePartyUnit(battle, people, id, formation, land);
    const int16_t cost = unit.PropCost();
    battle.UnitAdd(std::move(unit));
    people.DataSet("soldier", battle.GetLineSoldier(formation), 3);
    people.DataSet("pay", cost, 1);
}

}  // namespace ruvo::test
