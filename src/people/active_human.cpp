/*
 * Keeps a talent's weekly action and turns it into semicolon-separated save text and back. Init
 * clears the action fields between weeks, and GetAction gives the action kind's display name.
 */
#include "people/active_human.h"

namespace ruvo {

std::string clsActiveHuman::GetSaveData() const {
    // Everything is widened to 32 bits so the 16-bit fields and the 32-bit action share one loop.
    // This order must match the indexes SetSaveData reads.
    const int32_t fields[] = {id_, action_, area_, row_, col_, period_, appoint_, unit_, seed_, build_, quest_};
    std::string text;
    for (const int32_t field : fields) {
        if (!text.empty()) text += ";";
        text += std::to_string(field);
    }
    return text;
}

void clsActiveHuman::SetSaveData(const std::array<int32_t, kTalentSaveFields>& f) {
    // The caller has checked the ranges: every field but the action is 16-bit.
    id_ = static_cast<int16_t>(f[0]);
    // Only the action keeps all 32 bits from the array.
    action_ = f[1];
    area_ = static_cast<int16_t>(f[2]);
    row_ = static_cast<int16_t>(f[3]);
    col_ = static_cast<int16_t>(f[4]);
    period_ = static_cast<int16_t>(f[5]);
    appoint_ = static_cast<int16_t>(f[6]);
    unit_ = static_cast<int16_t>(f[7]);
    seed_ = static_cast<int16_t>(f[8]);
    build_ = static_cast<int16_t>(f[9]);
    quest_ = static_cast<int16_t>(f[10]);
}

void clsActiveHuman::Init() {
    action_ = 0;
    area_ = 0;
    row_ = 0;
    col_ = 0;
    period_ = 0;
    appoint_ = 0;
    unit_ = 0;
    seed_ = 0;
    build_ = 0;
    quest_ = 0;
}

// Any action number outside 1..6, including 0, reads as "未行動".
std::string clsActiveHuman::GetAction() const {
    switch (action_) {
        case 1: return "捜索";
        case 2: return "登用";
        case 3: return "探索";
        case 4: return "建設";
        case 5: return "募兵";
        case 6: return "討伐";
        default: return "未行動";
    }
}

}  // namespace ruvo
