// Exploration: progress, the events of the seed, items, monsters, money, wear and the decision
// to go on. The tile is area 2, row 3, column 4 of land type 1; アラン (physical 5, command 4,
// logic 2, luck 6) explores with formation 1 unless a test says otherwise.

#include "people_fixture.h"

namespace ruvo::test {
namespace {

class ExplorationTest : public PeopleTest {
protected:
    void SetUp() override {
        NewGame();
        people.AddTalent(1);
        kingdom.area_names[2] = "ルイン平原";
        kingdom.difficulty[2] = "2";
        kingdom.tiles[{2, 3, 4}] = {{1, 1}, {2, 0}};
        battle.formations[1] = {3, 30};
        weekly.SetData(10);
    }
    // Sends the person out with the seed; physical is the party's durability.
    void Send(int16_t id, int seed, int16_t physical = 80, int16_t power = 0) {
        battle.AddParty(id, 1, physical, power);
        random.Draw(seed, 1, 25);
        ASSERT_TRUE(people.AddAction(id, 3, "2:3:4"));
    }
    std::string Week() {
        items_text.clear();
        kingdom.tile_research.clear();
        return people.Action(3, items_text);
    }
    int16_t Progress() const { return kingdom.tile_research.at(0).second; }
    std::string items_text;
};

TEST_F(ExplorationTest, EventsOfTheSeed) {
    struct Case {
        int seed;
        int16_t progress;
        std::string event;  // "" for none
        int16_t physical;   // after the week, from 80 with a wear of 16
        bool command_exp;
    };
    const Case cases[] = {
        {9, 8, "", 64, false},
        {1, 4, "温泉を発見して、耐久が20回復しました", 84, false},
        {2, 4, "泉を発見して、耐久が10回復しました", 74, false},
        {10, 4, "食料の調達に失敗して、耐久が5減りました", 59, false},
        {7, 4, "落とし穴に落ちて、耐久が20減りました", 44, false},  // command 4 < 10 + 3
        {8, 4, "迷子になって、耐久が10減りました", 54, false},      // logic 2 < 13
        {3, 8, "", 64, true},
        {23, 8, "", 64, true},
        {25, 8, "", 64, false},  // no item on the tile
    };
    for (const Case& c : cases) {
        Send(1, c.seed);
        const int32_t command = Person(1).GetExp(1);
        if (c.command_exp) NoBonusExp();
        NoBonusExp();            // physical 10 every week
        random.Draw(12, 1, 25);  // the next week's seed
        std::string expected = c.event.empty() ? "" : "アラン隊は" + c.event + "\r\n";
        expected += "アラン隊は引き続き探索しています";
        EXPECT_EQ(Week(), expected) << c.seed;
        EXPECT_EQ(Progress(), c.progress) << c.seed;
        EXPECT_EQ(battle.parties.at(1)->PropPhysical(), c.physical) << c.seed;
        EXPECT_EQ(Person(1).GetExp(1) - command, c.command_exp ? 10 : 0);
        EXPECT_EQ(Talent(1).PropAction(), 3);
        EXPECT_EQ(Talent(1).PropSeed(), 12);
        EXPECT_EQ(random.Pending(), 0u) << c.seed;
        EXPECT_EQ(random.Overdrawn(), 0) << c.seed;
        people.RemoveTalent(1);
        people.AddTalent(1);
    }
}

TEST_F(ExplorationTest, ConditionalEventsPassWhenTheLevelSuffices) {
    weekly.SetData(1);  // command 4 >= 1 + 3: the pitfall is avoided
    Send(1, 7);
    NoBonusExp();
    random.Draw(12, 1, 25);
    EXPECT_EQ(Week(), "アラン隊は引き続き探索しています");
    EXPECT_EQ(Progress(), 8);
}

TEST_F(ExplorationTest, ProgressRoundsHalvesToEvenAndNeverBelowOne) {
    struct Case {
        std::string difficulty;
        int32_t fitness;
        int seed;
        int16_t progress;
    };
    const Case cases[] = {
        {"2.25", 3, 9, 8},  // 7.5 -> 8
        {"2.75", 3, 9, 6},  // 6.5 -> 6
        {"6", 0, 9, 1},     // -3 counts as 1
        {"6", 0, 1, 0},     // halved by an event: the tile does not advance
    };
    for (const Case& c : cases) {
        kingdom.difficulty[2] = c.difficulty;
        battle.formations[1].fitness = c.fitness;
        Send(1, c.seed);
        NoBonusExp();
        random.Draw(12, 1, 25);
        Week();
        EXPECT_EQ(Progress(), c.progress) << c.difficulty;
        people.RemoveTalent(1);
        people.AddTalent(1);
    }
    // The search improvement speeds exploration: level 2 takes 4 more.
    kingdom.difficulty[2] = "2";
    battle.formations[1].fitness = 3;
    people.AddTechnicalImprovement(6);
    people.AddTechnicalImprovement(6);
    Send(1, 9);
    NoBonusExp();
    random.Draw(12, 1, 25);
    Week();
    EXPECT_EQ(Progress(), 12);
}

TEST_F(ExplorationTest, CompletingTheTileEndsTheSortie) {
    kingdom.tiles[{2, 3, 4}][2] = 96;
    Send(1, 13);     // a monster (progress 8 halved to 4), but the tile is done first
    NoBonusExp();    // physical 10
    NoBonusExp();    // logic 20 for the completed tile
    const int32_t logic = Person(1).GetExp(3);
    EXPECT_EQ(Week(), "アラン隊はルイン平原の3丁目4番地の探索が完了したので、帰還しました");
    EXPECT_EQ(Person(1).GetExp(3) - logic, 20);
    EXPECT_TRUE(main_window.battles.empty());
    EXPECT_FALSE(battle.parties.contains(1));
    EXPECT_EQ(kingdom.retreats.size(), 1u);
    EXPECT_EQ(main_window.opened.size(), 1u);
    EXPECT_EQ(Talent(1).PropAction(), 0);
    EXPECT_EQ(random.Overdrawn(), 0);
}

TEST_F(ExplorationTest, BuriedItemForTheLucky) {
    kingdom.tiles[{2, 3, 4}][6] = 9;
    weekly.SetData(1);  // luck 6 >= 1 + 5
    Send(1, 25);
    NoBonusExp();
    random.Draw(12, 1, 25);
    Week();
    EXPECT_EQ(items_text, "ルイン平原3丁目4番地を探索中の、アラン隊はアイテム[宝9]を発見しました");
    EXPECT_EQ(items.added, std::vector<int16_t>{9});
    EXPECT_EQ(kingdom.GetTileData(2, 3, 4, 6), 0);

    // With 100 items held the item stays buried and nothing is announced.
    kingdom.tiles[{2, 3, 4}][6] = 9;
    items.keep_items = false;
    people.RemoveTalent(1);
    people.AddTalent(1);
    Send(1, 25);
    NoBonusExp();
    random.Draw(12, 1, 25);
    Week();
    EXPECT_EQ(items_text, "");
    EXPECT_EQ(kingdom.GetTileData(2, 3, 4, 6), 9);
}

TEST_F(ExplorationTest, MonsterFights) {
    struct Case {
        int16_t party_after;
        int16_t monster_after;
        bool sure_retreat;
        std::string lines;
        bool dead;
    };
    battle.monster_item = 5;
    const Case cases[] = {
        // Both standing, the party stronger, the monster at 14 or less and wk a multiple of 5.
        {30, 10, false,
         "アラン隊はモンスターに遭遇しました\r\nアラン隊は戦闘で[宝5]を獲得しました\r\n"
         "アラン隊はこれ以上の探索を無理と判断し、帰還しました",
         false},
        // Beaten: wk 10 is not below luck 6 and the player is no 猟師: no drop.
        {60, 0, false, "アラン隊はモンスターに遭遇しました\r\nアラン隊は引き続き探索しています", false},
        // Lost: wk 10 below the death limit 30.
        {0, 40, false, "アラン隊はモンスターに遭遇しました\r\nアラン隊はモンスターに敗れて、死亡しました", true},
        // Lost with the sure-retreat effect: the party comes home.
        {0, 40, true, "アラン隊はモンスターに遭遇しました\r\nアラン隊はこれ以上の探索を無理と判断し、帰還しました",
         false},
    };
    for (const Case& c : cases) {
        if (c.sure_retreat) people.AddHumanEffect(1, 1);
        Send(1, 13);
        main_window.party_after = c.party_after;
        main_window.monster_after = c.monster_after;
        NoBonusExp();                                 // physical 10
        if (c.party_after > 0) NoBonusExp();          // command 20 or 60
        if (c.party_after > 0 && c.monster_after == 0) random.Draw(12, 1, 25);
        EXPECT_EQ(Week(), c.lines) << c.party_after << "/" << c.monster_after;
        EXPECT_EQ(Progress(), 4);
        EXPECT_EQ(Talent(1).PropBattleDead(), c.dead);
        EXPECT_EQ(battle.enemy_requests.back(), (std::pair<int16_t, int16_t>{2, 6}));
        EXPECT_EQ(random.Overdrawn(), 0);
        EXPECT_EQ(random.Pending(), 0u);
        people.RemoveTalent(1);
        people.AddTalent(1);
        battle.parties.clear();
    }
}

TEST_F(ExplorationTest, HunterPlayersAlwaysGetTheDropAndMoneyComesWithTechnology24) {
    NewGame("猟師");
    people.AddTalent(1);
    battle.monster_item = 5;
    items.open_technologies = {24};
    Send(1, 13);
    main_window.party_after = 60;
    main_window.monster_after = 0;
    NoBonusExp();
    NoBonusExp();
    random.Draw(12, 1, 25);
    EXPECT_EQ(Week(), "アラン隊はモンスターに遭遇しました\r\nアラン隊は戦闘で[宝5]を獲得しました\r\n"
                      "アラン隊は探索で72エニスを獲得しました\r\nアラン隊は引き続き探索しています");
    EXPECT_EQ(people.DataGetAsLong("money"), 700 + 72);
}

TEST_F(ExplorationTest, HiredPartiesGoOnByDurabilityAndTheWeeklyValue) {
    // Physical after the week: 40 or more goes on; 1..39 returns when wk < 45 - power - physical.
    struct Case {
        int16_t start;
        int16_t power;
        bool goes_on;
    };
    // wk 10 and a wear of 16: 34 returns (10 < 45 - 34), 35 goes on; power 10 lowers the bar.
    const Case cases[] = {{56, 0, true}, {51, 0, true}, {50, 0, false}, {41, 10, true}, {40, 10, false}, {16, 0, false}};
    for (const Case& c : cases) {
        Send(1, 9, c.start, c.power);
        NoBonusExp();
        if (c.goes_on) random.Draw(12, 1, 25);
        const std::string report = Week();
        EXPECT_EQ(report.ends_with("引き続き探索しています"), c.goes_on) << c.start << " " << report;
        people.RemoveTalent(1);
        people.AddTalent(1);
        battle.parties.clear();
    }
}

TEST_F(ExplorationTest, ThePlayersPartyAndAutoReturn) {
    // 兵士 player: physical 5, wear 16.
    struct Case {
        std::string setting;  // "" = missing: the default 35
        int16_t start;
        bool asked;
        bool answer;
        bool goes_on;
    };
    const Case cases[] = {
        {"35", 52, false, true, true},   // 36 after the week
        {"35", 51, false, true, false},  // 35
        {"", 52, false, true, true},
        {"x", 51, false, true, false},   // unreadable: the default
        {"0", 30, true, true, true},
        {"0", 30, true, false, false},
        {"0", 10, false, true, false},   // physical 0: no question
    };
    for (const Case& c : cases) {
        ini.NowSection("Setting");
        if (c.setting.empty()) ini.DeleteData("AutoReturn");
        else ini.Data("AutoReturn", c.setting);
        main_window.questions.clear();
        main_window.go_on = c.answer;
        Send(0, 9, c.start);
        NoBonusExp();
        if (c.goes_on) random.Draw(12, 1, 25);
        const std::string report = Week();
        EXPECT_EQ(report.ends_with("引き続き探索しています"), c.goes_on) << c.setting << " " << c.start;
        EXPECT_EQ(main_window.questions.size(), c.asked ? 1u : 0u) << c.setting << " " << c.start;
        if (c.asked) {
            EXPECT_EQ(main_window.questions[0], (std::pair<int16_t, int16_t>{14, 8}));
        }
        EXPECT_EQ(random.Overdrawn(), 0);
        people.RemoveTalent(0);
        people.AddTalent(0);
        battle.parties.clear();
        kingdom.tiles[{2, 3, 4}][2] = 0;
    }
}

}  // namespace
}  // namespace ruvo::test
