// How a week of the real game ends: the pay charged exactly, bankruptcy one unit short, and the
// report filter on a real week.

#include <gtest/gtest.h>

#include "support/game_fixture.h"
#include "support/scripted_player.h"

namespace ruvo::game_test {
namespace {

// A game in its third week with `pay` due and `money` in hand.
std::unique_ptr<HeadlessGame> GameOwing(int32_t money, int32_t pay) {
    auto game = NewFixtureGame(77);
    game->RunWeek();
    game->RunWeek();
    clsMngHuman& people = game->Session().People();
    people.DataSet("pay", people.DataGetAsLong("pay"), 3);
    people.DataSet("pay", pay, 1);
    people.DataSet("money", people.DataGetAsLong("money"), 3);
    people.DataSet("money", money, 1);
    return game;
}

TEST(WeekEndings, MoneyExactlyEqualToThePayContinuesOneShortIsBankrupt) {
    struct Case {
        int32_t money;
        int32_t pay;
        TurnEnding ending;
    };
    for (const Case c : {Case{500, 500, TurnEnding::kCompleted}, Case{499, 500, TurnEnding::kBankrupt},
                         Case{0, 0, TurnEnding::kCompleted}, Case{0, 1, TurnEnding::kBankrupt}}) {
        SCOPED_TRACE(std::to_string(c.money) + "/" + std::to_string(c.pay));
        auto game = GameOwing(c.money, c.pay);
        const std::string date = game->Session().Kingdom().DataGet("date");
        EXPECT_EQ(game->RunWeek(), c.ending);
        clsMngHuman& people = game->Session().People();
        if (c.ending == TurnEnding::kBankrupt) {
            EXPECT_EQ(game->Messages().Notices(),
                      std::vector<std::string>{"支払いができません\r\nアレンは破産しました\r\nタイトルに戻ります"});
            EXPECT_EQ(game->Session().Kingdom().DataGet("date"), date) << "the date does not move";
            EXPECT_EQ(people.DataGetAsLong("money"), c.money) << "nothing is paid";
            EXPECT_EQ(game->AutoSaveBody().find(",Ending") != std::string::npos, true);  // the earlier weeks' save
            EXPECT_EQ(game->Turn().GetLOG().find("オートセーブ"), std::string::npos);
        } else {
            EXPECT_TRUE(game->Messages().Notices().empty());
            EXPECT_NE(game->Session().Kingdom().DataGet("date"), date);
        }
        EXPECT_FALSE(game->Turn().PropLoop());
    }
}

TEST(WeekEndings, WithEveryReportSwitchOffOnlyAlwaysShownLinesAreShown) {
    auto game = NewFixtureGame(20240607);
    ScriptedPlayer player(game->Session());
    for (int kind = 0; kind <= 23; ++kind) game->Settings().Data("Report" + std::to_string(kind), "0");
    std::string full;
    std::string shown;
    for (int32_t week = 0; week < 30; ++week) {
        player.BeforeWeek(week);
        game->RunWeek();
        full += game->Turn().GetLOG() + "\r\n";
        shown += game->Turn().GetLimitLOG() + "\r\n";
        // Every shown report went onto the panel, in order, and is in the full log.
        std::string panel;
        for (const std::string& text : game->Screen().Panel()) panel += (panel.empty() ? "" : "\r\n") + text;
        EXPECT_EQ(panel, game->Turn().GetLimitLOG());
    }
    // The action reports are all hidden; the always-shown ones are not.
    for (const char* hidden : {"探索", "捜索", "傭兵"}) {
        EXPECT_NE(full.find(hidden), std::string::npos) << hidden;
        EXPECT_EQ(shown.find(hidden), std::string::npos) << hidden;
    }
    for (const char* always : {"王国から依頼", "オートセーブをしています"}) {
        EXPECT_NE(shown.find(always), std::string::npos) << always;
    }
}

// The log of the week that ended the game, its last line and its notice.
void ExpectDeathEnding(HeadlessGame& game, const std::string& last_line, const std::string& notice) {
    EXPECT_EQ(game.Messages().Notices(), std::vector<std::string>{notice});
    EXPECT_EQ(game.Turn().LastEnding(), TurnEnding::kDead);
    EXPECT_FALSE(game.Turn().PropLoop());
    // The week's death lines were the last reported; nothing after them ran.
    const std::string& log = game.Turn().GetLOG();
    EXPECT_TRUE(log.ends_with(last_line)) << log;
    EXPECT_EQ(log.find("オートセーブをしています"), std::string::npos) << log;
}

TEST(WeekEndings, ThePlayerDyingInBattleEndsTheGame) {
    // Under this seed the player's own exploring party loses a fight in the 39th week.
    auto game = NewFixtureGame(43);
    ScriptedPlayer player(game->Session());
    TurnEnding ending = TurnEnding::kCompleted;
    int32_t week = 0;
    for (; week < 60 && ending == TurnEnding::kCompleted; ++week) {
        player.BeforeWeek(week);
        ending = game->RunWeek();
    }
    EXPECT_EQ(week, 39);
    ExpectDeathEnding(*game, "アレンが戦死しました", "アレンはモンスターとの戦いで命を落としました");
}

TEST(WeekEndings, ThePlayerDyingOfOldAgeEndsTheGame) {
    auto game = NewFixtureGame(5);
    game->RunWeek();
    // The player's own record ("name;age;occupation") is the people section's sixth part: make
    // the player far older than any lifespan.
    std::string body = game->Session().GetSaveBody();
    const std::size_t people_at = body.find(',', body.find(',') + 1) + 1;
    const std::size_t record = body.find("/アレン;", people_at) + 1;
    const std::size_t age_at = body.find(';', record) + 1;
    const std::size_t age_end = body.find(';', age_at);
    body.replace(age_at, age_end - age_at, "200");
    ASSERT_TRUE(game->Session().SetSaveBody(body));
    const std::string date = game->Session().Kingdom().DataGet("date");

    EXPECT_EQ(game->RunWeek(), TurnEnding::kDead);
    ExpectDeathEnding(*game, "アレンが寿命で亡くなりました", "アレンの寿命は尽きました");
    EXPECT_NE(game->Session().Kingdom().DataGet("date"), date) << "death comes after the calendar moved";
}

}  // namespace
}  // namespace ruvo::game_test
