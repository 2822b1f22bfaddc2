/*
 * Exercises the battle manager through the BattleManagerTest fixture: loading the formation and
 * monster tables, formation queries, new-game setup by origin, the weekly research step that grows
 * five sums and invents formations, parties kept by leader, monster units and the slash-separated
 * save text. Each test drives manager_ and reads the result back through its queries, while
 * kingdom_ and people_ supply building levels, area monsters and status levels, and
 * SetWeeklyRandom fixes the weekly random value. Refusal tests check both the thrown error and
 * that state read back through Lines, OpenLines or GetSaveData is unchanged.
 */
#include "battle/mng_battle.h"

#include <gtest/gtest.h>

#include <cmath>

#include "battle_fixture.h"
#include "foundation/errors.h"
#include "foundation/save_text.h"

namespace ruvo {
namespace {

using battle_test::BattleManagerTest;
using battle_test::Party;

// Names of the formations whose open flag is set, in table order, so a test can compare the whole
// open set as one vector.
std::vector<std::string> OpenLines(const clsMngBattle& manager) {
    std::vector<std::string> open;
    for (const clsLine& line : manager.Lines()) {
        if (line.PropOpenFLG()) open.push_back(line.PropLineName());
    }
    return open;
}

// --- Loading ------------------------------------------------------------------------------------

TEST_F(BattleManagerTest, LoadsThirteenFormationsAndTheMonsters) {
    // Unknown IDs make the name lookups throw KeyNotFound, unlike the formation queries further
    // down, which answer 0 or nothing.
    EXPECT_EQ(manager_.Lines().Count(), 13u);
    EXPECT_EQ(manager_.Monsters().Count(), 7u);
    EXPECT_EQ(manager_.GetLineName(3), "強襲陣");
    EXPECT_EQ(manager_.GetMonsterName(7), "赤龍");
    EXPECT_EQ(manager_.GetMonsterItem(2), 3);
    EXPECT_EQ(manager_.GetMonsterItem(1), 0);
    EXPECT_THROW(manager_.GetMonsterName(99), KeyNotFound);
    EXPECT_THROW(manager_.GetLineName(14), KeyNotFound);
}

TEST_F(BattleManagerTest, OtherTablesAreIgnoredAndCRLFOrLFLinesBothLoad) {
    // Table number 4 is not one the manager loads, so even garbage leaves the formations as they
    // were.
    manager_.SetData(4, "garbage");
    EXPECT_EQ(manager_.Lines().Count(), 13u);
    // Loading table 9 replaces the whole monster list: blank lines and both CRLF and bare LF
    // endings are accepted, leaving two monsters where there were seven.
    manager_.SetData(9, "\r\n1,スライム,1,8,6,1,0\n\r\n2,ゾンビ,2,12,10,1,3\r\n");
    EXPECT_EQ(manager_.Monsters().Count(), 2u);
}

// The fixture's formation table with one line replaced or dropped.
std::string FormationsWith(int index, const std::string& replacement) {
    // Trailing CRs are trimmed and blank lines dropped, so the index counts only real formation
    // lines from 0; index 12 is the thirteenth formation.
    const std::string table = battle_test::FormationTable();
    std::vector<std::string> lines;
    for (const auto piece : SplitText(table, '\n')) {
        std::string line(piece);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(line);
    }
    std::string result;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        // An empty replacement drops that line altogether, and every kept line is written back
        // with CRLF.
        const std::string& line = i == index ? replacement : lines[i];
        if (!line.empty()) result += line + "\r\n";
    }
    return result;
}

TEST_F(BattleManagerTest, FormationTableThatBreaksTheRulesIsRefusedAndNothingChanges) {
    // Opening three formations first lets the check after each refusal show that open flags also
    // survive a refused table.
    manager_.DataInit("騎士");
    struct Case { std::string table; const char* field; };
    // Dropping the thirteenth line, giving it ID 14 or repeating ID 12 all fail on ID; renaming
    // one of the first three formations fails on LineName; a Defense of 0 fails on Defense.
    const Case cases[] = {
        {FormationsWith(12, ""), "ID"},                                                             // 12 formations
        {FormationsWith(12, "14,騎馬陣,40,22,80,30,4,4,3,1,1,4,1,1,2000,300,0,0,400,10,31,24,12,False"), "ID"},
        {FormationsWith(12, "12,騎馬陣,40,22,80,30,4,4,3,1,1,4,1,1,2000,300,0,0,400,10,31,24,12,False"), "ID"},
        {FormationsWith(0, "1,無の陣,10,10,10,0,3,3,2,2,2,2,1,2,0,0,0,0,0,20,0,0,0,True"), "LineName"},
        {FormationsWith(1, "2,防壁,12,20,20,5,3,3,4,2,3,2,1,3,30,0,0,0,0,18,3,8,1,False"), "LineName"},
        {FormationsWith(2, "3,強襲,22,12,25,5,4,3,2,1,2,3,1,2,40,20,0,0,0,16,4,10,2,False"), "LineName"},
        {FormationsWith(4, "5,魚鱗陣,20,0,30,10,3,3,4,3,3,2,2,3,80,30,30,0,0,15,12,12,4,False"), "Defense"},
    };
    for (const Case& c : cases) {
        try {
            manager_.SetData(5, c.table);
            ADD_FAILURE() << "loaded a broken table (" << c.field << ")";
        } catch (const TableError& error) {
            EXPECT_EQ(error.table(), 5);
            // The reported field must start with the expected name, not merely contain it.
            EXPECT_EQ(error.field().find(c.field), 0u) << error.what();
        }
        // Each refusal leaves all 13 formations and the three open ones exactly as before.
        EXPECT_EQ(manager_.Lines().Count(), 13u);
        EXPECT_EQ(OpenLines(manager_), (std::vector<std::string>{"無陣", "防壁陣", "強襲陣"}));
    }
}

TEST_F(BattleManagerTest, MonsterTableThatBreaksTheRulesIsRefused) {
    // Each table breaks one rule: a repeated number, a name with no monster picture, a Defense of
    // 0.
    const char* tables[] = {
        "1,スライム,1,8,6,1,0\r\n1,ゾンビ,2,12,10,1,3",  // repeated number
        "1,スライム,1,8,6,1,0\r\n2,ドラゴン,2,12,10,1,3",  // no such picture
        "1,スライム,1,8,0,1,0",                           // Defense 0
    };
    for (const char* table : tables) {
        EXPECT_THROW(manager_.SetData(9, table), TableError) << table;
        // After every refusal the fixture's seven monsters are still loaded.
        EXPECT_EQ(manager_.Monsters().Count(), 7u);
    }
}

// --- Formation queries --------------------------------------------------------------------------

TEST_F(BattleManagerTest, FormationQueriesAnswerNothingForUnknownFormations) {
    // GetLineDetail takes formation ID, kind and data: kind 2 is Defense and kind 5 with data 3 is
    // the fitness on land type 3, as the record tests show; an unknown ID gives 0.
    EXPECT_EQ(manager_.GetLineDetail(2, 2, 0), 20);
    EXPECT_EQ(manager_.GetLineDetail(2, 5, 3), 4);
    EXPECT_EQ(manager_.GetLineDetail(99, 1, 0), 0);
    EXPECT_EQ(manager_.GetLineSoldier(5), 10);
    EXPECT_EQ(manager_.GetLineSoldier(0), 0);
    // The left edge is ImageCol times 80: formation 13 sits in column 12, so 12 × 80 = 960, and
    // formation 1 in column 0.
    EXPECT_EQ(manager_.GetLineImageAsLeft(13), 960);
    EXPECT_EQ(manager_.GetLineImageAsLeft(1), 0);
    EXPECT_EQ(manager_.GetLineImageAsLeft(44), 0);
    ASSERT_TRUE(manager_.GetLineData(9, 1).has_value());
    EXPECT_EQ(manager_.GetLineData(9, 1)->Data(6), "統率、論理、魅力のレベルが16以上");
    EXPECT_FALSE(manager_.GetLineData(0, 1).has_value());

    // The -7 sentinels show that an unknown formation leaves both out-parameters untouched.
    int32_t status = -7;
    int16_t condition = -7;
    manager_.GetLineCondition(44, status, condition);
    EXPECT_EQ(status, -7);
    EXPECT_EQ(condition, -7);
    manager_.GetLineCondition(13, status, condition);
    EXPECT_EQ(status, 31);
    EXPECT_EQ(condition, 24);

    manager_.DataInit("孤児");
    // After DataInit("孤児") only formation 1 is open; index 0 names no formation and answers false.
    EXPECT_TRUE(manager_.GetEnableLineAsIndex(1));
    EXPECT_FALSE(manager_.GetEnableLineAsIndex(2));
    EXPECT_FALSE(manager_.GetEnableLineAsIndex(0));
}

TEST_F(BattleManagerTest, DebugLookupsByName) {
    // Name lookups answer 0 when no record matches; the lists keep table order and each row
    // outputs just the name.
    EXPECT_EQ(manager_.DebugLineID("車懸陣"), 12);
    EXPECT_EQ(manager_.DebugLineID("なし"), 0);
    EXPECT_EQ(manager_.DebugMonsterID("ゴーレム"), 5);
    EXPECT_EQ(manager_.DebugMonsterID("なし"), 0);
    const auto lines = manager_.DebugLineList();
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[1].OutputData(","), "防壁陣");
    const auto monsters = manager_.DebugMonsterList();
    ASSERT_EQ(monsters.size(), 7u);
    EXPECT_EQ(monsters[6].OutputData(","), "赤龍");
}

// --- A new game ---------------------------------------------------------------------------------

TEST_F(BattleManagerTest, StartingFormationsByOrigin) {
    struct Case { const char* origin; std::vector<std::string> open; };
    const Case cases[] = {
        {"騎士", {"無陣", "防壁陣", "強襲陣"}},
        {"兵士", {"無陣", "防壁陣"}},
        {"商人", {"無陣"}},
        {"学者", {"無陣"}},
        {"遊び人", {"無陣"}},
        {"", {"無陣"}},
    };
    // Every case first grows the sums to 50 and adds a party, so DataInit has to reset all five
    // sums to 0, drop every party and reopen formations by origin; an unknown or empty origin gets
    // only 無陣.
    for (const Case& c : cases) {
        kingdom_.battle_levels = {50, 50, 50, 50, 50};
        manager_.TurnLineData();
        manager_.UnitAdd(Party(4, 2, 30));
        manager_.DataInit(c.origin);
        EXPECT_EQ(OpenLines(manager_), c.open) << c.origin;
        for (const auto key : kBattleDataKeys) EXPECT_EQ(manager_.DataGet(key), 0) << key;
        EXPECT_EQ(manager_.PartyCount(), 0);
        EXPECT_EQ(manager_.UnitGetClass(4), nullptr);
    }
}

// --- Weekly research ----------------------------------------------------------------------------

TEST_F(BattleManagerTest, ResearchSumsGrowByTheBattleBuildingsAndStopAt4000) {
    manager_.DataInit("孤児");
    kingdom_.battle_levels = {3, 0, 2, 0, 0};
    // TurnLineData adds the kingdom's five levels to the sums in the order line, sword, spear,
    // bow, horse.
    manager_.TurnLineData();
    EXPECT_EQ(manager_.DataGet("line"), 3);
    EXPECT_EQ(manager_.DataGet("sword"), 0);
    EXPECT_EQ(manager_.DataGet("spear"), 2);
    EXPECT_EQ(manager_.DataGet("bow"), 0);
    EXPECT_EQ(manager_.DataGet("horse"), 0);

    // Bringing horse to 3999 sets up the cap: the next step adds 5 but the sum stops at 4000, and
    // a later step holds it there.
    manager_.DataSet("horse", 3999 - manager_.DataGet("horse"), 1);
    kingdom_.battle_levels = {0, 0, 0, 0, 5};
    manager_.TurnLineData();
    EXPECT_EQ(manager_.DataGet("horse"), 4000) << "3999 + 5 stops at 4000";
    manager_.TurnLineData();
    EXPECT_EQ(manager_.DataGet("horse"), 4000);
}

TEST_F(BattleManagerTest, DataSetAndDataGetOnlyKnowTheFiveSums) {
    manager_.DataInit("孤児");
    // The expected 25 is 40 added under mode 1 less 15 under mode 3, so mode 2 with 99 changed
    // nothing.
    manager_.DataSet("sword", 40, 1);
    manager_.DataSet("sword", 15, 3);
    manager_.DataSet("sword", 99, 2);
    EXPECT_EQ(manager_.DataGet("sword"), 25);
    // Keys are case-sensitive and unknown keys are ignored and read 0; taking 10 from a bow sum of
    // 0 leaves 0, not -10.
    manager_.DataSet("SWORD", 5, 1);  // the keys are exact
    manager_.DataSet("axe", 5, 1);
    EXPECT_EQ(manager_.DataGet("sword"), 25);
    EXPECT_EQ(manager_.DataGet("axe"), 0);
    EXPECT_EQ(manager_.DataGet(""), 0);
    manager_.DataSet("bow", 10, 3);
    EXPECT_EQ(manager_.DataGet("bow"), 0);
}

TEST_F(BattleManagerTest, FormationsAreInventedWhenAllFiveThresholdsAreReached) {
    manager_.DataInit("孤児");
    // 防壁陣 needs line 30; 強襲陣 line 40 and sword 20.
    kingdom_.battle_levels = {29, 0, 0, 0, 0};
    // A line sum of 29 is one short of 防壁陣; an empty string means nothing was invented this week.
    EXPECT_EQ(manager_.TurnLineData(), "");
    kingdom_.battle_levels = {1, 19, 0, 0, 0};
    // Line reaches 29 + 1 = 30; each invention returns its message and stamps one history pair
    // whose second value is the formation's ID.
    EXPECT_EQ(manager_.TurnLineData(), "防壁陣という陣形を発明しました");
    EXPECT_EQ(kingdom_.histories, (std::vector<std::pair<int32_t, int32_t>>{{3, 2}}));
    kingdom_.battle_levels = {10, 1, 0, 0, 0};
    EXPECT_EQ(manager_.TurnLineData(), "強襲陣という陣形を発明しました");
    kingdom_.battle_levels = {0, 0, 0, 0, 0};
    EXPECT_EQ(manager_.TurnLineData(), "") << "open formations are not invented again";
    EXPECT_EQ(kingdom_.histories.size(), 2u);
}

TEST_F(BattleManagerTest, SeveralInventionsInOneWeekGiveOneLineEachInTableOrder) {
    manager_.DataInit("孤児");
    kingdom_.battle_levels = {80, 30, 30, 0, 0};
    EXPECT_EQ(manager_.TurnLineData(),
              "防壁陣という陣形を発明しました\r\n強襲陣という陣形を発明しました\r\n"
              "鶴翼陣という陣形を発明しました\r\n魚鱗陣という陣形を発明しました\r\n"
              "長蛇陣という陣形を発明しました");
    EXPECT_EQ(kingdom_.histories,
              (std::vector<std::pair<int32_t, int32_t>>{{3, 2}, {3, 3}, {3, 4}, {3, 5}, {3, 7}}));
}

TEST_F(BattleManagerTest, ClosedFormationWithoutThresholdsOpensAtTheNextStep) {
    // A formation closed at load whose thresholds are all 0: the loader keeps it closed until the
    // first weekly step.
    std::string table = FormationsWith(6, "7,長蛇陣,16,14,25,8,2,3,3,4,4,2,1,4,0,0,0,0,0,17,0,0,6,False");
    // Formation 7 is replaced by one with every threshold 0 that is closed in the table.
    manager_.SetData(5, table);
    manager_.DataInit("孤児");
    // DataInit does not open it, but the next step does, even with nothing added to the sums.
    EXPECT_FALSE(manager_.GetEnableLineAsIndex(7));
    kingdom_.battle_levels = {0, 0, 0, 0, 0};
    EXPECT_EQ(manager_.TurnLineData(), "長蛇陣という陣形を発明しました");
    EXPECT_TRUE(manager_.GetEnableLineAsIndex(7));
}

TEST_F(BattleManagerTest, ThresholdAbove4000IsNeverReached) {
    // The thirteenth formation's first threshold becomes 4001; since the sums stop at 4000 it
    // stays closed even at the highest levels.
    manager_.SetData(5, FormationsWith(12, "13,騎馬陣,40,22,80,30,4,4,3,1,1,4,1,1,4001,0,0,0,0,10,31,24,12,False"));
    manager_.DataInit("孤児");
    kingdom_.battle_levels = {4000, 4000, 4000, 4000, 4000};
    const std::string report = manager_.TurnLineData();
    EXPECT_EQ(report.find("騎馬陣"), std::string::npos);
    EXPECT_FALSE(manager_.GetEnableLineAsIndex(13));
    EXPECT_EQ(manager_.DataGet("line"), 4000);
}

// --- Parties ------------------------------------------------------------------------------------

TEST_F(BattleManagerTest, PartiesAreKeptByLeaderAndPriced) {
    manager_.DataInit("騎士");
    EXPECT_EQ(manager_.GetTotalLineCost(), 0);
    // Party(leader, formation, cost): the total cost is the sum of the parties' costs, 10 + 24 =
    // 34, and a new party starts at 100 physical.
    manager_.UnitAdd(Party(0, 1, 10));
    manager_.UnitAdd(Party(4, 3, 24));
    EXPECT_THROW(manager_.UnitAdd(Party(4, 2, 99)), DuplicateKey) << "a person leads one party at a time";
    EXPECT_EQ(manager_.GetTotalLineCost(), 34);
    EXPECT_EQ(manager_.GetLineID(4), 3);
    EXPECT_EQ(manager_.UnitPhysical(0), 100);

    // The pointer reaches the manager's own party, so damage dealt through it shows in
    // UnitPhysical.
    clsUnit* party = manager_.UnitGetClass(4);
    ASSERT_NE(party, nullptr);
    party->Damage(30);
    EXPECT_EQ(manager_.UnitPhysical(4), 70) << "the manager hands out its own party";
    EXPECT_EQ(manager_.UnitGetClass(5), nullptr);

    // Removing leader 4 leaves only the 10 of leader 0; every later call naming leader 4 throws
    // KeyNotFound.
    manager_.UnitSub(4);
    EXPECT_EQ(manager_.UnitGetClass(4), nullptr);
    EXPECT_EQ(manager_.GetTotalLineCost(), 10);
    EXPECT_THROW(manager_.UnitSub(4), KeyNotFound);
    EXPECT_THROW(manager_.UnitPhysical(4), KeyNotFound);
    EXPECT_THROW(manager_.GetLineID(4), KeyNotFound);
}

TEST_F(BattleManagerTest, CostFactorByCommandAndPartyCost) {
    struct Case { int16_t command; double factor; int16_t line_id; int32_t party_cost; };
    // The factor falls 0.03 for each whole three levels of command: 5 gives 0.97, 25 gives 0.76;
    // below 3, including a person with no status entry (read as 0), it stays 1.00.
    const Case cases[] = {
        {0, 1.00, 1, 10},   // no such person
        {1, 1.00, 1, 10},
        {2, 1.00, 13, 80},
        {3, 0.97, 13, 77},  // 77.6
        {5, 0.97, 2, 19},   // 19.4
        {6, 0.94, 12, 61},  // 61.1
        {12, 0.88, 11, 48},  // 48.4
        {24, 0.76, 10, 38},
        {25, 0.76, 9, 30},  // 30.4
    };
    for (const Case& c : cases) {
        // Status 1 of person 8 is overwritten for each case, so cases cannot leak into one
        // another.
        people_.statuses[{8, 1}] = c.command;
        const double factor = manager_.CalcCost(8);
        EXPECT_NEAR(factor, c.factor, 1e-12) << "command " << c.command;
        // The sortie dialog's price: the whole part of the formation's cost times the factor.
        const int32_t cost = static_cast<int32_t>(std::trunc(manager_.GetLineDetail(c.line_id, 3, 0) * factor));
        EXPECT_EQ(cost, c.party_cost) << "command " << c.command << " formation " << c.line_id;
    }
}

TEST_F(BattleManagerTest, EventUnitDamageJudgesByTheWeeklyRandomValue) {
    manager_.DataInit("孤児");
    struct Case { int32_t weekly; int16_t physical; int16_t power; int16_t change; bool finished; int16_t left; };
    // Physical moves by the change and is clamped to 0..100 (90 + 20 gives 100, 5 − 5 gives 0);
    // with the other inputs equal, weekly 14 finishes the party and weekly 15 does not.
    const Case cases[] = {
        {14, 30, 10, -10, true, 20},    // t = 35, gap 15 > 14
        {15, 30, 10, -10, false, 20},
        {25, 30, 10, -10, false, 20},
        {1, 5, 25, -5, true, 0},
        {1, 90, 0, 20, false, 100},
        {3, 10, 44, -9, false, 1},
    };
    for (const Case& c : cases) {
        SetWeeklyRandom(c.weekly);
        // Each case adds and removes leader 6, so after the loop no such party exists and the last
        // call throws.
        clsUnit party = Party(6, 1, 10, c.physical);
        party.PropPower(c.power);
        manager_.UnitAdd(std::move(party));
        EXPECT_EQ(manager_.EventUnitDamage(6, c.change, true), c.finished) << "weekly " << c.weekly;
        EXPECT_EQ(manager_.UnitPhysical(6), c.left);
        manager_.UnitSub(6);
    }
    EXPECT_THROW(manager_.EventUnitDamage(6, -1, false), KeyNotFound);
}

// --- Monster units ------------------------------------------------------------------------------

TEST_F(BattleManagerTest, MonsterPhysicalByRankWeeklyValueAndLuck) {
    struct Case { int16_t monster; int32_t weekly; int16_t luck; int16_t physical; };
    // Physical is rank × 5 + weekly + 50 − leader's luck, capped at 100: rank 2, weekly 3, luck 20
    // gives 10 + 3 + 50 − 20 = 43.
    const Case cases[] = {
        {7, 20, 5, 100},  // rank 12: 60 + 20 + 50 - 5 = 125, capped
        {2, 3, 20, 43},   // rank 2: 10 + 3 + 50 - 20
        {1, 1, 25, 31},   // rank 1, the weakest week and the luckiest leader
        {5, 25, 1, 100},  // rank 8: 40 + 25 + 50 - 1 = 114
        {5, 10, 25, 75},
    };
    for (const Case& c : cases) {
        SetWeeklyRandom(c.weekly);
        const auto unit = manager_.GetMonster(c.monster, c.luck);
        EXPECT_EQ(unit->PropPhysical(), c.physical) << "monster " << c.monster;
    }
    SetWeeklyRandom(9);
    // The unit copies the monster's offense, defense and speed, carries monster number 5 as its
    // LineID, leaves the person fields at 0 and is not added to the parties.
    const auto golem = manager_.GetMonster(5, 3);
    EXPECT_EQ(golem->propUnitName(), "ゴーレム");
    EXPECT_EQ(golem->PropOffense(), 24);
    EXPECT_EQ(golem->PropDefense(), 30);
    EXPECT_EQ(golem->PropSpeed(), 1);
    EXPECT_EQ(golem->PropLineID(), 5);
    EXPECT_TRUE(golem->propIsMonster());
    EXPECT_EQ(golem->PropID(), 0);
    EXPECT_EQ(golem->PropPower(), 0);
    EXPECT_EQ(golem->PropCommand(), 0);
    EXPECT_EQ(golem->PropLogic(), 0);
    EXPECT_EQ(golem->PropCost(), 0);
    EXPECT_EQ(manager_.PartyCount(), 0) << "a monster is not registered";
    EXPECT_THROW(manager_.GetMonster(50, 3), KeyNotFound);
}

TEST_F(BattleManagerTest, EnemyOfAnAreaIsTheMonsterTheKingdomNames) {
    // The kingdom maps area to monster: area 3 sends monster 6, whose physical is 6 × 5 + 4 + 50 −
    // 10 = 74.
    kingdom_.area_monsters = {{1, 1}, {3, 6}};
    SetWeeklyRandom(4);
    const auto siren = manager_.UnitGetEnemy(3, 10);
    EXPECT_EQ(siren->propUnitName(), "セイレーン");
    EXPECT_EQ(siren->PropPhysical(), 6 * 5 + 4 + 50 - 10);
    EXPECT_EQ(manager_.UnitGetEnemy(1, 10)->propUnitName(), "スライム");
}

// --- Save text ----------------------------------------------------------------------------------

TEST_F(BattleManagerTest, SaveTextWithoutPartiesEndsWithTheSeparator) {
    manager_.DataInit("兵士");
    manager_.DataSet("line", 12, 1);
    manager_.DataSet("spear", 40, 1);
    manager_.DataSet("horse", 4000, 1);
    // The text holds the sums joined by colons, a slash, "ID;flag" for every formation joined by
    // colons, a slash, then the parties; with none it ends on the slash.
    const std::string text = manager_.GetSaveData();
    EXPECT_EQ(text,
              "12:0:40:0:4000/1;True:2;True:3;False:4;False:5;False:6;False:7;False:8;False:9;False:"
              "10;False:11;False:12;False:13;False/");
    manager_.UnitAdd(Party(2, 1, 10));
    // Loading replaces the parties, so the one added just before is gone and the text comes back
    // unchanged.
    manager_.SetSaveData(text);
    EXPECT_EQ(manager_.PartyCount(), 0);
    EXPECT_EQ(manager_.GetSaveData(), text);
}

TEST_F(BattleManagerTest, SaveTextRoundTripsWithParties) {
    const std::string text =
        "5:3:0:0:0/1;True:2;False:3;True:4;False:5;False:6;False:7;False:8;False:9;False:10;False:"
        "11;False:12;False:13;True/4;30;25;87;3;12;9;0;name;1;45:0;10;10;100;2;5;5;1;プレイヤー;3;20";
    manager_.DataInit("孤児");
    manager_.SetSaveData(text);
    EXPECT_EQ(manager_.GetSaveData(), text);
    EXPECT_EQ(manager_.DataGet("line"), 5);
    EXPECT_EQ(manager_.DataGet("sword"), 3);
    EXPECT_EQ(OpenLines(manager_), (std::vector<std::string>{"無陣", "強襲陣", "騎馬陣"}));
    EXPECT_EQ(manager_.UnitPhysical(4), 87);
    EXPECT_EQ(manager_.GetTotalLineCost(), 65);
    ASSERT_NE(manager_.UnitGetClass(0), nullptr);
    EXPECT_EQ(manager_.UnitGetClass(0)->propUnitName(), "プレイヤー");
    EXPECT_FALSE(manager_.UnitGetClass(0)->propIsMonster());
}

TEST_F(BattleManagerTest, SaveTextReadsOpenFlagsLikeTheGameAndSkipsEmptyEntries) {
    manager_.SetSaveData(
        "0:0:0:0:0/1;true::2;-1:3;0:99;True:4;False:5;0:6;0:7;0:8;0:9;0:10;0:11;0:12;0:13;0/");
    EXPECT_EQ(OpenLines(manager_), (std::vector<std::string>{"無陣", "防壁陣"}))
        << "numbers count as Booleans, formations not in the table are passed over";
}

TEST_F(BattleManagerTest, DamagedSaveTextIsRefusedAndChangesNothing) {
    // A sum, three open formations and one party give a reference text to compare against after
    // every refusal.
    manager_.DataInit("騎士");
    manager_.DataSet("bow", 77, 1);
    manager_.UnitAdd(Party(3, 2, 20));
    const std::string before = manager_.GetSaveData();
    // Each text breaks one rule: the number of parts or sums, a sum that is not a number or lies
    // outside 0..4000, a flag that is not Boolean, a pair without two fields, a formation number
    // that is not a number, a party without eleven fields or a leader named twice.
    const char* damaged[] = {
        "",
        "0:0:0:0:0/1;True",                               // two parts
        "0:0:0:0:0/1;True//",                             // four parts
        "0:0:0:0/1;True/",                                // four sums
        "0:0:0:0:0:0/1;True/",                            // six sums
        "0:0:x:0:0/1;True/",
        "0:0:4001:0:0/1;True/",                           // beyond the sums' bound
        "0:-1:0:0:0/1;True/",
        "0:0:0:0:0/1;Ture/",
        "0:0:0:0:0/1/",
        "0:0:0:0:0/1;True;x/",
        "0:0:0:0:0/one;True/",
        "0:0:0:0:0/1;True/4;30;25;87;3;12;9;0;name;1",      // ten fields
        "0:0:0:0:0/1;True/4;30;25;87;3;12;9;0;name;1;4x",
        "0:0:0:0:0/1;True/4;30;25;87;3;12;9;0;a;1;45:4;30;25;87;3;12;9;0;b;1;45",  // one leader twice
    };
    for (const char* text : damaged) {
        EXPECT_THROW(manager_.ReadSaveData(text), GameError) << text;
        EXPECT_THROW(manager_.SetSaveData(text), GameError) << text;
        EXPECT_EQ(manager_.GetSaveData(), before) << text;
    }
    // Every formation is named once, and a party marches in a formation of the tables.
    const std::string sums = before.substr(0, before.find('/'));
    // The reference text is cut at its first and last slash into sums, formations and parties.
    const std::string formations = before.substr(before.find('/') + 1, before.rfind('/') - before.find('/') - 1);
    const std::string parties = before.substr(before.rfind('/') + 1);
    const std::string incomplete[] = {
        sums + "/" + formations.substr(formations.find(':') + 1) + "/" + parties,          // formation 1 left out
        sums + "/1;True:" + formations + "/" + parties,                                    // formation 1 twice
        sums + "/" + formations + "/" + parties.substr(0, parties.rfind(";2;20")) + ";99;20",  // an unknown formation
        // Damaged parties behind a whole formation part.
        sums + "/" + formations + "/4;30;25;87;3;12;9;0;name;1",                          // ten fields
        sums + "/" + formations + "/4;30;25;87;3;12;9;0;name;1;45;0",                     // twelve fields
        sums + "/" + formations + "/4;30;25;87;3;12;9;0;a;1;45:4;30;25;87;3;12;9;0;b;1;45",  // one leader twice
    };
    // Checks the tail that case replaces, and that the three pieces rejoin into accepted text, so
    // each case below fails only because of its own change.
    ASSERT_TRUE(parties.ends_with(";2;20"));
    ASSERT_NO_THROW(manager_.ReadSaveData(sums + "/" + formations + "/" + parties));
    for (const std::string& text : incomplete) {
        EXPECT_THROW(manager_.ReadSaveData(text), GameError) << text;
        EXPECT_THROW(manager_.SetSaveData(text), GameError) << text;
        EXPECT_EQ(manager_.GetSaveData(), before) << text;
    }
    EXPECT_NO_THROW(manager_.ReadSaveData(before));
}

TEST_F(BattleManagerTest, PartyNameCannotBreakTheSaveText) {
    manager_.DataInit("孤児");
    clsUnit party = Party(5, 1, 10);
    // Every separator the save text uses appears in the name.
    party.propUnitName("A/B:C;D,E");
    manager_.UnitAdd(std::move(party));
    const std::string text = manager_.GetSaveData();
    EXPECT_EQ(text.find(','), std::string::npos);
    manager_.SetSaveData(text);
    // Each of /, :, ; and , returns as ・, so the name cannot split the party into other fields.
    EXPECT_EQ(manager_.UnitGetClass(5)->propUnitName(), "A・B・C・D・E");
}

}  // namespace
}  // namespace ruvo
