/*
 * Splits a week counter into year, month and week. For example, turn 53 gives year 53 / 48 + 1 =
 * 2, month (53 / 4 = 13) mod 12 + 1 = 2 and week 53 mod 4 + 1 = 2, which reads "2年2月第2週". The year
 * is clamped to the int16 range.
 */
#include "kingdom/calendar.h"

#include "foundation/numbers.h"

namespace ruvo {

int16_t CalendarYear(int32_t turn) { return ClampTo<int16_t>(turn / 48 + 1); }

int16_t CalendarMonth(int32_t turn) { return static_cast<int16_t>((turn / 4) % 12 + 1); }

int16_t CalendarWeek(int32_t turn) { return static_cast<int16_t>(turn % 4 + 1); }

std::string DecodeDate(int32_t turn, bool kingdom) {
    std::string text = kingdom ? "王国暦" : "";
    text += std::to_string(CalendarYear(turn)) + "年" + std::to_string(CalendarMonth(turn)) + "月第" +
            std::to_string(CalendarWeek(turn)) + "週";
    return text;
}

}  // namespace ruvo
