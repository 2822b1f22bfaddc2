#include "battle/unit.h"

#include <algorithm>

#include "battle/save_text.h"
#include "foundation/errors.h"

namespace ruvo {

std::string clsUnit::GetSaveData() const {
    return std::to_string(id_) + ";" + std::to_string(offense_) + ";" + std::to_string(defense_) + ";" +
           std::to_string(physical_) + ";" + std::to_string(speed_) + ";" + std::to_string(power_) + ";" +
           std::to_string(command_) + ";" + std::to_string(logic_) + ";" + SafeSaveName(unit_name_) + ";" +
           std::to_string(line_id_) + ";" + std::to_string(cost_);
}

void clsUnit::SetSaveData(std::string_view strData) {
    const auto fields = SplitText(strData, ';');
    if (fields.size() != 11) {
        throw GameError("battle save: a party has " + std::to_string(fields.size()) + " fields, not 11: \"" +
                        std::string(strData) + "\"");
    }
    // Every field is read before any is stored, so a damaged text leaves the unit as it was.
    clsUnit read;
    read.id_ = SaveInt16(fields[0], "party ID");
    read.offense_ = SaveInt16(fields[1], "party Offense");
    read.defense_ = SaveInt16(fields[2], "party Defense");
    read.physical_ = SaveInt16(fields[3], "party Physical");
    read.speed_ = SaveInt16(fields[4], "party Speed");
    read.power_ = SaveInt16(fields[5], "party Power");
    read.command_ = SaveInt16(fields[6], "party Command");
    read.logic_ = SaveInt16(fields[7], "party Logic");
    read.unit_name_ = std::string(fields[8]);
    read.line_id_ = SaveInt16(fields[9], "party LineID");
    read.cost_ = SaveInt16(fields[10], "party Cost");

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
