#pragma once
// The kingdom's calendar: one week counter from 0, four weeks a month, twelve months a year.
// Week counter 0 is year 1, month 1, week 1.

#include <cstdint>
#include <string>

namespace ruvo {

int16_t CalendarYear(int32_t turn);   // turn / 48 + 1
int16_t CalendarMonth(int32_t turn);  // (turn / 4) mod 12 + 1
int16_t CalendarWeek(int32_t turn);   // turn mod 4 + 1

// "1年1月第1週", with "王国暦" in front when `kingdom` is true (the kingdom's own form).
std::string DecodeDate(int32_t turn, bool kingdom);

}  // namespace ruvo
