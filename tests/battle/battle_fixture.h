#pragma once
// A battle manager loaded with the fixture tables and wired to fakes of the kingdom and the
// people, with a weekly random value the test sets.

#include <gtest/gtest.h>

#include "battle/mng_battle.h"
#include "battle_fixture_tables.h"
#include "fake_kingdom.h"
#include "fake_people.h"
#include "foundation/app_title.h"

namespace ruvo::battle_test {

class BattleManagerTest : public ::testing::Test {
protected:
    BattleManagerTest() {
        weekly_.ClassInit(100, kApplicationTitle);
        weekly_.SetData(1);
        manager_.Wire(kingdom_, people_, weekly_);
        manager_.SetData(5, FormationTable());
        manager_.SetData(9, MonsterTable());
    }

    void SetWeeklyRandom(int32_t value) { weekly_.SetData(value); }

    SeededRandom game_random_{7};
    SeededRandom pool_random_{11};
    clsHiddenData weekly_{pool_random_};
    FakeKingdom kingdom_;
    FakePeople people_;
    clsMngBattle manager_{game_random_, pool_random_};
};

// A party as the sortie dialog builds it.
inline clsUnit Party(int16_t id, int16_t line_id, int16_t cost, int16_t physical = 100) {
    clsUnit unit;
    unit.PropID(id);
    unit.PropLineID(line_id);
    unit.PropCost(cost);
    unit.PropPhysical(physical);
    unit.PropOffense(10);
    unit.PropDefense(10);
    unit.PropSpeed(3);
    unit.propUnitName("隊長" + std::to_string(id));
    return unit;
}

}  // namespace ruvo::battle_test
