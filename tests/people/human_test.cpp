// The person record: levels from experience, percent, luck bonus, effects, level-up recording and
// the gift preview.

#include <gtest/gtest.h>

#include "people/human.h"
#include "queue_random.h"

namespace ruvo::test {
namespace {

// Each test gets a fresh fixture: the queued source scripts the person's draws, the seeded one
// feeds its pool, and both go to every person built here.
struct HumanTest : ::testing::Test {
    // A table person with levels 5, 4, 6, 2, 2 and lifespan 60.
    clsHuman MakePerson(std::string_view line = "1,アラン,3,0,20,60,5,4,6,2,2,10,0,0,0", int luck_r = 9) {
        clsHuman person(random, pool);
        person.SetData(line, 1);
        // The luck draw is queued before DataInit because DataInit makes it; with the default r =
        // 9 the luck store takes LevelToExp(9) = 2340, which is luck level 10.
        random.Draw(luck_r, 1, 25);
        person.DataInit();
        return person;
    }
    // Rewrites one experience store through a save record: every store is copied first and the
    // effects kept, so only store s changes; SetSaveData also drops any recording in progress,
    // which LevelUpReport has to work around.
    void SetExp(clsHuman& person, int s, int32_t exp) {
        PersonSave save;
        save.id = person.PropID();
        for (int i = 0; i < kExpStores; ++i) save.exp[static_cast<std::size_t>(i)] = person.GetExp(i);
        save.exp[static_cast<std::size_t>(s)] = exp;
        save.effect = person.PropHumanEffect();
        person.SetSaveData(save);
    }
    QueueRandom random;
    SeededRandom pool{7};
};

// The listed thresholds fit LevelToExp(n) = 20n² + 80n, e.g. 24 gives 11520 + 1920 = 13440;
// ExpToLevel maps exp in [LevelToExp(L - 1), LevelToExp(L)) to L and stops at 25, so 14500 and
// 20000 both give 25.
TEST(LevelTable, ThresholdsAndLevels) {
    const std::pair<int, int32_t> thresholds[] = {{0, 0},     {1, 100},   {2, 240},    {3, 420},
                                                  {4, 640},   {5, 900},   {24, 13440}, {25, 14500}};
    for (const auto& [level, exp] : thresholds) EXPECT_EQ(clsHuman::LevelToExp(level), exp) << level;
    const std::pair<int64_t, int16_t> levels[] = {{0, 1},      {99, 1},     {100, 2},    {239, 2},  {240, 3},
                                                  {13439, 24}, {13440, 25}, {14500, 25}, {20000, 25}};
    for (const auto& [exp, level] : levels) EXPECT_EQ(clsHuman::ExpToLevel(exp), level) << exp;
}

TEST_F(HumanTest, StartsAtTheTableLevelsWithLuckFromTheDraw) {
    clsHuman person = MakePerson("1,アラン,3,0,20,60,5,1,6,2,2,10,0,0,0", 1);
    // A table level L is stored as LevelToExp(L - 1): level 5 gives 640 and level 1 gives 0.
    EXPECT_EQ(person.GetExp(0), 640);  // physical 5
    EXPECT_EQ(person.GetStatus(0), 5);
    EXPECT_EQ(person.GetExp(1), 0);  // command 1
    EXPECT_EQ(person.GetStatus(1), 1);
    // The luck store takes T(r): r = 1 gives 100, luck level 2.
    EXPECT_EQ(person.GetExp(5), 100);
    EXPECT_EQ(person.GetStatus(5), 2);
    // Table persons' stores are bounded at 20000, the bound AddExp clamps to below.
    EXPECT_EQ(person.ExpCap(), 20000);
}

TEST_F(HumanTest, PercentThroughTheLevel) {
    clsHuman person = MakePerson();
    // Percent is progress within the current level: 170 lies in level 2 (100 to 240), and (170 -
    // 100) / 140 gives 50; at level 25 it is 100 whatever the surplus.
    const std::pair<int32_t, int16_t> cases[] = {{0, 0}, {50, 50}, {170, 50}, {100, 0}, {13440, 100}, {20000, 100}};
    for (const auto& [exp, percent] : cases) {
        SetExp(person, 0, exp);
        EXPECT_EQ(person.GetExpPercent(0), percent) << exp;
    }
    // Only stores 0 to 5 exist, so index 6 throws.
    EXPECT_THROW(person.GetStatus(6), std::out_of_range);
}

TEST_F(HumanTest, LuckBonusOnAddedExperience) {
    clsHuman person = MakePerson();
    SetExp(person, 5, clsHuman::LevelToExp(9));  // luck level 10: a draw below 20 gives the bonus
    struct Case {
        int32_t amount;
        int draw;
        int32_t added;
    };
    // The bonus is a tenth of the amount, at least 1, given when the draw is below twice the luck
    // level: 35 at draw 19 gains 3 to make 38, 9 and 0 each gain 1, and draw 20 gains nothing.
    const Case cases[] = {{35, 19, 38}, {9, 0, 10}, {0, 5, 1}, {35, 20, 35}, {100, 19, 110}};
    for (const Case& c : cases) {
        // The store is reset each case so GetExp equals what was added.
        SetExp(person, 2, 0);
        random.Draw(c.draw, 0, 100);
        int32_t amount = c.amount;
        // amount is passed by reference and comes back with the bonus included.
        person.AddExp(2, amount);
        EXPECT_EQ(amount, c.added) << c.amount << " draw " << c.draw;
        EXPECT_EQ(person.GetExp(2), c.added);
    }
    // The store stops at its bound.
    SetExp(person, 2, 19990);
    random.Draw(100, 0, 100);
    int32_t amount = 30;
    person.AddExp(2, amount);
    // 19990 + 30 is clipped to 20000; Overdrawn 0 shows no AddExp drew more than was queued.
    EXPECT_EQ(person.GetExp(2), 20000);
    EXPECT_EQ(random.Overdrawn(), 0);
}

TEST_F(HumanTest, StatusChecksByMask) {
    clsHuman person = MakePerson();  // 5, 4, 6, 2, 2
    // The first argument is a mask of stores (1 physical, 2 command) and every masked store must
    // reach the second argument; the empty mask passes here.
    EXPECT_TRUE(person.CheckStatus(0, 25));
    EXPECT_TRUE(person.CheckStatus(1, 5));   // physical only
    EXPECT_FALSE(person.CheckStatus(3, 5));  // physical and command
    EXPECT_TRUE(person.CheckStatus(3, 4));
    EXPECT_FALSE(person.CheckStatus(2, 5));  // command
}

TEST_F(HumanTest, EffectsAndLifespan) {
    clsHuman person = MakePerson();
    EXPECT_EQ(person.PropDestiny(), 60);
    // Effect n sets bit n - 1 of the mask, so effects 2 and 1 together give 3; effect 2 lengthens
    // the lifespan by 5, and setting it again adds nothing.
    person.AddHumanEffect(2);
    EXPECT_EQ(person.PropDestiny(), 65);
    person.AddHumanEffect(2);
    EXPECT_EQ(person.PropDestiny(), 65);
    person.AddHumanEffect(1);
    EXPECT_EQ(person.PropHumanEffect(), 3);
    // A bit outside 1..31 is ignored rather than wiping the effects.
    person.AddHumanEffect(0);
    person.AddHumanEffect(32);
    EXPECT_EQ(person.PropHumanEffect(), 3);
}

TEST_F(HumanTest, LevelUpReport) {
    clsHuman person = MakePerson();  // command 4, charm 2
    std::string message = "untouched";
    // With no recording started, RecodingEnd returns false and leaves the message as it was.
    EXPECT_FALSE(person.RecodingEnd(message));
    EXPECT_EQ(message, "untouched");

    person.RecordingStart();
    SetExp(person, 1, clsHuman::LevelToExp(5));  // command 4 -> 6
    SetExp(person, 4, clsHuman::LevelToExp(2));  // charm 2 -> 3
    // SetSaveData forgets the recording (a load): record again around the change.
    person.RecordingStart();
    // With no level changed since the start, the end returns false yet still writes the header
    // line.
    EXPECT_FALSE(person.RecodingEnd(message));
    EXPECT_EQ(message, "アランがレベルアップ\r\n");

    SetExp(person, 1, clsHuman::LevelToExp(3));
    SetExp(person, 4, clsHuman::LevelToExp(1));
    person.RecordingStart();
    random.Draw(100, 0, 100);
    // 900 - 420 = 480 lifts command from level 4 to level 6; draw 100 keeps the luck bonus off so
    // the amount lands exactly.
    int32_t amount = clsHuman::LevelToExp(5) - clsHuman::LevelToExp(3);
    person.AddExp(1, amount);
    random.Draw(100, 0, 100);
    // 240 - 100 = 140 lifts charm from level 2 to level 3.
    amount = clsHuman::LevelToExp(2) - clsHuman::LevelToExp(1);
    person.AddExp(4, amount);
    EXPECT_TRUE(person.RecodingEnd(message));
    // Each raised store adds a line with its name and old→new level after the header, joined by
    // \r\n with none after the last.
    EXPECT_EQ(message, "アランがレベルアップ\r\n統率4→6\r\n魅力2→3");
}

TEST_F(HumanTest, GiftPreview) {
    clsHuman person = MakePerson();
    // Physical 150 plus 50 is 200, still level 2 and 40 short of 240; command 13400 plus 100
    // passes 13440 and reaches the top level 25.
    SetExp(person, 0, 150);
    SetExp(person, 1, 13400);
    person.AddHumanEffect(2);
    // Stores given 0 just report the distance to their next level, e.g. power at 900 needs 300 to
    // reach 1200.
    const std::string preview = person.VirtualExp({50, 100, 0, 0, 0}, {true, true});
    EXPECT_EQ(preview,
              "体力　2→2　次のレベルには40pt必要です\r\n"
              "統率　24→25　これ以上レベルは上がりません\r\n"
              "武力　6→6　次のレベルには300pt必要です\r\n"
              "論理　2→2　次のレベルには140pt必要です\r\n"
              "魅力　2→2　次のレベルには140pt必要です\r\n"
              "戦闘敗北時、必ず退却に成功する");
}

TEST_F(HumanTest, PlayerRecordStartsFromTheGivenLevels) {
    clsHuman player(random, pool);
    // The player's luck is drawn between 10 and 25; r = 10 is expected to give level 11.
    random.Draw(10, 10, 25);
    player.PlayerInit("ルヴォ", 5, 8, 7, 2, 3, 20, 3);
    const int16_t levels[] = {5, 8, 7, 2, 3};
    for (int s = 0; s < 5; ++s) EXPECT_EQ(player.GetStatus(s), levels[s]);
    EXPECT_EQ(player.GetStatus(5), 11);  // never below 11
    EXPECT_EQ(player.PropDestiny(), 60);
    EXPECT_EQ(player.ExpCap(), 1073741824);
    // The save string holds the name and the last two PlayerInit arguments, separated by
    // semicolons.
    EXPECT_EQ(player.PlayerSaveDataGet(), "ルヴォ;20;3");
}

}  // namespace
}  // namespace ruvo::test
