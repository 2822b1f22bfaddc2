// The economy driven through the interface the weekly turn uses, in the turn's order: one week
// in detail, and twenty scripted weeks whose save text a fresh manager loads and plays on from.

#include <gtest/gtest.h>

#include "economy/economy_fixture.h"
#include "foundation/save_text.h"

namespace ruvo::test {
namespace {

class WeekTest : public EconomyTest {};

// The neighbours' side of week `week`: a growing kingdom, the week's proposals, the buildings'
// points and the talents of the party.
void SetTheScene(int week, FakeKingdom& kingdom, FakePeople& people) {
    kingdom.population = 200 + 40 * week;
    kingdom.affluence = 20 + 3 * week;
    kingdom.science = 3;
    kingdom.contribution_levels = 9.5;
    kingdom.culture_levels = 7.25;
    people.occ_effects = {{1, 2}, {4, 1}, {7, 1}, {8, 1}};
    people.product_factors.clear();
    if (week % 4 == 0) people.product_factors = {{1, 1}, {8, -1}, {12, 1}};
    if (week % 5 == 0) people.product_factors = {{3, 2}, {13, -2}};
}

// One turn in the turn driver's order, then the player's actions until the next turn; returns
// every report of the turn.
std::string PlayWeek(int week, clsMngItem& item, FakeKingdom& kingdom, FakePeople& people) {
    SetTheScene(week, kingdom, people);
    ItemServices& economy = item;
    std::string reports = economy.TurnAutoSell();
    reports += "|" + economy.TurnTechnology();
    economy.TurnChangePrice();
    reports += "|" + economy.TurnContribution() + "|" + economy.TurnCulture();
    for (const auto& [id, amount] : {std::pair<int16_t, int32_t>{1, 14}, {3, 6}, {6, 9}, {12, 18}, {24, 11}}) {
        economy.ProduceAdd(id, amount);
    }
    economy.ProduceSub(1, 2);  // the material the smithy uses
    std::string overflow;
    reports += "|" + economy.TurnOverFlowAndNotPreservation(overflow) + "|" + overflow;

    switch (week % 7) {
        case 0: item.AddTechStart(static_cast<int16_t>(week < 10 ? 13 : 20)); break;
        case 1: item.AutoSellSetting(1, 60, static_cast<int16_t>(week), true, false, 0, 5); break;
        case 2: item.ItemAdd(static_cast<int16_t>(1 + week % 6)); break;
        case 3: {
            // The player invests the first item that fits the research, if any.
            const auto rows = item.GetResearchItemList();
            if (!rows.empty()) {
                item.TechnologyResearchAdd(item.GetSelectItemData(rows[0].Data(1), "投入"));
                item.ItemSub(std::stoi(rows[0].Data(10)));
            }
            break;
        }
        case 4: item.AddProductFactor(week % 13 + 1, week % 2 + 1, static_cast<int16_t>(week / 3 + 1)); break;
        case 5: item.AutoSellSetting(12, 10, 0, true, true, 0, 3); break;
        default:
            if (item.GetProduceDetail(3, 14) != "0") item.ProduceBuy(3, 4);
            item.DeleteTechStart(22);
            break;
    }
    return reports;
}

TEST_F(WeekTest, TwentyScriptedWeeksLoadIntoAFreshManagerAndPlayOnAlike) {
    NewGame("学者");
    for (int week = 1; week <= 20; ++week) PlayWeek(week, item, kingdom, people);
    const std::string saved = item.GetSaveData();
    // The run leaves something in every part that a new game leaves empty.
    EXPECT_GT(item.GetItemCount(), 0);
    EXPECT_FALSE(item.ResearchQueueIDs().empty());
    EXPECT_GT(item.ProductFactors().Count(), 0u);
    EXPECT_GT(item.GetTotalOpenTechnology(), 4) << "research gained technologies beyond the starting four";
    EXPECT_GT(item.PopulationPoints() + item.AffluencePoints(), 0);
    for (const std::string_view part : SplitText(saved, '/')) EXPECT_FALSE(part.empty()) << saved;

    EconomyWorld fresh;  // loaded with the tables, no game started
    fresh.item.SetSaveData(saved);
    EXPECT_EQ(fresh.item.GetSaveData(), saved);

    // The loaded economy plays on exactly like the one that was saved: the save holds it all.
    fresh.people.occupation = people.occupation;
    fresh.people.counters = people.counters;
    for (int week = 21; week <= 24; ++week) {
        const std::string expected = PlayWeek(week, item, kingdom, people);
        EXPECT_EQ(PlayWeek(week, fresh.item, fresh.kingdom, fresh.people), expected) << week;
        EXPECT_EQ(fresh.item.GetSaveData(), item.GetSaveData()) << week;
    }
}

TEST_F(WeekTest, LoadingOverARunningGameClearsItsItemsQueueAndFactors) {
    NewGame("騎士");
    const std::string new_game = item.GetSaveData();
    for (int week = 1; week <= 20; ++week) PlayWeek(week, item, kingdom, people);
    ASSERT_GT(item.GetItemCount(), 0);
    ASSERT_FALSE(item.ResearchQueueIDs().empty());
    ASSERT_GT(item.ProductFactors().Count(), 0u);

    item.SetSaveData(new_game);
    EXPECT_EQ(item.GetItemCount(), 0);
    EXPECT_TRUE(item.ResearchQueueIDs().empty());
    EXPECT_EQ(item.ProductFactors().Count(), 0u);
    EXPECT_EQ(item.GetSaveData(), new_game);
    EXPECT_TRUE(item.ItemAdd(1));
    EXPECT_EQ(item.HeldItems().At(0).Data(1), "0") << "serials start again from the loaded counter";
}

TEST_F(WeekTest, AWeekInTheTurnsOrder) {
    NewGame("農民");
    kingdom.population = 280;
    kingdom.culture_levels = 100;
    kingdom.contribution_levels = 50;
    ItemServices& economy = item;
    item.AutoSellSetting(1, 50, 10, true, false, 0, 0);
    economy.ProduceAdd(1, 30);
    item.AddTechStart(7);
    item.TechnologyResearchAdd(99);

    EXPECT_EQ(economy.TurnAutoSell(), "鉄鉱石を10個、自動売却しました(売り上げ1000エニス)");
    EXPECT_EQ(economy.TurnTechnology(), "技術[車輪]を獲得しました\r\n研究がアップしました");
    economy.TurnChangePrice();
    EXPECT_EQ(economy.GetProduceDetail(1, 13), "99");   // 10 sold against a price demand of 8: r 1.25
    EXPECT_EQ(economy.GetProduceDetail(24, 13), "34");  // nothing sold: h 3.333
    EXPECT_EQ(economy.TurnContribution(), "貢献ptが50に達したので、アイテム[鉄の剣]を貰いました");
    EXPECT_EQ(economy.TurnCulture(), "文化ptが100に達したので、アイテム[古文書]を貰いました");
    economy.ProduceAdd(24, 60);
    std::string overflow;
    EXPECT_EQ(economy.TurnOverFlowAndNotPreservation(overflow), "魚は保存できないので、40個を売却しました(売り上げ1360エニス)");
    EXPECT_EQ(overflow, "魚は10個が倉庫に入りきらなかったので破棄しました\r\n魚は10個が売れ残ったので破棄しました");
    EXPECT_EQ(economy.GetItemCount(), 2);
    EXPECT_TRUE(economy.CheckOpenTechnology(7));
    EXPECT_EQ(people.Counter("money"), 1000 + 1360);
    EXPECT_EQ(people.Counter("pay"), 100 + 136);
}

}  // namespace
}  // namespace ruvo::test
