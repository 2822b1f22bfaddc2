#pragma once
// The play-time counter of hours, minutes and seconds that the people manager keeps and writes
// into the save text as "h:m:s".

#include <cstdint>
#include <string>
#include <string_view>

namespace ruvo {

class clsTime {
public:
    // Reads "hours:minutes:seconds". A part that is missing or does not convert leaves its field
    // as it was. Values from a hand-edited save are kept in range: hours 0 to 9999, minutes and
    // seconds 0 to 59.
    void SetInitTime(std::string_view strData);

    // The stored time plus lngSecond seconds as "h:m:s" without leading zeros, hours at most
    // 9999; the stored time does not change. A negative amount counts as 0.
    std::string AddSecond(int32_t lngSecond) const;

private:
    int16_t hours_ = 0;
    int16_t minutes_ = 0;
    int16_t seconds_ = 0;
};

}  // namespace ruvo
