#pragma once
// The battle manager as the kingdom sees it: only the durability of a party in the field.

#include <map>

#include "fakes/stub_battle.h"

namespace ruvo::test {

class FakeBattle final : public StubBattle {
public:
    std::map<int16_t, int16_t> physical;

    int16_t UnitPhysical(int16_t unit_id) const override { return physical.at(unit_id); }
};

}  // namespace ruvo::test
