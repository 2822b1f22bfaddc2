#pragma once
// The local time the save tests stamp their slots with: 2026/12/12 18:30:05.

#include <ctime>

namespace ruvo {

inline std::tm FixedLocalTime() {
    std::tm local{};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 11;
    local.tm_mday = 12;
    local.tm_hour = 18;
    local.tm_min = 30;
    local.tm_sec = 5;
    return local;
}

}  // namespace ruvo
