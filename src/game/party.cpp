/*
 * Builds a party unit from a formation's line details and a person's status, name and cost.
 */
#include "game/party.h"

#include <cmath>

#include "foundation/numbers.h"

namespace ruvo {

int16_t PartyCost(const clsMngBattle& battle, int16_t formation, int16_t person) {
    // The result is truncated toward zero, then clamped to int16_t. For example, a rate of 1.5
    // times a cost of 7 gives 10.5, which becomes 10.
    const double cost = battle.GetLineDetail(formation, 3, 0) * battle.CalcCost(person);
    return ClampTo<int16_t>(static_cast<int64_t>(std::trunc(cost)));
}

clsUnit MakePartyUnit(const clsMngBattle& battle, const clsMngHuman& people, int16_t person, int16_t formation,
                      int16_t land) {
    clsUnit unit;
    unit.PropOffense(ClampTo<int16_t>(battle.GetLineDetail(formation, 1, 0)));
    unit.PropDefense(ClampTo<int16_t>(battle.GetLineDetail(formation, 2, 0)));
    // Speed reads the formation's column for the given land.
    unit.PropSpeed(ClampTo<int16_t>(battle.GetLineDetail(formation, 5, land)));
    unit.PropPhysical(100);
    unit.PropPower(people.GetHumanStatus(person, 2));
    unit.PropCommand(people.GetHumanStatus(person, 1));
    unit.propUnitName(people.GetHumanName(person));
    unit.PropID(person);
    unit.PropLineID(formation);
    unit.PropCost(PartyCost(battle, formation, person));
    return unit;
}

}  // namespace ruvo
