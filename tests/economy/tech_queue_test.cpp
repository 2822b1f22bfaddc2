// The research queue and the tree's queries. In the fixture 灌漑 (13) needs 製鉄 (14) and 石工 (15),
// 製鉄 needs 精錬 (16); 航海 (20) needs 造船 (21) and 天測 (22), and 天測 needs 造船 too.

#include <gtest/gtest.h>

#include "economy/economy_fixture.h"

namespace ruvo::test {
namespace {

using Queue = std::vector<int16_t>;

// Adds nothing to the economy fixture, so each test starts from the fixture's state and drives its
// item manager and fake kingdom directly.
class TechQueueTest : public EconomyTest {};

// Only missing prerequisites are queued. For 13 from an empty queue the first level is 14 and 15
// and the deeper one is 16, which gives 16, 15, 14, 13. With 14 chosen first the queue is 16, 14,
// so choosing 13 adds only 15 before itself.
TEST_F(TechQueueTest, ChoosingQueuesTheMissingPrerequisitesInFront) {
    struct Case {
        Queue before;  // chosen one by one first
        int16_t chosen;
        Queue after;
    };
    // Id 0 queues nothing. Technology 24 has nothing missing, so it simply goes after 1. Choosing
    // 14 while 13 is queued changes nothing because 14 is already there.
    const Case cases[] = {
        {{}, 13, {16, 15, 14, 13}},          // deeper levels in front, a level in reverse
        {{14}, 13, {16, 14, 15, 13}},        // 製鉄 already queued keeps its place
        {{}, 20, {22, 21, 20}},              // 天測 ahead of 造船 although it needs it
        {{13}, 13, {16, 15, 14, 13}},        // already queued: nothing changes
        {{13}, 14, {16, 15, 14, 13}},
        {{}, 0, {}},
        {{1}, 24, {1, 24}},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty queue, so an earlier case's entries never leak into the
        // next one.
        item.SelectTechClear();
        for (const int16_t id : c.before) item.AddTechStart(id);
        item.AddTechStart(c.chosen);
        EXPECT_EQ(item.ResearchQueueIDs(), c.after) << c.chosen;
    }
}

TEST_F(TechQueueTest, AnAcquiredTechnologyIsNotQueuedNorAreAcquiredPrerequisites) {
    NewGame("農民");
    // Technology 1 is already held in this new game, so choosing it queues nothing.
    item.AddTechStart(1);
    EXPECT_TRUE(item.ResearchQueueIDs().empty());
    item.AddTechStart(16);
    // 150 is exactly 精錬's cost (see the tips test), so one turn acquires it and 13 later needs
    // only 15 and 14.
    item.TechnologyResearchAdd(150);
    item.TurnTechnology();
    item.AddTechStart(13);
    EXPECT_EQ(item.ResearchQueueIDs(), (Queue{15, 14, 13}));
}

TEST_F(TechQueueTest, RemovingTakesTheQueuedDependentsAlong) {
    item.AddTechStart(13);  // 16 15 14 13
    item.AddTechStart(1);
    // Removing 16 also removes 14 and 13, which depend on it through 14. The unrelated 1 and the
    // independent 15 stay.
    item.DeleteTechStart(16);
    EXPECT_EQ(item.ResearchQueueIDs(), (Queue{15, 1}));
    item.DeleteTechStart(14);  // not queued: nothing changes
    EXPECT_EQ(item.ResearchQueueIDs(), (Queue{15, 1}));

    item.SelectTechClear();
    item.AddTechStart(20);  // 22 21 20
    // 22 and 20 both need 21, so removing it empties the queue.
    item.DeleteTechStart(21);
    EXPECT_TRUE(item.ResearchQueueIDs().empty());

    item.AddTechStart(20);
    // Removing the chosen technology keeps the prerequisites that were queued for it.
    item.DeleteTechStart(20);
    EXPECT_EQ(item.ResearchQueueIDs(), (Queue{22, 21}));
}

TEST_F(TechQueueTest, QueueText) {
    // Names are joined with ⇒ in queue order, and an empty queue gives an empty string.
    EXPECT_EQ(item.GetSelectTechName(), "");
    item.AddTechStart(1);
    EXPECT_EQ(item.GetSelectTechName(), "農業");
    item.AddTechStart(7);
    EXPECT_EQ(item.GetSelectTechName(), "農業⇒車輪");
}

TEST_F(TechQueueTest, TilePictureRowFollowsTheState) {
    int16_t left = -1;
    int16_t top = -1;
    // The return value moves with the state: 0 when not queued, 25 once queued, 75 once acquired.
    // left and top always receive the tile's position.
    EXPECT_EQ(item.GetTechImage(16, left, top), 0);
    EXPECT_EQ(left, 10);
    EXPECT_EQ(top, 160);
    item.AddTechStart(16);
    EXPECT_EQ(item.GetTechImage(16, left, top), 25);
    item.TechnologyResearchAdd(150);
    item.TurnTechnology();
    EXPECT_EQ(item.GetTechImage(16, left, top), 75);
}

// 農業's tile covers x 10..130 and y 10..35 with both edges included. At y 35 it overlaps 探索術, and
// the earlier tile is the one reported.
TEST_F(TechQueueTest, HitTestIncludesBothEdgesAndTheFirstTileWins) {
    struct Case {
        int32_t x;
        int32_t y;
        int16_t id;
    };
    // 農業 at (10, 10), 探索術 at (10, 35) overlapping at y 35, 漁業 at (10, 40).
    const Case cases[] = {
        {10, 10, 1}, {130, 34, 1}, {131, 34, 0}, {9, 20, 0}, {50, 35, 1},
        {50, 36, 24}, {50, 40, 4}, {140, 10, 2}, {135, 20, 0}, {0, 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(item.GetMouseTechIndex(c.x, c.y), c.id) << c.x << "," << c.y;
}

TEST_F(TechQueueTest, TipsListTypeProgressEffectsMaterialsBuildings) {
    // Each building listed for the technology adds one line at the end of the tip.
    kingdom.buildings_of_tech[16] = {"製鉄所", "鋳造所"};
    EXPECT_EQ(item.GetTechTips(16),
              "技術タイプ　鉱物\r\n研究値　0/150\r\n収穫量アップ\r\n生産量アップ\r\n鉄鉱石の可視化\r\n鉄の可視化\r\n"
              "製鉄所を建設可能\r\n鋳造所を建設可能");
    EXPECT_EQ(item.GetTechTips(24), "技術タイプ　学術\r\n研究値　0/100\r\n探索で資金獲得");
    // Id 0 has no tip at all.
    EXPECT_EQ(item.GetTechTips(0), "");
    EXPECT_EQ(item.GetTechName(22), "天測");
}

TEST_F(TechQueueTest, FrontSelectionPutsPrerequisitesAheadOfEverything) {
    item.AddTechStart(1);
    // With false, the missing prerequisites jump ahead of the existing 1, while 13 itself still
    // goes after it.
    item.SelectTech(13, false);
    EXPECT_EQ(item.ResearchQueueIDs(), (Queue{16, 15, 14, 1, 13}));
}

TEST_F(TechQueueTest, SelectionWithAPrerequisiteTest) {
    std::string message;
    // Only direct prerequisites are checked and listed, one line each, and a refusal queues
    // nothing. 16 is not named because it is not a direct prerequisite of 13.
    EXPECT_FALSE(item.CheckSelectTechAdd(13, message));
    EXPECT_EQ(message, "製鉄は獲得も、選択もされていません\r\n石工は獲得も、選択もされていません");
    EXPECT_TRUE(item.ResearchQueueIDs().empty());
    message = "前";
    // Success leaves the message untouched and appends the technology.
    EXPECT_TRUE(item.CheckSelectTechAdd(15, message));
    EXPECT_EQ(message, "前");
    EXPECT_FALSE(item.CheckSelectTechAdd(15, message)) << "already queued";
    item.AddTechStart(14);
    EXPECT_TRUE(item.CheckSelectTechAdd(13, message));
    // 14 brought 16 in ahead of itself. 13 is then appended alone, since every prerequisite is
    // already present.
    EXPECT_EQ(item.ResearchQueueIDs(), (Queue{15, 16, 14, 13}));
}

}  // namespace
}  // namespace ruvo::test
