#pragma once
// One fighting side: a party that a person leads in a formation, or a monster. Parties are kept
// by the battle manager under the leader's person number while they are out and are saved with
// the game; a monster's unit is made for one fight. The unit carries what a fight reads and its
// physical strength, the one value that fights and exploration events change.
//
// The one record the contracts hand across: the battle manager makes every unit (its save text
// and damage rules are compiled into the battle library), the people manager and the turn driver
// read and fight with the units it hands out.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace ruvo {

class clsUnit {
public:
    // The eleven saved fields ID;Offense;Defense;Physical;Speed;Power;Command;Logic;UnitName;
    // LineID;Cost. IsMonster is not saved: only parties are.
    std::string GetSaveData() const;
    // Reads a text written by GetSaveData. Throws SaveTextError, changing nothing, unless the text
    // has exactly eleven fields with every number a 16-bit whole number.
    void SetSaveData(std::string_view strData);

    // A change of physical strength outside a fight (Damage is signed: positive heals), kept
    // within 0 to 100. True when the party is finished: at 0, or weak (below 45 - Power) by more
    // than the week's Seed. blCalc is accepted and not used.
    bool EventDamage(int16_t Damage, int16_t Seed, bool blCalc);
    // A hit in a fight: physical strength falls by pDamage, not below 0, then ChangePhysical is
    // raised with the new strength and the damage.
    void Damage(int16_t pDamage);

    // The effective strengths: the base values times (Physical / 100 + 1), so a unit at full
    // strength fights with twice its base values.
    double GetOffense() const;
    double GetDefense() const;

    // The setters store the value as given; only Damage and EventDamage keep Physical in bounds.
    int16_t PropOffense() const { return offense_; }
    void PropOffense(int16_t v) { offense_ = v; }
    int16_t PropDefense() const { return defense_; }
    void PropDefense(int16_t v) { defense_ = v; }
    int16_t PropPhysical() const { return physical_; }
    void PropPhysical(int16_t v) { physical_ = v; }
    int16_t PropSpeed() const { return speed_; }
    void PropSpeed(int16_t v) { speed_ = v; }
    int16_t PropPower() const { return power_; }
    void PropPower(int16_t v) { power_ = v; }
    int16_t PropCommand() const { return command_; }
    void PropCommand(int16_t v) { command_ = v; }
    int16_t PropLogic() const { return logic_; }
    void PropLogic(int16_t v) { logic_ = v; }
    bool propIsMonster() const { return is_monster_; }
    void propIsMonster(bool v) { is_monster_ = v; }
    const std::string& propUnitName() const { return unit_name_; }
    void propUnitName(std::string v) { unit_name_ = std::move(v); }
    int16_t PropID() const { return id_; }
    void PropID(int16_t v) { id_ = v; }
    int16_t PropLineID() const { return line_id_; }
    void PropLineID(int16_t v) { line_id_ = v; }
    int16_t PropCost() const { return cost_; }
    void PropCost(int16_t v) { cost_ = v; }

    // Raised by Damage after the change, with the new physical strength and the damage.
    std::function<void(int16_t& pPhysical, int16_t& pDamage)> ChangePhysical;

private:
    int16_t id_ = 0;
    int16_t offense_ = 0;
    int16_t defense_ = 0;
    int16_t physical_ = 0;
    int16_t speed_ = 0;
    int16_t power_ = 0;
    int16_t command_ = 0;
    int16_t logic_ = 0;
    std::string unit_name_;
    int16_t line_id_ = 0;
    int16_t cost_ = 0;
    bool is_monster_ = false;
};

}  // namespace ruvo
