// The weekly contribution and culture steps. Contribution rows: 50 鉄の剣, 120 宝石, 300 兜;
// culture rows: 100 古文書, 200 薬草.

#include <gtest/gtest.h>

#include "economy/economy_fixture.h"

namespace ruvo::test {
namespace {

class RewardsTest : public EconomyTest {};

TEST_F(RewardsTest, TheWeeksGainAndTheOriginBonus) {
    struct Case {
        double buildings;
        int16_t talents;
        const char* origin;
        int32_t contribution;
        int32_t culture;
    };
    // Each row sets one level for both contribution and culture buildings, one talent value for
    // effects 7 and 8, and an origin. It then gives the expected weekly gain of each counter. At
    // 12.6 levels and talent 2, 孤児 gains 14 in both; 騎士 lifts only contribution, to 16, and 遊び人
    // lifts only culture, to 16. The 騎士 rows show the bonus is still 0 at 4 levels and is 1 at
    // both 5 and 9.
    const Case cases[] = {
        {0, 0, "孤児", 0, 0},     {12.6, 2, "孤児", 14, 14}, {12.6, 2, "騎士", 16, 14},
        {12.6, 2, "遊び人", 14, 16}, {4, 0, "騎士", 4, 4},     {5, 0, "騎士", 6, 5},
        {9, 0, "騎士", 10, 9},    {15, 0, "遊び人", 15, 18},
    };
    for (const Case& c : cases) {
        // Counters are cleared for each row, so every gain is measured from zero rather than added
        // onto the row before.
        people.counters = {};
        people.occupation = c.origin;
        kingdom.contribution_levels = c.buildings;
        kingdom.culture_levels = c.buildings;
        people.occ_effects = {{7, c.talents}, {8, c.talents}};
        item.TurnContribution();
        EXPECT_EQ(people.Counter("totalcontribution"), c.contribution) << c.buildings << c.origin;
        EXPECT_EQ(people.Counter("curcontribution"), c.contribution) << c.buildings << c.origin;
        EXPECT_EQ(people.Counter("culture"), 0) << "the contribution step leaves culture alone";
        // Culture is checked after the contribution step has run, so each step is shown to leave
        // the other's counters alone.
        item.TurnCulture();
        EXPECT_EQ(people.Counter("culture"), c.culture) << c.buildings << c.origin;
        EXPECT_EQ(people.Counter("totalcontribution"), c.contribution);
    }
}

TEST_F(RewardsTest, ThresholdsReachedHandOutTheirItemsOnce) {
    // The week's gain at 14 levels lifts the total of 36 onto the first row's threshold of 50.
    kingdom.contribution_levels = 14;
    people.counters["totalcontribution"] = 36;
    EXPECT_EQ(item.TurnContribution(), "貢献ptが50に達したので、アイテム[鉄の剣]を貰いました");  // equality reaches it
    EXPECT_EQ(item.GetItemCount(), 1);
    // 110 plus the week's gain passes 120, so only the 宝石 row is new; 鉄の剣 was handed out already.
    people.counters["totalcontribution"] = 110;
    EXPECT_EQ(item.TurnContribution(), "貢献ptが120に達したので、アイテム[宝石]を貰いました");
    // With no gain the total stays between the given rows and 300, so no row is reached.
    kingdom.contribution_levels = 0;
    EXPECT_EQ(item.TurnContribution(), "") << "a row is given only once";
    people.counters["totalcontribution"] = 0;
    // After NewGame every row can be given again, and one week past 300 hands out all three,
    // joined by \r\n in threshold order.
    kingdom.contribution_levels = 400;
    NewGame("孤児");
    EXPECT_EQ(item.TurnContribution(),
              "貢献ptが50に達したので、アイテム[鉄の剣]を貰いました\r\n貢献ptが120に達したので、アイテム[宝石]を貰いました\r\n"
              "貢献ptが300に達したので、アイテム[兜]を貰いました");
}

TEST_F(RewardsTest, CultureRewards) {
    kingdom.culture_levels = 150;
    // The first week passes only the 100 row and the second week passes the 200 row, so each call
    // reports just the row it newly reached.
    EXPECT_EQ(item.TurnCulture(), "文化ptが100に達したので、アイテム[古文書]を貰いました");
    EXPECT_EQ(item.TurnCulture(), "文化ptが200に達したので、アイテム[薬草]を貰いました");
    // At(1) is the 200 row; its flag marks it as given.
    EXPECT_TRUE(item.CultureRewards().At(1).PropFLG());
}

TEST_F(RewardsTest, ARewardThatCannotBeHeldWaitsForALaterWeek) {
    // A hundred held items leave no room, so the reward cannot be kept this week.
    for (int i = 0; i < 100; ++i) item.ItemAdd(3);
    kingdom.culture_levels = 100;
    EXPECT_EQ(item.TurnCulture(), "") << "no line claims an item that was not kept";
    EXPECT_FALSE(item.CultureRewards().At(0).PropFLG());
    EXPECT_EQ(item.GetItemCount(), 100);
    // Freeing one place is enough: the total already past 100 hands out the waiting row with no
    // further gain.
    item.ItemSub(0);
    kingdom.culture_levels = 0;
    EXPECT_EQ(item.TurnCulture(), "文化ptが100に達したので、アイテム[古文書]を貰いました");
    EXPECT_TRUE(item.CultureRewards().At(0).PropFLG());
}

}  // namespace
}  // namespace ruvo::test
