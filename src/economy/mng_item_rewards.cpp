// The weekly culture and contribution steps: points from the capital's buildings and the party's
// talents, and the reward items of the thresholds the running totals reach.

#include <cmath>

#include "contracts/kingdom_services.h"
#include "contracts/people_services.h"
#include "economy/mng_item.h"
#include "foundation/common_routines.h"
#include "foundation/numbers.h"

namespace ruvo {

namespace {
constexpr int32_t kContributionBit = 7;
constexpr int32_t kCultureBit = 8;

// Buildings' points truncated, plus one per talent, as a 16-bit gain; the origin with the bonus
// adds a fifth of it, rounded down.
int16_t WeeklyGain(double buildings, int16_t talents, bool bonus) {
    int16_t gain = ClampTo<int16_t>(static_cast<int64_t>(std::trunc(buildings)) + talents);
    if (bonus) gain = ClampTo<int16_t>(gain + static_cast<int64_t>(std::trunc(gain / 100.0 * 20)));
    return gain;
}

int32_t Threshold(const clsCultureList& row) { return row.PropCulturePoint(); }
int32_t Threshold(const clsContributionList& row) { return row.PropContributionPoint(); }
}  // namespace

template <typename Row>
std::string clsMngItem::TurnReward(KeyedCollection<Row>& rows, int32_t total, const char* points_name) {
    std::string result;
    for (Row& row : rows) {
        if (row.PropFLG() || Threshold(row) > total) continue;
        // With 100 items held the reward is not kept: the row stays open and pays out in a later
        // week, and no line claims an item the player did not get.
        if (!ItemAdd(row.PropItemName())) continue;
        row.GetItem();
        AppendLine(result, std::string(points_name) + "が" + std::to_string(Threshold(row)) + "に達したので、アイテム[" +
                               GetItemName(row.PropItemName()) + "]を貰いました");
    }
    return result;
}

std::string clsMngItem::TurnContribution() {
    const int16_t gain = WeeklyGain(kingdom_->GetTotalLevelASContribution(), people_->GetOccEffect(kContributionBit),
                                    people_->DataGet("occupation") == "騎士");
    people_->DataSet("totalcontribution", gain, 1);
    people_->DataSet("curcontribution", gain, 1);
    return TurnReward(contribution_rewards_, people_->DataGetAsLong("totalcontribution"), "貢献pt");
}

std::string clsMngItem::TurnCulture() {
    const int16_t gain = WeeklyGain(kingdom_->GetTotalLevelASCulture(), people_->GetOccEffect(kCultureBit),
                                    people_->DataGet("occupation") == "遊び人");
    people_->DataSet("culture", gain, 1);
    return TurnReward(culture_rewards_, people_->DataGetAsLong("culture"), "文化pt");
}

}  // namespace ruvo
