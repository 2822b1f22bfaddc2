#pragma once
// What the main screen's research bar shows of the technology at the head of the research
// queue: how far the progress layer and the next week's layer reach over the 400-pixel bar,
// and the caption with the weeks still needed.

#include <cstdint>
#include <string>

namespace ruvo {

inline constexpr int kResearchBarWidth = 400;

struct ResearchBarLook {
    int now_width = 0;   // the progress so far
    int next_width = 0;  // the progress after this week, never past the bar's end
    std::string text;
};

// Weeks until the requirement is met at this week's amount, rounded up; -1
// when the week brings no research, since no count of weeks would ever finish it.
int32_t ResearchWeeksLeft(int32_t value, int32_t research, int32_t per_week);

// The bar for progress `value` of `research` with `per_week` research this week. The caption is
// "技術:name(type)　value/research　(weeks turn)"; without research this week it ends after the
// numbers.
ResearchBarLook MakeResearchBarLook(int32_t value, int32_t research, int32_t per_week, const std::string& technology,
                                    const std::string& type);

}  // namespace ruvo
