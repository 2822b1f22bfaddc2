#pragma once
// A party sent out as the sortie dialog sends it, for the scripted players of the game tests, the
// benchmarks and the balance run.

#include <cstdint>

#include "battle/mng_battle.h"
#include "people/mng_human.h"

namespace ruvo::test {

// The party of person `id` in `formation`, moving at the formation's speed on `land`: it takes the
// formation's soldiers and adds its cost to the pay.
void SendParty(clsMngBattle& battle, clsMngHuman& people, int16_t id, int16_t formation, int16_t land);

}  // namespace ruvo::test
