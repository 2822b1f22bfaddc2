#include "game/turn.h"

#include <array>

#include "battle/battle_rule.h"
#include "contracts/unit.h"
#include "foundation/common_routines.h"

namespace ruvo {

namespace {

// Resets the loop flag however the week is left, so a failing step or a quit during a wait
// never leaves the main window believing a turn still runs.
class LoopGuard {
public:
    explicit LoopGuard(bool& loop) : loop_(loop) { loop_ = true; }
    ~LoopGuard() { loop_ = false; }
    LoopGuard(const LoopGuard&) = delete;
    LoopGuard& operator=(const LoopGuard&) = delete;

private:
    bool& loop_;
};

}  // namespace

clsTurn::clsTurn(KingdomServices& kingdom, PeopleServices& people, ItemServices& items, BattleServices& battle,
                 const clsHiddenData& weekly_random, const GameSettings& settings, EffectPlayer& sound,
                 platform::Clock& clock, platform::EventPump& pump, TurnScreen& screen, TurnMessages& messages)
    : kingdom_(kingdom),
      people_(people),
      items_(items),
      battle_(battle),
      weekly_random_(weekly_random),
      settings_(settings),
      sound_(sound),
      clock_(clock),
      pump_(pump),
      screen_(screen),
      messages_(messages) {}

double clsTurn::ReportPause() const {
    // "Wait" is tenths of a second, 0 to 30 on the settings dialog's slider. A hand-edited value
    // beyond that range is held to it: a huge one would stall the turn for days.
    return settings_.WholeInRange("Wait") * 100.0;
}

bool clsTurn::ReportShown(int16_t Index) const {
    return Index < 0 || settings_.Switch("Report" + std::to_string(Index));
}

void clsTurn::Raise(const std::function<void()>& event) {
    if (event) event();
}

void clsTurn::Draw(int16_t Index, const std::string& strMSG) {
    if (strMSG.empty()) return;
    if (ReportShown(Index)) {
        screen_.AddText(strMSG);
        WaitMilliseconds(ReportPause(), clock_, pump_);
        AppendLine(shown_log_, strMSG);
    }
    AppendLine(full_log_, strMSG);
}

void clsTurn::EndGame(const std::string& notice) {
    messages_.Notice(notice);
    loop_ = false;
    Raise(events_.ReturnTitle);
}

void clsTurn::Turn() {
    using namespace report_kind;

    full_log_.clear();
    shown_log_.clear();
    ending_ = TurnEnding::kCompleted;
    LoopGuard guard(loop_);
    screen_.Clear();
    screen_.BringToFront();

    people_.RecordingStart();
    Draw(kAutoSell, items_.TurnAutoSell());

    // The actions, kind by kind: search, recruiting, mercenaries, construction. Only exploration
    // fills the found-item text; the other kinds get an empty one that nobody reads.
    const auto act = [this](int32_t kind) {
        std::string unused;
        return people_.Action(kind, unused);
    };
    Draw(kSearch, act(1));
    Draw(kRecruit, act(2));
    Draw(kMercenary, act(5));
    Draw(kConstruction, act(4));
    Draw(kInvestment, kingdom_.ActionInvestment());
    // Exploration collects the week's found items; buildings add theirs in the production step.
    std::string item_message;
    Draw(kExploration, people_.Action(3, item_message));
    Draw(kSubjugation, act(6));

    Draw(kTechnology, items_.TurnTechnology());
    Draw(kArea, kingdom_.TurnArea());
    Draw(kAlways, battle_.TurnLineData());

    // The week's pay; money equal to the pay is enough. A bankrupt week changes nothing more.
    const int32_t pay = people_.DataGetAsLong("pay");
    const int32_t money = people_.DataGetAsLong("money");
    if (money < pay) {
        ending_ = TurnEnding::kBankrupt;
        EndGame("支払いができません\r\n" + people_.DataGet("name") + "は破産しました\r\nタイトルに戻ります");
        return;
    }
    people_.DataSet("money", pay, 3);
    people_.DataSet("pay", pay, 3);

    kingdom_.DataSet("date", 1, 1);

    std::string dead_message;
    int16_t dead = 0;
    const bool player_dead = people_.TurnDead(dead_message, dead);
    Draw(kAlways, dead_message);
    if (player_dead) {
        ending_ = TurnEnding::kDead;
        EndGame(people_.DataGet("name") + (dead == 1 ? "はモンスターとの戦いで命を落としました" : "の寿命は尽きました"));
        return;
    }

    const bool month_start = kingdom_.GetWeek() == 1;
    if (month_start) {
        kingdom_.MonthlyQuest();
        if (kingdom_.GetMonth() == 1) Draw(kAlways, "王国暦" + std::to_string(kingdom_.GetYear()) + "年になりました");
    }

    kingdom_.TurnInit();
    Draw(kAlways, people_.TurnProposalCheck());
    items_.TurnChangePrice();

    std::string rank_message;
    if (people_.TurnAdventurerRank(rank_message)) Draw(kAlways, rank_message);
    Draw(kAlways, items_.TurnContribution());
    Draw(kAlways, items_.TurnCulture());

    // Next week's pay: the parties every week, people and building upkeep on the fourth week.
    people_.DataSet("pay", battle_.GetTotalLineCost(), 1);
    if (kingdom_.GetWeek() == 4) {
        people_.DataSet("pay", people_.GetTotalTalentCost(), 1);
        people_.DataSet("pay", kingdom_.GetTotalConstructCost(), 1);
    }

    const std::array<std::string, 11> areas = kingdom_.TurnAreaConstruction(item_message);
    for (int16_t area = 1; area <= 10; ++area) {
        Draw(static_cast<int16_t>(kFirstAreaProduction + area - 1), areas[static_cast<std::size_t>(area)]);
    }
    Draw(kAlways, item_message);
    Draw(kCityProduction, kingdom_.TurnCityConstruction());

    std::string overflow;
    const std::string sales = items_.TurnOverFlowAndNotPreservation(overflow);
    if (!sales.empty() && settings_.Switch("Report23")) sound_.SoundPlay("coin");
    Draw(kPerishableSale, sales);
    Draw(kOverflow, overflow);

    Draw(kAlways, kingdom_.TurnEnd());

    const int16_t item_count = items_.GetItemCount();
    if (item_count > 89) Draw(kAlways, "アイテムは最大で100個までです(" + std::to_string(item_count) + "個所有)");

    const std::string level_ups = people_.RecordingEnd();
    if (!level_ups.empty() && settings_.Switch("Report0")) sound_.SoundPlay("lvup");
    Draw(kLevelUp, level_ups);

    if (month_start) Draw(kAlways, kingdom_.TurnQuestTips());

    if (settings_.Switch("AutoSave")) {
        Draw(kAlways, "オートセーブをしています");
        Raise(events_.AutoSave);
    }
    loop_ = false;
    Raise(events_.ReturnMain);
}

bool clsTurn::PlayerRetreat(int16_t pPhysical, int16_t pResearch) {
    const std::string question = people_.DataGet("name") + "の耐久は" + std::to_string(pPhysical) +
                                 "ですが、探索を続行しますか？\r\nタイルの探索は" + std::to_string(pResearch) +
                                 "％終了しています";
    const bool go_on = messages_.Question(question);
    screen_.BringToFront();
    return go_on;
}

void clsTurn::Battle(clsUnit& cUPlayer, clsUnit& cUMonster, int16_t AreaID, bool blSubjugate) {
    clsBattleRule rule;
    rule.PropUser(cUPlayer.PropID() == 0);
    rule.PropVisible(settings_.Switch("ShowBattle"));
    rule.PropAnimation(settings_.Switch("ShowAnimation"));
    rule.PropBackground(AreaID == 3 ? "背景海" : "背景陸");
    const auto seed = static_cast<int16_t>(weekly_random_.GetData());
    // The battle manager closes any display of the fight before it returns.
    if (blSubjugate) {
        battle_.BattleSubjugate(cUPlayer, cUMonster, seed, rule);
    } else {
        battle_.BattleStart(cUPlayer, cUMonster, seed, rule);
    }
}

}  // namespace ruvo
