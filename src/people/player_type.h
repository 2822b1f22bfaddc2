#pragma once
// An origin offered at a new game: the player's occupation name, starting age, the five starting
// levels and the starting money.

#include <cstdint>
#include <string>
#include <string_view>

namespace ruvo {

class clsPlayerType {
public:
    int16_t PropID() const { return id_; }
    const std::string& PropOccName() const { return name_; }
    int16_t PropAge() const { return age_; }
    int16_t PropPhisical() const { return physical_; }
    int16_t PropCommand() const { return command_; }
    int16_t PropPower() const { return power_; }
    int16_t PropLogic() const { return logic_; }
    int16_t PropCharm() const { return charm_; }
    int32_t PropMoney() const { return money_; }

    // One line of table 18; starting levels must leave room for three bonuses (1 to 22).
    void SetData(std::string_view line, int line_number);

private:
    int16_t id_ = 0;
    std::string name_;
    int16_t age_ = 0;
    int16_t physical_ = 0;
    int16_t command_ = 0;
    int16_t power_ = 0;
    int16_t logic_ = 0;
    int16_t charm_ = 0;
    int32_t money_ = 0;
};

}  // namespace ruvo
