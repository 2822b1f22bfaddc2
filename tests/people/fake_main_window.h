#pragma once
// What the people manager asks of the game above it, for its tests: a fight (the turn driver's)
// leaves the physical values the test sets, the retreat question answers as set, and the shell's
// tile notices are recorded.

#include <optional>
#include <tuple>
#include <vector>

#include "contracts/unit.h"
#include "fakes/stub_fight_requests.h"
#include "fakes/stub_map_notices.h"

namespace ruvo::test {

class FakeMainWindow final : public StubFightRequests, public StubMapNotices {
public:
    std::optional<int16_t> party_after;    // the party's physical after a fight (unchanged if unset)
    std::optional<int16_t> monster_after;  // the monster's physical after a fight
    bool go_on = true;
    std::vector<std::tuple<int16_t, bool>> battles;  // (area, subjugate)
    std::vector<std::pair<int16_t, int16_t>> questions;
    std::vector<std::tuple<int16_t, int16_t, int16_t>> opened;

    void Battle(clsUnit& player, clsUnit& monster, int16_t area_id, bool subjugate) override {
        battles.emplace_back(area_id, subjugate);
        if (party_after) player.PropPhysical(*party_after);
        if (monster_after) monster.PropPhysical(*monster_after);
    }
    bool PlayerRetreat(int16_t physical, int16_t research) override {
        questions.emplace_back(physical, research);
        return go_on;
    }
    void OpenTile(int16_t area, int16_t row, int16_t col) override { opened.emplace_back(area, row, col); }
};

}  // namespace ruvo::test
