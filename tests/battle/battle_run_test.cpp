/*
 * Checks the battle rules one by one (blow damage by offense and defense, who strikes first, and
 * the automatic press-on choice), then whole clsBattle fights. Each fight runs on a FakeStage
 * whose log records every display event with its clock stamp. ScriptedRandom gives each fight the
 * draws a case picks through Draw, and SeededRandom is used where only repeatability matters.
 * Later tests cover fights repeating by seed, unseen fights, a quit thrown during a wait, and
 * fights run through clsMngBattle.
 */
#include "battle/battle_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "battle_fixture.h"
#include "fake_battle_display.h"

namespace ruvo {
namespace {

using battle_test::FakeStage;

// The fraction that makes RandRange(1, 100) give `value`.
float Draw(int value) { return value >= 100 ? 0.9999999f : static_cast<float>(value - 1) / 99.0f; }

// Sets only the name and the four fighting numbers; every other field of the unit keeps clsUnit's
// default.
clsUnit Side(const char* name, int16_t offense, int16_t defense, int16_t physical, int16_t speed) {
    clsUnit unit;
    unit.propUnitName(name);
    unit.PropOffense(offense);
    unit.PropDefense(defense);
    unit.PropPhysical(physical);
    unit.PropSpeed(speed);
    return unit;
}

// An even party: offense 10, defense 10, full strength, speed 3, led by "隊長".
clsUnit EvenParty() {
    clsUnit party = Side("隊長", 10, 10, 100, 3);
    party.PropLineID(2);
    return party;
}
// A monster as strong, but slower, so the party strikes first whatever the seed.
clsUnit EvenMonster() {
    clsUnit monster = Side("スライム", 10, 10, 100, 1);
    monster.PropLineID(1);
    monster.propIsMonster(true);
    return monster;
}

// In these tests, user true makes a fight ask the press-on question, visible true opens a display,
// and animation adds the attack slides.
clsBattleRule Rule(bool user, bool visible, bool animation = false) {
    clsBattleRule rule;
    rule.PropUser(user);
    rule.PropVisible(visible);
    rule.PropAnimation(animation);
    return rule;
}

// Keeps only messages and questions, so a case can compare what was said without the hits,
// refreshes and waits in between.
std::vector<std::string> Said(const battle_test::DisplayLog& log) {
    std::vector<std::string> said;
    for (const std::string& event : log.events) {
        if (event.rfind("say ", 0) == 0 || event.rfind("ask", 0) == 0) said.push_back(event);
    }
    return said;
}

// --- The rules of a blow ------------------------------------------------------------------------

TEST(BattleRules, DamageByRatio) {
    struct Case { double offense; double defense; int16_t damage; };
    // Across these cases the damage never falls below 7 or rises above 60, whether offense is zero
    // or negative or defense is zero.
    const Case cases[] = {
        {20, 20, 20},        // r = 1
        {10, 20, 14},        // r = 0.5: 2.5 x 20 / 3.5 = 14.28...
        {60, 20, 33},        // r = 3: 33.3...
        {40, 20, 28},        // r = 2
        {5, 20, 11},         // r = 0.25: 10.77
        {1, 1e6, 7},         // r near 0
        {0, 10, 7},
        {1e6, 1, 60},        // r very large
        {-5, 10, 7},         // a negative strength fights as none
        {5, 0, 60},          // no defense at all: the heaviest blow, never a division by zero
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BlowDamage(c.offense, c.defense), c.damage) << c.offense << " on " << c.defense;
    }
}

TEST(BattleRules, InitiativeBySpeedAndSeed) {
    struct Case { int16_t party_speed; int16_t monster_speed; int16_t seed; bool party_first; };
    // With equal speeds the cases give the first blow to the party on an even seed (4, 24) and to
    // the monster on an odd one (5, 25). A faster party strikes first on either seed, and a slower
    // one never does.
    const Case cases[] = {
        {3, 3, 4, true}, {3, 3, 5, false}, {1, 1, 24, true}, {4, 4, 25, false},
        {4, 3, 5, true}, {4, 3, 4, true}, {2, 3, 4, false}, {2, 3, 5, false},
    };
    for (const Case& c : cases) {
        const clsUnit party = Side("隊", 1, 1, 100, c.party_speed);
        const clsUnit monster = Side("敵", 1, 1, 100, c.monster_speed);
        EXPECT_EQ(PartyStrikesFirst(party, monster, c.seed), c.party_first)
            << c.party_speed << " vs " << c.monster_speed << " seed " << c.seed;
    }
}

TEST(BattleRules, AutomaticPressOnDecision) {
    struct Case { int16_t logic; int16_t power; int16_t monster_physical; int16_t seed; bool press_on; };
    const Case cases[] = {
        // Logic below seed + 2: by power alone, press on at power >= seed - 1.
        {0, 9, 100, 10, true},
        {0, 8, 1, 10, false},   // even a monster one blow from death is left alone
        {11, 9, 100, 10, true},
        {2, 1, 100, 1, true},   // seed 1: power 0 or more
        // Logic seed + 2 or more: press on when the next blow (25 here) finishes the monster.
        {12, 0, 25, 10, true},
        {12, 25, 26, 10, false},
        {27, 0, 1, 25, true},   // seed 25: logic 27 thinks, and any blow finishes a monster at 1
        {26, 23, 1, 25, false}, // logic 26 goes by power, and 23 is short of 24
    };
    for (const Case& c : cases) {
        // Offense and defense are 10 on both sides, so only logic, power, the monster's strength
        // and the seed change between cases.
        clsUnit party = Side("隊", 10, 10, 100, 3);
        party.PropLogic(c.logic);
        party.PropPower(c.power);
        const clsUnit monster = Side("敵", 10, 10, c.monster_physical, 3);
        EXPECT_EQ(CheckPressOn(party, monster, c.seed), c.press_on)
            << "logic " << c.logic << " power " << c.power << " monster " << c.monster_physical << " seed " << c.seed;
    }
}

// --- Hits as a shown fight shows them -----------------------------------------------------------

TEST(BattleRun, RandomReductionsOfABlow) {
    struct Case { std::vector<float> draws; int16_t damage; int draws_used; };
    const Case cases[] = {
        {{Draw(1), Draw(1)}, 20, 2},
        {{Draw(8), Draw(1)}, 10, 1},     // a multiple of 8 halves, and the second draw is not made
        {{Draw(96), Draw(1)}, 10, 1},
        {{Draw(100), Draw(1)}, 20, 2},   // 100 is a multiple of 4, not of 8
        {{Draw(1), Draw(4)}, 13, 2},     // the second draw a multiple of 4: two thirds, rounded down
        {{Draw(3), Draw(100)}, 13, 2},
        {{Draw(5), Draw(8)}, 13, 2},
    };
    for (const Case& c : cases) {
        ScriptedRandom random{};
        // Draw(v) is the fraction (v - 1) / 99. For example, Draw(8) is 7/99, which RandRange(1,
        // 100) turns back into 8, and 100 uses 0.9999999 so the fraction stays below 1.
        for (const float draw : c.draws) random.Push(draw);
        // A spare unreduced draw, so the draws after the blow under test are scripted too.
        random.Push(Draw(1));
        FakeStage stage;
        clsUnit party = EvenParty();
        clsUnit monster = EvenMonster();
        clsBattle battle(random, &stage.stage);
        battle.BattleSubjugate(party, monster, 2, Rule(false, true));
        // events[3] is the party's first hit, after the opening, topmost and the encounter
        // message. The party moves first because its speed is 3 and the monster's is 1.
        ASSERT_GE(stage.host.log.events.size(), 4u);
        // An even blow of 20 is halved to 10 when the first draw is a multiple of 8. Otherwise a
        // second draw that is a multiple of 4 leaves 20 × 2/3 = 13.33, which becomes 13.
        EXPECT_EQ(stage.host.log.events[3], "monster hit " + std::to_string(c.damage)) << "damage " << c.damage;
    }
}

TEST(BattleRun, MonsterBeatenByTheFirstBlow) {
    ScriptedRandom random{Draw(1)};
    FakeStage stage;
    clsUnit party = EvenParty();
    // Offense 30 against defense 10 gives a blow of 40, more than the monster's 20, so one hit
    // ends the fight.
    party.PropOffense(30);
    clsUnit monster = EvenMonster();
    monster.PropPhysical(20);
    clsBattle battle(random, &stage.stage);
    // This is a player's fight, with visible false, and the log still shows it opened on the
    // stage.
    battle.BattleStart(party, monster, 10, Rule(true, false));

    EXPECT_EQ(monster.PropPhysical(), 0);
    EXPECT_EQ(party.PropPhysical(), 100) << "a beaten monster does not strike back";
    EXPECT_EQ(stage.host.log.events,
              (std::vector<std::string>{"open formation 2 monster 1 at 100/20", "topmost",
                                        "say 隊長隊はモンスターに遭遇 800", "monster hit 40", "refresh", "rest",
                                        "say 隊長隊は勝利した 500", "not topmost", "terminate", "destroyed"}))
        << "no second exchange and no press-on question";
    EXPECT_EQ(stage.effects.played, std::vector<std::string>{"damage"});
    // "rest" is stamped before its wait, so the 700 ms only shows up from the victory message
    // onward.
    EXPECT_EQ(stage.host.log.times, (std::vector<uint32_t>{1000, 1000, 1000, 1000, 1000, 1700, 1700, 1700, 1700, 1700}))
        << "200 ms after the hit, then 500 ms after the blow";
}

TEST(BattleRun, ShownFightOpensOnItsBackground) {
    ScriptedRandom random{Draw(1)};
    FakeStage stage;
    clsBattleRule rule = Rule(false, true, true);
    rule.PropBackground("背景海");
    clsUnit party = EvenParty();
    clsUnit monster = EvenMonster();
    clsBattle battle(random, &stage.stage);
    battle.BattleStart(party, monster, 10, rule);
    // The monster's strength stays 100 here because EvenMonster sets it.
    EXPECT_EQ(stage.host.log.events[0], "open formation 2 monster 1 at 100/100");
    EXPECT_EQ(stage.host.last_background, "背景海");
    // Animated: each blow slides the attacker in before it lands.
    const std::vector<std::string> first_exchange(stage.host.log.events.begin() + 3, stage.host.log.events.begin() + 13);
    EXPECT_EQ(first_exchange,
              (std::vector<std::string>{"party attacks", "refresh", "monster hit 20", "refresh", "rest",
                                        "monster attacks", "refresh", "party hit 19", "refresh", "rest"}));
}

// --- Encounters: press on or retreat ------------------------------------------------------------

// After the two exchanges of an even clash (every draw without reduction) the party stands at 62
// and the monster at 60.
TEST(BattleRun, PressOnAndRetreatOutcomes) {
    struct Case {
        const char* what;
        int16_t seed;
        int16_t power;
        int16_t command;
        std::vector<std::string> said;
        int16_t party_left;
        int16_t monster_left;
    };
    // Pressing on costs each side one more exchange: the party goes from 62 to 43 and the monster
    // from 60 to 40. A failed retreat leaves 42 and 41. In week 9 the cases place the line between
    // command 8 and 9, and in week 4 power 0 and command 0 still get away.
    const Case cases[] = {
        {"power 9 presses on in week 10", 10, 9, 0,
         {"say 隊長隊はモンスターに遭遇 800", "say 隊長隊はさらに攻撃 500"}, 43, 40},
        {"power 8 withdraws in week 10", 10, 8, 0,
         {"say 隊長隊はモンスターに遭遇 800", "say 隊長隊は退却した 500"}, 62, 60},
        {"week 4 always lets a party withdraw", 4, 0, 0,
         {"say 隊長隊はモンスターに遭遇 800", "say 隊長隊は退却した 500"}, 62, 60},
        {"week 9: a commander below 9 is caught", 9, 0, 8,
         {"say 隊長隊はモンスターに遭遇 800", "say 隊長隊は退却に失敗 500"}, 42, 41},
        {"week 9: command 9 gets away", 9, 0, 9,
         {"say 隊長隊はモンスターに遭遇 800", "say 隊長隊は退却した 500"}, 62, 60},
    };
    for (const Case& c : cases) {
        ScriptedRandom random{Draw(1)};
        FakeStage stage;
        clsUnit party = EvenParty();
        party.PropPower(c.power);
        party.PropCommand(c.command);
        clsUnit monster = EvenMonster();
        clsBattle battle(random, &stage.stage);
        // Rule(false, true) makes the choice automatic, decided by the power and command set
        // above, on a display that is shown.
        battle.BattleStart(party, monster, c.seed, Rule(false, true));
        EXPECT_EQ(Said(stage.host.log), c.said) << c.what;
        EXPECT_EQ(party.PropPhysical(), c.party_left) << c.what;
        EXPECT_EQ(monster.PropPhysical(), c.monster_left) << c.what;
    }
}

TEST(BattleRun, ThePlayerAnswersThePressOnQuestion) {
    struct Case { bool answer; int16_t seed; std::vector<std::string> said; int16_t party_left; int16_t monster_left; };
    const Case cases[] = {
        {true, 10, {"say 隊長隊はモンスターに遭遇 800", "ask: はい", "say 隊長隊はさらに攻撃 500"}, 43, 40},
        {false, 10, {"say 隊長隊はモンスターに遭遇 800", "ask: いいえ", "say 隊長隊は退却した 500"}, 62, 60},
        {false, 9, {"say 隊長隊はモンスターに遭遇 800", "ask: いいえ", "say 隊長隊は退却に失敗 500"}, 42, 41},
    };
    for (const Case& c : cases) {
        ScriptedRandom random{Draw(1)};
        FakeStage stage;
        // The fake host answers each question from this list in order.
        stage.host.answers = {c.answer};
        clsUnit party = EvenParty();
        party.PropPower(25);  // an automatic decision would press on; the player decides here
        clsUnit monster = EvenMonster();
        clsBattle battle(random, &stage.stage);
        battle.BattleStart(party, monster, c.seed, Rule(true, false));
        EXPECT_EQ(Said(stage.host.log), c.said);
        EXPECT_EQ(party.PropPhysical(), c.party_left);
        EXPECT_EQ(monster.PropPhysical(), c.monster_left);
    }
}

TEST(BattleRun, EncounterCanEndWithBothStandingOrAVictoryOrADefeat) {
    struct Case { int16_t monster_offense; int16_t monster_physical; const char* last; };
    const Case cases[] = {
        {10, 100, "say 隊長隊はさらに攻撃 500"},  // undecided: no outcome line
        {10, 45, "say 隊長隊は勝利した 500"},
        {60, 100, "say 隊長隊は敗北した 500"},
    };
    for (const Case& c : cases) {
        ScriptedRandom random{Draw(1)};
        FakeStage stage;
        clsUnit party = EvenParty();
        party.PropPower(25);
        clsUnit monster = EvenMonster();
        monster.PropOffense(c.monster_offense);
        // Monster offense 60 against defense 10 takes the party to zero. Strength 45 falls to the
        // party's blows of 20 once power 25 presses on, and strength 100 is left standing at the
        // end.
        monster.PropPhysical(c.monster_physical);
        clsBattle battle(random, &stage.stage);
        battle.BattleStart(party, monster, 10, Rule(false, true));
        EXPECT_EQ(Said(stage.host.log).back(), c.last);
        const bool beaten = party.PropPhysical() == 0 || monster.PropPhysical() == 0;
        // An outcome line is said exactly when one side reached zero, and only the undecided case
        // ends on the press-on message.
        EXPECT_EQ(beaten, std::string(c.last).find("さらに") == std::string::npos);
    }
}

// --- Subjugation --------------------------------------------------------------------------------

TEST(BattleRun, SubjugationIsFoughtToTheEnd) {
    ScriptedRandom random{Draw(1)};
    FakeStage stage;
    clsUnit party = Side("隊長", 5, 5, 100, 1);
    clsUnit monster = Side("ゴーレム", 30, 20, 100, 4);
    clsBattle battle(random, &stage.stage);
    // No fight has run yet, so the initiative result starts false.
    EXPECT_FALSE(battle.GetResult());
    battle.BattleSubjugate(party, monster, 8, Rule(false, true));
    EXPECT_EQ(party.PropPhysical(), 0);
    EXPECT_EQ(monster.PropPhysical(), 81);
    EXPECT_FALSE(battle.GetResult()) << "the faster monster struck first";
    EXPECT_EQ(Said(stage.host.log),
              (std::vector<std::string>{"say 隊長隊は討伐対象を発見 800", "say 隊長隊は敗北した 500"}));
    // Five hits were played, and the fake clock moved 700 ms for each of them.
    EXPECT_EQ(stage.effects.played.size(), 5u);
    EXPECT_EQ(stage.Elapsed(), 5u * 700u);

    // The initiative result records the party striking first, and an encounter leaves it alone.
    clsUnit strong = Side("隊長", 40, 20, 100, 4);
    clsUnit weak = Side("スライム", 5, 5, 40, 1);
    battle.BattleSubjugate(strong, weak, 7, Rule(false, false));
    EXPECT_TRUE(battle.GetResult());
    EXPECT_EQ(weak.PropPhysical(), 0);
    clsUnit party2 = EvenParty();
    clsUnit monster2 = Side("スライム", 10, 10, 100, 4);
    // Here the monster is faster (speed 4 against 3), so a result set by this encounter would have
    // turned false.
    battle.BattleStart(party2, monster2, 7, Rule(false, false));
    EXPECT_TRUE(battle.GetResult());
}

TEST(BattleRun, SubjugationEndsEvenBetweenFeebleSides) {
    SeededRandom random{3};
    // Offense 0 against defense 30000 still deals the smallest blow, 7 in DamageByRatio's cases,
    // so the subjugation reaches a zero instead of looping. The null stage runs the fight with no
    // display.
    clsUnit party = Side("隊長", 0, 30000, 100, 1);
    clsUnit monster = Side("スライム", 0, 30000, 100, 1);
    clsBattle battle(random, nullptr);
    battle.BattleSubjugate(party, monster, 2, Rule(false, false));
    EXPECT_TRUE(party.PropPhysical() == 0 || monster.PropPhysical() == 0);
}

// --- The same seed, the same fight ---------------------------------------------------------------

// Everything one shown fight did: each message, hit and wait, and how both sides ended.
struct FightRecord {
    std::vector<std::string> events;
    std::vector<uint32_t> times;
    int16_t party_left;
    int16_t monster_left;
    // The defaulted == compares all four members, so one EXPECT_EQ shows that two runs match in
    // every message, stamp and result.
    bool operator==(const FightRecord&) const = default;
};

FightRecord Fight(uint32_t game_seed, int16_t week, bool subjugate) {
    SeededRandom random{game_seed};
    FakeStage stage;
    // The units and the rule are fixed, so only the seed, the week and the kind of fight vary.
    clsUnit party = Side("隊長", 12, 9, 100, 2);
    party.PropPower(7);
    party.PropLogic(20);
    clsUnit monster = Side("ゴーレム", 14, 11, 90, 2);
    clsBattle battle(random, &stage.stage);
    if (subjugate) {
        battle.BattleSubjugate(party, monster, week, Rule(false, true, true));
    } else {
        battle.BattleStart(party, monster, week, Rule(false, true, true));
    }
    return {stage.host.log.events, stage.host.log.times, party.PropPhysical(), monster.PropPhysical()};
}

TEST(BattleRun, SameSeedGivesTheSameFightEveryRun) {
    for (const bool subjugate : {false, true}) {
        std::vector<FightRecord> by_seed;
        for (const uint32_t game_seed : {1u, 42u, 2026u, 77777u}) {
            for (const int16_t week : {3, 8}) {
                const FightRecord first = Fight(game_seed, week, subjugate);
                EXPECT_EQ(Fight(game_seed, week, subjugate), first)
                    << (subjugate ? "subjugation" : "encounter") << " seed " << game_seed << " week " << week;
                // Keeps the week-8 fight of each of the four seeds for the check below.
                if (week == 8) by_seed.push_back(first);
            }
        }
        // The blows really follow the game's random source: other seeds fight other fights.
        EXPECT_LT(std::count(by_seed.begin(), by_seed.end(), by_seed.front()), std::ssize(by_seed))
            << (subjugate ? "subjugation" : "encounter");
    }
}

// --- Unseen fights ------------------------------------------------------------------------------

TEST(BattleRun, UnseenFightOpensNothingPlaysNothingAndDoesNotWait) {
    SeededRandom shown_random{42};
    // Both sources start from seed 42, so the shown and unseen fights take the same draws as long
    // as showing draws nothing extra.
    SeededRandom unseen_random{42};
    FakeStage shown_stage;
    FakeStage unseen_stage;
    clsUnit shown_party = EvenParty();
    clsUnit shown_monster = EvenMonster();
    clsUnit unseen_party = EvenParty();
    clsUnit unseen_monster = EvenMonster();
    // The same units fight in week 9 and again in week 10, carrying their losses over, so each
    // stage holds two fights.
    for (int16_t seed : {9, 10}) {
        clsBattle(shown_random, &shown_stage.stage).BattleStart(shown_party, shown_monster, seed, Rule(false, true, true));
        clsBattle(unseen_random, &unseen_stage.stage)
            .BattleStart(unseen_party, unseen_monster, seed, Rule(false, false, true));
    }
    EXPECT_EQ(unseen_stage.host.opened, 0);
    EXPECT_TRUE(unseen_stage.effects.played.empty());
    EXPECT_EQ(unseen_stage.Elapsed(), 0u);
    EXPECT_EQ(unseen_stage.pump.pumps, 0);
    EXPECT_EQ(shown_stage.host.opened, 2);
    EXPECT_GT(shown_stage.Elapsed(), 0u);
    // Showing a fight draws nothing extra: both ended the same way.
    EXPECT_EQ(unseen_party.PropPhysical(), shown_party.PropPhysical());
    EXPECT_EQ(unseen_monster.PropPhysical(), shown_monster.PropPhysical());
}

TEST(BattleRun, WithoutADisplayThePlayersFightRunsUnseenAndWithdraws) {
    for (const bool refuse : {false, true}) {
        ScriptedRandom random{Draw(1)};
        FakeStage stage;
        stage.host.refuse_to_open = refuse;
        clsUnit party = EvenParty();
        party.PropPower(25);
        clsUnit monster = EvenMonster();
        // Without refuse there is no stage at all. With refuse the stage exists, but its host will
        // not open, and both ways the result must be the same.
        clsBattle battle(random, refuse ? &stage.stage : nullptr);
        battle.BattleStart(party, monster, 10, Rule(true, true));
        // These are the withdraw numbers of PressOnAndRetreatOutcomes, even though power 25 would
        // press on if decided automatically.
        EXPECT_EQ(party.PropPhysical(), 62);
        EXPECT_EQ(monster.PropPhysical(), 60) << "the unasked question is answered いいえ";
        EXPECT_EQ(stage.Elapsed(), 0u);
        EXPECT_TRUE(stage.effects.played.empty());
    }
}

// --- A quit while a fight waits ------------------------------------------------------------------

class QuittingPump final : public platform::EventPump {
public:
    // The first wait of a fight throws, as a quit would, and the exception leaves BattleStart.
    void Pump() override { throw std::runtime_error("quit"); }
};

TEST(BattleRun, QuitDuringAWaitClosesTheDisplayAndLeavesTheUnitsAlone) {
    ScriptedRandom random{Draw(1)};
    FakeStage stage;
    QuittingPump quitting;
    // Reuses the fake's host, clock and effects, so the log still records everything, and only the
    // pump is swapped.
    BattleStage quitting_stage{stage.host, stage.clock, quitting, stage.effects};
    clsUnit party = EvenParty();
    clsUnit monster = EvenMonster();
    int listened = 0;
    // The monster's own strength listener is set before the fight, and the fight must give it
    // back.
    monster.ChangePhysical = [&](int16_t&, int16_t&) { ++listened; };
    {
        // The inner scope ends the battle object before the log is read.
        clsBattle battle(random, &quitting_stage);
        EXPECT_THROW(battle.BattleStart(party, monster, 10, Rule(true, false)), std::runtime_error);
    }
    const auto& events = stage.host.log.events;
    ASSERT_GE(events.size(), 3u);
    // The display still goes through not topmost, terminate and destroyed, even though the fight
    // stopped partway.
    EXPECT_EQ(std::vector<std::string>(events.end() - 3, events.end()),
              (std::vector<std::string>{"not topmost", "terminate", "destroyed"}));
    monster.Damage(1);
    EXPECT_EQ(listened, 1) << "the monster's own listener is given back";
}

// --- Through the manager --------------------------------------------------------------------------

class BattleManagerFights : public battle_test::BattleManagerTest {};

TEST_F(BattleManagerFights, FightsRunThroughTheManagerShownOnlyOnceADisplayIsWired) {
    manager_.DataInit("騎士");
    SetWeeklyRandom(10);
    clsUnit party = EvenParty();
    party.PropPower(25);
    auto monster = manager_.GetMonster(1, 25);
    // No display is wired yet, so this player's fight runs unseen and leaves the stage below
    // untouched.
    manager_.BattleStart(party, *monster, 10, Rule(true, true));  // nothing wired: unseen

    FakeStage stage;
    manager_.WireDisplay(stage.host, stage.clock, stage.pump, stage.effects);
    clsUnit party2 = EvenParty();
    auto monster2 = manager_.GetMonster(1, 25);
    manager_.BattleSubjugate(party2, *monster2, 10, Rule(false, true));
    // Only the fight after WireDisplay opened, and the monster the manager made starts it at
    // strength 40.
    EXPECT_EQ(stage.host.opened, 1);
    EXPECT_EQ(stage.host.log.events[0], "open formation 2 monster 1 at 100/40");
    EXPECT_EQ(stage.host.log.events.back(), "destroyed");
    EXPECT_EQ(monster2->PropPhysical(), 0);
}

}  // namespace
}  // namespace ruvo
