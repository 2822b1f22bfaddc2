#pragma once
// The battle manager for tests: every operation fails the test as an unexpected call and answers a
// neutral value (0, False, "", nothing). A test's fake derives from this and overrides only the
// operations the code under test calls, so an operation added to the interface needs one line here.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "contracts/battle_services.h"
#include "contracts/unit.h"  // an empty std::unique_ptr<clsUnit> needs the whole type

namespace ruvo::test {

class StubBattle : public BattleServices {
public:
    std::string TurnLineData() override { return Unexpected("TurnLineData"), std::string{}; }
    int32_t GetTotalLineCost() const override { return Unexpected("GetTotalLineCost"), int32_t{}; }
    clsUnit* UnitGetClass(int16_t) override { return Unexpected("UnitGetClass"), nullptr; }
    int16_t GetLineID(int16_t) const override { return Unexpected("GetLineID"), int16_t{}; }
    int16_t UnitPhysical(int16_t) const override { return Unexpected("UnitPhysical"), int16_t{}; }
    bool EventUnitDamage(int16_t, int16_t, bool) override { return Unexpected("EventUnitDamage"), bool{}; }
    void UnitSub(int16_t) override { Unexpected("UnitSub"); }
    int32_t GetLineDetail(int16_t, int32_t, int16_t) const override { return Unexpected("GetLineDetail"), int32_t{}; }
    std::unique_ptr<clsUnit> UnitGetEnemy(int16_t, int16_t) const override { return Unexpected("UnitGetEnemy"), std::unique_ptr<clsUnit>{}; }
    std::unique_ptr<clsUnit> GetMonster(int16_t, int16_t) const override { return Unexpected("GetMonster"), std::unique_ptr<clsUnit>{}; }
    int16_t GetMonsterItem(int16_t) const override { return Unexpected("GetMonsterItem"), int16_t{}; }
    void BattleStart(clsUnit&, clsUnit&, int16_t, const clsBattleRule&) override { Unexpected("BattleStart"); }
    void BattleSubjugate(clsUnit&, clsUnit&, int16_t, const clsBattleRule&) override { Unexpected("BattleSubjugate"); }

protected:
    static void Unexpected(const char* operation) {
        ADD_FAILURE() << "unexpected call of BattleServices::" << operation;
    }
};

}  // namespace ruvo::test
