#pragma once
// The kingdom as the battle manager sees it: the five battle-building level sums, the history
// milestones it stamps and the monster an area sends. Every other operation fails the test.

#include <array>
#include <map>
#include <utility>
#include <vector>

#include "fakes/stub_kingdom.h"

namespace ruvo::battle_test {

class FakeKingdom final : public test::StubKingdom {
public:
    std::array<int32_t, 5> battle_levels{};
    std::vector<std::pair<int32_t, int32_t>> histories;
    std::map<int16_t, int16_t> area_monsters;

    void GetTotalLevelASBattle(std::array<int32_t, 5>& levels) const override {
        for (std::size_t i = 0; i < levels.size(); ++i) levels[i] += battle_levels[i];
    }
    void SetHistory(int32_t target, int32_t value) override { histories.emplace_back(target, value); }
    int16_t GetMonsterID(int16_t area_id) const override { return area_monsters.at(area_id); }
};

}  // namespace ruvo::battle_test
