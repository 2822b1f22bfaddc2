// The people section of a saved game: its layout, the round trip and damaged texts.

#include "people_fixture.h"
#include "foundation/save_text.h"

namespace ruvo::test {
namespace {

// Splits a save text at every '/' and keeps empty pieces, so "a//b" gives "a", "", "b". A text
// without '/' comes back as one part, and a trailing '/' adds an empty last part.
std::vector<std::string> Parts(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('/', start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// Every test starts from the fixture's NewGame, so each one begins from the new-game save checked
// in NewGameLayout.
class SaveTest : public PeopleTest {
protected:
    void SetUp() override { NewGame(); }

    // A game with something in every part.
    void Play() {
        people.AddTalent(1);
        people.AddTalent(2);
        people.AddAppearHuman(4);
        people.AddAppearHuman(3);
        // Each Draw queues the value from 1 to 25 that the following AddAction takes as that
        // action's seed.
        random.Draw(7, 1, 25);
        people.AddAction(1, 3, "2:3:4");
        random.Draw(9, 1, 25);
        people.AddAction(2, 6, "5:4");
        people.DataSet("money", 234, 1);
        people.DataSet("culture", 12, 1);
        people.DataSet("totalcontribution", 70, 1);
        people.DataSet("curcontribution", 70, 1);
        people.DataSet("soldier", 45, 1);
        people.DataSet("land", 3, 1);
        people.DataSet("pay", 80, 1);
        people.AddTechnicalImprovement(5);
        people.AddProposal(2, true);
        // SetProposal reports success, and asserting it stops the test before a save is taken
        // without this proposal.
        ASSERT_TRUE(people.SetProposal(4));
        people.AddHumanEffect(2, 2);
        people.HumanDead(5);
        // Queues the 0-to-100 draw that AddHumanExp makes, so the gain of 333 to the player's
        // status 3 uses no unscripted draw.
        random.Draw(100, 0, 100);
        int32_t gift = 333;
        people.AddHumanExp(0, 3, gift);
        // 12 h 5 min 9 s is 43,509,000 ms, and the save writes it as "12:5:9" in hours, minutes
        // and seconds.
        clock.Advance((12 * 3600 + 5 * 60 + 9) * 1000);
    }
};

// A fresh game saves seven parts joined by '/': play time, counters, persons, appeared people,
// talents, the player, and proposals. Each part is checked by its fixed new-game value.
TEST_F(SaveTest, NewGameLayout) {
    const std::vector<std::string> parts = Parts(people.GetSaveData());
    ASSERT_EQ(parts.size(), 7u);
    EXPECT_EQ(parts[0], "0:0:0");
    EXPECT_EQ(parts[1], "2;1000;0;0;0;0;0;0;50;0;False;0");
    EXPECT_EQ(parts[3], "");  // nobody appeared: two "/" side by side
    EXPECT_EQ(parts[4], "0;0;0;0;0;0;0;0;0;0;0");
    EXPECT_EQ(parts[5], "ルヴォ;20;3");
    // Persons are entries joined by ':', each made of fields joined by ';'. The table's person 1
    // comes first, and the player's entry, with ID 0, follows a ':'.
    EXPECT_TRUE(parts[2].starts_with("1;0;False;640;"));
    EXPECT_NE(parts[2].find(":0;0;False;640;900;1200;100;240;2800"), std::string::npos);
    // Proposals are "ID;flag" entries joined by ':'.
    EXPECT_TRUE(parts[6].starts_with("1;False:2;False:"));
}

// Loads the save into a manager built on other random, pool, settings and clock objects. The
// reloaded text must match byte for byte, and the load must make no random draw.
TEST_F(SaveTest, RoundTripIntoAFreshManager) {
    Play();
    const std::string text = people.GetSaveData();
    EXPECT_EQ(Parts(text)[0], "12:5:9");
    EXPECT_EQ(Parts(text)[1], "2;1734;12;20;70;45;3;80;50;4096;True;4");
    // Appeared people keep the order they were added in, 4 before 3.
    EXPECT_EQ(Parts(text)[3], "4:3");

    QueueRandom other_random;
    SeededRandom other_pool(99);
    test::SettingsFile other_ini;
    platform::VirtualClock other_clock(5000);
    clsMngHuman fresh(other_random, other_pool, other_ini, other_clock);
    fresh.Wire(kingdom, items, battle, main_window, main_window, weekly);
    // The tables go in before the load, since the load checks saved IDs against them.
    LoadFixtureTables(fresh);
    ASSERT_TRUE(fresh.SetSaveData(text));
    EXPECT_EQ(fresh.GetSaveData(), text);
    EXPECT_EQ(other_random.Draws(), 0);
    EXPECT_EQ(fresh.DataGet("name"), "ルヴォ");
    EXPECT_EQ(fresh.Persons().Item("ID0").GetStatus(3), people.Persons().Item("ID0").GetStatus(3));
    EXPECT_TRUE(fresh.Persons().Item("ID5").PropDead());
    EXPECT_EQ(fresh.Talents().Item("ID2").PropQuest(), 5);
    EXPECT_FALSE(fresh.ProposalCharged());
    // The play time counts on from the loaded value.
    other_clock.Advance(61000);
    // Play time resumes from the saved value, not from the new clock's 5000 ms: 12:5:9 plus 61 s
    // gives 9 + 61 = 70 s, which is 1 min 10 s, so 12:6:10.
    EXPECT_EQ(fresh.GetPlayTime(), "12:6:10");
}

// Taking a save changes nothing that a second save would see, and 10,000 ms reads as "0:0:10".
TEST_F(SaveTest, SavingTwiceAddsNothingTwice) {
    clock.Advance(10000);
    const std::string first = people.GetSaveData();
    EXPECT_EQ(first, people.GetSaveData());
    EXPECT_EQ(Parts(first)[0], "0:0:10");
}

// The game in memory holds a charged proposal and a running recording. The load must clear both,
// leave the product factor for 4 at zero, and report no level-ups.
TEST_F(SaveTest, LoadingResetsWhatATurnLeftBehind) {
    Play();
    const std::string text = people.GetSaveData();
    // A new game with lower levels (logic 2 against 4 in the save) charges and records a turn.
    NewGame();
    people.AddProposal(2, true);
    people.DataSet("curcontribution", 100, 1);
    people.TurnProposalCheck();
    ASSERT_TRUE(people.ProposalCharged());
    people.RecordingStart();
    ASSERT_TRUE(people.SetSaveData(text));
    EXPECT_FALSE(people.ProposalCharged());
    EXPECT_EQ(people.GetProductFactor(4), 0);
    // Recorded levels of the earlier game do not report after the load.
    // アラン's party is not in the field any more: the sortie ends, and アラン does not train.
    std::string items_text;
    people.Action(3, items_text);
    // These two triples script the idle-training draws of the player and ベティ. Pending and
    // Overdrawn at the end show the turn made exactly these six draws.
    random.Draw(1, 0, 100).Draw(100, 0, 100).Draw(100, 0, 100);  // the player trains power
    random.Draw(1, 0, 100).Draw(100, 0, 100).Draw(100, 0, 100);  // ベティ, whose hunt did not run
    EXPECT_EQ(people.RecordingEnd(), "");
    EXPECT_EQ(random.Pending(), 0u);
    EXPECT_EQ(random.Overdrawn(), 0);
}

// A person with ID 9 and a proposal with ID 5, which the fixture tables lack, are appended.
// Reading accepts them, and the loaded game saves back exactly the text without them.
TEST_F(SaveTest, EntriesOfPersonsAndProposalsTheTablesLackArePassedOver) {
    Play();
    const std::string good = people.GetSaveData();
    const std::vector<std::string> parts = Parts(good);
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        std::string part = parts[i];
        // Nine fields, the size of a person entry; ten are refused below.
        if (i == 2) part += ":9;0;False;0;0;0;0;0;100";
        if (i == 6) part += ":5;True";
        text += (i ? "/" : "") + part;
    }
    NewGame();
    ASSERT_NO_THROW(people.ReadSaveData(text));
    ASSERT_TRUE(people.SetSaveData(text));
    EXPECT_EQ(people.GetSaveData(), good);
}

// Each damaged text must make ReadSaveData throw SaveTextError and SetSaveData return false. The
// game's own save must still equal the played one, so a refused load changes nothing.
TEST_F(SaveTest, DamagedTextsAreRefusedAndChangeNothing) {
    Play();
    const std::string good = people.GetSaveData();
    const std::vector<std::string> parts = Parts(good);
    // Rebuilds the good text with one part swapped for the replacement.
    const auto with = [&](std::size_t index, const std::string& replacement) {
        std::vector<std::string> changed = parts;
        changed[index] = replacement;
        std::string text;
        for (std::size_t i = 0; i < changed.size(); ++i) text += (i ? "/" : "") + changed[i];
        return text;
    };
    const std::string talents = parts[4];
    struct Case {
        std::string what;
        std::string text;
    };
    // "six parts" drops everything after the last '/', and "eight parts" adds a trailing '/' that
    // yields an empty eighth part. In the counters, a value with bit 27 set (134217728) is refused
    // where 4096 is accepted.
    const Case cases[] = {
        {"empty", ""},
        {"six parts", good.substr(0, good.rfind('/'))},
        {"eight parts", good + "/"},
        {"play time", with(0, "12:5")},
        {"play time letters", with(0, "12:x:9")},
        {"eleven counters", with(1, "2;1734;12;20;70;45;3;80;50;4096;True")},
        {"rank 9", with(1, "9;1734;12;20;70;45;3;80;50;4096;True;4")},
        {"money over the cap", with(1, "2;2000000001;12;20;70;45;3;80;50;4096;True;4")},
        {"negative soldiers", with(1, "2;1734;12;20;70;-45;3;80;50;4096;True;4")},
        {"improvement bits", with(1, "2;1734;12;20;70;45;3;80;50;134217728;True;4")},
        {"boolean", with(1, "2;1734;12;20;70;45;3;80;50;4096;Yes;4")},
        {"decimal", with(1, "2;1734.5;12;20;70;45;3;80;50;4096;True;4")},
        {"person left out", with(2, parts[2].substr(parts[2].find(':') + 1))},
        {"person entry of ten fields", with(2, parts[2] + ";0")},
        {"person twice", with(2, parts[2] + ":" + parts[2].substr(0, parts[2].find(':')))},
        {"person field missing", with(2, "1;0;False;640;1500;1200;100;240")},
        {"experience over 20000", with(2, parts[2].substr(0, parts[2].find(':')) + ":" +
                                              "1;0;False;640;1500;1200;100;240;20001")},
        {"player entry missing", with(2, parts[2].substr(0, parts[2].rfind(':')))},
        {"empty entry", with(2, parts[2] + ":")},
        {"unknown appeared", with(3, "4:99")},
        {"appeared twice", with(3, "4:4")},
        {"appeared player", with(3, "0")},
        {"talent fields", with(4, talents + ":3;0;0;0;0;0;0;0;0;0")},
        {"unknown talent", with(4, talents + ":77;0;0;0;0;0;0;0;0;0;0")},
        {"talent twice", with(4, talents + ":1;0;0;0;0;0;0;0;0;0;0")},
        {"action 7", with(4, talents + ":3;7;0;0;0;0;0;0;0;0;0")},
        {"area beyond 16 bits", with(4, talents + ":3;0;40000;0;0;0;0;0;0;0;0")},
        {"appeared and hired", with(4, talents + ":4;0;0;0;0;0;0;0;0;0;0")},
        {"recruiting nobody", with(4, talents + ":3;2;0;0;0;0;99;0;5;0;0")},
        {"name with a separator", with(5, "ル,ヴォ;20;3")},
        {"empty name", with(5, ";20;3")},
        {"name too long", with(5, "ルヴォルヴォルヴォ;20;3")},
        {"player fields", with(5, "ルヴォ;20")},
        {"unknown occupation", with(5, "ルヴォ;20;15")},
        {"no occupation", with(5, "ルヴォ;20;0")},
        {"proposal left out", with(6, parts[6].substr(parts[6].find(':') + 1))},
        {"proposal twice", with(6, parts[6] + ":1;False")},
        {"proposal entry of three fields", with(6, parts[6] + ";x")},
        {"proposal flag", with(6, "1;1")},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(people.ReadSaveData(c.text), SaveTextError) << c.what;
        EXPECT_FALSE(people.SetSaveData(c.text)) << c.what;
        EXPECT_EQ(people.GetSaveData(), good) << c.what;
    }
    // The good text still reads after all the refusals.
    EXPECT_NO_THROW(people.ReadSaveData(good));
}

}  // namespace
}  // namespace ruvo::test
