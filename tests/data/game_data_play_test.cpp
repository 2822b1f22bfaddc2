// The game's own tables played through the headless game: an idle kingdom of every origin runs
// for years with every week completing, a request chosen for every month and every price inside
// its bounds. A table change that stalls a turn or leaves a month without a request shows here.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "foundation/numbers.h"
#include "game/game_session_headless.h"
#include "tools/table_packing.h"

namespace ruvo::test {
namespace {

constexpr std::array<const char*, 10> kOrigins = {"孤児", "農民", "兵士", "漁師", "遊び人",
                                                  "職人", "猟師", "商人", "学者", "騎士"};

// Whether the month's request is one the month's choice may give: its month bit is set, and a
// delivery is of the rank asked of the player (its rank + 1, at most 7), a hunt of its rank or below.
bool ChosenForThisMonth(GameSession& session) {
    clsMngKingdom& kingdom = session.Kingdom();
    if (kingdom.GetMonthlyQuest() < 1) return false;
    const clsQuest& quest = kingdom.Quests().Item(IdKey(kingdom.GetMonthlyQuest()));
    const int32_t rank = session.People().DataGetAsLong("rank");
    const bool rank_fits = quest.PropQuestType() == "納品" ? quest.PropRank() == std::min(rank + 1, 7)
                                                           : quest.PropRank() <= rank;
    return rank_fits && ((quest.PropMonth() >> (kingdom.GetMonth() - 1)) & 1) != 0;
}

TEST(GameDataPlay, EveryOriginRunsIdleYearsWithARequestEveryMonthAndPricesInBounds) {
    const GameTables tables = tools::ReadTableFolder(RUVO_TABLE_SOURCES);
    for (const char* origin : kOrigins) {
        SCOPED_TRACE(origin);
        HeadlessGame game(1);
        game.LoadTables(tables);
        game.NewGame(origin, "ルヴォ");
        for (int32_t week = 1; week <= 480; ++week) {
            ASSERT_EQ(game.RunWeek(), TurnEnding::kCompleted) << "week " << week;
            ASSERT_TRUE(ChosenForThisMonth(game.Session()))
                << "week " << week << ": request " << game.Session().Kingdom().GetMonthlyQuest();
            for (const clsProduce& goods : game.Session().Items().ProduceRecords()) {
                ASSERT_GE(goods.PropCurPrice(), goods.PropMinPrice()) << goods.PropName() << ", week " << week;
                ASSERT_LE(goods.PropCurPrice(), goods.PropMaxPrice()) << goods.PropName() << ", week " << week;
            }
        }
    }
}

}  // namespace
}  // namespace ruvo::test
