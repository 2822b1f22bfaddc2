// A new game: the player from the origin, name and bonuses, and the counters from scratch.

#include "people_fixture.h"

namespace ruvo::test {
namespace {

using NewGameTest = PeopleTest;

TEST_F(NewGameTest, PlayerFromOriginAndBonuses) {
    struct Case {
        std::string_view origin;
        std::array<int16_t, 6> bonus;
        std::array<int16_t, 5> levels;
        int32_t money;
        int16_t rank;
    };
    // For 兵士, bonus[1] adds to command (6 to 8) and bonus[5] adds to money (1000 to 1500); the
    // other origins start from their own levels, money and rank.
    const Case cases[] = {
        {"兵士", {0, 2, 0, 0, 0, 500}, {5, 8, 7, 2, 3}, 1500, 2},  // 統率, 統率, なし
        {"兵士", {0, 0, 0, 0, 0, 0}, {5, 6, 7, 2, 3}, 1000, 2},
        {"騎士", {1, 0, 0, 0, 1, 500}, {6, 6, 7, 2, 4}, 1500, 3},
        {"学者", {0, 0, 0, 3, 0, 0}, {1, 3, 1, 11, 3}, 1500, 1},
        {"商人", {0, 0, 0, 0, 0, 1500}, {2, 2, 2, 5, 6}, 3500, 0},
    };
    for (const Case& c : cases) {
        NewGame(c.origin, "ルヴォ", c.bonus);
        const clsHuman& player = Person(0);
        for (int s = 0; s < 5; ++s) EXPECT_EQ(player.GetStatus(s), c.levels[static_cast<std::size_t>(s)]) << c.origin;
        EXPECT_EQ(people.DataGetAsLong("money"), c.money) << c.origin;
        EXPECT_EQ(people.PlayerRank(), c.rank) << c.origin;
        EXPECT_EQ(people.DataGet("occupation"), c.origin);
        // Storage starts at 50 for every origin listed.
        EXPECT_EQ(people.DataGetAsLong("storage"), 50);
        EXPECT_EQ(player.PropDestiny(), 60);
    }
}

TEST_F(NewGameTest, LuckOfPlayerAndPersons) {
    // Persons 1 to 5 draw r = 1, 24, 25, 12 and 3, and the player draws 10.
    NewGame("兵士", "ルヴォ", {}, 10, {1, 24, 25, 12, 3});
    EXPECT_EQ(Person(0).GetStatus(5), 11);  // never below 11
    EXPECT_EQ(Person(1).GetStatus(5), 2);   // T(1): level 2
    // r = 24 reaches 25 through LevelToExp(24) = 13440, and r = 25 stays at the cap 25.
    EXPECT_EQ(Person(2).GetStatus(5), 25);
    EXPECT_EQ(Person(3).GetStatus(5), 25);
    // A player draw of 25 gives the top luck level.
    NewGame("兵士", "ルヴォ", {}, 25);
    EXPECT_EQ(Person(0).GetStatus(5), 25);
}

TEST_F(NewGameTest, SecondGameKeepsNothingOfTheFirst) {
    NewGame();
    people.AddTalent(1);
    people.AddAppearHuman(2);
    people.DataSet("soldier", 40, 1);
    people.DataSet("culture", 40, 1);
    people.DataSet("land", 4, 1);
    people.DataSet("pay", 4, 1);
    people.AddTechnicalImprovement(3);
    people.AddProposal(1, true);
    people.AddHumanEffect(1, 2);
    people.HumanDead(3);
    ASSERT_EQ(Person(1).PropHumanEffect(), 2);

    // The clock is moved on before the second game so the test shows that play time restarts from
    // zero rather than carrying on.
    clock.Advance(61000);
    NewGame("農民", "ミナ");
    // Only the new player is on the roster, and it starts idle.
    ASSERT_EQ(people.Talents().Count(), 1u);
    EXPECT_EQ(Talent(0).PropAction(), 0);
    EXPECT_EQ(people.DataGetAsLong("talent"), 0);
    EXPECT_TRUE(people.AppearHumans().Empty());
    for (const std::string_view key : {"soldier", "culture", "curcontribution", "totalcontribution", "land", "pay"}) {
        EXPECT_EQ(people.DataGetAsLong(key), 0) << key;
    }
    // All nine technical improvements are back at 0.
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(people.GetTechnicalImprovement(k), 0);
    EXPECT_FALSE(people.Proposals().Item("ID1").PropSelected());
    EXPECT_EQ(Person(1).PropHumanEffect(), 0);
    // Deaths, effects and selections from the first game are undone along with the counters.
    EXPECT_FALSE(Person(3).PropDead());
    EXPECT_EQ(people.DataGet("name"), "ミナ");
    EXPECT_EQ(people.GetPlayTime(), "0:0:0");
}

TEST_F(NewGameTest, NewGameForgetsTheLastTurnsRecordingAndCharge) {
    // A turn of the first game charges a proposal and records the 兵士 player's levels (logic
    // 2); the 学者 player of the next game starts at logic 8.
    NewGame();
    people.AddProposal(1, true);
    people.DataSet("curcontribution", 100, 1);
    // 100 points cover the proposal, so the turn charges it.
    people.TurnProposalCheck();
    ASSERT_TRUE(people.ProposalCharged());
    people.RecordingStart();

    // If the recording survived, the 学者's logic 8 would be read against the old 2 and reported as
    // a rise.
    NewGame("学者");
    EXPECT_FALSE(people.ProposalCharged());
    // The idle player trains logic, its best status (d odd), and no level rises this week.
    random.Draw(1, 0, 100);
    NoBonusExp();
    // Nothing recorded carries over, so the report is empty; Pending and Overdrawn at 0 show the
    // three scripted draws were taken and no more.
    EXPECT_EQ(people.RecordingEnd(), "");
    EXPECT_EQ(random.Pending(), 0u);
    EXPECT_EQ(random.Overdrawn(), 0);
}

TEST_F(NewGameTest, UnknownOriginAddsNoPlayer) {
    NewGame();
    // Only the five table persons' luck draws are queued: with no player added, no player luck is
    // drawn, which Overdrawn 0 confirms.
    random.Draw(5, 1, 25).Draw(5, 1, 25).Draw(5, 1, 25).Draw(5, 1, 25).Draw(5, 1, 25);
    people.DataInit("王様", "ルヴォ", {});
    EXPECT_TRUE(people.Talents().Empty());
    // Money still takes 1000 though no player is made.
    EXPECT_EQ(people.DataGetAsLong("money"), 1000);
    EXPECT_EQ(random.Overdrawn(), 0);
}

}  // namespace
}  // namespace ruvo::test
