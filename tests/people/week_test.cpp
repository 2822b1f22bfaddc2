// One whole week of the people, called in the turn's order, with every draw scripted: two
// searchers, a recruiter, an explorer who dies in a fight, a proposal charge, a promotion and
// the level-ups, each with its exact report text.

#include "people_fixture.h"

namespace ruvo::test {
namespace {

class WeekTest : public PeopleTest {};

TEST_F(WeekTest, ScriptedWeekReportsExactly) {
    NewGame("騎士");  // rank 3: up to four hired people
    people.AddTalent(1);       // アラン: recruiter
    people.AddTalent(2);       // ベティ: explorer
    people.AddTalent(3);       // カール: second searcher
    people.AddAppearHuman(4);  // ドーラ, found in an earlier week
    random.Draw(100, 0, 100);
    int32_t logic = 130;
    people.AddHumanExp(0, 3, logic);  // the player's logic at 230, 10 short of level 3
    random.Draw(100, 0, 100);
    int32_t charm = 100;
    people.AddHumanExp(1, 4, charm);  // アラン's charm at 200
    people.DataSet("culture", 30, 1);
    people.DataSet("totalcontribution", 600, 1);
    people.DataSet("curcontribution", 50, 1);
    people.AddProposal(1, true);
    kingdom.year = 3;
    kingdom.open_tiles = 20;
    kingdom.area_names[2] = "ルイン平原";
    kingdom.difficulty[2] = "2";
    kingdom.tiles[{2, 3, 4}] = {{1, 1}};
    battle.formations[1] = {3, 30};
    battle.AddParty(2, 1, 80);
    main_window.party_after = 0;
    main_window.monster_after = 40;
    weekly.SetData(10);

    random.Draw(25, 1, 25);
    ASSERT_TRUE(people.AddAction(0, 1, ""));
    random.Draw(25, 1, 25);
    ASSERT_TRUE(people.AddAction(3, 1, ""));
    random.Draw(15, 1, 25);
    ASSERT_TRUE(people.AddAction(1, 2, "4"));
    random.Draw(13, 1, 25);
    ASSERT_TRUE(people.AddAction(2, 3, "2:3:4"));
    ASSERT_EQ(random.Pending(), 0u);

    // The week's draws, in the order the rules make them.
    NoBonusExp();                          // search: the player finds エリク, logic 50
    NoBonusExp();                          // search: カール finds nobody, logic 5
    NoBonusExp();                          // recruiting: アラン hires ドーラ, charm 50
    NoBonusExp();                          // exploration: ベティ's physical 10
    random.Draw(80, 0, 100);               // idle training: ドーラ, hired this week, trains charm
    NoBonusExp();

    std::string items_text;
    people.RecordingStart();
    const std::string search = people.Action(1, items_text);
    const std::string recruiting = people.Action(2, items_text);
    const std::string mercenaries = people.Action(5, items_text);
    const std::string construction = people.Action(4, items_text);
    const std::string exploration = people.Action(3, items_text);
    const std::string subjugation = people.Action(6, items_text);
    std::string deaths;
    int16_t cause = 0;
    const bool player_died = people.TurnDead(deaths, cause);
    const std::string proposal = people.TurnProposalCheck();
    std::string promotion;
    const bool promoted = people.TurnAdventurerRank(promotion);
    const std::string level_ups = people.RecordingEnd();

    EXPECT_EQ(search, "ルヴォが捜索をし、エリクを見つけました\r\n"
                      "カールが捜索をしましたが、有能な人物は見つかりませんでした\r\n"
                      "今年はもう見つからないかもしれません");
    EXPECT_EQ(recruiting, "アランがドーラの登用に成功しました");
    EXPECT_EQ(mercenaries, "");
    EXPECT_EQ(construction, "");
    EXPECT_EQ(exploration, "ベティ隊はモンスターに遭遇しました\r\nベティ隊はモンスターに敗れて、死亡しました");
    EXPECT_EQ(items_text, "");
    EXPECT_EQ(subjugation, "");
    EXPECT_FALSE(player_died);
    EXPECT_EQ(deaths, "ベティが戦死しました");
    EXPECT_EQ(proposal, "王国に提言しました(30貢献pt消費)");
    EXPECT_TRUE(promoted);
    EXPECT_EQ(promotion, "ルヴォは達人になりました");
    EXPECT_EQ(level_ups, "ルヴォがレベルアップ\r\n論理2→3\r\nアランがレベルアップ\r\n魅力2→3");

    EXPECT_EQ(random.Pending(), 0u);
    EXPECT_EQ(random.Overdrawn(), 0);
    EXPECT_EQ(people.DataGetAsLong("curcontribution"), 20);
    EXPECT_EQ(people.PlayerRank(), 4);
    EXPECT_TRUE(Person(2).PropDead());
    EXPECT_TRUE(people.AppearHumans().Contains("ID5"));
    EXPECT_FALSE(people.AppearHumans().Contains("ID4"));
    EXPECT_EQ(people.DataGet("human"), "4/4/6");  // everyone idle again; cap 5 at rank 4
    EXPECT_EQ(kingdom.tile_research.at(0).second, 4);
    EXPECT_EQ(main_window.opened.size(), 1u);
}

}  // namespace
}  // namespace ruvo::test
