#pragma once
// The battle manager as the kingdom sees it: only the durability of a party in the field.

#include <map>
#include <stdexcept>

#include "battle/battle_services.h"

namespace ruvo::test {

class FakeBattle final : public BattleServices {
public:
    std::map<int16_t, int16_t> physical;

    int16_t UnitPhysical(int16_t unit_id) const override { return physical.at(unit_id); }

    // Not called by the kingdom.
    std::string TurnLineData() override { return ""; }
    int32_t GetTotalLineCost() const override { return 0; }
    clsUnit* UnitGetClass(int16_t) override { return nullptr; }
    int16_t GetLineID(int16_t) const override { return 0; }
    bool EventUnitDamage(int16_t, int16_t, bool) override { return false; }
    void UnitSub(int16_t) override {}
    int32_t GetLineDetail(int16_t, int32_t, int16_t) const override { return 0; }
    // clsUnit is only declared here: never make one.
    std::unique_ptr<clsUnit> UnitGetEnemy(int16_t, int16_t) const override { throw std::logic_error("not used"); }
    std::unique_ptr<clsUnit> GetMonster(int16_t, int16_t) const override { throw std::logic_error("not used"); }
    int16_t GetMonsterItem(int16_t) const override { return 0; }
    void BattleStart(clsUnit&, clsUnit&, int16_t, const clsBattleRule&) override {}
    void BattleSubjugate(clsUnit&, clsUnit&, int16_t, const clsBattleRule&) override {}
};

}  // namespace ruvo::test
