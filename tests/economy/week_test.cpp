// One week of the economy driven through the interface the weekly turn uses, in the turn's order.

#include <gtest/gtest.h>

#include "economy/economy_fixture.h"

namespace ruvo::test {
namespace {

class WeekTest : public EconomyTest {};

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
