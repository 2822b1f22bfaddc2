#include "contracts/unit.h"

#include <algorithm>

#include "foundation/save_text.h"

namespace ruvo {

std::string clsUnit::GetSaveData() const {
    return std::to_string(id_) + ";" + std::to_string(offense_) + ";" + std::to_string(defense_) + ";" +
           std::to_string(physical_) + ";" + std::to_string(speed_) + ";" + std::to_string(power_) + ";" +
           std::to_string(command_) + ";" + std::to_string(logic_) + ";" + SafeSaveName(unit_name_) + ";" +
           std::to_string(line_id_) + ";" + std::to_string(cost_);
}

void clsUnit::SetSaveData(std::string_view strData) {
    const SaveFields fields = SaveFields::Exactly(strData, ';', 11, "party");
    // Every field is read before any is stored, so a damaged text leaves the unit as it was.
    clsUnit read;
    read.id_ = fields.Int16(0);
    read.offense_ = fields.Int16(1);
    read.defense_ = fields.Int16(2);
    read.physical_ = fields.Int16(3);
    read.speed_ = fields.Int16(4);
    read.power_ = fields.Int16(5);
    read.command_ = fields.Int16(6);
    read.logic_ = fields.Int16(7);
    read.unit_name_ = std::string(fields.Text(8));
    read.line_id_ = fields.Int16(9);
    read.cost_ = fields.Int16(10);

    id_ = read.id_;
    offense_ = read.offense_;
    defense_ = read.defense_;
    physical_ = read.physical_;
    speed_ = read.speed_;
    power_ = read.power_;
    command_ = read.command_;
    logic_ = read.logic_;
    unit_name_ = std::move(read.unit_name_);
    line_id_ = read.line_id_;
    cost_ = read.cost_;
    is_monster_ = false;
}

bool clsUnit::EventDamage(int16_t Damage, int16_t Seed, bool /*blCalc*/) {
    // In 32 bits, so that no change can wrap before it is kept within 0 to 100.
    physical_ = static_cast<int16_t>(std::clamp(int32_t{physical_} + int32_t{Damage}, 0, 100));
    if (physical_ == 0) return true;
    if (physical_ >= 40) return false;
    // A weak party whose leader has little power may be finished: the further its strength lies
    // below 45 - Power, the more weekly values finish it.
    const int32_t threshold = 45 - int32_t{power_};
    if (physical_ >= threshold) return false;
    return threshold - physical_ > Seed;
}

void clsUnit::Damage(int16_t pDamage) {
    physical_ = static_cast<int16_t>(std::clamp(int32_t{physical_} - int32_t{pDamage}, 0, 32767));
    if (ChangePhysical) {
        int16_t physical = physical_;
        int16_t damage = pDamage;
        ChangePhysical(physical, damage);
    }
}

double clsUnit::GetOffense() const { return (physical_ / 100.0 + 1.0) * offense_; }

double clsUnit::GetDefense() const { return (physical_ / 100.0 + 1.0) * defense_; }

}  // namespace ruvo
