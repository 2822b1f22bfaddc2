// The kingdom's chronicle: stamping the milestones that reported values reach, and the
// chronicle lines of the reached ones.
#include "foundation/common_routines.h"
#include "foundation/numbers.h"
#include "foundation/split_text.h"
#include "kingdom/calendar.h"
#include "kingdom/mng_kingdom.h"

namespace ruvo {

void clsMngKingdom::SetHistory(int32_t target, int32_t value) {
    const auto stamp = [this](clsHistory& history) {
        history.SetHistory(date_.GetData(), history_count_);
        // The order counter stops at its 16-bit end instead of overflowing.
        history_count_ = ClampTo<int16_t>(int32_t{history_count_} + 1);
    };
    if (target >= 2 && target <= 5) {
        // Areas, formations, technologies and ranks are reached by their exact number.
        for (clsHistory& history : histories_) {
            if (history.PropHistoryType() == target && history.PropValue() == value) {
                stamp(history);
                return;
            }
        }
        return;
    }
    for (clsHistory& history : histories_) {
        if (history.PropHistoryType() == target && history.PropCount() == 0 && history.PropValue() <= value) {
            stamp(history);
        }
    }
}

std::string clsMngKingdom::GetHistoryData() const {
    std::string text;
    // Only the numbers already handed out: a number without a milestone is skipped.
    for (int32_t count = 1; count < history_count_; ++count) {
        for (const clsHistory& history : histories_) {
            if (history.PropCount() != count) continue;
            if (!text.empty()) text += ':';
            text += std::to_string(history.PropID()) + ";" + std::to_string(history.PropTurn());
            break;
        }
    }
    return text;
}

std::string clsMngKingdom::DecodeHistory(std::string_view strData) const {
    std::string lines;
    for (const std::string_view part : SplitText(strData, ':')) {
        const std::vector<std::string_view> fields = SplitText(part, ';');
        if (fields.size() != 2) continue;
        const auto id = ParseInt16(fields[0]);
        const auto turn = ParseInt32(fields[1]);
        if (!id || !turn) continue;
        for (const clsHistory& history : histories_) {
            if (history.PropID() != *id) continue;
            AppendLine(lines, ruvo::DecodeDate(*turn, true) + "　" + history.PropHistory());
            break;
        }
    }
    return lines;
}

}  // namespace ruvo
