#include "support/sortie.h"

#include <utility>

#include "contracts/unit.h"

namespace ruvo::test {

void SendParty(clsMngBattle& battle, clsMngHuman& people, int16_t id, int16_t formation, int16_t land) {
    const auto cost = static_cast<int16_t>(battle.GetLineDetail(formation, 3, 0) * battle.CalcCost(id));
    clsUnit unit;
    unit.PropOffense(static_cast<int16_t>(battle.GetLineDetail(formation, 1, 0)));
    unit.PropDefense(static_cast<int16_t>(battle.GetLineDetail(formation, 2, 0)));
    unit.PropSpeed(static_cast<int16_t>(battle.GetLineDetail(formation, 5, land)));
    unit.PropPhysical(100);
    unit.PropPower(people.GetHumanStatus(id, 2));
    unit.PropCommand(people.GetHumanStatus(id, 1));
    unit.propUnitName(people.GetHumanName(id));
    unit.PropID(id);
    unit.PropLineID(formation);
    unit.PropCost(cost);
    battle.UnitAdd(std::move(unit));
    people.DataSet("soldier", battle.GetLineSoldier(formation), 3);
    people.DataSet("pay", cost, 1);
}

}  // namespace ruvo::test
