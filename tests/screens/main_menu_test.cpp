// The main screen's sub-menu commands against the managers of a new game: each word reaches its
// list window, its notice or its own action and redraws the fields it changed; the land purchase,
// the storage extension, the monthly request, the proposals and the log view with their edge
// cases. The message dialogs are the real ones, answered by scripted clicks that reach their
// waits; the screen and the list windows write what they are asked into one journal.

#include "screens/main_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/command_words.h"
#include "foundation/keyed_collection.h"
#include "foundation/recording_sound_backend.h"
#include "platform/game_window.h"
#include "main_screen_fixture.h"
#include "recording_list_windows.h"
#include "support/game_window_fixture.h"

namespace ruvo::screens_test {
namespace {

namespace words = command_words;
using platform::Point;

// The main screen as its menu sees it: the picture box, and a journal of the fields redrawn and
// the events raised (never while the screen takes input).
class RecordingScreen final : public MenuScreen {
public:
    // Holds only references: the picture box and the journal must outlive the screen, which the
    // fixture ensures by declaring both before it.
    RecordingScreen(platform::Node& picMain, std::vector<std::string>& journal) : picMain_(picMain), journal_(journal) {}

    platform::Node& Screen() override { return picMain_; }
    // Redraws are journalled directly rather than through Raise, so a field may be redrawn while
    // the screen is still enabled; the test cases compare these entries by name and in order.
    void DrawData(std::string_view DataName) override { journal_.push_back("DrawData " + std::string(DataName)); }
    void DrawTech() override { journal_.push_back("DrawTech"); }
    // The log-view test fills these two strings and checks which one reaches ShowLOG under each
    // value of the Report25 setting.
    const std::string& LOG() const override { return full_log; }
    const std::string& LimitLOG() const override { return shown_log; }
    // The three scene events go through Raise, so each must come while the screen is disabled; the
    // cases that hand over expect it to stay disabled after the command returns.
    void ShowTech() override { Raise("ShowTech"); }
    void ShowLOG(const std::string& strLOG) override { Raise("ShowLOG " + strLOG); }
    void ShowSystem(std::string_view Target) override { Raise("ShowSystem " + std::string(Target)); }

    std::string full_log;
    std::string shown_log;

private:
    // The check fails the test but still records the event, so the journal comparison that follows
    // still shows where the event fell in the order.
    void Raise(std::string event) {
        EXPECT_FALSE(picMain_.Enabled()) << event << " raised while the screen takes input";
        journal_.push_back(std::move(event));
    }

    platform::Node& picMain_;
    std::vector<std::string>& journal_;
};

// The real message dialogs, each written into the journal as it opens: "notice <body>",
// "question <body>", or "count <body> | <max> <min> <start> <caption> <price> <execute>/<cancel>".
class JournalledDialogs final : public MessageDialogs {
public:
    // Wraps the real dialogs so that each call opens an actual dialog whose wait is ended by the
    // fixture's scripted clicks.
    JournalledDialogs(MessageDialogs& dialogs, const platform::Node& picMain, std::vector<std::string>& journal)
        : dialogs_(dialogs), picMain_(picMain), journal_(journal) {}

    // The entry is pushed before forwarding, so it comes before any redraw or event that the
    // answer triggers.
    bool ShowMSG(const std::string& strBody, const MessageFrame& frame, bool blShowCancel) override {
        Expect(frame);
        journal_.push_back((blShowCancel ? "notice " : "question ") + strBody);
        return dialogs_.ShowMSG(strBody, frame, blShowCancel);
    }
    // For the land purchase this gives "count <body> | 1 0 1 count箇所=priceエニス 500 購入/いいえ" when the
    // money buys one plot: the caption is passed as a template, and the chosen count comes back
    // through retValue from the real dialog.
    bool ShowCountMSG(const std::string& strBody, const MessageFrame& frame, int32_t pMax, int32_t pMin,
                      int32_t pValue, const std::string& strCaption, int32_t& retValue, int32_t lngPrice) override {
        Expect(frame);
        journal_.push_back("count " + strBody + " | " + std::to_string(pMax) + " " + std::to_string(pMin) + " " +
                           std::to_string(pValue) + " " + strCaption + " " + std::to_string(lngPrice) + " " +
                           frame.ExcuteName + "/" + frame.CancelName);
        return dialogs_.ShowCountMSG(strBody, frame, pMax, pMin, pValue, strCaption, retValue, lngPrice);
    }
    // Any call here fails the test and answers false, so a list pick never reaches the real
    // dialog.
    bool ShowListMSG(const std::string&, const MessageFrame&, std::span<const clsGetGridData>, const std::string&,
                     int16_t, std::string&, bool) override {
        ADD_FAILURE() << "the main menu picks from no list of its own";
        return false;
    }

private:
    // Every dialog of the menu stands centred over the screen.
    void Expect(const MessageFrame& frame) const {
        // The frame must reference the screen's own node and picture, compared by address rather
        // than by content.
        EXPECT_EQ(&frame.Parent, &picMain_);
        EXPECT_EQ(&frame.ImageHDC, &picMain_.Picture());
        // 400 by 300 centred on the 800 by 600 screen: (800 − 400) / 2 = 200 and (600 − 300) / 2 =
        // 150.
        EXPECT_EQ((platform::Rect{frame.pLeft, frame.pTop, frame.pWidth, frame.pHeight}),
                  (platform::Rect{200, 150, 400, 300}));
    }

    MessageDialogs& dialogs_;
    const platform::Node& picMain_;
    std::vector<std::string>& journal_;
};

// Members are built in declaration order after the base fixture, so msg, dialogs, lists and screen
// all exist before menu takes references to them; reordering the members would hand menu unbuilt
// objects.
class MainMenuTest : public test::GameWindowFixture {
protected:
    // Window points of the message dialog's buttons and the count slider's arrows.
    static constexpr Point kYes{457, 432};
    // Each point falls inside the dialog's 200,150 to 600,450 frame; kMore and kLess are the
    // slider's arrows on its right and left.
    static constexpr Point kNo{537, 432};
    static constexpr Point kMore{540, 370};
    static constexpr Point kLess{260, 370};

    // Registers a "coin" sound so the menu's purchases have something to play; the backend records
    // each play, and Coins counts those records.
    MainMenuTest() { sound.AddSound("coin", std::vector<uint8_t>(4), 2, 0, 0); }

    // A click on a dialog's button, the given time after now.
    void Click(Point at, uint32_t after = 100) {
        // The click is scripted at an absolute time and fires only when the clock reaches it
        // inside a dialog's wait, so it must be scheduled before menu.Run, which blocks until the
        // dialog is answered.
        const uint32_t when = clock.Milliseconds() + after;
        script.At(when).Move(at).Click(at);
    }
    uint32_t Now() { return clock.Milliseconds(); }

    void SetMoney(int32_t money) { SetCounter("money", money); }
    // Writes in two calls, the current value with 3 and then the new value with 1; the assertion
    // makes sure the counter reads back exactly as set before any test builds on it.
    void SetCounter(std::string_view key, int32_t value) {
        clsMngHuman& people = game->Session().People();
        people.DataSet(key, people.DataGetAsLong(key), 3);
        people.DataSet(key, value, 1);
        ASSERT_EQ(people.DataGetAsLong(key), value) << key;
    }
    int32_t People(std::string_view key) const { return game->Session().People().DataGetAsLong(key); }
    // The open message dialog's execute button; null when no dialog is open.
    controls::ctrGraphicalLabelLite* Excute() {
        // The dynamic_cast gives null both when no node of that name exists and when it is of
        // another type; callers dereference the result, so they use it only from callbacks that
        // run while the dialog is open.
        return dynamic_cast<controls::ctrGraphicalLabelLite*>(tree.Root().Find("GLMSGExcute"));
    }
    // How often "coin" was played.
    long Coins() const { return std::ranges::count(sound_backend.calls, std::string("PlayEx 1 50")); }

    // The screen covers the whole 800 by 600 window at the origin, which the dialog-frame check
    // above relies on.
    platform::Node& picMain = tree.Root().AddChild("picMain", {0, 0, 800, 600});
    controls::clsGGVer2Headers headers;
    clsMSG msg{tree.Root(), DialogServices{controls, GamePictures(), sound, headers}};

    std::vector<std::string> journal;
    JournalledDialogs dialogs{msg, picMain, journal};
    RecordingListWindows lists{journal};
    RecordingScreen screen{picMain, journal};
    // The last test builds its menu with null list windows to check what a list command does
    // without them.
    MainMenu menu{screen, MainScreenServices{game->Session(), dialogs, sound, clock, pump, &lists}};
};

using Journal = std::vector<std::string>;

TEST_F(MainMenuTest, EveryCommandWordReachesItsWindowOrNoticeAndRedrawsItsFields) {
    struct Case {
        std::string_view word;
        bool has_rows;        // what the list window answers SHOW
        std::string refusal;  // what it answers SHOW2
        Journal expected;
        bool hands_over = false;  // the screen stays disabled for the next scene
    };
    const std::string dismiss_refusal =
        "解雇できる人物がいません\r\n探索など行動が決まっている人物は、その期間中解雇できません";
    const std::vector<Case> cases = {
        {words::kResearchItems, true, "", {"SHOW 投入", "DrawTech"}},
        {words::kResearchItems, false, "",
         {"SHOW 投入", "notice 研究する技術に対応するアイテムがないか、研究する技術が選択されていません", "DrawTech"}},
        {words::kPeopleList, true, "", {"SHOW 人物一覧"}},
        {words::kPeopleList, false, "", {"SHOW 人物一覧"}},
        {words::kBuildingList, false, "", {"SHOW 建物一覧", "notice 建物がありません"}},
        {words::kItemList, false, "", {"SHOW アイテム一覧", "notice アイテムがありません"}},
        {words::kStorageList, false, "", {"SHOW 倉庫一覧"}},
        {words::kSell, true, "", {"SHOW 売却", "DrawData money"}},
        {words::kSell, false, "", {"SHOW 売却", "notice アイテムがありません", "DrawData money"}},
        {words::kDeliver, false, "", {"SHOW 納品", "notice アイテムがありません", "DrawData curcontribution"}},
        {words::kDemolish, false, "", {"SHOW 解体", "notice 建物がありません", "DrawData land"}},
        {words::kInvest, false, "", {"SHOW 投資", "notice 建物がありません", "DrawData money"}},
        {words::kSearch, false, "", {"SHOW 捜索", "notice 捜索できる人物がいません", "DrawData human"}},
        {words::kDismiss, true, "", {"SHOW 解雇", "DrawData human", "DrawData pay", "DrawTech"}},
        {words::kDismiss, false, "",
         {"SHOW 解雇", "notice " + dismiss_refusal, "DrawData human", "DrawData pay", "DrawTech"}},
        {words::kLevy, false, "",
         {"SHOW 募兵", "notice 兵を募集できる人物がいないか、傭兵を増やせません", "DrawData human"}},
        {words::kBuildable, false, "", {"SHOW 建設可能", "notice 建設可能な建物がありません"}},
        {words::kRecruit, true, "", {"SHOW2 登用", "DrawData human"}},
        {words::kRecruit, true, "人物を雇用できる最大数です", {"SHOW2 登用", "notice 人物を雇用できる最大数です"}},
        {words::kGift, true, "", {"SHOW2 贈物"}},
        {words::kBuild, true, "", {"SHOW2 建設", "DrawData money", "DrawData land", "DrawData human"}},
        {words::kBuild, true, "建設できる人物がいません", {"SHOW2 建設", "notice 建設できる人物がいません"}},
        {words::kAutoSell, true, "", {"SHOW2 自動"}},
        {words::kSettings, true, "", {"ShowSettings"}},
        {words::kTechTree, true, "", {"ShowTech"}, true},
        {words::kSave, true, "", {"ShowSystem save"}, true},
        {words::kLoad, true, "", {"ShowSystem load"}, true},
        {"探索", true, "", {}},  // the area screen's word: no command here
    };
    // Every list window must open while the screen is disabled; the hook checks this at each
    // opening.
    lists.OnOpen = [&] { EXPECT_FALSE(picMain.Enabled()) << "a window opened while the screen takes input"; };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.word) + (c.has_rows ? "" : " without rows") + " " + c.refusal);
        journal.clear();
        lists.has_rows = c.has_rows;
        lists.refusal = c.refusal;
        // Re-enabled before each case, because the hand-over cases leave the screen disabled.
        picMain.Enabled(true);
        // A "はい" click is scheduled only when a notice is expected. If no notice then opens, the
        // click is never consumed and the Pending check below fails.
        if (std::ranges::any_of(c.expected, [](const std::string& e) { return e.starts_with("notice "); })) {
            Click(kYes);
        }
        // The area screen's word "探索" reaches no command, so its case expects an empty journal and
        // an enabled screen.
        menu.Run(c.word);
        EXPECT_EQ(journal, c.expected);
        EXPECT_EQ(picMain.Enabled(), !c.hands_over);
        EXPECT_EQ(script.Pending(), 0u) << "a notice was expected";
    }
}

TEST_F(MainMenuTest, LandOffersAsManyPlotsAsTheMoneyBuysAndBuysTheChosenCount) {
    const std::string body =
        "土地を購入します　地価は500エニスです\r\n何も建設されない空き地には、\r\n毎月、地価の半分が税金としてかかります";
    struct Case {
        int32_t money;
        int32_t most;         // the dialog's maximum
        int more_clicks;      // on the slider from its start at 1
        std::string caption;  // the caption line before 購入
    };
    // Money equal to the price buys one plot; 2.9 times the price buys two.
    for (const Case& c : {Case{500, 1, 0, "1箇所=500エニス"}, Case{1450, 2, 1, "2箇所=1000エニス"}}) {
        SCOPED_TRACE(c.money);
        journal.clear();
        SetMoney(c.money);
        const int32_t land = People("land");
        const long coins = Coins();
        // The slider starts at 1 and each arrow click, 50 ms apart from 100 ms on, adds one plot.
        for (int i = 0; i < c.more_clicks; ++i) Click(kMore, 100 + 50 * static_cast<uint32_t>(i));
        // At 200 ms, after the arrow clicks, the caption must show the chosen count and price.
        // With 1450 and one click this is "2箇所=1000エニス".
        pump.At(Now() + 200, [&, caption = c.caption] {
            EXPECT_EQ(msg.CaptionLine(), caption);
            EXPECT_TRUE(Excute()->Enable());
        });
        // 購入 at 300 ms. With 1450 money: 1450 / 500 = 2.9 gives a maximum of 2, two plots are
        // bought, land rises by 2 and 1450 − 1000 = 450 is left.
        Click(kYes, 300);
        menu.Run(words::kLand);
        // One more than the clicks, because the slider starts at 1 rather than 0.
        const int32_t bought = c.more_clicks + 1;
        EXPECT_EQ(journal, (Journal{"count " + body + " | " + std::to_string(c.most) +
                                        " 0 1 count箇所=priceエニス 500 購入/いいえ",
                                    "DrawData money", "DrawData land"}));
        EXPECT_EQ(People("land"), land + bought);
        EXPECT_EQ(People("money"), c.money - 500 * bought);
        EXPECT_EQ(Coins(), coins + 1);
        EXPECT_TRUE(picMain.Enabled());
    }
}

TEST_F(MainMenuTest, TheLandSliderBackAtNoPlotsOffersNoPurchaseAndACancelBuysNothing) {
    SetMoney(1450);
    const uint32_t start = Now();
    pump.At(start + 50, [&] {
        EXPECT_EQ(msg.CaptionLine(), "1箇所=500エニス");
        EXPECT_TRUE(Excute()->Enable());
    });
    // The left arrow at 100 ms takes the slider from 1 down to 0. At 150 ms the caption is empty
    // and the execute button disabled.
    Click(kLess, 100);
    pump.At(start + 150, [&] {
        EXPECT_EQ(msg.CaptionLine(), "");
        EXPECT_FALSE(Excute()->Enable());
    });
    // This click lands on a disabled button, so the dialog keeps waiting until "いいえ" at 300 ms
    // cancels it.
    Click(kYes, 200);  // 購入 is not offered: the dialog still waits
    pump.At(start + 250, [&] { EXPECT_TRUE(msg.Waiting()); });
    Click(kNo, 300);
    menu.Run(words::kLand);
    // No redraw entries follow the count dialog, because a cancel changes no field.
    ASSERT_EQ(journal.size(), 1u) << "the count dialog alone";
    EXPECT_EQ(People("money"), 1450);
    EXPECT_EQ(People("land"), 0);
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(picMain.Enabled());
}

TEST_F(MainMenuTest, LandIsRefusedWithoutAPriceAndWithoutTheMoney) {
    clsMngKingdom& kingdom = game->Session().Kingdom();
    struct Case {
        int32_t price;
        int32_t money;
        std::string notice;
    };
    // A price of 0 is refused with the same text whether or not there is money; at 500 the check
    // is strict, so 499 money is one short.
    for (const Case& c : {Case{0, 3000, "現在、土地を購入することはできません"}, Case{0, 0, "現在、土地を購入することはできません"},
                          Case{500, 499, "土地を購入する資金が足りません"}}) {
        SCOPED_TRACE(std::to_string(c.price) + " " + std::to_string(c.money));
        // The same two-call write as SetCounter, applied to the kingdom's land price.
        kingdom.DataSet("priceofland", kingdom.DataGetAsLong("priceofland"), 3);
        kingdom.DataSet("priceofland", c.price, 1);
        ASSERT_EQ(kingdom.DataGetAsLong("priceofland"), c.price);
        SetMoney(c.money);
        journal.clear();
        Click(kYes);
        menu.Run(words::kLand);
        EXPECT_EQ(journal, Journal{"notice " + c.notice});
        EXPECT_EQ(People("money"), c.money);
        EXPECT_EQ(People("land"), 0);
    }
    EXPECT_EQ(Coins(), 0);
}

TEST_F(MainMenuTest, TheStorehouseGrowsStepByStepForItsPrice) {
    struct Step {
        int32_t now;
        int32_t after;
        int32_t price;
    };
    // Each step is a capacity, the capacity it grows to and the price; 50 to 100 for 5000 is the
    // first.
    const Step steps[] = {{50, 100, 5000},        {100, 250, 25000},     {250, 500, 75000},
                          {500, 1000, 150000},    {1000, 2000, 400000},  {2000, 4000, 1000000}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.now);
        const std::string text = "倉庫の保管数を" + std::to_string(step.now) + "から" + std::to_string(step.after) +
                                 "に拡張します\r\n拡張するのに、資金" + std::to_string(step.price) + "エニス必要です";
        // Each step is tried three ways: one エニス short, exactly the price answered "いいえ", and
        // exactly the price answered "はい".
        SetCounter("storage", step.now);

        // One エニス short: the text and why, nothing changed.
        SetMoney(step.price - 1);
        journal.clear();
        Click(kYes);
        menu.Run(words::kExtendStorage);
        EXPECT_EQ(journal, Journal{"notice " + text + "\r\n資金が足りません"});
        EXPECT_EQ(People("storage"), step.now);

        // The price exactly: asked, and "いいえ" changes nothing.
        SetMoney(step.price);
        journal.clear();
        Click(kNo);
        menu.Run(words::kExtendStorage);
        EXPECT_EQ(journal, Journal{"question " + text + "\r\n拡張しますか？"});
        EXPECT_EQ(People("money"), step.price);
        EXPECT_EQ(People("storage"), step.now);

        // "はい" pays and extends.
        const long coins = Coins();
        journal.clear();
        Click(kYes);
        menu.Run(words::kExtendStorage);
        EXPECT_EQ(journal, (Journal{"question " + text + "\r\n拡張しますか？", "DrawData money", "DrawData storage"}));
        // The money was set to exactly the price, so a paid extension leaves 0.
        EXPECT_EQ(People("money"), 0);
        EXPECT_EQ(People("storage"), step.after);
        EXPECT_EQ(Coins(), coins + 1);
    }
}

TEST_F(MainMenuTest, TheStorehouseGrowsNoFurtherAtTheTopAndNotFromACapacityOffTheSteps) {
    SetMoney(10'000'000);
    // 4000 is the last capacity in the table, so the top gets a notice and no question.
    SetCounter("storage", 4000);
    Click(kYes);
    menu.Run(words::kExtendStorage);
    EXPECT_EQ(journal, Journal{"notice これ以上、倉庫の数量を増やすことはできません"});

    // 75 is on no step, so nothing is shown, no click is scheduled, and the journal stays empty.
    SetCounter("storage", 75);
    journal.clear();
    menu.Run(words::kExtendStorage);
    EXPECT_EQ(journal, Journal{});
    EXPECT_EQ(People("storage"), 75);
    EXPECT_EQ(People("money"), 10'000'000);
    EXPECT_TRUE(picMain.Enabled());
}

TEST_F(MainMenuTest, AWindowClosedDuringAQuestionOrACountChangesNothing) {
    for (const std::string_view word : {words::kExtendStorage, words::kLand}) {
        SCOPED_TRACE(word);
        SetMoney(5000);
        // The quit is thrown from the pump 100 ms in, while the question or count dialog is
        // waiting, and must pass out of Run.
        pump.At(Now() + 100, [] { throw platform::AppQuit{}; });
        EXPECT_THROW(menu.Run(word), platform::AppQuit);
        EXPECT_EQ(People("money"), 5000);
        // With 5000 money the first storage step could be bought, so unchanged counters show that
        // neither the question nor the count was accepted.
        EXPECT_EQ(People("storage"), 50);
        EXPECT_EQ(People("land"), 0);
        // Unwinding must remove the dialog's node and clear the modal overlay, or later input
        // would stay blocked.
        EXPECT_EQ(tree.Root().FindChild("picMSG"), nullptr) << "the dialog is gone";
        EXPECT_EQ(tree.ModalOverlay(), nullptr);
    }
    EXPECT_EQ(Coins(), 0);
}

class MainMenuRequestTest : public MainMenuTest {
protected:
    // Draws the month's request until it is of the kind (the game's own draws, so the same each
    // run); the request.
    const clsQuest& DrawRequest(std::string_view kind) {
        clsMngKingdom& kingdom = game->Session().Kingdom();
        // Stops at the first draw of the kind, or after 100 draws. The expectation then reports a
        // kind that was never drawn, though the test still goes on with that month's request.
        for (int draw = 0; draw < 100 && kingdom.GetQuestDetail(1, 0) != kind; ++draw) kingdom.MonthlyQuest();
        EXPECT_EQ(kingdom.GetQuestDetail(1, 0), kind);
        // The reference points into the kingdom's quest collection, looked up by the id of the
        // current monthly request.
        return kingdom.Quests().Item(IdKey(kingdom.GetMonthlyQuest()));
    }
    std::string Message() const {
        std::string message;
        bool subjugation = false;
        // CheckQuest fills the text; the subjugation flag is not used here.
        game->Session().Kingdom().CheckQuest(message, subjugation);
        return message;
    }
};

TEST_F(MainMenuRequestTest, ADeliveryHandsOverTheGoodsForItsRewardOnceAMonth) {
    const clsQuest& quest = DrawRequest("納品");
    clsMngItem& items = game->Session().Items();
    // Adds exactly the quantity the request asks for, so the delivery is neither short nor in
    // surplus.
    items.ProduceAdd(quest.PropQuestItem(), quest.PropValue());
    const int32_t money = People("money");
    const std::string question = Message();
    ASSERT_TRUE(question.ends_with("王国に納入しますか？")) << question;

    // "いいえ": nothing.
    Click(kNo);
    menu.Run(words::kRequest);
    EXPECT_EQ(journal, Journal{"question " + question});
    EXPECT_EQ(People("money"), money);

    journal.clear();
    Click(kYes);
    menu.Run(words::kRequest);
    EXPECT_EQ(journal, (Journal{"question " + question, "DrawData money", "DrawData curcontribution"}));
    EXPECT_EQ(People("money"), money + quest.PropMoney());
    // Compared with the reward alone, which assumes the new game's contribution starts at zero.
    EXPECT_EQ(People("curcontribution"), quest.PropContribution());
    // After the delivery, field 14 of the delivered item reads "0".
    EXPECT_EQ(items.GetProduceDetail(quest.PropQuestItem(), 14), "0");

    // Done for the month: the kingdom's notice and nothing else.
    journal.clear();
    Click(kYes);
    menu.Run(words::kRequest);
    EXPECT_EQ(journal, Journal{"notice 今月の依頼を済ませています"});
    EXPECT_EQ(People("money"), money + quest.PropMoney());
    EXPECT_TRUE(picMain.Enabled());
}

TEST_F(MainMenuRequestTest, ADeliveryShortOfGoodsIsRefusedWithTheKingdomsText) {
    DrawRequest("納品");
    const std::string refusal = Message();
    ASSERT_TRUE(refusal.ends_with("商品の数量が足りません")) << refusal;
    Click(kYes);
    menu.Run(words::kRequest);
    EXPECT_EQ(journal, Journal{"notice " + refusal});
}

TEST_F(MainMenuRequestTest, ASubjugationSendsAPartyFormedForTheRequestsLandAndWeeks) {
    const clsQuest& quest = DrawRequest("討伐");
    const std::string question = Message();
    ASSERT_TRUE(question.ends_with("派遣しますか？")) << question;

    Click(kNo);
    menu.Run(words::kRequest);
    EXPECT_EQ(journal, Journal{"question " + question});

    journal.clear();
    Click(kYes);
    menu.Run(words::kRequest);
    // The expected formation entry carries field 6 of the request, then False, then the request's
    // id and value joined by a colon, in the form the recording list windows write it.
    const std::string formation = "SHOW3 編成 " + quest.GetData(6) + " False " + std::to_string(quest.PropID()) + ":" +
                                  std::to_string(quest.PropValue());
    EXPECT_EQ(journal, (Journal{"question " + question, formation, "DrawData human", "DrawData soldier", "DrawData pay"}));
    EXPECT_TRUE(picMain.Enabled());
}

TEST_F(MainMenuTest, ProposalsWaitForTheFirstAdventurerRank) {
    struct Case {
        std::string_view origin;  // 孤児 starts at rank 0, 学者 at rank 1
        Journal expected;
    };
    for (const Case& c : {Case{"孤児", {"notice 冒険者ランクが低いため、提言することができません"}},
                          Case{"学者", {"SHOW4", "DrawData curcontribution", "DrawData money"}}}) {
        SCOPED_TRACE(c.origin);
        // A separate fresh game for each origin, so the adventurer rank depends only on the
        // origin; its menu shares the screen, dialogs and journal with the fixture.
        auto other = game_test::FreshFixtureGame(5);
        other->NewGame(c.origin, "アレン");
        MainMenu other_menu{screen, MainScreenServices{other->Session(), dialogs, sound, clock, pump, &lists}};
        journal.clear();
        // Only the rank-0 case opens a notice that needs a click.
        if (c.expected.size() == 1) Click(kYes);
        other_menu.Run(words::kPropose);
        EXPECT_EQ(journal, c.expected);
        EXPECT_TRUE(picMain.Enabled());
    }
}

TEST_F(MainMenuTest, TheLogViewShowsTheLogTheSettingChoosesUntilItIsClicked) {
    screen.full_log = "全部の報告";
    screen.shown_log = "表示した報告";
    CIniFile& settings = game->Settings();
    settings.NowSection("Setting");
    // "1" picks the full log and "0" the shown log; the view adds a line asking for a click below
    // the chosen log.
    for (const auto& [report25, log] : {std::pair{"1", "全部の報告"}, std::pair{"0", "表示した報告"}}) {
        SCOPED_TRACE(report25);
        settings.Data("Report25", report25);
        journal.clear();
        const uint32_t closed_at = Now() + 500;
        // Stands in for the click on the log panel: while the log waits, ReturnMain ends the wait
        // and lets Run return.
        pump.At(closed_at, [&] {
            EXPECT_TRUE(menu.LogWaiting());
            EXPECT_FALSE(picMain.Enabled());
            menu.ReturnMain();  // the log panel was clicked
        });
        menu.Run(words::kLog);
        // Run must block until the callback at 500 ms, not return once the log is shown.
        EXPECT_GE(Now(), closed_at) << "returned before the log was clicked";
        EXPECT_EQ(journal, Journal{"ShowLOG " + std::string(log) + "\r\nここをクリックしてください"});
        EXPECT_TRUE(picMain.Enabled());
    }
}

TEST_F(MainMenuTest, AListCommandWithoutListWindowsIsAFaultOfTheProgram) {
    MainMenu unwired{screen, MainScreenServices{game->Session(), dialogs, sound, clock, pump, nullptr}};
    // A list command with no list windows is a fault of the program and throws logic_error rather
    // than doing nothing.
    EXPECT_THROW(unwired.Run(words::kPeopleList), std::logic_error);
}

}  // namespace
}  // namespace ruvo::screens_test
