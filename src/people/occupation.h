#pragma once
// An occupation of the occupation table: aptitudes for the five statuses (0 to 5), the weekly pay
// factor and the effect bits that count for research, contribution and culture.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/random_source.h"

namespace ruvo {

class clsOccupation {
public:
    // The status 0 to 4 of the best aptitude; ties are broken by a draw each time; 0 when no
    // aptitude lies in 1 to 5.
    int16_t MostStatus(RandomSource& random) const;
    // The aptitudes physical, command, power, logic, charm.
    std::array<int16_t, 5> ArrStatus() const { return aptitude_; }
    // The aptitude of status 0 to 4; 0 for any other index.
    int16_t GetBaseStatus(int32_t Target) const;

    int16_t PropID() const { return id_; }
    const std::string& PropOccupation() const { return name_; }
    int16_t PropPhysical() const { return aptitude_[0]; }
    int16_t PropCommand() const { return aptitude_[1]; }
    int16_t PropPower() const { return aptitude_[2]; }
    int16_t PropLogic() const { return aptitude_[3]; }
    int16_t PropCharm() const { return aptitude_[4]; }
    int32_t PropSaray() const { return pay_; }
    int32_t PropOccEffect() const { return effect_; }

    // One line of table 10; aptitudes outside 0 to 5 or IDs outside 1 to 14 are refused.
    void SetData(std::string_view line, int line_number);

private:
    int16_t id_ = 0;
    std::string name_;
    std::array<int16_t, 5> aptitude_{};
    int32_t pay_ = 0;
    int32_t effect_ = 0;
};

}  // namespace ruvo
