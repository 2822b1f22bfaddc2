#pragma once
// A person's party in a formation, as the sortie sends it out: the one place that turns a person
// and a formation into the unit the battle manager keeps, for the sortie dialog and the scripted
// players alike.

#include <cstdint>

#include "battle/mng_battle.h"
#include "contracts/unit.h"
#include "people/mng_human.h"

namespace ruvo {

// What the party adds to the week's pay: the formation's cost rate times the person's cost.
int16_t PartyCost(const clsMngBattle& battle, int16_t formation, int16_t person);

// The party at full strength, moving at the formation's speed on `land`, led with the person's
// power and command.
clsUnit MakePartyUnit(const clsMngBattle& battle, const clsMngHuman& people, int16_t person, int16_t formation,
                      int16_t land);

}  // namespace ruvo
