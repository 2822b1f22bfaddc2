/*
 * Stands in for the battle manager in the people manager's tests. Parties live in a map keyed by
 * leader ID that owns their units. Formations answer only a fitness and a death limit. Enemy
 * requests hand back a new monster unit of set strength and log the (area or monster, luck) pair.
 * EventUnitDamage wears a party and decides whether it comes home, reading the weekly value it
 * shares with the fixture by reference. Tests set the public fields before sending a party and
 * read parties, removed and enemy_requests afterwards.
 */
#pragma once
// A battle manager for the people manager's tests: parties in the field under the leader's ID,
// formations with a fitness and a death limit, and monster units of a set strength.

#include <map>
#include <memory>
#include <string>

#include "contracts/unit.h"
#include "fakes/stub_battle.h"
#include "foundation/hidden_data.h"

namespace ruvo::test {

class FakeBattle final : public StubBattle {
public:
    struct Formation {
        int32_t fitness = 0;  // on every land type
        int32_t dead = 0;
    };
    explicit FakeBattle(const clsHiddenData& weekly) : weekly_(weekly) {}

    std::map<int16_t, std::unique_ptr<clsUnit>> parties;
    std::map<int16_t, Formation> formations;
    int16_t monster_physical = 60;
    int16_t monster_id = 7;
    std::string monster_name = "スライム";
    int16_t monster_item = 0;
    std::vector<int16_t> removed;
    std::vector<std::pair<int16_t, int16_t>> enemy_requests;  // (area or monster, luck)

    // Replaces any party already under the same ID. The returned reference stays valid until that
    // entry is erased or replaced, so tests can hook the unit before the week runs.
    clsUnit& AddParty(int16_t id, int16_t formation, int16_t physical, int16_t power = 0) {
        auto unit = std::make_unique<clsUnit>();
        unit->PropID(id);
        unit->PropLineID(formation);
        unit->PropPhysical(physical);
        unit->PropPower(power);
        clsUnit& ref = *unit;
        parties[id] = std::move(unit);
        return ref;
    }

    clsUnit* UnitGetClass(int16_t unit_id) override {
        auto it = parties.find(unit_id);
        return it == parties.end() ? nullptr : it->second.get();
    }
    int16_t GetLineID(int16_t unit_id) const override { return parties.at(unit_id)->PropLineID(); }
    int16_t UnitPhysical(int16_t unit_id) const override { return parties.at(unit_id)->PropPhysical(); }
    // Damage is added, so negative values wear the party, and physical is clamped to 0..100. At 0
    // it returns true and at 40 or more false. Otherwise it returns true when wk is below 45 minus
    // power minus physical: with wk 10 and power 0, physical 34 gives 10 < 11, true, and 35 gives
    // 10 < 10, false.
    bool EventUnitDamage(int16_t unit_id, int16_t damage, bool) override {
        clsUnit& unit = *parties.at(unit_id);
        const int physical = std::clamp(unit.PropPhysical() + damage, 0, 100);
        unit.PropPhysical(static_cast<int16_t>(physical));
        if (physical == 0) return true;
        if (physical >= 40) return false;
        return weekly_.GetData() < 45 - unit.PropPower() - physical;
    }
    void UnitSub(int16_t unit_id) override {
        removed.push_back(unit_id);
        parties.erase(unit_id);
    }
    // Unknown formation indexes, and any target other than 5 or 11, answer 0. The third argument
    // is ignored.
    int32_t GetLineDetail(int16_t index, int32_t target, int16_t) const override {
        auto it = formations.find(index);
        if (it == formations.end()) return 0;
        if (target == 5) return it->second.fitness;
        if (target == 11) return it->second.dead;
        return 0;
    }
    // Both enemy calls log through const_cast because the overridden methods are const. They
    // return monsters that differ only in name: an empty name for an area draw, monster_name for a
    // requested monster.
    std::unique_ptr<clsUnit> UnitGetEnemy(int16_t area_id, int16_t luck) const override {
        const_cast<FakeBattle*>(this)->enemy_requests.emplace_back(area_id, luck);
        return Monster("");
    }
    std::unique_ptr<clsUnit> GetMonster(int16_t id, int16_t luck) const override {
        const_cast<FakeBattle*>(this)->enemy_requests.emplace_back(id, luck);
        return Monster(monster_name);
    }
    int16_t GetMonsterItem(int16_t) const override { return monster_item; }

private:
    std::unique_ptr<clsUnit> Monster(const std::string& name) const {
        auto unit = std::make_unique<clsUnit>();
        unit->propIsMonster(true);
        unit->PropLineID(monster_id);
        unit->PropPhysical(monster_physical);
        unit->propUnitName(name);
        return unit;
    }
    // Held by reference, so the fixture's weekly object must outlive this fake, and later SetData
    // calls change EventUnitDamage's answer.
    const clsHiddenData& weekly_;
};

}  // namespace ruvo::test
