#pragma once
// What the people manager asks while a week's actions are resolved: a fight of a party against a
// monster, and whether the player's own exploring party goes on. The weekly turn driver answers
// both itself (it fills the fight's rule from the settings and seeds it with the week's random
// value); tests of the people manager use a small fake.

#include <cstdint>

namespace ruvo {

class clsUnit;  // a party or a monster in a fight; contracts/unit.h defines it

class FightRequests {
public:
    virtual ~FightRequests() = default;

    // Runs one fight, a hunt when subjugate is True; returns when it is over, the outcome left in
    // both units' durability.
    virtual void Battle(clsUnit& player, clsUnit& monster, int16_t area_id, bool subjugate) = 0;
    // Asks the player whether the own exploring party, at that durability and tile exploration
    // percent, goes on; True to go on.
    virtual bool PlayerRetreat(int16_t physical, int16_t research) = 0;
};

}  // namespace ruvo
