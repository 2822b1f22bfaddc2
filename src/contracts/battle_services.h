#pragma once
// What the people manager, the kingdom and the weekly turn ask of the battle manager: the week's
// formation research and party costs, the parties out on sorties, formations and monsters, and
// running one fight. The battle manager derives from this class; tests of its neighbours use
// small fakes of exactly the operations they call.

#include <cstdint>
#include <memory>
#include <string>

namespace ruvo {

class clsUnit;        // a party or a monster in a fight; contracts/unit.h defines it
class clsBattleRule;  // how one fight is shown and decided; battle/battle_rule.h defines it

class BattleServices {
public:
    virtual ~BattleServices() = default;

    // --- The week's steps ---------------------------------------------------------------------
    // Adds the week's battle-building levels to the formation research and invents the
    // formations now reached; their lines joined by CR-LF, "" when none.
    virtual std::string TurnLineData() = 0;
    // The week's pay for every party in the field: the sum of their costs.
    virtual int32_t GetTotalLineCost() const = 0;

    // --- Parties out on sorties, kept under the leader's person ID ----------------------------
    // The party the person leads, or null when none; the manager keeps owning it.
    virtual clsUnit* UnitGetClass(int16_t unit_id) = 0;
    // Formation of the person's party.
    virtual int16_t GetLineID(int16_t unit_id) const = 0;
    // Durability (physical strength, 0 to 100) of the person's party.
    virtual int16_t UnitPhysical(int16_t unit_id) const = 0;
    // Changes the party's durability by damage (positive heals) outside a fight; True when the
    // party is exhausted and must turn back.
    virtual bool EventUnitDamage(int16_t unit_id, int16_t damage, bool calc) = 0;
    // Removes the person's party from the field when its sortie ends.
    virtual void UnitSub(int16_t unit_id) = 0;

    // --- Formations and monsters --------------------------------------------------------------
    // One value of a formation, 0 for an unknown one: 1 offense, 2 defense, 3 cost, 4 soldiers,
    // 5 fitness on land type data_tmp, 6 to 10 research thresholds, 11 death limit.
    virtual int32_t GetLineDetail(int16_t index, int32_t target, int16_t data_tmp) const = 0;
    // A new unit for the monster the area sends this week, weakened by the leader's luck.
    virtual std::unique_ptr<clsUnit> UnitGetEnemy(int16_t area_id, int16_t luck) const = 0;
    // A new unit for the named monster, weakened by the leader's luck.
    virtual std::unique_ptr<clsUnit> GetMonster(int16_t monster_id, int16_t luck) const = 0;
    // Item the monster may drop after a defeat; 0 for none.
    virtual int16_t GetMonsterItem(int16_t monster_id) const = 0;

    // --- One fight ----------------------------------------------------------------------------
    // An encounter between a party and a monster: two exchanges, then press on or retreat; the
    // outcome is left in both units' durability. Any battle display closes before it returns.
    virtual void BattleStart(clsUnit& player_unit, clsUnit& enemy_unit, int16_t seed,
                             const clsBattleRule& rule) = 0;
    // A hunt for a requested monster, fought until one side's durability is 0.
    virtual void BattleSubjugate(clsUnit& player_unit, clsUnit& enemy_unit, int16_t seed,
                                 const clsBattleRule& rule) = 0;
};

}  // namespace ruvo
