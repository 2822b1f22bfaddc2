// The kingdom's monthly request: choosing it, announcing it, checking and taking it.
#include "foundation/common_routines.h"
#include "foundation/numbers.h"
#include "kingdom/mng_kingdom.h"

namespace ruvo {

// Callers treat a null result as no request to show, check or take.
const clsQuest* clsMngKingdom::CurrentQuest() const {
    // Until a request has been chosen there is none to look up.
    if (quest_id_ < 1) return nullptr;
    return quests_.Find(IdKey(quest_id_));
}

void clsMngKingdom::MonthlyQuest() {
    const int16_t month = GetMonth();
    const int32_t rank = people_->DataGetAsLong("rank");
    const int16_t r = RandRange(random_, 1, 100);
    std::vector<const clsQuest*> candidates;
    // Of r from 1 to 100, 33 values divide by 3, so about a third of months first look for a
    // subjugation that the rank, open areas and month allow.
    if (r % 3 == 0) {
        for (const clsQuest& quest : quests_) {
            if (quest.PropQuestType() == kQuestSubjugation && quest.PropRank() <= rank &&
                CheckAreaOpen(quest.PropArea()) && quest.AllowsMonth(month)) {
                candidates.push_back(&quest);
            }
        }
    }
    if (candidates.empty()) {
        // A delivery request must be exactly one rank above the player's, capped at 7: rank 3 asks
        // for rank 4, and rank 7 stays at 7.
        const int32_t target_rank = rank + 1 > 7 ? 7 : rank + 1;
        for (const clsQuest& quest : quests_) {
            if (quest.PropQuestType() == kQuestDelivery && quest.PropRank() == target_rank && quest.AllowsMonth(month)) {
                candidates.push_back(&quest);
            }
        }
    }
    if (candidates.empty()) return;  // last month's request stays
    // Each candidate is equally likely; only a new pick clears quest_done_, so a finished request
    // kept from last month stays finished.
    const int16_t k = RandRange(random_, 0, static_cast<int16_t>(candidates.size() - 1));
    quest_id_ = candidates[static_cast<std::size_t>(k)]->PropID();
    quest_done_ = false;
}

std::string clsMngKingdom::GetQuestDetail(int16_t target, int16_t quest_id) const {
    // With no request chosen, even an explicit quest_id yields an empty text; quest_id 0 means the
    // current request.
    if (quest_id_ < 1) return "";
    const clsQuest* quest = quest_id == 0 ? CurrentQuest() : quests_.Find(IdKey(quest_id));
    return quest == nullptr ? "" : quest->GetData(target);
}

std::string clsMngKingdom::TurnQuestTips() const {
    const clsQuest* quest = CurrentQuest();
    if (quest == nullptr) return "";
    return "王国から依頼「" + quest->PropQuestName() + "」が来ました\r\n報酬は" + std::to_string(quest->PropMoney()) +
           "エニスと" + std::to_string(quest->PropContribution()) + "貢献ptです";
}

// Fills strMSG and returns true only when the player may go on; blUnit then tells a dispatch
// (true) from a delivery (false). PropValue is weeks of travel for a subjugation and the quantity
// needed for a delivery.
bool clsMngKingdom::CheckQuest(std::string& strMSG, bool& blUnit) const {
    if (quest_done_) {
        strMSG = "今月の依頼を済ませています";
        return false;
    }
    const clsQuest* quest = CurrentQuest();
    if (quest == nullptr) return false;
    strMSG = "今月の王国からの依頼は\r\n[" + quest->PropQuestName() + "]です";
    if (quest->PropQuestType() == kQuestSubjugation) {
        strMSG += "\r\n\r\n成功報酬\r\n" + std::to_string(quest->PropMoney()) + "エニス\r\n" +
                  std::to_string(quest->PropContribution()) + "貢献pt";
        if (people_->CheckActiveHuman()) {
            strMSG += "\r\n\r\n今出発すると、" + std::to_string(quest->PropValue()) + "週後に到着予定ですが、派遣しますか？";
            blUnit = true;
            return true;
        }
        strMSG += "\r\n\r\n派遣できる人物がいません";
        return false;
    }
    // Fields 14, 1 and 13 of the requested goods give stock, name and price; unreadable stock
    // counts as 0.
    const std::string stock = items_->GetProduceDetail(quest->PropQuestItem(), 14);
    const std::string name = items_->GetProduceDetail(quest->PropQuestItem(), 1);
    const std::string price = items_->GetProduceDetail(quest->PropQuestItem(), 13);
    strMSG += "\r\n\r\n対価\r\n" + std::to_string(quest->PropMoney()) + "エニス(税金がかかりません)\r\n" +
              std::to_string(quest->PropContribution()) + "貢献pt\r\n現在、倉庫には" + stock + "個あります\r\n" + name +
              "の価格は" + price + "エニスです";
    if (ParseInt32(stock).value_or(0) >= quest->PropValue()) {
        strMSG += "\r\n\r\n王国に納入しますか？";
        blUnit = false;
        return true;
    }
    strMSG += "\r\n\r\n商品の数量が足りません";
    return false;
}

bool clsMngKingdom::SetQuest() {
    const clsQuest* quest = CurrentQuest();
    if (quest_done_ || quest == nullptr) return false;
    // A subjugation only sets the done flag here; a delivery removes the goods and credits money
    // and both contribution counters.
    if (quest->PropQuestType() == kQuestDelivery) {
        // The stock may have changed since the question was asked: never pay for goods not there.
        const int32_t stock = ParseInt32(items_->GetProduceDetail(quest->PropQuestItem(), 14)).value_or(0);
        if (stock < quest->PropValue()) return false;
        items_->ProduceSub(quest->PropQuestItem(), quest->PropValue());
        people_->DataSet("money", quest->PropMoney(), 1);
        people_->DataSet("curcontribution", quest->PropContribution(), 1);
        people_->DataSet("totalcontribution", quest->PropContribution(), 1);
    }
    // Once this is set, CheckQuest and SetQuest refuse until MonthlyQuest picks a new request.
    quest_done_ = true;
    return true;
}

}  // namespace ruvo
