// The monthly request: choice by rank and month, announcement, the texts of the request notice
// and the taking of a request.
#include "kingdom/kingdom_fixture.h"

namespace ruvo::test {
namespace {

// Each test starts from NewKingdom, and its draws are pinned just before the call that uses them.
class Quest : public KingdomTest {
protected:
    void SetUp() override { NewKingdom(); }
    void GoToMonth(int16_t month) {
        // Month m is reached four weeks per month from the first week; month 12, for example,
        // gives (12 - 1) * 4 = 44.
        kingdom.DataSet("date", kingdom.DataGetAsLong("turn"), 3);
        kingdom.DataSet("date", (month - 1) * 4, 1);
    }
    // A kingdom whose request table is `quests` and whose other tables are the fixture's.
    std::unique_ptr<clsMngKingdom> WithQuests(const std::string& quests) {
        // DataInit runs inside this helper, so any draws pinned before the call would be spent
        // here; tests pin their draws after it.
        auto k = std::make_unique<clsMngKingdom>(random, pool, settings);
        k->SetData(1, FixtureTable("01-construct.txt"));
        k->SetData(3, FixtureTable("03-land.txt"));
        k->SetData(8, FixtureTable("08-area.txt"));
        k->SetData(13, quests);
        k->SetData(19, FixtureTable("19-constructimage.txt"));
        k->Wire(people, items, battle, window, weekly);
        k->DataInit();
        return k;
    }
};

TEST_F(Quest, ChoiceByRankAndMonth) {
    struct Case {
        int32_t rank;
        int16_t month;
        int16_t r;  // 1 to 100; a multiple of 3 asks for a subjugation
        int16_t candidates;
        int16_t k;
        int16_t quest;
    };
    const Case cases[] = {
        {0, 1, 1, 1, 0, 1},    // delivery of rank 1
        {0, 12, 1, 2, 1, 8},   // month 12 adds the year-end delivery
        {0, 12, 2, 2, 0, 1},
        {0, 5, 3, 1, 0, 9},    // subjugation of rank 0 in the home area; area 9 is closed
        {2, 5, 99, 1, 0, 9},
        {5, 1, 1, 1, 0, 6},
        {6, 1, 1, 1, 0, 7},    // ranks 6, 7 and 8 all get rank-7 deliveries
        {7, 1, 1, 1, 0, 7},
        {8, 1, 1, 1, 0, 7},
    };
    for (const Case& c : cases) {
        people.counters["rank"] = c.rank;
        GoToMonth(c.month);
        // Each MonthlyQuest call takes two draws: the kind roll over 1..100, then an index over
        // 0..candidates - 1. For example, month 12 with r = 1 has two deliveries, where index 1
        // gives request 8 and index 0 gives request 1.
        random.Next(1, 100, c.r);
        random.Next(0, static_cast<int16_t>(c.candidates - 1), c.k);
        kingdom.MonthlyQuest();
        EXPECT_EQ(kingdom.GetMonthlyQuest(), c.quest) << c.rank << " " << c.month << " " << c.r;
        // Every pinned draw must be consumed, so a change in the number or order of draws fails
        // here.
        EXPECT_EQ(random.Pinned(), 0u);
    }
}

TEST_F(Quest, FirstAndLastCandidatesComeUpHalfAsOften) {
    // Three subjugations in the home area: k = RandRange(0, 2).
    auto k = WithQuests("1,1,納品,a,12,10,500,5,4095,0,0\r\n2,0,討伐,b,1,3,800,10,4095,1,1\r\n"
                        "3,0,討伐,c,1,3,800,10,4095,1,1\r\n4,0,討伐,d,1,3,800,10,4095,1,1\r\n");
    const std::pair<float, int16_t> draws[] = {{0.24f, 2}, {0.26f, 3}, {0.74f, 3}, {0.76f, 4}};
    for (const auto& [fraction, quest] : draws) {
        random.Next(1, 100, 3);
        // The index draw is pinned on a 0..1000 scale. Just below a quarter still gives the first
        // subjugation and just above gives the middle one, so the two ends each take a quarter of
        // the range and the middle takes half.
        random.Next(0, 1000, static_cast<int16_t>(fraction * 1000));
        k->MonthlyQuest();
        EXPECT_EQ(k->GetMonthlyQuest(), quest) << fraction;
    }
}

TEST_F(Quest, SubjugationsInClosedAreasFallBackToADelivery) {
    auto k = WithQuests("1,1,納品,a,12,10,500,5,4095,0,0\r\n2,0,討伐,b,1,3,800,10,4095,9,8\r\n");
    random.Next(1, 100, 3);
    // Only the delivery is left as a candidate, so the index range is 0..0.
    random.Next(0, 0, 0);
    k->MonthlyQuest();
    EXPECT_EQ(k->GetMonthlyQuest(), 1);
}

TEST_F(Quest, AMonthWithoutCandidatesKeepsLastMonthsRequest) {
    auto k = WithQuests("1,1,納品,a,12,10,500,5,1,0,0\r\n");
    ASSERT_EQ(k->GetMonthlyQuest(), 1);
    items.goods[12].stock = 10;
    // SetQuest takes all ten wheat and marks the request done.
    ASSERT_TRUE(k->SetQuest());
    k->DataSet("date", 4, 1);  // month 2: the request allows month 1 only
    // In month 2 no request qualifies, so both the old request and its done flag survive, and
    // CheckQuest refuses.
    k->MonthlyQuest();
    EXPECT_EQ(k->GetMonthlyQuest(), 1);
    std::string message;
    bool unit = true;
    EXPECT_FALSE(k->CheckQuest(message, unit));
    EXPECT_EQ(message, "今月の依頼を済ませています");
}

TEST_F(Quest, AnnouncementAndDetails) {
    GoToMonth(1);
    random.Next(1, 100, 3);
    random.Next(0, 0, 0);
    kingdom.MonthlyQuest();
    ASSERT_EQ(kingdom.GetMonthlyQuest(), 9);
    EXPECT_EQ(kingdom.TurnQuestTips(), "王国から依頼「スライム退治」が来ました\r\n報酬は800エニスと10貢献ptです");
    EXPECT_EQ(kingdom.GetQuestDetail(2, 0), "1");
    EXPECT_EQ(kingdom.GetQuestDetail(8, 0), "1");
    EXPECT_EQ(kingdom.GetQuestDetail(4, 10), "1200");
    EXPECT_EQ(kingdom.GetQuestDetail(7, 2), "布の納品");
    EXPECT_EQ(kingdom.GetQuestDetail(9, 0), "");
    EXPECT_EQ(kingdom.GetQuestDetail(1, 99), "");
}

TEST_F(Quest, NoRequestYetAnswersEmpty) {
    // An empty request table leaves the request at 0, and every query answers empty or false.
    auto k = WithQuests("");
    EXPECT_EQ(k->GetMonthlyQuest(), 0);
    EXPECT_EQ(k->TurnQuestTips(), "");
    EXPECT_EQ(k->GetQuestDetail(8, 0), "");
    std::string message;
    bool unit = false;
    EXPECT_FALSE(k->CheckQuest(message, unit));
    EXPECT_FALSE(k->SetQuest());
}

TEST_F(Quest, DeliveryNoticeAndTaking) {
    random.Next(1, 100, 1);
    random.Next(0, 0, 0);
    kingdom.MonthlyQuest();
    ASSERT_EQ(kingdom.GetMonthlyQuest(), 1);  // 10 wheat
    // A stock of 9, one short of the ten requested, with the price of 120 that the notice prints.
    items.goods[12] = {"小麦", 0, 10, 120, 9};
    std::string message;
    bool unit = true;
    EXPECT_FALSE(kingdom.CheckQuest(message, unit));
    EXPECT_EQ(message,
              "今月の王国からの依頼は\r\n[麦の納品]です\r\n\r\n対価\r\n500エニス(税金がかかりません)\r\n5貢献pt\r\n"
              "現在、倉庫には9個あります\r\n小麦の価格は120エニスです\r\n\r\n商品の数量が足りません");
    EXPECT_FALSE(kingdom.SetQuest());  // too little stock: nothing is paid
    EXPECT_EQ(people.counters["money"], 0);
    items.goods[12].stock = 10;
    EXPECT_TRUE(kingdom.CheckQuest(message, unit));
    // CheckQuest writes unit as false for a delivery and as true for a subjugation.
    EXPECT_FALSE(unit);
    EXPECT_EQ(message.substr(message.size() - std::string("\r\n\r\n王国に納入しますか？").size()),
              "\r\n\r\n王国に納入しますか？");
    EXPECT_TRUE(kingdom.SetQuest());
    EXPECT_EQ(items.goods[12].stock, 0);
    EXPECT_EQ(people.counters["money"], 500);
    EXPECT_EQ(people.counters["curcontribution"], 5);
    EXPECT_EQ(people.counters["totalcontribution"], 5);
    EXPECT_TRUE(kingdom.QuestDone());
    EXPECT_FALSE(kingdom.SetQuest());
    EXPECT_EQ(people.counters["money"], 500);
}

TEST_F(Quest, SubjugationNotice) {
    random.Next(1, 100, 3);
    random.Next(0, 0, 0);
    kingdom.MonthlyQuest();
    std::string message;
    bool unit = false;
    EXPECT_TRUE(kingdom.CheckQuest(message, unit));
    EXPECT_TRUE(unit);
    EXPECT_EQ(message,
              "今月の王国からの依頼は\r\n[スライム退治]です\r\n\r\n成功報酬\r\n800エニス\r\n10貢献pt\r\n\r\n"
              "今出発すると、3週後に到着予定ですが、派遣しますか？");
    // Without anyone to send, CheckQuest refuses, yet SetQuest still marks the request taken
    // without paying.
    people.active_human = false;
    unit = false;
    EXPECT_FALSE(kingdom.CheckQuest(message, unit));
    EXPECT_EQ(message.substr(message.size() - std::string("派遣できる人物がいません").size()), "派遣できる人物がいません");
    EXPECT_TRUE(kingdom.SetQuest());  // marks it taken, pays nothing now
    EXPECT_EQ(people.counters["money"], 0);
    EXPECT_TRUE(kingdom.QuestDone());
    // A new request clears the flag.
    random.Next(1, 100, 1);
    random.Next(0, 0, 0);
    kingdom.MonthlyQuest();
    EXPECT_FALSE(kingdom.QuestDone());
}

}  // namespace
}  // namespace ruvo::test
