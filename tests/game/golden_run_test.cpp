// A hundred weeks of a new game under one seed, with a player who acts every week: the full logs,
// the prices and the closing line must match the kept golden text exactly, run after run.
// Set RUVO_UPDATE_GOLDEN=1 to write the golden file anew after a deliberate change of the rules.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/game_fixture.h"
#include "support/scripted_player.h"

namespace ruvo::game_test {
namespace {

constexpr uint32_t kGoldenSeed = 20240607;
constexpr int32_t kGoldenWeeks = 100;
const std::string kGoldenFile = std::string(RUVO_TEST_DATA_DIR) + "/../../golden/scripted_100_weeks.txt";

// Each week: its heading, what the player ordered, the full log, and the goods' prices after it.
std::string GoldenRun() {
    auto game = NewFixtureGame(kGoldenSeed);
    ScriptedPlayer player(game->Session());
    std::string text;
    WeekRunResult result;
    for (int32_t week = 0; week < kGoldenWeeks; ++week) {
        player.BeforeWeek(week);
        std::string log;
        const WeekRunResult one = RunWeeks(*game, 1, log);
        text += log;
        result.weeks += one.weeks;
        result.ending = one.ending;
        std::string prices = "価格";
        for (const clsProduce& goods : game->Session().Items().ProduceRecords()) {
            prices += " " + game->Session().Items().GetProduceDetail(goods.PropID(), 13);
        }
        text += prices + "\n";
        if (one.ending != TurnEnding::kCompleted) break;
    }
    return text + WeekRunSummary(*game, result) + "\n";
}

TEST(GoldenRun, AHundredWeeksGiveTheKeptLogEveryTime) {
    const std::string first = GoldenRun();
    EXPECT_EQ(first, GoldenRun()) << "two runs under one seed differ";

    if (std::getenv("RUVO_UPDATE_GOLDEN") != nullptr) {
        std::ofstream(kGoldenFile, std::ios::binary) << first;
        GTEST_SKIP() << "golden file written";
    }
    std::ifstream in(kGoldenFile, std::ios::binary);
    ASSERT_TRUE(in.good()) << kGoldenFile;
    std::stringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(first, kept.str());

    // What the hundred weeks must show to be worth keeping.
    for (const char* expected : {"を発見しました", "王国から依頼", "王国暦2年になりました", "オートセーブをしています"}) {
        EXPECT_NE(first.find(expected), std::string::npos) << expected;
    }
}

}  // namespace
}  // namespace ruvo::game_test
