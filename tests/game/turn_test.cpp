// The weekly turn against scripted managers: the order of the week, the report filter and its
// pacing, the two endings, the calendar's month and year starts, fights and the retreat question.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_rule.h"
#include "contracts/unit.h"
#include "fakes/stub_battle.h"
#include "fakes/stub_items.h"
#include "fakes/stub_kingdom.h"
#include "fakes/stub_people.h"
#include "foundation/random_source.h"
#include "game/turn.h"
#include "support/settings_file.h"

namespace ruvo {
namespace {

using Journal = std::vector<std::string>;

// Each fake writes the steps called into one journal and answers with the texts set for them.
struct Texts {
    // std::less<> lets find take the step as a string_view without building a string; a step with
    // no text set answers an empty string.
    std::map<std::string, std::string, std::less<>> of;
    std::string operator()(std::string_view step) const {
        const auto it = of.find(step);
        return it == of.end() ? std::string() : it->second;
    }
};

// The managers as the turn sees them: each writes the steps called into one journal and answers
// with the texts set for them; any other call fails the test.
class Script {
protected:
    // Every fake keeps references into the fixture's journal and texts, so the fakes must not
    // outlive them.
    Script(Journal& journal, Texts& texts) : journal_(journal), texts_(texts) {}
    // Journals the step and answers with its text.
    std::string Step(const std::string& name) const {
        // The journal order is what RunsTheWeekInTheFixedOrder compares, so every journaled step
        // is one entry in that expected list.
        journal_.push_back(name);
        return texts_(name);
    }
    Journal& journal_;
    Texts& texts_;
};

class ScriptedKingdom final : public test::StubKingdom, private Script {
public:
    ScriptedKingdom(Journal& journal, Texts& texts) : Script(journal, texts) {}
    int32_t date = 0;
    int32_t construct_cost = 0;
    std::array<std::string, 11> areas{};

    // Only "date" with mode 1 moves the date; this journals the key alone, unlike the people fake,
    // which also journals value and mode.
    void DataSet(std::string_view key, int32_t value, int32_t mode) override {
        journal_.push_back("kingdom.DataSet " + std::string(key));
        if (key == "date" && mode == 1) date += value;
    }
    // The calendar counts 4 weeks a month, 12 months and 48 weeks a year from date 0. Date 47 is
    // year 1, month 12, week 4, and date 48 is year 2, month 1, week 1.
    int16_t GetYear() const override { return static_cast<int16_t>(date / 48 + 1); }
    int16_t GetMonth() const override { return static_cast<int16_t>(date / 4 % 12 + 1); }
    int16_t GetWeek() const override { return static_cast<int16_t>(date % 4 + 1); }
    void TurnInit() override { journal_.push_back("TurnInit"); }
    std::string TurnArea() override { return Step("TurnArea"); }
    std::string ActionInvestment() override { return Step("ActionInvestment"); }
    int32_t GetTotalConstructCost() const override {
        journal_.push_back("GetTotalConstructCost");
        return construct_cost;
    }
    std::array<std::string, 11> TurnAreaConstruction(std::string& item_message) override {
        journal_.push_back("TurnAreaConstruction");
        const std::string found = texts_("building items");
        // The building items join whatever Action3 left in item_message, after a CRLF, so both
        // reach the turn as one report.
        if (!found.empty()) item_message += (item_message.empty() ? "" : "\r\n") + found;
        return areas;
    }
    std::string TurnCityConstruction() override { return Step("TurnCityConstruction"); }
    std::string TurnEnd() override { return Step("TurnEnd"); }
    void MonthlyQuest() override { journal_.push_back("MonthlyQuest"); }
    std::string TurnQuestTips() const override { return Step("TurnQuestTips"); }

};

class ScriptedPeople final : public test::StubPeople, private Script {
public:
    ScriptedPeople(Journal& journal, Texts& texts) : Script(journal, texts) {}
    int32_t money = 1000;
    int32_t pay = 100;
    int32_t talent_cost = 0;
    bool player_dies = false;
    int16_t cause = 0;
    bool rank_rises = false;

    void DataSet(std::string_view key, int32_t value, int32_t mode) override {
        journal_.push_back("people.DataSet " + std::string(key) + " " + std::to_string(value) + " " +
                           std::to_string(mode));
        // Mode 1 adds to money or pay and mode 3 subtracts; other keys change nothing.
        int32_t* counter = key == "money" ? &money : key == "pay" ? &pay : nullptr;
        if (counter == nullptr) return;
        if (mode == 1) *counter += value;
        if (mode == 3) *counter -= value;
    }
    int32_t DataGetAsLong(std::string_view key) const override {
        return key == "money" ? money : key == "pay" ? pay : 0;
    }
    // The player's name, which shows up in the bankruptcy, death and retreat texts.
    std::string DataGet(std::string_view key) const override { return key == "name" ? "アリス" : ""; }
    void RecordingStart() override { journal_.push_back("RecordingStart"); }
    std::string Action(int32_t target, std::string& item_message) override {
        const std::string name = "Action" + std::to_string(target);
        journal_.push_back(name);
        // Only the exploration action (target 3) fills item_message, and it replaces what was
        // there.
        if (target == 3) item_message = texts_("exploration items");
        return texts_(name);
    }
    bool TurnDead(std::string& message, int16_t& dead) override {
        message = Step("TurnDead");
        // The cause picks the death notice: 1 for a fight, 2 for old age, as the death test
        // expects.
        dead = cause;
        return player_dies;
    }
    std::string TurnProposalCheck() override { return Step("TurnProposalCheck"); }
    bool TurnAdventurerRank(std::string& message) override {
        message = Step("TurnAdventurerRank");
        return rank_rises;
    }
    int32_t GetTotalTalentCost() const override {
        journal_.push_back("GetTotalTalentCost");
        return talent_cost;
    }
    std::string RecordingEnd() override { return Step("RecordingEnd"); }

};

class ScriptedItems final : public test::StubItems, private Script {
public:
    ScriptedItems(Journal& journal, Texts& texts) : Script(journal, texts) {}
    int16_t item_count = 0;

    std::string TurnAutoSell() override { return Step("TurnAutoSell"); }
    std::string TurnTechnology() override { return Step("TurnTechnology"); }
    void TurnChangePrice() override { journal_.push_back("TurnChangePrice"); }
    std::string TurnContribution() override { return Step("TurnContribution"); }
    std::string TurnCulture() override { return Step("TurnCulture"); }
    std::string TurnOverFlowAndNotPreservation(std::string& overflow) override {
        // The out-parameter is filled before the step is journaled, and its text comes after the
        // step's own text in the log.
        overflow = texts_("overflow");
        return Step("TurnOverFlowAndNotPreservation");
    }
    int16_t GetItemCount() const override {
        journal_.push_back("GetItemCount");
        return item_count;
    }

};

class ScriptedBattle final : public test::StubBattle, private Script {
public:
    ScriptedBattle(Journal& journal, Texts& texts) : Script(journal, texts) {}
    int32_t line_cost = 0;
    struct Fight {
        bool subjugate;
        int16_t seed;
        clsBattleRule rule;
    };
    std::vector<Fight> fights;

    std::string TurnLineData() override { return Step("TurnLineData"); }
    int32_t GetTotalLineCost() const override {
        journal_.push_back("GetTotalLineCost");
        return line_cost;
    }
    // Fights are recorded with their seed and rule instead of being played, for the rule test to
    // inspect.
    void BattleStart(clsUnit&, clsUnit&, int16_t seed, const clsBattleRule& rule) override {
        fights.push_back({false, seed, rule});
    }
    void BattleSubjugate(clsUnit&, clsUnit&, int16_t seed, const clsBattleRule& rule) override {
        fights.push_back({true, seed, rule});
    }

};

class RecordingScreen final : public TurnScreen {
public:
    explicit RecordingScreen(Journal& journal) : journal_(journal) {}
    // The lines the screen shows, in order; Clear empties it at the start of each turn.
    std::vector<std::string> panel;

    void AddText(const std::string& text) override { panel.push_back(text); }
    void Clear() override {
        journal_.push_back("screen.Clear");
        panel.clear();
    }
    void BringToFront() override { journal_.push_back("screen.BringToFront"); }

private:
    Journal& journal_;
};

class RecordingMessages final : public TurnMessages {
public:
    explicit RecordingMessages(Journal& journal) : journal_(journal) {}
    std::vector<std::string> notices;
    std::vector<std::string> questions;
    // What Question returns, which decides the retreat answer.
    bool answer = true;

    void Notice(const std::string& body) override {
        journal_.push_back("Notice");
        notices.push_back(body);
    }
    bool Question(const std::string& body) override {
        journal_.push_back("Question");
        questions.push_back(body);
        return answer;
    }

private:
    Journal& journal_;
};

class CountingSound final : public EffectPlayer {
public:
    std::vector<std::string> played;
    void SoundPlay(const std::string& name) override { played.push_back(name); }
};

class CountingPump final : public platform::EventPump {
public:
    int pumps = 0;
    // Counts pumps, so a test can check that the turn keeps pumping events while it waits.
    void Pump() override { ++pumps; }
};

class TurnTest : public ::testing::Test {
protected:
    TurnTest() {
        // The weekly value 17 is the seed every fight is expected to receive.
        weekly.ClassInit(100, "weekly");
        weekly.SetData(17);
        settings.NowSection("Setting");
        // With Wait 0 the turn does not pause, except in the pacing test, which sets Wait itself.
        settings.Data("Wait", "0");
        // The three callbacks are called for autosave, the return to the main screen and the
        // return to the title; the tests compare their order through events.
        turn.SetEvents({[this] { events.push_back("AutoSave"); }, [this] { events.push_back("ReturnMain"); },
                        [this] { events.push_back("ReturnTitle"); }});
    }

    void SwitchAllReports(const char* value) {
        // Only Report0 to Report23 are switched; Report24 and Report25 keep whatever the file
        // holds.
        for (int kind = 0; kind <= 23; ++kind) settings.Data("Report" + std::to_string(kind), value);
    }
    // The journal from the named step on.
    bool Called(const std::string& step) const { return std::find(journal.begin(), journal.end(), step) != journal.end(); }

    Journal journal;
    Texts texts;
    std::vector<std::string> events;
    ScriptedRandom pool{0.5f};
    clsHiddenData weekly{pool};
    test::SettingsFile settings;
    ScriptedKingdom kingdom{journal, texts};
    ScriptedPeople people{journal, texts};
    ScriptedItems items{journal, texts};
    ScriptedBattle battle{journal, texts};
    RecordingScreen screen{journal};
    RecordingMessages messages{journal};
    CountingSound sound;
    platform::VirtualClock clock;
    CountingPump pump;
    // Declared last, so every fake it refers to is constructed before it and destroyed after it.
    clsTurn turn{kingdom, people, items, battle, weekly, settings, sound, clock, pump, screen, messages};
};

TEST_F(TurnTest, RunsTheWeekInTheFixedOrder) {
    kingdom.date = 2;  // the week moves to the fourth week of the month: people and upkeep are due
    people.money = 500;
    people.pay = 120;
    battle.line_cost = 7;
    people.talent_cost = 30;
    kingdom.construct_cost = 4;
    // Every step's text is empty here, so the only log line is the autosave line.
    turn.Turn();

    const Journal expected = {
        "screen.Clear", "screen.BringToFront", "RecordingStart", "TurnAutoSell", "Action1", "Action2", "Action5",
        "Action4", "ActionInvestment", "Action3", "Action6", "TurnTechnology", "TurnArea", "TurnLineData",
        "people.DataSet money 120 3", "people.DataSet pay 120 3", "kingdom.DataSet date", "TurnDead", "TurnInit",
        "TurnProposalCheck", "TurnChangePrice", "TurnAdventurerRank", "TurnContribution", "TurnCulture",
        "GetTotalLineCost", "people.DataSet pay 7 1", "GetTotalTalentCost", "people.DataSet pay 30 1",
        "GetTotalConstructCost", "people.DataSet pay 4 1", "TurnAreaConstruction", "TurnCityConstruction",
        "TurnOverFlowAndNotPreservation", "TurnEnd", "GetItemCount", "RecordingEnd"};
    EXPECT_EQ(journal, expected);
    // Money 500 minus the pay of 120 leaves 380. Pay goes down by 120 to 0 and then rises by the
    // line, talent and construction costs, 7 + 30 + 4 = 41.
    EXPECT_EQ(people.money, 380);
    EXPECT_EQ(people.pay, 41);
    EXPECT_EQ(kingdom.date, 3);
    // AutoSave is not set in the file, so its default (on) holds and the autosave runs before the
    // return to the main screen.
    EXPECT_EQ(events, (std::vector<std::string>{"AutoSave", "ReturnMain"}));
    EXPECT_EQ(turn.GetLOG(), "オートセーブをしています");
    EXPECT_FALSE(turn.PropLoop());
    EXPECT_EQ(turn.LastEnding(), TurnEnding::kCompleted);
}

TEST_F(TurnTest, PaymentEndsTheGameOnlyWhenMoneyIsShort) {
    struct Case {
        int32_t money;
        int32_t pay;
        bool bankrupt;
    };
    // Money equal to the pay still pays, one short goes bankrupt, and zero against zero pays.
    for (const Case c : {Case{100, 100, false}, Case{99, 100, true}, Case{0, 0, false}}) {
        SCOPED_TRACE(c.money);
        journal.clear();
        events.clear();
        messages.notices.clear();
        kingdom.date = 5;
        people.money = c.money;
        people.pay = c.pay;
        texts.of["TurnLineData"] = "陣形の研究";
        turn.Turn();
        if (c.bankrupt) {
            EXPECT_EQ(messages.notices,
                      std::vector<std::string>{"支払いができません\r\nアリスは破産しました\r\nタイトルに戻ります"});
            EXPECT_EQ(events, std::vector<std::string>{"ReturnTitle"});
            // The turn stops at the payment, before the date, the death check and everything after
            // them.
            EXPECT_EQ(kingdom.date, 5);  // the date does not move
            EXPECT_EQ(people.money, c.money);
            EXPECT_EQ(journal.back(), "Notice");
            EXPECT_FALSE(Called("TurnDead"));
            EXPECT_EQ(turn.LastEnding(), TurnEnding::kBankrupt);
            // The line already reported in the week stays in the log, but nothing after the
            // payment is added.
            EXPECT_EQ(turn.GetLOG(), "陣形の研究");  // the lines up to the end stay
        } else {
            EXPECT_TRUE(messages.notices.empty());
            EXPECT_EQ(events, (std::vector<std::string>{"AutoSave", "ReturnMain"}));
            EXPECT_EQ(kingdom.date, 6);
            // Each case runs from date 5, so this is the only payment and money ends as money
            // minus pay.
            EXPECT_EQ(people.money, 0 + c.money - c.pay);
            EXPECT_EQ(turn.LastEnding(), TurnEnding::kCompleted);
        }
        EXPECT_FALSE(turn.PropLoop());
    }
}

TEST_F(TurnTest, ThePlayersDeathEndsTheGameAfterTheDeathLines) {
    struct Case {
        int16_t cause;
        const char* notice;
    };
    for (const Case c : {Case{1, "アリスはモンスターとの戦いで命を落としました"}, Case{2, "アリスの寿命は尽きました"}}) {
        SCOPED_TRACE(c.cause);
        journal.clear();
        events.clear();
        messages.notices.clear();
        screen.panel.clear();
        people.player_dies = true;
        people.cause = c.cause;
        texts.of["TurnDead"] = "ボブは死亡しました\r\nアリスは死亡しました";
        turn.Turn();
        // The notice is picked by the cause, while the death lines go both to the screen and to
        // the log.
        EXPECT_EQ(messages.notices, std::vector<std::string>{c.notice});
        EXPECT_EQ(screen.panel.back(), "ボブは死亡しました\r\nアリスは死亡しました");
        EXPECT_EQ(turn.GetLOG(), "ボブは死亡しました\r\nアリスは死亡しました");
        EXPECT_EQ(events, std::vector<std::string>{"ReturnTitle"});
        EXPECT_EQ(journal.back(), "Notice");
        // TurnInit follows TurnDead in the week, so a death stops the turn before it.
        EXPECT_FALSE(Called("TurnInit"));
        EXPECT_EQ(turn.LastEnding(), TurnEnding::kDead);
        EXPECT_FALSE(turn.PropLoop());
    }
}

TEST_F(TurnTest, WithEverySwitchOffOnlyAlwaysShownLinesAreShown) {
    SwitchAllReports("0");
    // Each text is the number of the Report switch that governs it: Action1's 5 matches Report5
    // and area 5's 14 matches Report14 in the next test. The texts with words stand for lines that
    // no switch hides.
    texts.of = {{"TurnAutoSell", "22"},        {"Action1", "5"},       {"Action2", "6"},  {"Action5", "4"},
                {"Action4", "2"},              {"ActionInvestment", "3"}, {"Action3", "7"}, {"Action6", "8"},
                {"TurnTechnology", "9"},       {"TurnArea", "1"},      {"TurnLineData", "line"},
                {"TurnProposalCheck", "prop"}, {"TurnContribution", "contrib"}, {"TurnCulture", "culture"},
                {"TurnCityConstruction", "20"}, {"TurnOverFlowAndNotPreservation", "23"}, {"overflow", "21"},
                {"TurnEnd", "end"},            {"RecordingEnd", "0"},  {"exploration items", "found"}};
    // Area n reports n + 9, so areas 1 to 10 give "10" to "19"; area 0 is left empty and adds no
    // line.
    for (int area = 1; area <= 10; ++area) kingdom.areas[static_cast<std::size_t>(area)] = std::to_string(area + 9);
    turn.Turn();

    // Every switch is off, so only the lines no switch governs reach the shown log, and the
    // autosave line comes last.
    EXPECT_EQ(turn.GetLimitLOG(), "line\r\nprop\r\ncontrib\r\nculture\r\nfound\r\nend\r\nオートセーブをしています");
    EXPECT_EQ(turn.GetLOG(),
              "22\r\n5\r\n6\r\n4\r\n2\r\n3\r\n7\r\n8\r\n9\r\n1\r\nline\r\nprop\r\ncontrib\r\nculture\r\n10\r\n11\r\n12\r\n"
              "13\r\n14\r\n15\r\n16\r\n17\r\n18\r\n19\r\nfound\r\n20\r\n23\r\n21\r\nend\r\n0\r\nオートセーブをしています");
    // Seven panel entries match the seven lines of GetLimitLOG: the screen shows only lines that
    // pass their switch.
    EXPECT_EQ(screen.panel.size(), 7u);
    EXPECT_TRUE(sound.played.empty());  // the level-up and sale sounds follow their switches
}

TEST_F(TurnTest, EachKindFollowsItsOwnSwitch) {
    SwitchAllReports("0");
    settings.Data("Report14", "1");  // area 5's improvements
    // The unreadable value gives the default (on), so Action1's "search" is shown, while Action2
    // (Report6) and area 4 (Report13) stay in the full log only.
    settings.Data("Report5", "bogus");  // does not read: the default (on) holds
    texts.of = {{"Action1", "search"}, {"Action2", "recruit"}};
    kingdom.areas[5] = "area five";
    kingdom.areas[4] = "area four";
    settings.Data("AutoSave", "0");
    turn.Turn();
    EXPECT_EQ(turn.GetLimitLOG(), "search\r\narea five");
    EXPECT_EQ(turn.GetLOG(), "search\r\nrecruit\r\narea four\r\narea five");
    // AutoSave 0 drops both the autosave event and its log line.
    EXPECT_EQ(events, std::vector<std::string>{"ReturnMain"});
}

TEST_F(TurnTest, PacesEachShownReportByTheWaitSetting) {
    // Wait counts tenths of a second: 3 gives 300 ms for each shown report.
    settings.Data("Wait", "3");
    settings.Data("Report5", "0");
    texts.of = {{"Action1", "hidden"}, {"Action2", "shown"}};
    settings.Data("AutoSave", "0");
    turn.Turn();
    EXPECT_EQ(clock.Milliseconds(), 300u);  // one shown report, the hidden one costs nothing

    // The unreadable value falls back to 10, so 1000 ms more, for 1300 in all.
    settings.Data("Wait", "x");  // does not read: ten tenths
    turn.Turn();
    EXPECT_EQ(clock.Milliseconds(), 1300u);
    EXPECT_GT(pump.pumps, 0);

    // Hand-edited values outside the settings slider's 0 to 30 are held to it.
    settings.Data("Wait", "2000000000");
    // Held to 30, so 3000 ms more, for 4300.
    turn.Turn();
    EXPECT_EQ(clock.Milliseconds(), 4300u);
    settings.Data("Wait", "-5");
    turn.Turn();
    // Held to 0, so the clock does not move.
    EXPECT_EQ(clock.Milliseconds(), 4300u);
}

TEST_F(TurnTest, TheYearsFirstWeekIssuesTheRequestAndTheNewYearLine) {
    // Date 47 moves to 48, year 2, month 1, week 1.
    kingdom.date = 47;
    texts.of["TurnQuestTips"] = "今月の依頼";
    settings.Data("AutoSave", "0");
    turn.Turn();
    EXPECT_EQ(kingdom.date, 48);
    EXPECT_EQ(turn.GetLOG(), "王国暦2年になりました\r\n今月の依頼");
    const auto at = [&](const std::string& step) { return std::find(journal.begin(), journal.end(), step) - journal.begin(); };
    // The monthly request comes after the death check and before TurnInit, and the tips are the
    // last step of the turn.
    EXPECT_LT(at("TurnDead"), at("MonthlyQuest"));
    EXPECT_LT(at("MonthlyQuest"), at("TurnInit"));
    EXPECT_EQ(journal.back(), "TurnQuestTips");

    // A month's first week that is not the year's: request and tips, no new-year line.
    journal.clear();
    // Date 51 moves to 52, month 2, week 1: the first week of a month but not of a year.
    kingdom.date = 51;
    turn.Turn();
    EXPECT_TRUE(Called("MonthlyQuest"));
    EXPECT_EQ(turn.GetLOG(), "今月の依頼");

    // Any other week: neither.
    journal.clear();
    // Date 52 moves to 53, week 2, so no request and no tips, and the talent cost is not read.
    turn.Turn();
    EXPECT_FALSE(Called("MonthlyQuest"));
    EXPECT_FALSE(Called("TurnQuestTips"));
    EXPECT_FALSE(Called("GetTotalTalentCost"));
}

TEST_F(TurnTest, WarnsOfTheItemLimitFromNinetyItems) {
    settings.Data("AutoSave", "0");
    // 89 items give no line, and 90 is the first count that is warned of.
    items.item_count = 89;
    turn.Turn();
    EXPECT_EQ(turn.GetLOG(), "");
    items.item_count = 90;
    turn.Turn();
    EXPECT_EQ(turn.GetLOG(), "アイテムは最大で100個までです(90個所有)");
}

TEST_F(TurnTest, SoundsPlayOnlyForShownLevelUpsAndPerishableSales) {
    settings.Data("AutoSave", "0");
    texts.of = {{"RecordingEnd", "レベルアップ"}, {"TurnOverFlowAndNotPreservation", "小麦を売りました"}};
    turn.Turn();
    // The sale sound plays before the level-up sound, following the order of their steps in the
    // week.
    EXPECT_EQ(sound.played, (std::vector<std::string>{"coin", "lvup"}));

    sound.played.clear();
    // Report0 governs the level-up line and its sound, and Report23 governs the sale line and its
    // sound.
    settings.Data("Report0", "0");
    settings.Data("Report23", "0");
    turn.Turn();
    EXPECT_TRUE(sound.played.empty());
    // With both switches off, the lines stay in the full log but leave the shown log and play no
    // sound.
    EXPECT_EQ(turn.GetLOG(), "小麦を売りました\r\nレベルアップ");
    EXPECT_EQ(turn.GetLimitLOG(), "");
}

TEST_F(TurnTest, ItemsFoundByExplorersAndBuildingsAreOneReport) {
    settings.Data("AutoSave", "0");
    texts.of = {{"exploration items", "剣を発見"}, {"building items", "盾を発見"}, {"TurnAdventurerRank", "昇格"}};
    turn.Turn();
    // The rank text is set but TurnAdventurerRank answers false, so only the two item texts
    // appear, joined as one line.
    EXPECT_EQ(turn.GetLOG(), "剣を発見\r\n盾を発見");  // the rank line needs a rise
    people.rank_rises = true;
    turn.Turn();
    // Once the rank rises, its line comes before the item report.
    EXPECT_EQ(turn.GetLOG(), "昇格\r\n剣を発見\r\n盾を発見");
}

TEST_F(TurnTest, AFailingStepLeavesTheLoopFlagDown) {
    struct Failing final : EffectPlayer {
        void SoundPlay(const std::string&) override { throw std::runtime_error("no sound"); }
    } failing;
    // A separate turn with the throwing player; the other fakes are shared with the fixture's
    // turn.
    clsTurn failing_turn{kingdom, people, items, battle, weekly, settings, failing, clock, pump, screen, messages};
    texts.of["RecordingEnd"] = "レベルアップ";
    // The exception leaves Turn, and the loop flag must still come down afterwards.
    EXPECT_THROW(failing_turn.Turn(), std::runtime_error);
    EXPECT_FALSE(failing_turn.PropLoop());
}

TEST_F(TurnTest, FightsTakeTheirRuleFromTheSettingsTheLeaderAndTheArea) {
    struct Case {
        int16_t leader;
        int16_t area;
        bool subjugate;
        const char* show_battle;
        bool user;
        bool visible;
        bool sea;
    };
    // Leader 0 is the player, who fights as the user. ShowBattle decides whether the fight is
    // shown, with -1 reading as on. Area 3 takes the sea background, and areas 1 and 0 take the
    // land one.
    const Case cases[] = {
        {0, 3, false, "1", true, true, true},     // the player in person, on the coast
        {4, 1, true, "0", false, false, false},   // someone else's party, fights not shown
        {4, 0, false, "-1", false, true, false},  // the capital counts as land
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        settings.Data("ShowBattle", c.show_battle);
        settings.Data("ShowAnimation", "0");
        clsUnit party;
        party.PropID(c.leader);
        clsUnit monster;
        turn.Battle(party, monster, c.area, c.subjugate);
        const auto& fight = battle.fights.back();
        EXPECT_EQ(fight.subjugate, c.subjugate);
        // The seed comes from the weekly value set to 17 in the fixture.
        EXPECT_EQ(fight.seed, 17);
        EXPECT_EQ(fight.rule.PropUser(), c.user);
        EXPECT_EQ(fight.rule.PropVisible(), c.visible);
        EXPECT_FALSE(fight.rule.PropAnimation());
        EXPECT_EQ(fight.rule.PropBackground(), c.sea ? "背景海" : "背景陸");
    }
}

TEST_F(TurnTest, RetreatQuestionAsksThePlayerAndBringsTheScreenBack) {
    for (const bool answer : {true, false}) {
        journal.clear();
        messages.answer = answer;
        // The turn returns the player's answer unchanged, and the screen is brought back to the
        // front only after the question.
        EXPECT_EQ(turn.PlayerRetreat(42, 75), answer);
        EXPECT_EQ(journal, (Journal{"Question", "screen.BringToFront"}));
    }
    // The question puts the player's name, the durability of 42 and the 75 percent of the tile
    // explored into one text.
    EXPECT_EQ(messages.questions.back(),
              "アリスの耐久は42ですが、探索を続行しますか？\r\nタイルの探索は75％終了しています");
}

}  // namespace
}  // namespace ruvo
