/*
 * Parses and formats the play-time counter; AddSecond carries seconds into minutes and minutes
 * into hours without changing the stored time.
 */
#include "foundation/play_time.h"

#include <algorithm>
#include <vector>

#include "foundation/split_text.h"
#include "foundation/text_conversion.h"

namespace ruvo {
namespace {

constexpr int16_t kMaxHours = 9999;

}  // namespace

void clsTime::SetInitTime(std::string_view strData) {
    const std::vector<std::string_view> parts = SplitText(strData, ':');
    // Out-of-range values are clamped rather than refused: "12:75:3" gives 12, 59 and 3.
    const auto read = [&](std::size_t index, int16_t& field, int16_t highest) {
        if (index >= parts.size()) return;
        if (const auto value = TextToInt16(parts[index])) field = std::clamp<int16_t>(*value, 0, highest);
    };
    read(0, hours_, kMaxHours);
    read(1, minutes_, 59);
    read(2, seconds_, 59);
}

std::string clsTime::AddSecond(int32_t lngSecond) const {
    const int32_t amount = std::max(lngSecond, 0);
    int32_t add_hours = amount / 3600;
    int32_t add_minutes = (amount - add_hours * 3600) / 60;
    const int32_t add_seconds = amount % 60;

    // Each part is below 60, so one carry is enough: 1:59:50 plus 75 seconds adds 0 h, 1 min and
    // 15 s; 65 s becomes 5 and carries, 61 min becomes 1 and carries, giving "2:1:5".
    int32_t s = seconds_ + add_seconds;
    if (s > 59) {
        s -= 60;
        ++add_minutes;
    }
    int32_t m = minutes_ + add_minutes;
    if (m > 59) {
        m -= 60;
        ++add_hours;
    }
    const int32_t h = std::min<int32_t>(hours_ + add_hours, kMaxHours);
    return std::to_string(h) + ":" + std::to_string(m) + ":" + std::to_string(s);
}

}  // namespace ruvo
