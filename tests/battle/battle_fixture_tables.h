#pragma once
// The small formation and monster tables the battle tests load from tests/battle/data.

#include <string>

#include "support/fixture_table.h"

namespace ruvo::battle_test {

inline std::string FormationTable() { return test::FixtureTable("05-formations.txt"); }
inline std::string MonsterTable() { return test::FixtureTable("09-monsters.txt"); }

}  // namespace ruvo::battle_test
