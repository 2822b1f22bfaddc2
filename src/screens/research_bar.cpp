#include "screens/research_bar.h"

#include <algorithm>

namespace ruvo {
namespace {

// The share value / research of the bar's width, truncated and kept on the bar. A technology
// that requires nothing counts as done.
int BarWidth(int64_t value, int64_t research) {
    if (research <= 0) return kResearchBarWidth;
    return static_cast<int>(std::clamp<int64_t>(value * kResearchBarWidth / research, 0, kResearchBarWidth));
}

}  // namespace

int32_t ResearchWeeksLeft(int32_t value, int32_t research, int32_t per_week) {
    if (per_week <= 0) return -1;
    const int64_t remaining = int64_t{research} - value;
    // Progress past the requirement needs no more weeks.
    return static_cast<int32_t>(std::max<int64_t>(remaining / per_week + (remaining % per_week > 0 ? 1 : 0), 0));
}

ResearchBarLook MakeResearchBarLook(int32_t value, int32_t research, int32_t per_week, const std::string& technology,
                                    const std::string& type) {
    ResearchBarLook look;
    look.now_width = BarWidth(value, research);
    look.next_width = BarWidth(int64_t{value} + per_week, research);
    look.text = "技術:" + technology + "(" + type + ")　" + std::to_string(value) + "/" + std::to_string(research);
    const int32_t weeks = ResearchWeeksLeft(value, research, per_week);
    if (weeks >= 0) look.text += "　(" + std::to_string(weeks) + "turn)";
    return look;
}

}  // namespace ruvo
